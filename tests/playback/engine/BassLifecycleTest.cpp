// The library's lifetime: initialisation and outputs, add-on checks, shutting down with
// workers still connecting, and streams opened and freed without leaking threads, descriptors
// or memory.

#include "AudioFixtures.h"
#include "BassTestUtil.h"
#include "EnvironmentScope.h"
#include "EventLoop.h"
#include "FileUtil.h"
#include "LoopbackHttpServer.h"
#include "bassEffects.h"

#include <gtest/gtest.h>

#include <QString>

#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <thread>

using namespace basstest;
using namespace testsupport;

using testsupport::CountEntries;

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

TEST(BassInitTest, OutputsAndRepeatedCalls) {
    EXPECT_EQ(BASS_GetVersion() >> 16, BASSVERSION);
    EXPECT_FALSE(BASS_Free());
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
    EXPECT_EQ(BASS_StreamCreateURL("http://127.0.0.1:1/", 0, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);

    EXPECT_FALSE(BASS_Init(7, 44100, 0, 0, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);

    // No sound server and no sound card: the default output must fail, not fall back silently.
    EnvironmentScope environment;
    environment.Set("PULSE_SERVER", QStringLiteral("unix:/nonexistent/quorvanel/native"));
    environment.Set("QUORVANEL_AUDIO_OUTPUT", QStringLiteral("pulse"));
    EXPECT_FALSE(BASS_Init(BASS_DEVICE_DEFAULT, 44100, 0, 0, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DRIVER);
    EXPECT_FALSE(BASS_Init(BASS_DEVICE_PULSE, 44100, 0, 0, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DRIVER);

    environment.Set("QUORVANEL_AUDIO_OUTPUT", QStringLiteral("none"));
    ASSERT_TRUE(BASS_Init(BASS_DEVICE_DEFAULT, 44100, 0, 0, nullptr));
    EXPECT_FALSE(BASS_Init(BASS_DEVICE_DEFAULT, 44100, 0, 0, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
    EXPECT_TRUE(BASS_Free());
    ASSERT_TRUE(BASS_Init(BASS_DEVICE_NOSOUND, 44100, 0, 0, nullptr));
    EXPECT_TRUE(BASS_Free());
}

// The decoder decodebin takes for MP3 is the first of the matching decoders in rank order; after
// initialisation that is mpg123, so playing MP3 never loads the libav wrapper and its libraries.
TEST(BassInitTest, Mp3DecodedWithoutLibav) {
    EnvironmentScope environment;
    environment.Set("QUORVANEL_AUDIO_OUTPUT", QStringLiteral("none"));
    ASSERT_TRUE(BASS_Init(BASS_DEVICE_DEFAULT, 44100, 0, 0, nullptr));
    // GStreamer starts, and the decoders are ranked, with the first stream.
    const HSTREAM tone = BASS_StreamCreateTone(440, BASS_TONE_SINE);
    ASSERT_NE(tone, 0u);
    EXPECT_TRUE(BASS_StreamFree(tone));
    GstElementFactory* mpg123 = gst_element_factory_find("mpg123audiodec");
    if (!mpg123) {
        BASS_Free();
        GTEST_SKIP() << "mpg123audiodec is not installed";
    }
    gst_object_unref(mpg123);
    GList* decoders = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL);
    GstCaps* caps = gst_caps_from_string("audio/mpeg, mpegversion=(int)1, layer=(int)3, "
                                         "rate=(int)44100, channels=(int)2, parsed=(boolean)true");
    GList* matching = gst_element_factory_list_filter(decoders, caps, GST_PAD_SINK, FALSE);
    matching = g_list_sort(matching, gst_plugin_feature_rank_compare_func);
    ASSERT_NE(matching, nullptr);
    EXPECT_STREQ(GST_OBJECT_NAME(matching->data), "mpg123audiodec");
    gst_plugin_feature_list_free(matching);
    gst_plugin_feature_list_free(decoders);
    gst_caps_unref(caps);
    EXPECT_TRUE(BASS_Free());
}

TEST(BassInitTest, ConfigurationOptions) {
    for (DWORD option :
         {BASS_CONFIG_NET_PLAYLIST, BASS_CONFIG_BUFFER, BASS_CONFIG_NET_BUFFER,
          BASS_CONFIG_NET_PREBUF, BASS_CONFIG_NET_TIMEOUT, BASS_CONFIG_UPDATEPERIOD}) {
        EXPECT_TRUE(BASS_SetConfig(option, 1234)) << option;
        EXPECT_EQ(BASS_GetConfig(option), 1234u) << option;
    }
    EXPECT_FALSE(BASS_SetConfig(77, 1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLTYPE);
}

TEST(BassInitTest, AddOnsAreCapabilityChecks) {
    struct {
        const char* File;
        bool Wide;
    } present[] = {{"bass_aac.dll", true}, {"basswma.dll", false}, {"BASSENC.DLL", true}};
    std::vector<HPLUGIN> handles;
    for (const auto& p : present) {
        QString name = QString::fromLatin1(p.File);
        HPLUGIN h =
            p.Wide ? BASS_PluginLoad(name.utf16(), BASS_UNICODE) : BASS_PluginLoad(p.File, 0);
        EXPECT_NE(h, 0u) << p.File;
        handles.push_back(h);
    }
    EXPECT_EQ(BASS_PluginLoad("bass_aac.dll", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
    EXPECT_EQ(BASS_PluginLoad("bass_fx.dll", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEOPEN);
    EXPECT_TRUE(BASS_PluginFree(handles[0]));
    EXPECT_FALSE(BASS_PluginFree(handles[0]));
    EXPECT_TRUE(BASS_PluginFree(0));
    EXPECT_NE(BASS_PluginLoad("bass_aac.dll", 0), 0u);
    BASS_PluginFree(0);
}

using LifecycleTest = BassServerTest;

// Shutting down while workers are still inside BASS_StreamCreateURL neither hangs nor
// crashes; the workers return 0 and the library can start again.
TEST_F(LifecycleTest, FreeWhileWorkersAreConnecting) {
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 60000);
    HttpResponse silent;
    silent.Mode = HttpResponse::Delivery::Silent;
    FServer.Route("/silent", silent);
    IcyStream icy;
    icy.Audio = ReadFileBytes(FixturePath("tone.mp3"));
    FServer.RouteIcy("/radio", icy);

    constexpr int kWorkers = 4;
    std::atomic<int> returned{0};
    std::vector<HSTREAM> results(kWorkers, 1);
    std::vector<int> errors(kWorkers, 0);
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i)
        workers.emplace_back([&, i] {
            results[i] = OpenStream(FServer.Url("/silent"));
            errors[i] = BASS_ErrorGetCode();
            ++returned;
        });
    HSTREAM open = OpenStream(FServer.Url("/radio"));
    ASSERT_NE(open, 0u);
    ASSERT_TRUE(BASS_ChannelPlay(open, BASS_FALSE));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (FServer.ConnectionsAccepted() < kWorkers + 1 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(FServer.ConnectionsAccepted(), kWorkers + 1);
    EXPECT_EQ(returned.load(), 0);

    EXPECT_TRUE(BASS_Free());
    for (auto& w : workers)
        w.join();
    for (int i = 0; i < kWorkers; ++i) {
        EXPECT_EQ(results[i], 0u);
        EXPECT_EQ(errors[i], BASS_ERROR_INIT);
    }
    EXPECT_FALSE(BASS_ChannelPlay(open, BASS_FALSE)); // freed with the library
    ASSERT_TRUE(BASS_Init(BASS_DEVICE_NOSOUND, 44100, 0, 0, nullptr));
}

TEST_F(LifecycleTest, HundredStreamsLeaveNoThreadsDescriptorsOrMemoryBehind) {
    IcyStream icy;
    icy.Audio = ReadFileBytes(FixturePath("tone.mp3"));
    icy.MetaInterval = 2048;
    FServer.RouteIcy("/radio", icy);
    FServer.SetIcyTitle("/radio", "Leak check");
    auto cycle = [&] {
        EventLog log;
        HSTREAM h = OpenStream(FServer.Url("/radio"), nullptr, &RecordDownload, &log);
        ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
        BASS_ChannelSetSync(h, BASS_SYNC_META, 0, &RecordMeta, &log);
        BASS_ChannelSetSync(h, BASS_SYNC_ENDSTALL, 0, &RecordEnd, &log);
        ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
        BASS_ChannelGetLevel(h);
        BASS_ChannelGetTags(h, BASS_TAG_HTTP);
        ASSERT_TRUE(BASS_StreamFree(h));
    };
    // The loopback server's connection threads end once their clients are gone.
    const auto settled = [&] { return FServer.ConnectionsOpen() == 0; };
    for (int i = 0; i < 5; ++i)
        cycle();
    ASSERT_TRUE(testsupport::WaitUntil(settled, 5000));
    int fds = CountEntries("/proc/self/fd");
    int threads = CountEntries("/proc/self/task");
    long rss = ResidentKilobytes();
    for (int i = 0; i < 100; ++i)
        cycle();
    ASSERT_TRUE(testsupport::WaitUntil(settled, 5000));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return CountEntries("/proc/self/fd") <= fds; }, 5000))
        << CountEntries("/proc/self/fd") << " descriptors open, " << fds << " before";
    // GStreamer keeps a few idle pool threads; a leak would be one or more per stream.
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return CountEntries("/proc/self/task") <= threads + 3; }, 5000))
        << CountEntries("/proc/self/task") << " threads, " << threads << " before";
#ifndef __SANITIZE_ADDRESS__
    // (Under AddressSanitizer freed memory stays in quarantine; LeakSanitizer checks instead.)
    // GStreamer's objects are checked one by one by the leak tracer run; this catches memory
    // of our own, such as a stream's network buffer (80 kB) left behind. (About 2.5 MB is the
    // allocator's own growth over these streams.)
    EXPECT_LT(ResidentKilobytes() - rss, 8 * 1024) << "kB resident growth";
#else
    (void)rss;
#endif
}

// What the callbacks of one stream saw; they run on the library's threads.
struct CallbackProbe {
    std::atomic<bool> Freed{false}; // BASS_StreamFree has returned
    std::atomic<int> Calls{0};
    std::atomic<int> LateCalls{0}; // callbacks that began after the stream was freed
    std::atomic<int> Faults{0};    // wrong answers inside a callback
};

// Reads the metadata as the player does, and tries the calls that would wait for this very
// thread: they must fail at once.
void ProbeCallback(HSYNC, DWORD channel, DWORD, void* user) {
    auto* probe = static_cast<CallbackProbe*>(user);
    if (probe->Freed)
        ++probe->LateCalls;
    ++probe->Calls;
    const char* meta = BASS_ChannelGetTags(channel, BASS_TAG_META);
    if (meta && std::string(meta).rfind("StreamTitle='", 0) != 0)
        ++probe->Faults;
    if (BASS_StreamFree(channel) || BASS_ErrorGetCode() != BASS_ERROR_BUSY)
        ++probe->Faults;
    if (BASS_ChannelStop(channel) || BASS_ErrorGetCode() != BASS_ERROR_BUSY)
        ++probe->Faults;
}

// Streams are freed from a second thread while their metadata and end callbacks fire and a third
// thread keeps calling the library with the stream: freeing ends every callback first, nothing
// runs on a freed stream, calls from inside a callback fail cleanly, and a tag text the caller
// holds outlives the stream.
TEST_F(LifecycleTest, FreeingFromAnotherThreadWhileCallbacksFire) {
    IcyStream icy;
    icy.Audio = ReadFileBytes(FixturePath("tone.mp3"));
    icy.MetaInterval = 512;
    icy.BurstBytes = 4096;
    icy.BytesPerSecond = 32000;
    FServer.RouteIcy("/steady", icy);
    // Titles reach the callback about 0.4 s after playing starts; the dropped connection's end
    // callback fires about when the stream is freed.
    icy.DropAfterMs = 250;
    FServer.RouteIcy("/dropping", icy);
    std::atomic<bool> stop{false};
    std::atomic<HSTREAM> current{0};
    std::thread titles([&] {
        for (int i = 0; !stop; ++i) {
            FServer.SetIcyTitle("/steady", "Song " + std::to_string(i));
            FServer.SetIcyTitle("/dropping", "Song " + std::to_string(i));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // A third thread keeps using the stream while it is freed: its calls succeed or fail with
    // an unknown handle, and touch nothing that is gone.
    std::thread reader([&] {
        while (!stop) {
            const HSTREAM h = current;
            BASS_ChannelSetAttribute(h, BASS_ATTRIB_VOL, 0.5f);
            BASS_StreamGetFilePosition(h, BASS_FILEPOS_CURRENT);
            BASS_ChannelGetTags(h, BASS_TAG_HTTP);
            BASS_ChannelGetLevel(h);
            BASS_ChannelIsActive(h);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    struct Join {
        std::atomic<bool>& Stop;
        std::thread &A, &B;
        ~Join() {
            Stop = true;
            A.join();
            B.join();
        }
    } join{stop, titles, reader};

    int rounds = 0, calls = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (std::chrono::steady_clock::now() < until && !HasFailure()) {
        HSTREAM h = OpenStream(FServer.Url(rounds % 2 ? "/dropping" : "/steady"));
        ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
        auto probe = std::make_unique<CallbackProbe>();
        ASSERT_NE(BASS_ChannelSetSync(h, BASS_SYNC_META, 0, &ProbeCallback, probe.get()), 0u);
        ASSERT_NE(BASS_ChannelSetSync(h, BASS_SYNC_ENDSTALL, 0, &ProbeCallback, probe.get()), 0u);
        ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
        current = h;
        const char* status = BASS_ChannelGetTags(h, BASS_TAG_HTTP);
        ASSERT_NE(status, nullptr);
        const std::string statusCopy = status;

        // Freed once its callbacks have begun (how soon depends on the machine), a varying
        // moment later.
        const auto callbacksBegan = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (probe->Calls == 0 && std::chrono::steady_clock::now() < callbacksBegan)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GT(probe->Calls.load(), 0) << "no callback in round " << rounds;
        bool freed = false;
        std::thread freer([&, delayMs = (rounds * 53) % 300] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            freed = BASS_StreamFree(h);
            probe->Freed = true;
        });
        freer.join();
        EXPECT_TRUE(freed);
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // room for a late callback
        EXPECT_EQ(probe->LateCalls.load(), 0);
        EXPECT_EQ(probe->Faults.load(), 0);
        EXPECT_EQ(std::string(status), statusCopy);
        calls += probe->Calls;
        ++rounds;
    }
    EXPECT_GE(calls, rounds) << rounds << " rounds"; // the callbacks did fire meanwhile
    EXPECT_EQ(BASS_StreamCount(), 0u);
}

} // namespace
