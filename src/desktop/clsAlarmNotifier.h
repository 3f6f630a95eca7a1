#pragma once
// The ringing alarm's bubble on the session bus's notification service: it stays until answered
// and offers "Snooze" and "Stop"; the answers come back as signals.
// Threading: main thread only.

#include <QDBusConnection>
#include <QObject>
#include <QString>

class TAlarmNotifier : public QObject {
    Q_OBJECT
public:
    explicit TAlarmNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);
    ~TAlarmNotifier() override; // Close()

    // Shows (or replaces) the bubble; `snooze` offers the snooze button as well as Stop.
    void Show(const QString& summary, const QString& body, bool snooze);
    void Close();
    bool IsShown() const { return FShown; }

Q_SIGNALS:
    void SnoozeClicked();
    void StopClicked();

private Q_SLOTS:
    void ActionInvoked(uint id, const QString& key);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection FBus;
    uint FId = 0;        // the bubble's id, once the service told it
    bool FShown = false; // a bubble is up (or on its way)
    bool FCloseWhenKnown = false;
};
