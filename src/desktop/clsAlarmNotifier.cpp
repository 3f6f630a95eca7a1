/*
 * Shows and withdraws the alarm bubble through the session bus's org.freedesktop.Notifications
 * service. Show sends Notify asynchronously and keeps the returned id in FId; Close sends
 * CloseNotification for that id, or, while the reply is still pending, sets FCloseWhenKnown so the
 * reply handler closes it. The service's ActionInvoked and NotificationClosed signals are matched
 * against FId, turning the two buttons into SnoozeClicked and StopClicked. Without a connected bus
 * every call does nothing.
 */
#include "clsAlarmNotifier.h"

#include "uiAppTitle.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString SnoozeKey = QStringLiteral("snooze");
const QString StopKey = QStringLiteral("stop");
// An expiry of 0 asks the service never to expire the bubble; urgency 2 is critical.
constexpr int ExpireNever = 0;
constexpr uchar UrgencyCritical = 2;

} // namespace

TAlarmNotifier::TAlarmNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), FBus(std::move(bus)) {
    // Without a connection no signals are subscribed, and Show and Close return at once.
    if (!FBus.isConnected())
        return;
    FBus.connect(Service, Path, Service, QStringLiteral("ActionInvoked"), this,
                 SLOT(ActionInvoked(uint, QString)));
    FBus.connect(Service, Path, Service, QStringLiteral("NotificationClosed"), this,
                 SLOT(NotificationClosed(uint, uint)));
}

TAlarmNotifier::~TAlarmNotifier() {
    Close();
}

void TAlarmNotifier::Show(const QString& summary, const QString& body, bool snooze) {
    if (!FBus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    QStringList actions;
    // The actions list alternates an action key and its button label.
    if (snooze)
        actions << SnoozeKey << tr("Snooze");
    actions << StopKey << tr("Stop");
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quorvanel-radio"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-quorvanel.alarm"));
    // Sent as a byte, the type the notification protocol expects for urgency; resident keeps the
    // bubble up after a button is pressed.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(UrgencyCritical));
    hints.insert(QStringLiteral("resident"), true);
    // FId is the replaces id: 0 creates a bubble, a known id replaces the shown one; the body is
    // escaped because servers may interpret markup.
    call << AppTitle() << FId << QStringLiteral("quorvanel-radio") << summary
         << body.toHtmlEscaped() << actions << hints << ExpireNever;
    // Marked shown before the reply so a Close in between is deferred, and a deferred close meant
    // for an earlier bubble is dropped.
    FShown = true;
    FCloseWhenKnown = false;
    // Five second timeout; the watcher is parented to the notifier and deleted once finished.
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        // An error or a zero id leaves FId as it was; a Close requested meanwhile is carried out
        // now.
        if (!reply.isError() && reply.value() != 0)
            FId = reply.value();
        if (FCloseWhenKnown)
            Close();
    });
}

void TAlarmNotifier::Close() {
    if (!FShown || !FBus.isConnected())
        return;
    if (FId == 0) {
        // its id is on its way
        FCloseWhenKnown = true;
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("CloseNotification"));
    call << FId;
    // NoBlock sends without waiting for a reply, so local state is reset at once.
    FBus.call(call, QDBus::NoBlock);
    FId = 0;
    FShown = false;
    FCloseWhenKnown = false;
}

void TAlarmNotifier::ActionInvoked(uint id, const QString& key) {
    // The service broadcasts for every application's bubbles, so only the current id counts;
    // unknown keys are ignored.
    if (id == 0 || id != FId)
        return;
    if (key == SnoozeKey)
        Q_EMIT SnoozeClicked();
    else if (key == StopKey)
        Q_EMIT StopClicked();
}

void TAlarmNotifier::NotificationClosed(uint id, uint) {
    // FCloseWhenKnown is not touched here.
    if (id != 0 && id == FId) {
        // dismissed without an answer: the alarm goes on; the next Show brings a new bubble
        FId = 0;
        FShown = false;
    }
}
