// The radio player end to end: sessions, workers against loopback servers, states and events,
// metadata to the main window, lost connections, rapid switching, and the volume poll.

#include "EventLoop.h"
#include "FileUtil.h"
#include "PlaybackTestUtil.h"
#include "clsBassConnectThread.h"
#include "clsFaviconDownloadThread.h"
#include "clsRadioPlayer.h"
#include "clsVolumeLink.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace playbacktest;
using testsupport::PumpEvents;
using testsupport::WaitUntil;

TEST(MetaTags, StreamTitle) {
    struct Case {
        const char* Raw;
        const char* Title;
    };
    // Each case pairs raw ICY metadata with the expected title. The value starts after
    // "StreamTitle='" wherever that appears, and ends two characters before the first ";" after
    // it. For "A;B" that leaves nothing, and without any ";" the rest of the text is taken as is.
    const Case cases[] = {
        {"StreamTitle='Artist - Song';StreamUrl='';", "Artist - Song"},
        {"StreamUrl='x';StreamTitle='Late';", "Late"},
        {"StreamUrl='';", ""},
        {"", ""},
        {"StreamTitle='AB;C';", "A"}, // cut before the character preceding the first ";"
        {"StreamTitle='A;B';", ""},
        {"StreamTitle='Open ended", "Open ended"},
        {"StreamTitle=';", ""},
    };
    for (const Case& c : cases) {
        // The handle given to the constructor comes back unchanged from StreamHandle, whatever the
        // tag data.
        TMetaTags tags(7);
        tags.SetTagData(QString::fromUtf8(c.Raw));
        EXPECT_EQ(tags.StreamTitle(), QString::fromUtf8(c.Title)) << c.Raw;
        EXPECT_EQ(tags.StreamHandle(), 7u);
    }
    // One object is reused for two payloads, to show that the title is not kept from the first
    // parse.
    TMetaTags tags(1);
    tags.SetTagData(QStringLiteral("StreamTitle='One';"));
    EXPECT_EQ(tags.StreamTitle(), QStringLiteral("One"));
    tags.SetTagData(QStringLiteral("StreamTitle='Two';")); // parsed again after a change
    EXPECT_EQ(tags.StreamTitle(), QStringLiteral("Two"));
}

TEST(RadioPlayerState, DisplayNames) {
    // The loop indexes names by the state's value. It therefore relies on rpsNotReady being 0 and
    // on the six states up to rpsStopped being consecutive.
    const QStringList names{"Idle", "Ready", "Connecting", "Playing", "Paused", "Stopped"};
    for (int s = rpsNotReady; s <= rpsStopped; ++s)
        EXPECT_EQ(RadioPlayerStateDisplayName(TRadioPlayerState(s)), names[s]);
}

using testsupport::CountEntries;

namespace {

// Stands in for the user's input. The defaults, 100000 ms since the last input and no button held,
// make the user idle, so the volume poll may run.
class FakeInput : public TUserInputState {
public:
    Cardinal MillisecondsSinceLastInput() const override { return SinceInput; }
    bool LeftButtonDown() const override { return ButtonDown; }
    Cardinal SinceInput = 100000;
    bool ButtonDown = false;
};

// Fixture: one loopback server with an endless tone stream at /live, and a player whose events are
// all recorded as states, event texts, results, statuses and titles.
class PlayerTest : public BassTest {
protected:
    void SetUp() override {
        BassTest::SetUp();
        ASSERT_TRUE(Server.Start());
        Server.RouteIcy("/live", ToneStream());
        MakePlayer();
    }
    void TearDown() override {
        Player.reset();
        BassTest::TearDown();
        Server.Stop();
    }

    // The old player is destroyed before the new one is made, so only one player is ever hooked to
    // Link. Every recorder is attached again because they live on the player.
    void MakePlayer(TAudioVolumeOps* ops = nullptr) {
        Player.reset();
        Player = std::make_unique<TRadioPlayer>(ops);
        Player->VolumeControl().SetUILink(&Link);
        TRadioPlayer& p = *Player;
        p.OnStateChange = [this](TRadioPlayer& sender) { States.push_back(sender.State()); };
        p.OnMetaTags = [this](TRadioPlayer&, const TMetaTags& tags) {
            Titles << tags.StreamTitle();
        };
        p.OnPlaybackStarted = [this](TRadioPlayer&, TStation& s) {
            Events << "started " + s.Name();
        };
        p.OnPlaybackStopped = [this](TRadioPlayer&, TStation& s) {
            Events << "stopped " + s.Name();
        };
        p.OnStationFailure = [this](TRadioPlayer&, TStation& s, const QString& reason) {
            Events << "failure " + s.Name() + ": " + reason;
        };
        p.OnSourceResult = [this](TRadioSession&, TSessionSource& node) {
            // A result reads "<location> <result name> <error code>", for example "<address> Http
            // Error 404" or "<address> OK 200".
            Results << QStringLiteral("%1 %2 %3")
                           .arg(node.Location(), node.ResultInfo().ResultName())
                           .arg(node.ResultInfo().ErrorCode());
        };
        p.OnConnectStatus = [this](TRadioPlayer&, const TLocalText& text) {
            Statuses << text.English();
        };
    }

    bool WaitForState(TRadioPlayerState state, int ms = 15000) {
        return WaitUntil([&] { return Player->State() == state; }, ms);
    }
    QString Live() const { return Q(Server.Url("/live")); }
    // Plays `name` from a second server (its first source; `fallback` is a further source),
    // then takes that server down for good. Returns the lost address.
    QString PlayThenLoseTheServer(const QString& name, const QString& fallback = {}) {
        // This second server is local to the helper. After Stop, and once the helper returns, its
        // port refuses connections, so the lost address stays lost.
        testsupport::LoopbackHttpServer down;
        EXPECT_TRUE(down.Start());
        down.RouteIcy("/live", ToneStream());
        const QString address = Q(down.Url("/live"));
        auto station = MakeStation({.UID = 100, .Name = name, .Sources = {{1, address, 0, 128}}});
        if (!fallback.isEmpty())
            station->Sources().DirectAdd(2, fallback, 64, 0);
        Player->NewRadioSession(std::move(station), true);
        EXPECT_TRUE(WaitForState(rpsPlaying));
        EXPECT_EQ(Player->CurrentSession()->CurrentSource()->Location(), address);
        // The server is stopped only after play is confirmed, so the connection is lost mid-stream
        // rather than never opened.
        down.Stop();
        return address;
    }
    // Nothing listens on the unused loopback port, so a connection to this address is refused.
    static QString Refused() {
        return QStringLiteral("http://127.0.0.1:%1/stream").arg(testsupport::UnusedLoopbackPort());
    }

    testsupport::LoopbackHttpServer Server;
    TestVolumeLink Link;
    std::unique_ptr<TRadioPlayer> Player;
    std::vector<TRadioPlayerState> States;
    QStringList Events;
    QStringList Results;
    QStringList Statuses;
    QStringList Titles;
};

} // namespace

TEST_F(PlayerTest, StationWithoutSourcesFails) {
    // A station with no sources goes Ready, Stopped, Ready and reports a single failure without
    // opening any connection.
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Nothing"}), true);
    EXPECT_EQ(States, (std::vector<TRadioPlayerState>{rpsReady, rpsStopped, rpsReady}));
    EXPECT_EQ(Events, QStringList{"failure Nothing: All sources for this station have failed"});

    // Stop in rpsReady or rpsStopped does nothing.
    States.clear();
    Player->Stop();
    EXPECT_TRUE(States.empty());
    // The failed session stays current, which is why it can still be passed to StartTaskThread
    // here.
    EXPECT_TRUE(Player->HaveCurrentSession());
    EXPECT_THROW(Player->StartTaskThread(TThreadType(7), *Player->CurrentSession(), "x", 1),
                 ERadioInternalError);
}

TEST_F(PlayerTest, PlaysTheFirstAddressThatOpens) {
    Server.Route("/missing.pls", testsupport::HttpResponse::Status(404, "Not Found"));
    Server.Route("/good.pls",
                 testsupport::HttpResponse::Ok("[playlist]\nNumberOfEntries=1\nFile1=" +
                                                   Server.Url("/live") + "\nTitle1=Live\n",
                                               "audio/x-scpls"));
    Server.RouteIcy("/direct", ToneStream());
    Server.SetIcyTitle("/live", "Artist - Song");
    const QString refused = Refused();
    LogCapture log;
    // Tried in order of bit rate: refused, 404 playlist, good playlist, direct stream.
    Player->NewRadioSession(MakeStation({.UID = 100,
                                         .Name = "Four",
                                         .Sources = {{1, refused, 0, 320},
                                                     {2, Q(Server.Url("/missing.pls")), 0, 256},
                                                     {3, Q(Server.Url("/good.pls")), 0, 192},
                                                     {4, Q(Server.Url("/direct")), 0, 128}}}),
                            true);
    // On failure the collected results are printed, to show which sources were tried and how each
    // ended.
    ASSERT_TRUE(WaitForState(rpsPlaying)) << Results.join(", ").toStdString();
    TRadioSession* session = Player->CurrentSession();
    ASSERT_NE(session, nullptr);
    // The source that plays is the entry read from good.pls, not one of the four given sources.
    // That is why it is marked as generated.
    EXPECT_EQ(session->CurrentSource()->Location(), Live());
    EXPECT_TRUE(session->CurrentSource()->IsGenerated());
    EXPECT_EQ(Player->AudioStreamHandle(), session->BassStreamHandle());
    EXPECT_NE(Player->AudioStreamHandle(), 0u);
    EXPECT_EQ(LiveStreamCount(), 1);

    // Four results in order: the refused address, the missing playlist with its 404, the good
    // playlist with HTTP code 200, and the stream taken from that playlist with code 0. The direct
    // stream is never tried.
    ASSERT_EQ(Results.size(), 4) << Results.join(", ").toStdString();
    // Only the prefix is checked, because the error code of a refused connection is not fixed.
    EXPECT_TRUE(Results[0].startsWith(refused + " Bass error")) << Results[0].toStdString();
    EXPECT_EQ(Results[1], Q(Server.Url("/missing.pls")) + " Http Error 404");
    EXPECT_EQ(Results[2], Q(Server.Url("/good.pls")) + " OK 200");
    EXPECT_EQ(Results[3], Live() + " OK 0");
    // Ordinal 3 is the good playlist. The generated stream counts under its top-level source, not
    // as a fifth one.
    EXPECT_EQ(session->TopLevelSourceOrdinal(), 3);

    // Error counts and results on the catalogue nodes.
    const TLinkItem* item = session->SourceRoot().First();
    const std::pair<Integer, TTaskResult> expected[] = {
        {1, trBassError}, {1, trHttpError}, {0, trOK}, {0, trOK}};
    for (auto [errors, result] : expected) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->SessionSource().ErrorCount(), errors);
        EXPECT_EQ(item->SessionSource().ResultInfo().TaskResult(), result);
        item = item->Next();
    }

    EXPECT_EQ(States.front(), rpsReady);
    EXPECT_EQ(States.back(), rpsPlaying);
    EXPECT_EQ(Events, QStringList{"started Four"});
    EXPECT_EQ(session->Station().History().PlayCount(), 1);

    // The session number appears in the notice line, so the expected text is built from it.
    const QString id = QString::number(session->SessionID());
    for (const QString& line : QStringList{
             "debug: New radio session: Four", "debug: BASS connect thread starting: " + refused,
             "debug: Playlist download thread starting: " + Q(Server.Url("/missing.pls")),
             "debug: BASS connect thread starting: " + Live(), "debug: ActiveTest: PLAYING",
             "notice: Session " + id + " (Four) PLAYING"})
        EXPECT_TRUE(log.Lines().contains(line)) << line.toStdString();
    // The stream's icy-name header is logged either with or without a space after the colon.
    EXPECT_FALSE(log.Lines()
                     .filter(QRegularExpression("^debug: TAGS: icy-name: ?Loopback Radio$"))
                     .isEmpty());

    // The stream title reaches the main window.
    ASSERT_TRUE(WaitUntil([&] { return Titles.contains(QStringLiteral("Artist - Song")); }, 15000))
        << Titles.join("|").toStdString();
    // The title is changed while the stream plays, so a later metadata block has to deliver it.
    Server.SetIcyTitle("/live", "Next Song");
    EXPECT_TRUE(WaitUntil([&] { return Titles.contains(QStringLiteral("Next Song")); }, 15000));

    // Stop keeps the stream; Play resumes it.
    Player->Stop();
    EXPECT_EQ(Player->State(), rpsStopped);
    EXPECT_EQ(Events.back(), QStringLiteral("stopped Four"));
    // The state is checked at once, without waiting: resuming the kept stream needs no new
    // connection. It still counts as a play, raising PlayCount from 1 to 2.
    Player->Play();
    EXPECT_EQ(Player->State(), rpsPlaying);
    EXPECT_EQ(session->Station().History().PlayCount(), 2);
}

TEST_F(PlayerTest, NewStationWhilePlaying) {
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "First", .Sources = {{1, Live()}}}),
                            true);
    ASSERT_TRUE(WaitForState(rpsPlaying));
    TRadioSession* first = Player->CurrentSession();
    States.clear();
    Events.clear();

    // With false the new station is only prepared: the old one stops, and the player passes
    // through NotReady to Ready without connecting.
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Second", .Sources = {{1, Live()}}}),
                            false);
    EXPECT_EQ(Events, QStringList{"stopped First"});
    EXPECT_EQ(States, (std::vector<TRadioPlayerState>{rpsStopped, rpsNotReady, rpsReady}));
    // The old session is abandoned and its stream freed at once, so no stream is left in the
    // library.
    EXPECT_TRUE(first->Abandoned());
    EXPECT_EQ(first->BassStreamHandle(), 0u);
    EXPECT_EQ(LiveStreamCount(), 0);
    EXPECT_EQ(Player->SessionCount(), 2); // kept for messages that still point to its station
    // Leaving a station stores its last volume in the station's history.
    EXPECT_GT(first->Station().History().LastVolume().Packed(), 0u);

    States.clear();
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Third", .Sources = {{1, Live()}}}),
                            true);
    // With true the same switch continues from Ready through Stopped to Connecting.
    EXPECT_EQ(States, (std::vector<TRadioPlayerState>{rpsStopped, rpsNotReady, rpsReady, rpsStopped,
                                                      rpsConnecting}));
    ASSERT_TRUE(WaitForState(rpsPlaying));
    EXPECT_EQ(LiveStreamCount(), 1);

    // Purging removes the abandoned sessions and keeps only the current one.
    Player->PurgeSessions();
    EXPECT_EQ(Player->SessionCount(), 1);
    EXPECT_TRUE(Player->HaveCurrentSession());
}

TEST_F(PlayerTest, LatePacketsAreFreedWithTheirStreams) {
    // A station that can only fail gives a current session whose ID is used to forge packets.
    Player->NewRadioSession(
        MakeStation({.UID = 100, .Name = "Current", .Sources = {{1, Refused()}}}), false);
    TRadioSession* session = Player->CurrentSession();
    const Cardinal sessionID = session->SessionID();

    // Streams delivered for an old session and for an attempt that is not pending.
    for (Cardinal id : {sessionID - 1, sessionID}) {
        const QString url = Live();
        const Cardinal stream =
            BASS_StreamCreateURL(url.utf16(), 0, BASS_UNICODE, nullptr, nullptr);
        ASSERT_NE(stream, 0u);
        auto packet = std::make_unique<TBassMsgPacket>(id, 999999, stream);
        ASSERT_TRUE(PostOwned(Player->WindowHandle(), WM_THREAD_BASSCONNECT, ThreadMsgPacketWParam,
                              packet));
        // The packet is handled later from the event loop, so the stream still exists just after
        // posting and must disappear once the message is processed.
        EXPECT_EQ(LiveStreamCount(), 1);
        EXPECT_TRUE(WaitUntil([&] { return LiveStreamCount() == 0; }, 10000));
    }
    // Neither packet may change the state or produce a source result.
    EXPECT_EQ(Player->State(), rpsReady);
    EXPECT_TRUE(Results.isEmpty());
}

TEST_F(PlayerTest, FaviconPacketsOfTheCurrentSession) {
    std::vector<QByteArray> icons;
    Player->OnFavicon = [&](TRadioPlayer&, const QByteArray& data) { icons.push_back(data); };
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Icon"}), false);
    const Cardinal id = Player->CurrentSession()->SessionID();
    // One packet for the current session and one for an ID one higher. Only the current session's
    // icon may reach OnFavicon.
    for (Cardinal session : {id, id + 1}) {
        auto packet = std::make_unique<TFaviconMsgPacket>(session);
        packet->Document() = "ICON" + QByteArray::number(session);
        ASSERT_TRUE(
            PostOwned(Player->WindowHandle(), WM_THREAD_FAVICON, ThreadMsgPacketWParam, packet));
    }
    PumpEvents(50);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0], "ICON" + QByteArray::number(id));

    Player->OnFavicon = nullptr; // unassigned: the packet is still freed
    auto packet = std::make_unique<TFaviconMsgPacket>(id);
    ASSERT_TRUE(
        PostOwned(Player->WindowHandle(), WM_THREAD_FAVICON, ThreadMsgPacketWParam, packet));
    // Events are pumped so the packet is handled with no callback set.
    PumpEvents(50);
}

TEST_F(PlayerTest, ProgressAndStatusReachTheOwner) {
    std::vector<Cardinal> progress;
    Player->OnConnectProgress = [&](TRadioPlayer&, Cardinal p) { progress.push_back(p); };
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Live", .Sources = {{1, Live()}}}),
                            true);
    ASSERT_TRUE(WaitForState(rpsPlaying));
    // The ICY status line of the loopback server reaches the owner as a status text.
    EXPECT_TRUE(Statuses.contains(QStringLiteral("ICY 200 OK")))
        << Statuses.join("|").toStdString();
    // Progress is a percentage, so no report may exceed 100.
    for (Cardinal p : progress)
        EXPECT_LE(p, 100u);
}

TEST_F(PlayerTest, TitlesAndStatusTextsInAnyEncoding) {
    // A Latin-1 status line, then titles in UTF-8, Latin-1, Windows-1252 and with a cut-off
    // UTF-8 sequence, all sent while the stream plays.
    testsupport::IcyStream stream = ToneStream();
    // The status line carries a Latin-1 byte, and it must arrive decoded, as the expectation below
    // shows.
    stream.StatusLine = "HTTP/1.0 200 Tr\xE8s bien";
    Server.RouteIcy("/encoded", stream);
    Player->NewRadioSession(
        MakeStation({.UID = 100, .Name = "Encoded", .Sources = {{1, Q(Server.Url("/encoded"))}}}),
        true);
    ASSERT_TRUE(WaitForState(rpsPlaying));
    EXPECT_TRUE(Statuses.contains(QStringLiteral(u"HTTP/1.0 200 Très bien")))
        << Statuses.join("|").toStdString();
    // A title that is valid UTF-8 is read as UTF-8. Otherwise each byte is read as Windows-1252,
    // which is why the cut-off sequence turns into several single characters instead of a
    // replacement mark.
    const struct {
        const char* Raw;
        QString Title;
    } titles[] = {
        {"Caf\xC3\xA9 \xC3\xBC \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D",
         QStringLiteral(u"Café ü € “q”")},
        {"Caf\xE9 M\xFCller", QStringLiteral(u"Café Müller")},
        {"\x93Quoted\x94 \x80 5", QStringLiteral(u"“Quoted” € 5")},
        {"\xC3\xA9 and \xE2\x82", QStringLiteral(u"Ã© and â‚")},
    };
    for (const auto& t : titles) {
        Server.SetIcyTitle("/encoded", t.Raw);
        EXPECT_TRUE(WaitUntil([&] { return Titles.contains(t.Title); }, 10000))
            << t.Title.toStdString() << " not in " << Titles.join("|").toStdString();
    }
    // No title may contain the Unicode replacement character, whatever its encoding.
    for (const QString& title : Titles)
        EXPECT_FALSE(title.contains(QChar::ReplacementCharacter)) << title.toStdString();
}

TEST_F(PlayerTest, BufferingWaitEndsOnceTheBufferIsFilled) {
    // The network buffer holds 5 s of the announced 128 kbit/s: 80000 bytes. How many reports
    // come before the buffer fills depends on how fast the data arrives; what the wait decides
    // is when it ends: at the first report above 75 %, or after 101 reports.
    ASSERT_TRUE(RadioOptions().Network()->ShowBufferingProgress());
    struct Case {
        const char* Name;
        std::size_t BurstBytes;
    };
    const Case cases[] = {{"a server burst of 64 KB fills it at once", 65536},
                          {"a server without a burst fills it at the bit rate", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto stream = ToneStream();
        stream.BurstBytes = c.BurstBytes;
        Server.RouteIcy("/paced", stream);
        std::vector<Cardinal> progress;
        Player->OnConnectProgress = [&](TRadioPlayer&, Cardinal p) { progress.push_back(p); };
        Player->NewRadioSession(
            MakeStation({.UID = 100, .Name = c.Name, .Sources = {{1, Q(Server.Url("/paced"))}}}),
            true);
        ASSERT_TRUE(WaitForState(rpsPlaying));
        ASSERT_FALSE(progress.empty());
        // Reports never go down, and there are at most 101 of them.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_LE(progress.back(), 100u);
        EXPECT_LE(progress.size(), 101u);
        // Nothing is reported once the buffer is past its threshold.
        EXPECT_TRUE(
            std::all_of(progress.begin(), progress.end() - 1, [](Cardinal p) { return p <= 75; }))
            << progress.size() << " reports";
        if (c.BurstBytes > 0) {
            // The burst (82 % of the buffer) ends the wait, not the count of reports.
            EXPECT_GT(progress.back(), 75u) << progress.size() << " reports";
        } else {
            // 60000 bytes take almost 4 s at the bit rate: the count ends the wait first.
            EXPECT_GT(progress.back(), progress.front());
            // Without a burst the wait ends either by passing 75 % or by reaching the report
            // limit, whichever comes first.
            EXPECT_TRUE(progress.back() > 75 || progress.size() == 101u) << progress.size();
        }
        // The callback captures this iteration's vector by reference. It is cleared so it cannot
        // write into a vector that no longer exists.
        Player->OnConnectProgress = nullptr;
    }
}

// ---- Lost connections -------------------------------------------------------------------

TEST_F(PlayerTest, DroppedConnectionResumesOnTheSameAddress) {
    auto dropping = ToneStream();
    // The stream breaks after two seconds of play. The second source, at a lower bit rate, would
    // only be used if reconnecting at the same address failed.
    dropping.DropAfterMs = 2000;
    Server.RouteIcy("/dropping", dropping);
    const QString address = Q(Server.Url("/dropping"));
    Player->NewRadioSession(
        MakeStation({.UID = 100, .Name = "Flaky", .Sources = {{1, address}, {2, Live(), 0, 64}}}),
        true);
    ASSERT_TRUE(WaitForState(rpsPlaying));
    TRadioSession* session = Player->CurrentSession();
    States.clear();
    Events.clear();

    ASSERT_TRUE(WaitUntil([&] { return Events.contains("stopped Flaky"); }, 20000));
    ASSERT_TRUE(WaitForState(rpsPlaying, 20000));
    EXPECT_EQ(session->CurrentSource()->Location(), address);
    EXPECT_EQ(Events, (QStringList{"stopped Flaky", "started Flaky"}));
    // After the break the player goes Stopped, then Connecting, then Playing again, with no Ready
    // in between.
    EXPECT_EQ(States, (std::vector<TRadioPlayerState>{rpsStopped, rpsConnecting, rpsPlaying}));
    EXPECT_TRUE(Statuses.contains(QStringLiteral("Connection lost, reconnecting in 1 s (1 of 3)")));
    // The drop itself is recorded as a result with error code 45, the same code the next tests
    // count.
    EXPECT_TRUE(Results.contains(address + " Bass error 45"));
    EXPECT_EQ(session->Station().History().PlayCount(), 1); // a reconnect is no new play
    EXPECT_EQ(LiveStreamCount(), 1);
}

TEST_F(PlayerTest, ServerThatStallsTooLongIsReconnected) {
    // Two seconds of audio from the burst, then nothing for longer than the buffer and the
    // time-out together; the server answers again by the time of the reconnect.
    auto stalling = ToneStream();
    stalling.BurstBytes = 32000;
    stalling.PauseAfterMs = 200;
    stalling.PauseForMs = 30000;
    Server.RouteIcy("/stalling", stalling);
    const QString address = Q(Server.Url("/stalling"));
    Player->NewRadioSession(
        MakeStation({.UID = 100, .Name = "Stalling", .Sources = {{1, address}}}), true);
    ASSERT_TRUE(WaitForState(rpsPlaying));
    Events.clear();
    // The stop must come within 20 s, before the 30 s pause ends. So it is the player noticing the
    // silence that stops it, not the stream resuming or closing.
    ASSERT_TRUE(WaitUntil([&] { return Events.contains("stopped Stalling"); }, 20000));
    EXPECT_TRUE(Statuses.contains(QStringLiteral("Connection lost, reconnecting in 1 s (1 of 3)")))
        << Statuses.join("|").toStdString();
    ASSERT_TRUE(WaitForState(rpsPlaying, 20000));
    EXPECT_EQ(Player->CurrentSession()->CurrentSource()->Location(), address);
    EXPECT_EQ(Events, (QStringList{"stopped Stalling", "started Stalling"}));
}

TEST_F(PlayerTest, ServerThatStaysDownLeadsToTheNextSource) {
    const QString address = PlayThenLoseTheServer("Moving", Live());
    TRadioSession* session = Player->CurrentSession();

    ASSERT_TRUE(WaitUntil(
        [&] {
            // The lambda waits until the player has moved to the fallback address and plays there.
            return session->CurrentSource() != nullptr &&
                   session->CurrentSource()->Location() == Live() && Player->State() == rpsPlaying;
        },
        40000))
        << Results.join(", ").toStdString();
    // Three reconnects failed at the same address before the walk went on.
    EXPECT_EQ(Results.count(address + " Bass error 45"), 1);
    int failedReconnects = 0;
    for (const QString& r : Results)
        if (r.startsWith(address + " Bass error") && !r.endsWith(" 45"))
            ++failedReconnects;
    // Three failed reconnects, matching the "(1 of 3)" count in the status text.
    EXPECT_EQ(failedReconnects, 3);
    // Ordinal 2 is the fallback added by the helper.
    EXPECT_EQ(session->TopLevelSourceOrdinal(), 2);
    EXPECT_EQ(LiveStreamCount(), 1);
}

TEST_F(PlayerTest, NoSourceLeftAfterTheConnectionIsLost) {
    // The server answers again, but only with an error: the station itself failed. (Were it
    // gone altogether, the player would wait for the network instead.)
    testsupport::LoopbackHttpServer down;
    ASSERT_TRUE(down.Start());
    down.RouteIcy("/live", ToneStream());
    // The port is kept so that a second server can take it over. Reconnects then reach a server
    // that answers, but only with 503.
    const std::uint16_t port = down.Port();
    Player->NewRadioSession(
        MakeStation({.UID = 100, .Name = "Gone", .Sources = {{1, Q(down.Url("/live"))}}}), true);
    ASSERT_TRUE(WaitForState(rpsPlaying));
    down.Stop();
    testsupport::LoopbackHttpServer failing;
    failing.Route("/live", testsupport::HttpResponse::Status(503, "Service Unavailable"));
    ASSERT_TRUE(failing.Start(port));
    ASSERT_TRUE(WaitUntil([&] { return !Events.filter("failure").isEmpty(); }, 40000));
    // An answer from a server, even an error, means the network is there, so the station fails
    // instead of waiting.
    EXPECT_FALSE(Player->WaitingForNetwork());
    EXPECT_EQ(Events.last(),
              QStringLiteral("failure Gone: All sources for this station have failed"));
    EXPECT_EQ(Player->State(), rpsReady);
    EXPECT_EQ(LiveStreamCount(), 0);
}

TEST_F(PlayerTest, StopCancelsAPendingReconnect) {
    PlayThenLoseTheServer("Paused");
    ASSERT_TRUE(WaitUntil([&] { return Player->CurrentSession()->IsReconnecting(); }, 20000));
    EXPECT_EQ(Player->State(), rpsConnecting);
    Player->Stop();
    EXPECT_EQ(Player->State(), rpsStopped);
    EXPECT_FALSE(Player->CurrentSession()->IsReconnecting());
    const int results = Results.size();
    // Three seconds is well past the one-second reconnect delay announced in the status text, so
    // any attempt left pending would have shown up.
    PumpEvents(3000);
    EXPECT_EQ(Results.size(), results); // no further attempt
    EXPECT_EQ(Player->State(), rpsStopped);
}

// ---- Rapid switching --------------------------------------------------------------------

TEST_F(PlayerTest, RapidSwitchingLeavesOnlyTheCurrentStream) {
    Server.Route("/missing.pls", testsupport::HttpResponse::Status(404, "Not Found"));
    Server.Route("/live.pls",
                 testsupport::HttpResponse::Ok("[playlist]\nFile1=" + Server.Url("/live") + "\n",
                                               "audio/x-scpls"));
    // Warm up: one station played and stopped, so that lazily started library threads exist.
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Warm-up", .Sources = {{1, Live()}}}),
                            true);
    ASSERT_TRUE(WaitForState(rpsPlaying));
    // A station without sources, not started, so nothing plays while the baseline counts are
    // taken.
    Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Idle"}), false);
    PumpEvents(500);
    // The counts come from /proc on Linux: one entry per thread of the process, and one per open
    // file descriptor.
    const int threadsBefore = CountEntries("/proc/self/task");
    const int filesBefore = CountEntries("/proc/self/fd");

    const QString addresses[] = {Live(), Refused(), Q(Server.Url("/missing.pls")),
                                 Q(Server.Url("/live.pls"))};
    // The 300 stations cycle through the four addresses. Station 299 gets index 299 % 4 = 3, the
    // playlist of the live stream, so that is the station expected to play.
    for (int i = 0; i < 300; ++i) {
        const QString& address = addresses[i % 4];
        Player->NewRadioSession(MakeStation({.UID = 100,
                                             .Name = QStringLiteral("Station %1").arg(i),
                                             .Sources = {{1, address}}}),
                                true);
        PumpEvents(1); // packets of earlier sessions arrive while the requests go on
    }
    // The last request (a playlist of the live stream) plays, and nothing else is left open.
    ASSERT_TRUE(WaitForState(rpsPlaying, 60000));
    EXPECT_EQ(Player->CurrentSession()->Station().Name(), QStringLiteral("Station 299"));
    ASSERT_TRUE(WaitUntil([&] { return LiveStreamCount() == 1; }, 60000)) << LiveStreamCount();
    ASSERT_TRUE(WaitUntil([&] { return Server.ConnectionsOpen() <= 1; }, 60000))
        << Server.ConnectionsOpen();
    // How many connections were open at once depends on the machine's speed: the benchmark
    // rapid_switching measures it.
    EXPECT_EQ(Player->SessionCount(), 302);

    // Every worker ended and no file stayed open (the one stream has its own).
    ASSERT_TRUE(
        WaitUntil([&] { return CountEntries("/proc/self/task") <= threadsBefore + 8; }, 30000))
        << CountEntries("/proc/self/task") << " threads, " << threadsBefore << " before";
    EXPECT_TRUE(WaitUntil([&] { return CountEntries("/proc/self/fd") <= filesBefore + 8; }, 30000))
        << CountEntries("/proc/self/fd") << " files, " << filesBefore << " before";
    Player->PurgeSessions();
    EXPECT_EQ(Player->SessionCount(), 1);
}

// ---- Volume poll ------------------------------------------------------------------------

namespace {

// Volume operations that only keep a number. A global volume of 0.37 appears on the bar as 37.
class FixedVolumeOps : public TAudioVolumeOps {
public:
    void SetGlobalVolume(float f) override { Global = f; }
    float GetGlobalVolume() override { return Global; }
    void SetChannelVolume(Cardinal, float) override {}
    Cardinal GetChannelLevel(Cardinal) override { return 0; }
    float Global = 0.37f;
};

} // namespace

TEST_F(PlayerTest, VolumePollShowsTheGlobalVolumeWhenTheUserIsIdle) {
    FixedVolumeOps ops;
    FakeInput input;
    // The fake input is installed globally and removed again at the end of the test.
    SetUserInputState(&input);
    RadioOptions().Volume()->SetControlMode(vmGlobal);
    MakePlayer(&ops);
    // The bar is set away from 37 so that the poll's update can be seen.
    Link.Value = 10;
    Player->InitiateTimer();
    EXPECT_TRUE(WaitUntil([&] { return Link.Value == 37; }, 3000));

    // The user is moving the bar: the poll leaves it alone.
    input.ButtonDown = true;
    Link.Value = 10;
    PumpEvents(1200);
    EXPECT_EQ(Link.Value, 10);
    input.ButtonDown = false;
    // Input 100 ms ago counts as the user being active, so the poll leaves the bar alone. At 300
    // ms it updates the bar again.
    input.SinceInput = 100;
    PumpEvents(1200);
    EXPECT_EQ(Link.Value, 10);
    input.SinceInput = 300;
    EXPECT_TRUE(WaitUntil([&] { return Link.Value == 37; }, 3000));

    // In channel mode there is no poll.
    RadioOptions().Volume()->SetControlMode(vmChannel);
    // The timer is started again after the mode change; in channel mode it must not touch the bar.
    Player->InitiateTimer();
    Link.Value = 10;
    PumpEvents(1200);
    EXPECT_EQ(Link.Value, 10);
    SetUserInputState(nullptr);
}

TEST_F(PlayerTest, RememberedVolumeIsRestored) {
    FixedVolumeOps ops;
    MakePlayer(&ops);
    auto station = MakeStation({.UID = 100, .Name = "Loud"});
    // The remembered volume is 80 global and 30 for the channel. Restoring it sets the global
    // volume to 80 / 100 = 0.8.
    station->History().SetLastVolume(TCompoundVolume(80, 30));
    Player->NewRadioSession(std::move(station), false);
    EXPECT_FLOAT_EQ(ops.Global, 0.8f);
    EXPECT_EQ(Link.Value, 30); // channel mode shows the stream volume

    // Without a bar the volume cannot be restored: no current session, and the error goes on.
    Player->VolumeControl().SetUILink(nullptr);
    auto other = MakeStation({.UID = 100, .Name = "Other"});
    other->History().SetLastVolume(TCompoundVolume(20, 20));
    // The failed restore leaves no current session, and the player stays in NotReady.
    EXPECT_THROW(Player->NewRadioSession(std::move(other), false), EVolumeError);
    EXPECT_FALSE(Player->HaveCurrentSession());
    EXPECT_EQ(Player->State(), rpsNotReady);
    // The bar is attached again, so TearDown and later code find the player linked as usual.
    Player->VolumeControl().SetUILink(&Link);
}
