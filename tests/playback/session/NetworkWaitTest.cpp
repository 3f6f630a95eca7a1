// A station that fails because no server can be reached is not given up: the player waits for
// the network and plays the station again once it is back, found by retrying at growing
// intervals or told by the system. Failures that are a server's own end the play as before.

#include "EnvironmentScope.h"
#include "EventLoop.h"
#include "NetworkWaitSupport.h"
#include "PlaybackTestUtil.h"
#include "PulseServer.h"
#include "clsNetworkReachability.h"
#include "clsPlaybackWait.h"
#include "clsRadioPlayer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace playbacktest;
using testsupport::WaitUntil;

// ---- The wait on its own -------------------------------------------------------------------

TEST(NetworkWait, IntervalsGrowToAMinuteAndTheNetworkCutsThemShort) {
    int retries = 0;
    TPlaybackWait wait([&] { ++retries; });
    TManualReachability network(nrOffline);
    wait.Begin(wrNetwork, &network);
    EXPECT_TRUE(wait.Waiting());
    EXPECT_EQ(wait.IntervalMs(), 2000);

    // Announced online while no attempt runs: the retry starts at once.
    network.Set(nrOnline);
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(wait.Attempting());

    // Failed attempts lengthen the pause: 4, 8, 16, 32, then a minute at most.
    const int expected[] = {4000, 8000, 16000, 32000, 60000, 60000};
    for (int ms : expected) {
        wait.AttemptFailed();
        EXPECT_FALSE(wait.Attempting());
        EXPECT_EQ(wait.IntervalMs(), ms);
    }

    // Going offline and back while an attempt runs: the attempt is not interrupted, but should
    // it fail, the next follows at once (it may have begun before the network came back).
    network.Set(nrOffline);
    network.Set(nrOnline);
    EXPECT_EQ(retries, 2);
    network.Set(nrOffline);
    network.Set(nrOnline); // during the attempt
    EXPECT_EQ(retries, 2);
    wait.AttemptFailed();
    ASSERT_TRUE(WaitUntil([&] { return retries == 3; }, 10000));
    EXPECT_EQ(wait.IntervalMs(), 2000);

    // After End nothing more happens, whatever the network does.
    wait.End();
    EXPECT_FALSE(wait.Waiting());
    network.Set(nrOffline);
    network.Set(nrOnline);
    EXPECT_EQ(retries, 3);
}

TEST(NetworkWait, WithoutASourceTheFirstRetryComesAfterTwoSeconds) {
    int retries = 0;
    TPlaybackWait wait([&] { ++retries; });
    wait.Begin(wrNetwork, nullptr);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitUntil([&] { return retries == 1; }, 20000));
    EXPECT_GE(clock.elapsed(), 1900); // never early; late is fine on a busy machine
}

// ---- The player ----------------------------------------------------------------------------

namespace {

class NetworkWaitPlayerTest : public BassTest {
protected:
    void SetUp() override {
        BassTest::SetUp();
        Port = testsupport::UnusedLoopbackPort();
        Server.RouteIcy("/live", ToneStream());
        Server.Route("/missing", testsupport::HttpResponse::Status(404, "Not Found"));
        Player = std::make_unique<TRadioPlayer>();
        Player->VolumeControl().SetUILink(&Link);
        Player->OnStationFailure = [this](TRadioPlayer&, TStation&, const QString& reason) {
            Failures << reason;
        };
        Player->OnConnectStatus = [this](TRadioPlayer&, const TLocalText& text) {
            Statuses << text.English();
        };
        Player->OnPlaybackStarted = [this](TRadioPlayer&, TStation&) { ++Starts; };
    }
    void TearDown() override {
        SetNetworkReachability(nullptr);
        Player.reset();
        Server.Stop();
        BassTest::TearDown();
    }

    // The address of the server that is down now and comes back on the same port.
    QString Address(const char* path = "/live") const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Port).arg(QLatin1String(path));
    }
    void Play(std::initializer_list<TSourceRow> sources) {
        Player->NewRadioSession(MakeStation({.UID = 100, .Name = "Far Away", .Sources = sources}),
                                true);
    }
    bool WaitForTheWait() {
        return WaitUntil([&] { return Player->WaitingForNetwork(); }, 30000);
    }
    bool WaitForPlay() {
        return WaitUntil([&] { return Player->State() == rpsPlaying; }, 30000);
    }

    std::uint16_t Port = 0;
    testsupport::LoopbackHttpServer Server;
    TestVolumeLink Link;
    std::unique_ptr<TRadioPlayer> Player;
    QStringList Failures;
    QStringList Statuses;
    int Starts = 0;
};

} // namespace

TEST_F(NetworkWaitPlayerTest, ComesBackByItselfWhenNobodyReportsTheNetwork) {
    LogCapture log;
    Play({{1, Address()}});
    ASSERT_TRUE(WaitForTheWait());
    EXPECT_EQ(Player->State(), rpsConnecting); // still trying, so Stop is offered
    EXPECT_TRUE(Failures.isEmpty());
    EXPECT_EQ(Statuses.last(), QStringLiteral("Waiting for the network"));
    EXPECT_FALSE(log.Lines().filter(QStringLiteral("waiting for the network")).isEmpty());

    ASSERT_TRUE(Server.Start(Port));
    ASSERT_TRUE(WaitForPlay()) << log.Lines().join('\n').toStdString();
    EXPECT_FALSE(Player->WaitingForNetwork());
    EXPECT_EQ(Starts, 1);
    EXPECT_TRUE(Failures.isEmpty());
    EXPECT_EQ(LiveStreamCount(), 1);
}

TEST_F(NetworkWaitPlayerTest, PlaysAsSoonAsTheSystemReportsTheNetwork) {
    TManualReachability network(nrOffline);
    SetNetworkReachability(&network);
    Play({{1, Address()}, {2, Address("/other")}});
    ASSERT_TRUE(WaitForTheWait());

    ASSERT_TRUE(Server.Start(Port));
    QElapsedTimer clock;
    clock.start();
    network.Set(nrOnline);
    ASSERT_TRUE(WaitForPlay());
    std::printf("[ measured ] network reported back -> playing: %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    EXPECT_EQ(Player->CurrentSession()->CurrentSource()->Location(), Address());
}

TEST_F(NetworkWaitPlayerTest, RetriesWhileOfflineDoNotCountAgainstTheSources) {
    TManualReachability network(nrOffline);
    SetNetworkReachability(&network);
    int results = 0;
    Player->OnSourceResult = [&](TRadioSession&, TSessionSource&) { ++results; };
    Play({{1, Address()}});
    ASSERT_TRUE(WaitForTheWait());
    const TSessionSource& source = Player->CurrentSession()->SourceRoot().First()->SessionSource();
    EXPECT_EQ(source.ErrorCount(), 1);
    // The system says the network is back, but the server still refuses: a retry that fails.
    network.Set(nrOnline);
    ASSERT_TRUE(WaitUntil([&] { return results >= 2 && Player->WaitingForNetwork(); }, 30000));
    EXPECT_EQ(source.ErrorCount(), 1);
}

TEST_F(NetworkWaitPlayerTest, AServersOwnFailureEndsThePlayAsBefore) {
    ASSERT_TRUE(Server.Start(Port));
    struct Case {
        const char* Name;
        std::initializer_list<TSourceRow> Sources;
    };
    const QString refused =
        QStringLiteral("http://127.0.0.1:%1/x").arg(testsupport::UnusedLoopbackPort());
    // A 404 alone, and a 404 beside a refused connection: a server answered, so the network
    // is there.
    for (const bool withRefused : {false, true}) {
        Failures.clear();
        if (withRefused)
            Play({{1, refused, 0, 256}, {2, Address("/missing"), 0, 128}});
        else
            Play({{1, Address("/missing")}});
        ASSERT_TRUE(WaitUntil([&] { return !Failures.isEmpty(); }, 30000)) << withRefused;
        EXPECT_EQ(Failures.last(), QStringLiteral("All sources for this station have failed"));
        EXPECT_FALSE(Player->WaitingForNetwork());
        EXPECT_EQ(Player->State(), rpsReady);
    }
}

TEST_F(NetworkWaitPlayerTest, StopOrAnotherStationEndsTheWait) {
    TManualReachability network(nrOffline);
    SetNetworkReachability(&network);
    for (const bool stop : {true, false}) {
        Play({{1, Address()}});
        ASSERT_TRUE(WaitForTheWait()) << stop;
        if (stop) {
            Player->Stop();
            EXPECT_EQ(Player->State(), rpsStopped);
        } else {
            Player->NewRadioSession(
                MakeStation({.UID = 100, .Name = "Other", .Sources = {{9, Address("/missing")}}}),
                false);
            EXPECT_EQ(Player->State(), rpsReady);
        }
        EXPECT_FALSE(Player->WaitingForNetwork()) << stop;
        // The network's return starts nothing.
        network.Set(nrOnline);
        EXPECT_FALSE(Player->WaitingForNetwork());
        EXPECT_NE(Player->State(), rpsConnecting) << stop;
        network.Set(nrOffline);
    }
}

TEST_F(NetworkWaitPlayerTest, AStreamLostWithTheNetworkPlaysAgainWhenItReturns) {
    ASSERT_TRUE(Server.Start(Port));
    Play({{1, Address()}});
    ASSERT_TRUE(WaitForPlay());
    Server.Stop(); // the network goes: the stream ends, and reconnecting is refused
    ASSERT_TRUE(WaitUntil([&] { return Player->WaitingForNetwork(); }, 60000));
    EXPECT_TRUE(Failures.isEmpty());
    ASSERT_TRUE(Server.Start(Port));
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(Starts, 2);
    EXPECT_EQ(LiveStreamCount(), 1);
}

// The same at a real sound server: how long from the network's return until the station is
// heard. Measured and printed, not judged.
class NetworkWaitSoundTest : public OptionsTest {};

TEST_F(NetworkWaitSoundTest, SoundReturnsAtTheSoundServer) {
    if (!testsupport::PulseServer::Available())
        GTEST_SKIP() << "pulseaudio, pactl or parec is not installed";
    testsupport::PulseServer pulse;
    ASSERT_TRUE(pulse.Start()) << pulse.Error();
    testsupport::EnvironmentScope environment;
    environment.Set("PULSE_SERVER", QString::fromStdString(pulse.Address()));
    environment.Set("QUORVANEL_AUDIO_OUTPUT", QStringLiteral("pulse"));
    InitializeBass(0);
    ConfigureBass();
    {
        TManualReachability network(nrOffline);
        SetNetworkReachability(&network);
        StationBehindALostNetwork station;
        ASSERT_TRUE(station.PlayUntilWaiting());
        ASSERT_TRUE(station.ServerBack());
        QElapsedTimer clock;
        clock.start();
        network.Set(nrOnline);
        ASSERT_TRUE(WaitUntil(
            [&] {
                const DWORD level = BASS_ChannelGetLevel(station.Player.AudioStreamHandle());
                return station.Player.State() == rpsPlaying && level != DWORD(-1) &&
                       int(level & 0xFFFF) > 1000;
            },
            30000));
        std::printf("[ measured ] network reported back -> sound at the sound server: %lld ms\n",
                    static_cast<long long>(clock.elapsed()));
        SetNetworkReachability(nullptr);
    }
    FreeBass(false);
}
