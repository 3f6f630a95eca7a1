// Splitting ICY bodies into audio and metadata, the tag texts, recognising and reading
// playlist documents, and taking the audio format a response names.

#include "AudioFixtures.h"
#include "bassIcy.h"
#include "bassLevels.h"
#include "bassPlaylist.h"
#include "bassSilence.h"
#include "bassStream.h"
#include "glbVolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace bassimpl;

namespace {

// A body with metadata every 4 audio bytes: "abcd" [meta "T1"] "efgh" [no change] "ij".
std::string SampleBody() {
    std::string meta = "StreamTitle='T1';";
    std::string block(1, char(2));
    block += meta;
    block.resize(1 + 32, '\0');
    return "abcd" + block + "efgh" + std::string(1, '\0') + "ij";
}

TEST(IcyDemuxerTest, SplitsAudioAndMetadataWhateverTheChunking) {
    std::string body = SampleBody();
    for (std::size_t chunk : {std::size_t(1), std::size_t(3), std::size_t(5), body.size()}) {
        TIcyDemuxer demuxer(4);
        std::string audio;
        std::vector<TIcyDemuxer::TMeta> metas;
        for (std::size_t i = 0; i < body.size(); i += chunk)
            demuxer.Feed(body.data() + i, std::min(chunk, body.size() - i), audio, metas);
        EXPECT_EQ(audio, "abcdefghij") << "chunk " << chunk;
        ASSERT_EQ(metas.size(), 1u) << "chunk " << chunk;
        EXPECT_EQ(metas[0].Text, "StreamTitle='T1';");
        EXPECT_EQ(metas[0].AudioOffset, 4u);
    }
    TIcyDemuxer plain;
    std::string audio;
    std::vector<TIcyDemuxer::TMeta> metas;
    plain.Feed(body.data(), body.size(), audio, metas);
    EXPECT_EQ(audio, body);
    EXPECT_TRUE(metas.empty());
}

TEST(IcyTextTest, TagListsAndRebuiltMetadata) {
    EXPECT_EQ(JoinTagList({"ICY 200 OK", "icy-br: 128"}),
              std::string("ICY 200 OK\0icy-br: 128\0\0", 24));
    EXPECT_EQ(JoinTagList({}), std::string(1, '\0'));
    THeaderList headers{{"Content-Type", "audio/mpeg"}, {"ICY-Name", "X"}, {"icy-br", "128"}};
    EXPECT_EQ(HeaderTexts(headers, true), (std::vector<std::string>{"ICY-Name: X", "icy-br: 128"}));
    EXPECT_EQ(HeaderTexts(headers, false).size(), 3u);
    EXPECT_EQ(HeaderValue(headers, "content-type"), "audio/mpeg");
    EXPECT_EQ(HeaderValue(headers, "icy-metaint"), "");
    EXPECT_EQ(BuildIcyMetaText("A - B"), "StreamTitle='A - B';");
    EXPECT_EQ(BuildIcyMetaText("A", "http://x/"), "StreamTitle='A';StreamUrl='http://x/';");
}

TEST(PlaylistTest, ClassifiesDocuments) {
    struct {
        const char* Head;
        TDocumentKind Kind;
    } cases[] = {
        {"#EXTM3U\n#EXTINF:-1,X\nhttp://a/\n", TDocumentKind::dkPlaylist},
        {"\xEF\xBB\xBF#EXTM3U\nhttp://a/\n", TDocumentKind::dkPlaylist},
        {"  [playlist]\nFile1=http://a/\n", TDocumentKind::dkPlaylist},
        {"<ASX version=\"3.0\"><Entry><Ref href=\"mms://a/\"/></Entry></ASX>",
         TDocumentKind::dkPlaylist},
        {"http://a/stream\r\nhttp://b/stream\r\n", TDocumentKind::dkPlaylist},
        {"#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\nseg1.ts\n", TDocumentKind::dkHls},
        {"\xFF\xFB\x90\x64", TDocumentKind::dkMedia},
        {"OggS\0\0", TDocumentKind::dkMedia},
        {"<!DOCTYPE html><html>", TDocumentKind::dkMedia},
        {"", TDocumentKind::dkMedia},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyDocument(c.Head), c.Kind) << c.Head;
}

TEST(PlaylistTest, ReadsEntriesInOrder) {
    struct {
        const char* Document;
        std::vector<std::string> Entries;
    } cases[] = {
        {"#EXTM3U\r\n#EXTINF:-1,One\r\nhttp://a/1\r\n\r\n#EXTINF:-1,Two\r\nhttp://b/2\r\n",
         {"http://a/1", "http://b/2"}},
        {"[playlist]\nNumberOfEntries=2\nFile1=http://a/1\nTitle1=x\nfile2 = http://b/2\n",
         {"http://a/1", "http://b/2"}},
        {"<asx><entry><ref HREF='http://a/1'/></entry><entry><ref href=\"mms://b/2\"/></entry>"
         "</asx>",
         {"http://a/1", "mms://b/2"}},
        {"stream.mp3\n/abs/other.mp3\n",
         {"http://host/dir/stream.mp3", "http://host/abs/other.mp3"}},
        {"#EXTM3U\n# only comments\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadPlaylistEntries(c.Document, "http://host/dir/list.m3u"), c.Entries)
            << c.Document;
}

} // namespace

namespace {

TEST(LevelTest, AFullScalePeakIsNeverMistakenForTheErrorValue) {
    struct {
        int Left, Right;
        Integer ShownLeft, ShownRight;
    } cases[] = {
        {32768, 32768, 100, 100}, // both channels clipping
        {0, 32768, 0, 100},       {32768, 16384, 100, 50}, {0, 0, 0, 0},
        {40000, -5, 100, 0}, // out-of-range peaks are clamped
    };
    for (const auto& c : cases) {
        Integer left = -1, right = -1;
        const DWORD reading = PackLevels(c.Left, c.Right);
        EXPECT_TRUE(LevelsFromReading(reading, left, right)) << c.Left << "/" << c.Right;
        EXPECT_EQ(left, c.ShownLeft);
        EXPECT_EQ(right, c.ShownRight);
    }
}

// The level meter's clock: the sound output's clock is read twice a second while it keeps
// pace, and at every reading while it stands still, jumps, or was just reset; what is carried
// forward in between stays with the real clock.
TEST(LevelTest, LevelClockReadsTheOutputClockOnlyWhileItCannotBeCarriedForward) {
    constexpr GstClockTime ms = GST_MSECOND;
    struct Case {
        const char* Name;
        // The output clock at a monotonic time (both in ms), for readings every 100 ms.
        GstClockTime (*Clock)(GstClockTime monotonicMs);
        int ExpectedReads; // of 30 level readings (three seconds)
    } cases[] = {
        {"keeps pace", [](GstClockTime t) { return t + 7000; }, 2 + 5},
        {"keeps pace within the tolerance", [](GstClockTime t) { return t + t / 200; }, 2 + 5},
        {"stands still (starved)", [](GstClockTime) { return GstClockTime(4000); }, 30},
        {"runs at half speed", [](GstClockTime t) { return t / 2; }, 30},
        {"no clock", [](GstClockTime) { return GST_CLOCK_TIME_NONE; }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLevelClock clock;
        int reads = 0;
        for (GstClockTime t = 1000; t < 4000; t += 100) {
            const GstClockTime real = c.Clock(t);
            const GstClockTime shown = clock.Now(t * ms, [&] {
                ++reads;
                return GST_CLOCK_TIME_IS_VALID(real) ? real * ms : real;
            });
            if (GST_CLOCK_TIME_IS_VALID(real))
                EXPECT_NEAR(double(shown), double(real * ms), double(TLevelClock::kTolerance)) << t;
            else
                EXPECT_EQ(shown, GST_CLOCK_TIME_NONE);
        }
        EXPECT_EQ(reads, c.ExpectedReads);
    }

    // After Reset (a new play, another clock) the clock is read at once, and once more to see
    // that it keeps pace before it is carried forward again.
    TLevelClock clock;
    GstClockTime real = 0;
    int reads = 0;
    auto now = [&](GstClockTime t) {
        return clock.Now(t * ms, [&] {
            ++reads;
            return real * ms;
        });
    };
    for (GstClockTime t = 0; t <= 300; t += 100) {
        real = t;
        now(t);
    }
    ASSERT_EQ(reads, 2);
    clock.Reset();
    real = 90000;
    EXPECT_EQ(now(400), 90000 * ms);
    real = 90100;
    EXPECT_EQ(now(500), 90100 * ms);
    real = 90200;
    EXPECT_EQ(now(600), 90200 * ms);
    EXPECT_EQ(reads, 4);
}

// The format a response names is taken only when two of its frames follow each other in the
// first bytes; otherwise the decoder looks for the format itself.
TEST(ContentTypeTest, NamedFormatIsTakenWhenTheDataConfirmsIt) {
    ASSERT_TRUE(gst_init_check(nullptr, nullptr, nullptr));
    using testsupport::FixturePath;
    using testsupport::ReadFileBytes;
    // Joined somewhere in the middle, as a radio stream is.
    const std::string mp3 = ReadFileBytes(FixturePath("tone.mp3")).substr(20011, 4096);
    const std::string aac = ReadFileBytes(FixturePath("tone.aac")).substr(20011, 4096);
    const std::string ogg = ReadFileBytes(FixturePath("tone.ogg")).substr(0, 4096);
    ASSERT_EQ(mp3.size(), 4096u);
    ASSERT_EQ(aac.size(), 4096u);
    const char* const mpegCaps = "audio/mpeg, mpegversion=(int)1";
    const char* const adtsCaps = "audio/mpeg, mpegversion=(int)4, stream-format=(string)adts";
    struct Case {
        const char* Name;
        std::string Type;
        std::string Data;
        const char* Caps; // null: none
    };
    const Case cases[] = {
        {"MP3", "audio/mpeg", mp3, mpegCaps},
        {"parameters and capitals", "Audio/MPEG ; charset=binary", mp3, mpegCaps},
        {"AAC in ADTS frames", "audio/aacp", aac, adtsCaps},
        {"a type that does not fit the data", "audio/mpeg", aac, nullptr},
        {"the other way round", "audio/aac", mp3, nullptr},
        {"not audio", "text/html", mp3, nullptr},
        {"a page sent as audio", "audio/mpeg", "<html><body>" + std::string(3000, 'x'), nullptr},
        {"less than two frames", "audio/mpeg", mp3.substr(0, 400), nullptr},
        {"a format that is looked for", "application/ogg", ogg, nullptr},
        {"no type", "", mp3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GstCaps* caps = CapsFromContentType(c.Type, c.Data);
        if (!c.Caps) {
            EXPECT_EQ(caps, nullptr);
        } else {
            ASSERT_NE(caps, nullptr);
            GstCaps* expected = gst_caps_from_string(c.Caps);
            EXPECT_TRUE(gst_caps_is_equal(caps, expected));
            gst_caps_unref(expected);
        }
        if (caps)
            gst_caps_unref(caps);
    }
}

// A buffer of 16-bit stereo frames at 1000 frames per second (a frame is a millisecond):
// silent before frame `soundFrom` (-1: silent throughout), a tone from there on.
GstBuffer* AudioBuffer(GstClockTime ptsMs, int frames, int soundFrom) {
    std::vector<gint16> samples(std::size_t(frames) * 2, 0);
    for (int f = 0; soundFrom >= 0 && f < frames; ++f)
        if (f >= soundFrom)
            samples[2 * std::size_t(f)] = samples[2 * std::size_t(f) + 1] = gint16(1000 + f);
    GstBuffer* buffer = gst_buffer_new_memdup(samples.data(), samples.size() * 2);
    GST_BUFFER_PTS(buffer) =
        GST_CLOCK_TIME_IS_VALID(ptsMs) ? ptsMs * GST_MSECOND : GST_CLOCK_TIME_NONE;
    GST_BUFFER_DURATION(buffer) = GstClockTime(frames) * GST_MSECOND;
    return buffer;
}

// Leading silence is dropped up to the limit (300 ms here), and everything after it moves
// earlier by the same time, so the sound stays continuous.
TEST(LeadingSilenceTest, SilenceAtTheStartIsSkippedAndTheRestMovesUp) {
    ASSERT_TRUE(gst_init_check(nullptr, nullptr, nullptr));
    struct In {
        GstClockTime PtsMs;
        int Frames, SoundFrom;
    };
    struct Out { // Frames 0: dropped
        int Frames;
        GstClockTime PtsMs;
    };
    struct Case {
        const char* Name;
        std::vector<In> Buffers;
        std::vector<Out> Expected;
    };
    const GstClockTime none = GST_CLOCK_TIME_NONE;
    const Case cases[] = {
        {"sound within the second buffer",
         {{0, 100, -1}, {100, 100, 40}, {200, 100, 0}},
         {{0, 0}, {60, 0}, {100, 60}}},
        {"sound from the first sample", {{0, 100, 0}, {100, 100, 0}}, {{100, 0}, {100, 100}}},
        {"a stream that does not start at zero",
         {{5000, 100, -1}, {5100, 100, 50}, {5200, 100, 0}},
         {{0, 0}, {50, 5000}, {100, 5050}}},
        {"silence longer than the limit plays from there on",
         {{0, 100, -1}, {100, 100, -1}, {200, 100, -1}, {300, 100, -1}, {400, 100, 0}},
         {{0, 0}, {0, 0}, {0, 0}, {100, 0}, {100, 100}}},
        {"no timestamps: nothing is touched",
         {{none, 100, -1}, {none, 100, 0}},
         {{100, none}, {100, none}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadingSilence silence(300 * GST_MSECOND);
        silence.SetRate(1000);
        ASSERT_EQ(c.Buffers.size(), c.Expected.size());
        for (std::size_t i = 0; i < c.Buffers.size(); ++i) {
            SCOPED_TRACE(i);
            GstBuffer* buffer =
                AudioBuffer(c.Buffers[i].PtsMs, c.Buffers[i].Frames, c.Buffers[i].SoundFrom);
            const bool dropped = silence.Process(buffer) == TLeadingSilence::TAction::taDrop;
            EXPECT_EQ(dropped, c.Expected[i].Frames == 0);
            if (!dropped) {
                EXPECT_EQ(gst_buffer_get_size(buffer), std::size_t(c.Expected[i].Frames) * 4);
                const GstClockTime pts = c.Expected[i].PtsMs;
                EXPECT_EQ(GST_BUFFER_PTS(buffer),
                          GST_CLOCK_TIME_IS_VALID(pts) ? pts * GST_MSECOND : none);
                // The sound itself is untouched: a kept buffer that had sound starts with it.
                GstMapInfo map;
                ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
                if (c.Buffers[i].SoundFrom >= 0 && map.size >= 2) {
                    EXPECT_EQ(reinterpret_cast<const gint16*>(map.data)[0],
                              gint16(1000 + std::max(c.Buffers[i].SoundFrom,
                                                     c.Buffers[i].Frames - c.Expected[i].Frames)));
                }
                gst_buffer_unmap(buffer, &map);
            }
            gst_buffer_unref(buffer);
        }
    }
}

} // namespace
