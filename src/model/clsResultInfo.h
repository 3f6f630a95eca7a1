#pragma once
// The outcome of a background task or of one source attempt: a task result, a code whose
// meaning depends on the result, an optional explicit message and an optional detail.
// A plain value; one instance is used by one thread at a time.

#include "glbDecl.h"

class TResultInfo {
public:
    TResultInfo() = default;
    TResultInfo(const TResultInfo&) = default;
    TResultInfo& operator=(const TResultInfo&) = default;
    virtual ~TResultInfo() = default;

    TTaskResult TaskResult() const { return FTaskResult; }
    void SetTaskResult(TTaskResult value) { FTaskResult = value; }
    Integer ErrorCode() const { return FErrorCode; }
    void SetErrorCode(Integer value) { FErrorCode = value; }

    // The explicit message when one was stored, otherwise a text derived from the task result
    // and the code (HTTP, socket and audio-library texts, the system's message, ...).
    // In English, as the log keeps it.
    QString ErrorMessage() const;
    // The same in the program's language, as the user reads it.
    QString ShownErrorMessage() const;
    void SetErrorMessage(const QString& value) { SetErrorMessage(TLocalText(value)); }
    void SetErrorMessage(const TLocalText& value);
    const QString& MoreInfo() const { return FMoreInfo; }
    // The display name of the task result ("OK", "Socket error", ...).
    QString ResultName() const { return TaskResultDisplayName(FTaskResult); }

    void SetAs(TTaskResult tr, Integer errCode, const QString& errMsg, const QString& aMoreInfo);
    void SetAs(TTaskResult tr, Integer errCode, const TLocalText& errMsg, const QString& aMoreInfo);
    // trException, code -1, "Exception <class name>: <message>"; does nothing for nullptr.
    void SetAs(const Exception* e);
    void SetAs(const Exception& e) { SetAs(&e); }
    // Anything else thrown (not one of our classes): recorded the same way.
    void SetAs(const std::exception& e);

    virtual void Reset();
    // Copies the four fields of `source`.
    virtual void Assign(const TResultInfo& source);

private:
    TTaskResult FTaskResult = trOK;
    Integer FErrorCode = 0;
    QString FErrorMessage;
    QString FShownMessage;
    QString FMoreInfo;
};

// Internal codes used with trInternalError by the play session.
constexpr Integer InternalErrorNoSources = 1;         // "Playlist contains no source URLs"
constexpr Integer InternalErrorUnsupportedFormat = 2; // "Unsupported playlist format"
constexpr Integer InternalErrorUnplayable = 3;        // "Unsupported playback protocol"
constexpr Integer InternalErrorNestedTooDeeply = 4;   // playlist or redirection loops

// Texts of the internal codes used with trInternalError.
QString InternalErrorText(Integer code);
