/*
 * Registers an object on its own named connection to the private bus, exports all its slots under
 * the notifications interface and claims the service name. Notify records each call in Bubbles and
 * hands out ids; CloseNotification records ids in Closed. Invoke broadcasts ActionInvoked from the
 * same connection. Registered() is true only when both the object and the service name were
 * registered.
 */
#pragma once
// The desktop's notification service on the private bus, as far as the player uses it: records
// every bubble and every closing, and answers a bubble's button as the desktop would.

#include "DesktopTestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace desktoptest {

struct Bubble {
    // Zero for a new bubble, otherwise the id of the bubble it replaces.
    uint Replaces;
    uint Id;
    QString AppIcon;
    QString Summary;
    QString Body;
    QStringList Actions; // key, caption, key, caption, ...
    QVariantMap Hints;
    int Timeout = -1;
};

class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    FakeNotifications()
        : FBus(QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress()),
                                             QStringLiteral("fake-notifications"))) {
        // Because of &&, the service name is not claimed if registering the object failed.
        FRegistered = FBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                          QDBusConnection::ExportAllSlots) &&
                      FBus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~FakeNotifications() override {
        FBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        // Drops the connection opened in the constructor, by its name.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }
    bool Registered() const { return FRegistered; }
    // The user clicks the button `key` of bubble `id`.
    void Invoke(uint id, const QString& key) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << key;
        FBus.send(signal);
    }

    QList<Bubble> Bubbles;
    QList<uint> Closed;
    // GetCapabilities returns this list as it stands, so a test can change it before the player
    // asks.
    QStringList Capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")};

public Q_SLOTS:
    QStringList GetCapabilities() { return Capabilities; }
    uint Notify(const QString&, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        // A nonzero replaces is echoed back as the id; otherwise the counter advances from 100, so
        // the first new bubble gets 101 and the next 102, and replacing calls leave the counter
        // alone.
        const uint id = replaces != 0 ? replaces : ++FLastId;
        Bubbles << Bubble{replaces, id, icon, summary, body, actions, hints, timeout};
        return id;
    }
    void CloseNotification(uint id) { Closed << id; }

private:
    QDBusConnection FBus;
    bool FRegistered = false;
    uint FLastId = 100;
};

} // namespace desktoptest
