#pragma once
// A player whose station lives on a loopback port that nothing listens on yet, as a station
// behind a network that is gone: it waits for the network; ServerBack brings the server up on
// that port with an endless tone stream.

#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "PlaybackTestUtil.h"
#include "clsRadioPlayer.h"

namespace playbacktest {

class StationBehindALostNetwork {
public:
    StationBehindALostNetwork() {
        Player.VolumeControl().SetUILink(&Link);
        Server.RouteIcy("/live", ToneStream());
    }
    ~StationBehindALostNetwork() { Server.Stop(); }

    // Plays the station and waits until the player waits for the network.
    bool PlayUntilWaiting() {
        Player.NewRadioSession(
            MakeStation({.UID = 100,
                         .Name = "Far Away",
                         .Sources = {{1, QStringLiteral("http://127.0.0.1:%1/live").arg(FPort)}}}),
            true);
        return testsupport::WaitUntil([&] { return Player.WaitingForNetwork(); }, 30000);
    }
    bool ServerBack() { return Server.Start(FPort); }

    TestVolumeLink Link; // outlives the player, which shows its volume there
    TRadioPlayer Player;
    testsupport::LoopbackHttpServer Server;

private:
    std::uint16_t FPort = testsupport::UnusedLoopbackPort();
};

} // namespace playbacktest
