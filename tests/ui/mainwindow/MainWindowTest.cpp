// The main window: start-up stages, first run, commands and their enabling, the clock, station
// loading, favourites, internal messages and the station icon.

#include "MainWindowSupport.h"

#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "MessageWindow.h"
#include "clsOptions.h"
#include "clsSessionSource.h"
#include "clsStationStub.h"
#include "frmSearch.h"
#include "uiStatusPanes.h"
#include "uiUserInput.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

using namespace mainwindowtest;

namespace {

// An address nothing answers on, so that a started session fails quietly.
QString DeadAddress(const QString& path) {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(testsupport::UnusedLoopbackPort()).arg(path);
}

// Delivers the press and the release synchronously, so the test can check their effect right after
// the call.
void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

// Activation goes through the window system and may land later, so the function waits up to 3 s.
// It returns false if the window never becomes active.
bool ActivateWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return testsupport::WaitUntil([window] { return QApplication::activeWindow() == window; },
                                  3000);
}

// Encodes a solid square of the given side and colour as PNG bytes, for the icon tests.
QByteArray PngBytes(int side, QColor color) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Creating the window runs every start-up stage. The log must name the stages in StageNames order,
// and the window must end idle with catalogue commands on and playback commands off.
TEST_F(MainWindowTest, StartUpRunsTheStagesInOrderAndEndsReady) {
    MakeCatalogue({{1, QStringLiteral("Alpha"), {DeadAddress("/a")}}});
    TRadioMainForm& form = Form();

    EXPECT_TRUE(form.InitializationCompleted());
    EXPECT_TRUE(form.FailedStage().isEmpty());
    QStringList stages;
    // Keeps only stage lines and strips the fixed prefix, so the list can be compared with
    // StageNames directly.
    for (const QString& line : FLog->Lines())
        if (line.startsWith(QStringLiteral("debug: Initialization stage: ")))
            stages << line.mid(int(qstrlen("debug: Initialization stage: ")));
    EXPECT_EQ(stages, TRadioMainForm::StageNames());
    EXPECT_TRUE(
        FLog->Lines().contains(QStringLiteral("debug: All initialization stages completed")));
    EXPECT_EQ(NotifyText(), QStringLiteral("Welcome to Quorvanel Radio!"));
    EXPECT_EQ(form.Widgets().RadioPane->FieldLabel(), QStringLiteral("Idle"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvanel Radio [Idle]"));
    EXPECT_EQ(form.Widgets().TimerPane->Text(), QStringLiteral("00:00:00"));
    // the options file was created with its defaults; no first-run dialog for an existing file
    EXPECT_TRUE(QFile::exists(Config().EffectiveConfigFilename()));
    EXPECT_FALSE(FScript.CreateDatabaseCalled);
    // stages 1 and 2 enabled their commands (the station dialog, browsing and the managers
    // with the catalogue); those without a handler stay disabled
    for (QAction* action :
         {form.Actions().aVolumeUp, form.Actions().aVolumeDown, form.Actions().aMute,
          form.Actions().aOpenURL, form.Actions().aRandomStation,
          form.Actions().aPlayStationFromAuxMenu, form.Actions().aStationSearch,
          form.Actions().aStationAdd, form.Actions().aStationEdit, form.Actions().aBrowseStations,
          form.Actions().aFavorites, form.Actions().aHistory, form.Actions().aPreferences})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // With no session yet, Pause, Play and Stop stay disabled.
    for (QAction* action : {form.Actions().aPause, form.Actions().aPlay, form.Actions().aStop})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(MainWindowTest, ScreenReadersHearTheStatusPanesAsShown) {
    MakeCatalogue({});
    TRadioMainForm& form = Form();
    // Returns a placeholder when the pane has no accessible interface, so the failure message says
    // why.
    const auto heard = [](QWidget* pane, QAccessible::Text t) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pane);
        return iface ? iface->text(t) : QStringLiteral("<not accessible>");
    };
    EXPECT_EQ(heard(form.Widgets().RadioPane, QAccessible::Name), QStringLiteral("Idle"));
    EXPECT_EQ(heard(form.Widgets().RadioPane, QAccessible::Description),
              QStringLiteral("Player status"));
    EXPECT_EQ(heard(form.Widgets().TimerPane, QAccessible::Name), QStringLiteral("00:00:00"));
    EXPECT_EQ(heard(form.Widgets().TimerPane, QAccessible::Description),
              QStringLiteral("Elapsed time"));
    // After new text, the accessible name becomes the field label followed by the text: "Idle"
    // plus "Connecting & buffering".
    form.Widgets().RadioPane->SetText(QStringLiteral("Connecting & buffering"));
    // 61 seconds reads as "00:01:01".
    form.ShowPlaybackTime(61);
    EXPECT_EQ(heard(form.Widgets().RadioPane, QAccessible::Name),
              QStringLiteral("Idle Connecting & buffering"));
    EXPECT_EQ(heard(form.Widgets().TimerPane, QAccessible::Name), QStringLiteral("00:01:01"));
}

// Cancelling the first-run question must leave no catalogue file, no file at all in the data
// folder, and no open database.
TEST_F(MainWindowTest, FirstRunCancelledCreatesNoCatalogue) {
    FScript.FirstRun = TFirstRunAnswer::Cancel;
    TRadioMainForm& form = Form();
    // No catalogue is made beforehand, so starting the window asks the first-run question, which
    // the script cancels.
    EXPECT_TRUE(form.AbortInitialization());
    EXPECT_FALSE(FScript.CreateDatabaseCalled);
    EXPECT_FALSE(QFile::exists(Config().DatabaseFilename()));
    EXPECT_TRUE(
        QDir(Config().EffectiveDataDir()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(form.Front().RadioDB().IsOpen());
    // the stages after the choice never ran
    EXPECT_FALSE(
        FLog->Lines().contains(QStringLiteral("debug: Initialization stage: User interface")));
}

// Answering with an empty database makes the window call CreateDatabase, whose lambda generates a
// catalogue at the requested path. The start-up then completes with the catalogue open.
TEST_F(MainWindowTest, FirstRunChoiceCreatesAndOpensTheCatalogue) {
    FScript.FirstRun = TFirstRunAnswer::EmptyDatabase;
    TRadioMainForm& form = Form();
    EXPECT_TRUE(FScript.CreateDatabaseCalled);
    EXPECT_TRUE(form.InitializationCompleted());
    EXPECT_TRUE(form.Front().RadioDB().IsOpen());
}

TEST_F(MainWindowTest, DamagedCatalogueStopsAtTheDatabaseStage) {
    // Turned back on after SetUp, so the failure reaches the scripted ErrorBox exactly once.
    RadioOptions().Display()->SetShowExceptionDialogs(true);
    // The configuration is created first to get the database path, and the damaged file is written
    // before the window opens it.
    Config();
    const QByteArray damaged = "this is not a catalogue, just some text of the right length...";
    testsupport::WriteAll(Config().DatabaseFilename(), damaged);
    TRadioMainForm& form = Form();

    EXPECT_EQ(form.FailedStage(), QStringLiteral("Database"));
    EXPECT_FALSE(form.InitializationCompleted());
    EXPECT_TRUE(NotifyText().startsWith(QStringLiteral("Error [")));
    EXPECT_TRUE(
        NotifyText().endsWith(QStringLiteral(" (Fatal error at initialization stage: Database)")))
        << NotifyText().toStdString();
    ASSERT_EQ(FScript.ErrorBoxes.size(), 1);
    EXPECT_TRUE(FScript.ErrorBoxes[0].startsWith(QStringLiteral("Quorvanel Radio error|Error [")));
    EXPECT_FALSE(
        FLog->Lines().contains(QStringLiteral("debug: Initialization stage: User interface")));
    // Commands that need the catalogue stay off after the failed stage. The volume commands, which
    // do not need it, remain on.
    for (QAction* action : {form.Actions().aOpenURL, form.Actions().aRandomStation,
                            form.Actions().aPlayStationFromAuxMenu, form.Actions().aPlay})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    for (QAction* action :
         {form.Actions().aVolumeUp, form.Actions().aVolumeDown, form.Actions().aMute})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // the damaged file is left as it was
    EXPECT_EQ(testsupport::ReadAll(Config().DatabaseFilename()), damaged);
}

// For each player state, the table gives whether Play and Stop are enabled and whether Space and
// the button mean Stop.
TEST_F(MainWindowTest, SpaceAndTheButtonFollowThePlayerState) {
    MakeCatalogue({});
    TRadioMainForm& form = Form();
    const TMainActions& a = form.Actions();
    struct Row {
        TRadioPlayerState State;
        bool Play;
        bool Stop;
        bool SpaceStops;
    };
    // Paused is the one state where Play and Stop are both enabled, yet Space and the button still
    // mean Play.
    const Row rows[] = {{rpsNotReady, false, false, false}, {rpsReady, true, false, false},
                        {rpsConnecting, false, true, true}, {rpsPlaying, false, true, true},
                        {rpsPaused, true, true, false},     {rpsStopped, true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(RadioPlayerStateDisplayName(row.State).toStdString());
        form.UpdatePlaybackActions(row.State);
        EXPECT_EQ(a.aPlay->isEnabled(), row.Play);
        EXPECT_EQ(a.aStop->isEnabled(), row.Stop);
        // Space is on exactly one of the two actions at a time, and the button follows that same
        // action, including its enabled state.
        QAction* bound = row.SpaceStops ? a.aStop : a.aPlay;
        QAction* other = row.SpaceStops ? a.aPlay : a.aStop;
        EXPECT_EQ(bound->shortcut(), QKeySequence(Qt::Key_Space));
        EXPECT_TRUE(other->shortcut().isEmpty());
        EXPECT_EQ(form.Widgets().PlayStopButton->Action(), bound);
        EXPECT_EQ(form.Widgets().PlayStopButton->text(),
                  row.SpaceStops ? QStringLiteral("Stop") : QStringLiteral("Play"));
        EXPECT_EQ(form.Widgets().PlayStopButton->isEnabled(), bound->isEnabled());
    }
}

TEST_F(MainWindowTest, ShortcutsFireOnlyWhileTheMainWindowIsActive) {
    MakeCatalogue({});
    TRadioMainForm& form = Form();
    form.UpdatePlaybackActions(rpsReady); // Space plays
    struct Row {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QAction* Action;
    };
    const Row rows[] = {{"Space", Qt::Key_Space, Qt::NoModifier, form.Actions().aPlay},
                        {"R", Qt::Key_R, Qt::NoModifier, form.Actions().aRandomStation},
                        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, form.Actions().aRatingNone}};
    // A top-level window owned by the form, so keys pressed while it is active must not reach the
    // form's shortcuts.
    QWidget other(&form, Qt::Window); // another window of ours, like the log window
    other.resize(200, 100);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(row.Action->isEnabled());
        int fired = 0;
        // The connection is kept so it can be dropped before this row's counter goes out of scope.
        const auto connection =
            QObject::connect(row.Action, &QAction::triggered, [&fired] { ++fired; });
        ASSERT_TRUE(ActivateWindow(&other));
        PressKey(&other, row.Key, row.Modifiers);
        // The key was pressed in the other window, so the main window's action must not have
        // fired.
        EXPECT_EQ(fired, 0);
        ASSERT_TRUE(ActivateWindow(&form));
        PressKey(&form, row.Key, row.Modifiers);
        EXPECT_EQ(fired, 1);
        QObject::disconnect(connection);
    }
}

// For each row, the clipboard and the scripted answer are set, Open URL is triggered, and the test
// checks the proposal and whether a new session started with the expected station.
TEST_F(MainWindowTest, OpenUrlPlaysStoredOrCustomStations) {
    const QString stored = DeadAddress("/stored");
    MakeCatalogue({{7, QStringLiteral("Stored Seven"), {stored}}});
    TRadioMainForm& form = Form();
    struct Row {
        const char* Name;
        QString Clipboard;
        QString Proposal;
        bool Ok;
        QString Answer;
        QString Notice;     // expected notification line, when no station starts
        Cardinal PlayedUID; // expected station of the new session
        QString PlayedName; // empty: no new session
    };
    const QString custom = DeadAddress("/custom");
    // Only http(s) clipboard text is proposed, so the ftp clipboard gives an empty proposal. The
    // scheme check ignores case ("HTTPS" passes). A stored address is found after trimming spaces,
    // and any other address becomes a custom station with UID 0.
    const Row rows[] = {
        {"cancel", QStringLiteral("ftp://x/y"), QString(), false, custom, {}, 0, {}},
        {"empty answer", QString(), QString(), true, QStringLiteral("   "), {}, 0, {}},
        {"other scheme",
         QString(),
         QString(),
         true,
         QStringLiteral("ftp://radio.example/live"),
         QStringLiteral("This is not a valid URL"),
         0,
         {}},
        {"stored source",
         stored,
         stored,
         true,
         QLatin1Char(' ') + stored + QLatin1Char(' '),
         {},
         7,
         QStringLiteral("Stored Seven")},
        {"unknown address",
         QStringLiteral("HTTPS://radio.example/live"),
         QStringLiteral("HTTPS://radio.example/live"),
         true,
         custom,
         {},
         0,
         QStringLiteral("Custom station")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        QGuiApplication::clipboard()->setText(row.Clipboard);
        FScript.PromptProposals.clear();
        FScript.PromptAnswersOk = row.Ok;
        FScript.PromptAnswer = row.Answer;
        // The count and the current session are taken beforehand to prove later that no session
        // was added.
        const int sessionsBefore = form.Front().Player().SessionCount();
        TRadioSession* before = form.Front().Player().CurrentSession();
        form.Actions().aOpenURL->trigger();
        ASSERT_EQ(FScript.PromptProposals.size(), 1);
        EXPECT_EQ(FScript.PromptProposals[0], row.Proposal);
        if (row.PlayedName.isEmpty()) {
            EXPECT_EQ(form.Front().Player().CurrentSession(), before);
            EXPECT_EQ(form.Front().Player().SessionCount(), sessionsBefore);
            if (!row.Notice.isEmpty()) {
                EXPECT_EQ(NotifyText(), row.Notice);
            }
            continue;
        }
        TRadioSession* session = form.Front().Player().CurrentSession();
        ASSERT_NE(session, nullptr);
        ASSERT_NE(session, before);
        EXPECT_EQ(session->Station().UID(), row.PlayedUID);
        EXPECT_EQ(session->Station().Name(), row.PlayedName);
        ASSERT_GE(session->Station().Sources().Count(), 1);
        // A custom station carries exactly one source: the trimmed answer.
        if (row.PlayedUID == 0) {
            EXPECT_EQ(session->Station().Sources().Count(), 1);
            EXPECT_EQ(session->Station().Sources()[0].Location(), row.Answer.trimmed());
        }
    }
}

TEST_F(MainWindowTest, MissingStationsLeaveThePlayerAlone) {
    MakeCatalogue({{3, QStringLiteral("Silent"), {}}});
    TRadioMainForm& form = Form();
    struct Row {
        Cardinal UID;
        QString Notice;
    };
    // UID 0 is rejected as invalid, 99 is not in the catalogue, and 3 exists but has no sources.
    // Each gives its own notice.
    const Row rows[] = {
        {0, QStringLiteral("Request to access a station does not contain a valid station ID.")},
        {99, QStringLiteral("Could not access requested station: ID 99 does not exist in "
                            "database.")},
        {3, QStringLiteral("No sources found in database for station \"Silent\" (ID 3).")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.UID);
        form.Front().PlayStationByUID(row.UID, true);
        EXPECT_EQ(NotifyText(), row.Notice);
        EXPECT_FALSE(form.Front().Player().HaveCurrentSession());
        // Nothing was started, so the player stays not ready.
        EXPECT_EQ(form.Front().Player().State(), rpsNotReady);
    }
}

TEST_F(MainWindowTest, ClockCountsAcrossMinutesAndHours) {
    MakeCatalogue({});
    TRadioMainForm& form = Form();
    form.show();
    // Lets pending show and layout work run before the filter is installed, so it is not counted.
    testsupport::PumpEvents(30);
    // A new time repaints the pane; it does not lay the pane out again (every second).
    struct LayoutRequests : QObject {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Counts layout requests on the pane; the event is never consumed.
            Count += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    form.Widgets().TimerPane->installEventFilter(&requests);
    // The steps cross a minute and an hour. Repeating 3600 and then giving 10 must keep
    // "01:00:00". Only 0 resets the clock.
    const std::pair<Cardinal, const char*> steps[] = {
        {1, "00:00:01"},    {59, "00:00:59"},   {60, "00:01:00"}, {3599, "00:59:59"},
        {3600, "01:00:00"}, {3600, "01:00:00"}, {10, "01:00:00"}, // going back keeps the clock
        {0, "00:00:00"}};
    for (const auto& [seconds, text] : steps) {
        form.ShowPlaybackTime(seconds);
        EXPECT_EQ(form.Widgets().TimerPane->Text(), QString::fromLatin1(text)) << seconds;
        testsupport::PumpEvents(10);
    }
    // None of the updates asked the pane for a new layout.
    EXPECT_EQ(requests.Count, 0);
}

TEST_F(MainWindowTest, FavoriteToggleOnlyForStoredStationsInAWritableCatalogue) {
    struct Row {
        const char* Name;
        bool ReadOnly;
        bool Stored;
        bool Changes;
    };
    const Row rows[] = {{"stored, writable", false, true, true},
                        {"typed-in address", false, false, false},
                        {"read-only catalogue", true, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // TearDown and SetUp reset the window, the configuration, the log and the options. FScript
        // is reset by value, so each row starts a new window under its own switch file.
        TearDown();
        FScript = {};
        SetUp();
        // This must come before MakeCatalogue, because MakeCatalogue calls Config() and the switch
        // file is read when the configuration is created.
        WriteMasterConfig(row.ReadOnly ? "[radiomasterconfig]\nreadonlydb=1\n"
                                       : "[radiomasterconfig]\nreadonlydb=0\n");
        MakeCatalogue({{5, QStringLiteral("Five"), {DeadAddress("/5")}}});
        TRadioMainForm& form = Form();
        if (row.Stored) {
            form.Front().PlayStationByUID(5, false);
        } else {
            // A station built in memory with UID 0, so it is not in the catalogue.
            auto custom = std::make_unique<TStation>(0);
            custom->SetName(QStringLiteral("Custom station"));
            custom->Sources().DirectAdd(0, DeadAddress("/x"), 0, 0);
            form.Front().StartStation(std::move(custom), false);
        }
        ASSERT_TRUE(form.Front().Player().HaveCurrentSession());
        EXPECT_EQ(form.Actions().aFavoriteStation->isEnabled(), row.Changes);

        // The favourite change is followed by an internal message, so events are pumped before
        // anything is checked.
        form.ToggleFavorite(); // as the pane's double-click does
        testsupport::PumpEvents(50);
        const TStation& station = form.Front().Player().CurrentSession()->Station();
        EXPECT_EQ(station.UserInfo().IsFavorite(), row.Changes);
        EXPECT_EQ(form.Actions().aFavoriteStation->isChecked(), row.Changes);
        EXPECT_EQ(form.FavoritePaneShowsFavorite(), row.Changes);
        auto db = OpenCatalogue();
        TStationStubList favorites;
        // A second connection reads the stored favourites, at most 10, most recent first.
        db->Reader().Auxiliary().FavoritesMenu(favorites, hpMostRecent, 10);
        EXPECT_EQ(favorites.Count(), row.Changes ? 1 : 0);
        if (row.Changes) {
            EXPECT_EQ(favorites.Items(0).UID(), 5u);
            // the Favorites menu was rebuilt by the internal message
            QStringList items;
            for (QAction* item : form.Widgets().FavoritesMenu->actions())
                items << item->text();
            EXPECT_TRUE(items.filter(QStringLiteral("Five")).size() == 1)
                << items.join('|').toStdString();
        }
    }
}

TEST_F(MainWindowTest, UnknownInternalMessageIsLoggedAsWarning) {
    MakeCatalogue({});
    TRadioMainForm& form = Form();
    // An internal message with a parameter the window does not handle. It is posted, then
    // delivered by pumping events.
    ASSERT_TRUE(PostMessage(form.Front().Handle(), WM_RADIO_INTERNAL, 99, 0));
    testsupport::PumpEvents(50);
    EXPECT_TRUE(
        FLog->Lines().contains(QStringLiteral("warning: Undefined internal message parameter 99")));
    // The unknown message only warns and does not mark a stage as failed.
    EXPECT_TRUE(form.FailedStage().isEmpty());
}

TEST_F(MainWindowTest, SourceErrorsOfStoredSourcesAreRecorded) {
    MakeCatalogue({{4, QStringLiteral("Four"), {DeadAddress("/4")}}});
    TRadioMainForm& form = Form();
    form.Front().PlayStationByUID(4, true);
    // the connection is refused: the source's failure reaches the catalogue
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] {
            // Each poll opens a fresh connection, so it sees what the window has stored by then.
            auto db = OpenCatalogue();
            std::unique_ptr<TStation> station;
            return db->Reader().Stations().StationComplete(4, true, station) && station &&
                   station->Sources().Count() == 1 && station->Sources()[0].ErrorCount() > 0;
        },
        15000));
    // Either the readout shows the source counter or the session is no longer playing. Both are
    // accepted, because the failure may already be past.
    EXPECT_TRUE(NotifyText().contains(QStringLiteral("(source 1 / 1)")) ||
                !form.Front().Player().CurrentSession()->IsPlaying());
}

TEST_F(MainWindowTest, ANetworkThatIsGoneIsWaitedForInTheReadout) {
    MakeCatalogue({{4, QStringLiteral("Four"), {DeadAddress("/4")}}});
    TRadioMainForm& form = Form();
    form.Front().PlayStationByUID(4, true);
    // Nothing answers: no failure, but a wait the readout shows and Stop ends.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return form.Front().Player().WaitingForNetwork(); }, 15000));
    EXPECT_EQ(NotifyText(), QStringLiteral("Waiting for the network"));
    EXPECT_EQ(form.Front().Player().State(), rpsConnecting);
    EXPECT_TRUE(form.Actions().aStop->isEnabled());
    // Stop ends the wait at once: the state is checked right after the trigger, with no wait.
    form.Actions().aStop->trigger();
    EXPECT_FALSE(form.Front().Player().WaitingForNetwork());
    EXPECT_EQ(form.Front().Player().State(), rpsStopped);
}

TEST_F(MainWindowTest, StationIconShowsOnlyPicturesThatDecode) {
    MakeCatalogue({});
    TRadioMainForm& form = Form();
    const QByteArray png = PngBytes(32, Qt::red);
    struct Row {
        const char* Name;
        QByteArray Bytes;
        bool Shown;
    };
    // A valid PNG, PNG signature bytes followed by junk, an HTML error page, and no bytes. Only
    // the first one decodes.
    const Row rows[] = {
        {"png", png, true},
        {"png signature, broken body", png.left(12) + QByteArray(40, 'x'), false},
        {"error page", "<html><body>404 Not Found</body></html>", false},
        {"nothing", QByteArray(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        form.Widgets().FaviconPane->SetIcon(QIcon()); // something else than the expected outcome
        form.Front().Player().OnFavicon(form.Front().Player(), row.Bytes);
        EXPECT_EQ(!form.Widgets().FaviconPane->IsEmpty(), row.Shown);
        if (row.Shown) {
            const QPixmap& pixmap = form.Widgets().FaviconPane->Pixmap();
            // The icon is scaled to 16×16 device-independent pixels, so its pixel width is 16
            // times the ratio: 32 at a ratio of 2.
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(16, 16));
            EXPECT_EQ(pixmap.width(), qRound(16 * pixmap.devicePixelRatio()));
        }
    }
}

TEST_F(MainWindowTest, FailingCommandGoesToTheOneExceptionHandler) {
    MakeCatalogue({});
    TRadioMainForm& form = Form();
    // With the catalogue closed, the random-station command fails inside its handler.
    form.Front().RadioDB().DBClose(); // every catalogue access fails from now on
    form.Actions().aRandomStation->trigger();
    EXPECT_TRUE(NotifyText().startsWith(QStringLiteral("Error [ERadioDBError]: ")))
        << NotifyText().toStdString();
    // The failure is logged exactly once, so the handler is not reached twice.
    EXPECT_EQ(FLog->Lines().filter(QStringLiteral("error: Exception [ERadioDBError]: ")).size(), 1);
    // No dialog appears, and the error shows only in the readout and the log.
    EXPECT_TRUE(FScript.ErrorBoxes.isEmpty()); // ShowExceptionDialogs is off
}

TEST(UserInputFilterTest, SeesInputAndTheLeftButtonOfAnyWindow) {
    QWidget window;
    window.resize(100, 100);
    TUserInputFilter filter;
    // Constructing the filter makes it the object that UserInputState returns.
    EXPECT_EQ(&UserInputState(), &filter);
    // Before any input, the time since the last input reads as larger than 1,000,000 ms.
    EXPECT_GT(filter.MillisecondsSinceLastInput(), 1000000u); // no input yet
    const QPointF at(10, 10);
    QElapsedTimer sincePress;
    sincePress.start();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, window.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    EXPECT_TRUE(filter.LeftButtonDown());
    // The press was recorded after the timer started, so its age can be no larger than the timer's
    // elapsed time.
    EXPECT_LE(filter.MillisecondsSinceLastInput(), Cardinal(sincePress.elapsed()));
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, window.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &release);
    EXPECT_FALSE(filter.LeftButtonDown());
}

TEST(UserInputFilterTest, RemovesItselfFromThePlayer) {
    {
        TUserInputFilter filter;
        EXPECT_EQ(&UserInputState(), &filter);
    }
    // After the filter's scope ends, UserInputState reports the button up and no recent input
    // again.
    EXPECT_FALSE(UserInputState().LeftButtonDown());
    EXPECT_GT(UserInputState().MillisecondsSinceLastInput(), 1000000u);
}

TEST_F(MainWindowTest, EscOpensTheSearchWindowWhichPlaysThePickedStation) {
    MakeCatalogue({{1, QStringLiteral("Alpha"), {DeadAddress("/a")}}});
    TRadioMainForm& form = Form();
    ASSERT_TRUE(form.Actions().aStationSearch->isEnabled());
    int fired = 0;
    QObject::connect(form.Actions().aStationSearch, &QAction::triggered, [&fired] { ++fired; });
    ASSERT_TRUE(ActivateWindow(&form));
    // Esc in the active main window triggers the search command once and opens the search window.
    PressKey(&form, Qt::Key_Escape);
    EXPECT_EQ(fired, 1);
    QWidget* search = form.Widgets().SearchWindow;
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());

    // Esc in the search window is the search window's own
    ASSERT_TRUE(ActivateWindow(search));
    // The counter stays at 1, so Esc in the search window did not reach the main window's command.
    PressKey(search, Qt::Key_Escape);
    EXPECT_EQ(fired, 1);

    // the status pane opens the same window, and a picked station plays
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5),
                      form.Widgets().RadioPane->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A double click on the status pane opens the search window as well.
    QApplication::sendEvent(form.Widgets().RadioPane, &click);
    ASSERT_NE(form.Widgets().SearchWindow, nullptr);
    // SearchWindow is held as a QWidget, so it is cast to the search form. The selection handler
    // is called directly with UID 1, and that station must become the current session.
    auto* picker = static_cast<TRadioSearchForm*>(form.Widgets().SearchWindow);
    picker->OnStationSelected(picker, 1);
    ASSERT_TRUE(form.Front().Player().HaveCurrentSession());
    EXPECT_EQ(form.Front().Player().CurrentSession()->Station().UID(), 1u);
}
