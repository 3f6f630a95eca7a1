// The library against real servers started by the test: a private PulseAudio server (the tone
// really reaches the sound server; the global volume is the default sink's volume) and an
// Icecast 2 server fed by ffmpeg (a title set through the admin interface reaches the sync, and
// the server's burst to a new listener ends the buffering wait at once).

#include "AudioFixtures.h"
#include "BassTestUtil.h"
#include "EnvironmentScope.h"
#include "EventLoop.h"
#include "IcecastServer.h"
#include "LoopbackHttpServer.h"
#include "PulseServer.h"
#include "bassEffects.h"
#include "bassPulseVolume.h"
#include "clsBassConnectThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <thread>

using namespace basstest;
using namespace testsupport;

namespace {

class PulseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!PulseServer::Available())
            return;
        FPulse = new PulseServer;
        if (!FPulse->Start())
            FStartError = FPulse->Error();
        // Later tests of the same program go back to the no-sound output.
        FEnvironment = new EnvironmentScope;
        FEnvironment->Set("PULSE_SERVER", QString::fromStdString(FPulse->Address()));
        FEnvironment->Set("QUORVANEL_AUDIO_OUTPUT", QStringLiteral("pulse"));
    }
    static void TearDownTestSuite() {
        delete FEnvironment;
        FEnvironment = nullptr;
        delete FPulse;
        FPulse = nullptr;
    }
    void SetUp() override {
        if (!PulseServer::Available())
            GTEST_SKIP() << "pulseaudio, pactl or parec is not installed";
        ASSERT_TRUE(FStartError.empty()) << FStartError;
        ASSERT_TRUE(BASS_Init(BASS_DEVICE_DEFAULT, 44100, 0, 0, nullptr)) << BASS_ErrorGetCode();
        ASSERT_TRUE(FServer.Start());
    }
    void TearDown() override {
        BASS_Free();
        FServer.Stop();
    }
    static PulseServer* FPulse;
    static EnvironmentScope* FEnvironment;
    static std::string FStartError;
    LoopbackHttpServer FServer;
};

PulseServer* PulseTest::FPulse = nullptr;

// Plays the stream and waits until its left channel is loud.
bool PlayUntilLoud(HSTREAM h) {
    if (!BASS_ChannelPlay(h, BASS_FALSE))
        return false;
    return testsupport::WaitUntil(
        [&] {
            DWORD level = BASS_ChannelGetLevel(h);
            return level != DWORD(-1) && LeftLevel(level) > 10000;
        },
        5000);
}
EnvironmentScope* PulseTest::FEnvironment = nullptr;
std::string PulseTest::FStartError;

TEST_F(PulseTest, PlayedToneArrivesAtTheSoundServer) {
    IcyStream icy;
    icy.Audio = ReadFileBytes(FixturePath("tone.mp3"));
    FServer.RouteIcy("/radio", icy);
    HSTREAM h = OpenStream(FServer.Url("/radio"));
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    // Recording starts once the tone is being played out.
    ASSERT_TRUE(PlayUntilLoud(h));
    auto samples = FPulse->Record(1000);
    ASSERT_GT(samples.size(), 44100u) << "a second of stereo samples";
    double left = ChannelRms(samples, 0), right = ChannelRms(samples, 1);
    // A sine of 0.8 and 0.2 of full scale has an RMS of about 18500 and 4600.
    EXPECT_GT(left, 12000);
    EXPECT_GT(right, 2500);
    EXPECT_GT(left, 3 * right);
    DWORD level = BASS_ChannelGetLevel(h);
    EXPECT_GT(LeftLevel(level), RightLevel(level));
    BASS_StreamFree(h);
}

// The playback buffer setting is the sound server's buffer for the stream: the audio it holds
// ahead of what is heard grows with the setting and stays within it.
TEST_F(PulseTest, PlaybackBufferIsTheSoundServersBuffer) {
    IcyStream icy;
    icy.Audio = ReadFileBytes(FixturePath("tone.mp3"));
    FServer.RouteIcy("/radio", icy);
    std::map<int, long> heldUs;
    for (int bufferMs : {200, 1500}) {
        SCOPED_TRACE(bufferMs);
        ASSERT_TRUE(BASS_SetConfig(BASS_CONFIG_BUFFER, DWORD(bufferMs)));
        ASSERT_TRUE(BASS_SetConfig(BASS_CONFIG_UPDATEPERIOD, 50));
        HSTREAM h = OpenStream(FServer.Url("/radio"));
        ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
        ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
        long& latencyUs = heldUs[bufferMs];
        std::string listing;
        EXPECT_TRUE(testsupport::WaitUntil(
            [&] {
                listing = FPulse->Pactl({"list", "sink-inputs"});
                std::size_t at = listing.find("Buffer Latency: ");
                latencyUs = at == std::string::npos ? -1 : std::atol(listing.c_str() + at + 16);
                return latencyUs > bufferMs * 1000 * 4 / 10;
            },
            5000))
            << listing;
        EXPECT_LT(latencyUs, bufferMs * 1000 * 11 / 10) << listing;
        EXPECT_TRUE(BASS_StreamFree(h));
    }
    EXPECT_GT(heldUs[1500], 3 * heldUs[200]);
}

// The alarm's own sound, made without any server or file, arrives at the sound server in
// beeps: loud 100 ms blocks and silent gaps.
TEST_F(PulseTest, AlarmToneArrivesAtTheSoundServerInBeeps) {
    HSTREAM h = BASS_StreamCreateTone(880, BASS_TONE_ALARM);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(PlayUntilLoud(h));
    auto samples = FPulse->Record(2000);
    ASSERT_GT(samples.size(), 2u * 44100u) << "a second of stereo samples at least";
    // 20 ms blocks: some carry a beep at half of full scale (RMS about 11500), some are quiet
    int loud = 0, quiet = 0;
    const std::size_t block = 2 * 882;
    for (std::size_t at = 0; at + block <= samples.size(); at += block) {
        std::vector<std::int16_t> part(samples.begin() + long(at),
                                       samples.begin() + long(at + block));
        const double rms = ChannelRms(part, 0);
        loud += rms > 8000;
        quiet += rms < 100;
    }
    EXPECT_GT(loud, 10);
    EXPECT_GT(quiet, 10);
    BASS_StreamFree(h);
}

TEST_F(PulseTest, GlobalVolumeIsTheDefaultSinkVolume) {
    ASSERT_TRUE(BASS_SetVolume(0.25f));
    EXPECT_EQ(FPulse->SinkVolumePercent(), 25);
    EXPECT_NEAR(BASS_GetVolume(), 0.25f, 0.001f);
    FPulse->SetSinkVolumePercent(60);
    EXPECT_NEAR(BASS_GetVolume(), 0.60f, 0.001f);
    FPulse->SetSinkVolumePercent(130); // beyond the normal volume reads as full
    EXPECT_FLOAT_EQ(BASS_GetVolume(), 1.0f);
    ASSERT_TRUE(BASS_SetVolume(1.0f));
    EXPECT_EQ(FPulse->SinkVolumePercent(), 100);
}

TEST_F(PulseTest, ServerThatStopsAnsweringHoldsUpOnlyTheFirstVolumeCall) {
    ASSERT_TRUE(BASS_SetVolume(0.4f));
    ASSERT_NEAR(BASS_GetVolume(), 0.4f, 0.001f);
    FPulse->Pause();
    struct Resume {
        ~Resume() { FPulse->Resume(); }
    } resume;

    // The volume poll keeps asking: the first call waits a moment for the frozen server, the
    // others answer at once from what is known, and a new volume is taken without waiting.
    const int runOutBefore = bassimpl::TPulseVolume::WaitsRunOut();
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(BASS_GetVolume(), 0.4f, 0.001f);
    EXPECT_TRUE(BASS_SetVolume(0.7f));
    EXPECT_NEAR(BASS_GetVolume(), 0.7f, 0.001f);
    // Every read of the server's volume used to wait for an answer.
    EXPECT_EQ(bassimpl::TPulseVolume::WaitsRunOut() - runOutBefore, 1);

    FPulse->Resume();
    // The volume set while the server was frozen reaches it once it answers again.
    int percent = -1;
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return (percent = FPulse->SinkVolumePercent()) == 70; }, 20000))
        << percent;
    FPulse->SetSinkVolumePercent(55);
    float volume = -1;
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return std::abs((volume = BASS_GetVolume()) - 0.55f) <= 0.001f; }, 20000))
        << volume;
}

TEST(IcecastTest, TitlesReachTheMetadataSyncAndTheBurstEndsTheBufferingWait) {
    if (!IcecastServer::Available())
        GTEST_SKIP() << "icecast2 or ffmpeg is not installed";
    IcecastServer icecast;
    ASSERT_TRUE(icecast.Start()) << icecast.Error();
    ASSERT_TRUE(icecast.StartSource("/live.mp3", FixturePath("tone.mp3")));
    const auto sourceStarted = std::chrono::steady_clock::now();
    ASSERT_TRUE(BASS_Init(BASS_DEVICE_NOSOUND, 44100, 0, 0, nullptr));
    EventLog log;
    HSTREAM h = OpenStream(icecast.Url("/live.mp3"), nullptr, &RecordDownload, &log);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    EXPECT_TRUE(log.WaitForEvent("status:HTTP/1.0 200 OK", 0));
    auto icy = SplitTagList(BASS_ChannelGetTags(h, BASS_TAG_ICY));
    EXPECT_NE(std::find_if(icy.begin(), icy.end(),
                           [](const std::string& t) { return t.rfind("icy-metaint:", 0) == 0; }),
              icy.end());
    ASSERT_NE(BASS_ChannelSetSync(h, BASS_SYNC_META, 0, &RecordMeta, &log), 0u);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    const std::string title = "Loopback Artist - Live \"Take\" Ü";
    ASSERT_TRUE(icecast.SetTitle("/live.mp3", title));
    EXPECT_TRUE(log.WaitFor(
        [&](const std::string& e) { return e.rfind("meta:StreamTitle='" + title + "';", 0) == 0; },
        15000));
    BASS_StreamFree(h);

    // Once the server holds its full burst (64 KB, over 4 s of the stream), a new listener gets
    // it on connecting, which fills the network buffer: the connect worker's wait for the buffer
    // ends at once.
    std::this_thread::sleep_until(sourceStarted + std::chrono::milliseconds(4500));
    h = OpenStream(icecast.Url("/live.mp3"));
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    std::vector<Cardinal> reports;
    RunBufferingProgress([h](Cardinal mode) { return BASS_StreamGetFilePosition(h, mode); },
                         [&](Cardinal percent) { reports.push_back(percent); },
                         [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
    // The burst ends the wait (whatever was reported while it arrived), not the count.
    ASSERT_FALSE(reports.empty());
    EXPECT_GT(reports.back(), 75u) << reports.size() << " reports";
    EXPECT_TRUE(
        std::all_of(reports.begin(), reports.end() - 1, [](Cardinal p) { return p <= 75; }));
    BASS_StreamFree(h);
    BASS_Free();
}

} // namespace
