/*
 * Builds and owns the desktop services around the player: network reachability, the location
 * opener, the media-control service and its link, title notifications, the alarm, the equalizer,
 * the sleep watcher and the sleep timer with its submenu. It follows the player's front for
 * station icons, stream titles and station changes. Icons are saved under a content-hash file name
 * for the media controls, and titles become notifications while the window is inactive. Locations
 * from the command line and from later starts are queued to the opener. The sleep timer's
 * callbacks point into this object and are cleared in the destructor.
 */
#include "clsDesktopIntegration.h"

#include "clsAlarmService.h"
#include "clsConfig.h"
#include "clsEqualizerService.h"
#include "clsExtraOptions.h"
#include "clsLocationOpener.h"
#include "clsMprisLink.h"
#include "clsMprisService.h"
#include "clsOptions.h"
#include "clsRadioFront.h"
#include "clsSleepWatcher.h"
#include "clsStation.h"
#include "clsSystemReachability.h"
#include "clsTitleNotifier.h"
#include "uiApplication.h"
#include "uiMainWindowPort.h"
#include "uiSingleInstance.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cmath>

namespace {

// Example: 0 gives "Off", and 30 gives "30 minutes" through the translation's plural form.
QString ChoiceCaption(int minutes) {
    return minutes == 0
               ? QCoreApplication::translate("TDesktopIntegration", "Off")
               : QCoreApplication::translate("TDesktopIntegration", "%n minutes", nullptr, minutes);
}

} // namespace

TDesktopIntegration::TDesktopIntegration(TRadioFront& front, TMainWindowPort& window,
                                         TRadioConfig& config, TSleepTimerClock clock,
                                         QDBusConnection bus)
    : FFront(front), FWindow(window), FConfig(config), FSleepTimer(clock) {
    // the player waiting for the network hears when it is back
    FReachability = std::make_unique<TSystemReachability>();
    FOpener = std::make_unique<TLocationOpener>(front);
    // The media service, the title notifier and the alarm's notifications all use the one bus
    // passed in.
    FMpris = std::make_unique<TMprisService>(bus);
    // Open requests from the media controls go through the same opener as other locations.
    FMprisLink = std::make_unique<TMprisLink>(front, *FMpris, window.Window(),
                                              [this](const QString& uri) { FOpener->Open(uri); });
    FMpris->Register();
    FNotifier = std::make_unique<TTitleNotifier>(bus);
    connect(FNotifier.get(), &TTitleNotifier::LikeRequested, this,
            &TDesktopIntegration::LikeRequested);

    // station icons for the media controls: nothing is written when the configuration says so
    if (!config.ForceNoConfigWrite()) {
        // With a local configuration the cache sits beside it; otherwise it goes in the user's
        // cache folder. Without a folder, StationIconArrived saves nothing.
        const QString base =
            config.ForceLocalConfigDir()
                ? config.BaseConfigDir() + QStringLiteral("cache")
                : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                      QStringLiteral("/quorvanel-radio");
        FArtFolder = QDir::cleanPath(base + QStringLiteral("/station-icons"));
    }

    // Both callbacks capture this, and the destructor clears them.
    FSleepTimer.OnFade = [this](double factor) { FadeStream(factor); };
    FSleepTimer.OnExpired = [this] { SleepTimerExpired(); };
    connect(&FSleepTimer, &TSleepTimer::Changed, this, &TDesktopIntegration::SleepTimerChanged);
    // a timer does not outlive the run that set it
    config.Options().Extras()->SetSleepTimerMinutes(0);
    // the alarm and the equalizer come before the sleep timer, which ends the menus
    FAlarm = std::make_unique<TAlarmService>(front, window, config, nullptr, bus);
    FEqualizer = std::make_unique<TEqualizerService>(front, window, config);
    // stopping before the computer sleeps, playing again after it woke
    FSleepWatcher = std::make_unique<TSleepWatcher>(front);
    BuildSleepTimerMenu();

    connect(&front, &TRadioFront::StationIconArrived, this,
            &TDesktopIntegration::StationIconArrived);
    connect(&front, &TRadioFront::StreamTitleChanged, this,
            &TDesktopIntegration::StreamTitleArrived);
    // Clearing the icon file on a station change keeps notifications from showing the previous
    // station's icon.
    connect(&front, &TRadioFront::StationChanged, this, &TDesktopIntegration::FollowSession);
}

TDesktopIntegration::~TDesktopIntegration() {
    // The callbacks are cleared first because FSleepTimer is destroyed after the members declared
    // later, such as FAlarm, and both callbacks capture this.
    FSleepTimer.OnFade = nullptr;
    FSleepTimer.OnExpired = nullptr;
}

bool TDesktopIntegration::OpenLocations(const QStringList& locations) {
    // Stops at the first location the opener accepts, and the rest are not tried.
    for (const QString& location : locations)
        if (FOpener->Open(location))
            return true;
    return false;
}

void TDesktopIntegration::Listen(TSingleInstance& instance) {
    connect(&instance, &TSingleInstance::OpenRequested, this,
            [this](const QString& location) { FOpener->Open(location); });
    // requests that arrived while the window was being built or a first-run dialog was open
    // play once the window is up, in the order they came (the latest wins)
    const QStringList held = instance.ReleaseOpenRequests();
    // Deferred to the event loop, so the held requests run after the current start-up code, in the
    // order they were held.
    if (!held.isEmpty())
        QTimer::singleShot(0, this, [this, held] {
            for (const QString& location : held)
                FOpener->Open(location);
        });
}

// ---- Sleep timer ---------------------------------------------------------------------------

void TDesktopIntegration::BuildSleepTimerMenu() {
    // The menu is parented to the main window, and the action group to the menu.
    FSleepMenu = new QMenu(tr("Sleep Timer"), FWindow.Window());
    FSleepMenu->setObjectName(QStringLiteral("mmSleepTimer"));
    FSleepChoices = new QActionGroup(FSleepMenu);
    // Checking one choice unchecks the others. "Off" starts checked, matching the option the
    // constructor reset to 0.
    FSleepChoices->setExclusive(true);
    for (int minutes : TSleepTimer::Choices()) {
        QAction* action = FSleepMenu->addAction(ChoiceCaption(minutes));
        action->setCheckable(true);
        action->setChecked(minutes == 0);
        action->setData(minutes);
        FSleepChoices->addAction(action);
        // The chosen minutes go straight to the timer, with 0 for "Off".
        connect(action, &QAction::triggered, this, [this, minutes] { FSleepTimer.Start(minutes); });
    }
    FSleepMenu->addSeparator();
    FTimeLeft = FSleepMenu->addAction(tr("Time Left"));
    FTimeLeft->setObjectName(QStringLiteral("aSleepTimeLeft"));
    connect(FTimeLeft, &QAction::triggered, this, &TDesktopIntegration::ShowTimeLeft);
    // The remaining time is refreshed each time the menu opens, not while it stays open.
    connect(FSleepMenu, &QMenu::aboutToShow, this, [this] {
        FTimeLeft->setText(FSleepTimer.IsActive()
                               ? tr("Time Left: %1").arg(FSleepTimer.RemainingText())
                               : tr("Time Left"));
    });

    // "&Controls" gets it at its end, the tray menu above "Exit"
    FWindow.AddMenuEntry(TMenuPlace::Controls, FSleepMenu->menuAction());
    // The same menu action is listed in both menus.
    FWindow.AddMenuEntry(TMenuPlace::Tray, FSleepMenu->menuAction());
}

QList<QAction*> TDesktopIntegration::SleepTimerChoices() const {
    return FSleepChoices->actions();
}

void TDesktopIntegration::SleepTimerChanged(int minutes) {
    // Keeps the check mark in step with the timer, whatever changed it. A value matching no choice
    // checks nothing new.
    for (QAction* action : FSleepChoices->actions())
        if (action->data().toInt() == minutes)
            action->setChecked(true);
    // Kept in the options for this run only, because the constructor writes 0 on the next start.
    FConfig.Options().Extras()->SetSleepTimerMinutes(minutes);
    if (minutes > 0)
        FFront.Notify(tr("Sleep timer: playback stops in %n minutes", nullptr, minutes));
}

void TDesktopIntegration::ShowTimeLeft() {
    if (FSleepTimer.IsActive())
        FFront.Notify(tr("Sleep timer: playback stops in %1").arg(FSleepTimer.RemainingText()));
    else
        FFront.Notify(tr("Sleep timer is off"));
}

void TDesktopIntegration::FadeStream(double factor) {
    TVolumeControl& volume = FFront.Volume();
    // the stream's own volume, in either volume mode; the bar and a muted stream stay as they are
    const int normal = volume.EffectiveChannelVolume();
    volume.ChangeVolume(int(std::lround(normal * factor)), vmChannel);
}

void TDesktopIntegration::SleepTimerExpired() {
    // Playback is stopped only when the front allows it, but the notice is always shown.
    if (FFront.CanStop())
        GuardedCall([this] { FFront.Stop(); });
    FFront.Notify(tr("Sleep timer: playback stopped"));
}

// ---- Station icon and stream titles --------------------------------------------------------

// The icon file belongs to one session; another station has none until its icon arrives.
void TDesktopIntegration::FollowSession() {
    const Cardinal session = FFront.SessionNumber();
    // The icon file is cleared only when the session number changes, so a repeated StationChanged
    // for the same session keeps it.
    if (session != FArtSession) {
        FArtSession = session;
        FArtFile.clear();
    }
}

void TDesktopIntegration::StationIconArrived(const QByteArray& data) {
    // The session is followed first and the old file dropped, so an empty, unreadable or unsaved
    // image leaves no icon.
    FollowSession();
    FArtFile.clear();
    if (FArtFolder.isEmpty() || data.isEmpty())
        return;
    const QImage image = QImage::fromData(data);
    if (image.isNull())
        return;
    // named by content: no station text reaches the file name
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex()) +
        QStringLiteral(".png");
    const QString file = FArtFolder + QLatin1Char('/') + name;
    // The same data always gives the same name, so a known icon is reused without writing. A
    // failed folder creation or save leaves FArtFile empty.
    if (!QFileInfo::exists(file)) {
        if (!QDir().mkpath(FArtFolder) || !image.save(file, "PNG"))
            return;
    }
    FArtFile = file;
    // The media controls get the icon only after it exists on disk.
    FMprisLink->SetArtUrl(QUrl::fromLocalFile(file).toString());
}

void TDesktopIntegration::StreamTitleArrived(const QString& title) {
    // Nothing is shown when notifications are off in the options, when the window is active, or
    // when no station is playing.
    if (!FConfig.Options().Extras()->Notifications() || FWindow.Window()->isActiveWindow())
        return;
    const TStation* playing = FFront.PlayingStation();
    if (!playing)
        return;
    const TStation& station = *playing;
    // Example: UID 42 gives "uid:42", and a station without a UID is keyed by its name.
    const QString key = station.UID() != 0 ? QStringLiteral("uid:%1").arg(station.UID())
                                           : QStringLiteral("name:") + station.Name();
    FNotifier->Show(key, station.Name(), title, FArtFile, FFront.CanLikeSongs());
}

void TDesktopIntegration::LikeRequested(const QString& stationKey, const QString& stationName,
                                        const QString& title) {
    // Reverses the key above: "uid:42" gives 42, while a "name:" key or a non-numeric tail gives
    // 0.
    const Cardinal uid =
        stationKey.startsWith(QLatin1String("uid:")) ? stationKey.mid(4).toUInt() : 0;
    GuardedCall([&] { FFront.LikeSong(uid, stationName, title); });
}

// ---- Program entry -------------------------------------------------------------------------

std::unique_ptr<TDesktopIntegration>
InstallDesktopIntegration(TRadioFront& front, TMainWindowPort& window, TSingleInstance& instance,
                          const QStringList& startupLocations) {
    // Uses the global RadioConfig with the default sleep timer clock and session bus.
    auto integration = std::make_unique<TDesktopIntegration>(front, window, RadioConfig());
    if (!startupLocations.isEmpty()) {
        // The timer is tied to the integration object, so it does not fire if the integration is
        // deleted first.
        TDesktopIntegration* target = integration.get();
        // once the window is up, after a last station the start-up may have begun
        QTimer::singleShot(0, target,
                           [target, startupLocations] { target->OpenLocations(startupLocations); });
    }
    integration->Listen(instance); // what other starts asked for meanwhile comes after these
    return integration;
}
