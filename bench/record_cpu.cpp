// CPU cost of recording: the same loopback ICY stream (MP3 at 128 kbit/s, a new title every
// two seconds) played for a while on the no-sound output, alone and while it is recorded to a
// temporary folder, in alternating runs. Prints CPU seconds per minute of playing for both;
// the last line is the machine-readable result (ours: recording, reference: playing alone).
//   record_cpu [seconds per run, default 8] [pairs of runs, default 3]

#include "AudioFixtures.h"
#include "LoopbackHttpServer.h"
#include "bassApi.h"
#include "clsStreamRecorder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace testsupport;
using Clock = std::chrono::steady_clock;

namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Plays the stream for `seconds` (recording it into `folder` when given) and returns the CPU
// seconds used while it played; -1 when the stream did not open.
double PlayOnce(const std::string& url, int seconds, const QString& folder) {
    HSTREAM h = BASS_StreamCreateURL(url.c_str(), 0, 0, nullptr, nullptr);
    if (!h)
        return -1;
    BASS_ChannelPlay(h, BASS_FALSE);
    TStreamRecorder recorder;
    if (!folder.isEmpty()) {
        TRecorderSettings settings;
        settings.Folder = folder;
        settings.DiskReserveBytes = 0;
        recorder.SetSettings(settings);
        recorder.Start(h, QStringLiteral("Bench Radio"));
    }
    const double before = CpuSeconds();
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double used = CpuSeconds() - before;
    if (!folder.isEmpty() && (!recorder.Active() || recorder.CurrentSize() == 0))
        std::fprintf(stderr, "recording failed: %s\n", qPrintable(recorder.Message()));
    recorder.Stop();
    BASS_StreamFree(h);
    return used;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 8;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    LoopbackHttpServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "the loopback server did not start\n");
        return 1;
    }
    IcyStream stream;
    stream.Audio = ReadFileBytes(FixturePath("tone.mp3"));
    if (stream.Audio.empty()) {
        std::fprintf(stderr, "fixture tone.mp3 missing (build the tests first)\n");
        return 1;
    }
    server.RouteIcy("/radio", stream);
    std::atomic<bool> stop{false};
    std::thread titles([&] {
        for (int n = 1; !stop; ++n) {
            server.SetIcyTitle("/radio", "Bench Artist - Song " + std::to_string(n));
            for (int i = 0; i < 20 && !stop; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    if (!BASS_Init(BASS_DEVICE_NOSOUND, 44100, 0, 0, nullptr)) {
        std::fprintf(stderr, "BASS_Init failed: %d\n", BASS_ErrorGetCode());
        stop = true;
        titles.join();
        return 1;
    }
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 5000);
    const std::string url = server.Url("/radio");
    QTemporaryDir dir;
    std::vector<double> alone, recording;
    PlayOnce(url, 2, {}); // warm up
    for (int i = 0; i < pairs; ++i) {
        // Alternating order, so that a slow start or end of the machine falls on both sides.
        for (bool record :
             i % 2 ? std::vector<bool>{true, false} : std::vector<bool>{false, true}) {
            const double cpu = PlayOnce(url, seconds, record ? dir.path() : QString());
            if (cpu < 0) {
                std::fprintf(stderr, "the stream did not open\n");
                continue;
            }
            (record ? recording : alone).push_back(cpu * 60.0 / seconds);
        }
    }
    BASS_Free();
    stop = true;
    titles.join();
    server.Stop();

    const double a = Median(alone), r = Median(recording);
    std::printf("CPU seconds per minute of playing: alone %.3f, recording %.3f (%+.1f %%)\n", a, r,
                a > 0 ? (r / a - 1) * 100 : 0.0);
    std::printf("RESULT name=record_cpu ours=%.3f reference=%.3f unit=cpu_s_per_min ratio=%.3f\n",
                r, a, a > 0 ? r / a : 0.0);
    return a > 0 && r > 0 ? 0 : 1;
}
