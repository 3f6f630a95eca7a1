#pragma once
// The notification-area icon of the main window: the program's icon with the tray menu, a tool
// tip that names the station and the song playing, and a click that shows the window or, when
// it is the active window, hides it into the tray. Desktops without a notification area (or
// without a host for the desktop's status-icon protocol) get no icon, and the window is never
// hidden there: minimising keeps its task bar button. Should the notification area go away
// while the window is hidden in it, the window comes back.
// Threading: main thread only.

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    // `window` is the main window; `menu` the tray menu (neither is owned).
    TTrayIcon(QWidget& window, QMenu& menu, const QIcon& icon, QObject* parent = nullptr);
    ~TTrayIcon() override;

    // Whether the desktop shows tray icons now.
    static bool Available();
    // The icon; null where the desktop shows none.
    QSystemTrayIcon* Icon() const { return FIcon; }

    // How far the station is: stopped (or not started), connecting, or playing.
    enum class TPlay { Off, Connecting, Playing };
    // The station loaded (empty: none) and the player's state as the window shows it; the
    // stream title is kept while the station connects again and plays, and shown while it
    // plays.
    void SetStation(const QString& station, const QString& stateName, TPlay play);
    // The stream title of the station (empty: none).
    void SetTitle(const QString& title);
    // What the tool tip says: the program's name, the station (with its state unless it
    // plays) and the stream title, one a line.
    QString ToolTip() const;

    // A click on the icon: shows, restores and activates the window, or hides the active
    // window into the tray.
    void Toggle();
    // Whether the window is hidden in the tray.
    bool WindowHidden() const;
    // Takes the icon off the desktop (the window closes).
    void Remove();

private:
    void UpdateToolTip();
    void ShowWindow();
    void CheckHostWhileHidden();

    QWidget& FWindow;
    QSystemTrayIcon* FIcon = nullptr;
    QTimer* FHostCheck = nullptr;
    QString FStation;
    QString FStateName;
    TPlay FPlay = TPlay::Off;
    QString FTitle;
    bool FHidden = false;
};
