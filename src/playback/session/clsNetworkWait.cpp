/*
 * Retries a station while the network cannot be reached. A single-shot QTimer calls Retry, and the
 * interval between retries doubles after each failed attempt. The source's Changed signal can
 * bring the next retry forward. FAttempting keeps attempts from overlapping. FBackDuringAttempt
 * keeps a report that the network came back during an attempt for AttemptFailed.
 */
#include "clsNetworkWait.h"

#include "clsBassConnectThread.h"
#include "clsHttpClient.h"
#include "clsMiniThread.h"
#include "clsNetworkReachability.h"
#include "clsResultInfo.h"

#include <QTimer>

#include <algorithm>

// A library error is judged by the connect worker's own unreachable flag; for a playlist download,
// a refused connection, an unknown host and an unreachable network count as unreachable.
bool FailedUnreachable(const TThreadMsgPacket& packet, const TResultInfo& result) {
    switch (result.TaskResult()) {
    case trBassError:
        if (auto* connect = dynamic_cast<const TBassMsgPacket*>(&packet))
            return connect->Unreachable();
        return false;
    case trSocketError: // a playlist download
        switch (result.ErrorCode()) {
        case THttpClient::WSAECONNREFUSED:
        case THttpClient::WSAHOST_NOT_FOUND:
        case THttpClient::WSAENETUNREACH:
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

TNetworkWait::TNetworkWait(std::function<void()> retry)
    : FRetry(std::move(retry)), FTimer(std::make_unique<QTimer>()) {
    FTimer->setSingleShot(true);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Retry(); });
}

TNetworkWait::~TNetworkWait() {
    End();
}

void TNetworkWait::Begin(TNetworkReachability* source) {
    // Ending first drops the link to any previous source and stops a timer that is still running.
    End();
    FWaiting = true;
    FIntervalMs = FirstRetryMs;
    FSource = source;
    if (source != nullptr)
        FSourceLink = QObject::connect(source, &TNetworkReachability::Changed,
                                       [this] { ReachabilityChanged(); });
    FTimer->start(FIntervalMs);
}

void TNetworkWait::AttemptFailed() {
    if (!FWaiting)
        return;
    FAttempting = false;
    if (FBackDuringAttempt) {
        // The attempt may have begun before the network came back: one more at once.
        FBackDuringAttempt = false;
        FIntervalMs = FirstRetryMs;
        // A zero delay runs the retry from the event loop rather than inside the owner's call.
        FTimer->start(0);
        return;
    }
    // Example: 2000, 4000, 8000, 16000, 32000, then 60000 instead of 64000, and 60000 from then
    // on.
    FIntervalMs = std::min(FIntervalMs * 2, LongestRetryMs);
    FTimer->start(FIntervalMs);
}

void TNetworkWait::End() {
    FTimer->stop();
    QObject::disconnect(FSourceLink);
    FSource = nullptr;
    FWaiting = false;
    FAttempting = false;
    FBackDuringAttempt = false;
}

void TNetworkWait::Retry() {
    // FAttempting is cleared only by AttemptFailed or End, so a timer or network report during an
    // attempt starts no second one.
    if (!FWaiting || FAttempting)
        return;
    FAttempting = true;
    FRetry();
}

void TNetworkWait::ReachabilityChanged() {
    // Called only by the source's signal, so the source is alive here.
    if (!FWaiting || FSource == nullptr || FSource->Reachability() != nrOnline)
        return;
    if (FAttempting) {
        FBackDuringAttempt = true;
        return;
    }
    FIntervalMs = FirstRetryMs; // should this attempt fail, the next follows soon
    FTimer->stop();
    Retry();
}
