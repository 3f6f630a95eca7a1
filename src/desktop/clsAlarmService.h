#pragma once
// The wake-up alarm in the running program: "Alarm..." in the "&Controls" and tray menus, the
// next alarm in the status bar and the tray menu (through the main window's port), the ringing
// alarm's bubble with Snooze and Stop, the station and the volume through the player's front,
// the built-in alarm sound, the idle inhibitor, and the settings kept in the options file.
// Threading: main thread only; the alarm sound is made on a pool thread and handed back.

#include "clsAlarm.h"
#include "glbDecl.h"
#include "uiStatusPanes.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class TAlarmNotifier;
class TIdleInhibitor;
class TMainWindowPort;
class TRadioConfig;
class TRadioFront;

class TAlarmService : public QObject {
    Q_OBJECT
public:
    // `clock` null: the system's. The notifications go over `sessionBus`, the inhibitor over
    // `systemBus`.
    TAlarmService(TRadioFront& front, TMainWindowPort& window, TRadioConfig& config,
                  std::unique_ptr<TAlarmClock> clock = nullptr,
                  QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                  QDBusConnection systemBus = QDBusConnection::systemBus());
    ~TAlarmService() override;

    TAlarm& Alarm() { return *FAlarm; }
    QAction* AlarmAction() const { return FAlarmAction; }
    QAction* NextAlarmAction() const { return FNextAction; }
    QAction* StopAction() const { return FStopAction; }
    QAction* SnoozeAction() const { return FSnoozeAction; }
    TStatusTextPane* Pane() const { return FPane.data(); }
    TIdleInhibitor& Inhibitor() const { return *FInhibitor; }
    // The built-in alarm sound's stream; 0 while it does not play.
    unsigned SoundStream() const { return FSound; }

    // Opens the dialog; takes its settings when accepted.
    void ShowDialog();
    // Takes new settings (from the dialog) and keeps them in the options file.
    void Apply(TAlarmSettings settings);

private:
    TAlarmOps MakeOps();
    bool PlayStation(unsigned uid);
    void SetVolume(int percent);
    bool StartSound(int percent);
    void StopSound();
    void Store(const TAlarmSettings& settings);
    void AlarmChanged();
    QString StationName(unsigned uid) const;
    void PlayerChanged();

    TRadioFront& FFront;
    TMainWindowPort& FPort;
    TRadioConfig& FConfig;
    std::unique_ptr<TAlarmClock> FClock;
    std::unique_ptr<TAlarm> FAlarm;
    std::unique_ptr<TAlarmNotifier> FNotifier;
    std::unique_ptr<TIdleInhibitor> FInhibitor;
    QAction* FAlarmAction = nullptr;
    QAction* FNextAction = nullptr;
    QAction* FSnoozeAction = nullptr;
    QAction* FStopAction = nullptr;
    QPointer<TStatusTextPane> FPane; // the status bar owns it while the service lives
    unsigned FSound = 0;
    int FSoundRequest = 0; // counts requests, so that a late sound for a stopped alarm is freed
    QString FRingingStation;
    // The number of the player's session when the alarm started its station: another one is
    // the listener's.
    Cardinal FAlarmSession = 0;
    bool FAlarmActing = false; // the alarm itself plays or stops: not the listener
};
