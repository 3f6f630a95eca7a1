// The search window: when typing searches, the options and their shortcuts, messages, the keys
// of the window, picking a station, and keeping or destroying the window on close.

#include "LogCapture.h"
#include "SearchTestSupport.h"
#include "clsOptions.h"
#include "dmMaster.h"
#include "frmBrowseStations.h"
#include "frmSearch.h"
#include "frmSearchPanels.h"
#include "gfLogEx.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <sqlite3.h>

using namespace searchtest;

namespace {

// Expected message-line text in basic mode when searches wait for Enter; it is compared word for
// word.
const QString BasicHelpEnter =
    QStringLiteral("Enter text to search for and press Enter. All fields will be searched for the "
                   "exact text you type. Search term may contain ? and * wildcards.");
// Expected message-line text in advanced mode, compared word for word.
const QString AdvancedHelp = QStringLiteral(
    "Enter text to search for and press Enter. Use AND, OR and NOT operators, wrap phrases in "
    "double quotes. Use optional field specifiers, e.g. genre:jazz or region:\"North America\". "
    "Field specifiers can be abbreviated: g:jazz or r:\"North America\". Search terms may "
    "contains ? and * wildcards.");

// Each test gets a shown, active search window over the sample catalogue. Every pick is recorded,
// and the sender must be the window itself.
class SearchWindowTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        window = new TRadioSearchForm(owner.get(), &rdb.Reader());
        window->OnStationSelected = [this](const void* sender, Cardinal uid) {
            EXPECT_EQ(sender, window.data());
            picked.push_back(uid);
        };
        window->ShowSearchWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QLineEdit* Box() const { return window->SearchBox(); }
    int Rows() const { return window->SearchList().ItemCount(); }
    QString Results() const { return window->ResultsPane()->Text(); }
    // The 20 ms wait lets the window handle events posted by the typing before the test checks
    // anything.
    void Type(const QString& text) {
        QTest::keyClicks(Box(), text);
        QTest::qWait(20);
    }
    void Enter() { QTest::keyClick(Box(), Qt::Key_Return); }

    QPointer<TRadioSearchForm> window;
    std::vector<Cardinal> picked;
};

TEST_F(SearchWindowTest, AdvancedModeWaitsForEnterWhateverTheBehaviourOption) {
    // Both values of the wait-for-Enter option are tried, and advanced mode must ignore them.
    for (bool waitOption : {false, true}) {
        RadioOptions().Search()->SetWaitForEnter(waitOption);
        window->SetOptSearchMode(smAdvanced);
        Box()->clear();
        const int before = window->SearchCount();
        Type(QStringLiteral("genre:jazz"));
        EXPECT_EQ(window->SearchCount(), before) << "wait option " << waitOption;
        EXPECT_EQ(window->InstantSearchPane()->Text(), QStringLiteral("On Enter key"));
        EXPECT_TRUE(window->aWaitForEnter->isChecked());
        Enter();
        EXPECT_EQ(window->SearchCount(), before + 1);
        // "genre:jazz" matches the two samples with genre Jazz: Jazz Cafe and Smooth Jazz Lounge.
        EXPECT_EQ(Rows(), 2);
        EXPECT_EQ(Results(), QStringLiteral("2"));
    }
}

TEST_F(SearchWindowTest, InstantSearchStartsAtTheThirdCharacterAndTakesABurstAsOneSearch) {
    window->aInstantSearch->trigger();
    EXPECT_EQ(window->InstantSearchPane()->Text(), QStringLiteral("Instant"));
    EXPECT_EQ(window->MessageLine()->text(),
              QStringLiteral("Type text to search for. All fields will be searched for the exact "
                             "text you type. Search term may contain ? and * wildcards."));
    // Two characters are below the instant-search threshold, so no search runs.
    Type(QStringLiteral("ja"));
    EXPECT_EQ(window->SearchCount(), 0);
    EXPECT_EQ(Rows(), 0);
    // A third letter taken back before the window gets to it does not search either.
    QTest::keyClick(Box(), Qt::Key_Z);
    QTest::keyClick(Box(), Qt::Key_Backspace);
    QTest::qWait(20);
    EXPECT_EQ(window->SearchCount(), 0);
    // "jaz" reaches three characters and runs the first search; three names contain it.
    Type(QStringLiteral("z"));
    EXPECT_EQ(window->SearchCount(), 1);
    EXPECT_EQ(Rows(), 3); // Jazz Cafe, Smooth Jazz Lounge, Jazzy Nights
    // Keys typed before the window gets back to its event loop cost one search.
    QTest::keyClicks(Box(), QStringLiteral("zy n"));
    QTest::qWait(20);
    EXPECT_EQ(window->SearchCount(), 2);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(SearchWindowTest, BlanksOnlyClearTheResults) {
    Type(QStringLiteral("jazz"));
    Enter();
    // "jazz" matches three sample names, which enables Select and Play.
    ASSERT_EQ(Rows(), 3);
    EXPECT_TRUE(window->aSelectAndPlay->isEnabled());
    Box()->setText(QStringLiteral("   "));
    Enter();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Results(), QStringLiteral("0"));
    EXPECT_FALSE(window->aSelectAndPlay->isEnabled());
    EXPECT_FALSE(window->PlayButton()->isEnabled());
}

TEST_F(SearchWindowTest, F4SwitchesModeWithCaptionPaneColourMenusAndHelp) {
    struct Expect {
        TSearchMode Mode;
        const char* Caption;
        QColor Colour;
        bool BehaviourItemsEnabled;
        bool FieldButtonEnabled;
        QString Help;
    };
    // Basic mode must give the search box the window's own base colour, so that colour is read
    // here for comparison.
    const QColor normal = window->palette().color(QPalette::Base);
    const Expect steps[] = {
        {smAdvanced, "&Options (Advanced)", QColor(255, 255, 240), false, true, AdvancedHelp},
        {smBasic, "&Options (Basic)", normal, true, false, BasicHelpEnter},
    };
    // The window starts in basic mode, so the first F4 goes to advanced and the second back to
    // basic.
    EXPECT_EQ(window->MessageLine()->text(), BasicHelpEnter);
    for (const Expect& e : steps) {
        QTest::keyClick(Box(), Qt::Key_F4);
        EXPECT_EQ(window->OptSearchMode(), e.Mode);
        EXPECT_EQ(RadioOptions().Search()->SearchMode(), e.Mode); // it is the program's option
        EXPECT_EQ(window->OptionsButton()->text(), QString::fromUtf8(e.Caption));
        EXPECT_EQ(window->SearchModePane()->Text(), SearchModeDisplayName(e.Mode));
        EXPECT_EQ(window->aSearchModeToggle->text(),
                  QStringLiteral("Search mode: ") + SearchModeDisplayName(e.Mode));
        EXPECT_EQ(Box()->palette().color(QPalette::Base), e.Colour);
        EXPECT_EQ(window->aWaitForEnter->isEnabled(), e.BehaviourItemsEnabled);
        EXPECT_EQ(window->aInstantSearch->isEnabled(), e.BehaviourItemsEnabled);
        // The auto-wildcards item is enabled only in advanced mode, the opposite of the two
        // behaviour items.
        EXPECT_EQ(window->aAutoWildcardsToggle->isEnabled(), !e.BehaviourItemsEnabled);
        EXPECT_EQ(window->QualifierButton()->isEnabled(), e.FieldButtonEnabled);
        EXPECT_EQ(window->MessageLine()->text(), e.Help);
    }
}

TEST_F(SearchWindowTest, WindowShortcutsWinOverTheSearchBoxsOwnKeys) {
    struct Step {
        QKeySequence Keys;
        TSearchMode Mode;
        const char* Behaviour;
        const char* Wildcards;
    };
    // The box holds text, so a Ctrl+A the box handled itself would select it.
    Box()->setText(QStringLiteral("text"));
    const Step steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_I), smBasic, "Instant", "Auto"},
        {QKeySequence(Qt::CTRL | Qt::Key_A), smAdvanced, "On Enter key", "Auto"},
        {QKeySequence(Qt::CTRL | Qt::Key_W), smAdvanced, "On Enter key", "Manual"},
        {QKeySequence(Qt::CTRL | Qt::Key_B), smBasic, "Instant", "Auto"},
        {QKeySequence(Qt::CTRL | Qt::Key_E), smBasic, "On Enter key", "Auto"},
        {QKeySequence(Qt::CTRL | Qt::Key_A), smAdvanced, "On Enter key", "Manual"},
    };
    for (const Step& s : steps) {
        QTest::keySequence(Box(), s.Keys);
        EXPECT_EQ(window->OptSearchMode(), s.Mode) << s.Keys.toString().toStdString();
        EXPECT_EQ(window->InstantSearchPane()->Text(), QString::fromUtf8(s.Behaviour));
        EXPECT_EQ(window->WildcardsPane()->Text(), QString::fromUtf8(s.Wildcards));
    }
    EXPECT_FALSE(Box()->hasSelectedText()); // Ctrl+A did not select the text
}

TEST_F(SearchWindowTest, FirstEscapeSelectsTheTextSecondHidesAndKeepsIt) {
    Type(QStringLiteral("jazz"));
    Enter();
    // The first Esc only selects the text, and the window stays visible.
    QTest::keyClick(Box(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Box()->selectedText(), QStringLiteral("jazz"));
    QTest::keyClick(Box(), Qt::Key_Escape);
    QTest::qWait(20);
    // The QPointer is still set after the second Esc, so the window was hidden, not destroyed.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    // Shown again, it still holds its text and results.
    window->ShowSearchWindow();
    EXPECT_EQ(window->Pattern(), QStringLiteral("jazz"));
    EXPECT_EQ(Rows(), 3);
}

TEST_F(SearchWindowTest, EscapeInTheListReturnsToTheSearchBox) {
    Type(QStringLiteral("jazz"));
    Enter();
    // Down in the box moves focus into the result list.
    QTest::keyClick(Box(), Qt::Key_Down);
    ASSERT_TRUE(window->SearchList().Tree()->hasFocus());
    QTest::keyClick(window->SearchList().Tree(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Box()->hasFocus());
    EXPECT_EQ(Box()->selectedText(), QStringLiteral("jazz"));
}

TEST_F(SearchWindowTest, ClosingWithoutKeepSearchWindowDestroysItAndTellsTheOwnerFirst) {
    RadioOptions().Search()->SetKeepSearchWindow(false);
    bool stillConnected = false;
    int notices = 0;
    window->OnDestroyEvent = [&](const void* sender) {
        EXPECT_EQ(sender, window.data());
        // Read inside the notice, to show the owner is told while the list is still connected.
        stillConnected = window->SearchList().Connected();
        ++notices;
    };
    window->close();
    QTest::qWait(20);
    // Pending deferred deletions are delivered explicitly, so the window is gone before the
    // QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(stillConnected);
}

TEST_F(SearchWindowTest, TheWindowGoesWithItsOwnerWithOrWithoutATaskBarButtonOfItsOwn) {
    for (bool onTaskbar : {false, true}) {
        RadioOptions().Display()->SetSearchFormOnTaskbar(onTaskbar);
        auto mainWindow = std::make_unique<QWidget>();
        QPointer<TRadioSearchForm> other = new TRadioSearchForm(mainWindow.get(), &rdb.Reader());
        // On the task bar the window has no parent, yet in both cases it is destroyed with the
        // main window and gives one notice.
        EXPECT_EQ(other->parentWidget(), onTaskbar ? nullptr : mainWindow.get());
        EXPECT_TRUE(other->isWindow());
        int notices = 0;
        other->OnDestroyEvent = [&](const void*) { ++notices; };
        mainWindow.reset();
        EXPECT_TRUE(other.isNull()) << "on task bar " << onTaskbar;
        EXPECT_EQ(notices, 1);
    }
    // the browse window follows its own option the same way
    for (bool onTaskbar : {false, true}) {
        RadioOptions().Display()->SetBrowserFormOnTaskbar(onTaskbar);
        auto mainWindow = std::make_unique<QWidget>();
        QPointer<QWidget> browse = new TBrowseStationsForm(mainWindow.get(), &rdb.Reader());
        EXPECT_EQ(browse->parentWidget(), onTaskbar ? nullptr : mainWindow.get());
        EXPECT_TRUE(browse->isWindow());
        mainWindow.reset();
        EXPECT_TRUE(browse.isNull()) << "browse window on task bar " << onTaskbar;
    }
}

TEST_F(SearchWindowTest, TheWindowKeepsItsSizeInTheFormStateStoreUnderItsClassName) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    dm.SetFormStateFilename(dir.File(QStringLiteral("radio-formstate.ini")));
    {
        TRadioSearchForm saved(owner.get(), &rdb.Reader());
        // This window is destroyed at the end of the block, and the size it had then must be
        // stored.
        saved.resize(700, 400);
    }
    TRadioSearchForm restored(owner.get(), &rdb.Reader());
    QWidget probe;
    // A record under the class name must exist; the probe widget is used only to ask for it.
    const bool stored = dm.RestoreFormState(&probe, QStringLiteral("TRadioSearchForm"));
    // The file name is cleared before the checks, so a failing check cannot leave it set.
    dm.SetFormStateFilename({});
    EXPECT_TRUE(stored);
    EXPECT_EQ(restored.size(), QSize(700, 400));
}

TEST_F(SearchWindowTest, SelectAndPlayAndTheListReportTheFocusedStation) {
    EXPECT_FALSE(window->aSelectAndPlay->isEnabled());
    // With no results the action is disabled, and triggering it picks nothing.
    window->aSelectAndPlay->trigger();
    EXPECT_TRUE(picked.empty());
    Type(QStringLiteral("rock"));
    Enter();
    // "rock" matches Rock Antenne and Classic Rock Radio.
    ASSERT_EQ(Rows(), 2);
    EXPECT_TRUE(window->aSelectAndPlay->isEnabled());
    // The play button picks the first row; Down, Down and Return in the list then pick the second.
    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);
    QTest::keyClick(Box(), Qt::Key_Down);
    QTest::keyClick(window->SearchList().Tree(), Qt::Key_Down);
    QTest::keyClick(window->SearchList().Tree(), Qt::Key_Return);
    const Cardinal first = window->SearchList().Tree()->StationModel()->UIDAt(0);
    const Cardinal second = window->SearchList().Tree()->StationModel()->UIDAt(1);
    EXPECT_EQ(picked, (std::vector<Cardinal>{first, second}));
}

TEST_F(SearchWindowTest, QualifierReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    window->SetOptSearchMode(smAdvanced);
    Box()->setText(QStringLiteral("jazz OR rock"));
    // Characters 8 to 11 of "jazz OR rock".
    Box()->setSelection(8, 4); // "rock"
    const QList<QAction*> items = window->QualifiersPopupMenu()->actions();
    ASSERT_EQ(items.size(), 10);
    QStringList names;
    for (QAction* item : items)
        names << item->text();
    EXPECT_EQ(names, (QStringList{"name", "url", "tagline", "genre", "network", "language",
                                  "region", "country", "area", "city"}));
    // Choosing genre replaces the selected word with "genre:" and leaves the caret at 14, the
    // length of "jazz OR genre:". No search runs.
    items[3]->trigger(); // genre
    EXPECT_EQ(Box()->text(), QStringLiteral("jazz OR genre:"));
    EXPECT_FALSE(Box()->hasSelectedText());
    EXPECT_EQ(Box()->cursorPosition(), 14);
    EXPECT_TRUE(Box()->hasFocus());
    EXPECT_EQ(window->SearchCount(), 0);
}

TEST_F(SearchWindowTest, AMalformedExpressionShowsTheEnginesMessageInRed) {
    Type(QStringLiteral("jazz"));
    Enter();
    ASSERT_EQ(Rows(), 3);
    window->SetOptSearchMode(smAdvanced);
    Box()->setText(QStringLiteral("jazz AND"));
    QStringList lines;
    {
        // The log is captured only while Enter runs, so its lines hold just this search's error.
        testsupport::LogCapture log;
        Enter();
        lines = log.Lines();
    }
    // The logged line must carry the exception class followed by exactly the text shown on the
    // message line.
    EXPECT_TRUE(lines.contains(QStringLiteral("error: Exception [ESQLiteError]: ") +
                               window->MessageLine()->text()))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Results(), QStringLiteral("0"));
    EXPECT_TRUE(window->MessageLine()->property("isError").toBool());
    EXPECT_EQ(window->MessageLine()->palette().color(QPalette::WindowText), QColor(210, 0, 0));
    EXPECT_TRUE(window->MessageLine()->text().contains(QStringLiteral("syntax error")))
        << window->MessageLine()->text().toStdString();
    // The next search puts the help text back.
    Box()->setText(QStringLiteral("jazz"));
    Enter();
    EXPECT_EQ(window->MessageLine()->text(), AdvancedHelp);
    EXPECT_FALSE(window->MessageLine()->property("isError").toBool());
}

// Interrupts the catalogue's statements once a number of virtual machine steps have run.
struct Interrupter {
    int Steps = 0;
    int Limit = -1; // -1: only count
    // Registered as the SQLite progress handler; it counts each call and returns 1, which
    // interrupts the running statement, once Steps exceeds a non-negative Limit. Example: with
    // Limit 10, the eleventh call interrupts.
    static int Handler(void* context) {
        auto* self = static_cast<Interrupter*>(context);
        ++self->Steps;
        return self->Limit >= 0 && self->Steps > self->Limit ? 1 : 0;
    }
};

TEST_F(SearchWindowTest, AnErrorAfterSomeRowsKeepsAndCountsThem) {
    // Enough stations that a search runs many steps between its first and last row.
    std::vector<TStationSample> more;
    // 300 more Jazz stations with UIDs 100 to 399, so "jazz" matches 3 + 300 = 303 rows.
    for (Cardinal uid = 100; uid < 400; ++uid)
        more.push_back({uid, "Jazz Extra", "Jazz", "Norway", "Oslo"});
    Store(more);
    // A first search takes the new stations into the search text table; the steps counted
    // next are those of the finder alone (the list reads its rows' fields afterwards).
    Type(QStringLiteral("jazz"));
    Enter();
    sqlite3* handle = rdb.Connection()->Handle();
    Interrupter counter;
    // With a period of 1 the handler is called for every step, so counter.Steps measures the whole
    // finder run; it is removed right after.
    sqlite3_progress_handler(handle, 1, &Interrupter::Handler, &counter);
    std::vector<Cardinal> found;
    rdb.Reader().Finder().FindStationUIDs(smBasic, QStringLiteral("jazz"), found);
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    const int all = Rows();
    ASSERT_EQ(all, 303);
    Interrupter interrupter;
    // Interrupting halfway through the counted steps stops the search after some rows but before
    // the last.
    interrupter.Limit = counter.Steps / 2;
    sqlite3_progress_handler(handle, 1, &Interrupter::Handler, &interrupter);
    // Enter reruns "jazz"; the window must keep and count the rows found before the interrupt and
    // show the error.
    Enter();
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    EXPECT_GT(Rows(), 0);
    EXPECT_LT(Rows(), all);
    EXPECT_EQ(Results(), QString::number(Rows()));
    EXPECT_TRUE(window->MessageLine()->property("isError").toBool());
    EXPECT_TRUE(
        window->MessageLine()->text().contains(QStringLiteral("interrupt"), Qt::CaseInsensitive))
        << window->MessageLine()->text().toStdString();
}

TEST_F(SearchWindowTest, TheMessageCanBeCopied) {
    // Ctrl+M copies the message line's text to the clipboard.
    QTest::keySequence(Box(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window->MessageLine()->text());
}

} // namespace
