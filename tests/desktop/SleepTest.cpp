// Suspend and resume: a stand-in logind on the private bus announces sleep and waking; the
// player stops with its recording closed complete, holds a delay lock while awake, and plays
// the station again after waking only when it was playing.

#include "DesktopFixture.h"
#include "EventLoop.h"
#include "FakeLogind.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsRecordController.h"
#include "clsSleepWatcher.h"
#include "uiStatusPanes.h"

#include <QAction>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>

using namespace desktoptest;

namespace {

class SleepTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        FFolder = FRoot + QStringLiteral("recordings");
    }
    QStringList Recorded() const { return QDir(FFolder).entryList(QDir::Files, QDir::Name); }
    QString FFolder;
};

} // namespace

TEST_F(SleepTest, StopsBeforeSleepWithTheRecordingClosedAndPlaysAgainAfterWaking) {
    FakeLogind logind;
    ASSERT_TRUE(logind.Registered());
    MakeLoopbackCatalogue();
    TRadioMainForm& form = Form();
    RadioOptions().Extras()->SetRecordingFolder(FFolder);
    RadioOptions().Extras()->SetRecordingDiskReserveMB(0);
    TSleepWatcher watcher(form.Front(), QDBusConnection::sessionBus());
    ASSERT_TRUE(watcher.Listening());
    ASSERT_TRUE(testsupport::WaitUntil([&] { return watcher.HoldsDelayLock(); }, 10000));
    ASSERT_EQ(logind.Calls.size(), 1);
    EXPECT_TRUE(logind.Calls[0].startsWith(QStringLiteral("sleep|Quorvanel Radio|")) &&
                logind.Calls[0].endsWith(QStringLiteral("|delay")))
        << logind.Calls[0].toStdString();
    EXPECT_FALSE(logind.LastReleased());

    ASSERT_TRUE(PlayAndWait(2));
    QAction* record = form.Actions().aRecord;
    ASSERT_TRUE(testsupport::WaitUntil([&] { return record->isEnabled(); }, 5000));
    record->trigger();
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return form.Widgets().Recording->Recorder().CurrentSize() > 8000; }, 15000));

    // Going to sleep: stopped, the recording finished under its final name, the lock let go.
    logind.PrepareForSleep(true);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !watcher.HoldsDelayLock(); }, 10000));
    EXPECT_EQ(form.Front().Player().State(), rpsStopped);
    EXPECT_FALSE(form.Widgets().Recording->Recorder().Active());
    const QStringList files = Recorded();
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files[0].endsWith(QStringLiteral(".part"))) << files[0].toStdString();
    EXPECT_GT(QFileInfo(FFolder + "/" + files[0]).size(), 8000);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return logind.LastReleased(); }, 5000));

    // Waking: the same station plays again, and a new lock is taken for the next sleep.
    logind.PrepareForSleep(false);
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] {
            return form.Front().Player().State() == rpsPlaying &&
                   CurrentStationName() == "Loopback B";
        },
        15000));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return watcher.HoldsDelayLock(); }, 10000));

    // Stopped by the user before sleeping: nothing plays after waking.
    form.Actions().aStop->trigger();
    ASSERT_EQ(form.Front().Player().State(), rpsStopped);
    logind.PrepareForSleep(true);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !watcher.HoldsDelayLock(); }, 10000));
    EXPECT_FALSE(watcher.ResumesAfterWake());
    logind.PrepareForSleep(false);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return watcher.HoldsDelayLock(); }, 10000));
    EXPECT_EQ(form.Front().Player().State(), rpsStopped);
}
