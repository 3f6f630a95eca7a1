/*
 * Runs one GET per pass of ExecuteTask's loop, following Location headers when allowed, and turns
 * the last THttpClient's outcome into the result. FillMsgPacket then copies that client's headers
 * and body into the packet. The heartbeat stops a task once the ticks since FStartTick exceed
 * MaxDownloadTimeMS.
 */
#include "clsHttpThread.h"

#include "clsHttpClient.h"
#include "clsOptions.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int HeartbeatIntervalMS = 1500;
} // namespace

THttpSettings THttpSettings::FromOptions() {
    const TNetworkOptions& net = *RadioOptions().Network();
    // Seconds to milliseconds without overflow, whatever the options file said.
    auto ms = [](Integer sec, std::int64_t max) {
        // A negative value gives 0 and a huge one the maximum: 5000000 seconds is over UINT32_MAX
        // milliseconds and becomes 4294967295.
        return std::clamp<std::int64_t>(std::int64_t(sec) * 1000, 0, max);
    };
    THttpSettings s;
    s.MaxDownloadTimeMS = Cardinal(ms(net.MaxDownloadTimeSec(), UINT32_MAX));
    s.TimeoutMS = Integer(ms(net.TimeoutSec(), INT32_MAX));
    s.UserAgent = net.UserAgent();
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
    // A thread that does not follow redirections answers 3 even at count 0; otherwise, once 10
    // were followed, the next one is refused.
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
        // Socket errors are checked first, so a task stopped by the heartbeat reports 10053
        // whatever status was read.
        if (FCli->SocketErrorCode() != 0) {
            result.SetAs(trSocketError, FCli->SocketErrorCode(), FCli->SocketErrorLocalText(),
                         QString());
            return;
        }
        const int status = FCli->ResultCode();
        // The cap is checked before the status, so an oversized 3xx or 2xx response is still an
        // error, with its status kept as the code.
        if (FCli->BodyTooLarge()) {
            TLocalText msg("TNetwork", "Response too large");
            if (FSettings.MaxBodySize > 0)
                msg =
                    msg +
                    TLocalText("TNetwork", " (more than %1 KiB)").arg(FSettings.MaxBodySize / 1024);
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
        // A success status whose transfer did not complete is reported as another network error,
        // keeping the status.
        result.SetAs(ok ? trOK : trOtherNetworkError, status, FCli->ResultString(), QString());
        return;
    }
}

void THttpThread::FillMsgPacket(TThreadMsgPacket& packet) {
    TMiniThread::FillMsgPacket(packet);
    auto* http = dynamic_cast<THttpMsgPacket*>(&packet);
    // Before any request, or for a packet of another kind, only the base fields are filled.
    if (!FCli || !http)
        return;
    http->Headers() = FCli->Headers();
    http->Document() = FCli->Document();
}
