/*
 * Builds the main window and drives its start-up and teardown. The constructor lays out
 * fixed-pixel widgets, creates the actions and menus, and sizes everything to the font. It then
 * disables the commands and creates the readout, catalogue object, front and links. After loading
 * configuration and logging, it calls RunInitialization, which steps through the stages named by
 * StageNames via RunStage and enables commands as stages succeed. An exception in a stage gets the
 * stage name appended, is reported through HandleException and ends the start-up, unless catalogue
 * recovery asks to rerun the database stage. Shutdown, reached from the destructor and guarded to
 * run once, saves state and frees the owned objects in a set order.
 */
#include "frmRadioMain.h"

#include "Format.h"
#include "clsConfig.h"
#include "clsMenuBuilderVCL.h"
#include "clsOptions.h"
#include "clsRZProgressBarVUMeterLink.h"
#include "clsRadioDB.h"
#include "clsReadoutControllerLabels.h"
#include "clsRecordController.h"
#include "clsScrollBarVolumeLink.h"
#include "clsSongsHeard.h"
#include "clsStationMenuLoader.h"
#include "clsTrayIcon.h"
#include "frmRadioMainServices.h"
#include "glbBassUtil.h"
#include "glbLogging.h"
#include "uiAppTitle.h"
#include "uiApplication.h"
#include "uiLevelBar.h"
#include "uiStatusPanes.h"
#include "uiWindowUtil.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// RestoreFormState and SaveFormState both use this section for the window's state.
const QString FormStateSection = QStringLiteral("RadioMainForm");

// An error of another kind, carried on with the stage name added to its message.
class EForeignError : public Exception {
public:
    // ClassName returns the name captured from the original exception, not this wrapper's name.
    // The message already carries the stage suffix.
    EForeignError(const QString& className, const TLocalText& msg)
        : Exception(msg), FClassName(className) {}
    QString ClassName() const override { return FClassName; }

private:
    QString FClassName;
};

// Logical pixel positions of the control panel (x, top) and the status panes' widths.
constexpr int ControlsLeft = 8;
constexpr int ControlsWidth = 149;
constexpr int PlayButtonTop = 16;
constexpr int PlayButtonHeight = 25;
constexpr int VolumeTop = 56;
constexpr int VolumeHeight = 17;
constexpr int MeterLeftTop = 87;
constexpr int MeterRightTop = 95;
constexpr int MeterHeight = 9;
constexpr int ControlsPanelWidth = 169;
constexpr int StatusBarHeight = 19;

} // namespace

const QStringList& TRadioMainForm::StageNames() {
    // The order must match RunStage's case numbers and DatabaseStage (2). The list is built once,
    // on the first call.
    static const QStringList names = {
        QStringLiteral(QT_TR_NOOP("Configuration")), QStringLiteral(QT_TR_NOOP("Bass library")),
        QStringLiteral(QT_TR_NOOP("Database")),      QStringLiteral(QT_TR_NOOP("User interface")),
        QStringLiteral(QT_TR_NOOP("Application")),   QStringLiteral(QT_TR_NOOP("Ready"))};
    return names;
}

TRadioMainForm::TRadioMainForm(TRadioConfig& config, TMainFormDialogs dialogs, QWidget* parent)
    : QMainWindow(parent), FConfig(config), FDialogs(std::move(dialogs)) {
    setObjectName(QStringLiteral("frmRadioMain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(mainform::ApplicationIcon());
    // 1. the clock (stream titles reach the window through the front's signal)
    (void)QRandomGenerator::global()->generate();
    InitTimerRec(FTimerRec);

    BuildLayout();
    CreateActions();
    CreateMenus();
    // FitToFont reads the menu bar's height, so it runs after CreateMenus. CreateMenus in turn
    // uses the actions from CreateActions.
    FitToFont();

    // 2. - 4.
    InitUIState();
    // The handler is installed before the internal objects exist. HandleException checks FReadout
    // for null, so errors this early still reach the log and the error box.
    SetApplicationExceptionHandler([this](const std::exception& e) { HandleException(e); });
    InitInternalObjects();
    CreateTrayIcon();

    // 5. - 7.
    InitConfiguration();
    InitLogging();
    mainform::RestoreFormState(this, FormStateSection, FConfig.FormStateFilename(),
                               FConfig.ForceNoConfigWrite());

    // 8. - 9.
    UpdatePlaybackActions(FRadioPlayer->State());
    UpdateFavoriteAction();
    UpdateHistoryActions();
    // If a stage sets FAbortInitialization (a cancelled first run), the songs-heard object is not
    // created.
    RunInitialization();
    if (!FAbortInitialization)
        FSongsHeard =
            std::make_unique<TSongsHeard>(*FFront, *this, [this] { return FReadout->TrackInfo(); });
}

TRadioMainForm::~TRadioMainForm() {
    // Shutdown returns at once if it has already run.
    Shutdown();
}

// ---- Layout --------------------------------------------------------------------------------

void TRadioMainForm::BuildLayout() {
    setWindowTitle(AppTitle());
    QFont windowFont = QApplication::font();
    // The window font is a fixed 8 pt in the application's font family; children inherit it, and
    // FitToFont measures against it.
    windowFont.setPointSizeF(8);
    setFont(windowFont);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    panelControls = new QWidget(client);
    panelControls->setObjectName(QStringLiteral("panelControls"));
    panelControls->setContextMenuPolicy(Qt::CustomContextMenu);

    btPlayStop = new TActionButton(panelControls);
    btPlayStop->setObjectName(QStringLiteral("btPlayStop"));

    sbVolume = new QScrollBar(Qt::Horizontal, panelControls);
    sbVolume->setObjectName(QStringLiteral("sbVolume"));
    sbVolume->setAccessibleName(tr("Volume"));

    RzVUBarBarL = new TRzProgressBar(panelControls);
    RzVUBarBarL->setObjectName(QStringLiteral("RzVUBarBarL"));
    RzVUBarBarL->setAccessibleName(tr("Left channel level"));
    RzVUBarBarR = new TRzProgressBar(panelControls);
    RzVUBarBarR->setObjectName(QStringLiteral("RzVUBarBarR"));
    RzVUBarBarR->setAccessibleName(tr("Right channel level"));

    panelReadout = new QWidget(client);
    panelReadout->setObjectName(QStringLiteral("panelReadout"));
    panelReadout->setContextMenuPolicy(Qt::CustomContextMenu);
    // In InitInternalObjects, panelReadout is handed to the readout controller.
    auto* readoutLayout = new QVBoxLayout(panelReadout);
    readoutLayout->setContentsMargins(3, 3, 3, 3);
    readoutLayout->setSpacing(0);

    // The status bar: four panes from the left, at fixed widths.
    FStatusBar = new QWidget(client);
    QWidget* bar = FStatusBar;
    bar->setObjectName(QStringLiteral("RzStatusBar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 1, 0, 1);
    barLayout->setSpacing(2);
    spRadio = new TStatusFieldPane(bar);
    spRadio->setObjectName(QStringLiteral("spRadio"));
    spTimer = new TStatusTextPane(bar);
    spTimer->setObjectName(QStringLiteral("spTimer"));
    spTimer->setAccessibleDescription(tr("Elapsed time"));
    spIsFavorite = new TStatusGlyphPane(bar);
    spIsFavorite->setObjectName(QStringLiteral("spIsFavorite"));
    spIsFavorite->setAccessibleName(tr("Favorite station"));
    spFavicon = new TStatusGlyphPane(bar);
    spFavicon->setObjectName(QStringLiteral("spFavicon"));
    spFavicon->setAccessibleName(tr("Station icon"));
    barLayout->addWidget(spRadio);
    barLayout->addWidget(spTimer);
    barLayout->addWidget(spIsFavorite);
    barLayout->addWidget(spFavicon);
    // The stretch keeps the four fixed-width panes packed to the left.
    barLayout->addStretch(1);

    FPlayTimer = new QTimer(this);
    // The timer ticks every 100 ms until stage 0 sets the configured VU meter refresh interval.
    FPlayTimer->setInterval(100);
    connect(FPlayTimer, &QTimer::timeout, this,
            [this] { GuardedCall([this] { PlayTimerTick(); }); });
    connect(spIsFavorite, &TStatusGlyphPane::DoubleClicked, this,
            [this] { GuardedCall([this] { ToggleFavorite(); }); });
    connect(spRadio, &TStatusFieldPane::DoubleClicked, this, [this] {
        // Search opens on a double-click only while its action exists and is enabled. That is
        // after the database stage; the null check covers clicks before CreateActions.
        if (FActions.aStationSearch && FActions.aStationSearch->isEnabled())
            GuardedCall([this] { ShowSearchWindow(); });
    });
}

// The window's pixel layout at the desktop font: where a text needs more room than the pixel
// sizes give, the control and with it the window grow; nothing is clipped.
void TRadioMainForm::FitToFont() {
    const int buttonHeight = std::max(PlayButtonHeight, btPlayStop->sizeHint().height());
    // The button may be taller than its 25-pixel design height at a large font, and grow pushes
    // every control below it down. For example, a hint height of 29 gives grow 4, which puts the
    // volume bar at 60 and the meters at 91 and 99.
    const int grow = buttonHeight - PlayButtonHeight;
    btPlayStop->setGeometry(ControlsLeft, PlayButtonTop, ControlsWidth, buttonHeight);
    sbVolume->setGeometry(ControlsLeft, VolumeTop + grow, ControlsWidth, VolumeHeight);
    RzVUBarBarL->setGeometry(ControlsLeft, MeterLeftTop + grow, ControlsWidth, MeterHeight);
    RzVUBarBarR->setGeometry(ControlsLeft, MeterRightTop + grow, ControlsWidth, MeterHeight);

    const QFontMetrics metrics(spRadio->font());
    // The status bar height is the font height plus 6, but at least 19. Panes get 2 pixels less,
    // for the bar layout's 1-pixel top and bottom margins. For example, a font height of 15 gives
    // 21 and panes of 19.
    const int statusHeight = std::max(StatusBarHeight, metrics.height() + 6);
    const int paneHeight = statusHeight - 2;
    // The pane widths are minimums. The field pane gets at least 149, the clock 88 unless
    // "000:00:00" plus 12 pixels needs more, and each glyph pane 24.
    spRadio->setFixedSize(std::max(149, spRadio->sizeHint().width()), paneHeight);
    spTimer->setFixedSize(std::max(88, metrics.horizontalAdvance(QStringLiteral("000:00:00")) + 12),
                          paneHeight);
    spIsFavorite->setFixedSize(24, paneHeight);
    spFavicon->setFixedSize(24, paneHeight);

    // The panels get the design client height minus the design status height, plus grow. With grow
    // 0 that is 139 − 19 = 120; a taller status bar adds height below instead of squeezing the
    // panels.
    const int panelHeight = ClientHeight - StatusBarHeight + grow;
    centralWidget()->setFixedSize(ClientWidth, panelHeight + statusHeight);
    panelControls->setGeometry(0, 0, ControlsPanelWidth, panelHeight);
    panelReadout->setGeometry(ControlsPanelWidth, 0, ClientWidth - ControlsPanelWidth, panelHeight);
    FStatusBar->setGeometry(0, panelHeight, ClientWidth, statusHeight);
    // When the menu bar gives no positive height for the width, its sizeHint is used instead. The
    // window is then fixed at menu plus panels plus status bar, so it cannot be resized.
    const int menuHeight = menuBar()->heightForWidth(ClientWidth) > 0
                               ? menuBar()->heightForWidth(ClientWidth)
                               : menuBar()->sizeHint().height();
    setFixedSize(ClientWidth, menuHeight + panelHeight + statusHeight);
}

// ---- Creation steps ------------------------------------------------------------------------

void TRadioMainForm::InitUIState() {
    setWindowTitle(AppTitle());
    // An empty timer-function set stops the play timer.
    SetTimerFuncs({});
    spTimer->SetText(QStringLiteral("00:00:00"));
    // Glyph 0 and FFavoriteImageIndex 0 are kept in step; FavoritePaneShowsFavorite tests the
    // index for 1.
    spIsFavorite->SetIcon(mainform::StatusBarGlyph(0));
    FFavoriteImageIndex = 0;
    // The play button starts out bound to Play, and Space goes to the same action.
    btPlayStop->SetAction(FActions.aPlay);
    FActions.aPlay->setShortcut(QKeySequence(Qt::Key_Space));
    // Player, volume and catalogue commands start disabled, and stages 1 and 2 enable most of
    // them. Actions not in this list keep Qt's default and stay enabled.
    for (QAction* action :
         {FActions.aPlay, FActions.aStop, FActions.aPause, FActions.aRandomStation,
          FActions.aVolumeUp, FActions.aVolumeDown, FActions.aMute, FActions.aStationEdit,
          FActions.aStationAdd, FActions.aStationSearch, FActions.aOpenURL,
          FActions.aPlayStationFromAuxMenu, FActions.aFavoriteStation, FActions.aPreviousStation,
          FActions.aNextStation})
        action->setEnabled(false);
    sbVolume->setEnabled(false);
}

void TRadioMainForm::InitInternalObjects() {
    // These texts are passed untranslated; SetStatus translates them.
    SetStatus(QStringLiteral(QT_TR_NOOP("Init")), QStringLiteral(QT_TR_NOOP("Internal")));
    // The readout comes first, because HandleException and the record controller's callback both
    // notify through it.
    FReadout = std::make_unique<TReadoutControllerLabels>(this, panelReadout);
    FRadioDB = std::make_unique<TRadioDB>();
    FVolumeUILink = std::make_unique<TScrollBarVolumeLink>(sbVolume);
    FFront = std::make_unique<TRadioFront>(*FRadioDB);
    // These three pointers are borrowed from the front; Shutdown sets them to null before it frees
    // the front.
    FRadioPlayer = &FFront->Player();
    FSessionHistory = &FFront->SessionHistory();
    FStats = &FFront->Stats();
    // The link carries volume changes from the player to the scroll bar. The bar's own changes go
    // to the front through VolumeShown.
    FRadioPlayer->VolumeControl().SetUILink(FVolumeUILink.get());
    connect(sbVolume, &QScrollBar::valueChanged, FFront.get(), &TRadioFront::VolumeShown);
    ConnectFront();
    FVUMeterLink = std::make_unique<TRZProgressBarVUMeterLink>();
    FVUMeterLink->Connect(RzVUBarBarL, RzVUBarBarR);
    FVUMeterLink->SetUseHotColor(true);
    // The record controller notifies through the readout, so the readout must outlive it; Shutdown
    // resets FRecord before FReadout.
    FRecord =
        std::make_unique<TRecordController>(*FFront, FActions.aRecord, FStatusBar,
                                            [this](TNotifyStatus status, const QString& message) {
                                                FReadout->Notify(status, message);
                                            });
}

void TRadioMainForm::InitConfiguration() {
    SetStatus(QStringLiteral(QT_TR_NOOP("Init")), QStringLiteral(QT_TR_NOOP("Configuration")));
    GuardedCall([this] {
        // The configuration is initialized only if that has not happened yet. The log folder is
        // then ensured either way.
        if (!FConfig.IsInitialized())
            FConfig.Initialize();
        FConfig.EnsureLogDirExists();
    });
}

void TRadioMainForm::InitLogging() {
    // The debug-log command is visible only while logging is enabled.
    FActions.aShowDebugLog->setVisible(FConfig.EnableLog());
    if (!FConfig.EnableLog())
        return;
    SetStatus(QStringLiteral(QT_TR_NOOP("Init")), QStringLiteral(QT_TR_NOOP("Logging")));
    FVisRcv = ::InitLogging(FConfig, [this](const std::exception& e) { HandleException(e); });
}

void TRadioMainForm::RunInitialization() {
    // The flag is reset so a run starts clear; a stage sets it to end the loop.
    FAbortInitialization = false;
    const QStringList& stages = StageNames();
    // The loop also stops as soon as a stage sets FAbortInitialization.
    for (int stage = 0; stage < stages.size() && !FAbortInitialization; ++stage) {
        const QString& name = stages[stage];
        SetStatus(QStringLiteral(QT_TR_NOOP("Init")), name);
        LogFmt(QStringLiteral("Initialization stage: %s"), {name}, lvDebug);
        const char* const suffixText = QT_TR_NOOP(" (Fatal error at initialization stage: %s)");
        // The untranslated suffix goes into the logged message and the translated one into the
        // shown message, so each failure carries both.
        const QString suffix = Format(QString::fromLatin1(suffixText), {name});
        try {
            RunStage(stage);
            // On success the loop moves to the next stage. Every other path ends at the return
            // below, unless recovery restarts the database stage.
            continue;
        } catch (Exception& e) {
            // For example, a failure in the Database stage gets " (Fatal error at initialization
            // stage: Database)" appended to its message.
            e.SetMessage(TLocalText::Pair(e.Message() + suffix,
                                          e.ShownMessage() + Format(tr(suffixText), {name})));
            FFailedStage = name;
            HandleException(e);
            if (OfferCatalogueRecovery(e)) {
                FFailedStage.clear();
                // Setting stage to DatabaseStage − 1 = 1 means the loop's ++stage yields 2. So
                // Database and every later stage run again, with the failed stage cleared.
                stage = DatabaseStage - 1; // the catalogue is opened again
                continue;
            }
        } catch (const std::exception& e) {
            FFailedStage = name;
            // Any other std::exception is wrapped so it keeps its class name and gains the stage
            // suffix. No recovery is offered for it.
            HandleException(EForeignError(
                ExceptionClassName(e),
                TLocalText::Pair(ExceptionMessage(e) + suffix,
                                 ExceptionShownMessage(e) + Format(tr(suffixText), {name}))));
        }
        // After a failed stage, the remaining stages are skipped and FInitializationCompleted
        // stays false.
        return;
    }
    // This is reached only when the loop runs out: either after all six stages, or after a stage
    // set FAbortInitialization.
    FInitializationCompleted = !FAbortInitialization;
}

void TRadioMainForm::RunStage(int stage) {
    TRadioOptions& options = FConfig.Options();
    switch (stage) {
    case 0: // Configuration
        GuardedCall([this] {
            // An existing configuration file is loaded; otherwise the current options are saved.
            // Only then is the refresh interval read from the options.
            if (FConfig.ConfigFileExists())
                FConfig.LoadConfig();
            else
                FConfig.SaveConfig();
        });
        FPlayTimer->setInterval(options.Display()->VUMeterRefreshIntervalMS());
        break;
    case 1: // Bass library
        // The library is set up with the front's handle. Only after that are the volume commands,
        // the bar and the front's volume enabled.
        InitializeBass(FFront->Handle());
        ConfigureBass();
        FActions.aVolumeUp->setEnabled(true);
        FActions.aVolumeDown->setEnabled(true);
        FActions.aMute->setEnabled(true);
        sbVolume->setEnabled(true);
        FFront->SetVolumeAvailable(true);
        break;
    case 2: // Database
        OpenDatabase();
        // A cancelled first run leaves the catalogue commands disabled, and the loop then stops on
        // the abort flag.
        if (FAbortInitialization)
            break;
        FActions.aStationAdd->setEnabled(true);
        FActions.aStationEdit->setEnabled(true);
        FActions.aStationSearch->setEnabled(true);
        FActions.aPlayStationFromAuxMenu->setEnabled(true);
        FActions.aOpenURL->setEnabled(true);
        FActions.aRandomStation->setEnabled(true);
        EnableCommandActions();
        break;
    case 3: // User interface
        // The menus read the catalogue opened in stage 2.
        BuildStationMenus();
        break;
    case 4: { // Application
        FRadioPlayer->VolumeControl().Initialize();
        FRadioPlayer->InitiateTimer();
        const Cardinal uid = FRadioDB->Reader().Header().LastPlayedStationUID();
        // A UID of 0 means no station was stored as last played. Otherwise the front receives that
        // station along with the AutoPlayLast option.
        if (uid != 0)
            FFront->PlayStationByUID(uid, options.Startup()->AutoPlayLast());
        // Clearing the timer functions here stops the play timer.
        SetTimerFuncs({});
        break;
    }
    case 5: // Ready
        Log(QStringLiteral("All initialization stages completed"), lvDebug);
        ShowNotification(tr("Welcome to Quorvanel Radio!"), nsInfo);
        // This brings the window into line with the player's state once every stage is done.
        PlayerStateChange();
        break;
    default:
        break;
    }
}

void TRadioMainForm::OpenDatabase() {
    const QString dbFile = FConfig.DatabaseFilename();
    // Only a missing file brings up the first-run choice. With no choice dialog given, the answer
    // is Cancel.
    if (!QFileInfo::exists(dbFile)) {
        const TFirstRunAnswer answer =
            FDialogs.FirstRunChoice ? FDialogs.FirstRunChoice(this) : TFirstRunAnswer::Cancel;
        if (answer == TFirstRunAnswer::Cancel) {
            // The program ends before anything of the catalogue is written; the program entry
            // sees AbortInitialization and leaves with exit code 0.
            FAbortInitialization = true;
            return;
        }
        if (FDialogs.CreateDatabase)
            FDialogs.CreateDatabase(this, FConfig.DistributionXMLFilename(), dbFile,
                                    answer == TFirstRunAnswer::BuiltInStations);
        // If the file still does not exist after the new-database step, the stage throws and
        // start-up fails at Database.
        if (!QFileInfo::exists(dbFile))
            throw ERadioInitError(Format(QStringLiteral("Database file not found: %s"), {dbFile}));
    }
    // The catalogue opens read-only when the configuration asks for it.
    FRadioDB->DBOpen(dbFile, FConfig.ReadOnlyDBAccess());
}

void TRadioMainForm::BuildStationMenus() {
    TRadioDBReader* reader = &FRadioDB->Reader();
    // The loaders are created once and kept, so rerunning stage 3 after recovery only rebuilds the
    // menus through BuildUI.
    if (!FFavoritesMenuLoader)
        FFavoritesMenuLoader = std::make_unique<TFavoritesMenuLoader>(
            reader,
            std::make_unique<TVCLMenuBuilder>(mmFavorites, this, FActions.aPlayStationFromAuxMenu));
    if (!FHistoryMenuLoader)
        FHistoryMenuLoader = std::make_unique<THistoryMenuLoader>(
            reader,
            std::make_unique<TVCLMenuBuilder>(mmHistory, this, FActions.aPlayStationFromAuxMenu));
    FFavoritesMenuLoader->BuildUI();
    FHistoryMenuLoader->BuildUI();
}

void TRadioMainForm::SetStatus(const QString& label, const QString& text) {
    // The stage names are English in the log; the status bar shows them translated.
    spRadio->SetFieldLabel(tr(label.toUtf8().constData()));
    spRadio->SetText(tr(text.toUtf8().constData()));
}

void TRadioMainForm::SetTimerFuncs(TTimerFuncs value) {
    FTimerFuncs = value;
    // Any non-empty function set starts the play timer, and an empty one stops it. Calling start
    // on a running timer restarts its interval.
    if (value)
        FPlayTimer->start();
    else
        FPlayTimer->stop();
}

// ---- Activation, closing, shutdown ---------------------------------------------------------

void TRadioMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The base class handles the event first, and only the first activation of the window counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FFirstActivationDone) {
        FFirstActivationDone = true;
        // after the activation has been delivered: the About box or the log window may open
        QTimer::singleShot(0, this, [this] { GuardedCall([this] { FirstActivation(); }); });
    }
}

void TRadioMainForm::FirstActivation() {
    TRadioOptions& options = FConfig.Options();
    if (options.Debug()->ShowLogWindowOnStartup())
        ShowLogWindow();
    if (options.Startup()->NotifyOnNewRelease() &&
        (FConfig.CurrentVersionNewerThanLast() || FConfig.FirstTimeRun()))
        ShowAbout();
    // Focus moves to the play button only if it is enabled.
    if (btPlayStop->isEnabled())
        btPlayStop->setFocus();
}

void TRadioMainForm::BringToFront() {
    ShowRestoredAndActivate(this);
}

void TRadioMainForm::closeEvent(QCloseEvent* event) {
    // Before closing, the log window, the search window and the tray icon are closed or removed.
    // The owned objects stay until Shutdown.
    CloseLogWindow();
    if (FSearchWindow)
        FSearchWindow->close();
    if (FTray)
        FTray->Remove();
    event->accept(); // closing is never refused
    QMainWindow::closeEvent(event);
    // Closed is emitted after the base class has handled the accepted event.
    Q_EMIT Closed();
}

void TRadioMainForm::Shutdown() {
    // The FShutDown flag makes Shutdown run only once; any later call returns here.
    if (FShutDown)
        return;
    FShutDown = true;
    FPlayTimer->stop();
    // After a cancelled first run, neither the configuration nor the window state is written.
    if (!FAbortInitialization) {
        GuardedCall([this] {
            if (FRadioPlayer) {
                const Integer volume = FRadioPlayer->VolumeControl().EffectiveChannelVolume();
                // A zero volume is not stored, which leaves the previously saved volume in place.
                if (volume > 0)
                    FConfig.Options().StateMemory()->SetLastStreamVolume(volume);
            }
        });
        try {
            FConfig.SaveConfig();
        } catch (...) {
            // an options file that cannot be written is not worth stopping the end for
        }
        mainform::SaveFormState(this, FormStateSection);
    }
    FSongsHeard.reset(); // its window reads the catalogue
    // Windows and dialogs that use the catalogue are closed before FRadioDB is freed near the end.
    CloseCatalogueWindows();
    if (FRadioPlayer)
        GuardedCall([this] { FRadioPlayer->Stop(); });
    FRecord.reset(); // closes the file being recorded
    // the front frees the player, the back/forward list and the runtime counters
    FRadioPlayer = nullptr;
    FSessionHistory = nullptr;
    FStats = nullptr;
    // The front was built on FRadioDB, so it is freed before the catalogue and before FreeBass.
    FFront.reset();
    FVolumeUILink.reset();
    FVUMeterLink.reset();
    // The readout is freed after the record controller, which notifies through it.
    FReadout.reset();
    FFavoritesMenuLoader.reset();
    FHistoryMenuLoader.reset();
    try {
        FreeBass(false);
    } catch (...) {
        // the library's errors at the end are not reported
    }
    FRadioDB.reset();
    if (FTray)
        FTray->Remove();
    // The application handler calls into this window, so it is cleared before the window goes
    // away.
    SetApplicationExceptionHandler({});
}

// Every window that reads or writes the catalogue goes before the catalogue does: an open dialog
// (station editing, Preferences) is cancelled, and the tool windows are freed here whether they
// are children of this window or have their own task bar button.
void TRadioMainForm::CloseCatalogueWindows() {
    // The list holds pointers to the QPointer fields, so both loops read each field's current
    // value.
    const std::initializer_list<QPointer<QWidget>*> tools = {
        &FSearchWindow, &FBrowseWindow, &FFavoritesWindow, &FHistoryWindow, &FDebugLogWindow};
    // A widget counts as ours when this window or a tool window is among its ancestors. The widget
    // itself is not tested against the list.
    const auto ours = [&](QWidget* widget) {
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
            if (w == this || std::any_of(tools.begin(), tools.end(),
                                         [w](QPointer<QWidget>* t) { return t->data() == w; }))
                return true;
        return false;
    };
    // Only visible top-level dialogs that count as ours are rejected, which ends a modal exec with
    // Rejected.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->isVisible() && ours(dialog))
            dialog->reject();
    // Each tool window that still exists is deleted through data(), and every QPointer to it then
    // reads null.
    for (QPointer<QWidget>* window : tools)
        if (*window)
            delete window->data();
}

// ---- Exceptions and notifications ----------------------------------------------------------

void TRadioMainForm::HandleException(const std::exception& e) {
    const QString className = ExceptionClassName(e);
    const QString message = ExceptionMessage(e);
    // The log gets the raw message with the class name. The readout and the error box get the
    // shown message as "Error [class]: text".
    LogFmt(QStringLiteral("Exception [%s]: %s"), {className, message}, lvError);
    const QString text = Format(tr("Error [%s]: %s"), {className, ExceptionShownMessage(e)});
    // FReadout is null before InitInternalObjects and after Shutdown; in those cases the error is
    // only logged and offered to the box.
    if (FReadout)
        FReadout->Notify(nsError, text);
    // The box appears only when the option allows it and an ErrorBox callback is set, so tests can
    // pass none.
    if (FConfig.Options().Display()->ShowExceptionDialogs() && FDialogs.ErrorBox)
        FDialogs.ErrorBox(this, Format(tr("%s error"), {AppTitle()}), text);
}

void TRadioMainForm::ShowNotification(const QString& text, TNotifyStatus status) {
    // Notifications sent before the readout exists or after Shutdown are dropped.
    if (FReadout)
        FReadout->Notify(status, text);
}
