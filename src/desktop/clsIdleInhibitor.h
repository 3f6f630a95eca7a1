#pragma once
// Keeps the computer from going to sleep when idle, through logind's inhibitor locks
// (org.freedesktop.login1 Manager.Inhibit on the system bus): the lock lasts while its file
// descriptor is open. A program cannot wake a computer that is already asleep; this only keeps
// it from falling asleep on its own.
// Threading: main thread only.

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

class TIdleInhibitor : public QObject {
    Q_OBJECT
public:
    explicit TIdleInhibitor(QDBusConnection bus = QDBusConnection::systemBus(),
                            QObject* parent = nullptr);

    // Takes the lock (once; the request goes out without waiting) giving `why` as the reason,
    // or lets it go.
    void SetHeld(bool held, const QString& why = QString());
    bool Wanted() const { return FWanted; }
    // The service granted the lock and it is held.
    bool Held() const { return FLock.isValid(); }

Q_SIGNALS:
    // The lock was granted, or refused with `error` (logged by the caller).
    void Answered(bool held, const QString& error);

private:
    QDBusConnection FBus;
    bool FWanted = false;
    bool FAsking = false;
    QDBusUnixFileDescriptor FLock;
};
