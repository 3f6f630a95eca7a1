// Rapid switching between stations: 300 requests in a row, each superseding the one before,
// against a loopback server (a live stream, a refused port, a missing playlist and a playlist
// of the live stream, in turn). A superseded attempt stops at its next step instead of
// connecting and buffering to the end, so only a handful of connections are open at once;
// how many depends on how quickly the workers see their abort, which is why this is measured
// here and not asserted in a test. Prints each run's peak of connections open at once and the
// time until the last request plays; the last line is the machine-readable result: the median
// peak against the median number of connections a run opened in all.
//   rapid_switching [runs]   (default 5)

#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "bassApi.h"
#include "clsOptions.h"
#include "clsRadioPlayer.h"
#include "clsStation.h"
#include "clsVolumeLink.h"
#include "glbBassUtil.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

class NumberVolumeLink : public TVolumeLink {
protected:
    Integer GetPosition() const override { return FValue; }
    void ApplyPosition(Integer value) override { FValue = value; }

private:
    Integer FValue = 50;
};

std::unique_ptr<TStation> Station(const QString& name, const QString& address) {
    auto station = std::make_unique<TStation>(100);
    station->SetName(name);
    station->Sources().DirectAdd(1, address, 128, 0);
    return station;
}

template <class T>
T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T() : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QUORVANEL_AUDIO_OUTPUT"))
        qputenv("QUORVANEL_AUDIO_OUTPUT", "none");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    RadioOptions().ResetAll();
    RadioOptions().Display()->SetShowStationFavicons(false);
    InitializeBass(0);
    ConfigureBass();

    testsupport::LoopbackHttpServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "rapid_switching: the loopback server did not start\n");
        return 1;
    }
    server.RouteIcy("/live", testsupport::ToneStream());
    server.Route("/missing.pls", testsupport::HttpResponse::Status(404, "Not Found"));
    server.Route("/live.pls",
                 testsupport::HttpResponse::Ok("[playlist]\nFile1=" + server.Url("/live") + "\n",
                                               "audio/x-scpls"));
    const QString live = QString::fromStdString(server.Url("/live"));
    const QString addresses[] = {
        live, QStringLiteral("http://127.0.0.1:%1/stream").arg(testsupport::UnusedLoopbackPort()),
        QString::fromStdString(server.Url("/missing.pls")),
        QString::fromStdString(server.Url("/live.pls"))};

    NumberVolumeLink link;
    std::vector<int> peaks, accepted;
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        auto player = std::make_unique<TRadioPlayer>(nullptr);
        player->VolumeControl().SetUILink(&link);
        // Warm up: one station played and stopped, so that lazily started threads exist.
        player->NewRadioSession(Station(QStringLiteral("Warm-up"), live), true);
        testsupport::WaitUntil([&] { return player->State() == rpsPlaying; }, 15000);
        player->NewRadioSession(Station(QStringLiteral("Idle"), {}), false);
        testsupport::WaitUntil([&] { return server.ConnectionsOpen() == 0; }, 15000);
        server.ResetConnectionsOpenPeak();
        const int acceptedBefore = server.ConnectionsAccepted();

        const auto started = Clock::now();
        for (int i = 0; i < 300; ++i) {
            player->NewRadioSession(Station(QStringLiteral("Station %1").arg(i), addresses[i % 4]),
                                    true);
            testsupport::PumpEvents(1);
        }
        const bool plays =
            testsupport::WaitUntil([&] { return player->State() == rpsPlaying; }, 60000);
        const double took = std::chrono::duration<double>(Clock::now() - started).count();
        peaks.push_back(server.ConnectionsOpenPeak());
        accepted.push_back(server.ConnectionsAccepted() - acceptedBefore);
        seconds.push_back(took);
        std::printf("run %d: peak %d of %d connections open at once, %s after %.2f s\n", run + 1,
                    peaks.back(), accepted.back(), plays ? "playing" : "NOT playing", took);
        player.reset();
        testsupport::WaitUntil([&] { return server.ConnectionsOpen() == 0; }, 15000);
    }
    FreeBass(false);
    server.Stop();
    std::printf("median %.2f s to play, highest peak %d\n", Median(seconds),
                *std::max_element(peaks.begin(), peaks.end()));
    const int peak = Median(peaks), all = Median(accepted);
    std::printf("RESULT name=rapid_switching ours=%d reference=%d unit=connections ratio=%.3f\n",
                peak, all, all > 0 ? double(peak) / all : 0.0);
    return 0;
}
