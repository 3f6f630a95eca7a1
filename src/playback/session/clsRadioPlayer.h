#pragma once
// The one object through which the user interface plays radio: owns a private message window
// that receives everything the workers and the audio library send, every play session it
// created, and the volume control. Turns the current session's notifications into the player's
// state and events, starts the workers sessions ask for, polls the system volume, and carries
// stream metadata to its listener.
// Threading: main thread only; workers and library callbacks reach it by posted messages.

#include "MessageWindow.h"
#include "clsMiniThread.h"
#include "clsPlaybackWait.h"
#include "clsRadioSession.h"
#include "clsVolumeControl.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class TPlaybackWait;
class TSoundOutputWatch;
class TStation;

namespace PlayerDecl {
Q_NAMESPACE
enum TRadioPlayerState { rpsNotReady, rpsReady, rpsConnecting, rpsPlaying, rpsPaused, rpsStopped };
Q_ENUM_NS(TRadioPlayerState)
} // namespace PlayerDecl

using PlayerDecl::TRadioPlayerState;
using enum PlayerDecl::TRadioPlayerState;

// "Idle", "Ready", "Connecting", "Playing", "Paused", "Stopped".
QString RadioPlayerStateDisplayName(TRadioPlayerState state);

// ---- Stream metadata -----------------------------------------------------------------------

// One metadata text of a stream: the audio library's metadata callback posts it to the player's
// message window (WM_THREAD_BASSCONNECT, BassMetaTagsWParam), and the player raises OnMetaTags.
class TMetaTags {
public:
    explicit TMetaTags(Cardinal aBassHandle) : FStreamHandle(aBassHandle) {}

    Cardinal StreamHandle() const { return FStreamHandle; }
    const QString& TagData() const { return FTagData; }
    void SetTagData(const QString& value); // marks the text unparsed
    // The text between "StreamTitle='" and the character before the first ";" after it; empty
    // without the marker. Parsed on the first read after a change.
    const QString& StreamTitle() const;

private:
    Cardinal FStreamHandle;
    QString FTagData;
    mutable bool FWasParsed = false;
    mutable QString FStreamTitle;
};

// ---- User input, for the volume poll -------------------------------------------------------

// What the window layer knows about the user's input. Until it installs its own, the player
// sees "no input": no button held and no input for a very long time.
class TUserInputState {
public:
    virtual ~TUserInputState() = default;
    // Milliseconds since the user's last keyboard or mouse input.
    virtual Cardinal MillisecondsSinceLastInput() const = 0;
    virtual bool LeftButtonDown() const = 0;
};
// Installs the window layer's answer (not owned; null restores "no input").
void SetUserInputState(TUserInputState* state);
TUserInputState& UserInputState();

// ---- The player ----------------------------------------------------------------------------

class TRadioPlayer;

using TRadioPlayerStateChangeEvent = std::function<void(TRadioPlayer& sender)>;
using TFaviconEvent = std::function<void(TRadioPlayer& sender, const QByteArray& faviconStream)>;
using TStationFailureEvent =
    std::function<void(TRadioPlayer& sender, TStation& station, const QString& reason)>;
using TStationPlaybackEvent = std::function<void(TRadioPlayer& sender, TStation& station)>;
using TConnectProgressEvent = std::function<void(TRadioPlayer& sender, Cardinal progress)>;
// The status in English for the log and translated for the listener (a server's own status text
// comes as it is in both).
using TConnectStatusEvent = std::function<void(TRadioPlayer& sender, const TLocalText& statusMsg)>;
using TMetaTagsEvent = std::function<void(TRadioPlayer& sender, const TMetaTags& tags)>;

class TRadioPlayer {
public:
    static constexpr UINT VolumeTimerID = 1;
    static constexpr UINT VolumePollMs = 500;
    static constexpr Cardinal VolumePollIdleMs = 300; // the user's input must be this old

    // `volumeOps` null means the audio library's own volume operations (not owned).
    explicit TRadioPlayer(TAudioVolumeOps* volumeOps = nullptr);
    // Stops the volume timer, destroys the message window, frees every session (each is
    // abandoned) and the volume control. No event is raised while destroying.
    ~TRadioPlayer();
    TRadioPlayer(const TRadioPlayer&) = delete;
    TRadioPlayer& operator=(const TRadioPlayer&) = delete;

    // Abandons the current session and makes a new one for `station`, which it takes over;
    // restores the station's remembered volume, plays when asked to, and fetches the station's
    // icon. When creating the session fails there is no current session and the error goes on.
    void NewRadioSession(std::unique_ptr<TStation> station, bool startPlaying);
    // The current session's Play.
    void Play();
    // In rpsConnecting, rpsPlaying or rpsPaused: the current session's Stop(false).
    void Stop();
    // (Re)starts the volume poll, unless the volume mode is vmChannel.
    void InitiateTimer();
    // Frees every session but the current one (which is kept unless abandoned).
    void PurgeSessions();

    bool HaveCurrentSession() const { return FCurrentSession != nullptr; }
    bool InSession(TRadioSession*& session) const;
    TRadioSession* CurrentSession() const { return FCurrentSession; }
    TRadioPlayerState State() const { return FState; }
    TVolumeControl& VolumeControl() const { return *FVolumeControl; }
    // The current station failed because the network could not be reached, and is tried
    // again as soon as it can be (see WaitFor).
    bool WaitingForNetwork() const;
    // The current station could not be played, or stopped playing, because the sound output
    // could not be opened (the sound server is gone), and is played again as soon as it can be.
    bool WaitingForSoundOutput() const;
    // The current session's stream; 0 without one.
    Cardinal AudioStreamHandle() const;
    HWND WindowHandle() const;
    int SessionCount() const { return int(FSessions.size()); }

    // Starts a worker for `session` when it is the current session: a playlist download, a
    // stream connection or an icon download. Another task type raises ERadioInternalError.
    void StartTaskThread(TThreadType taskType, TRadioSession& session, const QString& location,
                         Cardinal attemptID);

    TRadioPlayerStateChangeEvent OnStateChange;
    TFaviconEvent OnFavicon;
    TStationFailureEvent OnStationFailure;
    TSourceResultEvent OnSourceResult; // handed to every new session
    TStationPlaybackEvent OnPlaybackStarted;
    TStationPlaybackEvent OnPlaybackStopped;
    TConnectProgressEvent OnConnectProgress;
    TConnectStatusEvent OnConnectStatus;
    TMetaTagsEvent OnMetaTags; // a stream's metadata text (the stream title)

private:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    void DispatchPacket(std::unique_ptr<TThreadMsgPacket> packet);
    void VolumePoll();
    void SetState(TRadioPlayerState value);
    void WireSession(TRadioSession& session);
    bool IsCurrent(const TRadioSession& session) const { return &session == FCurrentSession; }
    // clsRadioPlayerWait.cpp: the station failed for want of the network or the sound output.
    void WaitFor(TWaitReason reason, TRadioSession& session);
    void RetryAfterWait();
    void EndWait();

    std::vector<std::unique_ptr<TRadioSession>> FSessions;
    TRadioSession* FCurrentSession = nullptr;
    std::unique_ptr<TVolumeControl> FVolumeControl;
    std::unique_ptr<TMessageWindow> FWindow;
    TRadioPlayerState FState = rpsNotReady;
    bool FIsDestroying = false;
    std::unique_ptr<TPlaybackWait> FWait;
    std::unique_ptr<TSoundOutputWatch> FSoundOutputWatch; // made for the first such wait
    bool FRetryingForNetwork = false;                     // a retry's play sequence is starting
};
