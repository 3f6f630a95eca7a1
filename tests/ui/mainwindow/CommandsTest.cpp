// The main window's Preferences, Add and Edit Station, Browse Stations, Favorites and History
// commands, run as the user runs them. After every test the catalogue passes its integrity
// check.

#include "MainWindowSupport.h"

#include "EventLoop.h"
#include "FileUtil.h"
#include "LoopbackHttpServer.h"
#include "clsOptions.h"
#include "clsPreferenceTexts.h"
#include "clsRadioSession.h"
#include "clsReadoutController.h"
#include "clsSearchDBReader.h"
#include "clsStationMenuLoader.h"
#include "clsUIDList.h"
#include "frmBrowseStations.h"
#include "frmPreferences.h"
#include "frmSearch.h"
#include "frmStationEdit.h"
#include "frmStationManager.h"
#include "gfRTTIEngine.h"
#include "gfRTTIValues.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtTest/QTest>

#include <functional>

using namespace mainwindowtest;

namespace {

QString DeadAddress(const QString& path) {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(testsupport::UnusedLoopbackPort()).arg(path);
}

// Runs `act` on the modal dialog of class T once it is up, then lets `trigger` return.
template <class T>
void WithDialog(const std::function<void()>& trigger, const std::function<void(T&)>& act) {
    // The poll timer is started before `trigger` runs. `trigger` does not return while the modal
    // dialog is open, and the timer fires inside the dialog's own event loop every 10 ms until a
    // widget of class T is the active modal one. `ran` keeps `act` to a single call. A dialog
    // still open after `act` is rejected, so `trigger` returns. A `trigger` that opens no dialog
    // returns with `ran` false and fails the test.
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || ran)
            return;
        ran = true;
        poll.stop();
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    trigger();
    EXPECT_TRUE(ran) << "the dialog did not open";
}

class CommandsTest : public MainWindowTest {
protected:
    void TearDown() override {
        // Only when a configuration exists and its catalogue file was created. This runs before
        // the base TearDown, and SQLite's integrity check must answer the single row "ok".
        if (FConfig && QFile::exists(FConfig->DatabaseFilename())) {
            auto db = OpenCatalogue();
            auto check =
                db->Connection()->Prepare(QStringLiteral("PRAGMA integrity_check;"), false);
            ASSERT_TRUE(check->Step());
            EXPECT_EQ(check->ColumnText(0), QStringLiteral("ok"));
        }
        MainWindowTest::TearDown();
    }
    // The options file as raw bytes, so tests can compare it byte for byte before and after a
    // dialog.
    QByteArray OptionsFile() { return testsupport::ReadAll(Config().EffectiveConfigFilename()); }
    // Station names in the catalogue, by UID.
    QStringList Names() {
        // Each row reads "<suid> <name>" in suid order. For example, a catalogue with stations 1
        // and 2 gives {"1 One", "2 Harbour Radio"}.
        auto db = OpenCatalogue();
        QStringList names;
        auto s = db->Connection()->Prepare(
            QStringLiteral("SELECT [suid], [name] FROM [stations] ORDER BY [suid];"), false);
        while (s->Step())
            names << QStringLiteral("%1 %2").arg(s->ColumnInteger(0)).arg(s->ColumnText(1));
        return names;
    }
    // Rows read "<location> <bitrate>" in srcuid order, which is the order in which the station's
    // sources were stored.
    QStringList SourceRows(Cardinal suid) {
        auto db = OpenCatalogue();
        QStringList rows;
        auto s = db->Connection()->Prepare(
            QStringLiteral("SELECT [location], [bitrate] FROM [sources] WHERE [suid] = %1 ORDER "
                           "BY [srcuid];")
                .arg(suid),
            false);
        while (s->Step())
            rows << QStringLiteral("%1 %2").arg(s->ColumnText(0)).arg(s->ColumnInteger(1));
        return rows;
    }
    static void Type(QLineEdit* edit, const QString& text) {
        // Select-all first, so the typed keys replace the field's text instead of adding to it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

// ---- Preferences ----------------------------------------------------------------------------

TEST(PreferencesNamesTest, ReadableNames) {
    // The pairs show the spelling rules: words are split at capitals and digits, MS, Sec and MB
    // become "(ms)", "(s)" and "(MB)", and a lower-case prefix of an enum value is dropped.
    const struct {
        const char* name;
        const char* readable;
    } options[] = {
        {"VUMeterRefreshIntervalMS", "VU meter refresh interval (ms)"},
        {"MaxDownloadTimeSec", "Max download time (s)"},
        {"Flag32BitFPSamples", "Flag 32 bit FP samples"},
        {"UserAgent", "User agent"},
        {"RecordingDiskReserveMB", "Recording disk reserve (MB)"},
        {"Plugins", "Plugins"},
    };
    for (const auto& c : options)
        EXPECT_EQ(ReadableOptionName(QString::fromLatin1(c.name)), QString::fromLatin1(c.readable));
    EXPECT_EQ(ReadableEnumValueName(QStringLiteral("hpMostRecent")), QStringLiteral("Most recent"));
    EXPECT_EQ(ReadableEnumValueName(QStringLiteral("opAND")), QStringLiteral("AND"));
    EXPECT_EQ(ReadableEnumValueName(QStringLiteral("bplWma")), QStringLiteral("Wma"));
}

TEST_F(CommandsTest, PreferencesPagesInPlainWordsWithAnEditorPerKind) {
    // Every test builds a catalogue first, and the main window is opened over it.
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/1")}}});
    TPreferencesForm form(Config().Options(), &Form());
    // A listener's pages first, the rest beneath "Advanced"; no page without settings.
    EXPECT_EQ(form.PageTitles(), (QStringList{"Playback", "Startup", "Network", "Display", "Search",
                                              "Extras", "Advanced", "Audio library", "Database",
                                              "Debugging", "Keyboard", "State memory"}));
    for (const QTreeWidgetItem* item :
         form.PageList()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
        // "Advanced" is at index 6. Index 7 and later, from "Audio library" to "State memory",
        // must be its children, and indexes 0 to 6, "Advanced" included, must have no parent.
        const bool advanced = form.PageTitles().indexOf(item->text(0)) > 6;
        EXPECT_EQ(item->parent() ? item->parent()->text(0) : QString(),
                  advanced ? QStringLiteral("Advanced") : QString())
            << item->text(0).toStdString();
    }
    EXPECT_EQ(form.CurrentPageName(), QStringLiteral("Playback")); // nothing remembered yet
    const struct {
        const char* editor;
        const char* className;
        const char* name; // what the screen shows and a screen reader hears
    } kinds[] = {
        {"Display.BrowserFormOnTaskbar", "QCheckBox",
         "Give the Browse Stations window its own task-bar button"},
        {"Display.SysVolumeCheckIntervalMS", "QSpinBox",
         "How often the system volume is read (milliseconds)"},
        {"Network.UserAgent", "QLineEdit", "Name the player gives to servers"},
        {"HistoryMenu.ItemSelectionMethod", "QComboBox", "Stations listed"},
        {"BassOptions.Plugins", "QWidget", "Extra audio formats"}, // a row of check boxes
        {"Extras.SleepTimerMinutes", "QComboBox", "Sleep timer"},
    };
    // For each kind of setting, checks the editor's widget class and its accessible name. A check
    // box must also show that name as its label.
    for (const auto& k : kinds) {
        QWidget* editor = form.Editor(QString::fromLatin1(k.editor));
        ASSERT_NE(editor, nullptr) << k.editor;
        EXPECT_STREQ(editor->metaObject()->className(), k.className) << k.editor;
        EXPECT_EQ(editor->accessibleName(), QString::fromUtf8(k.name)) << k.editor;
        if (auto* box = qobject_cast<QCheckBox*>(editor)) {
            EXPECT_EQ(box->text(), QString::fromUtf8(k.name));
        }
    }
    // Every shown setting explains itself in a line; the window's own memory is not shown.
    for (int g = 0; g < OptionGroupCount; ++g) {
        TOptions* group = form.WorkingCopy().Group(TOptionGroup(g));
        for (const TPropInfo& prop : PublishedProperties(group, IniPropKinds()))
            if (!OptionIsWindowState(group, prop.Name)) {
                EXPECT_FALSE(OptionText(group, prop.Name).Help.isEmpty())
                    << prop.Name.toStdString();
            }
    }
    // PreferencesPage is the window's own memory, so it has no editor.
    EXPECT_EQ(form.Editor(QStringLiteral("Extras.PreferencesPage")), nullptr);
    QWidget* timeout = form.Editor(QStringLiteral("Network.TimeoutSec"));
    EXPECT_FALSE(timeout->toolTip().isEmpty());
    EXPECT_EQ(timeout->accessibleDescription(), timeout->toolTip());
    // The plugins row has one check box per plugin, three in all. The next test unchecks WMA among
    // them.
    EXPECT_EQ(form.Editor(QStringLiteral("BassOptions.Plugins"))->findChildren<QCheckBox*>().size(),
              3);
    // Start-up settings and settings only stored say so, on screen and to a screen reader.
    const auto* pluginsNote = form.findChild<QLabel*>(QStringLiteral("BassOptions.Plugins.note"));
    ASSERT_NE(pluginsNote, nullptr);
    EXPECT_EQ(pluginsNote->text(), QStringLiteral("Takes effect at the next start."));
    const auto* minimizeNote = form.findChild<QLabel*>(QStringLiteral("Startup.Minimize.note"));
    ASSERT_NE(minimizeNote, nullptr);
    EXPECT_TRUE(minimizeNote->text().contains(QStringLiteral("Not used")));
    EXPECT_TRUE(form.Editor(QStringLiteral("Startup.Minimize"))
                    ->accessibleDescription()
                    .endsWith(minimizeNote->text()));
    // A setting that neither needs a restart nor is only stored has no note label.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Network.UserAgent.note")), nullptr);
    EXPECT_FALSE(form.Editor(QStringLiteral("StateMemory.LastVersion"))->isEnabled());
}

TEST_F(CommandsTest, PreferencesOpenOnThePageUsedLast) {
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/1")}}});
    TRadioMainForm& form = Form();
    // Saving first makes the options file exist, so that the first comparison below sees the same
    // bytes.
    Config().SaveConfig();
    const QByteArray before = OptionsFile();
    WithDialog<TPreferencesForm>([&] { form.Actions().aPreferences->trigger(); },
                                 [&](TPreferencesForm& dialog) {
                                     dialog.ShowPage(QStringLiteral("Keyboard"));
                                     dialog.reject();
                                 });
    // Cancel writes nothing, yet the page chosen before Cancel is still remembered in memory, as
    // the second opening shows.
    EXPECT_EQ(OptionsFile(), before); // Cancel writes nothing
    WithDialog<TPreferencesForm>(
        [&] { form.Actions().aPreferences->trigger(); },
        [&](TPreferencesForm& dialog) {
            EXPECT_EQ(dialog.CurrentPageName(), QStringLiteral("Keyboard"));
            EXPECT_EQ(dialog.PageList()->currentItem()->text(0), QStringLiteral("Keyboard"));
            dialog.ShowPage(QStringLiteral("Search"));
            dialog.accept();
        });
    // Kept in the player's own section; OK saves it with the settings.
    EXPECT_TRUE(OptionsFile().contains("[QuorvanelRadio.Extras]"));
    EXPECT_TRUE(OptionsFile().contains("PreferencesPage=\"Search\""));
    // A name no page has any more opens the first page.
    Config().Options().Extras()->SetPreferencesPage(QStringLiteral("AutoUpdate"));
    TPreferencesForm dialog(Config().Options(), &form);
    EXPECT_EQ(dialog.CurrentPageName(), QStringLiteral("Playback"));
}

TEST_F(CommandsTest, PreferencesOkStoresEachKindAndTheProgramUsesIt) {
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/1")}}});
    TRadioMainForm& form = Form();
    ASSERT_TRUE(form.Actions().aPreferences->isEnabled());
    WithDialog<TPreferencesForm>(
        [&] { form.Actions().aPreferences->trigger(); },
        [&](TPreferencesForm& dialog) {
            // The refresh interval box holds values from 20 to 1000. After 5000 is typed and Enter
            // pressed, the value must stay at or below 1000.
            auto* vu = qobject_cast<QSpinBox*>(dialog.Editor("Display.VUMeterRefreshIntervalMS"));
            // The limits hold: typing past the top is refused by the box.
            EXPECT_EQ(vu->minimum(), 20);
            EXPECT_EQ(vu->maximum(), 1000);
            vu->setFocus();
            vu->selectAll();
            QTest::keyClicks(vu, QStringLiteral("5000"));
            QTest::keyClick(vu, Qt::Key_Enter);
            EXPECT_LE(vu->value(), 1000);
            vu->setValue(250);
            qobject_cast<QCheckBox*>(dialog.Editor("Search.KeepSearchWindow"))->setChecked(false);
            Type(qobject_cast<QLineEdit*>(dialog.Editor("Network.UserAgent")),
                 QStringLiteral("Test agent/1.0"));
            auto* method =
                qobject_cast<QComboBox*>(dialog.Editor("HistoryMenu.ItemSelectionMethod"));
            method->setCurrentIndex(method->findText(QStringLiteral("Most played")));
            // setCurrentIndex alone does not emit activated, so the signal a user's choice would
            // send is emitted by hand for the dialog to take the new value.
            Q_EMIT method->activated(method->currentIndex());
            // Unchecking WMA leaves only AAC and ENC. The file line checked below ends with "\n",
            // so nothing may follow them.
            for (auto* box : dialog.Editor("BassOptions.Plugins")->findChildren<QCheckBox*>())
                if (box->text() == u"WMA")
                    box->setChecked(false);
            dialog.accept();
        });
    TRadioOptions& options = Config().Options();
    EXPECT_EQ(options.Display()->VUMeterRefreshIntervalMS(), 250);
    EXPECT_FALSE(options.Search()->KeepSearchWindow());
    EXPECT_EQ(options.Network()->UserAgent(), QStringLiteral("Test agent/1.0"));
    EXPECT_EQ(options.HistoryMenu()->ItemSelectionMethod(), hpMostPlayed);
    // The options file holds the new values.
    const QByteArray file = OptionsFile();
    for (const char* line :
         {"VUMeterRefreshIntervalMS=250", "KeepSearchWindow=False", "UserAgent=\"Test agent/1.0\"",
          "ItemSelectionMethod=hpMostPlayed", "Plugins=bplAac,bplEnc\n"})
        EXPECT_TRUE(file.contains(line)) << line;
    // The running program uses them.
    EXPECT_EQ(form.Widgets().PlayTimer->interval(), 250);
}

TEST_F(CommandsTest, PreferencesCancelAndRestoreDefaults) {
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/1")}}});
    TRadioMainForm& form = Form();
    // Timeout is saved as 30, so both the file and the in-memory value have something to compare
    // against after Cancel.
    Config().Options().Network()->SetTimeoutSec(30);
    Config().SaveConfig();
    const QByteArray before = OptionsFile();
    WithDialog<TPreferencesForm>(
        [&] { form.Actions().aPreferences->trigger(); },
        [&](TPreferencesForm& dialog) {
            qobject_cast<QSpinBox*>(dialog.Editor("Network.TimeoutSec"))->setValue(99);
            dialog.reject();
        });
    EXPECT_EQ(OptionsFile(), before); // byte for byte
    EXPECT_EQ(Config().Options().Network()->TimeoutSec(), 30);

    // Restore defaults puts only the shown page back.
    TPreferencesForm dialog(Config().Options(), &form);
    // Only the Network page is shown, so Restore defaults sets TimeoutSec back to 12 while the
    // Display value of 300 on another page stays.
    dialog.ShowPage(dialog.PageTitles().indexOf(QStringLiteral("Network")));
    qobject_cast<QSpinBox*>(dialog.Editor("Display.VUMeterRefreshIntervalMS"))->setValue(300);
    dialog.RestoreDefaultsButton()->click();
    EXPECT_EQ(qobject_cast<QSpinBox*>(dialog.Editor("Network.TimeoutSec"))->value(), 12);
    EXPECT_EQ(dialog.WorkingCopy().Network()->TimeoutSec(), 12);
    EXPECT_EQ(dialog.WorkingCopy().Display()->VUMeterRefreshIntervalMS(), 300);
    // The defaults change only the dialog's working copy. The program's options keep 30 until OK.
    EXPECT_EQ(Config().Options().Network()->TimeoutSec(), 30); // not applied before OK
}

// ---- Add and Edit Station --------------------------------------------------------------------

TEST_F(CommandsTest, AddStationRefusesBadInputThenStoresAStationSearchFinds) {
    MakeCatalogue({{1, QStringLiteral("One"), {QStringLiteral("http://one/live")}}});
    TRadioMainForm& form = Form();
    ASSERT_TRUE(form.Actions().aStationAdd->isEnabled());
    WithDialog<TStationEditForm>(
        [&] { form.Actions().aStationAdd->trigger(); },
        [&](TStationEditForm& dialog) {
            EXPECT_TRUE(dialog.IsNewStation());
            Type(dialog.Field(sfName), QStringLiteral("Harbour Radio"));
            Type(dialog.Field(sfGenre), QStringLiteral("Folk"));
            dialog.FavoriteBox()->setChecked(true);
            // Each refusal keeps the dialog open and writes nothing.
            const struct {
                const char* address;
                const char* problem;
            } refused[] = {
                {"ftp://harbour/live", "not a stream address"},
                {"http://one/live", "belongs to the station \"One\""},
            };
            // Add opens a source row to edit. OK then tries each bad address in turn, and the
            // dialog must stay open and name the problem.
            dialog.AddButton()->click();
            for (const auto& r : refused) {
                Type(dialog.AddressEdit(), QString::fromLatin1(r.address));
                dialog.OkButton()->click();
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_TRUE(dialog.ErrorText().contains(QString::fromLatin1(r.problem)))
                    << dialog.ErrorText().toStdString();
            }
            // Two sources: the first with bitrate 128 set, the second added with none and
            // therefore stored as 0, as SourceRows shows.
            Type(dialog.AddressEdit(), QStringLiteral("http://harbour/live"));
            dialog.BitrateEdit()->setValue(128);
            dialog.AddButton()->click();
            Type(dialog.AddressEdit(), QStringLiteral("http://harbour/low.pls"));
            dialog.OkButton()->click();
            EXPECT_FALSE(dialog.isVisible()) << dialog.ErrorText().toStdString();
        });
    // The new station gets the next UID, 2.
    EXPECT_EQ(Names(), (QStringList{"1 One", "2 Harbour Radio"}));
    EXPECT_EQ(SourceRows(2), (QStringList{"http://harbour/live 128", "http://harbour/low.pls 0"}));
    // It is kept for the next start and found by a search.
    auto db = OpenCatalogue();
    TUIDList found;
    // A search for "%folk%" must find the new station through its genre, after a fresh open of the
    // catalogue.
    db->Reader().Search().CacheSimpleNotHiddenAsUIDList(QStringLiteral("%folk%"), found);
    EXPECT_EQ(std::vector<Cardinal>(found.begin(), found.end()), std::vector<Cardinal>{2});
    std::unique_ptr<TStation> stored;
    ASSERT_TRUE(db->Reader().Stations().StationComplete(2, false, stored));
    EXPECT_TRUE(stored->UserInfo().IsFavorite());
}

TEST_F(CommandsTest, EditStationChangesThePlayingStationAndItsSources) {
    // Station One has two sources, /a and /b, and is played, so the edit also reaches the playing
    // session.
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/a"), DeadAddress("/b")}},
                   {2, QStringLiteral("Two"), {DeadAddress("/c")}}});
    TRadioMainForm& form = Form();
    form.Front().PlayStationByUID(1, false);
    ASSERT_TRUE(form.Front().Player().HaveCurrentSession());
    WithDialog<TStationEditForm>(
        [&] { form.Actions().aStationEdit->trigger(); },
        [&](TStationEditForm& dialog) {
            EXPECT_FALSE(dialog.IsNewStation());
            EXPECT_EQ(dialog.Field(sfName)->text(), QStringLiteral("One"));
            ASSERT_EQ(dialog.SourceList()->topLevelItemCount(), 2);
            Type(dialog.Field(sfName), QStringLiteral("One Renamed"));
            // Move the second source up, remove the (now) second one, add a third.
            dialog.SourceList()->setCurrentItem(dialog.SourceList()->topLevelItem(1));
            EXPECT_FALSE(dialog.DownButton()->isEnabled());
            dialog.UpButton()->click();
            dialog.SourceList()->setCurrentItem(dialog.SourceList()->topLevelItem(1));
            dialog.RemoveButton()->click();
            dialog.AddButton()->click();
            Type(dialog.AddressEdit(), QStringLiteral("http://one/new.m3u"));
            dialog.OkButton()->click();
            EXPECT_FALSE(dialog.isVisible()) << dialog.ErrorText().toStdString();
            EXPECT_TRUE(dialog.Written());
        });
    EXPECT_EQ(Names(), (QStringList{"1 One Renamed", "2 Two"}));
    // The loopback port of the dead addresses does not matter here.
    EXPECT_EQ(SourceRows(1).replaceInStrings(QRegularExpression(QStringLiteral(":\\d+/")), "/"),
              (QStringList{"http://127.0.0.1/b 128", "http://one/new.m3u 0"}));
    // The readout and the playing station show the new name.
    EXPECT_EQ(form.Front().Player().CurrentSession()->Station().Name(),
              QStringLiteral("One Renamed"));
}

TEST_F(CommandsTest, F2InTheSearchWindowEditsTheSelectedStation) {
    MakeCatalogue({{1, QStringLiteral("Alpha"), {DeadAddress("/a")}},
                   {2, QStringLiteral("Bravo"), {DeadAddress("/b")}}});
    TRadioMainForm& form = Form();
    // Alpha plays while Bravo is selected in the search results. F2 must edit the selection, not
    // the playing station.
    form.Front().PlayStationByUID(1, false);
    form.ShowSearchWindow();
    auto* search = static_cast<TRadioSearchForm*>(form.Widgets().SearchWindow);
    search->SetPattern(QStringLiteral("Bravo"));
    search->RunSearch();
    ASSERT_EQ(search->SearchList().ItemCount(), 1);
    search->show();
    search->activateWindow();
    // The key must reach the search list, so the test waits up to 3000 for the window to become
    // active.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return search->isActiveWindow(); }, 3000));
    QString edited;
    WithDialog<TStationEditForm>(
        [&] { QTest::keyClick(search->SearchList().Tree(), Qt::Key_F2); },
        [&](TStationEditForm& dialog) { edited = dialog.Field(sfName)->text(); });
    EXPECT_EQ(edited, QStringLiteral("Bravo")); // not the playing Alpha
}

TEST_F(CommandsTest, AnEditThatChangesNothingWritesNothing) {
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/a")}}});
    TRadioMainForm& form = Form();
    form.Front().PlayStationByUID(1, false);
    // The database file's bytes are compared, so any write at all, even of identical values, fails
    // the test.
    const QByteArray before = testsupport::ReadAll(Config().DatabaseFilename());
    WithDialog<TStationEditForm>([&] { form.Actions().aStationEdit->trigger(); },
                                 [&](TStationEditForm& dialog) {
                                     dialog.OkButton()->click();
                                     EXPECT_FALSE(dialog.isVisible());
                                     EXPECT_FALSE(dialog.Written());
                                 });
    EXPECT_EQ(testsupport::ReadAll(Config().DatabaseFilename()), before);
}

TEST_F(CommandsTest, AReadOnlyCatalogueShowsTheStationOnly) {
    // The master configuration marks the catalogue read-only before it is made and opened.
    WriteMasterConfig("[radiomasterconfig]\nreadonlydb=1\n");
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/a")}}});
    TRadioMainForm& form = Form();
    form.Front().PlayStationByUID(1, false);
    WithDialog<TStationEditForm>([&] { form.Actions().aStationEdit->trigger(); },
                                 [&](TStationEditForm& dialog) {
                                     EXPECT_TRUE(dialog.IsReadOnly());
                                     EXPECT_EQ(dialog.OkButton(), nullptr);
                                     EXPECT_TRUE(dialog.Field(sfName)->isReadOnly());
                                     EXPECT_FALSE(dialog.AddButton()->isEnabled());
                                     EXPECT_FALSE(dialog.Save());
                                 });
    EXPECT_EQ(Names(), QStringList{"1 One"});
}

TEST_F(CommandsTest, ACustomStationIsOfferedForKeepingAndTestPlaysWithoutSaving) {
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/a")}}});
    TRadioMainForm& form = Form();
    const QString address = DeadAddress("/custom");
    // UID 0 makes a station that is not in the catalogue. Playing it lets Add Station offer its
    // source.
    auto custom = std::make_unique<TStation>(0);
    custom->SetName(QStringLiteral("Custom station"));
    custom->Sources().DirectAdd(0, address, 0, 0);
    form.Front().StartStation(std::move(custom), false);
    WithDialog<TStationEditForm>(
        [&] { form.Actions().aStationAdd->trigger(); },
        [&](TStationEditForm& dialog) {
            ASSERT_EQ(dialog.SourceList()->topLevelItemCount(), 1);
            EXPECT_EQ(dialog.SourceList()->topLevelItem(0)->text(0), address);
            // Test plays the edited source as an unsaved station.
            std::unique_ptr<TStation> tested;
            // The hook receives the station that Test would play. It must have UID 0 and not be
            // written, since the catalogue still holds only One.
            dialog.OnTestSource = [&](std::unique_ptr<TStation> s) { tested = std::move(s); };
            dialog.TestButton()->click();
            ASSERT_TRUE(tested);
            EXPECT_EQ(tested->UID(), 0u);
            EXPECT_EQ(tested->Sources().Count(), 1);
            EXPECT_EQ(Names(), QStringList{"1 One"});
            Type(dialog.Field(sfName), QStringLiteral("Kept"));
            dialog.OkButton()->click();
        });
    EXPECT_EQ(Names(), (QStringList{"1 One", "2 Kept"}));
    // The playing station is now the stored one.
    EXPECT_EQ(form.Front().Player().CurrentSession()->Station().UID(), 2u);
    EXPECT_TRUE(form.Actions().aFavoriteStation->isEnabled());
}

// ---- Browse Stations --------------------------------------------------------------------------

TEST_F(CommandsTest, BrowseNarrowsBySingleValuesAndPlaysAStation) {
    // The genres overlap in spelling and case. "rock" is written that way by stations 2 and 3 and
    // "Rock" by station 1, so the merged row is named "rock". The empty language gives the
    // "(none)" row.
    MakeCatalogue({{1, QStringLiteral("Alpha"), {DeadAddress("/1")}},
                   {2, QStringLiteral("Bravo"), {DeadAddress("/2")}},
                   {3, QStringLiteral("Charlie"), {DeadAddress("/3")}}});
    {
        TRadioDB db;
        db.DBOpen(Config().DatabaseFilename(), false);
        db.Connection()->ExecSQL(QStringLiteral(
            "UPDATE [stations] SET [genre] = CASE [suid] WHEN 1 THEN 'Rock, Pop' WHEN 2 THEN "
            "'rock' ELSE 'Jazz, Pop, rock' END, "
            "[country] = CASE [suid] WHEN 2 THEN 'Sweden' ELSE 'Norway' END, [language] = '';"));
    }
    TRadioMainForm& form = Form();
    ASSERT_TRUE(form.Actions().aBrowseStations->isEnabled());
    form.Actions().aBrowseStations->trigger();
    auto* browse = qobject_cast<TBrowseStationsForm*>(form.Widgets().BrowseWindow);
    ASSERT_NE(browse, nullptr);
    using F = TBrowseFacet;
    const struct {
        F facet;
        const char* value; // nullptr: (All)
        QStringList genres;
        QStringList countries;
        int stations;
    } steps[] = {
        // Most stations first; each value once, in the spelling most stations use.
        {F::bfGenre,
         nullptr,
         {"(All) (3)", "rock (3)", "Pop (2)", "Jazz (1)"},
         {"(All) (3)", "Norway (2)", "Sweden (1)"},
         0},
        {F::bfCountry,
         "Norway",
         {"(All) (2)", "Pop (2)", "rock (2)", "Jazz (1)"},
         {"(All) (3)", "Norway (2)", "Sweden (1)"},
         2},
        {F::bfGenre,
         "jazz",
         {"(All) (2)", "Pop (2)", "rock (2)", "Jazz (1)"},
         {"(All) (1)", "Norway (1)"},
         1},
    };
    // Each list counts stations under the other lists' choices and ignores its own. With Norway
    // chosen, stations 1 and 3 count Pop 2, rock 2 and Jazz 1, while the country list keeps all
    // three. With "jazz" chosen as well, only station 3 remains and the country list shows Norway
    // (1). A step's 0 stands for "nothing chosen, no list", and the language rows then count all
    // 3.
    for (const auto& step : steps) {
        browse->Choose(step.facet, step.value
                                       ? std::optional<QString>(QString::fromLatin1(step.value))
                                       : std::nullopt);
        EXPECT_EQ(browse->FacetRows(F::bfGenre), step.genres);
        EXPECT_EQ(browse->FacetRows(F::bfCountry), step.countries);
        EXPECT_EQ(
            browse->FacetRows(F::bfLanguage),
            (QStringList{QStringLiteral("(All) (%1)").arg(step.stations ? step.stations : 3),
                         QStringLiteral("(none) (%1)").arg(step.stations ? step.stations : 3)}));
        EXPECT_EQ(browse->StationList().ItemCount(), step.stations);
    }
    // By name instead, remembered in the options.
    browse->OrderBox()->setCurrentIndex(1);
    Q_EMIT browse->OrderBox()->activated(1);
    EXPECT_EQ(browse->FacetRows(F::bfGenre),
              (QStringList{"(All) (2)", "Jazz (1)", "Pop (2)", "rock (2)"}));
    EXPECT_TRUE(Config().Options().Extras()->BrowseSortByName());
    // The filter box: typing leaves the matching rows and "(All)"; Enter chooses the first
    // match and goes on in the list; Escape shows every row again.
    QLineEdit* filter = browse->FilterBox(F::bfGenre);
    QListWidget* genres = browse->FacetList(F::bfGenre);
    // Clearing the genre leaves Norway as the country, so choosing rock below lists stations 1 and
    // 3, which is 2.
    browse->Choose(F::bfGenre, std::nullopt);
    browse->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return browse->isActiveWindow(); }, 3000));
    filter->setFocus();
    // "RO" matches case-insensitively, so only "rock" and the "(All)" row stay visible. "Pop" and
    // "Jazz" do not contain it.
    QTest::keyClicks(filter, QStringLiteral("RO"));
    QStringList visible;
    for (int row = 0; row < genres->count(); ++row)
        if (!genres->item(row)->isHidden())
            visible << genres->item(row)->text();
    EXPECT_EQ(visible, (QStringList{"(All) (2)", "rock (2)"}));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(browse->Filter()[F::bfGenre], std::optional<QString>(QStringLiteral("rock")));
    EXPECT_TRUE(genres->hasFocus());
    EXPECT_EQ(browse->StationList().ItemCount(), 2);
    QTest::keyClick(filter, Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty());
    for (int row = 0; row < genres->count(); ++row)
        EXPECT_FALSE(genres->item(row)->isHidden()) << row;
    // Enter in the list plays the station.
    TStationListView* tree = browse->StationList().Tree();
    // Return plays the first station in the list, Alpha, UID 1.
    QTest::keyClick(tree, Qt::Key_Return);
    ASSERT_TRUE(form.Front().Player().HaveCurrentSession());
    EXPECT_EQ(form.Front().Player().CurrentSession()->Station().UID(), 1u);
    // A second command brings up the same window.
    form.Actions().aBrowseStations->trigger();
    EXPECT_EQ(form.Widgets().BrowseWindow, browse);
    browse->close();
    // Closing frees the window, and the main window's pointer must become null within 2000.
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return form.Widgets().BrowseWindow == nullptr; }, 2000));
}

// ---- Quitting with windows open ------------------------------------------------------------

// The tool windows that read the catalogue are freed while the window ends, before the catalogue
// goes, whether they are its children or have a task bar button of their own; a dialog open at
// the time is closed first. The sanitizer build sees any use of the freed catalogue.
TEST_F(CommandsTest, QuittingFreesEveryCatalogueWindowBeforeTheCatalogue) {
    // Each case holds member pointers to an action and to the window slot it fills. The same test
    // body thus covers every catalogue window, with and without a task-bar button.
    struct Case {
        const char* Name;
        bool OnTaskbar;
        QAction* TMainActions::*Action;
        QWidget* TMainFormWidgets::*Window;
    };
    const Case cases[] = {
        {"Browse Stations, a child", false, &TMainActions::aBrowseStations,
         &TMainFormWidgets::BrowseWindow},
        {"Browse Stations on the task bar", true, &TMainActions::aBrowseStations,
         &TMainFormWidgets::BrowseWindow},
        {"Favorites", false, &TMainActions::aFavorites, &TMainFormWidgets::FavoritesWindow},
        {"History", false, &TMainActions::aHistory, &TMainFormWidgets::HistoryWindow},
        {"search, a child", false, &TMainActions::aStationSearch, &TMainFormWidgets::SearchWindow},
        {"search on the task bar", true, &TMainActions::aStationSearch,
         &TMainFormWidgets::SearchWindow},
    };
    // A new window over a catalogue of one station.
    const auto freshWindow = [this]() -> TRadioMainForm& {
        // Runs a full TearDown and SetUp inside one test, which includes the integrity check, so
        // every case starts with a new main window and a one-station catalogue.
        TearDown();
        FScript = {};
        SetUp();
        MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/1")}}});
        return Form();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TRadioMainForm& form = freshWindow();
        // The task-bar options are set before the command, because they decide whether the window
        // is made with the main window as parent: no parent exactly when it is on the task bar.
        RadioOptions().Display()->SetBrowserFormOnTaskbar(c.OnTaskbar);
        RadioOptions().Display()->SetSearchFormOnTaskbar(c.OnTaskbar);
        ASSERT_TRUE((form.Actions().*c.Action)->isEnabled());
        (form.Actions().*c.Action)->trigger();
        QPointer<QWidget> window = form.Widgets().*c.Window;
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(window->parentWidget() == nullptr, c.OnTaskbar);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return window->isVisible(); }));
        // Destroyed while the main window still holds its catalogue.
        TRadioMainForm* owner = &form;
        bool catalogueOpen = false;
        // Records at the moment of destruction whether the main window's catalogue is still open.
        // QPointer turns null once the window is gone.
        QObject::connect(window, &QObject::destroyed, [&] {
            catalogueOpen = owner->Front().RadioDB().IsOpen();
        });
        FForm.reset();
        EXPECT_TRUE(window.isNull()) << "the window outlived the main window";
        EXPECT_TRUE(catalogueOpen);
    }

    // The dialogs: the station editor and Preferences are closed when the program ends.
    const struct {
        const char* Name;
        QAction* TMainActions::*Action;
    } dialogs[] = {{"Add Station", &TMainActions::aStationAdd},
                   {"Edit Station", &TMainActions::aStationEdit},
                   {"Preferences", &TMainActions::aPreferences}};
    // Each dialog is open when Exit is triggered from inside it, and freeing the main window
    // afterwards must succeed.
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.Name);
        TRadioMainForm& form = freshWindow();
        form.Front().PlayStationByUID(1, false);
        // Exit with the dialog open; ending the program's event loop ends the dialog's too.
        WithDialog<QDialog>([&] { (form.Actions().*d.Action)->trigger(); },
                            [&](QDialog&) { form.Actions().aExit->trigger(); });
        FForm.reset();
    }
}

// ---- Favorites and History managers --------------------------------------------------------

TEST_F(CommandsTest, FavoritesManagerRemovesAfterConfirmation) {
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/1")}},
                   {2, QStringLiteral("Two"), {DeadAddress("/2")}}});
    TRadioMainForm& form = Form();
    form.Front().PlayStationByUID(1, false);
    // Each station is played in turn and marked as a favorite. The events are pumped so the
    // favorites window and menu can catch up.
    form.ToggleFavorite();
    form.Front().PlayStationByUID(2, false);
    form.ToggleFavorite();
    testsupport::PumpEvents(50);
    form.Actions().aFavorites->trigger();
    auto* manager = qobject_cast<TStationManagerForm*>(form.Widgets().FavoritesWindow);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->StationUIDs().size(), 2);
    QStringList asked;
    bool answer = false;
    // Replaces the question box. Every question is recorded, and the answer decides, so the first
    // removal can be declined and the second accepted.
    manager->Confirm = [&](QWidget*, const QString& q) {
        asked << q;
        return answer;
    };
    ASSERT_TRUE(manager->SelectStation(2));
    manager->RemoveButton()->click(); // declined: nothing changes
    EXPECT_EQ(manager->StationUIDs().size(), 2);
    answer = true;
    // Delete asks again. Two questions in all, and only station 1 is left.
    QTest::keyClick(manager->List(), Qt::Key_Delete);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(manager->StationUIDs(), QList<Cardinal>{1});
    // The playing station (Two) and the menu follow.
    EXPECT_FALSE(form.Front().Player().CurrentSession()->Station().UserInfo().IsFavorite());
    EXPECT_FALSE(form.Actions().aFavoriteStation->isChecked());
    // The menu is refreshed through posted events, so they are pumped before the menu's texts are
    // read.
    testsupport::PumpEvents(50);
    QStringList menu;
    for (QAction* a : form.Widgets().FavoritesMenu->actions())
        menu << a->text();
    EXPECT_FALSE(menu.join('|').contains(QStringLiteral("Two"))) << menu.join('|').toStdString();
    EXPECT_TRUE(menu.join('|').contains(QStringLiteral("One")));
}

TEST_F(CommandsTest, HistoryManagerSortsByAColumnAndClearsOneStationOrAll) {
    MakeCatalogue({{1, QStringLiteral("One"), {DeadAddress("/1")}},
                   {2, QStringLiteral("Two"), {DeadAddress("/2")}},
                   {3, QStringLiteral("Three"), {DeadAddress("/3")}}});
    {
        TRadioDB db;
        db.DBOpen(Config().DatabaseFilename(), false);
        // played in the order of the UIDs; Two the most often (10 times: as a text, before 3)
        db.Connection()->ExecSQL(QStringLiteral(
            "INSERT OR REPLACE INTO [history] SELECT [suid], 45000.5 + [suid], CASE [suid] WHEN "
            "2 THEN 10 ELSE [suid] END, 60 * [suid], 0 FROM [stations];"));
    }
    TRadioMainForm& form = Form();
    form.Actions().aHistory->trigger();
    auto* manager = qobject_cast<TStationManagerForm*>(form.Widgets().HistoryWindow);
    ASSERT_NE(manager, nullptr);
    manager->Confirm = [](QWidget*, const QString&) { return true; };
    EXPECT_EQ(manager->StationUIDs(), (QList<Cardinal>{3, 2, 1})); // most recent first
    const QTreeWidgetItem* first = manager->List()->topLevelItem(0);
    EXPECT_EQ(first->text(4), QStringLiteral("3"));
    EXPECT_EQ(first->text(5), QStringLiteral("0:03:00"));
    // a click on a caption sorts by that column: names as texts, counts and dates as numbers
    // (largest first), a second click turns the order round
    QHeaderView* header = manager->List()->header();
    const struct {
        int Column;
        QList<Cardinal> Expected;
    } clicks[] = {{0, {1, 3, 2}}, {4, {2, 3, 1}}, {4, {1, 3, 2}}, {3, {3, 2, 1}}};
    // Column 0 sorts names as texts: One, Three, Two gives 1, 3, 2. Column 4 sorts counts as
    // numbers, largest first: 10, 3, 1 gives 2, 3, 1, and the second click reverses it. Column 3
    // sorts dates, newest first: 3, 2, 1.
    for (const auto& click : clicks) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(click.Column) +
                                     header->sectionSize(click.Column) / 2,
                                 header->height() / 2));
        EXPECT_EQ(manager->StationUIDs(), click.Expected) << "column " << click.Column;
    }
    // Removes station 2 from the 3, 2, 1 order left by the last click, which leaves 3, 1.
    ASSERT_TRUE(manager->SelectStation(2));
    manager->RemoveButton()->click();
    EXPECT_EQ(manager->StationUIDs(), (QList<Cardinal>{3, 1}));
    manager->ClearAllButton()->click();
    EXPECT_TRUE(manager->StationUIDs().isEmpty());
    EXPECT_FALSE(manager->ClearAllButton()->isEnabled());
    // Clear all must empty the history table itself while keeping all three stations.
    auto db = OpenCatalogue();
    auto count =
        db->Connection()->Prepare(QStringLiteral("SELECT COUNT(*) FROM [history];"), false);
    ASSERT_TRUE(count->Step());
    EXPECT_EQ(count->ColumnInteger(0), 0);
    EXPECT_EQ(Names().size(), 3); // the stations stay
}

} // namespace
