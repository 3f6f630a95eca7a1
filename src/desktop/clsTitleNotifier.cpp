/*
 * Sends stream titles to the freedesktop notification service over D-Bus. It keeps one bubble id
 * per station key, so each Notify replaces that station's previous bubble. At most one call is in
 * flight: FWaiting is set while GetCapabilities or a Notify is pending. Titles that arrive
 * meanwhile overwrite the single FNext slot, so only the newest is sent when the reply comes.
 * FShown maps each returned id to its request, which ActionInvoked uses to turn a Like click into
 * LikeRequested.
 */
#include "clsTitleNotifier.h"

#include "uiAppTitle.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString LikeAction = QStringLiteral("like");
// -1 leaves the expiry time to the notification server.
constexpr int ExpireDefault = -1;

} // namespace

TTitleNotifier::TTitleNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), FBus(std::move(bus)) {
    // Without a connected bus the notifier stays idle, and Show returns at once.
    if (!FBus.isConnected())
        return;
    FBus.connect(Service, Path, Service, QStringLiteral("ActionInvoked"), this,
                 SLOT(ActionInvoked(uint, QString)));
    // titles wait until it is known whether the body is markup (and so needs escaping)
    FWaiting = true;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("GetCapabilities"));
    // Waits up to 5000 ms. An error or timeout leaves markup and actions off and still releases
    // the queued title.
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        FMarkup = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
        FActions = !reply.isError() && reply.value().contains(QStringLiteral("actions"));
        FWaiting = false;
        SendNext();
    });
}

void TTitleNotifier::Show(const QString& stationKey, const QString& stationName,
                          const QString& title, const QString& iconPath, bool offerLike) {
    // Empty titles are dropped.
    if (title.isEmpty() || !FBus.isConnected())
        return;
    TRequest request{stationKey, stationName, title, iconPath, offerLike};
    // While a call is pending only the newest request is kept; an older queued one is replaced.
    if (FWaiting) {
        // the bubble's id is not known yet: the newest title follows once it is
        FNext = std::move(request);
        return;
    }
    Send(request);
}

void TTitleNotifier::Send(const TRequest& request) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    // An id of 0 asks for a new bubble. A stored id makes the server replace that station's
    // bubble.
    const uint replaces = FBubbleIds.value(request.StationKey, 0);
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quorvanel-radio"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-quorvanel.title"));
    QString icon = QStringLiteral("quorvanel-radio");
    if (!request.IconPath.isEmpty()) {
        // The icon file goes out as a file URL, used both as the application icon and as the
        // image-path hint.
        icon = QUrl::fromLocalFile(request.IconPath).toString();
        hints.insert(QStringLiteral("image-path"), icon);
    }
    QStringList actions;
    if (FActions && request.OfferLike)
        actions << LikeAction << tr("Like This Song");
    // a service that reads markup gets the title as text
    call << AppTitle() << replaces << icon << request.StationName
         << (FMarkup ? request.Title.toHtmlEscaped() : request.Title) << actions << hints
         << ExpireDefault;
    // Holds later titles until this Notify answers, so the returned id is stored before the
    // station's next title looks it up.
    FWaiting = true;
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                // An error or an id of 0 leaves the station's stored id as it was.
                if (!reply.isError() && reply.value() != 0) {
                    FBubbleIds.insert(request.StationKey, reply.value());
                    FShown.insert(reply.value(), request);
                }
                FWaiting = false;
                SendNext();
            });
}

void TTitleNotifier::SendNext() {
    if (!FNext)
        return;
    // std::exchange empties FNext before Send sets FWaiting again, so a title arriving during this
    // send lands in the now empty slot.
    const TRequest next = *std::exchange(FNext, std::nullopt);
    Send(next);
}

void TTitleNotifier::ActionInvoked(uint id, const QString& actionKey) {
    const auto shown = FShown.constFind(id);
    // Ignores other actions, ids this notifier did not record, and bubbles sent without the Like
    // offer.
    if (actionKey != LikeAction || shown == FShown.constEnd() || !shown->OfferLike)
        return;
    Q_EMIT LikeRequested(shown->StationKey, shown->StationName, shown->Title);
}
