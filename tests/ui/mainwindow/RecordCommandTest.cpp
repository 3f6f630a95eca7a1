// The Record command of the main window with a loopback radio station: where it is, when it
// can be used, and that playback ending or another station ends the recording cleanly.

#include "MainWindowSupport.h"

#include "AudioFixtures.h"
#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsRecordController.h"
#include "uiStatusPanes.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

using namespace mainwindowtest;

namespace {

// Separators are skipped so that adjacent commands get adjacent indexes, as the Record-after-Mute
// check needs.
QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The menu is found by its visible text, accelerator included. The result is null when no such
// menu exists, which the caller asserts against.
QMenu* ControlsMenu(TRadioMainForm& form) {
    for (QAction* action : form.menuBar()->actions())
        if (action->text() == QStringLiteral("&Controls"))
            return action->menu();
    return nullptr;
}

// Two loopback ICY routes, /a and /b, each serve the same MP3 fixture, with a stream title that
// ends in the route's path. The file name expected later turns that "/" into "_".
class RecordCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const char* path : {"/a", "/b"}) {
            testsupport::IcyStream stream;
            stream.Audio = testsupport::ReadFileBytes(testsupport::FixturePath("tone.mp3"));
            FServer.RouteIcy(path, stream);
            FServer.SetIcyTitle(path, std::string("Artist - Song ") + path);
        }
        ASSERT_TRUE(FServer.Start());
        FFolder = FRoot + QStringLiteral("recordings");
    }
    QString Url(const char* path) const { return QString::fromStdString(FServer.Url(path)); }
    // This must run before recording starts; the tests call it right after the form is created.
    void UseRecordingFolder() {
        RadioOptions().Extras()->SetRecordingFolder(FFolder);
        RadioOptions().Extras()->SetRecordingDiskReserveMB(0);
    }
    // Only files are listed, sorted by name, so the expected lists compare exactly.
    QStringList Recorded() const { return QDir(FFolder).entryList(QDir::Files, QDir::Name); }

    testsupport::LoopbackHttpServer FServer;
    QString FFolder;
};

} // namespace

TEST_F(RecordCommandTest, RecordSitsAfterMuteAndWorksOnlyWhilePlaying) {
    MakeCatalogue({{1, QStringLiteral("Station A"), {Url("/a")}}});
    TRadioMainForm& form = Form();
    UseRecordingFolder();
    QAction* record = form.Actions().aRecord;
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isCheckable());
    EXPECT_EQ(record->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    for (QMenu* menu : {ControlsMenu(form), form.Widgets().TrayMenu}) {
        ASSERT_NE(menu, nullptr);
        const QStringList texts = MenuTexts(menu);
        EXPECT_EQ(texts.indexOf(QStringLiteral("Record")),
                  texts.indexOf(QStringLiteral("Mute")) + 1)
            << texts.join(u'|').toStdString();
    }
    EXPECT_FALSE(record->isEnabled()) << "nothing plays";

    ASSERT_TRUE(PlayAndWait(1));
    // Record is enabled asynchronously once playback is under way, hence the wait instead of a
    // direct check.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return record->isEnabled(); }, 2000));
    record->trigger();
    EXPECT_TRUE(record->isChecked());
    TStatusTextPane* pane = form.Widgets().Recording->Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isHidden());
    EXPECT_TRUE(pane->accessibleDescription().startsWith(QStringLiteral("Recording")))
        << pane->accessibleDescription().toStdString();
    EXPECT_EQ(pane->accessibleName(), pane->Text()); // heard as shown
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return form.Widgets().Recording->Recorder().CurrentSize() > 8000; }, 10000));
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            return pane->Text().startsWith(QStringLiteral("REC ")) && pane->Text() != "REC 0 bytes";
        },
        2000))
        << pane->Text().toStdString();

    // Stop ends the recording: the file is complete, nothing is left as ".part".
    form.Actions().aStop->trigger();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !record->isChecked(); }, 3000));
    EXPECT_TRUE(pane->isHidden());
    // The file is named from station and stream title with "(partial)" added. It must be the
    // folder's only file, so no temporary file is left.
    EXPECT_EQ(Recorded(),
              QStringList{QStringLiteral("Station A - Artist - Song _a (partial).mp3")});
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !record->isEnabled(); }, 2000));
}

TEST_F(RecordCommandTest, AnotherStationEndsTheRecordingCleanly) {
    MakeCatalogue({{1, QStringLiteral("Station A"), {Url("/a")}},
                   {2, QStringLiteral("Station B"), {Url("/b")}}});
    TRadioMainForm& form = Form();
    UseRecordingFolder();
    ASSERT_TRUE(PlayAndWait(1));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return form.Actions().aRecord->isEnabled(); }, 2000));
    form.Actions().aRecord->trigger();
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return form.Widgets().Recording->Recorder().CurrentSize() > 8000; }, 10000));

    // Switching stations must end the recording on A by itself, without Record being unchecked by
    // hand.
    ASSERT_TRUE(PlayAndWait(2));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !form.Actions().aRecord->isChecked(); }, 3000));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return form.Actions().aRecord->isEnabled(); }, 2000))
        << "B plays and can be recorded";
    const QStringList files = Recorded();
    ASSERT_EQ(files, QStringList{QStringLiteral("Station A - Artist - Song _a (partial).mp3")});
    EXPECT_GT(QFileInfo(QDir(FFolder).filePath(files[0])).size(), 8000);
}
