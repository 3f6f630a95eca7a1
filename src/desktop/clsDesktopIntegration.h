#pragma once
// The player on today's Linux desktops: media controls on the session bus, title notifications,
// the sleep timer with its menus, and playing what the desktop or a second start hands over
// (stream addresses and playlist files). Installed once the main window has started up; a
// client of the player's front (its signals and entries) that knows the window only as a
// TMainWindowPort.
// Threading: main thread only.

#include "clsSleepTimer.h"
#include "glbDecl.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class TAlarmService;
class TEqualizerService;
class TLocationOpener;
class TMainWindowPort;
class TMprisLink;
class TMprisService;
class TRadioConfig;
class TRadioFront;
class TSingleInstance;
class TSleepWatcher;
class TSystemReachability;
class TTitleNotifier;

class TDesktopIntegration : public QObject {
    Q_OBJECT
public:
    TDesktopIntegration(TRadioFront& front, TMainWindowPort& window, TRadioConfig& config,
                        TSleepTimerClock clock = {},
                        QDBusConnection bus = QDBusConnection::sessionBus());
    ~TDesktopIntegration() override;

    // Plays the first of `locations` that can be played; those before it are reported in the
    // readout. False when none played.
    bool OpenLocations(const QStringList& locations);
    // "open" requests of later starts play here, those held by `instance` first.
    void Listen(TSingleInstance& instance);

    TMprisService& Mpris() const { return *FMpris; }
    TAlarmService& Alarm() const { return *FAlarm; }
    TEqualizerService& Equalizer() const { return *FEqualizer; }
    TSleepTimer& SleepTimer() { return FSleepTimer; }
    QMenu* SleepTimerMenu() const { return FSleepMenu; }
    // The choice items of the submenu ("Off", "15 minutes", ...) and "Time Left".
    QList<QAction*> SleepTimerChoices() const;
    QAction* TimeLeftAction() const { return FTimeLeft; }
    // The folder the station icons are saved in for the media controls; empty: none is saved.
    const QString& ArtFolder() const { return FArtFolder; }
    // The file of the current station's icon; empty: none.
    const QString& ArtFile() const { return FArtFile; }

private:
    void BuildSleepTimerMenu();
    void SleepTimerChanged(int minutes);
    void ShowTimeLeft();
    void FadeStream(double factor);
    void SleepTimerExpired();
    void StationIconArrived(const QByteArray& data);
    void StreamTitleArrived(const QString& title);
    void FollowSession();
    void LikeRequested(const QString& stationKey, const QString& stationName, const QString& title);

    TRadioFront& FFront;
    TMainWindowPort& FWindow;
    TRadioConfig& FConfig;
    std::unique_ptr<TLocationOpener> FOpener;
    std::unique_ptr<TMprisService> FMpris;
    std::unique_ptr<TMprisLink> FMprisLink;
    std::unique_ptr<TTitleNotifier> FNotifier;
    TSleepTimer FSleepTimer;
    QMenu* FSleepMenu = nullptr;
    QActionGroup* FSleepChoices = nullptr;
    QAction* FTimeLeft = nullptr;
    std::unique_ptr<TAlarmService> FAlarm;
    std::unique_ptr<TEqualizerService> FEqualizer;
    std::unique_ptr<TSystemReachability> FReachability;
    std::unique_ptr<TSleepWatcher> FSleepWatcher;
    QString FArtFolder;
    QString FArtFile;
    Cardinal FArtSession = 0; // the session number the icon file belongs to
};

// The program entry's one call: the integration for the started window, listening to later
// starts, and what the command line asked to play.
std::unique_ptr<TDesktopIntegration> InstallDesktopIntegration(TRadioFront& front,
                                                               TMainWindowPort& window,
                                                               TSingleInstance& instance,
                                                               const QStringList& startupLocations);
