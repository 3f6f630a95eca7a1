// Playlist and favicon download workers against a scripted loopback server: what each kind of
// response becomes, and exactly one packet per worker whatever the server does.

#include "LoopbackHttpServer.h"
#include "QStringPrinter.h"

#include "EventLoop.h"
#include "clsFaviconDownloadThread.h"
#include "clsOptions.h"
#include "clsPlaylistDownloadThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::HttpResponse;
using testsupport::LoopbackHttpServer;

namespace {

// User agent that Settings() puts on every request; PlaylistOutcomes compares each request's
// User-Agent header with it byte for byte.
constexpr char UserAgent[] = "Mozilla/4.0 (compatible; Quorvanel Radio)";

// One message received by the test window: its id, its WPARAM and the packet taken from LPARAM,
// which this record owns until Run hands the packet out.
struct Posted {
    UINT Msg;
    WPARAM WParam;
    std::unique_ptr<TThreadMsgPacket> Packet;
};

// Each test gets a fresh loopback server and message window; workers post their packet to the
// window, its callback appends it to FPosted, and Run waits for that entry to appear.
class DownloadTest : public ::testing::Test {
protected:
    // The ASSERT in SetUp stops the test at once if the server cannot start, so no case runs
    // against a port nobody serves.
    void SetUp() override { ASSERT_TRUE(FServer.Start()); }

    // Turns the server's address for a path into the QString form the worker constructors take.
    QString Url(const std::string& path) const { return QString::fromStdString(FServer.Url(path)); }

    // Small limits keep the slow cases short.
    static THttpSettings Settings(std::int64_t cap = 1024 * 1024) {
        THttpSettings s;
        // MaxDownloadTimeMS bounds the whole task and TimeoutMS one wait: the 100 ms trickle never
        // trips the 2000 ms wait, but the 3000 ms task limit ends it, which SocketLevelFailures
        // checks with ElapsedTicks >= 3000.
        s.MaxDownloadTimeMS = 3000;
        s.TimeoutMS = 2000;
        s.UserAgent = QString::fromLatin1(UserAgent);
        // cap defaults to 1024 * 1024 = 1048576 bytes; BodiesAreCapped passes 1000 so that its
        // 5000-byte body overflows.
        s.MaxBodySize = cap;
        return s;
    }

    // Session 7 and attempt 3 are distinct values, so PlaylistOutcomes can see that each comes
    // back unchanged in the packet.
    std::unique_ptr<THttpMsgPacket> RunPlaylist(const QString& url, const THttpSettings& s) {
        auto t = std::make_unique<TPlaylistDownloadThread>(FWindow.Handle(), 7, 3, url);
        // Called before Start, so the worker runs with these values instead of those its
        // constructor copied from the network options.
        t->SetSettings(s);
        return Run(std::move(t), WM_THREAD_PLAYLIST);
    }

    // The favicon constructor takes no attempt number; FaviconFollowsRedirects expects AttemptID 1
    // in the packet.
    std::unique_ptr<THttpMsgPacket> RunFavicon(const QString& url, const THttpSettings& s) {
        auto t = std::make_unique<TFaviconDownloadThread>(FWindow.Handle(), 9, url);
        t->SetSettings(s);
        return Run(std::move(t), WM_THREAD_FAVICON);
    }

    // Starts the worker and returns its packet once posted; checks it was the only one.
    std::unique_ptr<THttpMsgPacket> Run(std::unique_ptr<TMiniThread> worker, UINT msg) {
        // Cleared first so that a packet left by an earlier Run in the same test cannot be taken
        // for this worker's.
        FPosted.clear();
        // Ownership of the worker passes to Start; the test keeps no pointer to it afterwards.
        TMiniThread::Start(std::move(worker));
        // A failed wait is only an EXPECT, so the size check below still reports how many packets
        // did arrive.
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !FPosted.empty(); }, 60000));
        testsupport::PumpEvents(50); // a second packet would arrive right behind the first
        // A second posting from the same worker would show up here as a size of 2.
        EXPECT_EQ(FPosted.size(), 1u);
        if (FPosted.empty())
            return nullptr;
        EXPECT_EQ(FPosted[0].Msg, msg);
        // Every worker in these tests is expected to post WPARAM 1.
        EXPECT_EQ(FPosted[0].WParam, 1u);
        // On a failed cast the packet stays owned by FPosted and is freed on the next clear or
        // when the fixture is destroyed.
        auto* http = dynamic_cast<THttpMsgPacket*>(FPosted[0].Packet.get());
        EXPECT_NE(http, nullptr);
        if (!http)
            return nullptr;
        (void)FPosted[0].Packet.release();
        // The pointer was released from FPosted just above, so the returned pointer is its only
        // owner and it is not deleted twice.
        return std::unique_ptr<THttpMsgPacket>(http);
    }

    LoopbackHttpServer FServer;
    // Every packet posted to the window since the last Run, in arrival order.
    std::vector<Posted> FPosted;
    // FWindow is declared after FPosted, so it is constructed after and destroyed before the
    // vector its callback writes to.
    TMessageWindow FWindow{[this](UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        // The LPARAM becomes an owning pointer, so any packet Run does not claim is freed together
        // with FPosted.
        FPosted.push_back({msg, w, AdoptLParam<TThreadMsgPacket>(l)});
        return 0;
    }};
};

// Replaces the whole header list of a canned response; taking it by value leaves the caller's
// response untouched.
HttpResponse WithHeaders(HttpResponse r, testsupport::HeaderFields h) {
    r.Headers = std::move(h);
    return r;
}

} // namespace

// Seven routes plus the unrouted /missing.pls, which the server answers with 404; each goes
// through its own playlist worker in turn.
TEST_F(DownloadTest, PlaylistOutcomes) {
    HttpResponse ok = HttpResponse::Ok("#EXTM3U\nhttp://h/a\n", "audio/x-mpegurl");
    // A 500 with an empty reason phrase: the case table expects the message "Unknown response",
    // not any text from the server.
    HttpResponse noReason = HttpResponse::Status(500, "");
    noReason.StatusLine = "HTTP/1.0 500 ";
    // A 204 with the body cleared is still trOK, and the empty document is compared whole.
    HttpResponse noContent = HttpResponse::Status(204, "No Content");
    noContent.Body.clear();
    // Content-Length promises 4000 bytes, but CloseMidBody with CloseAfter 1000 drops the
    // connection after 1000, so the worker keeps those 1000 bytes, the 200 status and "OK", and
    // reports trOtherNetworkError.
    HttpResponse cut = WithHeaders(HttpResponse::Ok(std::string(4000, 'x'), "text/plain"),
                                   {{"Content-Length", "4000"}});
    cut.Mode = HttpResponse::Delivery::CloseMidBody;
    cut.CloseAfter = 1000;
    // No status line and a body that never ends: the expected result is trHttpError with code 0,
    // and the document must start with the raw body text.
    HttpResponse noStatusLine;
    noStatusLine.StatusLine.clear();
    noStatusLine.Body = "[playlist]\nFile1=http://h/a\n";
    noStatusLine.Mode = HttpResponse::Delivery::Endless;
    FServer.Route("/ok.m3u", ok);
    // Both 301 and 302 end as trRedirectionNotHandled with code 3; the request count at the end
    // shows that neither target was fetched.
    FServer.Route("/moved.pls", HttpResponse::Redirect(301, "http://elsewhere/new.pls"));
    FServer.Route("/found.pls", HttpResponse::Redirect(302, "http://elsewhere/other.pls"));
    FServer.Route("/error.pls", noReason);
    FServer.Route("/empty.pls", noContent);
    FServer.Route("/cut.pls", cut);
    FServer.Route("/raw.pls", noStatusLine);

    // Expected result, ErrorCode (the HTTP status where one was read), message, and either the
    // whole document or its required prefix.
    const struct {
        std::string path;
        TTaskResult result;
        Integer code;
        QString message;
        QByteArray bodyStart;
    } cases[] = {
        {"/ok.m3u", trOK, 200, "OK", "#EXTM3U\nhttp://h/a\n"},
        {"/moved.pls", trRedirectionNotHandled, 3, "Unhandled redirection response", ""},
        {"/found.pls", trRedirectionNotHandled, 3, "Unhandled redirection response", ""},
        {"/error.pls", trHttpError, 500, "Unknown response", ""},
        {"/missing.pls", trHttpError, 404, "Not Found", ""},
        {"/empty.pls", trOK, 204, "No Content", ""},
        {"/cut.pls", trOtherNetworkError, 200, "OK", QByteArray(1000, 'x')},
        {"/raw.pls", trHttpError, 0, "Unknown response", "[playlist]\n"},
    };
    // Runs one case at a time; each Run waits for its packet before the next worker starts, so
    // requests reach the server in table order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto p = RunPlaylist(Url(c.path), Settings());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->ThreadType(), ttPlaylist);
        EXPECT_EQ(p->SessionID(), 7u);
        EXPECT_EQ(p->AttemptID(), 3u);
        // Location stays the address that was requested, even for redirections.
        EXPECT_EQ(p->Location(), Url(c.path));
        EXPECT_EQ(p->ResultInfo().TaskResult(), c.result);
        EXPECT_EQ(p->ResultInfo().ErrorCode(), c.code);
        EXPECT_EQ(p->ResultInfo().ErrorMessage(), c.message);
        // Only these two bodies arrive complete, so they are compared whole; the others are cut
        // off, endless or absent, so only a prefix is checked, and an empty prefix matches any
        // document.
        if (c.path == "/ok.m3u" || c.path == "/empty.pls")
            EXPECT_EQ(p->Document(), c.bodyStart);
        else
            EXPECT_TRUE(p->Document().startsWith(c.bodyStart))
                << p->Document().left(100).toStdString();
    }

    // Each address was asked for once, with the user agent; redirections were not followed.
    const auto requests = FServer.Requests();
    // Eight requests for eight cases, the 404 included: nothing was retried and no redirection
    // target was requested.
    ASSERT_EQ(requests.size(), std::size(cases));
    for (const auto& r : requests) {
        EXPECT_EQ(r.Method, "GET");
        EXPECT_EQ(r.Header("User-Agent"), UserAgent);
    }
}

// A redirection the playlist worker does not follow still hands back its header lines, so the
// caller can read the target with GetRedirectLocation.
TEST_F(DownloadTest, PlaylistRedirectCarriesTheHeaders) {
    FServer.Route("/moved.pls", HttpResponse::Redirect(301, "http://elsewhere/new.pls"));
    auto p = RunPlaylist(Url("/moved.pls"), Settings());
    ASSERT_TRUE(p);
    ASSERT_FALSE(p->Headers().isEmpty());
    // The first header line is the status line of the response.
    EXPECT_TRUE(p->Headers()[0].startsWith("HTTP/1.0 301")) << p->Headers()[0].toStdString();
    QString target;
    EXPECT_TRUE(GetRedirectLocation(p->Headers(), target));
    EXPECT_EQ(target, "http://elsewhere/new.pls");
}

// A stream server answers "ICY 200 OK" instead of an HTTP status line; the worker reports
// trHttpError with code 0 and keeps that line at the start of its document.
TEST_F(DownloadTest, StreamServerAnsweringWithItsOwnStatusLine) {
    testsupport::IcyStream icy;
    // 64 KiB of audio, so a document shorter than that shows the worker stopped before the stream
    // ended.
    icy.Audio = std::string(64 * 1024, '\x55');
    FServer.RouteIcy("/listen.pls", icy);
    auto p = RunPlaylist(Url("/listen.pls"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trHttpError);
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 0);
    EXPECT_TRUE(p->Document().startsWith("ICY 200 OK\r\n"));
    EXPECT_LT(p->Document().size(), 64 * 1024); // the stream itself was not read
}

TEST_F(DownloadTest, SocketLevelFailures) {
    HttpResponse silent;
    silent.Mode = HttpResponse::Delivery::Silent;
    FServer.Route("/silent.pls", silent);
    HttpResponse trickle = HttpResponse::Ok(std::string(200, 't'), "text/plain");
    trickle.Mode = HttpResponse::Delivery::Trickle;
    trickle.TrickleDelayMs = 100; // 20 s in all; every read gets data well within the time-out
    FServer.Route("/trickle.pls", trickle);

    // No status line and CloseAfter 0: the connection closes before any byte of the answer is
    // sent.
    HttpResponse hangUp;
    hangUp.StatusLine.clear();
    hangUp.Mode = HttpResponse::Delivery::CloseMidBody;
    hangUp.CloseAfter = 0;
    FServer.Route("/hangup.pls", hangUp);

    // The server closes the connection without answering.
    auto p = RunPlaylist(Url("/hangup.pls"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trSocketError);
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 10054);

    // Nothing arrives: the time-out of a single wait.
    p = RunPlaylist(Url("/silent.pls"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trSocketError);
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 10060);

    // Data keeps coming, too slowly: the overall limit of the task ends it.
    p = RunPlaylist(Url("/trickle.pls"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trSocketError);
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 10053);
    EXPECT_FALSE(p->ResultInfo().ErrorMessage().isEmpty());
    // Ending at or after 3000 ms ties the stop to MaxDownloadTimeMS from Settings(); the document
    // is shorter than the 200 bytes the server would have sent.
    EXPECT_GE(p->ElapsedTicks(), 3000u);
    EXPECT_LT(p->Document().size(), 200);

    // TLS with a server that speaks plain HTTP: the handshake never completes.
    FServer.Route("/tls.pls", HttpResponse::Ok("http://h/a\n", "audio/x-scpls"));
    // The same plain HTTP listener addressed with https, so the client attempts a TLS handshake it
    // cannot finish.
    p = RunPlaylist(Url("/tls.pls").replace("http://", "https://"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trSocketError);
    EXPECT_NE(p->ResultInfo().ErrorCode(), 0);
    EXPECT_TRUE(p->Document().isEmpty());

    // Nobody listens.
    const QString refused =
        QStringLiteral("http://127.0.0.1:%1/x.pls").arg(testsupport::UnusedLoopbackPort());
    // UnusedLoopbackPort gives a port with no listener; with no response there are no header lines
    // either.
    p = RunPlaylist(refused, Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trSocketError);
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 10061);
    EXPECT_TRUE(p->Headers().isEmpty());
}

TEST_F(DownloadTest, BodiesAreCapped) {
    HttpResponse big = HttpResponse::Ok(std::string(5000, 'b'), "text/plain");
    FServer.Route("/big.pls", big);
    HttpResponse endless = HttpResponse::Ok(std::string(4096, 'e'), "image/x-icon");
    // Replacing the headers drops Content-Length; with Endless delivery the body never completes
    // and only the size cap ends the download.
    endless.Headers = {{"Content-Type", "image/x-icon"}}; // no length: it never ends
    endless.Mode = HttpResponse::Delivery::Endless;
    FServer.Route("/favicon.ico", endless);
    FServer.Route("/endless.pls", endless);

    // A 5000-byte body against a cap of 1000: the message starts with "Response too large" and at
    // most 1000 bytes are kept.
    auto p = RunPlaylist(Url("/big.pls"), Settings(1000));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trOtherNetworkError);
    EXPECT_TRUE(p->ResultInfo().ErrorMessage().startsWith("Response too large"));
    EXPECT_LE(p->Document().size(), 1000);

    // With the default settings of each kind: 1 MiB for icons, the option for playlists.
    auto fav = std::make_unique<TFaviconDownloadThread>(FWindow.Handle(), 9, Url("/favicon.ico"));
    // No SetSettings call here, so the worker runs with the defaults its constructor chose.
    EXPECT_EQ(fav->Settings().MaxBodySize, 1024 * 1024);
    p = Run(std::move(fav), WM_THREAD_FAVICON);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trOtherNetworkError);
    // The favicon document is kept up to exactly the cap, 1048576 bytes, although the task fails.
    EXPECT_EQ(p->Document().size(), 1024 * 1024);

    auto pl =
        std::make_unique<TPlaylistDownloadThread>(FWindow.Handle(), 1, 1, Url("/endless.pls"));
    // The option is counted in KiB: DownloadSettings below turns 2048 into 2048 * 1024 bytes, so 1
    // MiB here comes from a value of 1024.
    EXPECT_EQ(pl->Settings().MaxBodySize, 1024 * 1024); // MaxExpectedPlaylistSize, KiB
    p = Run(std::move(pl), WM_THREAD_PLAYLIST);
    ASSERT_TRUE(p);
    // Only the result is checked for the playlist worker; the size of its document is not.
    EXPECT_EQ(p->ResultInfo().TaskResult(), trOtherNetworkError);
}

TEST_F(DownloadTest, FaviconFollowsRedirects) {
    const QByteArray icon("\x00\x00\x01\x00\x01\x00", 6);
    // The redirection targets are absolute addresses from FServer.Url, since a relative target is
    // requested as it stands (see /relative below).
    FServer.Route("/favicon.ico", HttpResponse::Redirect(301, FServer.Url("/step")));
    FServer.Route("/step", HttpResponse::Redirect(302, FServer.Url("/real.ico")));
    FServer.Route("/real.ico", HttpResponse::Ok(icon.toStdString(), "image/x-icon"));

    auto p = RunFavicon(Url("/favicon.ico"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ThreadType(), ttFavIcon);
    EXPECT_EQ(p->SessionID(), 9u);
    // AttemptID is 1 although the favicon constructor received none.
    EXPECT_EQ(p->AttemptID(), 1u);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trOK);
    EXPECT_EQ(p->Document(), icon);
    // After a chain of redirections the packet holds the header lines of the final 200, not those
    // of the first hop.
    EXPECT_EQ(p->Headers().value(0), "HTTP/1.0 200 OK"); // the last response's headers
    // One request for each hop: /favicon.ico, /step and /real.ico.
    EXPECT_EQ(FServer.Requests().size(), 3u);
    TGraphicClass cls = gcNone;
    // Classification works on the bytes alone; the test expects gcIcon for the six bytes served.
    EXPECT_TRUE(GetGraphicClassFromBytes(p->Document(), cls));
    EXPECT_EQ(cls, gcIcon);
}

TEST_F(DownloadTest, FaviconRedirectLimitsAndBrokenLocations) {
    // Eleven redirections in a row: ten are followed, the eleventh ends the task.
    for (int i = 0; i <= 11; ++i)
        FServer.Route("/r" + std::to_string(i),
                      HttpResponse::Redirect(302, FServer.Url("/r" + std::to_string(i + 1))));
    // Routes /r0 to /r11 each redirect to the next: requests for /r0 to /r10 reach the server,
    // that is 11, and the redirection from /r10 to /r11 is the one that ends the task.
    auto p = RunFavicon(Url("/r0"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trRedirectionNotHandled);
    // Code 1 marks the redirection limit, as opposed to code 2 for a blank Location below.
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 1);
    EXPECT_EQ(FServer.Requests().size(), 11u);

    // A blank Location line.
    FServer.Route("/blank", WithHeaders(HttpResponse::Status(302, "Found"), {{"Location", "  "}}));
    p = RunFavicon(Url("/blank"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trRedirectionNotHandled);
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 2);

    // A relative target is requested as found, which names no server.
    FServer.Route("/relative",
                  WithHeaders(HttpResponse::Status(302, "Found"), {{"location", "/x"}}));
    // Counted before the run, so the check below counts only this case's requests; the header name
    // is also given in lower case here.
    const auto before = FServer.Requests().size();
    p = RunFavicon(Url("/relative"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trSocketError);
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 11001);
    // The one new request is the redirecting one; the target "/x" never reaches the server.
    EXPECT_EQ(FServer.Requests().size(), before + 1);

    // A missing icon.
    p = RunFavicon(Url("/nothing.ico"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trHttpError);
    // A missing icon is an HTTP error carrying the status code.
    EXPECT_EQ(p->ResultInfo().ErrorCode(), 404);
}

TEST_F(DownloadTest, BadParametersStillPostOnePacket) {
    // An empty address makes the worker fail before any network access, yet it still posts exactly
    // one packet.
    auto p = RunPlaylist(QString(), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trException);
    EXPECT_EQ(p->ResultInfo().ErrorMessage(),
              "Exception ERadioThreadError: TPlaylistDownloadThread: Location not specified. "
              "(This is a bug in the program)");
    // The worker fails before connecting, so the server sees no request.
    EXPECT_TRUE(FServer.Requests().empty());
}

TEST_F(DownloadTest, HeadersOfTheLastResponseOnly) {
    // An interim response before the real one: only the final response's lines are kept.
    HttpResponse r = HttpResponse::Ok("http://h/a\n", "audio/x-mpegurl");
    // The interim response is written into the status line text, so the worker reads 100 Continue,
    // its header and a blank line before the real status.
    r.StatusLine = "HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\nHTTP/1.0 200 OK";
    FServer.Route("/interim.m3u", r);
    auto p = RunPlaylist(Url("/interim.m3u"), Settings());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trOK);
    EXPECT_EQ(p->Headers(), (QStringList{"HTTP/1.0 200 OK", "Content-Type: audio/x-mpegurl",
                                         "Content-Length: 11"}));
    EXPECT_EQ(p->Document(), "http://h/a\n");
}

// No fixture and no window: workers built with handle 1 are never started, only their settings are
// read.
TEST(DownloadSettings, CopiedFromTheNetworkOptionsWhenCreated) {
    // The options are shared by the whole process; Reset below restores them so later tests see
    // the defaults.
    TNetworkOptions& net = *RadioOptions().Network();
    // Seconds become milliseconds and KiB become bytes: 5 gives 5000, 7 gives 7000, and 2048 gives
    // 2097152.
    net.SetMaxDownloadTimeSec(5);
    net.SetTimeoutSec(7);
    net.SetUserAgent(QStringLiteral("Agent/1"));
    net.SetMaxExpectedPlaylistSize(2048);
    TPlaylistDownloadThread playlist(1, 1, 1, QStringLiteral("http://h/a.pls"));
    TFaviconDownloadThread favicon(1, 1, QStringLiteral("http://h/favicon.ico"));

    // Out-of-range values in the options file cannot overflow the milliseconds.
    net.SetMaxDownloadTimeSec(INT32_MAX);
    net.SetTimeoutSec(INT32_MAX);
    // INT32_MAX seconds times 1000 cannot fit; the checks below expect MaxDownloadTimeMS to stop
    // at UINT32_MAX and TimeoutMS at INT32_MAX.
    TPlaylistDownloadThread huge(1, 1, 1, QStringLiteral("http://h/a.pls"));
    // Reset before the checks is enough, since each worker copied the options when it was created.
    net.Reset();

    EXPECT_EQ(playlist.Settings().MaxDownloadTimeMS, 5000u);
    EXPECT_EQ(playlist.Settings().TimeoutMS, 7000);
    EXPECT_EQ(playlist.Settings().UserAgent, "Agent/1");
    EXPECT_EQ(playlist.Settings().MaxBodySize, 2048 * 1024);
    EXPECT_EQ(favicon.Settings().MaxBodySize, 1024 * 1024);
    EXPECT_EQ(favicon.Settings().UserAgent, "Agent/1");
    // The favicon worker follows redirections, as FaviconFollowsRedirects shows; the playlist
    // worker does not.
    EXPECT_TRUE(favicon.HandleRedirects());
    EXPECT_EQ(huge.Settings().MaxDownloadTimeMS, UINT32_MAX);
    EXPECT_EQ(huge.Settings().TimeoutMS, INT32_MAX);
}
