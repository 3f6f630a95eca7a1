// The player waiting for the network hears NetworkManager through Qt's network information: a
// stand-in NetworkManager on the private system bus reports the network gone and back.

#include "EventLoop.h"
#include "NetworkWaitSupport.h"
#include "SystemBusSupport.h"
#include "clsSystemReachability.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace playbacktest;
using testsupport::WaitUntil;

namespace {

// Fails rather than skips when no private system bus exists, and checks this before the base setup
// runs.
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
    // Started in the offline state; Command switches it later.
    desktoptest::StandInService manager(QStringLiteral("standin_networkmanager.py"),
                                        {QStringLiteral("offline")});
    ASSERT_TRUE(manager.Ready()) << manager.Problem().toStdString();

    TSystemReachability reachability;
    // Skipped, not failed, when Qt loaded any other backend, since the rest only means something
    // with NetworkManager's.
    if (reachability.Backend() != QStringLiteral("networkmanager"))
        GTEST_SKIP() << "Qt's NetworkManager backend did not load (backend: \""
                     << reachability.Backend().toStdString() << "\")";
    // The player reads reachability through the global accessor, which must point at this
    // instance.
    ASSERT_EQ(NetworkReachability(), &reachability);
    ASSERT_TRUE(WaitUntil([&] { return reachability.Reachability() == nrOffline; }, 10000));

    StationBehindALostNetwork station;
    // The station first plays until the player waits for the network, then its server comes back,
    // so only the network report is still missing.
    ASSERT_TRUE(station.PlayUntilWaiting());
    ASSERT_TRUE(station.ServerBack());
    // Timed from the online command to playing; the figure is printed, not checked.
    QElapsedTimer clock;
    clock.start();
    manager.Command(QStringLiteral("online"));
    ASSERT_TRUE(WaitUntil([&] { return station.Player.State() == rpsPlaying; }, 30000));
    std::printf("[ measured ] NetworkManager reported the network back -> playing: %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    EXPECT_EQ(reachability.Reachability(), nrOnline);
    // Once playing, the player must also have left its waiting state.
    EXPECT_FALSE(station.Player.WaitingForNetwork());
}
