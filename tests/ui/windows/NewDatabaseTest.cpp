// The first run: the choice, then the window that generates the catalogue and imports the
// station list.

#include "DialogsTestSupport.h"
#include "EventLoop.h"
#include "FileUtil.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsRadioDB.h"
#include "dmMaster.h"
#include "frmNewDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using dialogtest::TScopedAnswer;

namespace {

QByteArray StationList(int stations) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quorvanelradio><stations>\n";
    for (int i = 1; i <= stations; ++i)
        xml += QStringLiteral("<station name=\"Station %1\" genre=\"pop\"><sources><source "
                              "location=\"http://radio.example/%1\"/></sources></station>\n")
                   .arg(i)
                   .toUtf8();
    // The closing tags go on after the loop, so the zero-station case also gives a well-formed
    // document.
    return xml + "</stations></quorvanelradio>\n";
}

// Gives each test its own temporary folder, with the station list under distrib and the catalogue
// under data. Neither file exists until a test writes it or runs the window.
class NewDatabaseTest : public ::testing::Test {
protected:
    // The catalogue path is set in its member initializer instead of here; that is valid only
    // because dir is declared before catalogue and so is constructed first.
    void SetUp() override { xml = dir.File(QStringLiteral("distrib/QuorvanelRadio.xml")); }

    // Stations in the catalogue, or -1 when there is no catalogue.
    int StationsInCatalogue() const {
        // A missing file gives -1 without the database layer being asked to open anything.
        if (!QFileInfo::exists(catalogue))
            return -1;
        TRadioDB rdb;
        rdb.DBOpen(catalogue, true);
        const int count = rdb.Reader().Counts().Stations();
        // The connection is closed before returning, so none stays open on a file the test goes on
        // to remove or list.
        rdb.DBClose();
        return count;
    }

    // File names, hidden ones included, sorted by name; the tests compare this list to prove
    // nothing but the catalogue is left in the folder.
    QStringList FilesIn(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    testsupport::TempDir dir;
    QString xml;
    QString catalogue = dir.File(QStringLiteral("data/QuorvanelRadio.sqlite"));
};

// Both choices produce a catalogue and say so; the empty one imports nothing, and an empty
// station list imports 0 stations.
TEST_F(NewDatabaseTest, GeneratesAndImportsWithTheFinishingMessages) {
    // Each case gives the choice, how many stations the list holds, the exact finishing message,
    // and how many stations the catalogue must end up with.
    const struct {
        const char* name;
        bool importBuiltIn;
        int stationsInList;
        const char* status;
        int stations;
    } cases[] = {
        {"empty catalogue", false, 3, "Finished generating new database. Click Close to continue.",
         0},
        {"built-in stations", true, 3,
         "Finished importing 3 radio stations. Click Close to continue.", 3},
        {"empty station list", true, 0,
         "Finished importing 0 radio stations. Click Close to continue.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The data folder is rebuilt from nothing for each case, so a catalogue left by the
        // previous case cannot be counted.
        QDir(dir.File(QStringLiteral("data"))).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("data"))));
        // The list is written even for the empty-catalogue case, which must ignore its 3 stations
        // and end with 0.
        testsupport::WriteAll(xml, StationList(c.stationsInList));

        // A fresh window is checked in its initial state before any of its settings is touched.
        TNewDatabaseForm form;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Create a new Quorvanel Radio database"));
        EXPECT_EQ(form.StatusText(), QStringLiteral("Ready"));
        EXPECT_EQ(form.ProgressValue(), 0);
        EXPECT_EQ(form.ProgressMaximum(), 100);
        form.XMLFilename = xml;
        form.SQLiteFilename = catalogue;
        form.ImportBuiltInStations = c.importBuiltIn;
        int errors = 0;
        // Any error handed to the handler is counted, and none is expected.
        form.OnException = [&](const std::exception&) { ++errors; };
        form.CreateDatabase();

        // These checks run right after CreateDatabase, so they rely on it returning only once the
        // work has finished.
        EXPECT_EQ(errors, 0);
        EXPECT_FALSE(form.Failed());
        EXPECT_FALSE(form.IsWorking());
        EXPECT_EQ(form.StatusText(), QString::fromUtf8(c.status));
        EXPECT_EQ(form.ImportedStationsCount(), c.stations);
        // Progress must reach its maximum in every case, including the list with no stations.
        EXPECT_EQ(form.ProgressValue(), form.ProgressMaximum());
        EXPECT_EQ(StationsInCatalogue(), c.stations);
        EXPECT_EQ(FilesIn(dir.File(QStringLiteral("data"))),
                  QStringList{QStringLiteral("QuorvanelRadio.sqlite")});
    }
}

// While the work runs the window cannot be closed: not by its Close button, its close box or
// Esc. Afterwards it can.
TEST_F(NewDatabaseTest, CloseIsRefusedWhileWorking) {
    // A list of 400 stations gives the work enough steps for the timer below to run while it is
    // still under way.
    testsupport::WriteAll(xml, StationList(400));
    ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("data"))));
    TNewDatabaseForm form;
    // With AutoStart off, showing the window starts nothing, and the test starts the work itself
    // with CreateDatabase.
    form.AutoStart = false;
    form.XMLFilename = xml;
    form.SQLiteFilename = catalogue;
    auto* close = form.findChild<QPushButton*>(QStringLiteral("btClose"));
    ASSERT_NE(close, nullptr);
    // The window is shown so that isVisible tells whether a close attempt succeeded.
    form.show();

    int attempts = 0;
    bool closeButtonEnabled = true;
    bool stillShown = true;
    // Runs from the progress reports, while the work is under way.
    QTimer::singleShot(0, &form, [&] {
        ++attempts;
        closeButtonEnabled = close->isEnabled();
        EXPECT_TRUE(form.IsWorking());
        // Four ways of closing are tried one after another: the button, close(), the Esc key and
        // reject(). The window must still be visible after all of them.
        close->click();
        EXPECT_FALSE(form.close());
        dialogtest::SendKey(&form, Qt::Key_Escape);
        form.reject();
        stillShown = form.isVisible();
    });
    form.CreateDatabase();

    // One attempt shows that the timer ran exactly once, and it did so while IsWorking was true.
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(closeButtonEnabled);
    EXPECT_TRUE(stillShown);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(StationsInCatalogue(), 400);
    // Once the work is done the Close button is enabled again, and clicking it accepts the dialog.
    EXPECT_TRUE(close->isEnabled());
    close->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// A failure shows the error's class and message, reaches the error handler once, and leaves
// the window closable. A failed generation leaves no catalogue and no temporary file; a failed
// import leaves the generated, empty catalogue.
TEST_F(NewDatabaseTest, FailuresAreShownAndHandedOn) {
    // statusStart is the exception class and separator the status line must begin with; stations
    // is -1 when no catalogue may exist.
    const struct {
        const char* name;
        bool generationFails;
        const char* statusStart;
        int stations;
    } cases[] = {
        {"catalogue folder is a file", true, "ESQLiteError :: ", -1},
        {"damaged station list", false, "EXmlError :: ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the folder and a plain file are removed, since the previous case may have left
        // either one at this path.
        QDir(dir.File(QStringLiteral("data"))).removeRecursively();
        QFile::remove(dir.File(QStringLiteral("data")));
        if (c.generationFails) {
            // A plain file named data occupies the path where the catalogue's folder should be, so
            // generation fails.
            testsupport::WriteAll(dir.File(QStringLiteral("data")), "a file, not a folder");
            testsupport::WriteAll(xml, StationList(2));
        } else {
            ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("data"))));
            // A truncated document: generation succeeds and only the import fails.
            testsupport::WriteAll(xml, "<quorvanelradio><stations><station name=");
        }
        TNewDatabaseForm form;
        form.XMLFilename = xml;
        form.SQLiteFilename = catalogue;
        QStringList handled;
        // Collects the message of each exception handed on, to compare with the status text and to
        // count them.
        form.OnException = [&](const std::exception& e) { handled << QString::fromUtf8(e.what()); };
        form.CreateDatabase();

        EXPECT_TRUE(form.Failed());
        EXPECT_FALSE(form.IsWorking());
        EXPECT_TRUE(form.StatusText().startsWith(QString::fromUtf8(c.statusStart)))
            << form.StatusText().toStdString();
        ASSERT_EQ(handled.size(), 1);
        // The status must end with the same message the handler got, so it reads as class,
        // separator, message.
        EXPECT_TRUE(form.StatusText().endsWith(handled[0])) << form.StatusText().toStdString();
        EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("btClose"))->isEnabled());
        // -1 when generation failed and nothing exists; 0 when only the import failed and the
        // empty catalogue remains.
        EXPECT_EQ(StationsInCatalogue(), c.stations);
        // The file list is checked only when data is a folder; in the generation case it is a
        // file.
        if (!c.generationFails) {
            EXPECT_EQ(FilesIn(dir.File(QStringLiteral("data"))),
                      QStringList{QStringLiteral("QuorvanelRadio.sqlite")});
        }
    }
}

// The whole first run: cancelling the choice writes nothing at all; either choice runs the
// window, which starts by itself.
TEST_F(NewDatabaseTest, FirstRunFromChoiceToCatalogue) {
    testsupport::WriteAll(xml, StationList(5));
    ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("data"))));
    // Makes every window close itself when its work is done, so RunFirstRun can return without a
    // click; it is switched back at the end of the test.
    TNewDatabaseForm::SetCloseWhenDoneForAll(true);
    const struct {
        int answer;
        bool goesOn;
        int stations;
    } cases[] = {
        {TTaskDialog::tdrCancel, false, -1},
        {TMasterDataModule::idEmptyDatabase, true, 0},
        {TMasterDataModule::idBuiltInStations, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case starts without a catalogue, so one made by an earlier case cannot be counted.
        QFile::remove(catalogue);
        // Answers the choice dialog with the case's value; Count then shows the dialog was asked
        // exactly once.
        TScopedAnswer answer([&](TTaskDialog&) { return c.answer; });
        int errors = 0;
        EXPECT_EQ(RunFirstRun(nullptr, xml, catalogue, [&](const std::exception&) { ++errors; }),
                  c.goesOn);
        EXPECT_EQ(answer.Count(), 1);
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(StationsInCatalogue(), c.stations);
        if (!c.goesOn) {
            // Cancel is the first case, so an empty folder proves that cancelling wrote nothing.
            EXPECT_TRUE(FilesIn(dir.File(QStringLiteral("data"))).isEmpty());
        }
    }
    TNewDatabaseForm::SetCloseWhenDoneForAll(false);
}

} // namespace
