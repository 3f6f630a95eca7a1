/*
 * Turns the radio player's callbacks into Qt signals and turns playing into catalogue writes that
 * run later. The constructor makes the message window first, then the counters and the player,
 * wires the player's callbacks to the front, and makes the back/forward list last. Playback start
 * and stop, failed stored sources and favourite changes are posted as WM_RADIO_INTERNAL messages;
 * those that need an object carry a copy of it, and HandleInternalMessage writes that copy to the
 * catalogue only when it is stored and the catalogue is writable. Every way to start playing ends
 * in StartStation, through LoadStation for stations of the catalogue.
 */
#include "clsRadioFront.h"

#include "Format.h"
#include "clsDirectoryClickCounter.h"
#include "clsRadioDB.h"
#include "clsRuntimeStats.h"
#include "clsSessionHistory.h"
#include "clsSessionSource.h"
#include "clsStation.h"
#include "clsVolumeLink.h"
#include "gfLogEx.h"

namespace {

// What the catalogue needs of a station after playback started or stopped: the UID and the
// play history as they were when the event came. The player's session may be gone (and its
// station with it) by the time the message is handled, so the message carries its own copy.
std::unique_ptr<TStation> HistorySnapshot(const TStation& station) {
    // Only the UID, name, play history and user info are copied, which is all that
    // HandleInternalMessage reads: StoredInDB, the UID for the last played station, the history,
    // and the favourite mark for the posting side.
    auto copy = std::make_unique<TStation>(station.UID());
    copy->SetName(station.Name());
    copy->History() = station.History();
    copy->UserInfo() = station.UserInfo();
    return copy;
}

} // namespace

// The message window exists before the player does, so Handle() is valid for any message posted
// from a player event; its callback sends every message to WindowProc.
TRadioFront::TRadioFront(TRadioDB& db, QObject* parent) : QObject(parent), FRadioDB(db) {
    FWindow = std::make_unique<TMessageWindow>(
        [this](UINT msg, WPARAM wParam, LPARAM lParam) { return WindowProc(msg, wParam, lParam); });
    FStats = std::make_unique<TRuntimeStats>();
    FRadioPlayer = std::make_unique<TRadioPlayer>();
    // The callbacks capture `this`, so the player must not outlive the front; the destructor frees
    // it first.
    WirePlayerEvents();
    FSessionHistory = std::make_unique<TSessionHistory>();
}

// Members would otherwise be freed in reverse order of declaration, the back/forward list before
// the player, while the player's callbacks still reach PlayerStateChange and its use of
// FSessionHistory.
TRadioFront::~TRadioFront() {
    FRadioPlayer.reset();
    FStats.reset();
    FSessionHistory.reset();
}

// ---- Player events ------------------------------------------------------------------------

void TRadioFront::WirePlayerEvents() {
    TRadioPlayer& player = *FRadioPlayer;
    player.OnStateChange = [this](TRadioPlayer&) { PlayerStateChange(); };
    player.OnStationFailure = [this](TRadioPlayer&, TStation&, const QString& reason) {
        Q_EMIT StationFailed(reason);
    };
    player.OnSourceResult = [this](TRadioSession& session, TSessionSource& source) {
        PlayerSourceResult(session, source);
    };
    player.OnFavicon = [this](TRadioPlayer&, const QByteArray& stream) {
        Q_EMIT StationIconArrived(stream);
    };
    player.OnPlaybackStarted = [this](TRadioPlayer&, TStation& station) {
        // The click counter hears of the start before the catalogue messages are posted and before
        // the listeners get PlaybackStarted.
        TDirectoryClickCounter::Instance().PlaybackStarted(station);
        PlayerPlaybackChanged(station, imPlaybackStarted);
        Q_EMIT PlaybackStarted(station);
    };
    player.OnPlaybackStopped = [this](TRadioPlayer&, TStation& station) {
        PlayerPlaybackChanged(station, imPlaybackStopped);
        Q_EMIT PlaybackStopped(station);
    };
    player.OnConnectProgress = [this](TRadioPlayer&, Cardinal progress) {
        Q_EMIT ConnectProgress(progress);
    };
    player.OnConnectStatus = [this](TRadioPlayer&, const TLocalText& statusMsg) {
        // The log gets the English text, the listeners the text as shown to the user.
        LogFmt(QStringLiteral("Status: %s"), {statusMsg.English()}, lvDebug);
        Q_EMIT ConnectStatus(statusMsg.Shown());
    };
    player.OnMetaTags = [this](TRadioPlayer&, const TMetaTags& tags) {
        LogFmt(QStringLiteral("META: %s"), {tags.TagData()}, lvDebug);
        Q_EMIT StreamTitleChanged(tags.StreamTitle());
    };
}

void TRadioFront::PlayerStateChange() {
    // The session number is compared with the last one seen, so StationChanged fires once per
    // switch, also for the switch to no session; e.g. FSessionNumber 3 and a new session 4 emit
    // StationChanged(4), a second event in session 4 emits nothing.
    const TRadioPlayerState state = FRadioPlayer->State();
    TRadioSession* session = FRadioPlayer->CurrentSession();
    const Cardinal number = session ? session->SessionID() : 0;
    if (number != FSessionNumber) {
        FSessionNumber = number;
        Q_EMIT StationChanged(number);
    }
    // Every state change while playing reaches AddSession; it ignores the station that is already
    // current, so repeated rpsPlaying events give one entry.
    if (state == rpsPlaying && session)
        FSessionHistory->AddSession(&session->Station());
    Q_EMIT StateChanged(state);
}

void TRadioFront::PlayerSourceResult(TRadioSession& session, TSessionSource& source) {
    // A failure is recorded only for a stored source of a session that is not playing; the copy
    // goes with the message because `source` belongs to the player's session, and the handler
    // takes it back with AdoptLParam.
    if (!session.IsPlaying() && source.ResultInfo().TaskResult() != trOK && source.StoredInDB()) {
        auto copy = std::make_unique<TSessionSource>(source);
        PostOwned(Handle(), WM_RADIO_INTERNAL, imSourceError, copy);
    }
    // Listeners get every source result, whether a copy was posted or not.
    Q_EMIT SourceResult(session, source);
}

void TRadioFront::PlayerPlaybackChanged(TStation& station, TInternalMessage code) {
    // Posted messages of one window are handled in the order posted, so the station's history is
    // written before CatalogueChanged(History) is raised.
    PostStationMessage(code, station);
    PostSimpleMessage(imHistoryChanged);
    // Only a favourite's start or stop also raises CatalogueChanged(Favorites).
    if (station.UserInfo().IsFavorite())
        PostSimpleMessage(imFavoritesChanged);
}

// ---- Starting to play ---------------------------------------------------------------------

void TRadioFront::PlayStationByUID(Cardinal uid, bool startPlaying) {
    std::unique_ptr<TStation> station;
    if (LoadStation(uid, station))
        StartStation(std::move(station), startPlaying);
}

bool TRadioFront::LoadStation(Cardinal uid, std::unique_ptr<TStation>& station) {
    // Emptied first, so `station` holds nothing on every false return.
    station.reset();
    // Raised before any check, so listeners also get it for UID 0 and for stations that fail to
    // load.
    Q_EMIT StationLoading();
    if (uid == 0) {
        Q_EMIT Notification(tr("Request to access a station does not contain a valid station ID."),
                            nsWarning);
        return false;
    }
    TStationDBReader& reader = FRadioDB.Reader().Stations();
    std::unique_ptr<TStation> loaded;
    // A false result and an empty `loaded` both give the missing-station warning.
    if (!reader.StationComplete(uid, false, loaded) || !loaded) {
        Q_EMIT Notification(Format(tr("Could not access requested station: ID %d "
                                      "does not exist in database."),
                                   {uid}),
                            nsWarning);
        return false;
    }
    // A station without sources is refused here instead of being handed to the player.
    if (!reader.SourcesFor(*loaded)) {
        Q_EMIT Notification(Format(tr("No sources found in database for station \"%s\" (ID %d)."),
                                   {loaded->Name(), uid}),
                            nsWarning);
        return false;
    }
    station = std::move(loaded);
    return true;
}

void TRadioFront::StartStation(std::unique_ptr<TStation> station, bool startPlaying) {
    // Raised while `station` still holds the station; after NewRadioSession the new session owns
    // it.
    Q_EMIT StationStarting(*station);
    FRadioPlayer->NewRadioSession(std::move(station), startPlaying);
}

void TRadioFront::PlayUrl(const QString& location) {
    // Anything IsStreamUrl rejects only gets a warning.
    if (!IsStreamUrl(location)) {
        Q_EMIT Notification(tr("This is not a valid URL"), nsWarning);
        return;
    }
    Cardinal stationUID = 0;
    Cardinal sourceUID = 0;
    // An address stored as a source plays its whole station from the catalogue; the source's UID
    // is not used.
    FRadioDB.Reader().Search().StationUIDFromSourceLocation(location, stationUID, sourceUID);
    if (stationUID != 0) {
        PlayStationByUID(stationUID, true);
        return;
    }
    // UID 0 keeps the custom station out of the back/forward list, as AddSession skips UID 0.
    auto station = std::make_unique<TStation>(0);
    station->SetName(tr("Custom station"));
    station->Sources().DirectAdd(0, location, 0, 0);
    StartStation(std::move(station), true);
}

void TRadioFront::PlayRandomStation() {
    TRadioDBReader& reader = FRadioDB.Reader();
    // The random reader is attached for one call and detached on the normal and the exception path
    // alike, so a throwing RandomStationUID does not leave it attached.
    auto* random = reader.AttachReader<TRandomDBReader>();
    Cardinal uid = 0;
    try {
        uid = random->RandomStationUID();
    } catch (...) {
        reader.DetachReader(random);
        throw;
    }
    reader.DetachReader(random);
    // A UID of 0 is taken as no station found.
    if (uid != 0)
        PlayStationByUID(uid, true);
    else
        Q_EMIT Notification(tr("Could not select a random station, try again!"), nsWarning);
}

void TRadioFront::MoveBack() {
    // The pointer moves before the station is loaded, so Current() is the earlier entry; when it
    // plays, AddSession sees the current entry and leaves the list unchanged.
    if (FSessionHistory->MoveBack())
        PlayStationByUID(FSessionHistory->Current(), true);
}

void TRadioFront::MoveForward() {
    // As MoveBack, one entry later; the forward entries stay because the station played is the
    // current one.
    if (FSessionHistory->MoveForward())
        PlayStationByUID(FSessionHistory->Current(), true);
}

void TRadioFront::Play() {
    // PlayStarting goes out before the player acts, while StopRequested follows Stop, once the
    // player has been told.
    Q_EMIT PlayStarting();
    FRadioPlayer->Play();
}

void TRadioFront::Stop() {
    FRadioPlayer->Stop();
    Q_EMIT StopRequested();
}

bool TRadioFront::CanPlay() const {
    const TRadioPlayerState state = FRadioPlayer->State();
    // A paused session can be both played and stopped; a connecting or playing one can only be
    // stopped.
    return state == rpsReady || state == rpsStopped || state == rpsPaused;
}

bool TRadioFront::CanStop() const {
    const TRadioPlayerState state = FRadioPlayer->State();
    return state == rpsConnecting || state == rpsPlaying || state == rpsPaused;
}

// ---- The playing station ------------------------------------------------------------------

TStation* TRadioFront::PlayingStation() const {
    // The null check covers calls after the destructor has freed the player.
    TRadioSession* session = FRadioPlayer ? FRadioPlayer->CurrentSession() : nullptr;
    return session ? &session->Station() : nullptr;
}

Cardinal TRadioFront::SessionNumber() const {
    TRadioSession* session = FRadioPlayer ? FRadioPlayer->CurrentSession() : nullptr;
    return session ? session->SessionID() : 0;
}

bool TRadioFront::CanMarkFavorite() const {
    const TStation* station = PlayingStation();
    return station && station->StoredInDB() && FRadioDB.CanWrite();
}

void TRadioFront::SetStationFavorite(TStation& station, bool value) {
    // Nothing is written and no signal raised when the mark already has this value.
    if (!station.StoredInDB() || !FRadioDB.CanWrite() || station.UserInfo().IsFavorite() == value)
        return;
    // The mark is set on the station before the write, and StationChanges is told that only
    // sfIsFavorite changed.
    station.UserInfo().SetIsFavorite(value);
    try {
        FRadioDB.Writer().Station().StationChanges(station, TStationFields{sfIsFavorite});
    } catch (...) {
        station.UserInfo().SetIsFavorite(!value); // the mark shown stays the one stored
        throw;
    }
    // StationFieldsChanged comes at once; CatalogueChanged(Favorites) follows through the posted
    // message.
    Q_EMIT StationFieldsChanged(station);
    PostSimpleMessage(imFavoritesChanged);
}

// ---- Volume -------------------------------------------------------------------------------

void TRadioFront::SetVolumePosition(Integer position) {
    // Without the volume available or a UI link the call does nothing.
    TVolumeLink* link = Volume().UILink();
    if (!FVolumeAvailable || !link)
        return;
    // moving the bar is what the user does: the volume control follows it
    link->SetPosition(position);
}

void TRadioFront::VolumeShown() {
    // Reports the link's own position, so the signal shows what the volume control holds.
    if (TVolumeLink* link = Volume().UILink())
        Q_EMIT VolumeChanged(link->Position());
}

// ---- Deferred work ------------------------------------------------------------------------

void TRadioFront::CatalogueEdited() {
    PostSimpleMessage(imFavoritesChanged);
    PostSimpleMessage(imHistoryChanged);
    // Stations are reported at once; the favourites and history notices are posted, so they arrive
    // after this.
    Q_EMIT CatalogueChanged(TCatalogueChange::Stations);
}

void TRadioFront::FavoritesEdited() {
    PostSimpleMessage(imFavoritesChanged);
}

void TRadioFront::PostShowAbout() {
    PostSimpleMessage(imShowAbout);
}

bool TRadioFront::CanLikeSongs() const {
    // Both functions are checked before Available is called, since calling an empty std::function
    // throws std::bad_function_call; an empty offer makes liking unavailable.
    return FSongLiking.Available && FSongLiking.Like && FSongLiking.Available();
}

void TRadioFront::LikeSong(Cardinal stationUID, const QString& stationName, const QString& title) {
    if (CanLikeSongs())
        FSongLiking.Like(stationUID, stationName, title);
}

void TRadioFront::PostStationMessage(TInternalMessage code, const TStation& station) {
    // The snapshot is taken at once, since the station may be freed with its session before the
    // message is handled.
    auto snapshot = HistorySnapshot(station);
    PostOwned(Handle(), WM_RADIO_INTERNAL, code, snapshot);
}

void TRadioFront::PostSimpleMessage(TInternalMessage code) {
    // lParam is 0: these codes carry no object.
    PostMessage(Handle(), WM_RADIO_INTERNAL, code, 0);
}

LRESULT TRadioFront::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_RADIO_INTERNAL)
        HandleInternalMessage(wParam, lParam);
    return 0;
}

void TRadioFront::HandleInternalMessage(WPARAM code, LPARAM param) {
    // Read once for the message; each case that adopts an object takes it whether or not it is
    // written.
    const bool canWrite = FRadioDB.CanWrite();
    switch (code) {
    case imShowAbout:
        Q_EMIT AboutRequested();
        break;
    case imPlaybackStarted: {
        // A start writes the last played station and the history; a stop writes only the history.
        const auto station = AdoptLParam<TStation>(param);
        if (station && station->StoredInDB() && canWrite) {
            FRadioDB.Writer().Header().LastPlayedStationUID(Integer(station->UID()));
            FRadioDB.Writer().Station().History(*station);
        }
        break;
    }
    case imPlaybackStopped: {
        const auto station = AdoptLParam<TStation>(param);
        if (station && station->StoredInDB() && canWrite)
            FRadioDB.Writer().Station().History(*station);
        break;
    }
    case imSourceError: {
        const auto source = AdoptLParam<TSessionSource>(param);
        if (source && source->StoredInDB() && canWrite)
            FRadioDB.Writer().Station().SourceError(*source, source->ResultInfo());
        break;
    }
    case imFavoritesChanged:
        Q_EMIT CatalogueChanged(TCatalogueChange::Favorites);
        break;
    case imHistoryChanged:
        Q_EMIT CatalogueChanged(TCatalogueChange::History);
        break;
    default:
        // An unknown code is only logged.
        LogFmt(QStringLiteral("Undefined internal message parameter %d"), {qulonglong(code)},
               lvWarning);
        break;
    }
}
