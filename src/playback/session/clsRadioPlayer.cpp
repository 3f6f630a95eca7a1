/*
 * Drives playback of one station at a time. Every TRadioSession the player created stays in
 * FSessions, and FCurrentSession is the one that counts. WireSession hooks each session's
 * callbacks, and the ones that change the player's state check that the sender is current. Workers
 * started by StartTaskThread post to a private message window, and WindowProc passes their packets
 * and notices on, dropping those of other sessions. A TPlaybackWait retries after network or
 * sound-output failures, and a window timer polls the system volume unless the volume is per
 * channel.
 */
#include "clsRadioPlayer.h"

#include "bassApi.h"

#include "clsBassConnectThread.h"
#include "clsFaviconDownloadThread.h"
#include "clsOptions.h"
#include "clsPlaylistDownloadThread.h"
#include "clsSoundOutputWatch.h"
#include "clsStation.h"
#include "gfLogEx.h"

#include <QCoreApplication>
#include <atomic>
#include <limits>

QString RadioPlayerStateDisplayName(TRadioPlayerState state) {
    // Shown translated in the main window (context "TRadioPlayer"), English in the log.
    static constexpr std::array<const char*, 6> names = {
        QT_TRANSLATE_NOOP("TRadioPlayer", "Idle"),
        QT_TRANSLATE_NOOP("TRadioPlayer", "Ready"),
        QT_TRANSLATE_NOOP("TRadioPlayer", "Connecting"),
        QT_TRANSLATE_NOOP("TRadioPlayer", "Playing"),
        QT_TRANSLATE_NOOP("TRadioPlayer", "Paused"),
        QT_TRANSLATE_NOOP("TRadioPlayer", "Stopped")};
    return NameFromTable(names, state);
}

// ---- Metadata ------------------------------------------------------------------------------

void TMetaTags::SetTagData(const QString& value) {
    FTagData = value;
    // Clearing the flag makes the next StreamTitle parse the new text; each text is parsed at most
    // once.
    FWasParsed = false;
}

// Example: "StreamTitle='Artist - Song';StreamUrl='';" leaves "Artist - Song';StreamUrl='';" after
// the marker; the first semicolon there is at 14, and truncating to 13 gives "Artist - Song".
// Without the marker the title is empty.
const QString& TMetaTags::StreamTitle() const {
    if (!FWasParsed) {
        static const QString marker = QStringLiteral("StreamTitle='");
        FStreamTitle.clear();
        const qsizetype start = FTagData.indexOf(marker);
        if (start >= 0) {
            QString rest = FTagData.mid(start + marker.size());
            const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
            if (semicolon >= 0) // drop the closing quote before it and all that follows
                rest.truncate(std::max<qsizetype>(semicolon - 1, 0));
            FStreamTitle = rest;
        }
        FWasParsed = true;
    }
    return FStreamTitle;
}

// ---- User input ---------------------------------------------------------------------------

namespace {

class TNoUserInput final : public TUserInputState {
public:
    // The largest value makes the user look idle at all times, so with no state installed
    // VolumePoll's idle test always passes.
    Cardinal MillisecondsSinceLastInput() const override {
        return std::numeric_limits<Cardinal>::max();
    }
    bool LeftButtonDown() const override { return false; }
};

TNoUserInput gNoUserInput;
TUserInputState* gUserInputState = &gNoUserInput;

} // namespace

void SetUserInputState(TUserInputState* state) {
    // Null puts the built-in state back, so UserInputState always has an object to return.
    gUserInputState = state != nullptr ? state : &gNoUserInput;
}

TUserInputState& UserInputState() {
    return *gUserInputState;
}

// ---- TRadioPlayer -------------------------------------------------------------------------

TRadioPlayer::TRadioPlayer(TAudioVolumeOps* volumeOps)
    : FVolumeControl(std::make_unique<TVolumeControl>(nullptr, volumeOps)) {
    // The message window forwards each of its messages to this player's WindowProc.
    FWindow = std::make_unique<TMessageWindow>(
        [this](UINT msg, WPARAM wParam, LPARAM lParam) { return WindowProc(msg, wParam, lParam); });
    // The volume control reads the current session's stream handle whenever it needs it, or 0
    // without a session.
    FVolumeControl->SetOnStreamHandleNeeded(
        [this](Cardinal& streamHandle) { streamHandle = AudioStreamHandle(); });
    FWait = std::make_unique<TPlaybackWait>([this] { RetryAfterWait(); });
}

TRadioPlayer::~TRadioPlayer() {
    // Set first, so SetState and the outside callbacks stay silent while the parts are torn down.
    FIsDestroying = true;
    // The wait goes first, so no retry can start while sessions are being freed.
    FWait.reset();
    FSoundOutputWatch.reset();
    FWindow->KillTimer(VolumeTimerID);
    FWindow.reset(); // messages still queued are not delivered; their packets are freed
    // Cleared before the sessions go, so the pointer never points into a freed session.
    FCurrentSession = nullptr;
    FSessions.clear(); // each session abandons itself
    FVolumeControl.reset();
}

HWND TRadioPlayer::WindowHandle() const {
    return FWindow ? FWindow->Handle() : 0;
}

bool TRadioPlayer::InSession(TRadioSession*& session) const {
    session = FCurrentSession;
    return session != nullptr;
}

Cardinal TRadioPlayer::AudioStreamHandle() const {
    return FCurrentSession != nullptr ? FCurrentSession->BassStreamHandle() : 0;
}

void TRadioPlayer::SetState(TRadioPlayerState value) {
    // Outside code hears only of real changes, and of none during destruction.
    if (value == FState)
        return;
    FState = value;
    if (!FIsDestroying && OnStateChange)
        OnStateChange(*this);
}

void TRadioPlayer::NewRadioSession(std::unique_ptr<TStation> station, bool startPlaying) {
    InitiateTimer();
    EndWait();
    // The old session is abandoned rather than freed; it stays in FSessions until PurgeSessions
    // drops it.
    if (FCurrentSession != nullptr)
        FCurrentSession->Abandon();
    LogFmt(QStringLiteral("New radio session: %s"), {station ? station->Name() : QString()},
           lvDebug);

    TRadioSession* session = nullptr;
    try {
        FSessions.push_back(std::make_unique<TRadioSession>(WindowHandle(), std::move(station)));
        session = FSessions.back().get();
        FCurrentSession = session;
        SetState(rpsReady);
        WireSession(*session);
        const TCompoundVolume& last = session->Station().History().LastVolume();
        // A packed volume of 0 counts as nothing stored, so the present volume stays.
        if (RadioOptions().Volume()->StoreForStations() && last.Packed() != 0)
            FVolumeControl->SetCompoundVolume(last);
    } catch (...) {
        // If creating or wiring the session throws, the player ends without a current session and
        // in rpsNotReady, and the exception goes on.
        FCurrentSession = nullptr;
        SetState(rpsNotReady);
        throw;
    }

    if (startPlaying)
        Play();
    // Play can abandon the session through its callbacks, so the session is checked to be current
    // again before its favicon is fetched.
    if (RadioOptions().Display()->ShowStationFavicons() && IsCurrent(*session)) {
        const QString address = GetFaviconURL(session->Station().Website());
        if (!address.isEmpty())
            StartTaskThread(ttFavIcon, *session, address, 0);
    }
}

void TRadioPlayer::WireSession(TRadioSession& session) {
    // Worker requests go through StartTaskThread, which ignores a session that is no longer
    // current.
    session.OnPlaylistThreadInit = [this](TRadioSession& sender, TSessionSource& node) {
        StartTaskThread(ttPlaylist, sender, node.Location(), node.AttemptID());
    };
    session.OnBassConnectThreadInit = [this](TRadioSession& sender, TSessionSource& node) {
        StartTaskThread(ttBassConnect, sender, node.Location(), node.AttemptID());
    };
    session.OnStartConnect = [this](TRadioSession& sender) {
        if (IsCurrent(sender))
            SetState(rpsConnecting);
    };
    session.OnPlay = [this](TRadioSession& sender) {
        if (!IsCurrent(sender))
            return;
        EndWait();
        if (!FIsDestroying && OnPlaybackStarted)
            OnPlaybackStarted(*this, sender.Station());
        SetState(rpsPlaying);
    };
    session.OnStop = [this](TRadioSession& sender) {
        if (!IsCurrent(sender) || FRetryingForNetwork) // a retry's sequence stays "connecting"
            return;
        // Playback-stopped is reported only when the player was playing.
        if (FState == rpsPlaying && !FIsDestroying && OnPlaybackStopped)
            OnPlaybackStopped(*this, sender.Station());
        SetState(rpsStopped);
    };
    session.OnAbandon = [this](TRadioSession& sender) {
        if (!IsCurrent(sender))
            return;
        FCurrentSession = nullptr;
        SetState(rpsNotReady);
    };
    session.OnSourcesExhausted = [this](TRadioSession& sender) {
        // When a current session's sources all failed for the network, the player goes into a
        // network wait, and no failure is reported.
        if (IsCurrent(sender) && !FIsDestroying && sender.FailedForNetwork()) {
            WaitFor(wrNetwork, sender);
            return;
        }
        if (IsCurrent(sender))
            EndWait();
        // The failure is reported for any session; only ending the wait and the state change are
        // limited to the current one.
        if (!FIsDestroying && OnStationFailure)
            OnStationFailure(*this, sender.Station(),
                             QCoreApplication::translate(
                                 "TRadioPlayer", "All sources for this station have failed"));
        if (IsCurrent(sender))
            SetState(rpsReady);
    };
    session.OnSoundOutputLost = [this](TRadioSession& sender) {
        if (IsCurrent(sender) && !FIsDestroying)
            WaitFor(wrSoundOutput, sender);
    };
    session.OnReconnect = [this](TRadioSession& sender, Integer attempt, Integer delayMs) {
        if (!IsCurrent(sender))
            return;
        EndWait(); // the session's own reconnects take over
        SetState(rpsConnecting);
        if (!FIsDestroying && OnConnectStatus)
            OnConnectStatus(*this, TLocalText("TRadioPlayer",
                                              "Connection lost, reconnecting in %1 s (%2 of %3)")
                                       .arg(delayMs / 1000)
                                       .arg(attempt)
                                       .arg(TRadioSession::MaxReconnectAttempts));
    };
    session.OnSourceResult = OnSourceResult;
    // The volume is prepared before playback starts and stored in the station's history when it
    // stops; NewRadioSession restores it from there.
    session.OnStartingPlayback = [this](TRadioSession&) { FVolumeControl->PrepareChannelVolume(); };
    session.OnStoppingPlayback = [this](TRadioSession& sender) {
        sender.Station().History().SetLastVolume(FVolumeControl->CompoundVolume());
    };
}

void TRadioPlayer::Play() {
    EndWait(); // the user's own Play starts afresh
    if (FCurrentSession != nullptr)
        FCurrentSession->Play();
}

void TRadioPlayer::Stop() {
    EndWait();
    // Besides ending a wait, Stop does nothing in the other states.
    if (FCurrentSession != nullptr &&
        (FState == rpsConnecting || FState == rpsPlaying || FState == rpsPaused))
        FCurrentSession->Stop(false);
}

void TRadioPlayer::InitiateTimer() {
    if (!FWindow)
        return;
    // The timer is killed first, so repeated calls never leave two timers; in channel mode or
    // during destruction no new one starts.
    FWindow->KillTimer(VolumeTimerID);
    if (FIsDestroying || FVolumeControl->Mode() == vmChannel)
        return;
    if (!FWindow->SetTimer(VolumeTimerID, VolumePollMs))
        Log(QStringLiteral("TRadioPlayer: Could not create a timer"), lvWarning);
}

void TRadioPlayer::PurgeSessions() {
    std::vector<std::unique_ptr<TRadioSession>> kept;
    std::vector<std::unique_ptr<TRadioSession>> freed;
    for (auto& session : FSessions) {
        // Only the current session is kept, and only while it is not abandoned.
        if (session.get() == FCurrentSession && !session->Abandoned())
            kept.push_back(std::move(session));
        else
            freed.push_back(std::move(session));
    }
    // FSessions already holds just the kept session when the freed ones are destroyed.
    FSessions.swap(kept);
    // An abandoned current session is freed too, so the pointer is cleared before the objects go.
    for (auto& session : freed)
        if (session.get() == FCurrentSession)
            FCurrentSession = nullptr;
    freed.clear();
}

void TRadioPlayer::StartTaskThread(TThreadType taskType, TRadioSession& session,
                                   const QString& location, Cardinal attemptID) {
    // A session that is no longer current starts no worker.
    if (!IsCurrent(session))
        return;
    // The first play's playlist download and the framework's start run side by side.
    if (taskType != ttFavIcon)
        BASS_PrepareStreams();
    std::unique_ptr<TMiniThread> worker;
    switch (taskType) {
    case ttPlaylist:
        worker = std::make_unique<TPlaylistDownloadThread>(WindowHandle(), session.SessionID(),
                                                           attemptID, location);
        break;
    case ttBassConnect: {
        // The session and the worker share this flag, so the session can end the attempt without
        // waiting for the thread.
        auto abort = std::make_shared<std::atomic<bool>>(false);
        session.SetAttemptAbort(abort);
        worker = std::make_unique<TBassConnectThread>(
            WindowHandle(), session.SessionID(), attemptID, location,
            RadioOptions().Network()->ShowBufferingProgress(), std::move(abort));
        break;
    }
    case ttFavIcon:
        worker =
            std::make_unique<TFaviconDownloadThread>(WindowHandle(), session.SessionID(), location);
        break;
    default:
        // Any other task type has no worker here and throws.
        throw ERadioInternalError(
            QStringLiteral("TRadioPlayer.StartTaskThread: Unsupported task type %1")
                .arg(int(taskType)));
    }
    LogFmt(QStringLiteral("%s thread starting: %s"), {ThreadTypeDisplayName(taskType), location},
           lvDebug);
    TMiniThread::Start(std::move(worker));
}

// ---- Message window -----------------------------------------------------------------------

LRESULT TRadioPlayer::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_TIMER:
        VolumePoll();
        break;
    case WM_THREAD_PLAYLIST:
    case WM_THREAD_FAVICON:
        if (wParam == ThreadMsgPacketWParam)
            DispatchPacket(AdoptPacket(lParam));
        break;
    case WM_THREAD_BASSCONNECT:
        switch (wParam) {
        case ThreadMsgPacketWParam:
            DispatchPacket(AdoptPacket(lParam));
            break;
        case BassConnectProgressWParam:
            if (OnConnectProgress)
                OnConnectProgress(*this, Cardinal(lParam));
            break;
        case BassConnectStatusWParam: {
            // The object is adopted before the listener check, so it is freed even when nobody
            // listens.
            std::unique_ptr<TStatusCallback> status = AdoptLParam<TStatusCallback>(lParam);
            if (OnConnectStatus)
                OnConnectStatus(*this, TLocalText(status->StatusMsg()));
            break;
        }
        case BassMetaTagsWParam: {
            const std::unique_ptr<TMetaTags> tags = AdoptLParam<TMetaTags>(lParam);
            if (tags && OnMetaTags)
                OnMetaTags(*this, *tags);
            break;
        }
        case BassStreamEndedWParam: {
            std::unique_ptr<TStreamEndNotice> notice = AdoptLParam<TStreamEndNotice>(lParam);
            // A notice that arrives with no current session, or for an abandoned one, is dropped.
            if (FCurrentSession != nullptr && !FCurrentSession->Abandoned())
                FCurrentSession->StreamEnded(notice->StreamHandle, notice->Reason);
            break;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
    return 0;
}

void TRadioPlayer::DispatchPacket(std::unique_ptr<TThreadMsgPacket> packet) {
    // The packet is freed on leaving, also when it is dropped; a connect packet whose stream
    // was not taken frees that stream with it.
    if (!packet)
        return;
    TRadioSession* session = FCurrentSession;
    // Packets of an older session, or that arrive when there is no session, are dropped by
    // comparing session IDs.
    if (session == nullptr || session->Abandoned() || packet->SessionID() != session->SessionID())
        return;
    switch (packet->ThreadType()) {
    case ttPlaylist:
    case ttBassConnect:
        session->ThreadResponse(*packet);
        break;
    case ttFavIcon:
        if (OnFavicon)
            if (auto* favicon = dynamic_cast<TFaviconMsgPacket*>(packet.get()))
                OnFavicon(*this, favicon->Document());
        break;
    }
}

void TRadioPlayer::VolumePoll() {
    // Before the window layer attaches its bar there is nothing to show the volume on.
    if (FVolumeControl->UILink() == nullptr)
        return;
    const TUserInputState& input = UserInputState();
    // The global volume is reflected only while the left button is up and no input came for
    // VolumePollIdleMs, so the bar is not moved under a user who is adjusting it.
    if (!input.LeftButtonDown() && input.MillisecondsSinceLastInput() >= VolumePollIdleMs)
        FVolumeControl->ReflectGlobalVolume();
}
