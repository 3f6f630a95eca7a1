#pragma once
// The command line as switches and plain values. An argument that begins with "-" or "/" is a
// switch: its name (lower-cased) is the text up to the first ":", its value the rest; any other
// argument is a plain value with an empty switch name.
// Threading: main thread.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCmdLineParameter {
public:
    TCmdLineParameter(const QString& paramArg, const QString& paramValue)
        : FParamArg(paramArg), FParamValue(paramValue) {}
    QString ParamArg() const { return FParamArg; }
    QString ParamValue() const { return FParamValue; }
    bool HasArg() const { return !FParamArg.isEmpty(); }
    bool HasValue() const { return !FParamValue.isEmpty(); }

private:
    QString FParamArg;
    QString FParamValue;
};

class TCmdLineParameterList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Returns the index of the new parameter.
    int AddParameter(const QString& paramArg, const QString& paramValue);
    void Clear() { FItems.clear(); }
    const TCmdLineParameter& Item(int index) const; // EListError outside 0..Count-1

private:
    std::vector<std::unique_ptr<TCmdLineParameter>> FItems;
};

class TCmdLineReader;
// Called for each argument before it is added: position (1 for the first argument after the
// program), switch name, "accept" (starts true; clearing it drops the argument) and value.
using TCmdLineParamEvent =
    std::function<void(TCmdLineReader& sender, int position, const QString& paramArg, bool& accept,
                       const QString& paramValue)>;

class TCmdLineReader {
public:
    TCmdLineParamEvent OnCmdLineParam;

    // Reads the process's arguments (QCoreApplication::arguments() without the program).
    void ReadCommandLine();
    // Reads the given arguments (without the program).
    void ReadArguments(const QStringList& arguments);
    bool DoneReading() const { return FDoneReading; }

    int Count() const { return FList.Count(); }
    const TCmdLineParameter& Parameter(int index) const { return FList.Item(index); }
    // The first parameter whose switch name equals `theArg` without regard to case, or -1.
    int IndexOfArg(const QString& theArg) const;
    bool HasArg(const QString& theArg) const { return IndexOfArg(theArg) >= 0; }
    // The value of that parameter, or empty.
    QString ValueOfArg(const QString& theArg) const;

private:
    TCmdLineParameterList FList;
    bool FDoneReading = false;
};
