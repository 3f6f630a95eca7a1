// What the command line, the desktop and a second start hand to the player: picking the things
// to play from the raw arguments, playing stream addresses and each playlist kind, clear
// messages for what cannot be played, and an address given to a second start.

#include "DesktopFixture.h"

#include "ChildProcess.h"
#include "EventLoop.h"
#include "FileUtil.h"
#include "TempDir.h"
#include "glbLaunchArguments.h"
#include "uiSingleInstance.h"

#include <QDir>
#include <QUrl>

using namespace desktoptest;

// Table-driven check of PlayableArguments alone: each case hands a raw argument list, with the
// temporary folder as the working folder, and expects exactly the listed entries in that order.
TEST(LaunchArgumentsTest, PicksAddressesAndPlaylistsFromTheRawArguments) {
    testsupport::TempDir dir;
    // Only here.pls and song.mp3 are created; the cases expect missing.M3U kept though absent,
    // while missing.mp3 and /p/f.wpl are dropped, so existence matters only for files that are not
    // a playlist kind.
    testsupport::WriteAll(dir.File(QStringLiteral("here.pls")), "[playlist]\n");
    testsupport::WriteAll(dir.File(QStringLiteral("song.mp3")), "ID3");
    // Expected paths append names straight onto work, so the cases rely on Path() ending in a
    // separator.
    const QString work = dir.Path();
    struct Case {
        const char* Name;
        QStringList Arguments;
        // Compared with EXPECT_EQ, so order and count both matter: an empty argument or a lone "-"
        // must vanish rather than become an empty entry, and "sub/../missing.M3U" must come back
        // with the .. collapsed.
        QStringList Expected;
    } cases[] = {
        {"stream addresses as given",
         {"http://radio.example/live", "HTTPS://radio.example/x", "mms://radio.example/y"},
         {"http://radio.example/live", "HTTPS://radio.example/x", "mms://radio.example/y"}},
        {"switches with either prefix are not played", {"-lc", "/nwc", "/x:a:b", "-"}, {}},
        {"an absolute playlist path is a file, not a switch",
         {"/lc", work + "here.pls"},
         {work + "here.pls"}},
        {"a relative playlist path is resolved in the working folder",
         {"here.pls", "sub/../missing.M3U"},
         {work + "here.pls", work + "missing.M3U"}},
        {"file URLs from the desktop become paths",
         {QUrl::fromLocalFile(work + "with space.asx").toString()},
         {work + "with space.asx"}},
        {"other files and schemes are kept for the player to explain",
         {"song.mp3", "ftp://example/a.pls", "missing.mp3", ""},
         {work + "song.mp3", "ftp://example/a.pls"}},
        {"every playlist kind",
         {"/p/a.m3u", "/p/b.pls", "/p/c.asx", "/p/d.wax", "/p/e.wsx", "/p/f.wpl"},
         {"/p/a.m3u", "/p/b.pls", "/p/c.asx", "/p/d.wax", "/p/e.wsx"}},
    };
    // The case name is streamed into the failure so a broken row can be told from the others.
    for (const Case& c : cases)
        EXPECT_EQ(PlayableArguments(c.Arguments, work), c.Expected) << c.Name;
}

// Each case opens one location as the desktop would, then waits until the player is really playing
// the expected stream address under the expected station name.
TEST_F(DesktopTest, OpensStreamAddressesAndEveryPlaylistKind) {
    MakeLoopbackCatalogue();
    const QString b = Url("/b");
    const QString c = Url("/c");
    const QString d = Url("/d"); // not in the catalogue
    struct Case {
        const char* File; // empty: open `Content` as an address
        QByteArray Content;
        // Where the file gives no title, as in the ASX, WAX and WSX rows, the expected station is
        // the file name without its extension; an address missing from the catalogue plays as
        // Custom station.
        QString ExpectedStation;
        QString ExpectedUrl;
    } cases[] = {
        {"", Url("/a").toUtf8(), "Loopback A", Url("/a")}, // a stored source plays its station
        {"", d.toUtf8(), "Custom station", d},
        {"list.m3u", "#EXTM3U\n#EXTINF:-1,M3U Radio\n" + b.toUtf8() + "\n", "M3U Radio", b},
        {"list.pls",
         "[playlist]\nNumberOfEntries=1\nFile1=" + c.toUtf8() + "\nTitle1=PLS Radio\nVersion=2\n",
         "PLS Radio", c},
        {"Evening.asx",
         "<asx version=\"3.0\"><entry><ref href=\"" + b.toUtf8() + "\"/></entry></asx>", "Evening",
         b}, // no titles in ASX: the file's name
        {"list.wax", "<asx version=\"3.0\"><entry><ref href=\"" + c.toUtf8() + "\"/></entry></asx>",
         "list", c},
        {"Night.wsx", "[Reference]\nRef1=" + b.toUtf8() + "\n", "Night", b},
    };
    for (const Case& c : cases) {
        // File is never null, so its first byte tells a file row from an address row; the trace
        // names whichever one is set.
        SCOPED_TRACE(c.File[0] ? c.File : c.Content.constData());
        QString location = QString::fromUtf8(c.Content);
        if (c.File[0]) {
            location = FDir.File(QString::fromLatin1(c.File));
            testsupport::WriteAll(location, c.Content);
            location = QUrl::fromLocalFile(location).toString(); // as the desktop passes it
        }
        // OpenLocations must accept the location at once; playback itself starts later, hence the
        // wait below.
        ASSERT_TRUE(Desktop().OpenLocations({location}));
        // Polls for up to 15 s; matching Location against the stream address, not the playlist
        // path, proves the playlist was read and its entry chosen.
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] {
                // No session exists until the player starts, so each link is checked before use.
                TRadioSession* session = Form().Front().Player().CurrentSession();
                return Form().Front().Player().State() == rpsPlaying && session &&
                       session->CurrentSource() &&
                       session->CurrentSource()->Location() == c.ExpectedUrl;
            },
            15000));
        EXPECT_EQ(CurrentStationName(), c.ExpectedStation);
    }
}

TEST_F(DesktopTest, WhatCannotBePlayedIsExplainedInTheReadout) {
    MakeLoopbackCatalogue();
    // One comment line and a text line that is not an address: a well-formed M3U with nothing to
    // play.
    const QString empty = FDir.File(QStringLiteral("empty.m3u"));
    testsupport::WriteAll(empty, "#EXTM3U\n# only a comment\nnot/an/address\n");
    const QString notPlaylist = FDir.File(QStringLiteral("notes.txt"));
    // Its content is an address, yet the case expects it refused as not a playlist file.
    testsupport::WriteAll(notPlaylist, "http://example/");
    // Never written, so it does not exist.
    const QString missing = FDir.File(QStringLiteral("missing.pls"));
    struct Case {
        QString Location;
        QString Expected;
    } cases[] = {
        {missing, "Cannot play \"" + missing + "\": the file does not exist"},
        {empty, "Cannot play \"" + empty + "\": the playlist holds no stream address"},
        {notPlaylist,
         "Cannot play \"" + notPlaylist + "\": not a playlist file (M3U, PLS, ASX, WAX or WSX)"},
        {"ftp://example/a", "Cannot play \"ftp://example/a\": not a stream address or a playlist "
                            "file"},
    };
    // Each refusal must return false, put the exact message in the readout and leave no session
    // behind, so one bad row cannot mask the next.
    for (const Case& c : cases) {
        EXPECT_FALSE(Desktop().OpenLocations({c.Location}));
        EXPECT_EQ(NotifyText(), c.Expected);
        EXPECT_FALSE(Form().Front().Player().HaveCurrentSession());
    }
    // after the bad ones, the first good one plays
    EXPECT_TRUE(Desktop().OpenLocations({missing, Url("/b")}));
    // The true return and the playing state together show that one bad entry does not sink the
    // rest of the list.
    EXPECT_TRUE(WaitForState(rpsPlaying));
}

// A real second process of the player is started with an address and must hand it to this listener
// and exit with status 0, first while requests are held, then while the desktop listens.
TEST_F(DesktopTest, SecondStartHandsItsAddressToTheRunningPlayer) {
    MakeLoopbackCatalogue();
    const QString runtime = FRoot + QStringLiteral("run");
    QDir().mkpath(runtime);
    // Set before Listen; the runtime folder lives under the test root.
    FEnv.Set("XDG_RUNTIME_DIR", runtime);
    TSingleInstance first;
    ASSERT_TRUE(first.Listen());
    int activations = 0;
    // Counted per request; the end of the test expects one activation for each of the two second
    // starts.
    QObject::connect(&first, &TSingleInstance::ActivateRequested, [&] { ++activations; });
    // Runs the built binary with -nwc and the address, offscreen and without audio output; success
    // means it exited 0 within 15 s rather than staying up as a second player.
    const auto secondStart = [&](const QString& address) {
        testsupport::ChildProcess second;
        ASSERT_TRUE(second.Start(
            {QUORVANEL_BINARY_DIR "/src/app/quorvanel-radio", "-nwc", address.toStdString()},
            {{"QT_QPA_PLATFORM", "offscreen"}, {"QUORVANEL_AUDIO_OUTPUT", "none"}}));
        EXPECT_EQ(testsupport::WaitForExit(second, 15000), 0);
    };
    const auto plays = [&](const QString& address) {
        return testsupport::WaitUntil(
            [&] {
                TRadioSession* session = Form().Front().Player().CurrentSession();
                return Form().Front().Player().State() == rpsPlaying && session &&
                       session->CurrentSource() && session->CurrentSource()->Location() == address;
            },
            15000);
    };

    // while the player is still starting (a first-run dialog open), the request waits
    first.HoldOpenRequests();
    // With requests held, the second start must still exit 0, and nothing may play until Listen
    // below releases the request.
    secondStart(Url("/d"));
    // Gives a stray delivery 200 ms to show up before checking that nothing plays.
    testsupport::PumpEvents(200);
    EXPECT_FALSE(Form().Front().Player().HaveCurrentSession());
    // Connecting the desktop now delivers the held request.
    Desktop().Listen(first);
    EXPECT_TRUE(plays(Url("/d")));
    // /d is not in the catalogue, so it plays under Custom station.
    EXPECT_EQ(CurrentStationName(), QStringLiteral("Custom station"));

    // once it runs, a request plays at once
    secondStart(Url("/b"));
    EXPECT_TRUE(plays(Url("/b")));
    EXPECT_EQ(activations, 2);
}
