// The main window with real streams from a loopback radio server, and the second start of the
// real program.

#include "MainWindowSupport.h"

#include "AudioFixtures.h"
#include "ChildProcess.h"
#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "clsReadoutController.h"
#include "clsVUMeterLink.h"
#include "uiSingleInstance.h"
#include "uiStatusPanes.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QTimer>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace mainwindowtest;

namespace {

// Fixture for the playback tests: on top of the shared window fixture it runs a loopback HTTP
// server whose three ICY routes each serve a tone stream. Tests put the route addresses into
// catalogue rows.
class MainWindowPlaybackTest : public MainWindowTest {
protected:
    // The base SetUp comes first so the temporary home and the reset options exist before anything
    // else runs. The server is started only after all three routes are registered.
    void SetUp() override {
        MainWindowTest::SetUp();
        // If the tone fixture is missing or empty, the test stops here instead of timing out later
        // in a playback wait.
        ASSERT_FALSE(testsupport::ReadFileBytes(testsupport::FixturePath("tone.mp3")).empty());
        // Route "/a" carries the station name "Radio /a", and likewise for "/b" and "/c".
        for (const char* path : {"/a", "/b", "/c"})
            FServer.RouteIcy(path, testsupport::ToneStream(std::string("Radio ") + path, 4096));
        ASSERT_TRUE(FServer.Start());
    }

    // Converts the server's address for a path into the QString form that catalogue rows and the
    // window take.
    QString Url(const char* path) const { return QString::fromStdString(FServer.Url(path)); }

    testsupport::LoopbackHttpServer FServer;
};

// Gives the texts of a menu's entries with separators left out, so the filter and join calls in
// assertions see only real entries.
QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Counts regular files below the folder at any depth, hidden and system files included, so a
// dotfile written by a second start is counted too. Directories themselves are not counted, and an
// empty or missing folder gives 0.
int CountFiles(const QString& folder) {
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

// Drives one stored station through the window from start to stop. It checks the title, the
// button, the timer, the stream title in the readout, the meters and the clock, then the history
// menu and what the catalogue recorded.
TEST_F(MainWindowPlaybackTest, PlayAStoredStationEndToEnd) {
    MakeCatalogue({{1, QStringLiteral("Loopback A"), {Url("/a")}}});
    // The ICY title is set before the station plays, so the metadata the player reads carries it.
    FServer.SetIcyTitle("/a", "Tone Artist - Tone Title");
    TRadioMainForm& form = Form();
    form.show();

    form.Front().PlayStationByUID(1, true);
    // WaitForState polls with its default 15000 ms limit.
    ASSERT_TRUE(WaitForState(rpsPlaying));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvanel Radio [Playing: Loopback A]"));
    EXPECT_EQ(form.Widgets().PlayStopButton->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(form.Widgets().PlayTimer->isActive());

    // the stream title reaches the readout
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return NotifyText().contains(QStringLiteral("Tone Artist - Tone Title")); }, 10000))
        << NotifyText().toStdString();
    // the meters move: the tone is louder on the left
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            // The comparison is strict, so two silent meters at 0 do not pass. Passing therefore
            // also shows that the levels move.
            return form.Widgets().VUMeterLink->LeftLevel() >
                   form.Widgets().VUMeterLink->RightLevel();
        },
        5000));
    // the clock advances
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return form.Widgets().TimerPane->Text() >= QStringLiteral("00:00:02"); }, 6000))
        << form.Widgets().TimerPane->Text().toStdString();

    // Stop goes through the action, the same path the menu and the button use.
    form.Actions().aStop->trigger();
    ASSERT_TRUE(WaitForState(rpsStopped));
    EXPECT_FALSE(form.Widgets().PlayTimer->isActive());
    EXPECT_EQ(form.Widgets().PlayStopButton->text(), QStringLiteral("Play"));
    // Stopping resets the meter to 0; it is read right after the state change.
    EXPECT_EQ(form.Widgets().VUMeterLink->LeftLevel(), 0);

    // the history menu lists it, and the catalogue knows it was played last
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        // Exactly one matching entry is required, so a play listed twice fails as well as one
        // never listed. The wait uses WaitUntil's default limit.
        return MenuTexts(form.Widgets().HistoryMenu).filter(QStringLiteral("Loopback A")).size() ==
               1;
    })) << MenuTexts(form.Widgets().HistoryMenu).join('|').toStdString();
    // A separate connection, opened after Stop, reads what the window wrote to the catalogue.
    auto db = OpenCatalogue();
    EXPECT_EQ(db->Reader().Header().LastPlayedStationUID(), 1u);
    std::unique_ptr<TStation> stored;
    // This is an ASSERT so that stored is never dereferenced when the lookup fails.
    ASSERT_TRUE(db->Reader().Stations().StationComplete(1, false, stored));
    EXPECT_EQ(stored->History().PlayCount(), 1);
}

// Back and forward behave like a browser history over played stations: back is offered once two
// stations have played, and a new station played after going back drops the forward part.
TEST_F(MainWindowPlaybackTest, BackAndForwardFollowTheStationsPlayed) {
    MakeCatalogue({{1, QStringLiteral("A"), {Url("/a")}},
                   {2, QStringLiteral("B"), {Url("/b")}},
                   {3, QStringLiteral("C"), {Url("/c")}}});
    TRadioMainForm& form = Form();
    const TMainActions& a = form.Actions();
    // Nothing has played yet, so neither direction is offered.
    EXPECT_FALSE(a.aPreviousStation->isEnabled());
    EXPECT_FALSE(a.aNextStation->isEnabled());

    ASSERT_TRUE(PlayAndWait(1));
    EXPECT_FALSE(a.aPreviousStation->isEnabled()); // one station is no history yet
    ASSERT_TRUE(PlayAndWait(2));
    EXPECT_TRUE(a.aPreviousStation->isEnabled());
    EXPECT_FALSE(a.aNextStation->isEnabled());

    // From B, going back restarts A.
    a.aPreviousStation->trigger(); // back to A
    ASSERT_TRUE(WaitForState(rpsPlaying));
    // WaitForState alone can be met while B's session still plays, so this second wait also pins
    // the current station to UID 1.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return form.Front().Player().State() == rpsPlaying &&
               form.Front().Player().CurrentSession()->Station().UID() == 1;
    }));
    EXPECT_FALSE(a.aPreviousStation->isEnabled());
    // After going back there is something ahead (B), and nothing is left behind A.
    EXPECT_TRUE(a.aNextStation->isEnabled());

    // Playing C after going back replaces B in the forward part, so Next turns off while Previous
    // stays on.
    ASSERT_TRUE(PlayAndWait(3)); // a new station drops the forward part
    EXPECT_TRUE(a.aPreviousStation->isEnabled());
    EXPECT_FALSE(a.aNextStation->isEnabled());
}

// This process listens as the first instance. The real program is then started as a second process
// with the same runtime folder and a fresh home. It must hand its request over, exit with status
// 0, and leave the home empty.
TEST(SingleInstanceTest, SecondStartHandsOverAndWritesNothing) {
    testsupport::TempDir dir;
    testsupport::EnvironmentScope env;
    // The runtime folder lives inside the temporary directory, so the meeting point is not shared
    // with any player outside the test. The child is given the same value.
    env.Set("XDG_RUNTIME_DIR", dir.Path() + QStringLiteral("run"));
    QDir().mkpath(dir.Path() + QStringLiteral("run"));
    TSingleInstance first;
    ASSERT_TRUE(first.Listen());
    int requests = 0;
    // Counts activation requests arriving from the second start.
    QObject::connect(&first, &TSingleInstance::ActivateRequested, [&requests] { ++requests; });

    const QString home = dir.Path() + QStringLiteral("home");
    QDir().mkpath(home);
    testsupport::ChildProcess second;
    // The child runs with every per-user folder under the empty temporary home, the offscreen Qt
    // platform and audio output set to "none". Anything it writes under home shows up in
    // CountFiles.
    ASSERT_TRUE(second.Start({QUORVANEL_BINARY_DIR "/src/app/quorvanel-radio"},
                             {{"HOME", home.toStdString()},
                              {"XDG_CONFIG_HOME", (home + "/.config").toStdString()},
                              {"XDG_DATA_HOME", (home + "/.local/share").toStdString()},
                              {"XDG_RUNTIME_DIR", (dir.Path() + "run").toStdString()},
                              {"QT_QPA_PLATFORM", "offscreen"},
                              {"QUORVANEL_AUDIO_OUTPUT", "none"}}));
    // The child gets 15 s to hand over and end with status 0.
    EXPECT_EQ(testsupport::WaitForExit(second, 15000), 0);
    // The request reaches this process through its event loop, so the test waits for it. Exactly
    // one request is expected.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return requests == 1; }, 3000));
    // A start that hands over must not create configuration, data or any other file under home.
    EXPECT_EQ(CountFiles(home), 0);
}

// A leftover plain file where the socket should be must not stop a new instance from listening.
TEST(SingleInstanceTest, StaleSocketDoesNotBlockTheNextStart) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("instance"));
    // An ordinary file, not a socket, takes the socket's name.
    testsupport::WriteAll(name, "left behind by a process that crashed");
    TSingleInstance next(name);
    // Nobody listens behind the stale file, so activation fails within its 500 ms.
    EXPECT_FALSE(next.ActivatePreviousInstance(500));
    // Listening still succeeds with the stale file in the way.
    EXPECT_TRUE(next.Listen());
    TSingleInstance another(name);
    // A further instance reaches the one now listening, which shows the file was replaced by a
    // working socket.
    EXPECT_TRUE(another.ActivatePreviousInstance(2000));
}

// A socket with a live listener must never be removed or replaced by another instance.
TEST(SingleInstanceTest, ALiveSocketIsNeverTakenOver) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("instance"));
    TSingleInstance first(name);
    // With nobody there, Start ends up listening within its 2000 ms.
    ASSERT_EQ(first.Start(2000), TSingleInstance::TStartResult::Listening);
    int requests = 0;
    QObject::connect(&first, &TSingleInstance::ActivateRequested, [&requests] { ++requests; });

    // A start that missed the running instance (it looked before that one listened) must not
    // remove its socket and listen in its place.
    TSingleInstance late(name);
    // A direct Listen is refused while the first instance is listening, and the first keeps its
    // socket.
    EXPECT_FALSE(late.Listen());
    EXPECT_TRUE(first.IsListening());
    TSingleInstance next(name);
    // With a live listener, Start passes its argument list over instead of listening.
    EXPECT_EQ(next.Start(2000, {QStringLiteral("http://127.0.0.1:1/x")}),
              TSingleInstance::TStartResult::HandedOver);
    // The hand-over is signalled asynchronously, so the test waits up to 10 s.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return requests >= 1; }, 10000));
    EXPECT_FALSE(QFile::exists(next.LockFileName())) << "the lock is given back";
}

// The socket admits only its user, answers each line, and drops a peer that sends more than a
// request's worth without a line break, signalling nothing for it.
TEST(SingleInstanceTest, OnlyTheUserConnectsAndOversizedRequestsAreDropped) {
    // The peers here are raw sockets, not TSingleInstance clients, so the test controls exactly
    // which bytes go over the wire.
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("instance"));
    TSingleInstance first(name);
    ASSERT_TRUE(first.Listen());
    QStringList heard;
    QObject::connect(&first, &TSingleInstance::ActivateRequested,
                     [&heard] { heard << QStringLiteral("activate"); });
    QObject::connect(&first, &TSingleInstance::UnknownRequest,
                     [&heard](const QString& command, const QString&) { heard << command; });
    // Value-initialised so no field is read uninitialised if stat fails before the ASSERT stops
    // the test.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // Masking with 077 keeps only the group and other bits: 0700 & 077 gives 0 and passes, 0755 &
    // 077 gives 055 and fails.
    EXPECT_EQ(info.st_mode & 077, 0u) << "group and others may not connect";

    // Opens a plain AF_UNIX stream connection to the instance's path. The address is
    // zero-initialised and at most size-1 bytes are copied, so sun_path always stays terminated. A
    // failed connect is recorded, but the descriptor is still returned.
    const auto connectPeer = [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(name).constData(),
                     sizeof address.sun_path - 1);
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return fd;
    };
    // A non-blocking recv returns 0 only at an orderly end of stream. No data yet (-1) or bytes
    // received (>0) both give false, so the wait keeps polling until the server closes.
    const auto closedByServer = [](int fd) {
        char byte;
        return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
    };

    const int flood = connectPeer();
    // 8192 bytes without any line break, more than a request's worth.
    const std::string junk(8192, 'x');
    // MSG_NOSIGNAL turns a write to a connection the server has closed into an EPIPE error instead
    // of a SIGPIPE that would end the test process.
    ASSERT_EQ(::send(flood, junk.data(), junk.size(), MSG_NOSIGNAL), ssize_t(junk.size()));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return closedByServer(flood); }, 10000));
    ::close(flood);

    const int polite = connectPeer();
    // Two requests in one send; each line must get its own answer.
    const std::string request = "hello\nactivate\n";
    ASSERT_EQ(::send(polite, request.data(), request.size(), MSG_NOSIGNAL),
              ssize_t(request.size()));
    std::string answers;
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            // Reads whatever has arrived, up to 16 bytes, appending across polls, because the
            // answers may come in pieces.
            char buffer[16];
            const ssize_t n = ::recv(polite, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                answers.append(buffer, size_t(n));
            // Six bytes is the length of "ok\nok\n", the two expected answers.
            return answers.size() >= 6;
        },
        10000));
    ::close(polite);
    EXPECT_EQ(answers, "ok\nok\n");
    // "hello" is unknown and is reported through UnknownRequest, while "activate" raises
    // ActivateRequested. The order is that of the lines, and the flood before them added nothing.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("hello"), QStringLiteral("activate")}));
}

// Starts at the same moment (a restored desktop session, a double click on a playlist) leave
// exactly one player: every other start hands its request over and ends with status 0.
TEST(SingleInstanceTest, StartsTogetherLeaveExactlyOnePlayer) {
    // Four simultaneous starts, repeated over three rounds because the outcome of a race can
    // differ between runs.
    constexpr int Starts = 4;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        testsupport::TempDir dir;
        const QString home = dir.Path() + QStringLiteral("home");
        const QString run = dir.Path() + QStringLiteral("run");
        QDir().mkpath(home);
        QDir().mkpath(run);
        // Every start gets the same environment, so all of them compete for one runtime folder and
        // one home.
        const std::map<std::string, std::string> env = {
            {"HOME", home.toStdString()},
            {"XDG_CONFIG_HOME", (home + "/.config").toStdString()},
            {"XDG_DATA_HOME", (home + "/.local/share").toStdString()},
            {"XDG_RUNTIME_DIR", run.toStdString()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"QUORVANEL_AUDIO_OUTPUT", "none"}};
        std::vector<std::unique_ptr<testsupport::ChildProcess>> starts;
        for (int i = 0; i < Starts; ++i) {
            starts.push_back(std::make_unique<testsupport::ChildProcess>());
            // Each start gets a distinct address on port 1 as its argument, so every start has a
            // request to hand over.
            ASSERT_TRUE(starts.back()->Start({QUORVANEL_BINARY_DIR "/src/app/quorvanel-radio",
                                              "http://127.0.0.1:1/" + std::to_string(i)},
                                             env));
        }
        // The player that won waits at its first-run question; the others end.
        const auto ended = [&] {
            // Counts the starts whose process has ended.
            int n = 0;
            for (auto& s : starts)
                n += !s->Running();
            return n;
        };
        // Up to 60 s is allowed for all starts but one to end.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return ended() >= Starts - 1; }, 60000))
            << ended() << " of " << Starts << " ended";
        int running = 0;
        // Starts that ended must have exited with status 0. The survivor is only counted.
        for (auto& s : starts) {
            if (s->Running())
                ++running;
            else
                EXPECT_EQ(s->Wait(0), 0) << "a start that handed over ends with status 0";
        }
        // Exactly one player must still be running after the race.
        EXPECT_EQ(running, 1);
        // The survivors are stopped before the round's TempDir goes out of scope at the end of the
        // iteration.
        for (auto& s : starts)
            s->Stop();
    }
}
