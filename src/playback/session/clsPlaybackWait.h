#pragma once
// Waiting to play again after a station failed for want of something outside it: the network
// (no server could be reached) or the sound output (the sound server is gone). Tries the station
// again at growing intervals (2, 4, 8 ... 60 s), and at once when the watched source reports
// that what was missing is back. The owner says when an attempt failed again and ends the wait
// (playback started, Stop, another station, quitting, or a failure of another kind).
// Threading: main thread only.

#include <QMetaObject>

#include <functional>
#include <memory>

class QTimer;
class TResourceWatch;
class TResultInfo;
class TThreadMsgPacket;

enum TWaitReason {
    wrNetwork,    // no server could be reached
    wrSoundOutput // the sound output could not be opened, or went away while playing
};

// Whether a worker's packet, with `result` as its outcome on the node, says that no server
// could be reached at all (host name not resolved, no route, connection refused, no connection
// within the time-out), rather than what a server answered or sent.
bool FailedUnreachable(const TThreadMsgPacket& packet, const TResultInfo& result);
// Whether `result` says that the stream could not be played because the sound output could not
// be opened (the sound server is gone): nothing the source can be blamed for.
bool FailedForSoundOutput(const TResultInfo& result);

class TPlaybackWait {
public:
    static constexpr int FirstRetryMs = 2000;
    static constexpr int LongestRetryMs = 60000;

    // `retry` starts one more attempt; the owner answers with AttemptFailed or End.
    explicit TPlaybackWait(std::function<void()> retry);
    ~TPlaybackWait();
    TPlaybackWait(const TPlaybackWait&) = delete;
    TPlaybackWait& operator=(const TPlaybackWait&) = delete;

    // Starts waiting for `reason` (ending a wait that runs): the first retry after
    // FirstRetryMs, or as soon as `source` (may be null: nobody answers) reports the missing
    // resource available. Not owned; it may go away during the wait.
    void Begin(TWaitReason reason, TResourceWatch* source);
    // The attempt failed for the same reason again: the next retry after twice the last
    // interval (at most LongestRetryMs), or at once when the resource was reported back while
    // it ran.
    void AttemptFailed();
    // Ends the wait; no retry follows. Harmless when not waiting.
    void End();

    bool Waiting() const { return FWaiting; }
    // What the wait is for; meaningful while Waiting().
    TWaitReason Reason() const { return FReason; }
    bool WaitingFor(TWaitReason reason) const { return FWaiting && FReason == reason; }
    // An attempt started by the wait is running.
    bool Attempting() const { return FAttempting; }
    // The pause before the next retry (the one running now, while not attempting).
    int IntervalMs() const { return FIntervalMs; }

private:
    void Retry();
    void SourceChanged();

    std::function<void()> FRetry;
    std::unique_ptr<QTimer> FTimer;
    QMetaObject::Connection FSourceLink;
    QMetaObject::Connection FSourceGone;
    TResourceWatch* FSource = nullptr;
    TWaitReason FReason = wrNetwork;
    bool FWaiting = false;
    bool FAttempting = false;
    bool FBackDuringAttempt = false; // the resource was reported back while an attempt ran
    int FIntervalMs = FirstRetryMs;
};
