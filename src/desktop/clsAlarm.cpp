/*
 * Drives the alarm as a state machine over a replaceable clock. TSystemAlarmClock is a single-shot
 * timer that never sleeps more than a minute, and TAlarm installs its Tick as the clock's only
 * OnWake. Tick acts by state: an armed or snoozed alarm waits until its time and then rings, a
 * ringing one runs RampStep every kTickMs to watch playback, raise the volume and switch to the
 * built-in sound when the station fails. Snooze, Stop and ListenerTookOver all go through Silence,
 * and Stop and ListenerTookOver re-arm through Finish.
 */
#include "clsAlarm.h"

#include <algorithm>
#include <cmath>

// ---- System clock --------------------------------------------------------------------------

TSystemAlarmClock::TSystemAlarmClock() {
    // Single shot: each WakeAt restarts the one timer, replacing any earlier request.
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    // OnWake is checked because the alarm's destructor clears it.
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (OnWake)
            OnWake();
    });
}

void TSystemAlarmClock::WakeAt(const QDateTime& when) {
    constexpr qint64 kMaxSleepMs = 60000;
    // A past time fires at once (0 ms) and a far one is capped at a minute; for an alarm three
    // hours away the timer fires after 60000 ms, Tick sees it is early and asks again.
    const qint64 ms = std::clamp<qint64>(Now().msecsTo(when), 0, kMaxSleepMs);
    FTimer.start(int(ms));
}

// ---- Alarm ---------------------------------------------------------------------------------

TAlarm::TAlarm(TAlarmClock& clock, TAlarmOps ops, QObject* parent)
    : QObject(parent), FClock(clock), FOps(std::move(ops)) {
    // The clock holds a single OnWake, so it serves one alarm at a time.
    FClock.OnWake = [this] { Tick(); };
}

// OnWake is cleared before cancelling so the clock, which outlives the alarm, can never call into
// it again.
TAlarm::~TAlarm() {
    FClock.OnWake = nullptr;
    FClock.Cancel();
}

QDateTime TAlarm::NextTime() const {
    switch (FState) {
    case TAlarmState::asArmed:
        return FDue;
    case TAlarmState::asSnoozed:
        return FSnoozeUntil;
    default:
        return {};
    }
}

// A ringing or snoozed alarm is silenced first so the old ringing or snooze cannot continue under
// the new settings; Arm then sets the state.
void TAlarm::SetSettings(const TAlarmSettings& settings) {
    if (IsRinging() || FState == TAlarmState::asSnoozed)
        Silence();
    FSettings = settings;
    Arm(FClock.Now());
}

void TAlarm::Arm(const QDateTime& after) {
    // An invalid FDue means no next time; for an enabled once alarm that means its time is gone,
    // so it is switched off and SettingsChanged lets the owner keep that.
    FDue = NextAlarmTime(FSettings, after);
    if (!FDue.isValid() && FSettings.Enabled && FSettings.Once()) {
        Log(QStringLiteral("Alarm: the once alarm for %1 was not rung, its time passed while "
                           "the program was not running")
                .arg(FSettings.Time.toString(QStringLiteral("HH:mm"))));
        FSettings.Enabled = false;
        Q_EMIT SettingsChanged(FSettings);
    }
    if (FDue.isValid()) {
        FClock.WakeAt(FDue);
        SetState(TAlarmState::asArmed);
    } else {
        FClock.Cancel();
        SetState(TAlarmState::asOff);
    }
}

void TAlarm::Tick() {
    const QDateTime now = FClock.Now();
    switch (FState) {
    // The fallback sound runs until Stop and needs no ticks; its clock was cancelled.
    case TAlarmState::asOff:
    case TAlarmState::asFallback:
        return;
    case TAlarmState::asArmed:
        // Early wakes (the minute cap, or a clock that wakes early) just ask again.
        if (now < FDue) {
            FClock.WakeAt(FDue);
            return;
        }
        // Due 07:00 and woken at 07:06, 360000 ms exceeds kLateLimitMs (300000), so it arms for
        // the following time without ringing; woken at 07:04 it rings.
        if (FDue.msecsTo(now) > kLateLimitMs) {
            // the computer slept through it: ringing now would surprise rather than wake
            Log(QStringLiteral("Alarm: the alarm for %1 was not rung, the computer was asleep "
                               "or the clock was changed (now %2)")
                    .arg(FDue.toString(Qt::ISODate), now.toString(Qt::ISODate)));
            Arm(now);
            return;
        }
        Ring();
        return;
    case TAlarmState::asSnoozed:
        // A snooze has no late limit: it rings however late it is noticed.
        if (now < FSnoozeUntil) {
            FClock.WakeAt(FSnoozeUntil);
            return;
        }
        Ring();
        return;
    case TAlarmState::asRinging:
        RampStep(now);
        return;
    }
}

void TAlarm::Ring() {
    const QDateTime now = FClock.Now();
    // Clears the playback watch so RampStep starts fresh, and sets the start volume before
    // PlayStation so the station is first heard near silence (0 if the settings volume is 0).
    FRingStart = now;
    FPlayingSince = FSilentSince = QDateTime();
    FLastVolume = -1;
    SetState(TAlarmState::asRinging);
    Log(QStringLiteral("Alarm: ringing (%1)").arg(FDue.toString(Qt::ISODate)));
    FOps.SetVolume(FLastVolume = std::min(kStartVolume, FSettings.Volume));
    // StationUID 0 means the station played last, hence the two reasons.
    if (!FOps.PlayStation(FSettings.StationUID)) {
        Fallback(FSettings.StationUID
                     ? QStringLiteral("the station (id %1) is not in the catalogue")
                           .arg(FSettings.StationUID)
                     : QStringLiteral("no station has been played yet"));
        return;
    }
    // This first step also schedules the next tick.
    RampStep(now);
}

void TAlarm::RampStep(const QDateTime& now) {
    // Three cases: playing (record the first play, clear the silence), never played yet (give up
    // after kStartLimitMs from FRingStart), played then silent (give up after kStallLimitMs of
    // silence).
    const bool playing = FOps.StationPlaying();
    if (playing) {
        if (!FPlayingSince.isValid())
            FPlayingSince = now;
        FSilentSince = QDateTime();
    } else if (!FPlayingSince.isValid()) {
        if (FRingStart.msecsTo(now) >= kStartLimitMs) {
            Fallback(QStringLiteral("the station was not playing %1 seconds after it was started")
                         .arg(kStartLimitMs / 1000));
            return;
        }
    } else {
        if (!FSilentSince.isValid())
            FSilentSince = now;
        if (FSilentSince.msecsTo(now) >= kStallLimitMs) {
            Fallback(QStringLiteral("the station stopped playing and did not come back within "
                                    "%1 seconds")
                         .arg(kStallLimitMs / 1000));
            return;
        }
    }
    // The ramp is timed from the first play and keeps running through a short silence.
    if (FPlayingSince.isValid()) {
        const qint64 rampMs = qint64(FSettings.RampMinutes) * 60000;
        const qint64 elapsed = FPlayingSince.msecsTo(now);
        const int start = std::min(kStartVolume, FSettings.Volume);
        // With Volume 60 and RampMinutes 2, rampMs is 120000 and start 1; at 30000 ms elapsed the
        // volume is 1 + round(59 * 0.25) = 16, from 120000 ms on it is 60; RampMinutes 0 gives
        // full volume at once.
        const int volume = rampMs <= 0 || elapsed >= rampMs
                               ? FSettings.Volume
                               : start + int(std::lround(double(FSettings.Volume - start) *
                                                         double(elapsed) / double(rampMs)));
        // SetVolume is called only when the step changes the percentage.
        if (volume != FLastVolume)
            FOps.SetVolume(FLastVolume = volume);
    }
    FClock.WakeAt(now.addMSecs(kTickMs));
}

void TAlarm::Fallback(const QString& reason) {
    Log(QStringLiteral("Alarm: playing the alarm sound, %1").arg(reason));
    FOps.StopStation();
    // The state is set and the clock cancelled so no further RampStep runs; if StartSound fails
    // the state still stays asFallback.
    SetState(TAlarmState::asFallback);
    FClock.Cancel();
    if (!FOps.StartSound(FSettings.Volume))
        Log(QStringLiteral("Alarm: the alarm sound cannot be played either: no sound output"));
}

// Leaves the state unchanged, its callers set it; ListenerTookOver passes false so the player
// stays with the listener.
void TAlarm::Silence(bool stopStation) {
    if (FState == TAlarmState::asFallback)
        FOps.StopSound();
    if (IsRinging() && stopStation)
        FOps.StopStation();
    FClock.Cancel();
}

void TAlarm::Snooze() {
    if (!IsRinging())
        return;
    Silence();
    // The snooze counts from the moment it was pressed, not from the alarm time.
    FSnoozeUntil = FClock.Now().addSecs(qint64(FSettings.SnoozeMinutes) * 60);
    Log(QStringLiteral("Alarm: snoozed until %1").arg(FSnoozeUntil.toString(Qt::ISODate)));
    FClock.WakeAt(FSnoozeUntil);
    SetState(TAlarmState::asSnoozed);
}

void TAlarm::Stop() {
    if (!IsRinging() && FState != TAlarmState::asSnoozed)
        return;
    Finish(true);
}

void TAlarm::ListenerTookOver() {
    if (!IsRinging())
        return;
    Log(QStringLiteral("Alarm: the listener stopped the station or chose another one"));
    Finish(false);
}

void TAlarm::Finish(bool stopStation) {
    Silence(stopStation);
    Log(QStringLiteral("Alarm: stopped"));
    // SettingsChanged is emitted before re-arming, so the owner learns of the switch-off first.
    if (FSettings.Once()) {
        FSettings.Enabled = false;
        Q_EMIT SettingsChanged(FSettings);
    }
    // the next time after the one that rang, never the same one again
    Arm(std::max(FDue, FClock.Now()));
}

// Changed is emitted on every call, even when the state is the same.
void TAlarm::SetState(TAlarmState state) {
    FState = state;
    Q_EMIT Changed();
}

void TAlarm::Log(const QString& text) const {
    if (FOps.Log)
        FOps.Log(text);
}
