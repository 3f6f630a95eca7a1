#pragma once
// The player's main window, a view of the player's front (clsRadioFront): it owns the catalogue
// and the front, the readout, the volume and level-meter links and the station menus; runs the
// start-up in named stages; turns the front's signals into window state; and tears everything
// down in a fixed order.
// The window's commands live in frmRadioMainActions.cpp, its reactions to the front in
// frmRadioMainEvents.cpp.
// Threading: main thread only; it hears of the player only through the front's Qt signals.

#include "clsRadioFront.h"
#include "frmCatalogueRecovery.h"
#include "glbDecl.h"
#include "uiMainWindowPort.h"

#include <QFlags>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QScrollBar;
class QSystemTrayIcon;
class QTimer;
class TActionButton;
class TFavoritesMenuLoader;
class THistoryMenuLoader;
class TRadioConfig;
class TRadioDB;
class TRadioSearchForm;
class TReadoutController;
class TRecordController;
class TRuntimeStats;
class TRzProgressBar;
class TSessionHistory;
class TSongsHeard;
class TStation;
class TStationEditForm;
class TStatusFieldPane;
class TStatusGlyphPane;
class TStatusTextPane;
class TTrayIcon;
class TVUMeterLink;
class TVisualLogReceiver;
class TVolumeLink;

// The answer of the first-run choice.
enum class TFirstRunAnswer { BuiltInStations, EmptyDatabase, Cancel };

// The dialogs the window opens, replaceable so that tests can answer them.
struct TMainFormDialogs {
    std::function<TFirstRunAnswer(QWidget* parent)> FirstRunChoice;
    // Runs the modal new-database window (starting at once) for the catalogue file.
    std::function<void(QWidget* parent, const QString& xmlFilename, const QString& dbFilename,
                       bool importBuiltInStations)>
        CreateDatabase;
    // The stream-address prompt; false unless answered with OK.
    std::function<bool(QWidget* parent, const QString& proposal, QString& answer)> PromptStreamUrl;
    std::function<void(QWidget* parent)> ShowAbout;
    // A modal error box.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> ErrorBox;
    // The way out of a damaged catalogue (the file and the engine's error are shown).
    std::function<TDamagedCatalogueAnswer(QWidget* parent, const QString& dbFilename,
                                          const QString& error)>
        DamagedCatalogueChoice;
};
// The program's own dialogs (data module, new-database window, message box).
TMainFormDialogs DefaultMainFormDialogs();

// The window's actions (one list shared by the menus, the tray menu and the play button).
struct TMainActions {
    QAction* aExit = nullptr;
    QAction* aBrowseStations = nullptr;
    QAction* aPlay = nullptr;
    QAction* aPause = nullptr;
    QAction* aStop = nullptr;
    QAction* aRandomStation = nullptr;
    QAction* aHistory = nullptr;
    QAction* aFavorites = nullptr;
    QAction* aPreferences = nullptr;
    QAction* aVolumeUp = nullptr;
    QAction* aVolumeDown = nullptr;
    QAction* aMute = nullptr;
    QAction* aRecord = nullptr; // clsRecordController
    QAction* aOpenURL = nullptr;
    QAction* aAbout = nullptr;
    QAction* aStationEdit = nullptr;
    QAction* aStationAdd = nullptr;
    QAction* aPlayStationFromAuxMenu = nullptr;
    QAction* aStationSearch = nullptr;
    QAction* aShowDebugLog = nullptr;
    QAction* aFavoriteStation = nullptr;
    QAction* aMinimize = nullptr;
    QAction* aRating[5] = {};
    QAction* aRatingNone = nullptr;
    QAction* aPreviousStation = nullptr;
    QAction* aNextStation = nullptr;
};

// The window's parts, for tests and screenshots: widgets, menus, the readout and the windows it
// opened (null while closed).
struct TMainFormWidgets {
    QTimer* PlayTimer = nullptr;
    TActionButton* PlayStopButton = nullptr;
    QScrollBar* VolumeBar = nullptr;
    TRzProgressBar* LeftMeter = nullptr;
    TRzProgressBar* RightMeter = nullptr;
    TStatusFieldPane* RadioPane = nullptr;
    TStatusTextPane* TimerPane = nullptr;
    TStatusGlyphPane* FavoritePane = nullptr;
    TStatusGlyphPane* FaviconPane = nullptr;
    QMenu* RadioMenu = nullptr;
    QMenu* ControlsMenu = nullptr;
    QMenu* FavoritesMenu = nullptr;
    QMenu* HistoryMenu = nullptr;
    QMenu* PopupMenu = nullptr;
    QMenu* TrayMenu = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr; // null where the desktop shows no tray icons
    TTrayIcon* Tray = nullptr;
    TReadoutController* Readout = nullptr;
    TRecordController* Recording = nullptr;
    TVUMeterLink* VUMeterLink = nullptr;
    // Songs heard, liked songs, favourites as playlists; none after a cancelled first run.
    TSongsHeard* SongsHeard = nullptr;
    QWidget* LogWindow = nullptr;
    QWidget* SearchWindow = nullptr;
    QWidget* BrowseWindow = nullptr;
    QWidget* FavoritesWindow = nullptr;
    QWidget* HistoryWindow = nullptr;
};

class TRadioMainForm : public QMainWindow, public TMainWindowPort {
    Q_OBJECT
public:
    // The names of the start-up stages, in order.
    static const QStringList& StageNames();
    // The index of the "Database" stage.
    static constexpr int DatabaseStage = 2;
    static constexpr int ClientWidth = 560;
    static constexpr int ClientHeight = 139;

    // Creates the window and runs the whole start-up; the window is not shown. After a
    // cancelled first run AbortInitialization() is true and the caller ends the program.
    explicit TRadioMainForm(TRadioConfig& config,
                            TMainFormDialogs dialogs = DefaultMainFormDialogs(),
                            QWidget* parent = nullptr);
    // Shutdown in its fixed order.
    ~TRadioMainForm() override;

    // --- Operations of the window ---
    // A message in the readout's notification line.
    void ShowNotification(const QString& text, TNotifyStatus status = nsInfo);
    void ShowAbout();
    void ShowSearchWindow();
    void ShowLogWindow();
    void CloseLogWindow();
    // The clock: whole seconds since playback started.
    void ShowPlaybackTime(Cardinal seconds);
    // Restores the window if minimised, raises and activates it (a second start asked for it).
    void BringToFront();
    // TMainWindowPort: places for other parts' commands in the window's menus and status bar.
    QWidget* Window() override { return this; }
    void AddMenuEntries(TMenuPlace place, const QList<QAction*>& actions,
                        TMenuGroup group = TMenuGroup::Own) override;
    void AddStatusPane(QWidget* pane) override;
    using TMainWindowPort::AddMenuEntry;

    // --- Commands (those of the action list; public for the tray and tests) ---
    void OpenUrl();
    void ToggleFavorite();
    // Enabling and binding of the play commands for a player state: Space and the play button
    // go to Play or Stop.
    void UpdatePlaybackActions(TRadioPlayerState state);

    // --- Preferences, station dialog, browsing, managers (frmRadioMainCommands.cpp) ---
    void ShowPreferences();
    void AddStation();
    void EditStation();
    void ShowBrowseStations();
    void ShowStationManager(bool favorites);

    // --- State ---
    bool AbortInitialization() const { return FAbortInitialization; }
    // The stage that failed, or empty.
    const QString& FailedStage() const { return FFailedStage; }
    bool InitializationCompleted() const { return FInitializationCompleted; }
    TTimerFuncs TimerFuncs() const { return FTimerFuncs; }
    void SetTimerFuncs(TTimerFuncs value);
    bool FavoritePaneShowsFavorite() const { return FFavoriteImageIndex == 1; }
    const TMainActions& Actions() const { return FActions; }
    // The player's front: every way to play, the player, the catalogue, the player's signals.
    TRadioFront& Front() const { return *FFront; }
    TMainFormWidgets Widgets() const;

Q_SIGNALS:
    // The window was closed (the program ends).
    void Closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Creation (frmRadioMain.cpp)
    void BuildLayout();
    void FitToFont();
    void InitUIState();
    void InitInternalObjects();
    void InitConfiguration();
    void InitLogging();
    void RunInitialization();
    void RunStage(int stage);
    void OpenDatabase();
    // After a start-up stage failed on a damaged catalogue: lets the user rebuild it, start
    // empty or quit (frmRadioMainRecovery.cpp). True when the database stage is to run again.
    bool OfferCatalogueRecovery(const std::exception& e);
    void BuildStationMenus();
    void FirstActivation();
    void Shutdown();
    void CloseCatalogueWindows();
    void SetStatus(const QString& label, const QString& text);
    // The application-wide exception handler (installed by the constructor).
    void HandleException(const std::exception& e);

    // Actions, menus, tray (frmRadioMainActions.cpp)
    void CreateActions();
    void CreateMenus();
    void CreateTrayIcon();
    void UpdateFavoriteAction();
    void UpdateHistoryActions();
    void StationFieldsChanged(const TStation& station);
    void ToggleMute();
    // Plays the station whose UID is the tag of a Favorites or History item.
    void PlayStationFromAuxMenu(QAction* item);
    void Play();
    void Stop();
    void LogWindowDestroyed();

    // Preferences, station dialog, browsing, managers (frmRadioMainCommands.cpp)
    void ConnectCommandHandlers();
    void EnableCommandActions();
    void ApplyOptions();
    TStation* PlayingStation() const;
    void RunStationDialog(TStationEditForm& form, bool keepsPlayingStation);
    void CatalogueChanged(TCatalogueChanges changes);
    // "Update Stations from Directory..." (frmRadioMainDirectory.cpp).
    QAction* CreateDirectoryUpdateAction();
    void UpdateFromDirectory();
    QPointer<QWidget> FBrowseWindow;
    QPointer<QWidget> FFavoritesWindow;
    QPointer<QWidget> FHistoryWindow;

    // The front's signals (frmRadioMainEvents.cpp)
    void ConnectFront();
    void PlayerStateChange();
    void PlayerSourceResult(TRadioSession& session, TSessionSource& source);
    void PlayerFavicon(const QByteArray& faviconStream);
    void PlayerPlaybackStarted();
    void PlayerPlaybackStopped();
    void ShowStarting(const TStation& station);
    void PlayTimerTick();
    void CancelOpenMenus();

    TRadioConfig& FConfig;
    TMainFormDialogs FDialogs;

    // Owned objects, freed in the shutdown order.
    std::unique_ptr<TReadoutController> FReadout;
    std::unique_ptr<TRecordController> FRecord; // the Record command and its status pane
    std::unique_ptr<TRadioDB> FRadioDB;
    std::unique_ptr<TVolumeLink> FVolumeUILink;
    // The front owns the player, the back/forward list and the runtime counters; the three
    // fields below name them while it exists.
    std::unique_ptr<TRadioFront> FFront;
    TRadioPlayer* FRadioPlayer = nullptr;
    TSessionHistory* FSessionHistory = nullptr;
    TRuntimeStats* FStats = nullptr;
    std::unique_ptr<TVUMeterLink> FVUMeterLink;
    std::unique_ptr<TFavoritesMenuLoader> FFavoritesMenuLoader;
    std::unique_ptr<THistoryMenuLoader> FHistoryMenuLoader;
    std::unique_ptr<TSongsHeard> FSongsHeard;
    TVisualLogReceiver* FVisRcv = nullptr; // owned by the log dispatcher
    QPointer<QWidget> FDebugLogWindow;
    QPointer<QWidget> FSearchWindow;

    bool FAbortInitialization = false;
    bool FInitializationCompleted = false;
    bool FFirstActivationDone = false;
    bool FShutDown = false;
    QString FFailedStage;
    TTimerFuncs FTimerFuncs;
    TTimerRec FTimerRec;
    // Tick count from which the clock is read again: it changes once a second, and reading the
    // local time costs more than the rest of a tick.
    Cardinal FClockDueTicks = 0;
    TRadioPlayerState FLastPlayerState = rpsNotReady;
    int FFavoriteImageIndex = 0;

    // Layout
    QWidget* panelControls = nullptr;
    QWidget* panelReadout = nullptr;
    TActionButton* btPlayStop = nullptr;
    QScrollBar* sbVolume = nullptr;
    TRzProgressBar* RzVUBarBarL = nullptr;
    TRzProgressBar* RzVUBarBarR = nullptr;
    QWidget* FStatusBar = nullptr;
    TStatusFieldPane* spRadio = nullptr;
    TStatusTextPane* spTimer = nullptr;
    TStatusGlyphPane* spIsFavorite = nullptr;
    TStatusGlyphPane* spFavicon = nullptr;
    QTimer* FPlayTimer = nullptr;

    // Actions and menus
    TMainActions FActions;
    QActionGroup* FRatingGroup = nullptr;
    QMenu* mmRadio = nullptr;
    QMenu* mmControls = nullptr;
    QMenu* mmFavorites = nullptr;
    QMenu* mmHistory = nullptr;
    QMenu* mmHelp = nullptr;
    QMenu* MainPopupMenu = nullptr;
    QMenu* FTrayMenu = nullptr;
    TTrayIcon* FTray = nullptr;
};
