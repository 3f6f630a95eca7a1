#pragma once
// The base exception of the program and the platform's own error classes.
// Every error class knows its own name, so a result record can say which class failed.

#include "LocalText.h"

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const QString& msg) : Exception(TLocalText(msg)) {}
    explicit Exception(const TLocalText& msg)
        : FMessage(msg.English()), FShownMessage(msg.Shown()), FWhat(FMessage.toUtf8()) {}
    ~Exception() override = default;

    // The English message, as the log keeps it.
    const QString& Message() const noexcept { return FMessage; }
    // The message in the program's language, as the user sees it.
    const QString& ShownMessage() const noexcept { return FShownMessage; }
    TLocalText LocalMessage() const;
    void SetMessage(const QString& msg) { SetMessage(TLocalText(msg)); }
    void SetMessage(const TLocalText& msg) {
        FMessage = msg.English();
        FShownMessage = msg.Shown();
        FWhat = FMessage.toUtf8();
    }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char* what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QString FShownMessage;
    QByteArray FWhat;
};

// The message and class name of any exception, as the log and the readout show them: ours
// report their own, others give what() and their demangled type name. ExceptionMessage is the
// English message for the log, ExceptionShownMessage the one the user reads.
QString ExceptionMessage(const std::exception& e);
QString ExceptionShownMessage(const std::exception& e);
TLocalText ExceptionLocalMessage(const std::exception& e);
QString ExceptionClassName(const std::exception& e);

// Declares an error class that adds nothing to its base but its identity.
#define QR_DECLARE_EXCEPTION(Name, Base)                                                           \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
        QString ClassName() const override { return QStringLiteral(#Name); }                       \
    };

// A list index outside 0..Count-1.
QR_DECLARE_EXCEPTION(EListError, Exception)
// An assignment between objects of classes that cannot be assigned to each other.
QR_DECLARE_EXCEPTION(EConvertError, Exception)
