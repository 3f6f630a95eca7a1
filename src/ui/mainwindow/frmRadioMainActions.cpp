// The main window's commands: one action list shared by the menu bar, the panels' pop-up menu,
// the tray menu and the play button; the rules that enable and re-bind the actions; and what
// each command does. Shortcuts belong to the actions and fire only while the main window is
// the active window (window shortcut context).

#include "frmRadioMain.h"

#include "clsMenuBuilderVCL.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsRecordController.h"
#include "clsSessionHistory.h"
#include "clsStation.h"
#include "clsTrayIcon.h"
#include "frmRadioMainServices.h"
#include "uiAppTitle.h"
#include "uiApplication.h"
#include "uiClipboard.h"
#include "uiStatusPanes.h"
#include "uiWindowUtil.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

// Every action is parented to the window and registered on it, so the menus built later only share
// these objects. ConnectCommandHandlers must run last, because it reads the pointers assigned here
// and gives handlers to actions made with an empty one.
void TRadioMainForm::CreateActions() {
    TMainActions& a = FActions;
    // A command of the list: caption, shortcut(s) and, when it has one, its handler. Actions
    // without a handler stay disabled, like commands that have nothing to do.
    auto make = [this](const char* name, const QString& caption, const QList<QKeySequence>& keys,
                       std::function<void()> handler, const QString& category = {}) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        // Qt::WindowShortcut lets a key fire while any widget of this window has focus, but not
        // from the log, search or other top-level windows.
        action->setShortcutContext(Qt::WindowShortcut);
        // The category stays an empty string for commands outside the Playback and Ratings groups.
        action->setProperty("category", category);
        // The handler is moved into the connection, and each trigger runs it through GuardedCall
        // rather than calling it directly.
        if (handler)
            connect(action, &QAction::triggered, this,
                    [handler = std::move(handler)] { GuardedCall(handler); });
        else
            action->setEnabled(false);
        addAction(action); // shortcuts work while this window is active
        return action;
    };
    const QString playback = QStringLiteral("Playback");
    const QString ratings = QStringLiteral("Ratings");

    a.aExit = make("aExit", tr("E&xit"), {}, [this] { close(); });
    // Made with no handler, so it is disabled here; ConnectCommandHandlers later attaches the
    // handlers of Browse Stations, Favorites, History, Preferences, Add and Edit Station.
    a.aBrowseStations = make("aBrowseStations", tr("Browse Stations..."), {Qt::Key_F12}, {});
    // Space starts on Play; UpdatePlaybackActions moves it to Stop while connecting or playing.
    a.aPlay = make(
        "aPlay", tr("Play"), {Qt::Key_Space}, [this] { Play(); }, playback);
    a.aPause = make("aPause", tr("Pause"), {}, {}, playback);
    a.aStop = make(
        "aStop", tr("Stop"), {}, [this] { Stop(); }, playback);
    a.aRandomStation = make("aRandomStation", tr("Random Station"), {Qt::Key_R},
                            [this] { FFront->PlayRandomStation(); });
    a.aHistory = make("aHistory", tr("History..."), {QKeySequence(Qt::SHIFT | Qt::Key_F11)}, {});
    a.aFavorites = make("aFavorites", tr("Favorites..."), {Qt::Key_F11}, {});
    a.aPreferences = make("aPreferences", tr("Preferences"), {Qt::Key_F5}, {});
    // Up and Down change the volume by 5 in either direction through the player's volume control.
    a.aVolumeUp = make(
        "aVolumeUp", tr("Volume Up"), {Qt::Key_Up},
        [this] { FRadioPlayer->VolumeControl().AdjustBy(5); }, playback);
    a.aVolumeDown = make(
        "aVolumeDown", tr("Volume Down"), {Qt::Key_Down},
        [this] { FRadioPlayer->VolumeControl().AdjustBy(-5); }, playback);
    // M and Backspace fire the same toggle. ToggleMute then sets the check mark from the volume
    // control's state instead of leaving the action's own flip.
    a.aMute = make(
        "aMute", tr("Mute"), {Qt::Key_M, Qt::Key_Backspace}, [this] { ToggleMute(); }, playback);
    a.aMute->setCheckable(true);
    // Recording: a check item after Mute; TRecordController enables and checks it.
    a.aRecord = make(
        "aRecord", tr("Record"), {QKeySequence(Qt::CTRL | Qt::Key_R)},
        [this] {
            // While FRecord is null the command does nothing, even though the action is enabled.
            if (FRecord)
                FRecord->Toggle();
        },
        playback);
    a.aRecord->setCheckable(true);
    a.aOpenURL = make("aOpenURL", tr("Open URL"), {Qt::Key_U}, [this] { OpenUrl(); });
    a.aAbout = make("aAbout", tr("About Quorvanel Radio"), {Qt::Key_F1}, [this] { ShowAbout(); });
    a.aStationEdit = make("aStationEdit", tr("Edit Station..."), {Qt::Key_F2}, {});
    a.aStationAdd = make("aStationAdd", tr("Add Station..."), {Qt::Key_Insert}, {});
    // It has no caption or shortcut. The handler passes the item that TVCLMenuBuilder reports for
    // this action to PlayStationFromAuxMenu, so one action serves every such item.
    a.aPlayStationFromAuxMenu = make("aPlayStationFromAuxMenu", QString(), {}, [this] {
        PlayStationFromAuxMenu(TVCLMenuBuilder::TriggeringItem(FActions.aPlayStationFromAuxMenu));
    });
    // Escape opens the search, and Shift+Escape below minimizes, so the two keys do not clash.
    a.aStationSearch = make("aStationSearch", tr("Find Station..."), {Qt::Key_Escape},
                            [this] { ShowSearchWindow(); });
    a.aShowDebugLog =
        make("aShowDebugLog", tr("Show Debug Log"), {QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] {
            // Qt flips the check state before it emits triggered, so isChecked already holds the
            // new state: checked opens the log and unchecked closes it.
            if (FActions.aShowDebugLog->isChecked())
                ShowLogWindow();
            else
                CloseLogWindow();
        });
    a.aShowDebugLog->setCheckable(true);
    a.aFavoriteStation =
        make("aFavoriteStation", tr("Favorite Station"), {Qt::Key_F}, [this] { ToggleFavorite(); });
    // Triggering flips the mark first; ToggleFavorite then brings it back in line with the stored
    // favorite flag.
    a.aFavoriteStation->setCheckable(true);
    a.aMinimize = make("aMinimize", tr("Minimize"), {QKeySequence(Qt::SHIFT | Qt::Key_Escape)},
                       [this] { showMinimized(); });
    // The rating commands exist for a later star rating; they are enabled and do nothing.
    static const char* const ratingNames[5] = {"aRating1", "aRating2", "aRating3", "aRating4",
                                               "aRating5"};
    // Caption, Ctrl+digit shortcut and data all come from i: i = 0 gives "&1 star", Ctrl+1 and
    // data 1, while i = 4 gives "&5 stars", Ctrl+5 and data 5. This relies on Qt::Key_1 to
    // Qt::Key_5 being consecutive codes.
    for (int i = 0; i < 5; ++i) {
        const QString caption = i == 0 ? tr("&1 star") : tr("&%1 stars").arg(i + 1);
        // An empty lambda is still a non-empty std::function, so make enables these actions rather
        // than disabling them.
        a.aRating[i] = make(
            ratingNames[i], caption, {QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i))}, [] {},
            ratings);
        a.aRating[i]->setData(i + 1);
    }
    // Not Rated gets Ctrl+0 and no data, unlike the five star actions.
    a.aRatingNone = make(
        "aRatingNone", tr("&Not Rated"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [] {}, ratings);
    // Alt+Left and Alt+Right step through the session history; UpdateHistoryActions enables each
    // one only when the history can move that way.
    a.aPreviousStation =
        make("aPreviousStation", tr("Previous (Back)"), {QKeySequence(Qt::ALT | Qt::Key_Left)},
             [this] { FFront->MoveBack(); });
    a.aNextStation =
        make("aNextStation", tr("Next (Forward)"), {QKeySequence(Qt::ALT | Qt::Key_Right)},
             [this] { FFront->MoveForward(); });
    ConnectCommandHandlers();
}

// The same action objects appear in several menus, so enabling, checking or re-binding one action
// shows in every menu. CreateActions must have run first.
void TRadioMainForm::CreateMenus() {
    TMainActions& a = FActions;
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    mmRadio = bar->addMenu(tr("&Radio"));
    mmRadio->addActions({a.aBrowseStations, a.aStationSearch, a.aOpenURL, a.aRandomStation});
    mmRadio->addAction(CreateDirectoryUpdateAction());
    mmRadio->addSeparator();
    mmRadio->addActions({a.aPreviousStation, a.aNextStation});
    mmRadio->addSeparator();
    mmRadio->addAction(a.aPreferences);
    mmRadio->addSeparator();
    mmRadio->addAction(a.aExit);

    mmControls = bar->addMenu(tr("&Controls"));
    mmControls->addActions({a.aPlay, a.aStop});
    mmControls->addSeparator();
    mmControls->addActions({a.aVolumeUp, a.aVolumeDown});
    mmControls->addSeparator();
    mmControls->addAction(a.aMute);
    mmControls->addAction(a.aRecord);

    mmFavorites = bar->addMenu(tr("&Favorites"));
    mmFavorites->setObjectName(QStringLiteral("mmFavorites"));
    mmFavorites->addActions({a.aFavorites, a.aFavoriteStation});
    // This trailing separator is the menu's first separator. AddMenuEntries looks it up to put
    // commands from other parts directly under Favorites... and Favorite Station.
    mmFavorites->addSeparator();

    mmHistory = bar->addMenu(tr("&History"));
    mmHistory->setObjectName(QStringLiteral("mmHistory"));
    mmHistory->addAction(a.aHistory);
    // The same marker for History: commands added later go between History... and this separator.
    mmHistory->addSeparator();

    mmHelp = bar->addMenu(tr("H&elp"));
    mmHelp->addAction(a.aShowDebugLog);
    mmHelp->addSeparator();
    mmHelp->addAction(a.aAbout);

    MainPopupMenu = new QMenu(this);
    MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
    MainPopupMenu->addActions({a.aPlay, a.aStop});
    MainPopupMenu->addSeparator();
    MainPopupMenu->addActions({a.aStationSearch, a.aOpenURL});
    MainPopupMenu->addSeparator();
    QMenu* rating = MainPopupMenu->addMenu(tr("&Rating"));
    // Listed from 5 stars down to 1 star.
    rating->addActions({a.aRating[4], a.aRating[3], a.aRating[2], a.aRating[1], a.aRating[0]});
    rating->addSeparator();
    rating->addAction(a.aRatingNone);
    MainPopupMenu->addAction(a.aFavoriteStation);
    // Both panels open one pop-up at the click point, mapped from panel to screen coordinates. Qt
    // emits customContextMenuRequested only when the panel's context-menu policy is
    // Qt::CustomContextMenu.
    for (QWidget* panel : {panelControls, panelReadout})
        connect(panel, &QWidget::customContextMenuRequested, this,
                [this, panel](QPoint pos) { MainPopupMenu->popup(panel->mapToGlobal(pos)); });

    // CreateTrayIcon dereferences FTrayMenu, so CreateMenus must run before it.
    FTrayMenu = new QMenu(this);
    FTrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    FTrayMenu->addActions({a.aPlay, a.aStop});
    FTrayMenu->addSeparator();
    FTrayMenu->addAction(a.aMute);
    FTrayMenu->addAction(a.aRecord);
    FTrayMenu->addSeparator();
    FTrayMenu->addAction(a.aExit);
}

void TRadioMainForm::CreateTrayIcon() {
    // Desktops without a notification area get no icon; nothing else depends on it.
    FTray = new TTrayIcon(*this, *FTrayMenu, mainform::ApplicationIcon(), this);
}

// ---- Menu entries of other parts of the program ---------------------------------------------

void TRadioMainForm::AddMenuEntries(TMenuPlace place, const QList<QAction*>& actions,
                                    TMenuGroup group) {
    // Each place keeps the window's own entries together: a new group goes after a separator,
    // above "Preferences" in the Radio menu, above "Exit" in the tray menu and at the end of the
    // Controls and pop-up menus; Favorites and History take the commands after their own.
    auto insertGroup = [&actions](QMenu* menu, QAction* before) {
        // With an anchor, the actions and then a separator go in front of it. A Radio menu ending
        // "…, separator, Preferences" becomes "…, separator, new actions, separator, Preferences".
        if (before) {
            menu->insertActions(before, actions);
            menu->insertSeparator(before);
        } else {
            // Without an anchor, the group is appended after a new separator at the end of the
            // menu.
            menu->addSeparator();
            menu->addActions(actions);
        }
    };
    // The separator under a menu's fixed commands, above the stations its loader fills in.
    auto stationsSeparator = [](QMenu* menu) -> QAction* {
        // Returns the menu's first separator, or null when the menu has none.
        for (QAction* item : menu->actions())
            if (item->isSeparator())
                return item;
        return nullptr;
    };
    switch (place) {
    case TMenuPlace::Radio:
        insertGroup(mmRadio, FActions.aPreferences);
        break;
    case TMenuPlace::Controls:
        // A Joined group is appended right after Record, with no separator between.
        if (group == TMenuGroup::Joined)
            mmControls->addActions(actions);
        else
            insertGroup(mmControls, nullptr);
        break;
    case TMenuPlace::Favorites:
    case TMenuPlace::History: {
        QMenu* menu = place == TMenuPlace::Favorites ? mmFavorites : mmHistory;
        // In Favorites [Favorites..., Favorite Station, separator], added commands land above that
        // separator. A menu with no separator falls back to a separated group at the end.
        if (QAction* separator = stationsSeparator(menu))
            menu->insertActions(separator, actions);
        else
            insertGroup(menu, nullptr);
        break;
    }
    case TMenuPlace::Popup:
        insertGroup(MainPopupMenu, nullptr);
        break;
    case TMenuPlace::Tray:
        // The tray menu becomes Play, Stop, separator, Mute, Record, separator, new actions,
        // separator, Exit.
        insertGroup(FTrayMenu, FActions.aExit);
        break;
    }
}

void TRadioMainForm::AddStatusPane(QWidget* pane) {
    // after the panes already there, before the free space at the right
    auto* row = static_cast<QBoxLayout*>(FStatusBar->layout());
    // The layout is cast to QBoxLayout, and its last item is taken to be the free space. With
    // [paneA, paneB, stretch], count 3 gives index 2, just before the stretch; an empty layout
    // gives index 0 through std::max.
    row->insertWidget(std::max(0, row->count() - 1), pane);
}

// The result holds plain pointers and owns none of them. Windows held by QPointer come back null
// before they are first opened and after they are destroyed.
TMainFormWidgets TRadioMainForm::Widgets() const {
    TMainFormWidgets w;
    w.PlayTimer = FPlayTimer;
    w.PlayStopButton = btPlayStop;
    w.VolumeBar = sbVolume;
    w.LeftMeter = RzVUBarBarL;
    w.RightMeter = RzVUBarBarR;
    w.RadioPane = spRadio;
    w.TimerPane = spTimer;
    w.FavoritePane = spIsFavorite;
    w.FaviconPane = spFavicon;
    w.RadioMenu = mmRadio;
    w.ControlsMenu = mmControls;
    w.FavoritesMenu = mmFavorites;
    w.HistoryMenu = mmHistory;
    w.PopupMenu = MainPopupMenu;
    w.TrayMenu = FTrayMenu;
    w.TrayIcon = FTray ? FTray->Icon() : nullptr;
    w.Tray = FTray;
    w.Readout = FReadout.get();
    w.Recording = FRecord.get();
    w.VUMeterLink = FVUMeterLink.get();
    w.SongsHeard = FSongsHeard.get();
    w.LogWindow = FDebugLogWindow.data();
    w.SearchWindow = FSearchWindow.data();
    w.BrowseWindow = FBrowseWindow.data();
    w.FavoritesWindow = FFavoritesWindow.data();
    w.HistoryWindow = FHistoryWindow.data();
    return w;
}

// ---- Enabling and binding ------------------------------------------------------------------

void TRadioMainForm::UpdatePlaybackActions(TRadioPlayerState state) {
    // Decides which actions are enabled and which one owns Space. rpsPlaying disables Play,
    // enables Stop and puts Space and the button on Stop; rpsPaused enables both and keeps them on
    // Play.
    bool play = false;
    bool stop = false;
    QAction* target = FActions.aPlay;
    switch (state) {
    // Not ready: both actions are disabled, and Space stays on Play, which cannot fire while
    // disabled.
    case rpsNotReady:
        break;
    case rpsReady:
    case rpsStopped:
        play = true;
        break;
    case rpsConnecting:
    case rpsPlaying:
        stop = true;
        target = FActions.aStop;
        break;
    case rpsPaused:
        play = true;
        stop = true;
        break;
    }
    FActions.aPlay->setEnabled(play);
    FActions.aStop->setEnabled(stop);
    // Both shortcuts are cleared before Space is set on the target, so Space is never bound to two
    // actions at once.
    FActions.aPlay->setShortcut(QKeySequence());
    FActions.aStop->setShortcut(QKeySequence());
    target->setShortcut(QKeySequence(Qt::Key_Space));
    // The play button follows the same action, so its role switches together with Space.
    btPlayStop->SetAction(target);
}

void TRadioMainForm::UpdateFavoriteAction() {
    FActions.aFavoriteStation->setEnabled(FFront && FFront->CanMarkFavorite());
}

void TRadioMainForm::UpdateHistoryActions() {
    FActions.aPreviousStation->setEnabled(FSessionHistory && FSessionHistory->CanMoveBack());
    FActions.aNextStation->setEnabled(FSessionHistory && FSessionHistory->CanMoveForward());
}

// ---- Commands ------------------------------------------------------------------------------

void TRadioMainForm::Play() {
    FFront->Play(); // PlayStarting resets the clock
}

void TRadioMainForm::Stop() {
    FFront->Stop();
}

void TRadioMainForm::ToggleMute() {
    TVolumeControl& volume = FRadioPlayer->VolumeControl();
    // The mute state is read back after it is set, so the mark shows what the volume control
    // holds.
    volume.SetIsMute(!volume.IsMute());
    FActions.aMute->setChecked(volume.IsMute());
}

void TRadioMainForm::OpenUrl() {
    QString answer;
    // Nothing happens when no prompt callback is set or the prompt is declined. The clipboard's
    // stream address is offered as the starting text.
    if (!FDialogs.PromptStreamUrl || !FDialogs.PromptStreamUrl(this, ClipboardStreamUrl(), answer))
        return;
    const QString location = TrimBlanks(answer);
    // An all-blank answer trims to empty and plays nothing.
    if (!location.isEmpty())
        FFront->PlayUrl(location);
}

void TRadioMainForm::ToggleFavorite() {
    TRadioSession* session = nullptr;
    // With no session there is no station, so the check mark the trigger just flipped is cleared
    // and nothing is stored.
    if (!FRadioPlayer->InSession(session) || !session) {
        FActions.aFavoriteStation->setChecked(false);
        return;
    }
    TStation& station = session->Station();
    try {
        // The new value is the inverse of the station's stored flag, not the action's check state.
        FFront->SetStationFavorite(station, !station.UserInfo().IsFavorite());
    } catch (...) {
        // On failure the fields are still shown again, so the mark falls back to the stored flag;
        // the exception then goes on up through GuardedCall.
        StationFieldsChanged(station);
        throw;
    }
    // The check mark toggles itself when the action fires; it shows what is stored.
    StationFieldsChanged(station);
}

void TRadioMainForm::PlayStationFromAuxMenu(QAction* item) {
    // The station menus' items carry the station's UID; the item that fired is asked for it.
    if (item)
        FFront->PlayStationByUID(TVCLMenuBuilder::ItemUID(item), true);
}

void TRadioMainForm::ShowAbout() {
    if (FDialogs.ShowAbout)
        FDialogs.ShowAbout(this);
}

// ---- Activity log window -------------------------------------------------------------------

void TRadioMainForm::ShowLogWindow() {
    // Without FVisRcv no log window is made or shown.
    if (!FVisRcv)
        return;
    // Made once and reused. The callback runs when the window is destroyed and clears the pointer,
    // so the next call builds a new one.
    if (!FDebugLogWindow)
        FDebugLogWindow = mainform::CreateLogWindow(this, tr("Quorvanel Radio activity log"),
                                                    FVisRcv, [this] { LogWindowDestroyed(); });
    // This keeps the mark in step when the log is opened by some other route. setChecked does not
    // emit triggered, so it does not re-enter the handler.
    FActions.aShowDebugLog->setChecked(true);
    ShowRestoredAndActivate(FDebugLogWindow);
}

void TRadioMainForm::CloseLogWindow() {
    // The check mark is cleared by LogWindowDestroyed, not here.
    if (FDebugLogWindow)
        FDebugLogWindow->close();
}

void TRadioMainForm::LogWindowDestroyed() {
    FDebugLogWindow = nullptr;
    if (FActions.aShowDebugLog)
        FActions.aShowDebugLog->setChecked(false);
}
