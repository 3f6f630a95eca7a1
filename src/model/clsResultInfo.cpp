/*
 * Turns a task result, its code and any stored message into readable text, and fills a TResultInfo
 * from plain values or a caught exception. Each message is kept twice: the English form for the
 * log and the shown form for the user. ErrorMessage prefers a stored message and otherwise derives
 * a text from the result and code, and ShownErrorMessage builds on it. The SetAs overloads all end
 * in the TLocalText form, which sets every field at once.
 */
#include "clsResultInfo.h"

#include "glbStatusTexts.h"

#include <QCoreApplication>
#include <system_error>

// QT_TRANSLATE_NOOP returns the literal unchanged and only marks it for the translation tools
// under the "TStatusTexts" context, so these functions return English.
#define S(text) QT_TRANSLATE_NOOP("TStatusTexts", text)

QString InternalErrorText(Integer code) {
    switch (code) {
    case 0:
        return QStringLiteral(S("Succeeded"));
    case 1:
        return QStringLiteral(S("Playlist contains no source URLs"));
    case 2:
        return QStringLiteral(S("Unsupported playlist format"));
    case 3:
        return QStringLiteral(S("Unsupported playback protocol"));
    case 4:
        return QStringLiteral(S("Playlists or redirections nested too deeply"));
    // Also reached by negative codes and any code above 4.
    default:
        return QStringLiteral(S("Undefined error code"));
    }
}

// A stored message always wins, even when the task result is trOK.
QString TResultInfo::ErrorMessage() const {
    if (!FErrorMessage.isEmpty())
        return FErrorMessage;
    switch (FTaskResult) {
    case trOK:
        return QStringLiteral(S("Succeeded"));
    case trException:
        return QStringLiteral(S("Exception (Message was not stored)"));
    case trSocketError:
        return SocketErrorText(FErrorCode);
    case trHttpError:
        return HttpStatusText(FErrorCode);
    case trOtherNetworkError:
        return QStringLiteral(S("Other network error"));
    case trBassError:
        return BassErrorText(FErrorCode);
    case trRedirectionNotHandled:
        return QStringLiteral(S("Unhandled redirection response"));
    // Uses the operating system's own message for the code, through the standard system category.
    case trSystemError:
        return QString::fromStdString(
            std::error_code(FErrorCode, std::system_category()).message());
    case trInternalError:
        return InternalErrorText(FErrorCode);
    }
    // Reached only when FTaskResult holds a value that none of the cases above names.
    return QStringLiteral(S("Unknown result code or error message"));
}

QString TResultInfo::ShownErrorMessage() const {
    // An explicit message without a shown form falls back to the English one; a derived text goes
    // through ShownStatusText.
    if (!FErrorMessage.isEmpty())
        return FShownMessage.isEmpty() ? FErrorMessage : FShownMessage;
    return ShownStatusText(ErrorMessage());
}

void TResultInfo::SetErrorMessage(const TLocalText& value) {
    FErrorMessage = value.English();
    FShownMessage = value.Shown();
}

void TResultInfo::SetAs(TTaskResult tr, Integer errCode, const QString& errMsg,
                        const QString& aMoreInfo) {
    SetAs(tr, errCode, TLocalText(errMsg), aMoreInfo);
}

void TResultInfo::SetAs(TTaskResult tr, Integer errCode, const TLocalText& errMsg,
                        const QString& aMoreInfo) {
    FTaskResult = tr;
    FErrorCode = errCode;
    SetErrorMessage(errMsg);
    FMoreInfo = aMoreInfo;
}

void TResultInfo::SetAs(const Exception* e) {
    if (e == nullptr)
        return;
    SetAs(trException, -1,
          TLocalText("TStatusTexts", "Exception %1: %2")
              .arg(TLocalText(e->ClassName()))
              .arg(e->LocalMessage()),
          QString());
}

void TResultInfo::SetAs(const std::exception& e) {
    // The library's own exceptions go to the pointer overload, so the text names their real class
    // and uses their localised message.
    if (const auto* own = dynamic_cast<const Exception*>(&e)) {
        SetAs(own);
        return;
    }
    // The message comes from what(), decoded with the local 8-bit encoding, under the class name
    // "std::exception".
    SetAs(trException, -1,
          QStringLiteral("Exception %1: %2")
              .arg(QStringLiteral("std::exception"), QString::fromLocal8Bit(e.what())),
          QString());
}

// Empty messages make ErrorMessage fall back to "Succeeded".
void TResultInfo::Reset() {
    SetAs(trOK, 0, QString(), QString());
}

void TResultInfo::Assign(const TResultInfo& source) {
    if (&source == this)
        return;
    FTaskResult = source.FTaskResult;
    FErrorCode = source.FErrorCode;
    FErrorMessage = source.FErrorMessage;
    FShownMessage = source.FShownMessage;
    FMoreInfo = source.FMoreInfo;
}
