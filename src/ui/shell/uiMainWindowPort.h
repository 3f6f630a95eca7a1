#pragma once
// What other parts of the program (songs heard, the desktop integration) may ask of the main
// window without knowing it: the window itself as a plain widget (to raise, close, parent a
// dialog or ask whether it is active), places in its menus for their commands and a place in its
// status bar.
// Threading: main thread only.

#include <QList>

class QAction;
class QWidget;

// The menus other parts of the program add their commands to.
enum class TMenuPlace {
    Radio,     // "&Radio", a group above "Preferences"
    Controls,  // "&Controls", at its end
    Favorites, // "&Favorites", right after its commands, above the favourite stations
    History,   // "&History", right after its commands, above the stations played
    Popup,     // the readout's pop-up menu, at its end
    Tray       // the tray icon's menu, above "Exit"
};

// Whether commands start a group of their own (after a separator) or join the group added last.
enum class TMenuGroup { Own, Joined };

class TMainWindowPort {
public:
    virtual ~TMainWindowPort() = default;
    // The main window.
    virtual QWidget* Window() = 0;
    // Adds commands (or, as its menuAction, a submenu) to one of the window's menus at the place
    // `place` names, in a group of their own unless `group` says to join the group added last at
    // the end of "&Controls". In Favorites and History they join the menu's own commands. The
    // window takes no ownership.
    virtual void AddMenuEntries(TMenuPlace place, const QList<QAction*>& actions,
                                TMenuGroup group = TMenuGroup::Own) = 0;
    void AddMenuEntry(TMenuPlace place, QAction* action) { AddMenuEntries(place, {action}); }
    // Adds a pane to the status bar, before its last pane; the bar takes ownership.
    virtual void AddStatusPane(QWidget* pane) = 0;
};
