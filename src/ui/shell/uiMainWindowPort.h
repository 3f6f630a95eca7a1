#pragma once
// What the parts of the program above the windows (the desktop integration) may ask of the main
// window without knowing it: the window itself as a plain widget (to raise, close or ask whether
// it is active) and a place in its menus for their commands.
// Threading: main thread only.

class QAction;
class QWidget;

// The menus other parts of the program add their commands to.
enum class TMenuPlace {
    Radio,     // "&Radio", above its last group ("Exit")
    Controls,  // "&Controls", at its end
    Favorites, // "&Favorites", after its commands, above the favourite stations
    History,   // "&History", after its commands, above the stations played
    Tray       // the tray icon's menu, above "Exit"
};

class TMainWindowPort {
public:
    virtual ~TMainWindowPort() = default;
    // The main window.
    virtual QWidget* Window() = 0;
    // Adds a command (or, as its menuAction, a submenu) to one of the window's menus, in a
    // group of its own at the place `place` names. The window takes no ownership.
    virtual void AddMenuEntry(TMenuPlace place, QAction* action) = 0;
};
