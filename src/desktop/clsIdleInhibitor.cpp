/*
 * Asks logind for an idle inhibitor lock without blocking. SetHeld(true) sends one Inhibit call
 * and keeps the reply's descriptor as the lock, SetHeld(false) drops it, and Answered reports each
 * outcome.
 */
#include "clsIdleInhibitor.h"

#include "uiAppTitle.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

TIdleInhibitor::TIdleInhibitor(QDBusConnection bus, QObject* parent)
    : QObject(parent), FBus(std::move(bus)) {}

void TIdleInhibitor::SetHeld(bool held, const QString& why) {
    FWanted = held;
    if (!held) {
        FLock = QDBusUnixFileDescriptor(); // closing the descriptor ends the lock
        return;
    }
    // A lock that is held, or a request still pending, is not asked for a second time.
    if (FLock.isValid() || FAsking)
        return;
    if (!FBus.isConnected()) {
        Q_EMIT Answered(false, tr("The system bus cannot be reached"));
        return;
    }
    const QString service = QStringLiteral("org.freedesktop.login1");
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // Inhibit's arguments are what is blocked, who blocks it, why, and the mode; the call gives up
    // after 10000 ms.
    call << QStringLiteral("idle") << AppTitle() << why << QStringLiteral("block");
    FAsking = true;
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        FAsking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        if (reply.isError()) {
            Q_EMIT Answered(false, reply.error().message());
            return;
        }
        // let go meanwhile: the descriptor closes as the reply goes
        if (FWanted)
            FLock = reply.value();
        // This reports false when the lock was let go while the reply was pending.
        Q_EMIT Answered(FLock.isValid(), QString());
    });
}
