#include "clsResultInfo.h"

#include "glbStatusTexts.h"

#include <system_error>

QString InternalErrorText(Integer code) {
    switch (code) {
    case 0:
        return QStringLiteral("Succeeded");
    case 1:
        return QStringLiteral("Playlist contains no source URLs");
    case 2:
        return QStringLiteral("Unsupported playlist format");
    case 3:
        return QStringLiteral("Unsupported playback protocol");
    case 4:
        return QStringLiteral("Playlists or redirections nested too deeply");
    default:
        return QStringLiteral("Undefined error code");
    }
}

QString TResultInfo::ErrorMessage() const {
    if (!FErrorMessage.isEmpty())
        return FErrorMessage;
    switch (FTaskResult) {
    case trOK:
        return QStringLiteral("Succeeded");
    case trException:
        return QStringLiteral("Exception (Message was not stored)");
    case trSocketError:
        return SocketErrorText(FErrorCode);
    case trHttpError:
        return HttpStatusText(FErrorCode);
    case trOtherNetworkError:
        return QStringLiteral("Other network error");
    case trBassError:
        return BassErrorText(FErrorCode);
    case trRedirectionNotHandled:
        return QStringLiteral("Unhandled redirection response");
    case trSystemError:
        return QString::fromStdString(
            std::error_code(FErrorCode, std::system_category()).message());
    case trInternalError:
        return InternalErrorText(FErrorCode);
    }
    return QStringLiteral("Unknown result code or error message");
}

void TResultInfo::SetAs(TTaskResult tr, Integer errCode, const QString& errMsg,
                        const QString& aMoreInfo) {
    FTaskResult = tr;
    FErrorCode = errCode;
    FErrorMessage = errMsg;
    FMoreInfo = aMoreInfo;
}

void TResultInfo::SetAs(const Exception* e) {
    if (e == nullptr)
        return;
    SetAs(trException, -1, QStringLiteral("Exception %1: %2").arg(e->ClassName(), e->Message()),
          QString());
}

void TResultInfo::SetAs(const std::exception& e) {
    if (const auto* own = dynamic_cast<const Exception*>(&e)) {
        SetAs(own);
        return;
    }
    SetAs(trException, -1,
          QStringLiteral("Exception %1: %2")
              .arg(QStringLiteral("std::exception"), QString::fromLocal8Bit(e.what())),
          QString());
}

void TResultInfo::Reset() {
    SetAs(trOK, 0, QString(), QString());
}

void TResultInfo::Assign(const TResultInfo& source) {
    if (&source == this)
        return;
    FTaskResult = source.FTaskResult;
    FErrorCode = source.FErrorCode;
    FErrorMessage = source.FErrorMessage;
    FMoreInfo = source.FMoreInfo;
}
