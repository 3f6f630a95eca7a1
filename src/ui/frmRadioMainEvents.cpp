// The main window's reactions: the player's events, the internal message, the play timer,
// loading and starting stations, the station icon and the favourite mark.

#include "frmRadioMain.h"

#include "Format.h"
#include "clsConfig.h"
#include "clsDirectoryClickCounter.h"
#include "clsFaviconDownloadThread.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsReadoutController.h"
#include "clsSessionHistory.h"
#include "clsStation.h"
#include "clsStationMenuLoader.h"
#include "clsVUMeterLink.h"
#include "frmRadioMainServices.h"
#include "gfLogEx.h"
#include "uiApplication.h"
#include "uiStatusPanes.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace {

// The window title starts with this text in every state: "<this> [<state>]", or "<this> [<state>:
// <station name>]" while playing.
const QString AppTitle = QStringLiteral("Quorvanel Radio");

// What the catalogue needs of a station after playback started or stopped: the UID and the
// play history as they were when the event came. The player's session may be gone (and its
// station with it) by the time the message is handled, so the message carries its own copy.
std::unique_ptr<TStation> HistorySnapshot(const TStation& station) {
    // Besides the UID and the history, only the name and the user info, which holds the favourite
    // mark, are copied into the snapshot.
    auto copy = std::make_unique<TStation>(station.UID());
    copy->SetName(station.Name());
    copy->History() = station.History();
    copy->UserInfo() = station.UserInfo();
    return copy;
}

} // namespace

// Each player callback is forwarded to the handler of the same purpose. The lambdas capture this
// and drop the player argument, since the handlers reach the player through FRadioPlayer.
void TRadioMainForm::WirePlayerEvents() {
    TRadioPlayer& player = *FRadioPlayer;
    player.OnStateChange = [this](TRadioPlayer&) { PlayerStateChange(); };
    player.OnStationFailure = [this](TRadioPlayer&, TStation& station, const QString& reason) {
        PlayerStationFailure(station, reason);
    };
    player.OnSourceResult = [this](TRadioSession& session, TSessionSource& source) {
        PlayerSourceResult(session, source);
    };
    player.OnFavicon = [this](TRadioPlayer&, const QByteArray& stream) { PlayerFavicon(stream); };
    player.OnPlaybackStarted = [this](TRadioPlayer&, TStation& station) {
        PlayerPlaybackStarted(station);
    };
    player.OnPlaybackStopped = [this](TRadioPlayer&, TStation& station) {
        PlayerPlaybackStopped(station);
    };
    player.OnConnectProgress = [this](TRadioPlayer&, Cardinal progress) {
        PlayerConnectProgress(progress);
    };
    player.OnConnectStatus = [this](TRadioPlayer&, const QString& statusMsg) {
        PlayerConnectStatus(statusMsg);
    };
}

// ---- Player events -------------------------------------------------------------------------

void TRadioMainForm::PlayerStateChange() {
    // The state is read once, so the same value is shown, stored in FLastPlayerState and emitted.
    const TRadioPlayerState state = FRadioPlayer->State();
    try {
        const QString stateName = QCoreApplication::translate(
            "TRadioPlayer", RadioPlayerStateDisplayName(state).toUtf8().constData());
        spRadio->SetFieldLabel(stateName);
        spRadio->SetText(QString());
        UpdatePlaybackActions(state);
        UpdateFavoriteAction();
        FVUMeterLink->SetAudioStream(FRadioPlayer->AudioStreamHandle());
        TRadioSession* session = FRadioPlayer->CurrentSession();
        // Only a playing state with a live session adds the station to the session history.
        if (state == rpsPlaying && session) {
            FSessionHistory->AddSession(&session->Station());
            UpdateHistoryActions();
        }
        if (state == rpsPlaying && session)
            setWindowTitle(Format(QStringLiteral("%s [%s: %s]"),
                                  {AppTitle, stateName, session->Station().Name()}));
        else
            setWindowTitle(Format(QStringLiteral("%s [%s]"), {AppTitle, stateName}));
    } catch (...) {
        // FLastPlayerState still follows the player when a step above throws, but
        // PlayerStateApplied is emitted only after every step succeeded.
        FLastPlayerState = state;
        throw;
    }
    FLastPlayerState = state;
    Q_EMIT PlayerStateApplied(state);
}

void TRadioMainForm::PlayerStationFailure(TStation&, const QString& reason) {
    FReadout->Notify(nsError, reason);
}

void TRadioMainForm::PlayerSourceResult(TRadioSession& session, TSessionSource& source) {
    // Once the session plays, the per-source detail gives way to a plain OK.
    if (session.IsPlaying()) {
        FReadout->Notify(nsInfo, QStringLiteral("OK"));
        return;
    }
    const TSourceResult& result = source.ResultInfo();
    if (result.TaskResult() != trOK) {
        // Only a source with a database record gets its error written. A copy is posted because
        // the session and its source may be gone by the time imSourceError is handled.
        if (source.StoredInDB()) {
            auto copy = std::make_unique<TSessionSource>(source);
            PostOwned(Handle(), WM_RADIO_INTERNAL, imSourceError, copy);
        }
        // The numbers give the source's place among the main sources, e.g. "(source 2 / 5)" for
        // the second of five.
        FReadout->Notify(nsWarning, Format(tr("%s (source %d / %d): %s"),
                                           {TaskResultDisplayName(result.TaskResult()),
                                            session.TopLevelSourceOrdinal(),
                                            session.MainSourceCount(), result.ErrorMessage()}));
    } else {
        FReadout->Notify(nsInfo, Format(tr("OK (source %d / %d)"), {session.TopLevelSourceOrdinal(),
                                                                    session.MainSourceCount()}));
    }
}

void TRadioMainForm::PlayerFavicon(const QByteArray& faviconStream) {
    // The old icon is cleared and the raw bytes are emitted before any check. An unreadable icon
    // therefore leaves the pane empty while listeners still get the stream.
    spFavicon->Clear();
    Q_EMIT StationIconChanged(faviconStream);
    TGraphicClass cls = gcNone;
    if (!GetGraphicClassFromBytes(faviconStream, cls) || cls == gcNone)
        return;
    // QBuffer works on a non-const QByteArray, hence the local copy.
    QByteArray data = faviconStream;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return;
    QImageReader reader(&buffer, GraphicClassFormat(cls));
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        return;
    // 16 x 16 logical pixels, drawn from the picture's own pixels at the screen's ratio.
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    // For example, at a ratio of 1.5 the picture fits 24 x 24 device pixels and shows as 16 x 16
    // logical ones. Ratios under 1 count as 1.
    const int side = qRound(16 * ratio);
    QPixmap pixmap =
        QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (pixmap.isNull())
        return;
    pixmap.setDevicePixelRatio(ratio);
    spFavicon->SetPixmap(pixmap);
}

void TRadioMainForm::PlayerPlaybackStarted(TStation& station) {
    TDirectoryClickCounter::Instance().PlaybackStarted(station);
    // The database writes go through posted messages and run after this handler returns.
    PostStationMessage(imPlaybackStarted, station);
    PostSimpleMessage(imHistoryChanged);
    if (station.UserInfo().IsFavorite())
        PostSimpleMessage(imFavoritesChanged);
    FReadout->Notify();
    spTimer->SetText(QStringLiteral("00:00:00"));
    InitTimerRec(FTimerRec);
    // A due time of now makes the next tick read the clock at once.
    FClockDueTicks = GetTickCount();
    // From here each PlayTimerTick updates both the clock and the level meter.
    SetTimerFuncs(TTimerFuncs(tmrTrackTime) | tmrVUMeter);
}

void TRadioMainForm::PlayerPlaybackStopped(TStation& station) {
    PostStationMessage(imPlaybackStopped, station);
    PostSimpleMessage(imHistoryChanged);
    if (station.UserInfo().IsFavorite())
        PostSimpleMessage(imFavoritesChanged);
    FReadout->Notify();
    InitTimerRec(FTimerRec);
    // With no timer functions set, ticks only stamp LastTicks. The meter gets one more update
    // after the switch.
    SetTimerFuncs({});
    FVUMeterLink->Update();
}

void TRadioMainForm::PlayerConnectProgress(Cardinal progress) {
    // %% gives a literal percent sign, so a progress of 40 shows "Buffering... 40%".
    FReadout->Notify(nsInfo, Format(tr("Buffering... %d%%"), {progress}));
}

void TRadioMainForm::PlayerConnectStatus(const QString& statusMsg) {
    FReadout->Notify(nsInfo, statusMsg);
    LogFmt(QStringLiteral("Status: %s"), {statusMsg}, lvDebug);
}

// ---- Internal message ----------------------------------------------------------------------

void TRadioMainForm::PostStationMessage(TInternalMessage code, const TStation& station) {
    auto snapshot = HistorySnapshot(station);
    // The snapshot's ownership goes with the message; the matching case in HandleInternalMessage
    // adopts it from lParam.
    PostOwned(Handle(), WM_RADIO_INTERNAL, code, snapshot);
}

void TRadioMainForm::PostSimpleMessage(TInternalMessage code) {
    // lParam 0 carries no data, and the cases these codes reach adopt nothing.
    PostMessage(Handle(), WM_RADIO_INTERNAL, code, 0);
}

LRESULT TRadioMainForm::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Only WM_RADIO_INTERNAL is acted on, and every message returns 0 here.
    if (msg == WM_RADIO_INTERNAL)
        HandleInternalMessage(wParam, lParam);
    return 0;
}

void TRadioMainForm::HandleInternalMessage(WPARAM code, LPARAM param) {
    // Write access is checked once per message. With no database or a read-only one, the data
    // cases only adopt their copy.
    const bool canWrite = FRadioDB && FRadioDB->CanWrite();
    switch (code) {
    case imShowAbout:
        ShowAbout();
        break;
    case imPlaybackStarted: {
        // The copy is adopted before the checks, so each posted copy is taken back whatever they
        // decide.
        const auto station = AdoptLParam<TStation>(param);
        if (station && station->StoredInDB() && canWrite) {
            // A start also stores the station as the last one played; a stop stores only the
            // history.
            FRadioDB->Writer().Header().LastPlayedStationUID(Integer(station->UID()));
            FRadioDB->Writer().Station().History(*station);
        }
        break;
    }
    case imPlaybackStopped: {
        const auto station = AdoptLParam<TStation>(param);
        if (station && station->StoredInDB() && canWrite)
            FRadioDB->Writer().Station().History(*station);
        break;
    }
    case imSourceError: {
        const auto source = AdoptLParam<TSessionSource>(param);
        if (source && source->StoredInDB() && canWrite)
            FRadioDB->Writer().Station().SourceError(*source, source->ResultInfo());
        break;
    }
    case imFavoritesChanged:
        // Open menus are closed before the loader rebuilds its menu, so none stays shown while its
        // items change.
        CancelOpenMenus();
        if (FFavoritesMenuLoader)
            FFavoritesMenuLoader->UpdateUI();
        break;
    case imHistoryChanged:
        CancelOpenMenus();
        if (FHistoryMenuLoader)
            FHistoryMenuLoader->UpdateUI();
        break;
    case imMetaTags: {
        const auto tags = AdoptLParam<TMetaTags>(param);
        if (tags) {
            FReadout->SetTrackInfo(tags->StreamTitle());
            Q_EMIT StreamTitleChanged(tags->StreamTitle());
            LogFmt(QStringLiteral("META: %s"), {tags->TagData()}, lvDebug);
        }
        break;
    }
    default:
        // An unknown code is logged and ignored; its lParam is not adopted.
        LogFmt(QStringLiteral("Undefined internal message parameter %d"), {qulonglong(code)},
               lvWarning);
        break;
    }
}

void TRadioMainForm::CancelOpenMenus() {
    for (QMenu* menu :
         {mmRadio, mmControls, mmFavorites, mmHistory, mmHelp, MainPopupMenu, FTrayMenu})
        if (menu && menu->isVisible())
            menu->close();
}

// ---- Play timer and clock ------------------------------------------------------------------

void TRadioMainForm::PlayTimerTick() {
    FTimerRec.LastTicks = GetTickCount();
    // The clock changes at whole seconds only: the local time (costly to read) is read at the
    // ticks from 50 ms before the next whole second is due, which shows each new second at the
    // same tick as reading it at every tick did; a change of the system time shows at most a
    // second late.
    constexpr std::int64_t ReadAheadMs = 50;
    if (FTimerFuncs.testFlag(tmrTrackTime) &&
        std::int32_t(FTimerRec.LastTicks - FClockDueTicks) >= 0) {
        const std::int64_t elapsedMs =
            DateTimeToMSecs(Now()) - DateTimeToMSecs(FTimerRec.PlaybackStartDT);
        const std::int64_t seconds = elapsedMs / 1000;
        ShowPlaybackTime(seconds < 0 ? 0 : Cardinal(seconds));
        // For example, at 2300 ms elapsed the clock shows 2 s and 700 ms remain, so the next read
        // is 650 ms later. A negative elapsed time shows 0 and rereads at the next tick.
        const std::int64_t untilNextMs = elapsedMs < 0 ? 0 : 1000 - elapsedMs % 1000;
        FClockDueTicks =
            FTimerRec.LastTicks + Cardinal(std::max<std::int64_t>(0, untilNextMs - ReadAheadMs));
    }
    if (FTimerFuncs.testFlag(tmrVUMeter))
        FVUMeterLink->Update();
}

void TRadioMainForm::ShowPlaybackTime(Cardinal seconds) {
    if (seconds == 0) {
        spTimer->SetText(QStringLiteral("00:00:00"));
        return;
    }
    if (seconds == FTimerRec.LastPlaybackSecondCount)
        return;
    // A smaller count, as after the clock went back, only lowers the stored count. The display is
    // redrawn with the next larger count.
    if (seconds < FTimerRec.LastPlaybackSecondCount) {
        FTimerRec.LastPlaybackSecondCount = seconds;
        return;
    }
    // Only a larger count advances the record and redraws.
    CatchUpTimerRec(FTimerRec, seconds);
    spTimer->SetText(TimerRecText(FTimerRec));
}

// ---- Stations ------------------------------------------------------------------------------

void TRadioMainForm::PlayStationByUID(Cardinal uid, bool startPlaying) {
    std::unique_ptr<TStation> station;
    if (LoadStation(uid, station))
        StartStation(std::move(station), startPlaying);
}

bool TRadioMainForm::LoadStation(Cardinal uid, std::unique_ptr<TStation>& station) {
    // The outputs are reset first, so every failure below leaves no station, no icon and an empty
    // notification line.
    station.reset();
    spFavicon->Clear();
    FReadout->Notify();
    if (uid == 0) {
        ShowNotification(tr("Request to access a station does not contain a valid station ID."), 2);
        return false;
    }
    TStationDBReader& reader = FRadioDB->Reader().Stations();
    std::unique_ptr<TStation> loaded;
    if (!reader.StationComplete(uid, false, loaded) || !loaded) {
        ShowNotificationFmt(tr("Could not access requested station: ID %d does not exist in "
                               "database."),
                            {uid}, 2);
        return false;
    }
    // A station found without sources is refused as well, and station stays empty.
    if (!reader.SourcesFor(*loaded)) {
        ShowNotificationFmt(tr("No sources found in database for station \"%s\" (ID %d)."),
                            {loaded->Name(), uid}, 2);
        return false;
    }
    station = std::move(loaded);
    return true;
}

void TRadioMainForm::StartStation(std::unique_ptr<TStation> station, bool startPlaying) {
    // The readout and the favourite mark are set before the station's ownership moves into the
    // player's new session.
    FReadout->ShowStation(station.get());
    StationFieldsChanged(*station);
    FRadioPlayer->NewRadioSession(std::move(station), startPlaying);
}

void TRadioMainForm::SetStationFavorite(TStation& station, bool value) {
    // A station without a database record, a read-only database or an unchanged mark leaves
    // everything as it is.
    if (!station.StoredInDB() || !FRadioDB->CanWrite() || station.UserInfo().IsFavorite() == value)
        return;
    // The mark is set in memory before the write; if the write throws, it is set back and the
    // error passes on.
    station.UserInfo().SetIsFavorite(value);
    try {
        FRadioDB->Writer().Station().StationChanges(station, TStationFields{sfIsFavorite});
    } catch (...) {
        station.UserInfo().SetIsFavorite(!value); // the mark shown stays the one stored
        throw;
    }
    // The favourite controls and the favourites menu follow only after a successful write.
    StationFieldsChanged(station);
    PostSimpleMessage(imFavoritesChanged);
}

void TRadioMainForm::StationFieldsChanged(const TStation& station) {
    const bool favorite = station.UserInfo().IsFavorite();
    FActions.aFavoriteStation->setChecked(favorite);
    // The status bar glyph index is 1 for a favourite and 0 otherwise; the checked action and the
    // accessible text follow the same flag.
    FFavoriteImageIndex = favorite ? 1 : 0;
    spIsFavorite->SetIcon(mainform::StatusBarGlyph(FFavoriteImageIndex));
    spIsFavorite->setAccessibleDescription(favorite ? tr("Favorite") : tr("Not a favorite"));
}
