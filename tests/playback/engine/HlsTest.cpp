// HLS stations played by the radio player: a live playlist whose segments appear over time is
// opened and played whether the station's address names it directly or a PLS or M3U playlist
// lists it; segments published later are fetched, and when the stream ends the session
// reconnects to the same address as after any other lost stream.

#include "EventLoop.h"
#include "PlaybackTestUtil.h"

#include "clsRadioPlayer.h"
#include "clsVolumeLink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

using namespace playbacktest;

namespace {

// Publishes the segments made by the test build as a live stream on a loopback server: the
// playlist at /hls/live.m3u8 shows a window of three segments and gains one more every
// second, until the last one is out; then the playlist ends (EXT-X-ENDLIST).
class LiveHlsPublisher {
public:
    explicit LiveHlsPublisher(testsupport::LoopbackHttpServer& server) : FServer(server) {
        std::ifstream in(testsupport::FixturePath("hls/tone.m3u8"));
        std::string line, duration;
        while (std::getline(in, line)) {
            if (line.rfind("#EXTINF:", 0) == 0) {
                duration = line;
            } else if (!line.empty() && line[0] != '#') {
                FSegments.push_back({duration, line});
                FServer.Route("/hls/" + line, testsupport::HttpResponse::Ok(
                                                  testsupport::ReadFileBytes(
                                                      testsupport::FixturePath("hls/" + line)),
                                                  "video/mp2t"));
            }
        }
        Publish(3);
    }
    ~LiveHlsPublisher() { Stop(); }

    void Start() {
        FThread = std::thread([this] {
            for (std::size_t n = 4; n <= FSegments.size() && !FStop; ++n) {
                for (int i = 0; i < 100 && !FStop; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (!FStop)
                    Publish(n);
            }
        });
    }
    void Stop() {
        FStop = true;
        if (FThread.joinable())
            FThread.join();
    }
    std::size_t SegmentCount() const { return FSegments.size(); }
    std::string Url() const { return FServer.Url("/hls/live.m3u8"); }

private:
    struct Segment {
        std::string Extinf, Name;
    };
    // The playlist with the first `n` segments out, of which the last three are listed.
    void Publish(std::size_t n) {
        const std::size_t first = n > 3 ? n - 3 : 0;
        std::ostringstream m3u8;
        m3u8 << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:"
             << first << "\n";
        for (std::size_t i = first; i < n; ++i)
            m3u8 << FSegments[i].Extinf << "\n" << FSegments[i].Name << "\n";
        if (n == FSegments.size())
            m3u8 << "#EXT-X-ENDLIST\n";
        FServer.Route("/hls/live.m3u8",
                      testsupport::HttpResponse::Ok(m3u8.str(), "application/vnd.apple.mpegurl"));
    }

    testsupport::LoopbackHttpServer& FServer;
    std::vector<Segment> FSegments;
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

class HlsTest : public BassTest {
protected:
    void SetUp() override {
        BassTest::SetUp();
        ASSERT_TRUE(Server.Start());
        Player = std::make_unique<TRadioPlayer>();
        Player->VolumeControl().SetUILink(&Link);
        Player->OnPlaybackStarted = [this](TRadioPlayer&, TStation& s) {
            Events << "started " + s.Name();
        };
        Player->OnPlaybackStopped = [this](TRadioPlayer&, TStation& s) {
            Events << "stopped " + s.Name();
        };
        Player->OnSourceResult = [this](TRadioSession&, TSessionSource& node) {
            Results << node.Location() + QLatin1Char(' ') + node.ResultInfo().ResultName() +
                           QLatin1Char(' ') + node.ResultInfo().ErrorMessage();
        };
    }
    void TearDown() override {
        Player.reset();
        BassTest::TearDown();
        Server.Stop();
    }
    bool Requested(const std::string& path) const {
        for (const auto& r : Server.Requests())
            if (r.Path == path)
                return true;
        return false;
    }

    testsupport::LoopbackHttpServer Server;
    TestVolumeLink Link;
    std::unique_ptr<TRadioPlayer> Player;
    QStringList Events;
    QStringList Results;
};

} // namespace

TEST_F(HlsTest, LiveStreamPlaysFromItsAddressOrFromAPlaylist) {
    const struct {
        const char* Name;
        std::string Path;  // the station's address on the server; empty: the HLS playlist
        std::string Body;  // the playlist there ("%s": the HLS address)
        bool PlayToTheEnd; // until the stream ends and the session reconnects
    } cases[] = {
        {"HLS address", "", "", true},
        {"HLS in PLS", "/list.pls", "[playlist]\nNumberOfEntries=1\nFile1=%s\nTitle1=HLS\n", false},
        {"HLS in M3U", "/list.m3u", "#EXTM3U\n#EXTINF:-1,HLS\n%s\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LiveHlsPublisher hls(Server);
        QString address = Q(hls.Url());
        if (!c.Path.empty()) {
            std::string body = c.Body;
            body.replace(body.find("%s"), 2, hls.Url());
            Server.Route(c.Path, testsupport::HttpResponse::Ok(body, "text/plain"));
            address = Q(Server.Url(c.Path));
        }
        Events.clear();
        Results.clear();
        hls.Start();
        Player->NewRadioSession(
            MakeStation({.UID = 100, .Name = c.Name, .Sources = {{1, address}}}), true);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return Player->State() == rpsPlaying; }, 15000))
            << Results.join(QLatin1String(" | ")).toStdString();
        TRadioSession* session = Player->CurrentSession();
        EXPECT_EQ(session->CurrentSource()->Location(), Q(hls.Url()));
        EXPECT_EQ(session->CurrentSource()->IsGenerated(), !c.Path.empty());
        // Segments that were published after the start are fetched.
        const std::string later = "/hls/segment" + std::to_string(hls.SegmentCount() - 2) + ".ts";
        EXPECT_TRUE(testsupport::WaitUntil([&] { return Requested(later); }, 15000));
        EXPECT_EQ(Player->State(), rpsPlaying);
        if (c.PlayToTheEnd) {
            // The playlist ended: the stream ends, and is opened again like a lost stream.
            ASSERT_TRUE(testsupport::WaitUntil(
                [&] { return Events.contains("stopped " + QString(c.Name)); }, 15000))
                << Results.join(QLatin1String(" | ")).toStdString();
            EXPECT_TRUE(testsupport::WaitUntil(
                [&] { return Events.count("started " + QString(c.Name)) == 2; }, 15000))
                << Events.join(QLatin1String(" | ")).toStdString();
            EXPECT_EQ(Player->CurrentSession()->CurrentSource()->Location(), Q(hls.Url()));
        }
        Player->Stop();
        EXPECT_EQ(LiveStreamCount(), 1); // the stopped one, kept until the next station
    }
    Player.reset();
    EXPECT_TRUE(testsupport::WaitUntil([] { return LiveStreamCount() == 0; }, 5000));
}
