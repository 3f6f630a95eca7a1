/*
 * Turns an argument list into an owned list of switch-name and value pairs, which later lookups
 * search by name. Each read starts again from an empty list.
 */
#include "clsCmdLineReader.h"

#include "glbDecl.h"

#include <QCoreApplication>

int TCmdLineParameterList::AddParameter(const QString& paramArg, const QString& paramValue) {
    FItems.push_back(std::make_unique<TCmdLineParameter>(paramArg, paramValue));
    return Count() - 1;
}

const TCmdLineParameter& TCmdLineParameterList::Item(int index) const {
    CheckListIndex(index, Count());
    return *FItems[static_cast<std::size_t>(index)];
}

void TCmdLineReader::ReadCommandLine() {
    QStringList arguments = QCoreApplication::arguments();
    // The first entry is the program itself, so it is dropped.
    if (!arguments.isEmpty())
        arguments.removeFirst();
    ReadArguments(arguments);
}

void TCmdLineReader::ReadArguments(const QStringList& arguments) {
    FList.Clear();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name;
        QString value;
        if (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/'))) {
            const QString body = argument.mid(1);
            const qsizetype colon = body.indexOf(QLatin1Char(':'));
            // Only the first colon splits: "/Lc:a:b" gives name "lc" and value "a:b", while "-nwc"
            // gives "nwc" with an empty value.
            name = (colon < 0 ? body : body.left(colon)).toLower();
            value = colon < 0 ? QString() : body.mid(colon + 1);
        } else {
            value = argument;
        }
        bool accept = true;
        if (OnCmdLineParam)
            OnCmdLineParam(*this, static_cast<int>(i) + 1, name, accept, value);
        if (accept)
            FList.AddParameter(name, value);
    }
    FDoneReading = true;
}

int TCmdLineReader::IndexOfArg(const QString& theArg) const {
    // Plain values carry an empty name, so any non-empty switch never matches them. The first
    // match wins over later duplicates.
    for (int i = 0; i < FList.Count(); ++i)
        if (FList.Item(i).ParamArg().compare(theArg, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TCmdLineReader::ValueOfArg(const QString& theArg) const {
    const int index = IndexOfArg(theArg);
    return index < 0 ? QString() : FList.Item(index).ParamValue();
}
