/*
 * Retries a station that failed for want of the network or the sound output. It keeps the doubling
 * single-shot timer, the no-overlap flag FAttempting and the back-during-attempt flag described
 * for the network wait. It also records the reason and calls SetWatched on the source for the
 * length of the wait. It follows the source's destroyed signal, so a source that goes away is
 * never called afterwards.
 */
#include "clsPlaybackWait.h"

#include "bassApi.h"
#include "clsBassConnectThread.h"
#include "clsHttpClient.h"
#include "clsMiniThread.h"
#include "clsResourceWatch.h"
#include "clsResultInfo.h"

#include <QTimer>

#include <algorithm>

// A library error is judged by the connect worker's unreachable flag; for a playlist download, a
// refused connection, an unknown host and an unreachable network count.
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

bool FailedForSoundOutput(const TResultInfo& result) {
    // BASS_ERROR_DRIVER is taken to mean the sound output is missing; any other error or result is
    // not.
    return result.TaskResult() == trBassError && result.ErrorCode() == BASS_ERROR_DRIVER;
}

TPlaybackWait::TPlaybackWait(std::function<void()> retry)
    : FRetry(std::move(retry)), FTimer(std::make_unique<QTimer>()) {
    FTimer->setSingleShot(true);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Retry(); });
}

TPlaybackWait::~TPlaybackWait() {
    End();
}

void TPlaybackWait::Begin(TWaitReason reason, TResourceWatch* source) {
    End();
    FWaiting = true;
    FReason = reason;
    FIntervalMs = FirstRetryMs;
    FSource = source;
    if (source != nullptr) {
        FSourceLink =
            QObject::connect(source, &TResourceWatch::Changed, [this] { SourceChanged(); });
        // Clearing the pointer on destruction keeps SourceChanged and End from reaching a freed
        // source.
        FSourceGone = QObject::connect(source, &QObject::destroyed, [this] { FSource = nullptr; });
        // The source knows it is watched for the whole wait; End switches this off again.
        source->SetWatched(true);
    }
    FTimer->start(FIntervalMs);
}

void TPlaybackWait::AttemptFailed() {
    if (!FWaiting)
        return;
    FAttempting = false;
    if (FBackDuringAttempt) {
        // The attempt may have begun before the resource came back: one more at once.
        FBackDuringAttempt = false;
        FIntervalMs = FirstRetryMs;
        FTimer->start(0);
        return;
    }
    // Example: 2000, 4000, 8000, 16000, 32000, then 60000 for every later failure.
    FIntervalMs = std::min(FIntervalMs * 2, LongestRetryMs);
    FTimer->start(FIntervalMs);
}

void TPlaybackWait::End() {
    FTimer->stop();
    QObject::disconnect(FSourceLink);
    QObject::disconnect(FSourceGone);
    // Only a wait that Begin started turned watching on, and a destroyed source has already
    // cleared FSource.
    if (FSource != nullptr && FWaiting)
        FSource->SetWatched(false);
    FSource = nullptr;
    FWaiting = false;
    FAttempting = false;
    FBackDuringAttempt = false;
}

void TPlaybackWait::Retry() {
    if (!FWaiting || FAttempting)
        return;
    // FAttempting is cleared only by AttemptFailed or End, so no second attempt overlaps a running
    // one.
    FAttempting = true;
    FRetry();
}

void TPlaybackWait::SourceChanged() {
    // Called only by the source's signal, so the source is alive here.
    if (!FWaiting || FSource == nullptr || !FSource->Available())
        return;
    if (FAttempting) {
        FBackDuringAttempt = true;
        return;
    }
    FIntervalMs = FirstRetryMs; // should this attempt fail, the next follows soon
    FTimer->stop();
    Retry();
}
