/*
 * Listens for logind's PrepareForSleep signal on the given bus and, while awake, holds a
 * delay-type sleep inhibitor so the stop can finish before the computer suspends. When sleep
 * begins, Sleeping records the playing or connecting station (its UID and first source address),
 * stops playback through the front end and lets the lock go. On waking, Woken takes a new lock and
 * plays what was recorded. The lock arrives asynchronously, so none is held until the Inhibit
 * reply comes back. FResume is the only state carried across the sleep.
 */
#include "clsSleepWatcher.h"

#include "clsRadioFront.h"
#include "clsRadioPlayer.h"
#include "clsStation.h"
#include "gfLogEx.h"
#include "uiAppTitle.h"
#include "uiApplication.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString Login1 = QStringLiteral("org.freedesktop.login1");
const QString Login1Path = QStringLiteral("/org/freedesktop/login1");
const QString Login1Manager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

// Without a connected bus nothing is subscribed and no lock is taken, so Listening stays false.
TSleepWatcher::TSleepWatcher(TRadioFront& front, QDBusConnection bus)
    : FFront(front), FBus(std::move(bus)) {
    if (!FBus.isConnected())
        return;
    FListening = FBus.connect(Login1, Login1Path, Login1Manager, QStringLiteral("PrepareForSleep"),
                              this, SLOT(PrepareForSleep(bool)));
    if (FListening)
        TakeDelayLock();
}

TSleepWatcher::~TSleepWatcher() {
    if (FListening)
        FBus.disconnect(Login1, Login1Path, Login1Manager, QStringLiteral("PrepareForSleep"), this,
                        SLOT(PrepareForSleep(bool)));
}

// The reply carries a file descriptor, and keeping it valid is what holds the delay. The early
// return keeps repeated calls from stacking locks. A failed call is only logged at debug level and
// leaves FLock invalid.
void TSleepWatcher::TakeDelayLock() {
    if (FLock.isValid())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Login1, Login1Path, Login1Manager,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << AppTitle()
         << QStringLiteral("Stopping the stream and closing the recording")
         << QStringLiteral("delay");
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        if (reply.isValid())
            FLock = reply.value();
        else
            LogFmt(QStringLiteral("No sleep delay lock: %s"), {reply.error().message()}, lvDebug);
        w->deleteLater();
    });
}

// logind sends true just before suspending and false after resuming.
void TSleepWatcher::PrepareForSleep(bool sleeping) {
    GuardedCall([&] {
        if (sleeping)
            Sleeping();
        else
            Woken();
    });
}

void TSleepWatcher::Sleeping() {
    TRadioPlayer& player = FFront.Player();
    const TRadioPlayerState state = player.State();
    TRadioSession* session = player.CurrentSession();
    // Cleared first, so a resume left from an earlier sleep is not kept when nothing plays now.
    FResume.reset();
    if (session != nullptr && (state == rpsPlaying || state == rpsConnecting)) {
        const TStation& station = session->Station();
        TResume resume;
        resume.StationUID = station.UID();
        // Only the first source's address is kept. A station without sources leaves Location
        // empty, which matters only when StationUID is 0.
        if (station.Sources().Count() > 0)
            resume.Location = station.Sources()[0].Location();
        FResume = resume;
        Log(QStringLiteral("The computer goes to sleep: playback stops"), lvNotice);
        // When CanStop is false, playback is not stopped, but the resume is still recorded and the
        // lock is still released.
        if (FFront.CanStop())
            FFront.Stop(); // as the user's Stop: the recording ends with it
    }
    // Stopped and closed: the computer may sleep now.
    FLock = QDBusUnixFileDescriptor();
}

// The lock is taken again first, so it is in place for the next sleep even when nothing resumes.
void TSleepWatcher::Woken() {
    TakeDelayLock();
    if (!FResume)
        return;
    // Copied and cleared before playing, so a repeated wake signal does not start the station
    // twice.
    const TResume resume = *FResume;
    FResume.reset();
    Log(QStringLiteral("The computer woke up: the station plays again"), lvNotice);
    // A fresh start: the connection from before the sleep is gone. Should the network not be
    // back yet, the player waits for it.
    if (resume.StationUID != 0)
        FFront.PlayStationByUID(resume.StationUID, true);
    else if (!resume.Location.isEmpty())
        FFront.PlayUrl(resume.Location);
}
