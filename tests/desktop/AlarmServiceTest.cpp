// The wake-up alarm in the running program, on a clock the test moves: the menus, the status
// bar and the options file; the station ringing with its bubble answered through the private
// bus; the built-in alarm sound when the station's server refuses, stops or the station is
// missing; the logind idle inhibitor; and the dialog.

#include "DesktopFixture.h"

#include "EventLoop.h"
#include "FakeLogind.h"
#include "FakeNotifications.h"
#include "ManualAlarmClock.h"
#include "bassEffects.h"
#include "clsAlarmService.h"
#include "clsExtraOptions.h"
#include "clsIdleInhibitor.h"
#include "clsOptions.h"
#include "frmAlarm.h"
#include "uiStatusPanes.h"

#include <QCheckBox>
#include <QDBusUnixFileDescriptor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimeEdit>

using namespace desktoptest;

namespace {

// Tomorrow 6:00 in local time: the alarm is at 7:00 on that day.
QDateTime EarlyMorning() {
    return QDateTime(QDate::currentDate().addDays(1), QTime(6, 0));
}

TAlarmSettings DailyAt7(unsigned station) {
    TAlarmSettings s;
    s.Enabled = true;
    s.Time = QTime(7, 0);
    s.Days = 0x7f;
    s.StationUID = station;
    s.Volume = 60;
    s.RampMinutes = 1;
    return s;
}

class AlarmServiceTest : public DesktopTest {
protected:
    // The service on a clock at `now`, with the test's own bus as both buses.
    TAlarmService& Service(QDateTime now = EarlyMorning()) {
        auto clock = std::make_unique<ManualAlarmClock>(std::move(now));
        FClockOf = clock.get();
        FService = std::make_unique<TAlarmService>(Form().Front(), Form(), Config(),
                                                   std::move(clock), QDBusConnection::sessionBus(),
                                                   QDBusConnection::sessionBus());
        return *FService;
    }
    void TearDown() override {
        FService.reset();
        DesktopTest::TearDown();
    }
    // Moves the alarm's clock on in steps while the program runs; the clock stands still
    // while `hold` says so (the station is still connecting in real time).
    template <class Done, class Hold>
    bool RunUntil(Done done, Hold hold, int ms = 60000) {
        return testsupport::WaitUntil(
            [&] {
                if (!hold())
                    FClockOf->Advance(TAlarm::kTickMs);
                return done();
            },
            ms);
    }

    ManualAlarmClock* FClockOf = nullptr;
    std::unique_ptr<TAlarmService> FService;
};

bool SoundHeard(const TAlarmService& service) {
    const DWORD level =
        service.SoundStream() ? BASS_ChannelGetLevel(service.SoundStream()) : DWORD(-1);
    return level != DWORD(-1) && (level & 0xffff) > 1000;
}

} // namespace

TEST_F(AlarmServiceTest, RingsTheStationWithABubbleThatStopsIt) {
    MakeLoopbackCatalogue();
    FakeNotifications bubbles;
    ASSERT_TRUE(bubbles.Registered());
    TAlarmService& service = Service();
    ASSERT_TRUE(Form().Widgets().ControlsMenu->actions().contains(service.AlarmAction()));
    ASSERT_TRUE(Form().Widgets().TrayMenu->actions().contains(service.AlarmAction()));
    ASSERT_NE(service.Pane(), nullptr);
    EXPECT_TRUE(service.Pane()->isHidden()) << "no alarm set";

    service.Apply(DailyAt7(2));
    const QDateTime seven(EarlyMorning().date(), QTime(7, 0));
    EXPECT_EQ(service.Alarm().NextTime(), seven);
    EXPECT_FALSE(service.Pane()->isHidden());
    EXPECT_TRUE(service.Pane()->Text().contains(QLatin1String("07:00")));
    EXPECT_TRUE(service.Pane()->toolTip().startsWith(QLatin1String("Next alarm:")));
    EXPECT_TRUE(service.NextAlarmAction()->isVisible());
    EXPECT_TRUE(service.NextAlarmAction()->text().contains(QLatin1String("07:00")));
    EXPECT_TRUE(RadioOptions().Extras()->AlarmEnabled()) << "kept in the options";

    // a restart finds the same alarm
    {
        TAlarmSettings kept;
        kept.Load(*RadioOptions().Extras());
        EXPECT_EQ(NextAlarmTime(kept, EarlyMorning()), seven);
    }

    FClockOf->AdvanceTo(seven);
    EXPECT_TRUE(service.Alarm().IsRinging());
    EXPECT_EQ(CurrentStationName(), QStringLiteral("Loopback B"));
    ASSERT_TRUE(WaitForState(rpsPlaying));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !bubbles.Bubbles.isEmpty(); }));
    const Bubble bubble = bubbles.Bubbles.last();
    EXPECT_EQ(bubble.Actions, (QStringList{QStringLiteral("snooze"), QStringLiteral("Snooze"),
                                           QStringLiteral("stop"), QStringLiteral("Stop")}));
    EXPECT_EQ(bubble.Timeout, 0) << "stays until answered";
    EXPECT_TRUE(service.StopAction()->isVisible());

    // the ramp: half way up after half the minute
    FClockOf->Advance(30000);
    EXPECT_NEAR(Form().Front().Player().VolumeControl().Position(), 30, 2);
    FClockOf->Advance(30000);
    EXPECT_EQ(Form().Front().Player().VolumeControl().Position(), 60);

    bubbles.Invoke(bubble.Id, QStringLiteral("stop"));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return service.Alarm().State() == TAlarmState::asArmed; }));
    EXPECT_EQ(service.Alarm().NextTime(), seven.addDays(1));
    EXPECT_TRUE(WaitForState(rpsStopped));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return bubbles.Closed.contains(bubble.Id); }));
    EXPECT_FALSE(service.StopAction()->isVisible());
}

// The listener stops the ringing station from the main window (or the media keys, which
// trigger the same command) or plays another station: the alarm ends, no alarm sound follows,
// and the listener's station plays on.
TEST_F(AlarmServiceTest, TheListenersStopOrOtherStationEndsTheRinging) {
    const struct {
        const char* Case;
        unsigned OtherStation; // 0: Stop
        const char* PlayingAfter;
    } cases[] = {
        {"Stop", 0, nullptr},
        {"another station", 3, "Loopback C"},
    };
    MakeLoopbackCatalogue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TAlarmService& service = Service();
        service.Apply(DailyAt7(2));
        const QDateTime seven(EarlyMorning().date(), QTime(7, 0));
        FClockOf->AdvanceTo(seven);
        ASSERT_TRUE(WaitForState(rpsPlaying));
        ASSERT_TRUE(service.Alarm().IsRinging());

        if (c.OtherStation)
            Form().Front().PlayStationByUID(c.OtherStation, true);
        else
            Form().Actions().aStop->trigger();
        ASSERT_TRUE(testsupport::WaitUntil([&] {
            return service.Alarm().State() == TAlarmState::asArmed;
        })) << "still ringing";
        EXPECT_EQ(service.Alarm().NextTime(), seven.addDays(1));
        if (c.PlayingAfter) {
            EXPECT_TRUE(WaitForState(rpsPlaying));
            EXPECT_EQ(CurrentStationName(), QLatin1String(c.PlayingAfter));
        } else {
            EXPECT_TRUE(WaitForState(rpsStopped));
        }
        FClockOf->Advance(2 * (TAlarm::kStartLimitMs + TAlarm::kStallLimitMs));
        EXPECT_EQ(service.Alarm().State(), TAlarmState::asArmed);
        EXPECT_EQ(service.SoundStream(), 0u) << "no alarm sound afterwards";
        if (c.PlayingAfter) {
            EXPECT_EQ(Form().Front().Player().State(), rpsPlaying)
                << "the listener's station stays";
        }
        Form().Actions().aStop->trigger();
        ASSERT_TRUE(WaitForState(rpsStopped));
        FService.reset();
    }
}

// Whatever keeps the station silent, the alarm sound comes at the alarm's volume and the log
// says why.
TEST_F(AlarmServiceTest, AlarmSoundWhenTheStationStaysSilent) {
    const struct {
        const char* Case;
        unsigned Station;
        bool StopServerOncePlaying;
        const char* Why;
    } cases[] = {
        {"server refuses", 4, false, "not playing 30 seconds"},
        {"server goes away while playing", 1, true, "did not come back"},
        {"station missing", 99, false, "not in the catalogue"},
    };
    MakeCatalogue({{1, QStringLiteral("Loopback A"), {Url("/a")}},
                   {4, QStringLiteral("Refusing"), {QStringLiteral("http://127.0.0.1:1/")}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TAlarmService& service = Service();
        service.Apply(DailyAt7(c.Station));
        FClockOf->AdvanceTo(QDateTime(EarlyMorning().date(), QTime(7, 0)));
        bool played = false;
        const auto hold = [&] {
            // real time for connecting; the alarm's time runs on once the station plays, or
            // at once when it cannot play at all
            if (Form().Front().Player().State() == rpsPlaying && !played) {
                played = true;
                if (c.StopServerOncePlaying)
                    FServer.Stop();
            }
            return c.StopServerOncePlaying && !played;
        };
        ASSERT_TRUE(RunUntil([&] { return SoundHeard(service); }, hold));
        EXPECT_EQ(service.Alarm().State(), TAlarmState::asFallback);
        // the output's volume and the sound's own together: the alarm's volume
        float own = 0;
        ASSERT_TRUE(BASS_ChannelGetAttribute(service.SoundStream(), BASS_ATTRIB_VOL, &own));
        EXPECT_NEAR(BASS_GetVolume() * own, 0.6f, 0.01f);
        EXPECT_TRUE(FLog->Lines().join(QLatin1Char('\n')).contains(QLatin1String(c.Why)))
            << FLog->Lines().join(QLatin1Char('\n')).toStdString();
        service.Alarm().Stop();
        EXPECT_EQ(service.SoundStream(), 0u);
        FService.reset();
        if (c.StopServerOncePlaying) {
            ASSERT_TRUE(FServer.Start());
        }
    }
}

TEST_F(AlarmServiceTest, KeepsTheComputerAwakeUntilTheAlarmHasRung) {
    MakeLoopbackCatalogue();
    FakeLogind logind;
    ASSERT_TRUE(logind.Registered());
    TAlarmService& service = Service();
    TAlarmSettings s = DailyAt7(1);
    s.Days = 0; // once
    s.KeepAwake = true;
    service.Apply(s);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return service.Inhibitor().Held(); }));
    ASSERT_EQ(logind.Calls.size(), 1);
    EXPECT_TRUE(logind.Calls[0].startsWith(QLatin1String("idle|Quorvanel Radio|")));
    EXPECT_TRUE(logind.Calls[0].endsWith(QLatin1String("|block")));
    EXPECT_FALSE(logind.LastReleased());

    FClockOf->AdvanceTo(QDateTime(EarlyMorning().date(), QTime(7, 0)));
    EXPECT_FALSE(service.Inhibitor().Held());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return logind.LastReleased(); }));
    service.Alarm().Stop();
    EXPECT_EQ(service.Alarm().State(), TAlarmState::asOff) << "a once alarm is done";
    testsupport::PumpEvents(100);
    EXPECT_EQ(logind.Calls.size(), 1) << "not taken again";
}

TEST_F(AlarmServiceTest, DialogFindsStationsAndSaysOnceWithoutDays) {
    TAlarmSettings s = DailyAt7(0);
    s.Days = 0x1f;
    const auto find = [](const QString& text) {
        QList<QPair<QString, unsigned>> found;
        for (const auto& [name, uid] : QList<QPair<QString, unsigned>>{
                 {QStringLiteral("Jazz One"), 7u}, {QStringLiteral("Rock Two"), 8u}})
            if (name.contains(text, Qt::CaseInsensitive))
                found.append({name, uid});
        return found;
    };
    TAlarmForm form(s, find,
                    [](unsigned uid) { return uid == 7 ? QStringLiteral("Jazz One") : QString(); });
    EXPECT_EQ(form.StationList()->currentItem()->text(), QStringLiteral("The station played last"));
    form.StationSearch()->setText(QStringLiteral("rock"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return form.StationList()->count() == 2; }));
    form.StationList()->setCurrentRow(1);
    EXPECT_EQ(form.Settings().StationUID, 8u);
    form.TimeEdit()->setTime(QTime(6, 15));
    for (int day = 1; day <= 5; ++day)
        form.DayBox(day)->setChecked(false);
    const TAlarmSettings chosen = form.Settings();
    EXPECT_TRUE(chosen.Once());
    EXPECT_EQ(chosen.Time, QTime(6, 15));
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    const auto shows = [&](const char* text) {
        return std::any_of(labels.begin(), labels.end(),
                           [&](QLabel* l) { return l->text().contains(QLatin1String(text)); });
    };
    EXPECT_TRUE(shows("the alarm rings once"));
    EXPECT_TRUE(shows("cannot be woken by a program"));
}
