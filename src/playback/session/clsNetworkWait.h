#pragma once
// Waiting for the network after a station failed because no server could be reached: tries the
// station again at growing intervals (2, 4, 8 ... 60 s), and at once when the system reports
// that the network is back. The owner says when an attempt failed again and ends the wait
// (playback started, Stop, another station, quitting, or a failure that is not the network's).
// Threading: main thread only.

#include <QMetaObject>

#include <functional>
#include <memory>

class QTimer;
class TNetworkReachability;
class TResultInfo;
class TThreadMsgPacket;

// Whether a worker's packet, with `result` as its outcome on the node, says that no server
// could be reached at all (host name not resolved, no route, connection refused, no connection
// within the time-out), rather than what a server answered or sent.
bool FailedUnreachable(const TThreadMsgPacket& packet, const TResultInfo& result);

class TNetworkWait {
public:
    static constexpr int FirstRetryMs = 2000;
    static constexpr int LongestRetryMs = 60000;

    // `retry` starts one more attempt; the owner answers with AttemptFailed or End.
    explicit TNetworkWait(std::function<void()> retry);
    ~TNetworkWait();
    TNetworkWait(const TNetworkWait&) = delete;
    TNetworkWait& operator=(const TNetworkWait&) = delete;

    // Starts waiting: the first retry after FirstRetryMs, or as soon as `source` (may be null:
    // nobody answers) reports the network online. Not owned; it may go away during the wait.
    void Begin(TNetworkReachability* source);
    // The attempt failed for the network again: the next retry after twice the last interval
    // (at most LongestRetryMs), or at once when the network was reported back while it ran.
    void AttemptFailed();
    // Ends the wait; no retry follows. Harmless when not waiting.
    void End();

    bool Waiting() const { return FWaiting; }
    // An attempt started by the wait is running.
    bool Attempting() const { return FAttempting; }
    // The pause before the next retry (the one running now, while not attempting).
    int IntervalMs() const { return FIntervalMs; }

private:
    void Retry();
    void ReachabilityChanged();

    std::function<void()> FRetry;
    std::unique_ptr<QTimer> FTimer;
    QMetaObject::Connection FSourceLink;
    TNetworkReachability* FSource = nullptr;
    bool FWaiting = false;
    bool FAttempting = false;
    bool FBackDuringAttempt = false; // the network was reported back while an attempt ran
    int FIntervalMs = FirstRetryMs;
};
