/*
 * Carries the MPRIS state across the bus. The program's TMprisState is the source of every value
 * the adaptors read. Each SetState compares the player properties with the set last announced and
 * sends one PropertiesChanged holding only the differences. Nothing reaches the bus until Register
 * succeeds, but values are still tracked before that.
 */
#include "clsMprisService.h"

#include "clsMprisAdaptors.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

#include <algorithm>
#include <cmath>
#include <utility>

const QString TMprisService::ServiceName = QStringLiteral("org.mpris.MediaPlayer2.quorvanel_radio");
const QString TMprisService::ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString TMprisService::RootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString TMprisService::PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

namespace {

// This is the track id MPRIS uses when there is no current track.
const QString NoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

} // namespace

TMprisService::TMprisService(QDBusConnection bus, QObject* parent)
    : QObject(parent), FBus(std::move(bus)) {
    // These adaptors are children of this object, and Register exports them with ExportAdaptors.
    new TMprisRootAdaptor(this);
    new TMprisPlayerAdaptor(this);
    // Starting from the default state's values means the first SetState announces only what
    // differs from them.
    FPublished = PlayerProperties();
}

TMprisService::~TMprisService() {
    if (FRegistered) {
        FBus.unregisterObject(ObjectPath);
        FBus.unregisterService(ServiceName);
    }
}

bool TMprisService::Register() {
    if (FRegistered)
        return true;
    if (!FBus.isConnected())
        return false;
    if (!FBus.registerObject(ObjectPath, this, QDBusConnection::ExportAdaptors))
        return false;
    // If the name is taken, the exported object is withdrawn again, so a failed Register leaves
    // neither registration in place.
    if (!FBus.registerService(ServiceName)) {
        FBus.unregisterObject(ObjectPath);
        return false;
    }
    FRegistered = true;
    return true;
}

// ---- What the program sets -----------------------------------------------------------------

void TMprisService::SetState(const TMprisState& state) {
    FState = state;
    Publish();
}

void TMprisService::RequestVolume(double value) {
    // NaN and infinities are dropped; 1.3 is passed on as 1.0 and -0.2 as 0.0.
    if (std::isfinite(value))
        Q_EMIT VolumeRequested(std::clamp(value, 0.0, 1.0));
}

// ---- Values --------------------------------------------------------------------------------

QVariantMap TMprisService::Metadata() const {
    QVariantMap metadata;
    if (!FState.Track.Present) {
        metadata.insert(QStringLiteral("mpris:trackid"),
                        QVariant::fromValue(QDBusObjectPath(NoTrack)));
        return metadata;
    }
    metadata.insert(QStringLiteral("mpris:trackid"),
                    QVariant::fromValue(QDBusObjectPath(
                        QStringLiteral("/org/quorvanel/radio/track/%1").arg(FState.Track.Number))));
    metadata.insert(QStringLiteral("xesam:title"), FState.Track.Title);
    // The artist goes out as a list of one name.
    metadata.insert(QStringLiteral("xesam:artist"), QStringList{FState.Track.Artist});
    if (!FState.Track.Url.isEmpty())
        metadata.insert(QStringLiteral("xesam:url"), FState.Track.Url);
    if (!FState.Track.ArtUrl.isEmpty())
        metadata.insert(QStringLiteral("mpris:artUrl"), FState.Track.ArtUrl);
    return metadata;
}

QStringList TMprisService::SupportedUriSchemes() {
    return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mms"),
            QStringLiteral("file")};
}

QStringList TMprisService::SupportedMimeTypes() {
    return {QStringLiteral("audio/x-mpegurl"), QStringLiteral("audio/mpegurl"),
            QStringLiteral("audio/x-scpls"),   QStringLiteral("audio/x-ms-asx"),
            QStringLiteral("video/x-ms-asf"),  QStringLiteral("audio/x-ms-wax")};
}

// ---- Change announcements ------------------------------------------------------------------

QVariantMap TMprisService::PlayerProperties() const {
    // Only the player properties that can change are listed here; constant ones such as Rate are
    // never announced.
    return {{QStringLiteral("PlaybackStatus"), PlaybackStatus()},
            {QStringLiteral("Metadata"), Metadata()},
            {QStringLiteral("Volume"), Volume()},
            {QStringLiteral("CanGoNext"), CanGoNext()},
            {QStringLiteral("CanGoPrevious"), CanGoPrevious()},
            {QStringLiteral("CanPlay"), CanPlay()},
            {QStringLiteral("CanPause"), CanPlay()}};
}

void TMprisService::Publish() {
    const QVariantMap after = PlayerProperties();
    // The snapshot is replaced even while unregistered, so later announcements compare against the
    // current values.
    const QVariantMap before = std::exchange(FPublished, after);
    if (!FRegistered)
        return;
    QVariantMap changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    if (changed.isEmpty())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The signal's arguments are the interface, the changed values, and an empty list of
    // invalidated names.
    signal << PlayerInterface << changed << QStringList();
    FBus.send(signal);
}
