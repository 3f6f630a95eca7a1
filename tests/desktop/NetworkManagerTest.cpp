// The player waiting for the network hears NetworkManager through Qt's network information: a
// stand-in NetworkManager on the private system bus reports the network gone and back.

#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "PlaybackTestUtil.h"
#include "SystemBusSupport.h"
#include "clsRadioPlayer.h"
#include "clsSystemReachability.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace playbacktest;
using testsupport::WaitUntil;

namespace {

class NetworkManagerTest : public BassTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(desktoptest::PrivateSystemBusAddress().empty())
            << "no private system bus (dbus-daemon)";
        BassTest::SetUp();
    }
};

} // namespace

TEST_F(NetworkManagerTest, ThePlayerResumesWhenNetworkManagerReportsTheNetwork) {
    desktoptest::StandInService manager(QStringLiteral("standin_networkmanager.py"),
                                        {QStringLiteral("offline")});
    ASSERT_TRUE(manager.Ready()) << manager.Problem().toStdString();

    TSystemReachability reachability;
    if (reachability.Backend() != QStringLiteral("networkmanager"))
        GTEST_SKIP() << "Qt's NetworkManager backend did not load (backend: \""
                     << reachability.Backend().toStdString() << "\")";
    ASSERT_EQ(NetworkReachability(), &reachability);
    ASSERT_TRUE(WaitUntil([&] { return reachability.Reachability() == nrOffline; }, 10000));

    const std::uint16_t port = testsupport::UnusedLoopbackPort();
    const QString address = QStringLiteral("http://127.0.0.1:%1/live").arg(port);
    TestVolumeLink link;
    TRadioPlayer player;
    player.VolumeControl().SetUILink(&link);
    player.NewRadioSession(MakeStation("Far Away", {{1, address}}), true);
    ASSERT_TRUE(WaitUntil([&] { return player.WaitingForNetwork(); }, 30000));

    testsupport::LoopbackHttpServer server;
    server.RouteIcy("/live", ToneStream());
    ASSERT_TRUE(server.Start(port));
    QElapsedTimer clock;
    clock.start();
    manager.Command(QStringLiteral("online"));
    ASSERT_TRUE(WaitUntil([&] { return player.State() == rpsPlaying; }, 30000));
    std::printf("[ measured ] NetworkManager reported the network back -> playing: %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    EXPECT_EQ(reachability.Reachability(), nrOnline);
    EXPECT_FALSE(player.WaitingForNetwork());
    server.Stop();
}
