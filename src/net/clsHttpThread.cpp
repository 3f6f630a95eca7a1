#include "clsHttpThread.h"

#include "clsHttpClient.h"

namespace {
constexpr int HeartbeatIntervalMS = 1500;
} // namespace

THttpSettings THttpSettings::FromOptions() {
    // PROVISIONAL until the options land: the defaults of the Network group.
    THttpSettings s;
    s.MaxDownloadTimeMS = 12 * 1000;
    s.TimeoutMS = 12 * 1000;
    s.UserAgent = QStringLiteral("Mozilla/4.0 (compatible; Quorvanel Radio)");
    return s;
}

THttpThread::THttpThread(HWND aPostHandle, Cardinal aSessionID, Cardinal aAttemptID,
                         const QString& aLocation)
    : TMiniThread(aPostHandle, aSessionID, aAttemptID, aLocation),
      FSettings(THttpSettings::FromOptions()) {}

THttpThread::~THttpThread() = default;

bool THttpThread::HttpGet(const QString& url) {
    FCli = std::make_unique<THttpClient>();
    FCli->SetTimeoutMS(FSettings.TimeoutMS);
    FCli->SetUserAgent(FSettings.UserAgent);
    FCli->SetMaxBodySize(FSettings.MaxBodySize);
    FCli->SetHeartbeat(HeartbeatIntervalMS, [this] { return HandleHeartbeat(); });
    return FCli->Get(url);
}

bool THttpThread::HandleHeartbeat() const {
    const std::uint32_t elapsed = GetTickCount() - FStartTick; // unsigned: right across a wrap
    return elapsed > FSettings.MaxDownloadTimeMS;
}

Integer THttpThread::GetRedirectError() const {
    if (!FHandleRedirects)
        return RedirectNotFollowed;
    if (FRedirectCount >= MaxFollowedRedirects)
        return RedirectTooMany;
    return 0;
}

void THttpThread::ExecuteTask(TResultInfo& result) {
    FRedirectCount = 0;
    QString url = Location();
    for (;;) {
        const bool ok = HttpGet(url);
        if (FCli->SocketErrorCode() != 0) {
            result.SetAs(trSocketError, FCli->SocketErrorCode(), FCli->SocketErrorText(),
                         QString());
            return;
        }
        const int status = FCli->ResultCode();
        if (FCli->BodyTooLarge()) {
            QString msg = QStringLiteral("Response too large");
            if (FSettings.MaxBodySize > 0)
                msg += QStringLiteral(" (more than %1 KiB)").arg(FSettings.MaxBodySize / 1024);
            result.SetAs(trOtherNetworkError, status, msg, QString());
            return;
        }
        if (IsHttpRedirect(status)) {
            if (const Integer e = GetRedirectError(); e != 0) {
                result.SetAs(trRedirectionNotHandled, e, QString(), QString());
                return;
            }
            QString target;
            if (GetRedirectLocation(FCli->Headers(), target)) {
                ++FRedirectCount;
                url = target; // used as found: a relative target is not resolved
                continue;
            }
            result.SetAs(trRedirectionNotHandled, RedirectNoLocation, QString(), QString());
            return;
        }
        if (!IsHttpSuccess(status)) {
            result.SetAs(trHttpError, status, FCli->ResultString(), QString());
            return;
        }
        result.SetAs(ok ? trOK : trOtherNetworkError, status, FCli->ResultString(), QString());
        return;
    }
}

void THttpThread::FillMsgPacket(TThreadMsgPacket& packet) {
    TMiniThread::FillMsgPacket(packet);
    auto* http = dynamic_cast<THttpMsgPacket*>(&packet);
    if (!FCli || !http)
        return;
    http->Headers() = FCli->Headers();
    http->Document() = FCli->Document();
}
