// The equalizer: a 1 kHz tone through the audio library to the no-sound output, measured with
// and without a boost; samples untouched when it is off or flat; its presets and text form;
// and a setting per station that follows the station.

#include "AudioFixtures.h"
#include "BassTestUtil.h"
#include "EventLoop.h"
#include "bassEffects.h"
#include "bassEqualizer.h"
#include "clsEqualizer.h"
#include "clsExtraOptions.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

using namespace basstest;

namespace {

// Indices into the ten gains of BASS_EQUALIZER; the tests rely on index 5 covering the 1 kHz tone
// and on index 1 lying far enough from it to leave the tone's level alone.
constexpr int kBand60Hz = 1;
constexpr int kBand1kHz = 5;

// Builds a setting with one gain at most; every other field keeps the default that BASS_EQUALIZER
// gives, and the tests treat that default as flat and off. A negative band, the default, sets no
// gain, so Eq(true) is enabled but flat.
BASS_EQUALIZER Eq(bool enabled, int band = -1, float db = 0) {
    BASS_EQUALIZER eq;
    eq.Enabled = enabled ? BASS_TRUE : BASS_FALSE;
    if (band >= 0)
        eq.Gains[band] = db;
    return eq;
}

class EqualizerToneTest : public BassLibraryTest {
protected:
    // The equalizer setting is global to the library, so it is switched off before the tone
    // starts; otherwise a setting left by an earlier test would be measured into the baseline.
    void SetUp() override {
        BassLibraryTest::SetUp();
        BASS_EQUALIZER off = Eq(false);
        ASSERT_TRUE(BASS_SetEqualizer(&off));
        FTone = BASS_StreamCreateTone(1000, BASS_TONE_SINE);
        ASSERT_NE(FTone, 0u) << BASS_ErrorGetCode();
        ASSERT_TRUE(BASS_ChannelPlay(FTone, BASS_FALSE));
        // Level() stays 0 until the output has played some of the tone; sampling the baseline
        // before that would make every later Db() reading meaningless.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return Level() > 0; }, 10000));
        FBaseline = Level();
    }
    void TearDown() override {
        BASS_StreamFree(FTone);
        BassLibraryTest::TearDown();
    }
    // The left channel's peak over the last moments; 0 when there is none.
    double Level() const {
        const DWORD level = BASS_ChannelGetLevel(FTone);
        // The reading packs the left peak into the low 16 bits and the right into the high 16
        // bits, and DWORD(-1) is the failure value; only the left half is used, so 0x40008000
        // gives 32768.
        return level == DWORD(-1) ? 0 : double(level & 0xffff);
    }
    // Decibels against the baseline, with the level clamped to at least 1 so that log10 stays
    // finite when nothing is read. A level twice the baseline gives 20 * log10(2), about 6.02 dB,
    // which is what a +6 dB gain should show.
    double Db() const { return 20 * std::log10(std::max(1.0, Level()) / FBaseline); }
    // The level relative to the tone without equalizer over `ms` of playing.
    std::vector<double> Readings(int ms) const {
        std::vector<double> readings;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            readings.push_back(Db());
            testsupport::PumpEvents(20);
        }
        return readings;
    }

    HSTREAM FTone = 0;
    // Starts at 1 so that Db() never divides by zero before SetUp has measured the real baseline.
    double FBaseline = 1;
};

} // namespace

TEST_F(EqualizerToneTest, BoostOnTheTonesBandRaisesItsLevel) {
    // 0.25 * 32767 is about 8192, and the test allows 200 either way.
    EXPECT_NEAR(FBaseline, 0.25 * 32767, 200) << "the tone is a quarter of full scale";
    EXPECT_EQ(BASS_ChannelEqualizerBypassed(FTone), 1) << "off: no processing";

    BASS_EQUALIZER boost = Eq(true, kBand1kHz, 6);
    ASSERT_TRUE(BASS_SetEqualizer(&boost));
    // The gain glides toward its target rather than jumping, so the test first waits until the
    // level passes 5 dB and only then requires every reading to stay within 1 dB of 6.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Db() > 5; }, 10000)) << Db();
    EXPECT_EQ(BASS_ChannelEqualizerBypassed(FTone), 0);
    for (double db : Readings(1000))
        EXPECT_NEAR(db, 6, 1);
}

TEST_F(EqualizerToneTest, BoostFarFromTheToneLeavesItAlone) {
    BASS_EQUALIZER boost = Eq(true, kBand60Hz, 12);
    ASSERT_TRUE(BASS_SetEqualizer(&boost));
    // the band glides to its value with the audio
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return BASS_ChannelEqualizerBypassed(FTone) == 0; }, 10000));
    // A 12 dB boost on the far band must still leave the tone within 0.5 dB of the baseline over
    // 1.5 s; the wait above ensures that the boost is really being applied first.
    for (double db : Readings(1500))
        EXPECT_NEAR(db, 0, 0.5);
}

TEST_F(EqualizerToneTest, FlatIsPassedThroughLikeOff) {
    BASS_EQUALIZER boost = Eq(true, kBand1kHz, 6);
    ASSERT_TRUE(BASS_SetEqualizer(&boost));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Db() > 5; }, 10000));
    BASS_EQUALIZER flat = Eq(true);
    ASSERT_TRUE(BASS_SetEqualizer(&flat));
    // the bands glide back to flat with the audio, then the element hands buffers on untouched
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return BASS_ChannelEqualizerBypassed(FTone) == 1; }, 10000));
    // Once the element reports it is bypassed again, the level must settle back to within 0.2 dB
    // of the baseline.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return std::abs(Db()) < 0.2; }, 10000));

    // A gain of 30 dB lies outside the accepted range. The call fails with BASS_ERROR_ILLPARAM,
    // and a null pointer is also refused.
    BASS_EQUALIZER bad = Eq(true, kBand1kHz, 30);
    EXPECT_FALSE(BASS_SetEqualizer(&bad));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
    EXPECT_FALSE(BASS_SetEqualizer(nullptr));
}

// A setting made while a stream is still opening (the station started at start-up, or a
// slow server) reaches that stream too.
TEST_F(BassServerTest, SettingMadeWhileAStreamOpensReachesIt) {
    BASS_EQUALIZER off = Eq(false);
    ASSERT_TRUE(BASS_SetEqualizer(&off));
    std::promise<void> release;
    // The route handler blocks on this future, so the stream is still opening while the setting is
    // made; `asked` shows that the request has reached the server, and the shared future is
    // captured by value into the handler.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> asked{false};
    const std::string tone = testsupport::ReadFileBytes(testsupport::FixturePath("tone.mp3"));
    FServer.RoutePrefix("/held", [&, released](const testsupport::HttpRequest&) {
        asked = true;
        released.wait();
        return testsupport::HttpResponse::Ok(tone, "audio/mpeg");
    });
    HSTREAM stream = 0;
    std::thread opener([&] { stream = OpenStream(FServer.Url("/held")); });
    // The results are only stored here and are checked after join. An ASSERT that returned before
    // set_value and join would leave the handler blocked and the thread joinable, and destroying a
    // joinable std::thread calls std::terminate.
    const bool reached = testsupport::WaitUntil([&] { return asked.load(); }, 10000);
    BASS_EQUALIZER boost = Eq(true, kBand1kHz, 6);
    const bool set = BASS_SetEqualizer(&boost);
    release.set_value();
    opener.join();
    ASSERT_TRUE(reached);
    ASSERT_TRUE(set);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, BASS_FALSE));
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return BASS_ChannelEqualizerBypassed(stream) == 0; }, 10000))
        << "the stream kept the setting of its start";
    BASS_StreamFree(stream);
}

// The element itself, sample for sample: off and flat hand on exactly what came in; a boost
// does not (so that the comparison can tell).
TEST(EqualizerElementTest, OffAndFlatGiveTheSameSamples) {
    ASSERT_TRUE(gst_init_check(nullptr, nullptr, nullptr));
    // Pushes one buffer through appsrc, the equalizer element and appsink, and collects every
    // sample that comes out. The buffer holds 4410 stereo S16 frames, 0.1 s at 44100 Hz, so it
    // carries 8820 values and 17640 bytes.
    const auto run = [](const bassimpl::TEqualizerParams& params) {
        GstElement* pipeline = gst_pipeline_new(nullptr);
        GstElement* src = gst_element_factory_make("appsrc", nullptr);
        GstElement* eq = bassimpl::CreateEqualizerElement();
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        EXPECT_NE(eq, nullptr);
        GstCaps* caps = gst_caps_from_string(
            "audio/x-raw,format=S16LE,layout=interleaved,rate=44100,channels=2");
        g_object_set(src, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
        gst_caps_unref(caps);
        // With sync off, appsink hands buffers on as they arrive instead of pacing them to the
        // clock, so the run takes only as long as the processing.
        g_object_set(sink, "sync", FALSE, nullptr);
        gst_bin_add_many(GST_BIN(pipeline), src, eq, sink, nullptr);
        gst_element_link_many(src, eq, sink, nullptr);
        // The parameters are applied before the pipeline plays, so the first buffer is already
        // processed under them.
        bassimpl::ApplyEqualizer(eq, params);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        std::vector<std::int16_t> in(4410 * 2);
        bassimpl::FillTone(in.data(), 4410, 0, 44100, 1000, false);
        GstBuffer* buffer = gst_buffer_new_memdup(in.data(), in.size() * 2);
        GST_BUFFER_PTS(buffer) = 0;
        gst_app_src_push_buffer(GST_APP_SRC(src), buffer);
        gst_app_src_end_of_stream(GST_APP_SRC(src));
        std::vector<std::int16_t> out;
        // gst_app_sink_pull_sample returns null once end-of-stream has been reached, which ends
        // the loop; each buffer's byte size is halved to get its count of 16-bit values.
        while (GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink))) {
            GstMapInfo map;
            GstBuffer* b = gst_sample_get_buffer(sample);
            gst_buffer_map(b, &map, GST_MAP_READ);
            const auto* p = reinterpret_cast<const std::int16_t*>(map.data);
            out.insert(out.end(), p, p + map.size / 2);
            gst_buffer_unmap(b, &map);
            gst_sample_unref(sample);
        }
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return std::make_pair(in, out);
    };
    // A default TEqualizerParams counts as off; `flat` is enabled with every gain left at its
    // default.
    bassimpl::TEqualizerParams off;
    bassimpl::TEqualizerParams flat;
    flat.Enabled = true;
    bassimpl::TEqualizerParams boost = flat;
    boost.GainsDb[kBand1kHz] = 6;
    const auto [inOff, outOff] = run(off);
    const auto [inFlat, outFlat] = run(flat);
    const auto [inBoost, outBoost] = run(boost);
    EXPECT_EQ(outOff, inOff);
    EXPECT_EQ(outFlat, inFlat);
    // The boosted output must keep the same length and differ in content, which proves that the
    // comparisons above could fail.
    ASSERT_EQ(outBoost.size(), inBoost.size());
    EXPECT_NE(outBoost, inBoost);
}

TEST(EqualizerSettingTest, TextFormAndPresets) {
    // The text form is a preamp, a semicolon, then exactly ten comma-separated gains. Valid text
    // must round-trip through ToText exactly, while too few gains, a non-numeric field or empty
    // text give no value.
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"-3;6,5,4,2,0,0,0,0,0,0", true}, {"0;0,0,0,0,0,0,0,0,0,0", true},  {"0;1,2,3", false},
        {"x;0,0,0,0,0,0,0,0,0,0", false}, {"0;0,0,0,0,0,0,0,0,0,y", false}, {"", false},
    };
    for (const auto& c : cases) {
        const auto s = TEqualizerSetting::FromText(QString::fromLatin1(c.Text));
        EXPECT_EQ(s.has_value(), c.Valid) << c.Text;
        if (s) {
            EXPECT_EQ(s->ToText(), QString::fromLatin1(c.Text));
        }
    }
    // out of range is kept within the library's range
    const auto loud = TEqualizerSetting::FromText(QStringLiteral("40;-99,0,0,0,0,0,0,0,0,0"));
    ASSERT_TRUE(loud);
    EXPECT_EQ(loud->Preamp, BASS_EQ_MAX_GAIN);
    EXPECT_EQ(loud->Gains[0], BASS_EQ_MIN_GAIN);

    QStringList names;
    for (const TEqualizerPreset& p : TEqualizer::BuiltInPresets())
        names << p.Name;
    EXPECT_EQ(names, (QStringList{"Flat", "Bass", "Treble", "Voice", "Classical", "Rock", "Pop",
                                  "Dance", "Loudness"}));
    // The first built-in preset, "Flat", must actually be flat.
    EXPECT_TRUE(TEqualizer::BuiltInPresets().first().Setting.IsFlat());
}

TEST(EqualizerSettingTest, PerStationSettingsFollowTheStationAndSurviveTheOptions) {
    // Reads back what the library was last given, so each check sees the setting that TEqualizer
    // applied and not only its own state.
    const auto current = [] {
        BASS_EQUALIZER eq;
        BASS_GetEqualizer(&eq);
        return eq;
    };
    TEqualizer eq;
    eq.SetEnabled(true);
    TEqualizerSetting jazz, rock;
    jazz.Gains[0] = 4;
    rock.Gains[9] = -5;
    rock.Preamp = -2;
    // Made before per-station mode is switched on, so this becomes the setting for all stations
    // and the fallback for any station that has none of its own.
    eq.SetCurrent(jazz); // for all stations
    eq.SetPerStation(true);
    eq.SetStation(2);
    EXPECT_EQ(current().Gains[0], 4) << "a station without its own uses the one for all";
    // With per-station mode on, this setting is stored for station 2 only; station 3 below still
    // falls back to jazz.
    eq.SetCurrent(rock);
    EXPECT_EQ(current().Gains[9], -5);
    EXPECT_EQ(current().Preamp, -2);
    eq.SetStation(3);
    EXPECT_EQ(current().Gains[0], 4);
    EXPECT_EQ(current().Gains[9], 0);
    eq.SetStation(2);
    EXPECT_EQ(current().Gains[9], -5) << "back to the station's own";
    EXPECT_TRUE(eq.SavePreset(QStringLiteral("Mine | = %")));
    // "rock" is refused because it matches the built-in "Rock" by name, even though the case
    // differs.
    EXPECT_FALSE(eq.SavePreset(QStringLiteral("rock"))) << "a built-in name";
    EXPECT_FALSE(eq.SavePreset(QStringLiteral("  ")));
    // The current setting equals the preset just saved, so MatchingPreset names it.
    EXPECT_EQ(eq.MatchingPreset(), QStringLiteral("Mine | = %"));

    // Store and Load round-trip through TExtraOptions: the enabled and per-station flags, station
    // 2's own setting, the fallback used for an unknown station 5, and the user preset appended
    // after the built-in ones.
    TExtraOptions options;
    eq.Store(options);
    TEqualizer loaded;
    loaded.Load(options);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_TRUE(loaded.PerStation());
    loaded.SetStation(2);
    EXPECT_EQ(loaded.Current(), rock);
    loaded.SetStation(5);
    EXPECT_EQ(loaded.Current(), jazz);
    EXPECT_EQ(loaded.Presets().last().Name, QStringLiteral("Mine | = %"));
    // Leaving per-station mode applies the setting for all stations (jazz), so the gain at index 9
    // returns to 0.
    loaded.SetPerStation(false);
    EXPECT_EQ(current().Gains[9], 0);
    loaded.SetEnabled(false);
    EXPECT_EQ(current().Enabled, BASS_FALSE);

    // a hand-edited options file loses nothing that is readable
    options.SetEqualizerStations(QStringLiteral("junk|7=1;0,0,0,0,0,0,0,0,0,0|0=1;0"));
    TEqualizer partial;
    partial.Load(options);
    partial.SetPerStation(true);
    partial.SetStation(7);
    EXPECT_EQ(partial.Current().Preamp, 1);
    BASS_EQUALIZER off;
    // The library keeps its equalizer setting between tests, so it is switched off here.
    BASS_SetEqualizer(&off); // later tests hear the audio untouched
}
