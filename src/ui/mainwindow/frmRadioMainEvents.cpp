// The main window's reactions to the front's signals (the player's state and events, stations
// loading and starting, catalogue changes), the play timer and the clock, the station icon and
// the favourite mark.

#include "frmRadioMain.h"
#include "glbStatusTexts.h"

#include "Format.h"
#include "clsConfig.h"
#include "clsFaviconDownloadThread.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsReadoutController.h"
#include "clsSessionHistory.h"
#include "clsStation.h"
#include "clsStationMenuLoader.h"
#include "clsTrayIcon.h"
#include "clsVUMeterLink.h"
#include "frmRadioMainServices.h"
#include "gfLogEx.h"
#include "uiAppTitle.h"
#include "uiApplication.h"
#include "uiStatusPanes.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMenu>
#include <QScreen>
#include <QTimer>

// Wires each front signal to this window, and must run once. The multi-line handlers are wrapped
// in GuardedCall, which takes the exception handling described below. Lambdas that capture
// arguments by reference are safe because Qt delivers these direct or queued calls while the
// arguments are alive.
void TRadioMainForm::ConnectFront() {
    TRadioFront& front = *FFront;
    // Handlers with more than a line run under the application's exception handler.
    connect(&front, &TRadioFront::StateChanged, this,
            [this] { GuardedCall([this] { PlayerStateChange(); }); });
    connect(&front, &TRadioFront::StationFailed, this,
            [this](const QString& reason) { FReadout->Notify(nsError, reason); });
    connect(&front, &TRadioFront::SourceResult, this,
            [this](TRadioSession& session, TSessionSource& source) {
                GuardedCall([&] { PlayerSourceResult(session, source); });
            });
    connect(&front, &TRadioFront::StationIconArrived, this,
            [this](const QByteArray& data) { GuardedCall([&] { PlayerFavicon(data); }); });
    connect(&front, &TRadioFront::PlaybackStarted, this,
            [this] { GuardedCall([this] { PlayerPlaybackStarted(); }); });
    connect(&front, &TRadioFront::PlaybackStopped, this,
            [this] { GuardedCall([this] { PlayerPlaybackStopped(); }); });
    connect(&front, &TRadioFront::ConnectProgress, this, [this](Cardinal progress) {
        // The progress number is put into a translated "Buffering" text, so 42 shows as
        // "Buffering... 42%".
        FReadout->Notify(nsInfo, Format(tr("Buffering... %d%%"), {progress}));
    });
    connect(&front, &TRadioFront::ConnectStatus, this,
            [this](const QString& statusMsg) { FReadout->Notify(nsInfo, statusMsg); });
    connect(&front, &TRadioFront::StreamTitleChanged, this, [this](const QString& title) {
        FReadout->SetTrackInfo(title);
        if (FTray)
            FTray->SetTitle(title);
    });
    connect(&front, &TRadioFront::PlayStarting, this,
            [this] { spTimer->SetText(QStringLiteral("00:00:00")); });
    connect(&front, &TRadioFront::StationLoading, this, [this] {
        // A new station drops the previous station's icon and clears the readout, so neither stays
        // visible while it loads.
        spFavicon->Clear();
        FReadout->Notify();
    });
    connect(&front, &TRadioFront::StationStarting, this, &TRadioMainForm::ShowStarting);
    connect(&front, &TRadioFront::StationFieldsChanged, this,
            &TRadioMainForm::StationFieldsChanged);
    connect(&front, &TRadioFront::Notification, this, &TRadioMainForm::ShowNotification);
    connect(&front, &TRadioFront::CatalogueChanged, this,
            [this](TCatalogueChanges changes) { GuardedCall([&] { CatalogueChanged(changes); }); });
    connect(&front, &TRadioFront::AboutRequested, this,
            [this] { GuardedCall([this] { ShowAbout(); }); });
}

// ---- Player events -------------------------------------------------------------------------

void TRadioMainForm::PlayerStateChange() {
    // The state is read once, so the labels, title, tray and FLastPlayerState below all see the
    // same value.
    const TRadioPlayerState state = FRadioPlayer->State();
    try {
        // The state's display name is looked up in the "TRadioPlayer" translation context, so the
        // label, title and tray all show the translated word.
        const QString stateName = QCoreApplication::translate(
            "TRadioPlayer", RadioPlayerStateDisplayName(state).toUtf8().constData());
        spRadio->SetFieldLabel(stateName);
        spRadio->SetText(QString());
        UpdatePlaybackActions(state);
        UpdateFavoriteAction();
        // The VU meter is re-pointed at the player's current audio stream handle on every state
        // change, not only when playback starts.
        FVUMeterLink->SetAudioStream(FRadioPlayer->AudioStreamHandle());
        // the front has already added a station that began to play to the back/forward list
        TRadioSession* session = FRadioPlayer->CurrentSession();
        // Only the playing state with a session updates back/forward; other states leave those
        // actions as they are.
        if (state == rpsPlaying && session)
            UpdateHistoryActions();
        if (state == rpsPlaying && session)
            setWindowTitle(Format(QStringLiteral("%s [%s: %s]"),
                                  {AppTitle(), stateName, session->Station().Name()}));
        else
            setWindowTitle(Format(QStringLiteral("%s [%s]"), {AppTitle(), stateName}));
        // Only playing and connecting map to their own tray states; every other state shows as
        // Off.
        if (FTray)
            FTray->SetStation(session ? session->Station().Name() : QString(), stateName,
                              state == rpsPlaying      ? TTrayIcon::TPlay::Playing
                              : state == rpsConnecting ? TTrayIcon::TPlay::Connecting
                                                       : TTrayIcon::TPlay::Off);
    } catch (...) {
        // FLastPlayerState takes the new state whether or not the body throws. The exception is
        // then re-thrown to GuardedCall.
        FLastPlayerState = state;
        throw;
    }
    FLastPlayerState = state;
}

void TRadioMainForm::PlayerSourceResult(TRadioSession& session, TSessionSource& source) {
    // Once the session plays, every source result shows a plain "OK", whatever the source's own
    // result was.
    if (session.IsPlaying()) {
        FReadout->Notify(nsInfo, ShownStatusText(QStringLiteral("OK")));
        return;
    }
    const TSourceResult& result = source.ResultInfo();
    // A failing source shows its result name, its place among the main sources and its error text,
    // for example "(source 2 / 5)".
    if (result.TaskResult() != trOK) {
        // the front records the failure of a stored source in the catalogue
        FReadout->Notify(nsWarning,
                         Format(tr("%s (source %d / %d): %s"),
                                {ShownStatusText(TaskResultDisplayName(result.TaskResult())),
                                 session.TopLevelSourceOrdinal(), session.MainSourceCount(),
                                 result.ShownErrorMessage()}));
    } else {
        FReadout->Notify(nsInfo, Format(tr("OK (source %d / %d)"), {session.TopLevelSourceOrdinal(),
                                                                    session.MainSourceCount()}));
    }
}

void TRadioMainForm::PlayerFavicon(const QByteArray& faviconStream) {
    // The old icon is cleared first, so a picture that cannot be read leaves the pane empty rather
    // than stale.
    spFavicon->Clear();
    TGraphicClass cls = gcNone;
    if (!GetGraphicClassFromBytes(faviconStream, cls) || cls == gcNone)
        return;
    // A non-const copy is made because QBuffer needs a mutable byte array even when opened
    // read-only.
    QByteArray data = faviconStream;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return;
    QImageReader reader(&buffer, GraphicClassFormat(cls));
    // Auto-transform is off, so orientation data in the picture does not rotate it.
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        return;
    // 16 x 16 logical pixels, drawn from the picture's own pixels at the screen's ratio.
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    const int side = qRound(16 * ratio);
    QPixmap pixmap =
        QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (pixmap.isNull())
        return;
    // The pixmap is tagged with the same ratio, so the pane lays it out at 16 logical pixels.
    pixmap.setDevicePixelRatio(ratio);
    spFavicon->SetPixmap(pixmap);
}

// The front stores the play history and rebuilds the station menus (CatalogueChanged).
void TRadioMainForm::PlayerPlaybackStarted() {
    FReadout->Notify();
    spTimer->SetText(QStringLiteral("00:00:00"));
    // The timer record is reset and the clock is made due on the next tick, so the first reading
    // happens at once. Then the track clock and VU meter run.
    InitTimerRec(FTimerRec);
    FClockDueTicks = GetTickCount();
    SetTimerFuncs(TTimerFuncs(tmrTrackTime) | tmrVUMeter);
}

void TRadioMainForm::PlayerPlaybackStopped() {
    FReadout->Notify();
    InitTimerRec(FTimerRec);
    // With no timer functions left, the tick does nothing more for the clock or the meter. The
    // final meter update lets it show silence.
    SetTimerFuncs({});
    FVUMeterLink->Update();
}

void TRadioMainForm::CancelOpenMenus() {
    // Closes any of the window's visible menus; null entries (for example no tray menu) are
    // skipped.
    for (QMenu* menu :
         {mmRadio, mmControls, mmFavorites, mmHistory, mmHelp, MainPopupMenu, FTrayMenu})
        if (menu && menu->isVisible())
            menu->close();
}

// ---- Play timer and clock ------------------------------------------------------------------

void TRadioMainForm::PlayTimerTick() {
    // Ticks are compared in signed 32-bit difference, so the due check keeps working when the tick
    // counter wraps.
    FTimerRec.LastTicks = GetTickCount();
    // The clock changes at whole seconds only: the local time (costly to read) is read at the
    // ticks from 50 ms before the next whole second is due, which shows each new second at the
    // same tick as reading it at every tick did; a change of the system time shows at most a
    // second late.
    constexpr std::int64_t ReadAheadMs = 50;
    if (FTimerFuncs.testFlag(tmrTrackTime) &&
        std::int32_t(FTimerRec.LastTicks - FClockDueTicks) >= 0) {
        // Worked example: 3420 ms elapsed shows 3 s. The next second is 580 ms away, so the next
        // reading is due 530 ms from now. Before the start time the result is 0 and reading goes
        // on every tick.
        const std::int64_t elapsedMs =
            DateTimeToMSecs(Now()) - DateTimeToMSecs(FTimerRec.PlaybackStartDT);
        const std::int64_t seconds = elapsedMs / 1000;
        ShowPlaybackTime(seconds < 0 ? 0 : Cardinal(seconds));
        // A negative elapsed time gives 0 here, so max(0, -50) makes the next tick due at once.
        const std::int64_t untilNextMs = elapsedMs < 0 ? 0 : 1000 - elapsedMs % 1000;
        FClockDueTicks =
            FTimerRec.LastTicks + Cardinal(std::max<std::int64_t>(0, untilNextMs - ReadAheadMs));
    }
    if (FTimerFuncs.testFlag(tmrVUMeter))
        FVUMeterLink->Update();
}

void TRadioMainForm::ShowPlaybackTime(Cardinal seconds) {
    // Zero always redraws the reset text, whatever the stored count is.
    if (seconds == 0) {
        spTimer->SetText(QStringLiteral("00:00:00"));
        return;
    }
    if (seconds == FTimerRec.LastPlaybackSecondCount)
        return;
    // A count lower than the last one, for example after the system time moved back, only lowers
    // the stored count. The text stays until a higher second arrives.
    if (seconds < FTimerRec.LastPlaybackSecondCount) {
        FTimerRec.LastPlaybackSecondCount = seconds;
        return;
    }
    // CatchUpTimerRec brings the record up to `seconds` before the text is built from it.
    CatchUpTimerRec(FTimerRec, seconds);
    spTimer->SetText(TimerRecText(FTimerRec));
}

// ---- Stations ------------------------------------------------------------------------------

void TRadioMainForm::ShowStarting(const TStation& station) {
    FReadout->ShowStation(&station);
    StationFieldsChanged(station);
}

void TRadioMainForm::StationFieldsChanged(const TStation& station) {
    // The check mark, the favourite pane's glyph and its accessible text all follow the station's
    // favourite flag. Index 1 is the filled star and 0 the hollow one.
    const bool favorite = station.UserInfo().IsFavorite();
    FActions.aFavoriteStation->setChecked(favorite);
    FFavoriteImageIndex = favorite ? 1 : 0;
    spIsFavorite->SetIcon(mainform::StatusBarGlyph(FFavoriteImageIndex));
    spIsFavorite->setAccessibleDescription(favorite ? tr("Favorite") : tr("Not a favorite"));
}
