/*
 * Connects the alarm (TAlarm) to the player's front, the menus, the status bar pane, desktop
 * notifications and the idle inhibitor. TAlarm is given the TAlarmOps built in MakeOps, which play
 * or stop a station, set the volume and start or stop a generated tone. TAlarm's Changed signal
 * drives AlarmChanged, which updates the actions, the pane, the notification and the inhibitor;
 * its SettingsChanged signal drives Store. FAlarmActing marks calls the alarm makes itself, so
 * that the stop and session signals they cause are not taken as the listener taking over.
 */
#include "clsAlarmService.h"

#include "bassEffects.h"
#include "clsAlarmNotifier.h"
#include "clsConfig.h"
#include "clsExtraOptions.h"
#include "clsIdleInhibitor.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsRadioDBReader.h"
#include "clsRadioFront.h"
#include "clsSearchDBReader.h"
#include "clsStation.h"
#include "clsUIDList.h"
#include "frmAlarm.h"
#include "gfLogEx.h"
#include "uiApplication.h"
#include "uiMainWindowPort.h"
#include "uiStatusPanes.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThreadPool>

namespace {

constexpr DWORD kAlarmToneHz = 880;
constexpr int kMaxFound = 100; // stations listed for a search in the dialog

// Gives "HH:mm" for today and prefixes the short day name otherwise. Example: "Tue 07:00" when
// today is Monday.
QString ShortTime(const QDateTime& when) {
    const QLocale locale;
    const QString time = locale.toString(when.time(), QStringLiteral("HH:mm"));
    return when.date() == QDate::currentDate()
               ? time
               : locale.dayName(when.date().dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
                     time;
}

} // namespace

TAlarmService::TAlarmService(TRadioFront& front, TMainWindowPort& window, TRadioConfig& config,
                             std::unique_ptr<TAlarmClock> clock, QDBusConnection sessionBus,
                             QDBusConnection systemBus)
    : FFront(front), FPort(window), FConfig(config),
      FClock(clock ? std::move(clock) : std::make_unique<TSystemAlarmClock>()) {
    // FClock must already hold a clock here, because TAlarm is given a reference to it.
    FAlarm = std::make_unique<TAlarm>(*FClock, MakeOps());
    FNotifier = std::make_unique<TAlarmNotifier>(std::move(sessionBus));
    FInhibitor = std::make_unique<TIdleInhibitor>(std::move(systemBus));
    connect(FNotifier.get(), &TAlarmNotifier::SnoozeClicked, this, [this] { FAlarm->Snooze(); });
    connect(FNotifier.get(), &TAlarmNotifier::StopClicked, this, [this] { FAlarm->Stop(); });
    // A refusal that comes without an error text is not logged.
    connect(FInhibitor.get(), &TIdleInhibitor::Answered, this, [](bool held, const QString& error) {
        if (!held && !error.isEmpty())
            Log(QStringLiteral("Alarm: the computer cannot be kept awake: ") + error, lvWarning);
    });
    connect(FAlarm.get(), &TAlarm::Changed, this, &TAlarmService::AlarmChanged);
    connect(FAlarm.get(), &TAlarm::SettingsChanged, this, &TAlarmService::Store);
    // the listener's Stop (button, key, tray, media keys) or another station ends a ringing; a
    // stream that fails by itself does neither and leads to the alarm sound
    connect(&front, &TRadioFront::StopRequested, this, [this] {
        // Stops the alarm makes itself run with FAlarmActing set. Only a stop by the listener
        // hands the ringing over.
        if (!FAlarmActing)
            FAlarm->ListenerTookOver();
    });
    connect(&front, &TRadioFront::StateChanged, this, &TAlarmService::PlayerChanged);

    // The actions are parented to the service, so they are deleted with it.
    FAlarmAction = new QAction(tr("&Alarm..."), this);
    FAlarmAction->setObjectName(QStringLiteral("aAlarm"));
    connect(FAlarmAction, &QAction::triggered, this, &TAlarmService::ShowDialog);
    // AlarmChanged sets its text and visibility. It stays disabled because it only displays the
    // next time.
    FNextAction = new QAction(this);
    FNextAction->setObjectName(QStringLiteral("aNextAlarm"));
    FNextAction->setEnabled(false);
    FSnoozeAction = new QAction(tr("Snooze Alarm"), this);
    FSnoozeAction->setObjectName(QStringLiteral("aSnoozeAlarm"));
    connect(FSnoozeAction, &QAction::triggered, this, [this] { FAlarm->Snooze(); });
    FStopAction = new QAction(tr("Stop Alarm"), this);
    FStopAction->setObjectName(QStringLiteral("aStopAlarm"));
    connect(FStopAction, &QAction::triggered, this, [this] { FAlarm->Stop(); });
    window.AddMenuEntries(TMenuPlace::Controls, {FAlarmAction, FSnoozeAction, FStopAction});
    window.AddMenuEntries(TMenuPlace::Tray,
                          {FNextAction, FAlarmAction, FSnoozeAction, FStopAction});

    // The pane is parented to the main window. FPane is a QPointer, so a pane the window has
    // already deleted reads as null here and in AlarmChanged.
    FPane = new TStatusTextPane(window.Window());
    FPane->setObjectName(QStringLiteral("spAlarm"));
    FPane->setAccessibleName(tr("Next alarm"));
    const QFontMetrics metrics(FPane->font());
    // The width fits the pane text with a three-letter day placeholder ("Alarm Www 00:00") plus 16
    // pixels. The height is at least 17 pixels.
    FPane->setFixedSize(metrics.horizontalAdvance(tr("Alarm %1").arg(QStringLiteral("Www 00:00"))) +
                            16,
                        std::max(17, metrics.height() + 4));
    window.AddStatusPane(FPane);
    // The pane stays hidden until AlarmChanged has text for it.
    FPane->setVisible(false);

    // The stored settings are loaded before the first AlarmChanged, so the pane, menus and
    // inhibitor start out matching the saved alarm.
    TAlarmSettings settings;
    settings.Load(*config.Options().Extras());
    FAlarm->SetSettings(settings); // a time that passed while the program was closed is not rung
    AlarmChanged();
}

TAlarmService::~TAlarmService() {
    // The alarm goes before the sound. StopSound then frees a tone that is playing and, by raising
    // FSoundRequest, makes a tone still being created be freed when it arrives.
    FAlarm.reset(); // ends a ringing without calling back
    StopSound();
    // Deleting a QPointer that the window has already cleared deletes null, which does nothing.
    delete FPane;
}

// Every operation captures this, which is why the destructor resets FAlarm before anything else.
TAlarmOps TAlarmService::MakeOps() {
    TAlarmOps ops;
    ops.PlayStation = [this](unsigned uid) { return PlayStation(uid); };
    ops.StationPlaying = [this] { return FFront.Player().State() == rpsPlaying; };
    ops.StopStation = [this] {
        // This marks the stop as the alarm's own, so the StopRequested handler does not hand the
        // ringing to the listener.
        const QScopedValueRollback acting(FAlarmActing, true);
        if (FFront.CanStop())
            GuardedCall([this] { FFront.Stop(); });
    };
    ops.SetVolume = [this](int percent) { SetVolume(percent); };
    ops.StartSound = [this](int percent) { return StartSound(percent); };
    ops.StopSound = [this] { StopSound(); };
    ops.Log = [](const QString& text) { Log(text, lvNotice); };
    return ops;
}

bool TAlarmService::PlayStation(unsigned uid) {
    const QScopedValueRollback acting(FAlarmActing, true);
    // The session is recorded before and after PlayStationByUID. The second value is the session
    // the new station runs in, and PlayerChanged compares later session numbers against it.
    FAlarmSession = FFront.SessionNumber();
    try {
        TRadioDBReader& reader = FFront.RadioDB().Reader();
        // UID 0 means the station played last. If there is none, or the chosen station no longer
        // exists, false is returned.
        if (uid == 0)
            uid = reader.Header().LastPlayedStationUID();
        if (uid == 0 || !reader.Stations().Exists(uid))
            return false;
        FRingingStation = StationName(uid);
        FFront.PlayStationByUID(uid, true);
        FAlarmSession = FFront.SessionNumber();
        return true;
    } catch (const std::exception& e) {
        LogException(e);
        return false;
    }
}

void TAlarmService::SetVolume(int percent) {
    TVolumeControl& volume = FFront.Volume();
    try {
        if (volume.IsMute())
            volume.SetIsMute(false); // an alarm is heard
        // The visible volume position is moved only when UILink is set. ChangeVolume sets the
        // level in either case.
        if (volume.UILink())
            volume.SetPosition(percent);
        volume.ChangeVolume(percent);
    } catch (const std::exception& e) {
        LogException(e);
    }
}

bool TAlarmService::StartSound(int percent) {
    SetVolume(percent);
    // in channel mode the global volume is the user's; the sound gets the alarm's volume itself
    const float level = FFront.Volume().Mode() == vmChannel ? percent / 100.0f : 1.0f;
    // Every request gets a new number. A later request or StopSound raises it again, so a tone
    // that finishes creating after them no longer matches and is freed.
    const int request = ++FSoundRequest;
    // The service may be deleted before the pool task's result is delivered, and the QPointer then
    // reads null.
    QPointer<TAlarmService> self(this);
    // The tone is created on a pool thread. Its handle and error code are queued back to the
    // application object on the main thread.
    QThreadPool::globalInstance()->start([self, request, level] {
        const HSTREAM stream = BASS_StreamCreateTone(kAlarmToneHz, BASS_TONE_ALARM);
        const int error = stream ? 0 : BASS_ErrorGetCode();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, request, level, stream, error] {
                // The stream is dropped when the service is gone, a newer request or StopSound has
                // come, or a tone is already playing.
                if (!self || request != self->FSoundRequest || self->FSound != 0) {
                    if (stream)
                        BASS_StreamFreeLater(stream);
                    return;
                }
                if (!stream) {
                    Log(QStringLiteral("Alarm: the alarm sound cannot be played (error %1)")
                            .arg(error),
                        lvError);
                    return;
                }
                self->FSound = stream;
                BASS_ChannelSetAttribute(stream, BASS_ATTRIB_VOL, level);
                BASS_ChannelPlay(stream, BASS_FALSE);
            },
            Qt::QueuedConnection);
    });
    // Always true, because a failure is known only later and is only logged then.
    return true;
}

void TAlarmService::StopSound() {
    // Raising the counter also cancels a tone that is still being created.
    ++FSoundRequest;
    if (FSound != 0) {
        BASS_ChannelStop(FSound);
        BASS_StreamFreeLater(FSound);
        FSound = 0;
    }
}

void TAlarmService::Store(const TAlarmSettings& settings) {
    // The options in memory are updated even when writing the configuration is forbidden.
    settings.Store(*FConfig.Options().Extras());
    if (FConfig.ForceNoConfigWrite())
        return;
    try {
        FConfig.SaveConfig(); // an alarm set survives a crash as well as a restart
    } catch (const std::exception& e) {
        LogException(e);
    }
}

void TAlarmService::Apply(TAlarmSettings settings) {
    // The moment of setting is stamped here, so a once alarm counts from when the dialog was
    // accepted.
    settings.SetAt = FClock->Now();
    Store(settings);
    FAlarm->SetSettings(settings);
    // NextTime is read after SetSettings, so the log shows the time for the new settings.
    Log(FAlarm->NextTime().isValid()
            ? QStringLiteral("Alarm: set for %1").arg(FAlarm->NextTime().toString(Qt::ISODate))
            : QStringLiteral("Alarm: off"),
        lvNotice);
}

void TAlarmService::ShowDialog() {
    // The dialog gets the current settings, a station search callback and a name lookup for UIDs.
    TAlarmForm dialog(
        FAlarm->Settings(),
        [this](const QString& text) {
            QList<QPair<QString, unsigned>> found;
            try {
                TRadioDBReader& reader = FFront.RadioDB().Reader();
                TUIDList all;
                // Only the first kMaxFound UIDs of the matches are kept. Example: 250 matches list
                // 100 stations.
                reader.Search().CacheSimpleNotHiddenAsUIDList(LikePatternFromSearchText(text, true),
                                                              all);
                TUIDList uids;
                for (Cardinal uid : all)
                    if (uids.Count() < kMaxFound)
                        uids.Add(uid);
                std::vector<std::unique_ptr<TStation>> stations;
                reader.Stations().StationListFromUIDs(uids, stations);
                for (const auto& station : stations)
                    found.append({station->Name(), unsigned(station->UID())});
            } catch (const std::exception& e) {
                LogException(e);
            }
            return found;
        },
        [this](unsigned uid) { return StationName(uid); }, FPort.Window());
    // A rejected dialog changes nothing.
    if (dialog.exec() == QDialog::Accepted)
        Apply(dialog.Settings());
}

QString TAlarmService::StationName(unsigned uid) const {
    try {
        std::unique_ptr<TStation> station;
        // UID 0 is never looked up. An unknown station or a database error gives an empty name.
        if (uid != 0 && FFront.RadioDB().Reader().Stations().StationMain(uid, station) && station)
            return station->Name();
    } catch (const std::exception& e) {
        LogException(e);
    }
    return {};
}

void TAlarmService::PlayerChanged() {
    const Cardinal session = FFront.SessionNumber();
    // A new nonzero session that the alarm did not start means the listener has chosen something
    // else while the alarm rang.
    if (!FAlarmActing && FAlarm->IsRinging() && session != 0 && session != FAlarmSession)
        FAlarm->ListenerTookOver();
}

void TAlarmService::AlarmChanged() {
    const TAlarmState state = FAlarm->State();
    const QDateTime next = FAlarm->NextTime();
    const bool ringing = FAlarm->IsRinging();
    FSnoozeAction->setVisible(ringing);
    // Stop stays available while snoozed so the pending ring can be cancelled. Snooze is offered
    // only while ringing.
    FStopAction->setVisible(ringing || state == TAlarmState::asSnoozed);

    QString pane, tip;
    // asOff leaves pane and tip empty, which hides the pane and the tray line below.
    switch (state) {
    case TAlarmState::asOff:
        break;
    case TAlarmState::asArmed:
        pane = tr("Alarm %1").arg(ShortTime(next));
        tip = tr("Next alarm: %1")
                  .arg(QLocale().toString(next, QStringLiteral("dddd d MMMM, HH:mm")));
        break;
    case TAlarmState::asSnoozed:
        pane = tr("Snooze %1").arg(ShortTime(next));
        tip = tr("Alarm snoozed until %1")
                  .arg(QLocale().toString(next.time(), QStringLiteral("HH:mm")));
        break;
    // Ringing a station and the fallback tone look the same in the pane and tip.
    case TAlarmState::asRinging:
    case TAlarmState::asFallback:
        pane = tr("Alarm");
        tip = tr("The alarm is ringing");
        break;
    }
    FNextAction->setText(tip);
    FNextAction->setVisible(!tip.isEmpty());
    // The window may already have deleted the pane.
    if (FPane) {
        FPane->SetText(pane);
        FPane->setToolTip(tip);
        FPane->setAccessibleDescription(tip);
        FPane->setVisible(!pane.isEmpty());
    }

    if (ringing) {
        // In fallback the body says the tone is playing. Otherwise it names FRingingStation, or
        // uses a generic text when that is empty.
        const QString body =
            state == TAlarmState::asFallback
                ? tr("The station is silent: playing the alarm sound")
                : (FRingingStation.isEmpty() ? tr("The radio is playing")
                                             : tr("Playing %1").arg(FRingingStation));
        FNotifier->Show(
            tr("Alarm %1")
                .arg(QLocale().toString(FAlarm->Settings().Time, QStringLiteral("HH:mm"))),
            body, true);
    } else if (state == TAlarmState::asSnoozed) {
        FNotifier->Show(tip, tr("Stop ends the alarm"), false);
    } else {
        FNotifier->Close();
    }

    // awake until the alarm has rung; again for the next time of a repeating alarm
    const bool waiting = state == TAlarmState::asArmed || state == TAlarmState::asSnoozed;
    // The hold applies only while armed or snoozed and with KeepAwake on. Off, ringing and
    // fallback release it.
    FInhibitor->SetHeld(
        waiting && FAlarm->Settings().KeepAwake,
        tr("An alarm is set for %1").arg(QLocale().toString(next.time(), QLocale::ShortFormat)));
}
