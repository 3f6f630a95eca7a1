// The wake-up alarm's schedule and its ringing on a clock the test moves by hand: the days it
// rings on, the volume ramp, snooze and stop, the alarm sound when the station stays silent,
// and no late ringing after the program was closed or the computer slept.

#include "ManualAlarmClock.h"
#include "clsAlarm.h"
#include "clsAlarmSchedule.h"
#include "clsExtraOptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using desktoptest::ManualAlarmClock;

namespace {

// A player whose station plays when the test says so.
struct FakePlayer {
    bool StationExists = true;
    bool Playing = false;
    bool PlayOnStart = true; // starting the station makes it play at once
    QList<unsigned> Started;
    int Stops = 0;
    QList<int> Volumes;
    QList<int> Sounds; // volumes the alarm sound was started at
    int SoundStops = 0;
    QStringList Log;

    TAlarmOps Ops() {
        TAlarmOps ops;
        ops.PlayStation = [this](unsigned uid) {
            Started << uid;
            Playing = StationExists && PlayOnStart;
            return StationExists;
        };
        ops.StationPlaying = [this] { return Playing; };
        ops.StopStation = [this] {
            ++Stops;
            Playing = false;
        };
        ops.SetVolume = [this](int percent) { Volumes << percent; };
        ops.StartSound = [this](int percent) {
            Sounds << percent;
            return true;
        };
        ops.StopSound = [this] { ++SoundStops; };
        ops.Log = [this](const QString& text) { Log << text; };
        return ops;
    }
};

// Monday 2026-12-07 06:00 local time.
const QDateTime kMonday6(QDate(2026, 12, 7), QTime(6, 0));

TAlarmSettings Weekdays(QTime time = QTime(7, 0)) {
    TAlarmSettings s;
    s.Enabled = true;
    s.Time = time;
    s.Days = 0x1f; // Monday to Friday
    s.StationUID = 42;
    s.Volume = 80;
    s.RampMinutes = 2;
    return s;
}

class AlarmTest : public ::testing::Test {
protected:
    ManualAlarmClock Clock{kMonday6};
    FakePlayer Player;
    TAlarm Alarm{Clock, Player.Ops()};
};

} // namespace

TEST(AlarmScheduleTest, NextTimeOnTheChosenDays) {
    TAlarmSettings weekdays = Weekdays();
    TAlarmSettings weekend = Weekdays(QTime(9, 30));
    weekend.Days = 0x60;
    TAlarmSettings off = Weekdays();
    off.Enabled = false;
    const QDate monday(2026, 12, 7), friday(2026, 12, 11), saturday(2026, 12, 12);
    const struct {
        const char* Case;
        TAlarmSettings Settings;
        QDateTime After;
        QDateTime Expected;
    } cases[] = {
        {"before the time on a chosen day", weekdays, QDateTime(monday, QTime(6, 0)),
         QDateTime(monday, QTime(7, 0))},
        {"exactly at the time: the next day", weekdays, QDateTime(monday, QTime(7, 0)),
         QDateTime(monday.addDays(1), QTime(7, 0))},
        {"Friday evening: Monday", weekdays, QDateTime(friday, QTime(20, 0)),
         QDateTime(monday.addDays(7), QTime(7, 0))},
        {"weekend alarm on Friday", weekend, QDateTime(friday, QTime(10, 0)),
         QDateTime(saturday, QTime(9, 30))},
        {"weekend alarm on Sunday after its time", weekend,
         QDateTime(saturday.addDays(1), QTime(9, 31)),
         QDateTime(saturday.addDays(7), QTime(9, 30))},
        {"switched off", off, QDateTime(monday, QTime(6, 0)), QDateTime()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextAlarmTime(c.Settings, c.After), c.Expected) << c.Case;
}

TEST(AlarmScheduleTest, OnceAlarmCountsFromWhenItWasSet) {
    TAlarmSettings once = Weekdays(QTime(7, 0));
    once.Days = 0;
    once.SetAt = QDateTime(QDate(2026, 12, 7), QTime(22, 0)); // set Monday night
    const QDateTime tuesday7(QDate(2026, 12, 8), QTime(7, 0));
    EXPECT_EQ(NextAlarmTime(once, once.SetAt), tuesday7);
    EXPECT_EQ(NextAlarmTime(once, tuesday7.addSecs(-60)), tuesday7);
    // the program was closed at that time: it has passed, not moved to the day after
    EXPECT_FALSE(NextAlarmTime(once, tuesday7.addSecs(3600)).isValid());
}

TEST(AlarmScheduleTest, SurvivesTheOptionsFile) {
    TAlarmSettings s = Weekdays(QTime(6, 45));
    s.Days = 0x41; // Monday and Sunday
    s.RampMinutes = 7;
    s.SnoozeMinutes = 5;
    s.KeepAwake = true;
    s.SetAt = QDateTime(QDate(2026, 12, 1), QTime(23, 15, 0));
    TExtraOptions options;
    s.Store(options);
    EXPECT_EQ(options.AlarmDays(), QStringLiteral("1,7"));
    TAlarmSettings loaded;
    loaded.Load(options);
    EXPECT_EQ(loaded.Time, s.Time);
    EXPECT_EQ(loaded.Days, s.Days);
    EXPECT_EQ(loaded.StationUID, 42u);
    EXPECT_EQ(loaded.Volume, 80);
    EXPECT_EQ(loaded.RampMinutes, 7);
    EXPECT_EQ(loaded.SnoozeMinutes, 5);
    EXPECT_TRUE(loaded.KeepAwake);
    EXPECT_EQ(loaded.SetAt, s.SetAt);

    // hand-edited nonsense gives a usable alarm
    options.SetAlarmTime(QStringLiteral("25:99"));
    options.SetAlarmDays(QStringLiteral("0,x,8,3"));
    options.SetAlarmRampMinutes(60);
    loaded.Load(options);
    EXPECT_EQ(loaded.Time, QTime(7, 0));
    EXPECT_EQ(loaded.Days, 0x4u); // Wednesday only
    EXPECT_EQ(loaded.RampMinutes, 10);
}

TEST_F(AlarmTest, RingsAtItsTimeAndRampsTheVolume) {
    Alarm.SetSettings(Weekdays());
    EXPECT_EQ(Alarm.State(), TAlarmState::asArmed);
    EXPECT_EQ(Alarm.NextTime(), QDateTime(kMonday6.date(), QTime(7, 0)));
    Clock.Advance(3600 * 1000 - 1);
    EXPECT_TRUE(Player.Started.isEmpty()) << "not a moment early";
    Clock.Advance(1);
    EXPECT_EQ(Alarm.State(), TAlarmState::asRinging);
    EXPECT_EQ(Player.Started, QList<unsigned>{42});
    ASSERT_FALSE(Player.Volumes.isEmpty());
    EXPECT_EQ(Player.Volumes.first(), TAlarm::kStartVolume) << "starts near silence";

    Clock.Advance(60 * 1000); // half of the two minutes
    ASSERT_FALSE(Player.Volumes.isEmpty());
    EXPECT_NEAR(Player.Volumes.last(), 40, 2);
    Clock.Advance(60 * 1000);
    EXPECT_EQ(Player.Volumes.last(), 80);
    for (qsizetype i = 1; i < Player.Volumes.size(); ++i)
        EXPECT_GE(Player.Volumes[i], Player.Volumes[i - 1]) << "the volume only rises";
    Clock.Advance(10 * 60 * 1000);
    EXPECT_EQ(Player.Volumes.last(), 80) << "and stays at the target";
    EXPECT_TRUE(Player.Sounds.isEmpty());
}

TEST_F(AlarmTest, NoRampRingsAtTheTargetAtOnce) {
    TAlarmSettings s = Weekdays();
    s.RampMinutes = 0;
    Alarm.SetSettings(s);
    Clock.AdvanceTo(QDateTime(kMonday6.date(), QTime(7, 0)));
    EXPECT_EQ(Player.Volumes.last(), 80);
}

TEST_F(AlarmTest, SkipsDaysNotChosen) {
    Clock.AdvanceTo(QDateTime(QDate(2026, 12, 12), QTime(6, 0))); // Saturday
    Alarm.SetSettings(Weekdays());
    EXPECT_EQ(Alarm.NextTime(), QDateTime(QDate(2026, 12, 14), QTime(7, 0)));
    Clock.AdvanceTo(QDateTime(QDate(2026, 12, 14), QTime(6, 59)));
    EXPECT_TRUE(Player.Started.isEmpty()) << "silent all weekend";
    Clock.Advance(60 * 1000);
    EXPECT_EQ(Player.Started.size(), 1);
}

TEST_F(AlarmTest, SnoozeRingsAgainAndStopWaitsForTheNextDay) {
    TAlarmSettings s = Weekdays();
    s.SnoozeMinutes = 9;
    Alarm.SetSettings(s);
    const QDateTime seven(kMonday6.date(), QTime(7, 0));
    Clock.AdvanceTo(seven.addSecs(10));
    ASSERT_TRUE(Alarm.IsRinging());

    Alarm.Snooze();
    EXPECT_EQ(Alarm.State(), TAlarmState::asSnoozed);
    EXPECT_EQ(Player.Stops, 1);
    EXPECT_EQ(Alarm.NextTime(), seven.addSecs(10 + 9 * 60));
    Clock.Advance(9 * 60 * 1000 - 1000);
    EXPECT_EQ(Player.Started.size(), 1);
    Clock.Advance(1000);
    EXPECT_EQ(Player.Started.size(), 2) << "rings again after the snooze";
    EXPECT_EQ(Player.Volumes.last(), TAlarm::kStartVolume) << "rising again from quiet";

    Alarm.Stop();
    EXPECT_EQ(Player.Stops, 2);
    EXPECT_EQ(Alarm.State(), TAlarmState::asArmed);
    EXPECT_EQ(Alarm.NextTime(), seven.addDays(1));
    Clock.Advance(3600 * 1000);
    EXPECT_EQ(Player.Started.size(), 2) << "no further ringing that morning";
}

TEST_F(AlarmTest, OnceAlarmSwitchesItselfOffWhenStopped) {
    TAlarmSettings s = Weekdays();
    s.Days = 0;
    s.SetAt = kMonday6;
    QList<bool> stored;
    QObject::connect(&Alarm, &TAlarm::SettingsChanged,
                     [&](const TAlarmSettings& kept) { stored << kept.Enabled; });
    Alarm.SetSettings(s);
    Clock.AdvanceTo(QDateTime(kMonday6.date(), QTime(7, 1)));
    ASSERT_TRUE(Alarm.IsRinging());
    Alarm.Stop();
    EXPECT_EQ(Alarm.State(), TAlarmState::asOff);
    EXPECT_EQ(stored, QList<bool>{false});
    Clock.Advance(2 * 86400 * 1000LL);
    EXPECT_EQ(Player.Started.size(), 1);
}

// The station does not start, or stops for good: the alarm sound plays at the target volume
// until stopped, and the log says why.
TEST_F(AlarmTest, SoundTakesOverWhenTheStationStaysSilent) {
    const struct {
        const char* Case;
        bool Exists;
        bool PlaysAtStart;
        qint64 StallAfterMs; // < 0: never stalls
        qint64 SoundByMs;    // after the alarm time
        const char* Why;
    } cases[] = {
        {"station missing", false, false, -1, 0, "not in the catalogue"},
        {"server refuses or never plays", true, false, -1, TAlarm::kStartLimitMs,
         "not playing 30 seconds"},
        {"stalls during the ramp", true, true, 20000, 20000 + TAlarm::kStallLimitMs,
         "did not come back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ManualAlarmClock clock(kMonday6);
        FakePlayer player;
        player.StationExists = c.Exists;
        player.PlayOnStart = c.PlaysAtStart;
        TAlarm alarm(clock, player.Ops());
        alarm.SetSettings(Weekdays());
        const QDateTime seven(kMonday6.date(), QTime(7, 0));
        clock.AdvanceTo(seven);
        if (c.StallAfterMs >= 0) {
            clock.Advance(c.StallAfterMs);
            player.Playing = false;
        }
        if (c.SoundByMs > 1000) {
            clock.AdvanceTo(seven.addMSecs(c.SoundByMs - 1000));
            EXPECT_TRUE(player.Sounds.isEmpty()) << "not before its time";
        }
        clock.AdvanceTo(seven.addMSecs(c.SoundByMs + TAlarm::kTickMs));
        EXPECT_EQ(alarm.State(), TAlarmState::asFallback);
        EXPECT_EQ(player.Sounds, QList<int>{80});
        EXPECT_TRUE(player.Log.join(QLatin1Char('\n')).contains(QLatin1String(c.Why)))
            << player.Log.join(QLatin1Char('\n')).toStdString();
        clock.Advance(3600 * 1000);
        EXPECT_EQ(player.Sounds.size(), 1) << "plays on until stopped";
        EXPECT_EQ(player.SoundStops, 0);
        alarm.Stop();
        EXPECT_EQ(player.SoundStops, 1);
    }
}

// The listener stops the station or picks another while the alarm rings, or while its sound
// plays: the alarm is over for today, leaves the player alone and no alarm sound follows.
TEST_F(AlarmTest, TheListenerTakingOverEndsTheRinging) {
    const struct {
        const char* Case;
        bool PlaysAtStart;
        qint64 TakeOverAfterMs;
        bool PlayingAfter; // the listener's own station plays on
    } cases[] = {
        {"stopped while connecting", false, 5000, false},
        {"stopped during the ramp", true, 20000, false},
        {"another station during the ramp", true, 20000, true},
        {"another station over the alarm sound", false, TAlarm::kStartLimitMs + 5000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ManualAlarmClock clock(kMonday6);
        FakePlayer player;
        player.PlayOnStart = c.PlaysAtStart;
        TAlarm alarm(clock, player.Ops());
        alarm.SetSettings(Weekdays());
        const QDateTime seven(kMonday6.date(), QTime(7, 0));
        clock.AdvanceTo(seven.addMSecs(c.TakeOverAfterMs));
        ASSERT_TRUE(alarm.IsRinging());
        const bool sounding = alarm.State() == TAlarmState::asFallback;
        const int stops = player.Stops;
        const qsizetype sounds = player.Sounds.size();
        player.Playing = c.PlayingAfter;
        alarm.ListenerTookOver();
        EXPECT_EQ(alarm.State(), TAlarmState::asArmed);
        EXPECT_EQ(alarm.NextTime(), seven.addDays(1));
        EXPECT_EQ(player.Stops, stops) << "the listener's choice stands";
        EXPECT_EQ(player.SoundStops, sounding ? 1 : 0);
        player.Playing = false; // whatever the listener's station does now is not the alarm's
        clock.Advance(3600 * 1000);
        EXPECT_EQ(player.Sounds.size(), sounds) << "no alarm sound afterwards";
        EXPECT_EQ(player.Started.size(), 1);
    }
}

TEST_F(AlarmTest, AStallThatRecoversKeepsTheStation) {
    Player.PlayOnStart = true;
    Alarm.SetSettings(Weekdays());
    Clock.AdvanceTo(QDateTime(kMonday6.date(), QTime(7, 0, 20)));
    Player.Playing = false; // reconnecting
    Clock.Advance(TAlarm::kStallLimitMs - 1000);
    Player.Playing = true;
    Clock.Advance(10 * 60 * 1000);
    EXPECT_EQ(Alarm.State(), TAlarmState::asRinging);
    EXPECT_TRUE(Player.Sounds.isEmpty());
}

// Start-up after the alarm time, and waking from sleep long after it: no late ringing.
TEST_F(AlarmTest, NoLateRinging) {
    // the program starts at 7:30 with the weekday alarm from its options: tomorrow
    Clock.AdvanceTo(QDateTime(kMonday6.date(), QTime(7, 30)));
    Alarm.SetSettings(Weekdays());
    EXPECT_EQ(Alarm.NextTime(), QDateTime(kMonday6.date().addDays(1), QTime(7, 0)));
    Clock.Advance(1000);
    EXPECT_TRUE(Player.Started.isEmpty());

    // a once alarm whose time passed while the program was closed is switched off
    ManualAlarmClock clock(QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
    FakePlayer player;
    TAlarm once(clock, player.Ops());
    TAlarmSettings s = Weekdays();
    s.Days = 0;
    s.SetAt = QDateTime(QDate(2026, 12, 7), QTime(22, 0));
    once.SetSettings(s);
    EXPECT_EQ(once.State(), TAlarmState::asOff);
    EXPECT_FALSE(once.Settings().Enabled);
    clock.Advance(86400 * 1000LL);
    EXPECT_TRUE(player.Started.isEmpty());
    EXPECT_TRUE(player.Log.join(QLatin1Char('\n')).contains(QLatin1String("was not rung")));
}

TEST_F(AlarmTest, ComputerAsleepThroughTheTimeDoesNotRingOnWaking) {
    Alarm.SetSettings(Weekdays());
    // the clock jumps past the alarm in one go, as after a suspend: the first wake comes late
    Clock.Cancel();
    Clock.AdvanceTo(QDateTime(kMonday6.date(), QTime(9, 0)));
    Clock.OnWake();
    EXPECT_TRUE(Player.Started.isEmpty());
    EXPECT_EQ(Alarm.NextTime(), QDateTime(kMonday6.date().addDays(1), QTime(7, 0)));
    // a little late (a busy machine) still rings
    Clock.Cancel();
    Clock.AdvanceTo(QDateTime(kMonday6.date().addDays(1), QTime(7, 2)));
    Clock.OnWake();
    EXPECT_EQ(Player.Started.size(), 1);
}
