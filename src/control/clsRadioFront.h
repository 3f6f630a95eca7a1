#pragma once
// The player's front: what playing means to the rest of the program, without widgets. It owns
// the radio player, the back/forward list of this run and the runtime counters; writes to the
// catalogue what playing changes (play history, the last played station, failed sources, the
// favourite mark); offers one entry for each way to start playing; and raises a Qt signal for
// every player event, so that any number of listeners (the main window, the desktop
// integration, the Record command) follow the player without knowing each other.
// Threading: main thread only. Workers and library callbacks reach the player through the
// player's message window; the front's deferred work goes through its own (WM_RADIO_INTERNAL).

#include "MessageWindow.h"
#include "clsRadioPlayer.h"
#include "glbDecl.h"

#include <QFlags>
#include <QObject>

#include <functional>
#include <memory>

class TRadioDB;
class TRadioSession;
class TRuntimeStats;
class TSessionHistory;
class TSessionSource;
class TStation;

// The front's deferred work: posted to its own message window so that it runs after the player's
// event handler has returned. wParam is one of the codes below, lParam carries the object named.
constexpr UINT WM_RADIO_INTERNAL = WM_USER + 200;

// Codes of WM_RADIO_INTERNAL.
enum TInternalMessage : WPARAM {
    imShowAbout = 1,        // - (raises AboutRequested)
    imPlaybackStarted = 2,  // TStation snapshot (UID and play history), owned by the message
    imPlaybackStopped = 3,  // TStation snapshot, owned by the message
    imSourceError = 4,      // TSessionSource copy, owned by the message
    imFavoritesChanged = 5, // -
    imHistoryChanged = 6,   // -
};

// What changed in the catalogue, for the windows that show it.
enum class TCatalogueChange { Favorites = 0x1, History = 0x2, Stations = 0x4 };
Q_DECLARE_FLAGS(TCatalogueChanges, TCatalogueChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCatalogueChanges)

class TRadioFront : public QObject {
    Q_OBJECT
public:
    // `db` is the catalogue (not owned); it may still be closed.
    explicit TRadioFront(TRadioDB& db, QObject* parent = nullptr);
    // Frees the player (no event is raised any more), the back/forward list and the counters.
    ~TRadioFront() override;

    TRadioPlayer& Player() const { return *FRadioPlayer; }
    TVolumeControl& Volume() const { return FRadioPlayer->VolumeControl(); }
    TSessionHistory& SessionHistory() const { return *FSessionHistory; }
    TRuntimeStats& Stats() const { return *FStats; }
    TRadioDB& RadioDB() const { return FRadioDB; }
    // The front's message window (WM_RADIO_INTERNAL).
    HWND Handle() const { return FWindow->Handle(); }

    // ---- Every way to start playing ----
    // LoadStation, then StartStation.
    void PlayStationByUID(Cardinal uid, bool startPlaying);
    // Reads the station with its sources; false (and a warning through Notification) when there
    // is no such station or it has no sources.
    bool LoadStation(Cardinal uid, std::unique_ptr<TStation>& station);
    // Raises StationStarting, then hands the station to the player, whose new session owns it.
    void StartStation(std::unique_ptr<TStation> station, bool startPlaying);
    // A stream address: a stored source plays its station, any other address a "Custom station".
    void PlayUrl(const QString& location);
    void PlayRandomStation();
    // One step through the stations played in this run.
    void MoveBack();
    void MoveForward();
    void Play();
    void Stop();

    // ---- The playing station ----
    // The current session's station, or none.
    TStation* PlayingStation() const;
    // The current session's number (TRadioSession::SessionID), 0 without one.
    Cardinal SessionNumber() const;
    // The playing station is stored and the catalogue writable.
    bool CanMarkFavorite() const;
    // Stores the favourite mark of a station that is stored, when the catalogue is writable and
    // the value differs; raises StationFieldsChanged and, deferred, CatalogueChanged.
    void SetStationFavorite(TStation& station, bool value);

    // ---- Volume ----
    // The volume bar may be moved (the audio library is set up).
    bool VolumeAvailable() const { return FVolumeAvailable; }
    void SetVolumeAvailable(bool value) { FVolumeAvailable = value; }
    // Moves the volume position (0..100) as the user does, when the volume is available.
    void SetVolumePosition(Integer position);
    // The view that shows the volume reports a new position: raises VolumeChanged.
    void VolumeShown();

    // A message for the user (raises Notification).
    void Notify(const QString& text, TNotifyStatus status = nsInfo) {
        Q_EMIT Notification(text, status);
    }
    // Play is possible: a session that is ready, stopped or paused.
    bool CanPlay() const;
    // Stop is possible: a session that is connecting, playing or paused.
    bool CanStop() const;

    // ---- Catalogue ----
    // An edit changed stations of the catalogue: CatalogueChanged(Stations) at once, the
    // favourites and the history after the caller returned.
    void CatalogueEdited();
    // Stations were added to the favourites outside playing (the station directory):
    // CatalogueChanged(Favorites) after the caller returned.
    void FavoritesEdited();
    // Asks for the About box, after the caller returned.
    void PostShowAbout();

    // ---- Liking songs ----
    // How a song a station showed is liked (a notification's "Like This Song"): the songs heard
    // offer it while they exist; an empty offer withdraws it.
    struct TSongLiking {
        // Songs can be kept now.
        std::function<bool()> Available;
        std::function<void(Cardinal stationUID, const QString& stationName, const QString& title)>
            Like;
    };
    void OfferSongLiking(TSongLiking liking) { FSongLiking = std::move(liking); }
    // A song can be liked now.
    bool CanLikeSongs() const;
    // Likes a title the station showed, when songs can be liked.
    void LikeSong(Cardinal stationUID, const QString& stationName, const QString& title);

Q_SIGNALS:
    // The player's state changed; the back/forward list has already taken a station that began
    // to play.
    void StateChanged(TRadioPlayerState state);
    // Another session became the current one (its number; 0: none).
    void StationChanged(Cardinal sessionNumber);
    // Play was asked for (the current session plays on or again).
    void PlayStarting();
    // Stop was asked for and given to the player (the listener, the media keys, the sleep timer).
    void StopRequested();
    // A station of the catalogue is about to be read for playing.
    void StationLoading();
    // A station is about to be handed to the player.
    void StationStarting(const TStation& station);
    // The favourite mark (or another shown field) of `station` changed.
    void StationFieldsChanged(const TStation& station);
    void StationFailed(const QString& reason);
    void SourceResult(TRadioSession& session, TSessionSource& source);
    void StationIconArrived(const QByteArray& iconData);
    void PlaybackStarted(const TStation& station);
    void PlaybackStopped(const TStation& station);
    void ConnectProgress(Cardinal percent);
    void ConnectStatus(const QString& statusMsg);
    void StreamTitleChanged(const QString& title);
    // The volume position shown (0..100).
    void VolumeChanged(Integer position);
    // What playing or an edit changed in the catalogue (Favorites and History deferred).
    void CatalogueChanged(TCatalogueChanges changes);
    // A message for the user, shown in the readout.
    void Notification(const QString& text, TNotifyStatus status);
    void AboutRequested();

private:
    void WirePlayerEvents();
    void PlayerStateChange();
    void PlayerSourceResult(TRadioSession& session, TSessionSource& source);
    void PlayerPlaybackChanged(TStation& station, TInternalMessage code);
    void PostStationMessage(TInternalMessage code, const TStation& station);
    void PostSimpleMessage(TInternalMessage code);
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    void HandleInternalMessage(WPARAM code, LPARAM param);

    TRadioDB& FRadioDB;
    std::unique_ptr<TMessageWindow> FWindow;
    std::unique_ptr<TRuntimeStats> FStats;
    std::unique_ptr<TRadioPlayer> FRadioPlayer;
    std::unique_ptr<TSessionHistory> FSessionHistory;
    Cardinal FSessionNumber = 0;
    bool FVolumeAvailable = false;
    TSongLiking FSongLiking;
};
