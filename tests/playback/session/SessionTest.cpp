// The play session's walk through its sources, driven by hand-made worker packets, and its
// playback of real streams from a loopback server.

#include "EventLoop.h"
#include "PlaybackTestUtil.h"
#include "QStringPrinter.h"
#include "clsBassConnectThread.h"
#include "clsPlaylistDownloadThread.h"
#include "clsRadioSession.h"

#include <gtest/gtest.h>

using namespace playbacktest;

namespace {

// One recorded worker request. Playlist is true for a download request and false for a stream
// connect. AttemptID is read when the request is made, so a later answer can name that attempt.
struct WorkerRequest {
    bool Playlist;
    QString Location;
    Cardinal AttemptID;
};

// A session whose worker requests and notifications are recorded instead of acted on.
class SessionHarness {
public:
    // Every session event is replaced by a recorder. Worker starts go to Requests, source outcomes
    // to Results as "location result-name code", and other notifications to Events, in the order
    // they fire.
    explicit SessionHarness(std::unique_ptr<TStation> station)
        : Session(std::make_unique<TRadioSession>(0, std::move(station))) {
        TRadioSession& s = *Session;
        s.OnPlaylistThreadInit = [this](TRadioSession&, TSessionSource& node) {
            Requests.push_back({true, node.Location(), node.AttemptID()});
        };
        s.OnBassConnectThreadInit = [this](TRadioSession&, TSessionSource& node) {
            Requests.push_back({false, node.Location(), node.AttemptID()});
        };
        s.OnSourceResult = [this](TRadioSession&, TSessionSource& node) {
            Results << QStringLiteral("%1 %2 %3")
                           .arg(node.Location(), node.ResultInfo().ResultName())
                           .arg(node.ResultInfo().ErrorCode());
        };
        s.OnStartConnect = [this](TRadioSession&) { Events << "connect"; };
        s.OnPlay = [this](TRadioSession&) { Events << "play"; };
        s.OnStop = [this](TRadioSession&) { Events << "stop"; };
        s.OnSourcesExhausted = [this](TRadioSession&) { Events << "exhausted"; };
        s.OnStartingPlayback = [this](TRadioSession&) { Events << "starting"; };
        s.OnStoppingPlayback = [this](TRadioSession&) { Events << "stopping"; };
        s.OnAbandon = [this](TRadioSession&) { Events << "abandon"; };
        s.OnReconnect = [this](TRadioSession&, Integer attempt, Integer delayMs) {
            Events << QStringLiteral("reconnect %1 %2").arg(attempt).arg(delayMs);
        };
    }

    // The session goes first: abandoning it still reports to the recorders.
    ~SessionHarness() { Session.reset(); }

    // Requests must not be empty. Every answer below goes to the newest request.
    const WorkerRequest& Last() const { return Requests.back(); }

    // Answers the last request with a playlist download result.
    void PlaylistAnswer(TTaskResult result, Integer code, const QByteArray& document,
                        const QStringList& headers = {}) {
        // The session acts only on a packet whose session ID and attempt ID both match its current
        // attempt, as PacketsOfOtherAttemptsChangeNothing shows.
        TPlaylistMsgPacket packet(Session->SessionID(), Last().AttemptID);
        packet.ResultInfo().SetAs(result, code, QString(), QString());
        packet.Document() = document;
        packet.Headers() = headers;
        Session->ThreadResponse(packet);
    }
    // Answers the last request with a failed stream connection.
    void ConnectFailure(Integer code = BASS_ERROR_FILEOPEN) {
        TBassMsgPacket packet(Session->SessionID(), Last().AttemptID);
        packet.ResultInfo().SetAs(trBassError, code, QString(), QString());
        Session->ThreadResponse(packet);
    }
    // Answers the last request with an open stream, which the packet owns until it is taken.
    void ConnectSuccess(Cardinal stream) {
        TBassMsgPacket packet(Session->SessionID(), Last().AttemptID, stream);
        Session->ThreadResponse(packet);
    }

    std::unique_ptr<TRadioSession> Session;
    std::vector<WorkerRequest> Requests;
    QStringList Results;
    QStringList Events;
};

// Entries are numbered from 1. Pls({"x"}) yields "[playlist]\nFile1=x\nTitle1=Entry
// 1\nNumberOfEntries=1\nVersion=2\n", which is where the title "Entry 1" checked later comes from.
QByteArray Pls(const QStringList& entries) {
    QByteArray text = "[playlist]\n";
    for (int i = 0; i < entries.size(); ++i)
        text += QStringLiteral("File%1=%2\nTitle%1=Entry %1\n").arg(i + 1).arg(entries[i]).toUtf8();
    text += QStringLiteral("NumberOfEntries=%1\nVersion=2\n").arg(entries.size()).toUtf8();
    return text;
}

class SessionTest : public OptionsTest {};

} // namespace

// A .pls source is first sent to the download worker. Its entries become generated children tried
// one by one, and the ordinal stays 1 while they are. Only after all three fail does the walk
// reach the second station source, ordinal 2.
TEST_F(SessionTest, PlaylistEntriesAreTriedBeforeTheNextCatalogueSource) {
    SessionHarness h(MakeStation(
        {.UID = 100,
         .Name = "Station",
         .Sources = {{1, "http://h/list.pls", 0, 128}, {2, "http://h/direct", 0, 64}}}));
    EXPECT_EQ(h.Session->MainSourceCount(), 2);
    h.Session->Play();
    ASSERT_EQ(h.Requests.size(), 1u);
    EXPECT_TRUE(h.Last().Playlist);
    EXPECT_EQ(h.Last().Location, QStringLiteral("http://h/list.pls"));
    EXPECT_EQ(h.Events, (QStringList{"stop", "connect"})); // a play sequence starts with a stop

    // The playlist's own OK result is reported, and the first entry's connect request follows at
    // once.
    h.PlaylistAnswer(trOK, 0, Pls({"http://e/1", "http://e/2", "http://e/3"}));
    TSessionSource* entry = h.Session->CurrentSource();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsGenerated());
    EXPECT_EQ(entry->Title(), QStringLiteral("Entry 1"));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(h.Requests.size(), size_t(i + 1));
        EXPECT_FALSE(h.Last().Playlist);
        EXPECT_EQ(h.Last().Location, QStringLiteral("http://e/%1").arg(i));
        EXPECT_EQ(h.Session->TopLevelSourceOrdinal(), 1);
        h.ConnectFailure();
    }
    ASSERT_EQ(h.Requests.size(), 5u);
    EXPECT_EQ(h.Last().Location, QStringLiteral("http://h/direct"));
    EXPECT_EQ(h.Session->TopLevelSourceOrdinal(), 2);
    // BASS_ERROR_FILEOPEN, the ConnectFailure default, shows as "Bass error 2".
    EXPECT_EQ(h.Results, (QStringList{"http://h/list.pls OK 0", "http://e/1 Bass error 2",
                                      "http://e/2 Bass error 2", "http://e/3 Bass error 2"}));

    // The playlist itself did not fail; each entry counts one error.
    const TLinkItem* top = h.Session->SourceRoot().First();
    EXPECT_EQ(top->SessionSource().ErrorCount(), 0);
    for (TLinkItem* child = top->FirstChild(); child != nullptr; child = child->Next())
        EXPECT_EQ(child->SessionSource().ErrorCount(), 1);

    // Attempt IDs are new for every attempt.
    for (size_t i = 1; i < h.Requests.size(); ++i)
        EXPECT_GT(h.Requests[i].AttemptID, h.Requests[i - 1].AttemptID);

    // The last top-level source fails and nothing is left to try.
    h.ConnectFailure();
    EXPECT_EQ(h.Events.back(), QStringLiteral("exhausted"));
}

TEST_F(SessionTest, PlaylistOutcomes) {
    struct Case {
        const char* Name;
        const char* Location;
        TTaskResult Result;
        Integer Code;
        QByteArray Document;
        QStringList Headers;
        // Expected on the playlist node, and the next address asked for.
        TTaskResult NodeResult;
        Integer NodeCode;
        QString MoreInfo;
        Integer ErrorCount;
        QString Next;
    };
    const Case cases[] = {
        {"empty playlist",
         "http://h/a.pls",
         trOK,
         0,
         "[playlist]\nNumberOfEntries=0\n",
         {},
         trInternalError,
         1,
         "",
         1,
         "http://h/next"},
        {"unsupported format",
         "http://h/a.wpl",
         trOK,
         0,
         "<smil/>",
         {},
         trInternalError,
         2,
         "",
         1,
         "http://h/next"},
        {"http error",
         "http://h/a.pls",
         trHttpError,
         404,
         "",
         {},
         trHttpError,
         404,
         "",
         1,
         "http://h/next"},
        {"redirection to a stream",
         "http://h/a.m3u",
         trRedirectionNotHandled,
         3,
         "",
         {"HTTP/1.0 302 Found", "Location: http://other/stream"},
         trOK,
         0,
         "Successful redirection to http://other/stream",
         0,
         "http://other/stream"},
        {"redirection to an unplayable address",
         "http://h/a.m3u",
         trRedirectionNotHandled,
         3,
         "",
         {"HTTP/1.0 302 Found", "Location: ftp://other/stream"},
         trInternalError,
         3,
         "Redirected to unplayable location ftp://other/stream",
         1,
         "http://h/next"},
        {"redirection without a target",
         "http://h/a.m3u",
         trRedirectionNotHandled,
         2,
         "",
         {"HTTP/1.0 302 Found"},
         trInternalError,
         2,
         "",
         1,
         "http://h/next"},
    };
    // The fresh harness per case keeps attempts and events apart. When the next address is not the
    // fallback source, the current node must be a generated one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SessionHarness h(
            MakeStation({.UID = 100,
                         .Name = "Station",
                         .Sources = {{1, c.Location, 0, 128}, {2, "http://h/next", 0, 64}}}));
        h.Session->Play();
        ASSERT_TRUE(h.Last().Playlist);
        TSessionSource* node = h.Session->CurrentSource();
        h.PlaylistAnswer(c.Result, c.Code, c.Document, c.Headers);
        EXPECT_EQ(node->ResultInfo().TaskResult(), c.NodeResult);
        EXPECT_EQ(node->ResultInfo().ErrorCode(), c.NodeCode);
        EXPECT_EQ(node->ResultInfo().MoreInfo(), c.MoreInfo);
        EXPECT_EQ(node->ErrorCount(), c.ErrorCount);
        // Whatever the outcome, the result stays tied to the playlist's UID.
        EXPECT_EQ(node->ResultInfo().SourceUID(), 1u);
        EXPECT_EQ(h.Last().Location, c.Next);
        EXPECT_EQ(h.Session->CurrentSource()->IsGenerated(), c.Next != "http://h/next");
    }
}

// "#EXTM3U" with no entries lists nothing. With only one source, the walk ends right after.
TEST_F(SessionTest, EmptyPlaylistMessage) {
    SessionHarness h(
        MakeStation({.UID = 100, .Name = "Station", .Sources = {{1, "http://h/a.m3u"}}}));
    h.Session->Play();
    TSessionSource* node = h.Session->CurrentSource();
    h.PlaylistAnswer(trOK, 0, "#EXTM3U\n");
    EXPECT_EQ(node->ResultInfo().ErrorMessage(),
              QStringLiteral("Playlist contains no source URLs"));
    EXPECT_EQ(h.Events.back(), QStringLiteral("exhausted"));
}

// With self-handling of playlists off, even a .pls address is passed straight to the stream
// connect worker.
TEST_F(SessionTest, PlaylistAddressGoesToTheStreamWorkerWhenNotSelfHandled) {
    RadioOptions().Network()->SetSelfHandlePlaylists(false);
    SessionHarness h(
        MakeStation({.UID = 100, .Name = "Station", .Sources = {{1, "http://h/a.pls"}}}));
    h.Session->Play();
    ASSERT_EQ(h.Requests.size(), 1u);
    EXPECT_FALSE(h.Last().Playlist);
}

// Stale packets come from an older attempt, a later attempt, or another session. None may start a
// request, move the cursor, change the node's result or error count, or report a result.
TEST_F(SessionTest, PacketsOfOtherAttemptsChangeNothing) {
    SessionHarness h(
        MakeStation({.UID = 100,
                     .Name = "Station",
                     .Sources = {{1, "http://h/a", 0, 128}, {2, "http://h/b", 0, 64}}}));
    h.Session->Play();
    const Cardinal attempt = h.Last().AttemptID;
    TSessionSource* node = h.Session->CurrentSource();

    struct Stale {
        const char* Name;
        Cardinal SessionID;
        Cardinal AttemptID;
    };
    const Stale stale[] = {
        {"older attempt", h.Session->SessionID(), attempt - 1},
        {"later attempt", h.Session->SessionID(), attempt + 1000},
        {"other session", h.Session->SessionID() + 1, attempt},
    };
    for (const Stale& s : stale) {
        SCOPED_TRACE(s.Name);
        TBassMsgPacket packet(s.SessionID, s.AttemptID);
        packet.ResultInfo().SetAs(trBassError, 2, QString(), QString());
        h.Session->ThreadResponse(packet);
        EXPECT_EQ(h.Requests.size(), 1u);
        EXPECT_EQ(h.Session->CurrentSource(), node);
        EXPECT_EQ(node->ResultInfo().TaskResult(), trOK);
        EXPECT_EQ(node->ErrorCount(), 0);
        EXPECT_TRUE(h.Results.isEmpty());
    }

    // Stop while connecting cancels the attempt: its packet is ignored when it comes, and Play
    // goes on with the node after the one that was connecting.
    h.Session->Stop(false);
    // Stop clears the node's attempt to 0, so the packet answering the old attempt no longer
    // matches.
    EXPECT_EQ(node->AttemptID(), 0u);
    EXPECT_EQ(h.Events.back(), QStringLiteral("stop"));
    TBassMsgPacket late(h.Session->SessionID(), attempt);
    late.ResultInfo().SetAs(trBassError, 2, QString(), QString());
    h.Session->ThreadResponse(late);
    EXPECT_EQ(h.Requests.size(), 1u);
    EXPECT_TRUE(h.Results.isEmpty());
    // Play resumes after the cancelled node, so b is asked for rather than a again.
    h.Session->Play();
    ASSERT_EQ(h.Requests.size(), 2u);
    EXPECT_EQ(h.Last().Location, QStringLiteral("http://h/b"));

    // Nothing is accepted once the session is abandoned.
    h.Session->Abandon();
    EXPECT_TRUE(h.Session->Abandoned());
    EXPECT_EQ(h.Events.back(), QStringLiteral("abandon"));
    // Last() is still b's request, but an abandoned session accepts no answer.
    h.ConnectFailure();
    EXPECT_TRUE(h.Results.isEmpty());
}

// The walk fails fully. The entry fails, then b, leaving no current node, with the ordinal parked
// at 2.
TEST_F(SessionTest, AfterAllFailedPlayStartsOver) {
    SessionHarness h(
        MakeStation({.UID = 100,
                     .Name = "Station",
                     .Sources = {{1, "http://h/a.pls", 0, 128}, {2, "http://h/b", 0, 64}}}));
    h.Session->Play();
    h.PlaylistAnswer(trOK, 0, Pls({"http://e/1"}));
    h.ConnectFailure(); // the entry
    h.ConnectFailure(); // b
    EXPECT_EQ(h.Events.back(), QStringLiteral("exhausted"));
    EXPECT_EQ(h.Session->TopLevelSourceOrdinal(), 2);
    EXPECT_EQ(h.Session->CurrentSource(), nullptr);

    h.Events.clear();
    // A new Play restarts from the first source, downloads the playlist again, and drops its old
    // entries. The stored error counts are kept.
    h.Session->Play();
    EXPECT_EQ(h.Events, (QStringList{"stop", "connect"}));
    EXPECT_EQ(h.Last().Location, QStringLiteral("http://h/a.pls"));
    EXPECT_EQ(h.Session->TopLevelSourceOrdinal(), 1);
    EXPECT_FALSE(h.Session->SourceRoot().First()->HasChildren()); // the entries are gone
    // The error counts of the walk stay with the nodes.
    EXPECT_EQ(h.Session->SourceRoot().Last()->SessionSource().ErrorCount(), 1);
}

// Without sources the play sequence stops and reports exhaustion at once, and no worker is asked
// for anything.
TEST_F(SessionTest, StationWithoutSources) {
    SessionHarness h(MakeStation({.UID = 100, .Name = "Empty"}));
    h.Session->Play();
    EXPECT_TRUE(h.Requests.empty());
    EXPECT_EQ(h.Events, (QStringList{"stop", "exhausted"}));
}

// A bare session has no worker events assigned, so Play throws. The thrown message is compared
// word for word for both a playlist and a direct address.
TEST_F(SessionTest, WorkerEventsAreRequired) {
    struct Case {
        const char* Location;
        const char* Message;
    };
    const Case cases[] = {
        {"http://h/a.pls",
         "Cannot create playlist download thread: FOnPlaylistThreadInit event not assigned"},
        {"http://h/a", "Cannot create BASS thread: FOnPlaylistThreadInit event not assigned"},
    };
    for (const Case& c : cases) {
        TRadioSession session(0,
                              MakeStation({.UID = 100, .Name = "S", .Sources = {{1, c.Location}}}));
        try {
            session.Play();
            ADD_FAILURE() << "no error for " << c.Location;
        } catch (const ERadioError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
        }
    }
}

// Session IDs come from a counter shared by all sessions, so two made in a row differ by one. The
// request time is set on construction.
TEST_F(SessionTest, IdentifiersAreProcessWide) {
    TRadioSession a(0, MakeStation({.UID = 100, .Name = "A"}));
    TRadioSession b(0, MakeStation({.UID = 100, .Name = "B"}));
    EXPECT_EQ(b.SessionID(), a.SessionID() + 1);
    EXPECT_GT(a.RequestTime(), 0.0);
}

// ---- With the audio library -------------------------------------------------------------

namespace {

// BassTest prepares the audio library. A loopback server serves an endless tone stream at /live,
// so real streams can be opened and played.
class SessionStreamTest : public BassTest {
protected:
    void SetUp() override {
        BassTest::SetUp();
        ASSERT_TRUE(Server.Start());
        Server.RouteIcy("/live", ToneStream());
    }
    void TearDown() override {
        BassTest::TearDown();
        Server.Stop();
    }
    // A stream opened as the connect worker would.
    Cardinal OpenLive() {
        const QString url = Q(Server.Url("/live"));
        Cardinal h = BASS_StreamCreateURL(url.utf16(), 0, BASS_UNICODE, nullptr, nullptr);
        EXPECT_NE(h, 0u) << BASS_ErrorGetCode();
        return h;
    }
    // BASS_ChannelIsActive also returns STOPPED for a freed handle. Only the BASS_ERROR_HANDLE
    // code set by that call tells a freed stream from a stopped one.
    static bool IsOpen(Cardinal stream) {
        return BASS_ChannelIsActive(stream) != BASS_ACTIVE_STOPPED ||
               BASS_ErrorGetCode() != BASS_ERROR_HANDLE;
    }

    testsupport::LoopbackHttpServer Server;
};

} // namespace

// A successful connect hands the stream to the session. The session starts it, marks the node's
// result as playing and counts one play in the station's history.
TEST_F(SessionStreamTest, PlayStopResumeAndHistory) {
    SessionHarness h(
        MakeStation({.UID = 100, .Name = "Live", .Sources = {{1, Q(Server.Url("/live"))}}}));
    TStation& station = h.Session->Station();
    h.Session->Play();
    const Cardinal stream = OpenLive();
    h.ConnectSuccess(stream);
    EXPECT_TRUE(h.Session->IsPlaying());
    EXPECT_EQ(h.Session->BassStreamHandle(), stream);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    EXPECT_TRUE(h.Session->CurrentSource()->ResultInfo().IsPlaying());
    EXPECT_EQ(station.History().PlayCount(), 1);
    EXPECT_GT(station.History().LastPlayed(), 0.0);
    EXPECT_EQ(h.Events, (QStringList{"stop", "connect", "starting", "play"}));

    // Stop without release keeps the stream; Play resumes it and counts another play.
    h.Events.clear();
    // Stop(false) pauses the stream but keeps the handle. The next Play restarts it without a new
    // worker request and counts a second play.
    h.Session->Stop(false);
    EXPECT_EQ(h.Events, (QStringList{"stopping", "stop"}));
    EXPECT_FALSE(h.Session->IsPlaying());
    EXPECT_EQ(h.Session->BassStreamHandle(), stream);
    EXPECT_NE(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    h.Session->Play();
    EXPECT_TRUE(h.Session->IsPlaying());
    EXPECT_EQ(h.Session->BassStreamHandle(), stream);
    EXPECT_EQ(station.History().PlayCount(), 2);
    EXPECT_EQ(h.Requests.size(), 1u);

    // Abandoning frees the stream.
    h.Session->Abandon();
    EXPECT_EQ(h.Session->BassStreamHandle(), 0u);
    EXPECT_FALSE(IsOpen(stream));
}

// A packet for another attempt is ignored and its stream is not taken. The packet still owns the
// stream, frees it when it leaves scope, and the handle is no longer open after the block.
TEST_F(SessionStreamTest, IgnoredConnectPacketFreesItsStream) {
    SessionHarness h(
        MakeStation({.UID = 100, .Name = "Live", .Sources = {{1, Q(Server.Url("/live"))}}}));
    h.Session->Play();
    const Cardinal stream = OpenLive();
    {
        TBassMsgPacket packet(h.Session->SessionID(), h.Last().AttemptID + 77, stream);
        h.Session->ThreadResponse(packet); // another attempt: ignored
        EXPECT_EQ(h.Session->BassStreamHandle(), 0u);
        EXPECT_TRUE(IsOpen(stream));
    }
    EXPECT_FALSE(IsOpen(stream));
}

// An end reported for another handle is ignored. When our own stream ends, the session stops and
// frees it and records the loss as a Bass error 45 on the node. It then schedules a reconnect to
// the same address after 1000 ms.
TEST_F(SessionStreamTest, LostStreamIsReconnectedThenTheWalkGoesOn) {
    SessionHarness h(
        MakeStation({.UID = 100,
                     .Name = "Live",
                     .Sources = {{1, Q(Server.Url("/live"))}, {2, "http://h/b", 0, 64}}}));
    TStation& station = h.Session->Station();
    h.Session->Play();
    const Cardinal stream = OpenLive();
    h.ConnectSuccess(stream);
    ASSERT_TRUE(h.Session->IsPlaying());
    TSessionSource* node = h.Session->CurrentSource();

    // Another stream's end is not ours.
    h.Session->StreamEnded(stream + 1, BASS_ENDSTALL_DISCONNECT);
    EXPECT_TRUE(h.Session->IsPlaying());

    h.Events.clear();
    h.Session->StreamEnded(stream, BASS_ENDSTALL_DISCONNECT);
    EXPECT_FALSE(h.Session->IsPlaying());
    EXPECT_EQ(h.Session->BassStreamHandle(), 0u);
    EXPECT_FALSE(IsOpen(stream));
    EXPECT_EQ(node->ResultInfo().TaskResult(), trBassError);
    EXPECT_EQ(node->ResultInfo().ErrorCode(), 45);
    EXPECT_EQ(node->ResultInfo().ErrorMessage(), QStringLiteral("The channel/file has ended"));
    EXPECT_EQ(node->ErrorCount(), 1);
    EXPECT_EQ(h.Events, (QStringList{"stopping", "stop", "reconnect 1 1000"}));
    EXPECT_TRUE(h.Session->IsReconnecting());
    EXPECT_EQ(h.Results.back(), QStringLiteral("%1 Bass error 45").arg(Q(Server.Url("/live"))));

    // The same address again after the pause, then with growing pauses, then the next one.
    const Integer delays[] = {1000, 2000, 4000};
    // Reconnects fire from a timer, so WaitUntil runs events for up to 10 s. After failure 1 the
    // delay doubles to 2000, and after failure 2 to 4000. After failure 3 no reconnect is
    // scheduled, and the walk moves to b.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        const size_t asked = h.Requests.size();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return h.Requests.size() > asked; }, 10000));
        EXPECT_EQ(h.Last().Location, Q(Server.Url("/live")));
        EXPECT_EQ(h.Session->TopLevelSourceOrdinal(), 1); // no new source tried
        h.ConnectFailure();
        if (attempt < 3) {
            EXPECT_EQ(h.Events.back(),
                      QStringLiteral("reconnect %1 %2").arg(attempt + 1).arg(delays[attempt]));
        }
    }
    EXPECT_EQ(h.Last().Location, QStringLiteral("http://h/b"));
    EXPECT_EQ(h.Session->TopLevelSourceOrdinal(), 2);
    EXPECT_FALSE(h.Session->IsReconnecting());
    // Failed reconnects count no plays, so only the first successful connect is in the history.
    EXPECT_EQ(station.History().PlayCount(), 1);
}

// A reconnect that succeeds clears the reconnecting state and does not count as a new play.
TEST_F(SessionStreamTest, ReconnectKeepsThePlayCountAndStopCancelsIt) {
    SessionHarness h(
        MakeStation({.UID = 100, .Name = "Live", .Sources = {{1, Q(Server.Url("/live"))}}}));
    TStation& station = h.Session->Station();
    h.Session->Play();
    h.ConnectSuccess(OpenLive());
    h.Session->StreamEnded(h.Session->BassStreamHandle(), BASS_ENDSTALL_DISCONNECT);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return h.Requests.size() == 2; }, 10000));
    h.ConnectSuccess(OpenLive());
    EXPECT_TRUE(h.Session->IsPlaying());
    EXPECT_FALSE(h.Session->IsReconnecting());
    EXPECT_EQ(station.History().PlayCount(), 1);

    // Lost again: Stop during the pause cancels the reconnect.
    h.Session->StreamEnded(h.Session->BassStreamHandle(), BASS_ENDSTALL_DISCONNECT);
    EXPECT_TRUE(h.Events.back().startsWith(QStringLiteral("reconnect 2")));
    h.Session->Stop(false);
    EXPECT_FALSE(h.Session->IsReconnecting());
    // Events are run for 2500 ms, longer than the 2000 ms pause, so a reconnect that Stop failed
    // to cancel would show up as a third request.
    testsupport::PumpEvents(2500);
    EXPECT_EQ(h.Requests.size(), 2u);
}

// SetReconnectResetPlayMs(300) makes a loss after at least 300 ms of play start counting again at
// attempt 1 with 1000 ms. The loop runs MaxReconnectAttempts + 2 losses, yet the walk stays on
// source 1.
TEST_F(SessionStreamTest, StreamLostAfterPlayingAWhileIsFollowedForAsLongAsItPlays) {
    // A server that drops its listeners now and then, more often than the reconnects allowed:
    // each loss after a while of play is a new one, so the station goes on playing.
    const QString live = Q(Server.Url("/live"));
    SessionHarness h(MakeStation(
        {.UID = 100, .Name = "Dropping", .Sources = {{1, live}, {2, "http://h/b", 0, 64}}}));
    constexpr Cardinal playedEnough = 300;
    h.Session->SetReconnectResetPlayMs(playedEnough);
    h.Session->Play();
    h.ConnectSuccess(OpenLive());
    for (int loss = 1; loss <= TRadioSession::MaxReconnectAttempts + 2; ++loss) {
        SCOPED_TRACE(loss);
        const Cardinal playing = GetTickCount();
        // GetTickCount counts milliseconds as an unsigned value, so the difference stays correct
        // even if the counter wraps.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return GetTickCount() - playing >= playedEnough; },
                                           10000));
        h.Session->StreamEnded(h.Session->BassStreamHandle(), BASS_ENDSTALL_DISCONNECT);
        EXPECT_EQ(h.Events.back(), QStringLiteral("reconnect 1 1000"));
        const size_t asked = h.Requests.size();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return h.Requests.size() > asked; }, 10000));
        EXPECT_EQ(h.Last().Location, live);
        h.ConnectSuccess(OpenLive());
        ASSERT_TRUE(h.Session->IsPlaying());
    }
    EXPECT_EQ(h.Session->TopLevelSourceOrdinal(), 1);

    // Lost again at once: the reconnect that just played failed, and the pause grows.
    h.Session->StreamEnded(h.Session->BassStreamHandle(), BASS_ENDSTALL_DISCONNECT);
    EXPECT_EQ(h.Events.back(), QStringLiteral("reconnect 2 2000"));
}

// ---- Log lines --------------------------------------------------------------------------

TEST_F(SessionTest, LogsTheWalk) {
    // LogCapture collects every log line. Resetting the session inside the scope abandons it,
    // which writes the last expected line.
    LogCapture log;
    {
        SessionHarness h(
            MakeStation({.UID = 100,
                         .Name = "Logged",
                         .Sources = {{1, "http://h/a.pls", 0, 128}, {2, "http://h/b", 0, 64}}}));
        const int id = int(h.Session->SessionID());
        h.Session->Play();
        h.PlaylistAnswer(trOK, 0, Pls({"http://e/1"}));
        // BASS_ERROR_TIMEOUT is code 40, which shows in the first warning line.
        h.ConnectFailure(BASS_ERROR_TIMEOUT);
        h.ConnectFailure(BASS_ERROR_FILEOPEN);
        h.Session.reset();

        const QString s = QString::number(id);
        // The closing error counts the station's two sources, not the playlist entry that was
        // tried between them.
        const QStringList expected = {
            "debug: Creating session (id " + s + ")",
            "debug: Session " + s + " play",
            "debug: Session " + s + " InitializePlaySequence",
            "debug: Reading playlist type pls",
            "debug: Sources in playlist: 1",
            "debug: Session " + s + " (Logged) FINAL result: OK ",
            "warning: Session " + s +
                " (Logged) FINAL result: Bass error, code: 40 message: " + BassErrorText(40) + " ",
            "warning: Session " + s +
                " (Logged) FINAL result: Bass error, code: 2 message: " + BassErrorText(2) + " ",
            "error: Session " + s + ": all 2 sources for station \"Logged\" failed",
            "debug: Session " + s + " abandoned",
        };
        EXPECT_EQ(log.Lines(), expected) << log.Lines().join("\n").toStdString();
    }
}

// A playlist listing itself, or a redirection to itself, adds one nesting level per answer. After
// MaxSourceNesting + 1 answers the session gives up with internal error 4. The 100-answer cap
// keeps a runaway loop from hanging the test.
TEST_F(SessionTest, PlaylistAndRedirectionLoopsEndInsteadOfGoingDeeperForever) {
    struct {
        const char* Name;
        bool Redirect;
    } loops[] = {{"a playlist that lists itself", false}, {"a redirection to itself", true}};
    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.Name);
        SessionHarness h(MakeStation(
            {.UID = 100, .Name = "Loop", .Sources = {{1, "http://h/self.pls", 0, 128}}}));
        h.Session->Play();
        int answers = 0;
        while (!h.Events.contains(QStringLiteral("exhausted")) && answers < 100) {
            ASSERT_TRUE(h.Last().Playlist);
            if (loop.Redirect)
                h.PlaylistAnswer(trRedirectionNotHandled, 3, QByteArray(),
                                 {QStringLiteral("HTTP/1.1 302 Found"),
                                  QStringLiteral("Location: http://h/self.pls")});
            else
                h.PlaylistAnswer(trOK, 0, Pls({"http://h/self.pls"}));
            ++answers;
        }
        EXPECT_EQ(answers, MaxSourceNesting + 1);
        EXPECT_EQ(h.Results.back(), QStringLiteral("http://h/self.pls Internal error 4"));
        EXPECT_EQ(InternalErrorText(4),
                  QStringLiteral("Playlists or redirections nested too deeply"));
    }
}
