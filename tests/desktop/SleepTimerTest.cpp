// The sleep timer on a shortened clock: the fade in the last moments, the stop, the volume back
// for the next play, cancelling; and its menus in the main window.

#include "DesktopFixture.h"

#include "EventLoop.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsSleepTimer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>

using namespace desktoptest;

namespace {

struct Recording {
    QList<double> Fades;
    int Expired = 0;
    QList<int> Changes;
};

void Record(TSleepTimer& timer, Recording& r) {
    timer.OnFade = [&r](double factor) { r.Fades << factor; };
    timer.OnExpired = [&r] { ++r.Expired; };
    QObject::connect(&timer, &TSleepTimer::Changed, [&r](int minutes) { r.Changes << minutes; });
}

QAction* FindAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST(SleepTimerTest, FadesOutStopsAndRestoresTheVolume) {
    // Two "minutes" of 400 ms; the fade takes the last 200 ms. How many fade steps come depends
    // on how busy the machine is; their order and when the fade begins do not.
    TSleepTimer timer({400, 200, 20});
    Recording r;
    Record(timer, r);
    QElapsedTimer clock;
    qint64 firstFadeAt = -1;
    timer.OnFade = [&](double factor) {
        if (r.Fades.isEmpty())
            firstFadeAt = clock.elapsed();
        r.Fades << factor;
    };
    clock.start();
    timer.Start(2);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.RemainingText(), QStringLiteral("0:01"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return r.Expired == 1; }, 30000));
    EXPECT_GE(clock.elapsed(), 780);
    EXPECT_GE(firstFadeAt, 580) << "no fade before the last moments";
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(r.Changes, (QList<int>{2, 0}));
    // falling factors down to silence, then the stop, then the normal volume again
    ASSERT_GE(r.Fades.size(), 2);
    EXPECT_EQ(r.Fades.back(), 1.0);
    EXPECT_EQ(r.Fades[r.Fades.size() - 2], 0.0);
    for (qsizetype i = 1; i < r.Fades.size() - 1; ++i)
        EXPECT_LE(r.Fades[i], r.Fades[i - 1]);
    EXPECT_LE(r.Fades.front(), 1.0);
}

TEST(SleepTimerTest, CancellingRestoresEverything) {
    // A minute of a minute, faded over its last 59 s: the fade has begun after a second and
    // goes on long after any check here.
    const TSleepTimerClock slowFade{60000, 59000, 20};
    struct Case {
        const char* Name;
        bool Faded;
    } cases[] = {{"before the fade", false}, {"during the fade", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSleepTimer timer(slowFade);
        Recording r;
        Record(timer, r);
        timer.Start(1);
        if (c.Faded) {
            ASSERT_TRUE(testsupport::WaitUntil([&] { return !r.Fades.isEmpty(); }, 30000));
        }
        timer.Cancel();
        EXPECT_EQ(r.Expired, 0);
        EXPECT_FALSE(timer.IsActive());
        EXPECT_EQ(timer.RemainingMs(), 0);
        EXPECT_EQ(r.Changes, (QList<int>{1, 0}));
        EXPECT_EQ(!r.Fades.isEmpty(), c.Faded);
        if (c.Faded) {
            EXPECT_EQ(r.Fades.back(), 1.0);
        }
        // nothing is left running after the cancel
        const qsizetype fades = r.Fades.size();
        testsupport::PumpEvents(100);
        EXPECT_EQ(r.Fades.size(), fades);
        EXPECT_EQ(r.Expired, 0);
    }
    // a new choice while fading starts over at full volume
    TSleepTimer timer(slowFade);
    Recording r;
    Record(timer, r);
    timer.Start(1);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !r.Fades.isEmpty(); }, 30000));
    timer.Start(1);
    EXPECT_EQ(r.Fades.back(), 1.0);
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(DesktopTest, SleepTimerMenusStopThePlayback) {
    MakeLoopbackCatalogue();
    Desktop();
    QMenu* sleep = Desktop().SleepTimerMenu();
    ASSERT_TRUE(sleep);
    EXPECT_EQ(sleep->title(), QStringLiteral("Sleep Timer"));
    EXPECT_TRUE(Form().Widgets().ControlsMenu->actions().contains(sleep->menuAction()));
    if (QMenu* tray = Form().Widgets().TrayMenu) {
        const QList<QAction*> items = tray->actions();
        const qsizetype at = items.indexOf(sleep->menuAction());
        ASSERT_GE(at, 0);
        EXPECT_LT(at, items.indexOf(Form().Actions().aExit));
    }
    QStringList captions;
    for (QAction* action : Desktop().SleepTimerChoices())
        captions << action->text();
    EXPECT_EQ(captions,
              (QStringList{"Off", "15 minutes", "30 minutes", "60 minutes", "90 minutes"}));
    EXPECT_TRUE(FindAction(sleep, QStringLiteral("Off"))->isChecked());

    ASSERT_TRUE(PlayAndWait(1));
    FindAction(sleep, QStringLiteral("15 minutes"))->trigger();
    EXPECT_TRUE(FindAction(sleep, QStringLiteral("15 minutes"))->isChecked());
    EXPECT_EQ(RadioOptions().Extras()->SleepTimerMinutes(), 15);
    EXPECT_EQ(NotifyText(), QStringLiteral("Sleep timer: playback stops in 15 minutes"));
    Desktop().TimeLeftAction()->trigger();
    EXPECT_TRUE(NotifyText().startsWith(QLatin1String("Sleep timer: playback stops in 0:0")))
        << NotifyText().toStdString();

    // 15 "minutes" of 0.4 s: the stream stops by itself and the choice goes back to Off
    EXPECT_TRUE(WaitForState(rpsStopped, 20000));
    EXPECT_EQ(NotifyText(), QStringLiteral("Sleep timer: playback stopped"));
    EXPECT_TRUE(FindAction(sleep, QStringLiteral("Off"))->isChecked());
    EXPECT_EQ(RadioOptions().Extras()->SleepTimerMinutes(), 0);

    // the next play is not cut short and has its volume
    Form().Actions().aPlay->trigger();
    EXPECT_TRUE(WaitForState(rpsPlaying));
    testsupport::PumpEvents(500);
    EXPECT_EQ(Form().Front().Player().State(), rpsPlaying);

    // cancelling: Off
    FindAction(sleep, QStringLiteral("30 minutes"))->trigger();
    FindAction(sleep, QStringLiteral("Off"))->trigger();
    EXPECT_FALSE(Desktop().SleepTimer().IsActive());
    Desktop().TimeLeftAction()->trigger();
    EXPECT_EQ(NotifyText(), QStringLiteral("Sleep timer is off"));
}
