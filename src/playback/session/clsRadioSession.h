#pragma once
// One request to play one station: walks the station's source tree, asks its owner for a worker
// per candidate, takes the workers' packets, records each outcome on its node, and starts
// playback of the first stream that opens. Keeps the station's play history, and reconnects
// when a playing stream ends or loses its connection.
// Threading: main thread only; workers and library callbacks reach it through the player's
// message window.

#include "MessageWindow.h"
#include "clsSessionSource.h"
#include "glbDateTime.h"

#include <atomic>
#include <functional>
#include <memory>

class QTimer;
class TStation;
class TThreadMsgPacket;
class TPlaylistMsgPacket;
class TBassMsgPacket;
class TRadioSession;

using TSessionThreadInitEvent =
    std::function<void(TRadioSession& sender, TSessionSource& sessionSource)>;
using TSessionNotifyEvent = std::function<void(TRadioSession& sender)>;
using TSourceResultEvent = std::function<void(TRadioSession& sender, TSessionSource& source)>;
// A lost stream will be opened again after `delayMs`; `attempt` counts from 1 to
// MaxReconnectAttempts.
using TSessionReconnectEvent =
    std::function<void(TRadioSession& sender, Integer attempt, Integer delayMs)>;

// The process-wide identifiers: each new session and each attempt takes the next value (1 for
// the first); attempt IDs are unique across all sessions.
TAtomicCounter& NextSessionID();
TAtomicCounter& NextAttemptID();

// Playlists and redirections are followed this many levels below a catalogue source, no deeper.
constexpr int MaxSourceNesting = 8;

class TRadioSession {
public:
    // How often a lost stream is opened again at the same address before the walk goes on, and
    // the pause before the first try (doubled for each further one: 1, 2 and 4 seconds).
    static constexpr Integer MaxReconnectAttempts = 3;
    static constexpr Integer FirstReconnectDelayMs = 1000;
    // A stream that played at least this long before it was lost gets all its reconnects again
    // (the loss is a new one, not the previous reconnect failing): a server that drops its
    // listeners every minute or so is followed for as long as it plays.
    static constexpr Cardinal ReconnectResetPlayMs = 20000;

    // Takes over the station and builds its source tree.
    TRadioSession(HWND msgWinHandle, std::unique_ptr<TStation> aStation);
    ~TRadioSession(); // Abandon, then frees the tree and the station
    TRadioSession(const TRadioSession&) = delete;
    TRadioSession& operator=(const TRadioSession&) = delete;

    // Resumes a stopped stream, continues the walk after a cancelled attempt, or starts a new
    // play sequence from the first catalogue source.
    void Play();
    // Stops playback (keeping the stream open unless `releaseStream`), or cancels the pending
    // attempt or reconnect; always ends with OnStop.
    void Stop(bool releaseStream);
    // Ends the session for good: Stop(true), OnAbandon; no packet is accepted afterwards.
    void Abandon();
    // A worker's packet. Accepted only for this session's current node and attempt; the caller
    // keeps the packet and frees it. A connect packet's stream is taken only when it is played.
    void ThreadResponse(TThreadMsgPacket& packet);
    // The abort flag of the worker started for the current attempt: the session sets it, without
    // waiting, as soon as the attempt is superseded (Stop, the next attempt, Abandon).
    void SetAttemptAbort(std::shared_ptr<std::atomic<bool>> abort);
    // The library reports that `streamHandle` stopped for good (`reason`: BASS_ENDSTALL_*).
    // When it is this session's playing stream: the outcome is recorded on the node, playback
    // stops (history updated) and the same address is opened again after a pause, up to
    // MaxReconnectAttempts times, before the walk goes on with the next address. The lost stream
    // counts one error on its node. A stream that lost its sound output (BASS_ENDSTALL_OUTPUT)
    // counts nothing against its node: it raises OnSoundOutputLost instead and waits for
    // RetryCurrentSource. A successful reconnect continues the same play: the play
    // count stays, while the play time and the last-played time move on as for any stop and
    // start. Stop, Abandon and Play cancel a pending reconnect.
    void StreamEnded(Cardinal streamHandle, Cardinal reason);
    // After OnSoundOutputLost: opens the current address again, as a reconnect when a playing
    // stream was lost (the play goes on); without a current address, a new play sequence.
    void RetryCurrentSource();

    TSessionSource* CurrentSource() const;
    Integer TopLevelSourceOrdinal() const { return FTopLevelSourcesTried; }
    bool Abandoned() const { return FAbandoned; }
    Cardinal SessionID() const { return FUID; }
    TDateTime RequestTime() const { return FRequestTime; }
    TStation& Station() const { return *FStation; }
    Integer MainSourceCount() const;
    Cardinal BassStreamHandle() const { return FBassStreamHandle; }
    bool IsPlaying() const { return FIsPlaying; }
    // A lost stream is waiting for its next reconnect, or being reconnected.
    bool IsReconnecting() const { return FReconnecting; }
    // Every attempt of this play sequence that failed (at least one) reached no server at all:
    // the network, not the station, is what failed.
    bool FailedForNetwork() const { return FUnreachableFailures > 0 && FOtherFailures == 0; }
    // Whether a failure that reached no server adds to its node's error count (on by default;
    // the player turns it off while it retries for want of the network, since being offline
    // says nothing about a source).
    void SetCountUnreachableFailures(bool value) { FCountUnreachable = value; }
    // How long a stream must play before its loss counts as a new one (ReconnectResetPlayMs
    // unless changed).
    void SetReconnectResetPlayMs(Cardinal ms) { FReconnectResetPlayMs = ms; }
    const TSessionSourceList& SourceRoot() const { return *FSourceRoot; }

    // Events (see the table in the .cpp); the two thread-initialisation events are required.
    TSessionThreadInitEvent OnPlaylistThreadInit;
    TSessionThreadInitEvent OnBassConnectThreadInit;
    TSessionNotifyEvent OnPlay;
    TSessionNotifyEvent OnAbandon;
    TSessionNotifyEvent OnStop;
    TSessionNotifyEvent OnSourcesExhausted;
    TSessionNotifyEvent OnStartConnect;
    TSessionNotifyEvent OnStartingPlayback;
    TSessionNotifyEvent OnStoppingPlayback;
    TSourceResultEvent OnSourceResult;
    TSessionReconnectEvent OnReconnect;
    // The current address could not be played for want of the sound output (it could not be
    // opened, or went away while playing). Neither an error of the address nor the end of the
    // walk: the session stays at the address until RetryCurrentSource, Play or Stop.
    TSessionNotifyEvent OnSoundOutputLost;

private:
    void ResetPlaySequence();
    void InitializePlaySequence();
    // Moves to the next node of the walk; false at its end.
    bool MoveToNextNode();
    void GoToNextNode();
    void TryCurrentNode();
    bool StartPlayback();
    void ReleaseStream();
    void HandlePlaylistPacket(TPlaylistMsgPacket& packet, TSessionSource& node);
    // How many playlist or redirection levels lie above `node` (0 for a catalogue source).
    static int NestingDepth(const TSessionSource& node);
    void ReadPlaylist(TPlaylistMsgPacket& packet, TSessionSource& node);
    void HandleRedirection(TPlaylistMsgPacket& packet, TSessionSource& node);
    void HandleConnectPacket(TBassMsgPacket& packet);
    // The current node could not be played for want of the sound output.
    void SoundOutputLost(TSessionSource& node);
    void LogNodeResult(const TSessionSource& node) const;
    void ScheduleReconnect();
    void ReconnectTimerFired();
    void CancelReconnect();
    void Notify(const TSessionNotifyEvent& event);
    void AbortPendingAttempt();

    HWND FWindowHandle;
    bool FAbandoned = false;
    Cardinal FBassStreamHandle = 0;
    Cardinal FUID;
    Integer FTopLevelSourcesTried = 0;
    TDateTime FRequestTime;
    std::unique_ptr<TStation> FStation;
    std::unique_ptr<TSessionSourceList> FSourceRoot;
    bool FIsPlaying = false;

    Cardinal FMetaSync = 0; // sync handles of the open stream
    Cardinal FEndSync = 0;
    // Reconnecting a lost stream.
    bool FReconnecting = false;  // the current node is being reconnected
    Integer FReconnectCount = 0; // reconnects of the current node so far
    Cardinal FPlayStartTick = 0; // when the current stream started playing
    Cardinal FReconnectResetPlayMs = ReconnectResetPlayMs;
    std::unique_ptr<QTimer> FReconnectTimer;
    std::shared_ptr<std::atomic<bool>> FAttemptAbort; // of the pending attempt's worker
    // Failed attempts of this play sequence: those that reached no server, and the others.
    Integer FUnreachableFailures = 0;
    Integer FOtherFailures = 0;
    bool FCountUnreachable = true;
};
