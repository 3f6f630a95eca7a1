// Time from "create the stream" to the first audio played, for our engine and for a stock
// GStreamer playbin, against the same loopback Icecast stream (or the loopback ICY server when
// Icecast cannot start), in alternating runs; plus the server's own time to first byte, and
// CPU seconds per minute of playing. Both play on the no-sound output (a clock-synchronised
// fakesink), so what is timed is network, decoding and scheduling, not a sound card.
// Both sides see "first audible" the same way: 16-bit stereo samples (playbin's sink converts
// to the format our engine plays), the first sample other than zero, counted from the start of
// its 5 ms block once the clock reaches that block, and polled every 0.5 ms.
// Prints the medians; the last line is the machine-readable result.
//   time_to_first_audio --trace N   only N alternating runs, each marked in GStreamer's debug
//   log (category "qvbench"), for a timeline with GST_DEBUG=qvbench:4,qvstream:4,...

#include "AudioFixtures.h"
#include "IcecastServer.h"
#include "LoopbackHttpServer.h"
#include "bassApi.h"

#include <gst/gst.h>

#include <QCoreApplication>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace testsupport;
using Clock = std::chrono::steady_clock;

GST_DEBUG_CATEGORY_STATIC(bench_debug);
#define GST_CAT_DEFAULT bench_debug

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The server's time to the first byte of the body.
double ServerFirstByteMs(std::uint16_t port, const std::string& path) {
    auto start = Clock::now();
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) {
        ::close(fd);
        return -1;
    }
    std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(fd, request.data(), request.size(), 0);
    std::string got;
    char buffer[4096];
    double result = -1;
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
        got.append(buffer, std::size_t(n));
        std::size_t end = got.find("\r\n\r\n");
        if (end != std::string::npos && got.size() > end + 4) {
            result = Ms(Clock::now() - start);
            break;
        }
    }
    ::close(fd);
    return result;
}

// Ours: create, play, and wait until the level meter shows played audio.
double OursOnce(const std::string& url, int playMs = 0, double* cpu = nullptr) {
    GST_INFO("ours: start");
    auto start = Clock::now();
    HSTREAM h = BASS_StreamCreateURL(url.c_str(), 0, BASS_STREAM_STATUS, nullptr, nullptr);
    if (!h)
        return -1;
    GST_INFO("ours: created");
    BASS_ChannelPlay(h, BASS_FALSE);
    double result = -1;
    while (Ms(Clock::now() - start) < 10000) {
        DWORD level = BASS_ChannelGetLevel(h);
        if (level != DWORD(-1) && level != 0) {
            result = Ms(Clock::now() - start);
            GST_INFO("ours: audible");
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (playMs > 0) {
        double before = CpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(playMs));
        *cpu = CpuSeconds() - before;
    }
    BASS_StreamFree(h);
    return result;
}

// Where the reference's sink finds its first audible sample: the time its 5 ms block begins.
struct ReferenceProbe {
    std::atomic<std::int64_t> AudibleAtNs{0};
};

// The reference: playbin whose audio sink converts to 16-bit stereo like our engine and renders
// on a clock-synchronised fakesink; the handoff of each rendered buffer looks for the first
// sample other than zero.
double PlaybinOnce(const std::string& url, int playMs = 0, double* cpu = nullptr) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    GError* error = nullptr;
    GstElement* sinkBin = gst_parse_bin_from_description(
        "audioconvert ! audioresample ! "
        "capsfilter caps=audio/x-raw,format=S16LE,layout=interleaved,channels=2 ! "
        "fakesink name=probe sync=true signal-handoffs=true",
        TRUE, &error);
    if (!sinkBin) {
        std::printf("reference sink: %s\n", error ? error->message : "?");
        g_clear_error(&error);
        gst_object_unref(playbin);
        return -1;
    }
    GstElement* sink = gst_bin_get_by_name(GST_BIN(sinkBin), "probe");
    g_object_set(playbin, "uri", url.c_str(), "audio-sink", sinkBin, "flags", 0x2, nullptr);
    ReferenceProbe probe;
    g_signal_connect(sink, "handoff",
                     G_CALLBACK(+[](GstElement*, GstBuffer* buffer, GstPad* pad, gpointer user) {
                         auto* p = static_cast<ReferenceProbe*>(user);
                         if (p->AudibleAtNs.load() != 0)
                             return;
                         const auto now = Clock::now();
                         gint rate = 44100;
                         if (GstCaps* caps = gst_pad_get_current_caps(pad)) {
                             gst_structure_get_int(gst_caps_get_structure(caps, 0), "rate", &rate);
                             gst_caps_unref(caps);
                         }
                         GstMapInfo map;
                         if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
                             return;
                         const auto* samples = reinterpret_cast<const gint16*>(map.data);
                         const std::size_t frames = map.size / 4;
                         std::size_t first = frames;
                         for (std::size_t f = 0; f < frames && first == frames; ++f)
                             if (samples[2 * f] != 0 || samples[2 * f + 1] != 0)
                                 first = f;
                         gst_buffer_unmap(buffer, &map);
                         if (first == frames)
                             return;
                         const std::size_t blockFrames = std::max(1, rate / 200);
                         const auto blockStart = std::chrono::nanoseconds(gst_util_uint64_scale(
                             first / blockFrames * blockFrames, GST_SECOND, rate));
                         GST_INFO("reference: first audible buffer rendered");
                         p->AudibleAtNs = (now + blockStart).time_since_epoch().count();
                     }),
                     &probe);
    gst_object_unref(sink);
    GST_INFO("reference: start");
    auto start = Clock::now();
    gst_element_set_state(playbin, GST_STATE_PLAYING);
    double result = -1;
    while (Ms(Clock::now() - start) < 10000) {
        const std::int64_t at = probe.AudibleAtNs.load();
        if (at != 0 && Clock::now().time_since_epoch().count() >= at) {
            result = Ms(Clock::now() - start);
            GST_INFO("reference: audible");
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (playMs > 0) {
        double before = CpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(playMs));
        *cpu = CpuSeconds() - before;
    }
    gst_element_set_state(playbin, GST_STATE_NULL);
    gst_object_unref(playbin);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    GST_DEBUG_CATEGORY_INIT(bench_debug, "qvbench", 0, "time to first audio benchmark");
    int runs = 9;
    const int cpuMs = 20000;
    const bool trace = argc > 2 && std::string(argv[1]) == "--trace";
    if (trace)
        runs = std::max(1, std::atoi(argv[2]));

    IcecastServer icecast;
    LoopbackHttpServer loopback;
    std::string url, path = "/bench.mp3";
    std::uint16_t port = 0;
    // On a busy machine the server may be slow to answer the first time.
    const auto startIcecast = [&] {
        if (icecast.Start())
            return true;
        icecast.Stop();
        return icecast.Start();
    };
    if (IcecastServer::Available() && startIcecast() &&
        icecast.StartSource(path, FixturePath("tone.mp3"))) {
        url = icecast.Url(path);
        port = icecast.Port();
        std::printf("server: Icecast 2 on loopback, %s\n", url.c_str());
    } else {
        IcyStream icy;
        icy.Audio = ReadFileBytes(FixturePath("tone.mp3"));
        loopback.Start();
        loopback.RouteIcy(path, icy);
        url = loopback.Url(path);
        port = loopback.Port();
        std::printf("server: loopback ICY server (Icecast unavailable: %s), %s\n",
                    icecast.Error().c_str(), url.c_str());
    }
    if (!BASS_Init(BASS_DEVICE_NOSOUND, 44100, 0, 0, nullptr)) {
        std::printf("BASS_Init failed: %d\n", BASS_ErrorGetCode());
        return 1;
    }
    BASS_SetConfig(BASS_CONFIG_NET_PLAYLIST, 1);
    BASS_SetConfig(BASS_CONFIG_NET_BUFFER, 5000);
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 5000);

    struct Figures {
        double Ours, Reference, FirstByte;
    };
    // A server that hands data to new listeners on its own cadence (Icecast does so when its
    // source delivers) makes the wait depend on when a run starts. Each run therefore starts
    // right after a probe connection received its first body byte, so both engines connect at
    // the same point of that cadence, and which engine goes first alternates.
    auto measure = [&](const std::string& streamUrl, std::uint16_t streamPort, const char* label) {
        std::vector<double> ours, reference, firstByte;
        OursOnce(streamUrl); // warm-up: plugin registry, decoders, connections
        PlaybinOnce(streamUrl);
        for (int i = 0; i < runs; ++i) {
            double o = -1, r = -1;
            for (int side = 0; side < 2; ++side) {
                firstByte.push_back(ServerFirstByteMs(streamPort, path));
                if ((side + i) % 2 == 0)
                    o = OursOnce(streamUrl);
                else
                    r = PlaybinOnce(streamUrl);
            }
            ours.push_back(o);
            reference.push_back(r);
            std::printf("%s run %d: ours %.1f ms, playbin %.1f ms, server first byte %.1f ms\n",
                        label, i + 1, o, r, firstByte.back());
        }
        Figures f{Median(ours), Median(reference), Median(firstByte)};
        std::printf("%s median time to first audio: ours %.1f ms, playbin %.1f ms; server first "
                    "byte %.1f ms (ours %.1f ms behind it)\n",
                    label, f.Ours, f.Reference, f.FirstByte, f.Ours - f.FirstByte);
        return f;
    };
    Figures main = measure(url, port, "stream");
    if (trace) {
        BASS_Free();
        return 0;
    }
    if (port != loopback.Port()) {
        // The same against the loopback ICY server, whose first byte comes at once: what is
        // left is the engines' own overhead.
        IcyStream icy;
        icy.Audio = ReadFileBytes(FixturePath("tone.mp3"));
        loopback.Start();
        loopback.RouteIcy(path, icy);
        measure(loopback.Url(path), loopback.Port(), "loopback-icy");
    }
    double cpuOurs = 0, cpuReference = 0;
    OursOnce(url, cpuMs, &cpuOurs);
    PlaybinOnce(url, cpuMs, &cpuReference);
    double perMinute = 60000.0 / cpuMs;
    std::printf("CPU seconds per minute of playing: ours %.3f, playbin %.3f\n", cpuOurs * perMinute,
                cpuReference * perMinute);
    double mo = main.Ours, mr = main.Reference;
    BASS_Free();
    std::printf("RESULT name=time_to_first_audio ours=%.1f reference=%.1f unit=ms ratio=%.3f\n", mo,
                mr, mr > 0 ? mo / mr : 0.0);
    return 0;
}
