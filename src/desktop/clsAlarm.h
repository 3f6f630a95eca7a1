#pragma once
// The wake-up alarm at work: waits for its time, starts the station quietly and raises the
// volume over the ramp, and never stays silent: when the station does not play within
// kStartLimitMs, or stops playing for kStallLimitMs once it played, the built-in alarm sound
// takes over at the full volume until the alarm is stopped. Snooze and Stop end a ringing, and
// so does the listener stopping the station or choosing another one (ListenerTookOver).
// An alarm whose time passed while the program was closed, or long ago while the computer was
// asleep, is not rung late. Time comes from a clock the tests replace.
// Threading: main thread only.

#include "clsAlarmSchedule.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

// Where the alarm learns the time and asks to be woken.
class TAlarmClock {
public:
    virtual ~TAlarmClock() = default;
    virtual QDateTime Now() const = 0;
    // Calls OnWake at `when` or a little later (replacing an earlier request); it may also call
    // it earlier, the alarm then asks again.
    virtual void WakeAt(const QDateTime& when) = 0;
    virtual void Cancel() = 0;
    std::function<void()> OnWake;
};

// The real clock: a timer that looks again at least once a minute, so that a changed system
// clock or a suspend is noticed.
class TSystemAlarmClock final : public TAlarmClock {
public:
    TSystemAlarmClock();
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    void WakeAt(const QDateTime& when) override;
    void Cancel() override { FTimer.stop(); }

private:
    QTimer FTimer;
};

// What the alarm asks of the player.
struct TAlarmOps {
    // Starts the station (0: the one played last); false when there is no such station.
    std::function<bool(unsigned stationUID)> PlayStation;
    // Whether the station is playing (the player's state is "Playing").
    std::function<bool()> StationPlaying;
    std::function<void()> StopStation;
    // The volume the listener hears, in percent.
    std::function<void(int percent)> SetVolume;
    // Starts the built-in alarm sound at `percent`; false when no sound can be made.
    std::function<bool(int percent)> StartSound;
    std::function<void()> StopSound;
    // A line for the log.
    std::function<void(const QString& text)> Log;
};

enum class TAlarmState {
    asOff,      // no alarm set
    asArmed,    // waiting for the next time
    asRinging,  // the station plays (or is starting)
    asFallback, // the built-in alarm sound plays
    asSnoozed   // rings again at SnoozeUntil
};

class TAlarm : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kStartLimitMs = 30000;    // the station must be playing by then
    static constexpr qint64 kStallLimitMs = 15000;    // silent this long after playing: for good
    static constexpr qint64 kLateLimitMs = 5 * 60000; // later than this it does not ring
    static constexpr qint64 kTickMs = 500;            // volume and watch steps while ringing
    static constexpr int kStartVolume = 1;            // percent, near silence

    TAlarm(TAlarmClock& clock, TAlarmOps ops, QObject* parent = nullptr);
    ~TAlarm() override;

    // Takes new settings: stops a ringing, then arms for the next time (or stays off). A once
    // alarm whose time has passed since it was set is switched off without ringing.
    void SetSettings(const TAlarmSettings& settings);
    const TAlarmSettings& Settings() const { return FSettings; }
    TAlarmState State() const { return FState; }
    bool IsRinging() const {
        return FState == TAlarmState::asRinging || FState == TAlarmState::asFallback;
    }
    // When it rings next: the alarm time, or the end of a snooze; invalid otherwise.
    QDateTime NextTime() const;

    // Ringing: silence now and ring again after the snooze minutes.
    void Snooze();
    // Ringing or snoozed: silence, and wait for the next time (a once alarm is switched off).
    void Stop();
    // Ringing: the listener stopped the station or chose another one. The alarm ends as Stop()
    // ends it, but leaves the player to the listener; no alarm sound follows.
    void ListenerTookOver();

Q_SIGNALS:
    // The state or the next time changed.
    void Changed();
    // The alarm switched itself off (a once alarm rang or expired): the settings to keep.
    void SettingsChanged(const TAlarmSettings& settings);

private:
    void Tick();
    void Arm(const QDateTime& after);
    void Ring();
    void Silence(bool stopStation = true);
    void Finish(bool stopStation);
    void Fallback(const QString& reason);
    void RampStep(const QDateTime& now);
    void SetState(TAlarmState state);
    void Log(const QString& text) const;

    TAlarmClock& FClock;
    TAlarmOps FOps;
    TAlarmSettings FSettings;
    TAlarmState FState = TAlarmState::asOff;
    QDateTime FDue;          // the alarm time being waited for, or the one ringing
    QDateTime FSnoozeUntil;  // asSnoozed
    QDateTime FRingStart;    // when the station was asked to play
    QDateTime FPlayingSince; // when it was first seen playing (ramp start); invalid before
    QDateTime FSilentSince;  // when it stopped playing after it played; invalid while playing
    int FLastVolume = -1;
};
