// Start and stop of the audio library, stream flags, the connect worker's buffering wait, and
// the worker against a loopback radio server.

#include "EventLoop.h"
#include "PlaybackTestUtil.h"
#include "clsBassConnectThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

using namespace playbacktest;

// Each case switches on at most one audio option, except "all on". "All on" (0x80980110) is the
// bitwise OR of the "all off" base 0x80800000 and the four single-option values 0x100, 0x100000,
// 0x80000 and 0x10, so each option maps to its own bit.
TEST(BassStreamFlags, FromTheAudioOptions) {
    struct Case {
        const char* Name;
        bool Float, SmallBlocks, RestrictRate, Software;
        Cardinal Flags;
    };
    const Case cases[] = {
        {"all off", false, false, false, false, 0x80800000u},
        {"all on", true, true, true, true, 0x80980110u},
        {"float", true, false, false, false, 0x80800100u},
        {"small blocks", false, true, false, false, 0x80900000u},
        {"restricted rate", false, false, true, false, 0x80880000u},
        {"software mixer", false, false, false, true, 0x80800010u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBassOptions options;
        options.SetFlag32BitFPSamples(c.Float);
        options.SetFlagSmallBlocks(c.SmallBlocks);
        options.SetFlagRestrictRate(c.RestrictRate);
        options.SetFlagForceSoftwareMixer(c.Software);
        EXPECT_EQ(BassStreamFlags(options), c.Flags);
    }
    // 0x80880100 is the base plus the float and restricted-rate bits, so default options have
    // those two switched on and the other two off.
    TBassOptions defaults;
    EXPECT_EQ(BassStreamFlags(defaults), 0x80880100u);
}

// Percent is (downloaded − current) × 100 / end, truncated. For example, (900 − 100) × 100 / 1000
// gives 80. Waiting ends once a report is above 75 or after 101 reports. When end is zero or
// negative there is nothing to report.
TEST(BufferingProgress, ReportsUntilTheBufferIsFilled) {
    struct Case {
        const char* Name;
        // Successive (end, downloaded, current) readings; the last one repeats.
        std::vector<std::array<std::int64_t, 3>> Readings;
        std::vector<Cardinal> Reports;
    };
    const Case cases[] = {
        {"already 80 % full", {{1000, 900, 100}}, {80}},
        {"filling up", {{1000, 100, 0}, {1000, 400, 0}, {1000, 760, 0}}, {10, 40, 76}},
        {"never above 75: 101 reports, then the stream anyway",
         {{1000, 750, 0}},
         std::vector<Cardinal>(101, 75)},
        {"nothing to measure", {{-1, 0, 0}}, {}},
        {"no buffer size", {{0, 10, 0}}, {}},
        {"truncated toward zero", {{3, 2, 0}, {3, 3, 0}}, {66, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        size_t reading = 0;
        std::vector<Cardinal> reports;
        int sleeps = 0;
        RunBufferingProgress(
            [&](Cardinal mode) {
                // Once the readings run out, the index is clamped so the last reading repeats for
                // as long as the loop keeps asking.
                const auto& r = c.Readings[std::min(reading, c.Readings.size() - 1)];
                // Mode 2 asks for the end, 1 for the downloaded position and 0 for the current
                // position.
                const std::int64_t value = mode == 2 ? r[0] : mode == 1 ? r[1] : r[2];
                if (mode == 0) // the last reading of a round
                    ++reading;
                return std::uint64_t(value);
            },
            [&](Cardinal percent) { reports.push_back(percent); }, [&] { ++sleeps; });
        EXPECT_EQ(reports, c.Reports);
        // A pause between two reports, none after the last.
        EXPECT_EQ(sleeps, std::max(0, int(reports.size()) - 1));
    }
}

TEST(BufferingProgress, AnAbortedAttemptStopsWaiting) {
    // A buffer that never fills; the attempt is superseded after two reports.
    std::vector<Cardinal> reports;
    // Each round reads (100 − 0) × 100 / 1000 = 10 %, which never passes 75. Only the fourth
    // callable returning true after the second report ends the loop.
    RunBufferingProgress(
        [](Cardinal mode) {
            return std::uint64_t(mode == 2 ? 1000 : mode == 1 ? 100 : 0);
        },
        [&](Cardinal percent) { reports.push_back(percent); }, [] {},
        [&] { return reports.size() == 2; });
    EXPECT_EQ(reports, (std::vector<Cardinal>{10, 10}));
}

// Starting a running library and freeing a stopped one must both be no-ops, and a stopped library
// must be able to start again.
TEST(BassLibrary, StartAndStopAreIdempotent) {
    EXPECT_FALSE(BassInitialized());
    FreeBass(true); // not running: nothing
    InitializeBass(0);
    InitializeBass(0); // the library would refuse a second start
    EXPECT_TRUE(BassInitialized());
    // The playlist setting is applied by InitializeBass itself; the network and buffer settings
    // below appear only after ConfigureBass.
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_NET_PLAYLIST), 1u);
    ConfigureBass();
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_NET_BUFFER), 5000u);
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_NET_TIMEOUT), 5000u);
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_NET_PREBUF), 0u);
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_BUFFER), 1000u);
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_UPDATEPERIOD), 100u);
    FreeBass(true);
    FreeBass(true);
    EXPECT_FALSE(BassInitialized());
    InitializeBass(0); // and again after a stop
    EXPECT_TRUE(BassInitialized());
    FreeBass(false);
}

// The plugin options are reset afterwards so later tests start from the defaults.
TEST(BassLibrary, PluginsAreLoadedWithoutComplaint) {
    RadioOptions().BassOptions()->SetPlugins(bplAac | bplEnc | bplWma);
    InitializeBass(0);
    ConfigureBass();
    EXPECT_NO_THROW(LoadPendingBassPlugins()); // a missing add-on is ignored
    EXPECT_NO_THROW(LoadPendingBassPlugins()); // and loaded once
    FreeBass(false);
    RadioOptions().BassOptions()->Reset();
    EXPECT_EQ(BassPluginFileName(bplAac), QStringLiteral("bass_aac.dll"));
    EXPECT_EQ(BassPluginFileName(bplEnc), QStringLiteral("bassenc.dll"));
    EXPECT_EQ(BassPluginFileName(bplWma), QStringLiteral("basswma.dll"));
}

namespace {

// What a connect worker posts, in order of arrival.
struct Received {
    // Kind is the WPARAM of the posted message; only the field matching that kind is filled.
    WPARAM Kind = 0;
    Cardinal Progress = 0;
    QString Status;
    std::unique_ptr<TBassMsgPacket> Packet;
};

// Each test gets a loopback server whose /live route serves an ICY tone stream, plus a message
// window that records every connect-worker message in arrival order.
class ConnectWorkerTest : public BassTest {
protected:
    void SetUp() override {
        BassTest::SetUp();
        ASSERT_TRUE(Server.Start());
        Server.RouteIcy("/live", ToneStream("Worker Radio"));
        Window = std::make_unique<TMessageWindow>([this](UINT msg, WPARAM w, LPARAM l) -> LRESULT {
            // Messages other than WM_THREAD_BASSCONNECT are answered with 0 and not recorded.
            if (msg != WM_THREAD_BASSCONNECT)
                return 0;
            Received r;
            r.Kind = w;
            // The LPARAM carries a heap object that the receiver adopts; the packet then owns its
            // stream until it is destroyed or the stream is taken.
            if (w == ThreadMsgPacketWParam)
                r.Packet = AdoptPacket<TBassMsgPacket>(l);
            else if (w == BassConnectProgressWParam)
                r.Progress = Cardinal(l);
            else if (w == BassConnectStatusWParam)
                r.Status = AdoptLParam<TStatusCallback>(l)->StatusMsg();
            Messages.push_back(std::move(r));
            return 0;
        });
    }
    // Packets are destroyed and the window closed before the base fixture's teardown and before
    // the server stops.
    void TearDown() override {
        Messages.clear(); // frees the streams of the packets
        Window.reset();
        BassTest::TearDown();
        Server.Stop();
    }
    // Starts a worker for session 5, attempt 9, then waits up to 15 s for a packet to be the
    // latest message. The returned pointer is not owning and is valid only until Messages is
    // cleared.
    TBassMsgPacket* Connect(const QString& url, bool progress) {
        TMiniThread::Start(
            std::make_unique<TBassConnectThread>(Window->Handle(), 5, 9, url, progress));
        EXPECT_TRUE(testsupport::WaitUntil(
            [&] { return !Messages.empty() && Messages.back().Kind == ThreadMsgPacketWParam; },
            15000));
        return Messages.empty() ? nullptr : Messages.back().Packet.get();
    }

    testsupport::LoopbackHttpServer Server;
    std::unique_ptr<TMessageWindow> Window;
    std::vector<Received> Messages;
};

} // namespace

TEST_F(ConnectWorkerTest, DeliversTheStreamAfterStatusAndProgress) {
    TBassMsgPacket* packet = Connect(Q(Server.Url("/live")), true);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->ThreadType(), ttBassConnect);
    EXPECT_EQ(packet->SessionID(), 5u);
    EXPECT_EQ(packet->AttemptID(), 9u);
    EXPECT_EQ(packet->ResultInfo().TaskResult(), trOK);
    // A non-zero handle with ICY tags shows that the stream really reached the loopback server.
    const Cardinal stream = packet->StreamHandle();
    ASSERT_NE(stream, 0u);
    EXPECT_NE(BASS_ChannelGetTags(stream, BASS_TAG_ICY), nullptr);

    // The server's status line comes first; progress reports, if any, before the packet.
    ASSERT_GE(Messages.size(), 2u);
    EXPECT_EQ(Messages.front().Kind, BassConnectStatusWParam);
    EXPECT_EQ(Messages.front().Status, QStringLiteral("ICY 200 OK"));
    size_t progress = 0;
    for (const Received& r : Messages)
        if (r.Kind == BassConnectProgressWParam) {
            ++progress;
            EXPECT_LE(r.Progress, 100u);
        }
    // The bound of 101 matches the buffering wait's own limit on reports.
    EXPECT_LE(progress, 101u);

    // The packet owns the stream until someone takes it.
    Messages.back().Packet.reset();
    // Once the packet is gone its handle is invalid: BASS reports the channel stopped and sets
    // BASS_ERROR_HANDLE.
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

TEST_F(ConnectWorkerTest, WithoutProgressTheStreamComesAtOnce) {
    TBassMsgPacket* packet = Connect(Q(Server.Url("/live")), false);
    ASSERT_NE(packet, nullptr);
    for (const Received& r : Messages)
        EXPECT_NE(r.Kind, BassConnectProgressWParam);
    // Taking the handle moves ownership out of the packet, so destroying the packet leaves the
    // stream alone and the test must free it itself.
    const Cardinal stream = packet->TakeStreamHandle();
    ASSERT_NE(stream, 0u);
    Messages.clear(); // a taken stream stays open
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
    // BASS_OK here, unlike the previous test, shows the handle is still valid after the packet was
    // destroyed.
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_OK);
    BASS_StreamFree(stream);
}

// Every failure still produces a packet, with no stream. An empty address fails as an exception;
// refused and 404 connections fail as BASS errors with a non-zero code.
TEST_F(ConnectWorkerTest, FailuresTravelInTheResult) {
    struct Case {
        const char* Name;
        QString Url;
    };
    Server.Route("/missing", testsupport::HttpResponse::Status(404, "Not Found"));
    const Case cases[] = {
        {"refused", QStringLiteral("http://127.0.0.1:%1/x").arg(testsupport::UnusedLoopbackPort())},
        {"not found", Q(Server.Url("/missing"))},
        {"no address", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing first matters because Connect waits for the last message to be a packet, and a
        // packet left over from the previous case would end the wait at once.
        Messages.clear();
        TBassMsgPacket* packet = Connect(c.Url, true);
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(packet->StreamHandle(), 0u);
        if (c.Url.isEmpty()) {
            EXPECT_EQ(packet->ResultInfo().TaskResult(), trException);
        } else {
            EXPECT_EQ(packet->ResultInfo().TaskResult(), trBassError);
            EXPECT_NE(packet->ResultInfo().ErrorCode(), 0);
        }
    }
}

TEST_F(ConnectWorkerTest, AttemptSupersededBeforeItBeginsNeverConnects) {
    // The shared flag is already set when the worker starts, so the attempt counts as superseded
    // before it begins.
    auto abort = std::make_shared<std::atomic<bool>>(true);
    TMiniThread::Start(std::make_unique<TBassConnectThread>(Window->Handle(), 5, 9,
                                                            Q(Server.Url("/live")), true, abort));
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return !Messages.empty() && Messages.back().Kind == ThreadMsgPacketWParam; }, 15000));
    const TBassMsgPacket& packet = *Messages.back().Packet;
    EXPECT_EQ(packet.ResultInfo().TaskResult(), trBassError);
    EXPECT_EQ(packet.ResultInfo().ErrorCode(), BASS_ERROR_ABORTED);
    EXPECT_EQ(packet.StreamHandle(), 0u);
    // No accepted connection proves the worker never opened the address.
    EXPECT_EQ(Server.ConnectionsAccepted(), 0);
}

// Destroying the window right after the start leaves the worker's packet with nowhere to go. The
// packet must still release its stream, as shown by the server's connections closing and the live
// stream count returning to its earlier value.
TEST_F(ConnectWorkerTest, UndeliveredPacketFreesItsStream) {
    const int before = LiveStreamCount();
    TMiniThread::Start(std::make_unique<TBassConnectThread>(Window->Handle(), 5, 9,
                                                            Q(Server.Url("/live")), false));
    Window.reset(); // the worker's window is gone before its packet arrives
    // Waiting for a connection first keeps the open-connection check from passing before the
    // worker has even connected.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Server.ConnectionsAccepted() > 0; }, 5000));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Server.ConnectionsOpen() == 0; }, 15000));
    EXPECT_EQ(LiveStreamCount(), before);
}

TEST_F(ConnectWorkerTest, DecoderErrorsAreLoggedWithTheAddress) {
    LogCapture log;
    // An HTML page of 4000 filler characters is served as text/html, which the decoder cannot
    // play.
    Server.Route("/page",
                 testsupport::HttpResponse::Ok(
                     "<html><body>" + std::string(4000, 'x') + "</body></html>", "text/html"));
    const QString url = Q(Server.Url("/page"));
    TBassMsgPacket* packet = Connect(url, false);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->ResultInfo().TaskResult(), trBassError);
    // GStreamer's own message and its debugging detail, at debug level.
    const QString prefix = QStringLiteral("debug: GStreamer Error in stream %1 from ").arg(url);
    // The log is polled for up to 5 s, since the line may be written after the packet arrives; the
    // '(' check looks for the debugging detail. On failure, every captured line is printed.
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            for (const QString& line : log.Lines())
                if (line.startsWith(prefix) && line.contains(QLatin1Char('(')))
                    return true;
            return false;
        },
        5000))
        << log.Lines().join(QLatin1Char('\n')).toStdString();
}
