#pragma once
// logind's manager on the private bus, as far as the player uses it: hands out inhibitor locks
// (the write end of a pipe whose read end the test watches; a lock is gone when every copy of
// the write end is closed) and announces sleep and waking.

#include "DesktopTestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace desktoptest {

class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    FakeLogind()
        : FBus(QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress()),
                                             QStringLiteral("fake-logind"))) {
        FRegistered = FBus.registerObject(QStringLiteral("/org/freedesktop/login1"), this,
                                          QDBusConnection::ExportAllSlots) &&
                      FBus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~FakeLogind() override {
        for (int fd : ReadEnds)
            ::close(fd);
        FBus.unregisterService(QStringLiteral("org.freedesktop.login1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    }
    bool Registered() const { return FRegistered; }
    // Whether the last lock handed out has been let go.
    bool LastReleased() const {
        if (ReadEnds.isEmpty())
            return false;
        pollfd p{ReadEnds.last(), POLLIN, 0};
        char byte;
        return ::poll(&p, 1, 0) == 1 && ::read(ReadEnds.last(), &byte, 1) == 0;
    }
    // The signal PrepareForSleep: true before the computer sleeps, false once it woke.
    void PrepareForSleep(bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        FBus.send(signal);
    }
    QStringList Calls; // "what|who|why|mode"
    QList<int> ReadEnds;

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        Calls << QStringList{what, who, why, mode}.join(QLatin1Char('|'));
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return {};
        ReadEnds << fds[0];
        QDBusUnixFileDescriptor lock(fds[1]); // a copy
        ::close(fds[1]);
        return lock;
    }

private:
    QDBusConnection FBus;
    bool FRegistered = false;
};

} // namespace desktoptest
