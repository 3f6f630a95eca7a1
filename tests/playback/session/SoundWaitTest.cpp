// The sound server stops under a playing station and comes back: the player says that there is
// no sound output, stays responsive, keeps the volume and the mute, counts nothing against the
// station's sources, and is heard at the sink again once the server is back. Against a private
// PulseAudio and a private PipeWire (its PulseAudio service), each with a loopback stream.
// And a switch of station, heard at the sink.

#include "EnvironmentScope.h"
#include "EventLoop.h"
#include "PipeWireServer.h"
#include "PlaybackTestUtil.h"
#include "PulseServer.h"
#include "clsRadioPlayer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

using namespace playbacktest;
using testsupport::PulseProtocolServer;
using testsupport::WaitUntil;

namespace {

enum class TServerKind { PulseAudio, PipeWire };

std::unique_ptr<PulseProtocolServer> MakeServer(TServerKind kind, std::string& missing) {
    if (kind == TServerKind::PulseAudio) {
        if (!testsupport::PulseServer::Available())
            missing = "pulseaudio, pactl or parec is not installed";
        return std::make_unique<testsupport::PulseServer>();
    }
    if (!testsupport::PipeWireServer::Available())
        missing = "pipewire, wireplumber, pipewire-pulse, dbus-daemon, pactl or parec is not "
                  "installed";
    return std::make_unique<testsupport::PipeWireServer>();
}

const char* KindName(TServerKind kind) {
    return kind == TServerKind::PulseAudio ? "PulseAudio" : "PipeWire";
}

// The tone's left channel is at 0.8 of full scale: heard, even at a lower volume, far above
// this; silence far below.
constexpr double kHeardRms = 1000;
constexpr double kSilentRms = 50;

double LeftRmsAtSink(const PulseProtocolServer& server, int ms = 400) {
    return testsupport::ChannelRms(server.Record(ms), 0);
}

// A server and the audio library on it, with a loopback station of two tone streams.
class SoundServerFixture : public OptionsTest {
protected:
    // Starts the server of `kind` and the library on it; skips when the server is missing.
    void StartOn(TServerKind kind) {
        std::string missing;
        Server = MakeServer(kind, missing);
        if (!missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(Server->Start()) << Server->Error();
        Environment.Set("PULSE_SERVER", QString::fromStdString(Server->Address()));
        Environment.Set("QUORVANEL_AUDIO_OUTPUT", QStringLiteral("pulse"));
        InitializeBass(0);
        ConfigureBass();
        BassStarted = true;
        ASSERT_TRUE(Stream.Start());
        Stream.RouteIcy("/live", ToneStream());
        Stream.RouteIcy("/other", ToneStream());
    }
    void TearDown() override {
        if (BassStarted)
            FreeBass(false);
        Stream.Stop();
        Server.reset();
        OptionsTest::TearDown();
    }
    QString Address(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Stream.Port()).arg(QLatin1String(path));
    }

    std::unique_ptr<PulseProtocolServer> Server;
    testsupport::EnvironmentScope Environment;
    testsupport::LoopbackHttpServer Stream;
    bool BassStarted = false;
};

auto ServerName = [](const auto& info) { return std::string(KindName(info.param)); };

} // namespace

// ---- The audio library ---------------------------------------------------------------------

class SoundOutputEngineTest : public SoundServerFixture,
                              public ::testing::WithParamInterface<TServerKind> {
protected:
    void SetUp() override {
        SoundServerFixture::SetUp();
        StartOn(GetParam());
    }
};

// A playing stream whose server stops ends with its own reason, a stream opened meanwhile fails
// with the driver error (not as the address's fault), and the output is found again once the
// server is back.
TEST_P(SoundOutputEngineTest, TheOutputsLossIsToldApartFromTheStreams) {
    HSTREAM stream =
        BASS_StreamCreateURL(Address("/live").utf16(), 0, BASS_UNICODE, nullptr, nullptr);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    std::atomic<DWORD> reason{0};
    ASSERT_NE(BASS_ChannelSetSync(
                  stream, BASS_SYNC_ENDSTALL, 0,
                  [](HSYNC, DWORD, DWORD data, void* user) {
                      static_cast<std::atomic<DWORD>*>(user)->store(data);
                  },
                  &reason),
              0u);
    ASSERT_TRUE(BASS_ChannelPlay(stream, BASS_FALSE));
    ASSERT_TRUE(WaitUntil([&] { return LeftRmsAtSink(*Server) > kHeardRms; }, 20000));
    EXPECT_TRUE(BASS_OutputAvailable(1000));

    Server->Stop();
    ASSERT_TRUE(WaitUntil([&] { return reason.load() != 0; }, 20000));
    EXPECT_EQ(reason.load(), BASS_ENDSTALL_OUTPUT);
    EXPECT_FALSE(BASS_OutputAvailable(1000));
    EXPECT_FALSE(
        BASS_StreamCreateURL(Address("/other").utf16(), 0, BASS_UNICODE, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DRIVER);
    EXPECT_FALSE(BASS_ErrorUnreachable());
    BASS_StreamFree(stream);

    ASSERT_TRUE(Server->Start()) << Server->Error();
    EXPECT_TRUE(BASS_OutputAvailable(2000));
    stream = BASS_StreamCreateURL(Address("/other").utf16(), 0, BASS_UNICODE, nullptr, nullptr);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, BASS_FALSE));
    EXPECT_TRUE(WaitUntil([&] { return LeftRmsAtSink(*Server) > kHeardRms; }, 20000));
    BASS_StreamFree(stream);
}

// The system volume set before and during the outage: reads never wait for the server that is
// gone, and the server that comes back gets the volume last set.
TEST_P(SoundOutputEngineTest, TheSystemVolumeIsKeptAcrossARestart) {
    ASSERT_TRUE(BASS_SetVolume(0.4f));
    ASSERT_EQ(Server->SinkVolumePercent(), 40);
    Server->Stop();
    EXPECT_NEAR(BASS_GetVolume(), 0.4f, 0.001f);
    EXPECT_TRUE(BASS_SetVolume(0.3f));
    EXPECT_NEAR(BASS_GetVolume(), 0.3f, 0.001f);

    ASSERT_TRUE(Server->Start()) << Server->Error();
    // The poll of the volume finds the server back and gives it the volume.
    int percent = -1;
    EXPECT_TRUE(WaitUntil(
        [&] {
            EXPECT_NEAR(BASS_GetVolume(), 0.3f, 0.001f);
            return (percent = Server->SinkVolumePercent()) == 30;
        },
        20000))
        << percent;
    // From then on the server's own changes are read again.
    Server->SetSinkVolumePercent(55);
    EXPECT_TRUE(WaitUntil([&] { return std::abs(BASS_GetVolume() - 0.55f) <= 0.001f; }, 20000));
}

INSTANTIATE_TEST_SUITE_P(Servers, SoundOutputEngineTest,
                         ::testing::Values(TServerKind::PulseAudio, TServerKind::PipeWire),
                         ServerName);

// ---- The player ----------------------------------------------------------------------------

namespace {

struct TOutage {
    TServerKind Server;
    // Short: three seconds. Long: until the player has tried again more often than a lost
    // stream is reconnected and than the station has further sources, which used to end the
    // play for good.
    bool Long;
};

std::string OutageName(const ::testing::TestParamInfo<TOutage>& info) {
    return std::string(KindName(info.param.Server)) + (info.param.Long ? "Long" : "Short");
}

} // namespace

class SoundOutageTest : public SoundServerFixture, public ::testing::WithParamInterface<TOutage> {
protected:
    void SetUp() override {
        SoundServerFixture::SetUp();
        StartOn(GetParam().Server);
        if (IsSkipped() || HasFatalFailure())
            return;
        RadioOptions().Volume()->SetControlMode(vmGlobal);
        Player = std::make_unique<TRadioPlayer>();
        Player->VolumeControl().SetUILink(&Link);
        Player->OnStationFailure = [this](TRadioPlayer&, TStation&, const QString& reason) {
            Failures << reason;
        };
        Player->OnConnectStatus = [this](TRadioPlayer&, const TLocalText& status) {
            const QString& text = status.English();
            Statuses << text;
            if (text == QStringLiteral("Waiting for the sound output"))
                ++OutputWaits;
        };
    }
    void TearDown() override {
        Player.reset();
        SoundServerFixture::TearDown();
    }
    void SetVolume(Integer position) {
        Link.Value = position;
        Player->VolumeControl().ChangeVolume(position);
    }
    std::string Log() const { return FLog.Lines().join('\n').toStdString(); }

    TestVolumeLink Link; // outlives the player, which shows its volume there
    std::unique_ptr<TRadioPlayer> Player;
    QStringList Failures;
    QStringList Statuses;
    int OutputWaits = 0; // the wait's start and every retry that failed for the output
    LogCapture FLog;
};

TEST_P(SoundOutageTest, PlaysAgainWithVolumeAndMuteOnceTheServerIsBack) {
    const TOutage outage = GetParam();
    Player->NewRadioSession(
        MakeStation({.UID = 100,
                     .Name = "Loopback",
                     .Sources = {{1, Address("/live")}, {2, Address("/other")}}}),
        true);
    ASSERT_TRUE(WaitUntil([&] { return Player->State() == rpsPlaying; }, 30000)) << Log();
    SetVolume(90);
    ASSERT_TRUE(WaitUntil([&] { return LeftRmsAtSink(*Server) > kHeardRms; }, 20000));
    ASSERT_EQ(Server->SinkVolumePercent(), 90);
    if (outage.Long)
        Player->VolumeControl().SetIsMute(true);

    Server->Stop();
    ASSERT_TRUE(WaitUntil([&] { return Player->WaitingForSoundOutput(); }, 30000)) << Log();
    EXPECT_EQ(Player->State(), rpsConnecting); // Stop is offered
    EXPECT_EQ(Statuses.last(), QStringLiteral("Waiting for the sound output"));
    EXPECT_FALSE(FLog.Lines().filter(QStringLiteral("waiting for the sound output")).isEmpty());
    // The user turns the volume down meanwhile, and the main thread goes on turning.
    SetVolume(80);
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    EXPECT_TRUE(WaitUntil([&] { return turned; }, 10000));
    if (outage.Long) {
        // The wait's start, then failed retries for each reconnect and the other source.
        const int enough = 1 + TRadioSession::MaxReconnectAttempts + 1;
        EXPECT_TRUE(WaitUntil([&] { return OutputWaits >= enough; }, 240000)) << Log();
        EXPECT_TRUE(Player->WaitingForSoundOutput());
    } else {
        testsupport::PumpEvents(3000);
    }
    EXPECT_EQ(Player->State(), rpsConnecting);

    ASSERT_TRUE(Server->Start()) << Server->Error();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitUntil([&] { return Player->State() == rpsPlaying; }, 60000)) << Log();
    const qint64 playing = clock.elapsed();
    EXPECT_FALSE(Player->WaitingForSoundOutput());
    // The audio reaching the sound output, as the stream's own level meter sees it (the
    // recorder at the sink takes a while to start, so it is checked, not timed).
    qint64 sounding = -1;
    if (!outage.Long && WaitUntil(
                            [&] {
                                const DWORD level =
                                    BASS_ChannelGetLevel(Player->AudioStreamHandle());
                                return level != DWORD(-1) && int(level & 0xFFFF) > 1000;
                            },
                            30000))
        sounding = clock.elapsed();
    if (outage.Long) {
        // Still muted: the stream plays at no volume, and the sink is silent.
        float volume = -1;
        EXPECT_TRUE(
            BASS_ChannelGetAttribute(Player->AudioStreamHandle(), BASS_ATTRIB_VOL, &volume));
        EXPECT_EQ(volume, 0.0f);
        EXPECT_LT(LeftRmsAtSink(*Server), kSilentRms);
        Player->VolumeControl().SetIsMute(false);
    }
    ASSERT_TRUE(WaitUntil([&] { return LeftRmsAtSink(*Server, 200) > kHeardRms; }, 30000));
    std::printf("[ measured ] %s back -> playing: %lld ms, -> sound at the output: %lld ms, "
                "-> recorded at the sink: %lld ms%s\n",
                KindName(outage.Server), static_cast<long long>(playing),
                static_cast<long long>(sounding), static_cast<long long>(clock.elapsed()),
                outage.Long ? " (after unmuting)" : "");
    // The volume set during the outage reached the server that came back.
    int percent = -1;
    EXPECT_TRUE(WaitUntil([&] { return (percent = Server->SinkVolumePercent()) == 80; }, 20000))
        << percent;
    EXPECT_EQ(Link.Value, 80);
    // Nothing was charged to the sources, and the station goes on at its first one.
    EXPECT_TRUE(Failures.isEmpty());
    const TSessionSourceList& sources = Player->CurrentSession()->SourceRoot();
    EXPECT_EQ(Player->CurrentSession()->CurrentSource(), &sources.First()->SessionSource());
    for (const TLinkItem* item = sources.First(); item != nullptr; item = item->Next())
        EXPECT_EQ(item->SessionSource().ErrorCount(), 0)
            << item->SessionSource().Location().toStdString();
    EXPECT_EQ(LiveStreamCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Outages, SoundOutageTest,
                         ::testing::Values(TOutage{TServerKind::PulseAudio, false},
                                           TOutage{TServerKind::PulseAudio, true},
                                           TOutage{TServerKind::PipeWire, false},
                                           TOutage{TServerKind::PipeWire, true}),
                         OutageName);

// ---- Switching stations --------------------------------------------------------------------

// The station playing is silent from the moment another is asked for, while the new one still
// connects (its server reads the request and answers nothing); the old stream is gone from the
// library at once and its connection closes soon after, off the main thread.
TEST_F(SoundServerFixture, AnotherStationSilencesTheOneThatPlaysAtOnce) {
    StartOn(TServerKind::PulseAudio);
    if (IsSkipped() || HasFatalFailure())
        return;
    testsupport::HttpResponse silent;
    silent.Mode = testsupport::HttpResponse::Delivery::Silent;
    Stream.Route("/silent", silent);
    TestVolumeLink link; // outlives the player, which shows its volume there
    TRadioPlayer player;
    player.VolumeControl().SetUILink(&link);
    player.NewRadioSession(
        MakeStation({.UID = 100, .Name = "Playing", .Sources = {{1, Address("/live")}}}), true);
    ASSERT_TRUE(WaitUntil([&] { return player.State() == rpsPlaying; }, 30000));
    ASSERT_TRUE(WaitUntil([&] { return LeftRmsAtSink(*Server) > kHeardRms; }, 20000));

    player.NewRadioSession(
        MakeStation({.UID = 101, .Name = "Connecting", .Sources = {{1, Address("/silent")}}}),
        true);
    EXPECT_EQ(LiveStreamCount(), 0);
    EXPECT_LT(LeftRmsAtSink(*Server), kSilentRms);
    EXPECT_EQ(player.State(), rpsConnecting);
    // Only the new station's request stays open.
    EXPECT_TRUE(WaitUntil([&] { return Stream.ConnectionsOpen() == 1; }, 20000))
        << Stream.ConnectionsOpen();
}
