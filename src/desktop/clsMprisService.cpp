#include "clsMprisService.h"

#include "clsMprisAdaptors.h"
#include "clsSessionSource.h"
#include "clsStation.h"
#include "frmRadioMain.h"
#include "uiApplication.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

const QString TMprisService::ServiceName = QStringLiteral("org.mpris.MediaPlayer2.quorvanel_radio");
const QString TMprisService::ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString TMprisService::RootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString TMprisService::PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

namespace {

const QString NoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

void Trigger(QAction* action) {
    if (action && action->isEnabled())
        action->trigger();
}

} // namespace

TMprisService::TMprisService(TRadioMainForm& form, std::function<void(const QString&)> openUri,
                             QDBusConnection bus, QObject* parent)
    : QObject(parent), FForm(form), FOpenUri(std::move(openUri)), FBus(std::move(bus)) {
    new TMprisRootAdaptor(this);
    new TMprisPlayerAdaptor(this);
    connect(&form, &TRadioMainForm::PlayerStateApplied, this, [this] { Refresh(); });
    connect(&form, &TRadioMainForm::StreamTitleChanged, this, &TMprisService::StreamTitleArrived);
    connect(form.VolumeBar(), &QScrollBar::valueChanged, this, [this] { Refresh(); });
    const TMainActions& a = form.Actions();
    for (QAction* action : {a.aPlay, a.aStop, a.aPreviousStation, a.aNextStation})
        connect(action, &QAction::changed, this, [this] { Refresh(); });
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
    if (!FBus.registerService(ServiceName)) {
        FBus.unregisterObject(ObjectPath);
        return false;
    }
    FRegistered = true;
    return true;
}

void TMprisService::SetArtUrl(const QString& url) {
    FArtUrl = url;
    Refresh();
}

// ---- Values --------------------------------------------------------------------------------

QString TMprisService::PlaybackStatus() const {
    switch (FForm.RadioPlayer().State()) {
    case rpsConnecting:
    case rpsPlaying:
        return QStringLiteral("Playing");
    case rpsPaused:
        return QStringLiteral("Paused");
    default:
        return QStringLiteral("Stopped");
    }
}

QVariantMap TMprisService::Metadata() const {
    QVariantMap metadata;
    const TRadioSession* session = FForm.RadioPlayer().CurrentSession();
    if (!session) {
        metadata.insert(QStringLiteral("mpris:trackid"),
                        QVariant::fromValue(QDBusObjectPath(NoTrack)));
        return metadata;
    }
    const TStation& station = session->Station();
    metadata.insert(QStringLiteral("mpris:trackid"),
                    QVariant::fromValue(QDBusObjectPath(
                        QStringLiteral("/org/quorvanel/radio/track/%1").arg(FTrackNumber))));
    metadata.insert(QStringLiteral("xesam:title"),
                    FStreamTitle.isEmpty() ? station.Name() : FStreamTitle);
    metadata.insert(QStringLiteral("xesam:artist"), QStringList{station.Name()});
    QString url;
    if (session->IsPlaying() && session->CurrentSource())
        url = session->CurrentSource()->Location();
    if (url.isEmpty() && station.Sources().Count() > 0)
        url = station.Sources()[0].Location();
    if (!url.isEmpty())
        metadata.insert(QStringLiteral("xesam:url"), url);
    if (!FArtUrl.isEmpty())
        metadata.insert(QStringLiteral("mpris:artUrl"), FArtUrl);
    return metadata;
}

double TMprisService::Volume() const {
    const QScrollBar* bar = FForm.VolumeBar();
    const int span = bar->maximum() - bar->minimum();
    return span > 0 ? double(bar->value() - bar->minimum()) / span : 0.0;
}

void TMprisService::SetVolume(double value) {
    QScrollBar* bar = FForm.VolumeBar();
    if (!bar->isEnabled() || !std::isfinite(value))
        return;
    const double clamped = std::clamp(value, 0.0, 1.0);
    // moving the bar is what the user does: the volume control follows it
    bar->setValue(bar->minimum() + int(std::lround(clamped * (bar->maximum() - bar->minimum()))));
}

bool TMprisService::CanGoNext() const {
    return FForm.Actions().aNextStation->isEnabled();
}

bool TMprisService::CanGoPrevious() const {
    return FForm.Actions().aPreviousStation->isEnabled();
}

bool TMprisService::CanPlay() const {
    return FForm.RadioPlayer().HaveCurrentSession();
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

// ---- Methods -------------------------------------------------------------------------------

void TMprisService::Raise() {
    FForm.BringToFront();
}

void TMprisService::Quit() {
    // after the reply has gone: closing ends the program
    QTimer::singleShot(0, &FForm, [form = &FForm] { form->close(); });
}

void TMprisService::Play() {
    Trigger(FForm.Actions().aPlay);
}

void TMprisService::Pause() {
    // a live stream has no pause: it stops
    Stop();
}

void TMprisService::PlayPause() {
    const TRadioPlayerState state = FForm.RadioPlayer().State();
    if (state == rpsPlaying || state == rpsConnecting)
        Stop();
    else
        Play();
}

void TMprisService::Stop() {
    Trigger(FForm.Actions().aStop);
}

void TMprisService::Next() {
    Trigger(FForm.Actions().aNextStation);
}

void TMprisService::Previous() {
    Trigger(FForm.Actions().aPreviousStation);
}

void TMprisService::OpenUri(const QString& uri) {
    if (FOpenUri)
        GuardedCall([&] { FOpenUri(uri); });
}

// ---- Change announcements ------------------------------------------------------------------

void TMprisService::StreamTitleArrived(const QString& title) {
    FollowSession();
    if (title == FStreamTitle)
        return;
    FStreamTitle = title;
    ++FTrackNumber;
    Refresh();
}

void TMprisService::FollowSession() {
    const TRadioSession* session = FForm.RadioPlayer().CurrentSession();
    if (session == FSession)
        return;
    FSession = session;
    FStreamTitle.clear();
    FArtUrl.clear();
    ++FTrackNumber;
}

void TMprisService::Refresh() {
    FollowSession();
    const QVariantMap now = PlayerProperties();
    const QVariantMap before = std::exchange(FPublished, now);
    Announce(PlayerInterface, before, now);
}

QVariantMap TMprisService::PlayerProperties() const {
    return {{QStringLiteral("PlaybackStatus"), PlaybackStatus()},
            {QStringLiteral("Metadata"), Metadata()},
            {QStringLiteral("Volume"), Volume()},
            {QStringLiteral("CanGoNext"), CanGoNext()},
            {QStringLiteral("CanGoPrevious"), CanGoPrevious()},
            {QStringLiteral("CanPlay"), CanPlay()},
            {QStringLiteral("CanPause"), CanPlay()}};
}

void TMprisService::Announce(const QString& interface, const QVariantMap& before,
                             const QVariantMap& after) {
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
    signal << interface << changed << QStringList();
    FBus.send(signal);
}
