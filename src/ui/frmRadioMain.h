#pragma once
// The player's main window and the composition root of the program: it owns the catalogue, the
// player, the readout, the volume and level-meter links, the back/forward list and the station
// menus; runs the start-up in named stages; turns the player's events into window state; stores
// play history and favourites; and tears everything down in a fixed order.
// The window's commands live in frmRadioMainActions.cpp, the player's events and the internal
// messages in frmRadioMainEvents.cpp.
// Threading: main thread only; workers and the audio library reach it through WM_RADIO_INTERNAL
// posted to its message window.

#include "MessageWindow.h"
#include "clsRadioPlayer.h"
#include "frmCatalogueRecovery.h"
#include "glbDecl.h"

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
class TVUMeterLink;
class TVisualLogReceiver;
class TVolumeLink;

// Codes of WM_RADIO_INTERNAL (wParam); lParam carries the object named.
enum TInternalMessage : WPARAM {
    imShowAbout = 1,        // -
    imPlaybackStarted = 2,  // TStation snapshot (UID and play history), owned by the message
    imPlaybackStopped = 3,  // TStation snapshot, owned by the message
    imSourceError = 4,      // TSessionSource copy, owned by the message
    imFavoritesChanged = 5, // -
    imHistoryChanged = 6,   // -
    imMetaTags = 7          // TMetaTags, owned by the message
};
static_assert(imMetaTags == RadioInternalMetaTags);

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

class TRadioMainForm : public QMainWindow {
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
    // Kinds 1, 2, 3 are info, warning, error; any other value is info.
    void ShowNotification(const QString& text, int kind);
    void ShowNotificationFmt(const QString& format, const QVariantList& args, int kind);
    void PlayStationByUID(Cardinal uid, bool startPlaying);
    // Reads the station with its sources; false (and a warning in the readout) when there is no
    // such station or it has no sources.
    bool LoadStation(Cardinal uid, std::unique_ptr<TStation>& station);
    void StartStation(std::unique_ptr<TStation> station, bool startPlaying);
    void SetStationFavorite(TStation& station, bool value);
    void ShowAbout();
    void ShowSearchWindow();
    // Whether this build has the search window (its command and the status pane open it).
    static bool SearchWindowAvailable();
    void ShowLogWindow();
    void CloseLogWindow();
    // The clock: whole seconds since playback started.
    void ShowPlaybackTime(Cardinal seconds);
    // Restores the window if minimised, raises and activates it (a second start asked for it).
    void BringToFront();
    // Plays a stream address as Open URL does, without the prompt: a stored source plays its
    // station, any other address a "Custom station".
    void PlayUrl(const QString& location);
    // The "&Controls" menu, for commands added by the desktop integration.
    QMenu* ControlsMenu() const { return mmControls; }
    QMenu* RadioMenu() const { return mmRadio; }
    // Songs heard, liked songs, favourites as playlists (clsSongsHeard); none after a cancelled
    // first run.
    TSongsHeard* SongsHeard() const { return FSongsHeard.get(); }
    // Refreshes what shows the catalogue (menus, search results, managers) after a change.
    void CatalogueChanged();

    // --- Commands (those of the action list; public for the tray and tests) ---
    void OpenUrl();
    void PlayRandomStation();
    // "Update Stations from Directory..." (frmRadioMainDirectory.cpp).
    QAction* CreateDirectoryUpdateAction();
    void UpdateFromDirectory();
    void MoveBack();
    void MoveForward();
    void ToggleFavorite();
    void PlayStationFromAuxMenu(QAction* item);

    // Enabling and binding of the play commands for a player state: Space and the play button
    // go to Play or Stop.
    void UpdatePlaybackActions(TRadioPlayerState state);

    // --- State ---
    bool AbortInitialization() const { return FAbortInitialization; }
    // The stage that failed, or empty.
    const QString& FailedStage() const { return FFailedStage; }
    bool InitializationCompleted() const { return FInitializationCompleted; }
    TTimerFuncs TimerFuncs() const { return FTimerFuncs; }
    void SetTimerFuncs(TTimerFuncs value);
    TRadioPlayerState LastPlayerState() const { return FLastPlayerState; }
    const TMainActions& Actions() const { return FActions; }
    TRadioDB& RadioDB() const { return *FRadioDB; }
    // False once the window has let go of its catalogue (while it ends).
    bool HasCatalogue() const { return FRadioDB != nullptr; }
    TRadioPlayer& RadioPlayer() const { return *FRadioPlayer; }
    TReadoutController& Readout() const { return *FReadout; }
    TRecordController* Recording() const { return FRecord.get(); }
    TSessionHistory& SessionHistory() const { return *FSessionHistory; }
    TVUMeterLink& VUMeterLink() const { return *FVUMeterLink; }
    HWND Handle() const { return FWindow->Handle(); }
    QTimer* PlayTimer() const { return FPlayTimer; }
    TActionButton* PlayStopButton() const { return btPlayStop; }
    QScrollBar* VolumeBar() const { return sbVolume; }
    TRzProgressBar* LeftMeter() const { return RzVUBarBarL; }
    TRzProgressBar* RightMeter() const { return RzVUBarBarR; }
    TStatusFieldPane* RadioPane() const { return spRadio; }
    TStatusTextPane* TimerPane() const { return spTimer; }
    TStatusGlyphPane* FavoritePane() const { return spIsFavorite; }
    TStatusGlyphPane* FaviconPane() const { return spFavicon; }
    bool FavoritePaneShowsFavorite() const { return FFavoriteImageIndex == 1; }
    QMenu* FavoritesMenu() const { return mmFavorites; }
    QMenu* HistoryMenu() const { return mmHistory; }
    QMenu* PopupMenu() const { return MainPopupMenu; }
    QMenu* TrayMenu() const { return FTrayMenu; }
    QSystemTrayIcon* TrayIcon() const { return FTrayIcon; }
    QWidget* LogWindow() const;
    // The search window while it exists.
    QWidget* SearchWindow() const { return FSearchWindow.data(); }

    // The application-wide exception handler (installed by the constructor).
    void HandleException(const std::exception& e);

    // --- Preferences, station dialog, browsing, managers (frmRadioMainCommands.cpp) ---
    void ShowPreferences();
    void AddStation();
    void EditStation();
    void ShowBrowseStations();
    void ShowStationManager(bool favorites);
    QWidget* BrowseWindow() const { return FBrowseWindow.data(); }
    QWidget* FavoritesWindow() const { return FFavoritesWindow.data(); }
    QWidget* HistoryWindow() const { return FHistoryWindow.data(); }

Q_SIGNALS:
    // The window was closed (the program ends).
    void Closed();
    // For the desktop integration: the player's state was applied to the window, a stream
    // title arrived, the station's icon arrived (the downloaded bytes).
    void PlayerStateApplied(TRadioPlayerState state);
    void StreamTitleChanged(const QString& title);
    void StationIconChanged(const QByteArray& iconData);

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

    // Actions, menus, tray (frmRadioMainActions.cpp)
    void CreateActions();
    void CreateMenus();
    void CreateTrayIcon();
    void UpdateFavoriteAction();
    void UpdateHistoryActions();
    void StationFieldsChanged(const TStation& station);
    void ToggleMute();
    void Play();
    void Stop();
    void LogWindowDestroyed();

    // Preferences, station dialog, browsing, managers (frmRadioMainCommands.cpp)
    void ConnectCommandHandlers();
    void EnableCommandActions();
    void ApplyOptions();
    TStation* PlayingStation() const;
    void RunStationDialog(TStationEditForm& form, bool keepsPlayingStation);
    void ShowToolWindow(QWidget* window);
    QPointer<QWidget> FBrowseWindow;
    QPointer<QWidget> FFavoritesWindow;
    QPointer<QWidget> FHistoryWindow;

    // Player events and internal messages (frmRadioMainEvents.cpp)
    void WirePlayerEvents();
    void PlayerStateChange();
    void PlayerStationFailure(TStation& station, const QString& reason);
    void PlayerSourceResult(TRadioSession& session, TSessionSource& source);
    void PlayerFavicon(const QByteArray& faviconStream);
    void PlayerPlaybackStarted(TStation& station);
    void PlayerPlaybackStopped(TStation& station);
    void PlayerConnectProgress(Cardinal progress);
    void PlayerConnectStatus(const QString& statusMsg);
    void PostStationMessage(TInternalMessage code, const TStation& station);
    void PostSimpleMessage(TInternalMessage code);
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    void HandleInternalMessage(WPARAM code, LPARAM param);
    void PlayTimerTick();
    void CancelOpenMenus();

    TRadioConfig& FConfig;
    TMainFormDialogs FDialogs;
    std::unique_ptr<TMessageWindow> FWindow;

    // Owned objects, freed in the shutdown order.
    std::unique_ptr<TReadoutController> FReadout;
    std::unique_ptr<TRecordController> FRecord; // the Record command and its status pane
    std::unique_ptr<TRuntimeStats> FStats;
    std::unique_ptr<TRadioDB> FRadioDB;
    std::unique_ptr<TVolumeLink> FVolumeUILink;
    std::unique_ptr<TRadioPlayer> FRadioPlayer;
    std::unique_ptr<TSessionHistory> FSessionHistory;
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
    QSystemTrayIcon* FTrayIcon = nullptr;
};
