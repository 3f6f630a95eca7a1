// The audio library against the loopback HTTP server, on the no-sound output: formats, server
// answers and failures, ICY metadata and status texts, playback state, levels and volume.

#include "AudioFixtures.h"
#include "BassTestUtil.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

using namespace basstest;
using namespace testsupport;

namespace {

// The highest left and right levels seen while polling for `ms`.
std::pair<int, int> PeakLevels(HSTREAM h, int ms) {
    // The peaks start at 0, so a stream whose level can never be read comes back as {0, 0}, the
    // value that StarvedStreamIsStalled and the zero-volume check expect.
    int left = 0, right = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        DWORD level = BASS_ChannelGetLevel(h);
        // DWORD(-1) is the error reading (for instance before the stream is played, as
        // StopThenPlayResumes checks), so it is skipped rather than taken as a peak.
        if (level != DWORD(-1)) {
            left = std::max(left, LeftLevel(level));
            right = std::max(right, RightLevel(level));
        }
        // At 15 ms per poll a window of 600 ms gives about 40 readings, enough to catch the tone's
        // peak in each channel.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    return {left, right};
}

// Polls `cond` every 10 ms for at most `ms`.
template <class Cond>
bool Eventually(Cond cond, int ms = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        // Past the deadline the condition is tried once more, so one that came true during the
        // last sleep still counts, and the result of that last try is returned.
        if (std::chrono::steady_clock::now() >= end)
            return cond();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Returns at once, without sleeping, when the condition already holds on the first try.
    return true;
}

// Fixture helpers that register a route on the base fixture's FServer and return the URL to open,
// so each test only states what the server sends.
class StreamTest : public BassServerTest {
protected:
    // Serves a fixture file as a plain HTTP response.
    std::string ServeFile(const std::string& name, const std::string& type) {
        // A missing fixture is reported but does not stop the test, and the route is still
        // registered with the empty body.
        std::string data = ReadFileBytes(FixturePath(name));
        EXPECT_FALSE(data.empty()) << name;
        // The route is "/" plus the fixture's name, so "tone.mp3" is served at "/tone.mp3", the
        // same path that is then turned into a URL.
        FServer.Route("/" + name, HttpResponse::Ok(data, type));
        return FServer.Url("/" + name);
    }

    // An ICY stream of the MP3 tone.
    std::string ServeIcy(const std::string& path, IcyStream stream = {}) {
        // An IcyStream left without audio gets the MP3 tone, so callers set only the fields they
        // vary, such as MetaInterval or DropAfterMs; the stream is taken by value, so the caller's
        // copy keeps its empty Audio.
        if (stream.Audio.empty())
            stream.Audio = ReadFileBytes(FixturePath("tone.mp3"));
        FServer.RouteIcy(path, stream);
        return FServer.Url(path);
    }
};

// One case per format: the fixture file, and the Content-Type header it is served with.
struct FormatCase {
    const char* File;
    const char* ContentType;
};

// Lets gtest name a failing case by its file instead of printing the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.File;
}

class FormatTest : public StreamTest, public ::testing::WithParamInterface<FormatCase> {};

// Each format is served as a plain file, played on the no-sound output and polled for 600 ms; the
// levels must match a tone of 0.8 and 0.2 of full scale, about 26200 and 6550 of 32768.
TEST_P(FormatTest, DecodesAndPlaysWithTheLeftChannelLouder) {
    std::string url = ServeFile(GetParam().File, GetParam().ContentType);
    int error = -1;
    // error starts at -1 so the code printed on a failed open is the one OpenStream reported.
    HSTREAM h = OpenStream(url, &error);
    ASSERT_NE(h, 0u) << "error " << error;
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_PLAYING);
    auto [left, right] = PeakLevels(h, 600);
    // 0.8 and 0.2 of full scale, give or take what lossy coding does to a tone.
    EXPECT_GT(left, 22000);
    // 32768 is the top of the level scale, so the left peak can reach full scale but never go
    // beyond it.
    EXPECT_LE(left, 32768);
    EXPECT_GT(right, 4000);
    EXPECT_LT(right, 9000);
    EXPECT_TRUE(BASS_StreamFree(h));
}

// gtest test names may hold only letters, digits and underscores, so the dot is replaced:
// "tone.mp3" becomes "tone_mp3".
INSTANTIATE_TEST_SUITE_P(Formats, FormatTest,
                         ::testing::Values(FormatCase{"tone.mp3", "audio/mpeg"},
                                           FormatCase{"tone.aac", "audio/aacp"},
                                           FormatCase{"tone.ogg", "application/ogg"},
                                           FormatCase{"tone.opus", "audio/ogg"},
                                           FormatCase{"tone.flac", "audio/flac"},
                                           FormatCase{"tone.wma", "video/x-ms-asf"}),
                         [](const auto& info) {
                             std::string n = info.param.File;
                             std::replace(n.begin(), n.end(), '.', '_');
                             return n;
                         });

// Name chooses the server setup in FailsWithTheLibraryCode, and Expected is the error code the
// open must fail with.
struct FailureCase {
    const char* Name;
    int Expected;
    bool Unreachable = false; // no server answered at all: the network's failure
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.Name;
}

class FailureTest : public StreamTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, FailsWithTheLibraryCode) {
    std::string name = GetParam().Name;
    std::string url;
    // The time-out of 1000 ms keeps the silent and trickling cases short; the trickle delay of
    // 3000 ms set below is longer than it.
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 1000);
    if (name == "refused") {
        // A loopback port with nothing listening on it, so the connection is refused and no server
        // answers.
        url = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/stream";
    } else if (name == "unknown_host") {
        // The .invalid top-level domain is reserved and never resolves, so the name lookup fails.
        url = "http://no-such-station.invalid/stream";
    } else if (name == "not_found") {
        // Nothing is routed to /missing, so a server answers but gives no stream; the result is
        // FILEOPEN without the unreachable flag.
        url = FServer.Url("/missing");
    } else if (name == "server_error") {
        FServer.Route("/broken", HttpResponse::Status(503, "Service Unavailable"));
        url = FServer.Url("/broken");
    } else if (name == "silent_server") {
        HttpResponse r;
        r.Mode = HttpResponse::Delivery::Silent;
        FServer.Route("/silent", r);
        url = FServer.Url("/silent");
    } else if (name == "headers_then_nothing") {
        // The headers name an audio type, but the body comes with a delay of 3000 ms, above the
        // time-out, so the open fails with TIMEOUT and not with a format error.
        HttpResponse r;
        r.Headers = {{"Content-Type", "audio/mpeg"}};
        r.Body = std::string(100, '\xFF');
        r.Mode = HttpResponse::Delivery::Trickle;
        r.TrickleDelayMs = 3000;
        FServer.Route("/stuck", r);
        url = FServer.Url("/stuck");
    } else if (name == "html_page") {
        // Over 4000 bytes of HTML: enough data to look at, none of it audio, so the result is
        // FILEFORM.
        std::string page = "<!DOCTYPE html><html><head><title>Radio</title></head><body>" +
                           std::string(4000, 'x') + "</body></html>";
        FServer.Route("/page", HttpResponse::Ok(page, "text/html"));
        url = FServer.Url("/page");
    } else if (name == "empty_body") {
        // The connection works and the type says MP3, but there is no data to decode, which also
        // counts as a format failure.
        FServer.Route("/empty", HttpResponse::Ok("", "audio/mpeg"));
        url = FServer.Url("/empty");
    } else if (name == "unsupported_scheme") {
        // A scheme the library does not open fails as FILEOPEN, without a network failure.
        url = "gopher://127.0.0.1/stream";
    }
    int error = 0;
    EXPECT_EQ(OpenStream(url, &error), 0u);
    EXPECT_EQ(error, GetParam().Expected);
    // Only refused and unknown_host expect the unreachable flag; the 404, the 503 and the pages
    // came from a server that did answer.
    EXPECT_EQ(BASS_ErrorUnreachable() != BASS_FALSE, GetParam().Unreachable);
}

INSTANTIATE_TEST_SUITE_P(Answers, FailureTest,
                         ::testing::Values(FailureCase{"refused", BASS_ERROR_FILEOPEN, true},
                                           FailureCase{"unknown_host", BASS_ERROR_FILEOPEN, true},
                                           FailureCase{"not_found", BASS_ERROR_FILEOPEN},
                                           FailureCase{"server_error", BASS_ERROR_FILEOPEN},
                                           FailureCase{"silent_server", BASS_ERROR_TIMEOUT},
                                           FailureCase{"headers_then_nothing", BASS_ERROR_TIMEOUT},
                                           FailureCase{"html_page", BASS_ERROR_FILEFORM},
                                           FailureCase{"empty_body", BASS_ERROR_FILEFORM},
                                           FailureCase{"unsupported_scheme", BASS_ERROR_FILEOPEN}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StreamTest, IcyStreamReportsStatusHeadersAndTitleChanges) {
    IcyStream icy;
    // A metadata block follows every 4096 audio bytes.
    icy.MetaInterval = 4096;
    std::string url = ServeIcy("/radio", icy);
    FServer.SetIcyTitle("/radio", "First Song");
    EventLog log;
    HSTREAM h = OpenStream(url, nullptr, &RecordDownload, &log);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    // A wait of 0: the status line is expected to be in the log already when OpenStream returns.
    EXPECT_TRUE(log.WaitForEvent("status:ICY 200 OK", 0));

    // The request asked for metadata, and the headers are split by kind.
    ASSERT_FALSE(FServer.Requests().empty());
    // Icy-MetaData: 1 is the request header that asks a server to interleave metadata with the
    // audio.
    EXPECT_EQ(FServer.Requests()[0].Header("Icy-MetaData"), "1");
    // The ICY tags hold the icy- headers but not Content-Type; the HTTP tags start with the status
    // line and hold every header, Content-Type included.
    auto icyTags = SplitTagList(BASS_ChannelGetTags(h, BASS_TAG_ICY));
    EXPECT_NE(std::find(icyTags.begin(), icyTags.end(), "icy-name: Loopback Radio"), icyTags.end());
    EXPECT_EQ(std::find(icyTags.begin(), icyTags.end(), "Content-Type: audio/mpeg"), icyTags.end());
    auto httpTags = SplitTagList(BASS_ChannelGetTags(h, BASS_TAG_HTTP));
    ASSERT_FALSE(httpTags.empty());
    EXPECT_EQ(httpTags[0], "ICY 200 OK");
    EXPECT_NE(std::find(httpTags.begin(), httpTags.end(), "Content-Type: audio/mpeg"),
              httpTags.end());

    ASSERT_NE(BASS_ChannelSetSync(h, BASS_SYNC_META, 0, &RecordMeta, &log), 0u);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    // The first title may have arrived before the sync was set; then it is in the tags.
    const std::string first = "StreamTitle='First Song';StreamUrl='';";
    // The current META tag is polled instead of the log, because the first title may have come
    // before the sync was set.
    EXPECT_TRUE(Eventually([&] {
        const char* meta = BASS_ChannelGetTags(h, BASS_TAG_META);
        return meta && std::string(meta) == first;
    }));

    // A title with quotes and letters beyond ASCII arrives byte for byte.
    const std::string title = "Ça \"plane\" pour moi - L'Été";
    FServer.SetIcyTitle("/radio", title);
    // The log prefix "meta:" is five characters, hence the substr(5) when the entry is compared
    // with the tag text.
    const std::string second = "meta:StreamTitle='" + title + "';StreamUrl='';";
    ASSERT_TRUE(log.WaitForEvent(second, 5000));
    EXPECT_EQ(std::string(BASS_ChannelGetTags(h, BASS_TAG_META)), second.substr(5));

    // The same metadata sent again is no change.
    FServer.SetIcyTitle("/radio", title);
    // "Third" is set after the repeated title, so once it arrives the repeat has been through the
    // stream, and the count shows it made no second event.
    FServer.SetIcyTitle("/radio", "Third");
    ASSERT_TRUE(log.WaitForEvent("meta:StreamTitle='Third';StreamUrl='';", 5000));
    auto events = log.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), second), 1);
    BASS_StreamFree(h);
}

TEST_F(StreamTest, StatusLinesAndRedirectsReachTheDownloadCallback) {
    IcyStream http;
    http.StatusLine = "HTTP/1.0 200 OK";
    ServeIcy("/final", http);
    // Two hops: a 302 to an absolute URL, then a 301 to the relative path "/final", which has to
    // be resolved against the second URL's server.
    FServer.Route("/first", HttpResponse::Redirect(302, FServer.Url("/second")));
    FServer.Route("/second", HttpResponse::Redirect(301, "/final"));
    EventLog log;
    HSTREAM h = OpenStream(FServer.Url("/first"), nullptr, &RecordDownload, &log);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    auto events = log.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "status:HTTP/1.0 200 OK"); // only the final response is reported
    // One request for each hop: /first, /second and /final.
    EXPECT_EQ(FServer.Requests().size(), 3u);
    BASS_StreamFree(h);
}

TEST_F(StreamTest, ResponseWithoutStatusLinePlays) {
    HttpResponse raw;
    // With the status line cleared, the body is sent with nothing before it; there are then no
    // HTTP tags, yet the audio still decodes.
    raw.StatusLine.clear();
    raw.Body = ReadFileBytes(FixturePath("tone.mp3"));
    FServer.Route("/raw", raw);
    HSTREAM h = OpenStream(FServer.Url("/raw"));
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    EXPECT_EQ(BASS_ChannelGetTags(h, BASS_TAG_HTTP), nullptr);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    EXPECT_GT(PeakLevels(h, 300).first, 20000);
    BASS_StreamFree(h);
}

TEST_F(StreamTest, EndSyncFiresWhenTheStreamEndsOrTheConnectionDrops) {
    std::string tone = ReadFileBytes(FixturePath("tone.mp3"));
    // About two seconds of audio, sent once, as a live stream without a length.
    IcyStream once;
    // Loop off: the audio is sent once and the connection then ends, which the library reports as
    // a disconnect since no length was given.
    once.Loop = false;
    once.Audio = tone.substr(0, tone.size() / 2);
    std::string endsUrl = ServeIcy("/ends", once);
    // An endless stream whose connection is dropped.
    IcyStream dropped;
    dropped.DropAfterMs = 1500;
    std::string droppedUrl = ServeIcy("/dropped", dropped);
    // A file with a length, complete, and one cut off in the middle.
    std::string fileUrl = ServeFile("tone.mp3", "audio/mpeg");
    HttpResponse cut = HttpResponse::Ok(tone, "audio/mpeg");
    cut.Mode = HttpResponse::Delivery::CloseMidBody;
    // The connection closes after a third of the announced length, so this file ends as a lost
    // connection, not with BASS_ENDSTALL_END.
    cut.CloseAfter = tone.size() / 3;
    FServer.Route("/cut", cut);

    // Reason is the end reason RecordEnd is expected to log, as "ended:" followed by the number.
    struct Case {
        std::string Url;
        DWORD Reason;
    } cases[] = {{endsUrl, BASS_ENDSTALL_DISCONNECT},
                 {droppedUrl, BASS_ENDSTALL_DISCONNECT},
                 {fileUrl, BASS_ENDSTALL_END},
                 {FServer.Url("/cut"), BASS_ENDSTALL_DISCONNECT}};
    std::vector<HSTREAM> handles;
    // The logs are held by unique_ptr so the pointer given to each sync stays valid while the
    // vector grows.
    std::vector<std::unique_ptr<EventLog>> logs;
    // All four streams are opened and playing before any wait, so their ends come at the same time
    // and each wait of 10 s covers only what is left.
    for (const auto& c : cases) {
        logs.push_back(std::make_unique<EventLog>());
        HSTREAM h = OpenStream(c.Url);
        ASSERT_NE(h, 0u) << c.Url << ": " << BASS_ErrorGetCode();
        ASSERT_NE(BASS_ChannelSetSync(h, BASS_SYNC_ENDSTALL, 0, &RecordEnd, logs.back().get()), 0u);
        ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
        handles.push_back(h);
    }
    for (std::size_t i = 0; i < handles.size(); ++i) {
        EXPECT_TRUE(logs[i]->WaitForEvent("ended:" + std::to_string(cases[i].Reason), 10000))
            << cases[i].Url;
        EXPECT_EQ(BASS_ChannelIsActive(handles[i]), BASS_ACTIVE_STOPPED) << cases[i].Url;
        // Exactly one event per stream: the end sync fires once, not again while the stopped
        // stream stays open.
        EXPECT_EQ(logs[i]->Events().size(), 1u) << "fires once";
        // A stream that has ended cannot be played again; the player has to open a new one.
        EXPECT_FALSE(BASS_ChannelPlay(handles[i], BASS_FALSE));
        BASS_StreamFree(handles[i]);
    }
}

TEST_F(StreamTest, StopThenPlayResumes) {
    HSTREAM h = OpenStream(ServeIcy("/radio"));
    ASSERT_NE(h, 0u);
    EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED); // not yet played
    // Before the first play there is no level: the reading is DWORD(-1) with BASS_ERROR_NOPLAY.
    EXPECT_EQ(BASS_ChannelGetLevel(h), DWORD(-1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOPLAY);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    EXPECT_GT(PeakLevels(h, 300).first, 20000);
    ASSERT_TRUE(BASS_ChannelStop(h));
    EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_PLAYING);
    EXPECT_GT(PeakLevels(h, 300).first, 20000);
    BASS_StreamFree(h);
}

TEST_F(StreamTest, StarvedStreamIsStalled) {
    // A burst of one second of audio, then nothing for longer than that.
    IcyStream slow;
    // 16000 bytes is one second at 128 kbit/s (16000 bytes a second); after it one byte a second
    // keeps the connection alive but the decoder starved, and MetaInterval 0 sends no metadata.
    slow.BurstBytes = 16000;
    slow.BytesPerSecond = 1;
    slow.MetaInterval = 0;
    // A time-out of 20 s, so a second without audio leaves the stream stalled rather than ended as
    // a lost connection.
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 20000);
    HSTREAM h = OpenStream(ServeIcy("/slow", slow));
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    EXPECT_TRUE(Eventually([&] { return BASS_ChannelIsActive(h) == BASS_ACTIVE_STALLED; }));
    // While stalled nothing is played, so both levels are 0.
    EXPECT_EQ(PeakLevels(h, 100), std::make_pair(0, 0));
    BASS_StreamFree(h);
}

// A server that stalls: the network buffer (here four seconds of audio from the server's
// burst) rides out a shorter pause without a moment of silence at the output; a longer one
// empties it (the stream is stalled) and, once no data came for the time-out, ends the stream
// as a lost connection, which the player answers with a reconnect.
TEST_F(StreamTest, NetworkBufferRidesOutAShortStallButNotALongOne) {
    // The time-out of 6 s exceeds the four seconds the buffer holds, so the 8 s pause stalls the
    // output before it ends the stream.
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 6000); // longer than the buffer lasts
    // The buffer is set in milliseconds of audio: 5000 ms at 16000 bytes a second is 80000 bytes,
    // room for the whole 64000-byte burst.
    BASS_SetConfig(BASS_CONFIG_NET_BUFFER, 5000);  // 80000 bytes at 128 kbit/s
    const struct {
        const char* Name;
        int PauseMs;
        bool Stalls;
    } cases[] = {{"pause of 2 s", 2000, false}, {"pause of 8 s", 8000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        IcyStream stalling;
        // 64000 bytes is four seconds at 16000 bytes a second.
        stalling.BurstBytes = 64000; // four seconds
        stalling.PauseAfterMs = 500;
        stalling.PauseForMs = c.PauseMs;
        EventLog log;
        HSTREAM h = OpenStream(ServeIcy("/stalling", stalling));
        ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
        BASS_ChannelSetSync(h, BASS_SYNC_ENDSTALL, 0, &RecordEnd, &log);
        ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
        // Watched through the pause and two seconds after it.
        bool stalled = false;
        DWORD stalledAt = 0;
        const auto start = std::chrono::steady_clock::now();
        // Watched through the first 500 ms, the pause and two seconds more; the loop also stops as
        // soon as the end sync logs an event.
        const auto watchUntil = start + std::chrono::milliseconds(500 + c.PauseMs + 2000);
        while (std::chrono::steady_clock::now() < watchUntil && log.Events().empty()) {
            // Only the first stall is timed, since the stream stays stalled until the time-out
            // ends it.
            if (BASS_ChannelIsActive(h) == BASS_ACTIVE_STALLED && !stalled) {
                stalled = true;
                stalledAt = DWORD(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(stalled, c.Stalls) << "stalled after " << stalledAt << " ms";
        if (c.Stalls) {
            // The buffer ran dry after about its four seconds, not at the start of the pause;
            // the time-out then ended the stream.
            EXPECT_GT(stalledAt, 3000u);
            EXPECT_TRUE(
                log.WaitForEvent("ended:" + std::to_string(BASS_ENDSTALL_DISCONNECT), 5000));
            EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED);
        } else {
            EXPECT_TRUE(log.Events().empty());
            EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_PLAYING);
            EXPECT_GT(PeakLevels(h, 200).first, 20000);
        }
        BASS_StreamFree(h);
    }
}

TEST_F(StreamTest, StreamVolumeAndGlobalGainScaleTheLevel) {
    HSTREAM h = OpenStream(ServeIcy("/radio"));
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    ASSERT_TRUE(BASS_ChannelSetAttribute(h, BASS_ATTRIB_VOL, 0.5f));
    float volume = 0;
    ASSERT_TRUE(BASS_ChannelGetAttribute(h, BASS_ATTRIB_VOL, &volume));
    EXPECT_FLOAT_EQ(volume, 0.5f);
    PeakLevels(h, 300); // what was decoded before the change is still being heard
    auto [half, halfRight] = PeakLevels(h, 300);
    // Half of the full-volume peaks: 0.5 × 26200 ≈ 13100 on the left and 0.5 × 6550 ≈ 3300 on the
    // right.
    EXPECT_NEAR(half, 13100, 1500);
    EXPECT_NEAR(halfRight, 3300, 800);

    // Without a sound server the global volume is a gain on every stream of the process.
    ASSERT_TRUE(BASS_SetVolume(0.5f));
    EXPECT_FLOAT_EQ(BASS_GetVolume(), 0.5f);
    PeakLevels(h, 300);
    // Both gains multiply: 0.5 × 0.5 × 26200 ≈ 6550.
    EXPECT_NEAR(PeakLevels(h, 300).first, 6550, 1000);

    ASSERT_TRUE(BASS_ChannelSetAttribute(h, BASS_ATTRIB_VOL, 0.0f));
    PeakLevels(h, 300);
    EXPECT_EQ(PeakLevels(h, 300), std::make_pair(0, 0));
    // A global volume above 1 is rejected with BASS_ERROR_ILLPARAM, and the attribute number 1
    // with BASS_ERROR_ILLTYPE.
    EXPECT_FALSE(BASS_SetVolume(1.5f));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
    EXPECT_FALSE(BASS_ChannelSetAttribute(h, 1, 0.5f));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLTYPE);
    BASS_StreamFree(h);
}

TEST_F(StreamTest, SilenceHasNoLevel) {
    HSTREAM h = OpenStream(ServeFile("silence.mp3", "audio/mpeg"));
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
    auto [left, right] = PeakLevels(h, 400);
    // Below 50 of 32768, so an encoded silence counts as no level even with the coding noise.
    EXPECT_LT(left, 50);
    EXPECT_LT(right, 50);
    BASS_StreamFree(h);
}

TEST_F(StreamTest, FilePositionsMeasureTheNetworkBuffer) {
    BASS_SetConfig(BASS_CONFIG_NET_BUFFER, 2000);
    HSTREAM h = OpenStream(ServeIcy("/radio")); // announces 128 kbit/s
    ASSERT_NE(h, 0u);
    QWORD end = BASS_StreamGetFilePosition(h, BASS_FILEPOS_END);
    // FILEPOS_END gives the size of the network buffer, not of a file: 2000 ms × 128 kbit/s ÷ 8 =
    // 32000 bytes.
    EXPECT_EQ(end, 2000u * 128 / 8);
    // The burst fills the buffer while the stream waits to be played.
    EXPECT_TRUE(Eventually([&] {
        // Bytes downloaded but not yet decoded; more than 75 % of the buffer's size means the
        // server's burst has filled it before play.
        QWORD buffered = BASS_StreamGetFilePosition(h, BASS_FILEPOS_DOWNLOAD) -
                         BASS_StreamGetFilePosition(h, BASS_FILEPOS_CURRENT);
        return buffered * 100 / end > 75;
    }));
    EXPECT_LE(BASS_StreamGetFilePosition(h, BASS_FILEPOS_CURRENT),
              BASS_StreamGetFilePosition(h, BASS_FILEPOS_DOWNLOAD));
    // An unknown mode, here 9, gives QWORD(-1).
    EXPECT_EQ(BASS_StreamGetFilePosition(h, 9), QWORD(-1));
    BASS_StreamFree(h);
}

TEST_F(StreamTest, PlaylistsOpenTheirFirstPlayableEntry) {
    std::string stream = ServeIcy("/radio");
    std::string missing = FServer.Url("/gone");
    // The first entry of each list is dead, so the stream can only open by going on to the second.
    FServer.Route("/list.m3u", HttpResponse::Ok("#EXTM3U\n#EXTINF:-1,Gone\n" + missing +
                                                    "\n#EXTINF:-1,Radio\n" + stream + "\n",
                                                "audio/x-mpegurl"));
    FServer.Route("/list.pls", HttpResponse::Ok("[playlist]\nNumberOfEntries=2\nFile1=" + missing +
                                                    "\nTitle1=Gone\nFile2=" + stream +
                                                    "\nTitle2=Radio\nVersion=2\n",
                                                "audio/x-scpls"));
    // The same list sent in trickle mode, so the document arrives a little at a time and has to be
    // read to its end before its single entry is opened.
    HttpResponse trickled = HttpResponse::Ok(stream + "\n", "audio/x-mpegurl");
    trickled.Mode = HttpResponse::Delivery::Trickle;
    trickled.TrickleDelayMs = 2;
    FServer.Route("/trickled.m3u", trickled);
    for (const char* list : {"/list.m3u", "/list.pls", "/trickled.m3u"}) {
        HSTREAM h = OpenStream(FServer.Url(list));
        EXPECT_NE(h, 0u) << list << ": " << BASS_ErrorGetCode();
        BASS_StreamFree(h);
    }
    auto requests = FServer.Requests();
    // Two requests for /gone: one from the M3U and one from the PLS; the trickled list never names
    // it.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const HttpRequest& r) { return r.Path == "/gone"; }),
              2);

    // With playlists turned off the list is taken as media, and as a text document it fails with
    // FILEFORM.
    BASS_SetConfig(BASS_CONFIG_NET_PLAYLIST, 0);
    int error = 0;
    EXPECT_EQ(OpenStream(FServer.Url("/list.m3u"), &error), 0u);
    EXPECT_EQ(error, BASS_ERROR_FILEFORM);

    BASS_SetConfig(BASS_CONFIG_NET_PLAYLIST, 1);
    // Turned back on, a list whose only entry fails gives that entry's error, not a format error.
    FServer.Route("/dead.m3u", HttpResponse::Ok(missing + "\n", "audio/x-mpegurl"));
    EXPECT_EQ(OpenStream(FServer.Url("/dead.m3u"), &error), 0u);
    EXPECT_EQ(error, BASS_ERROR_FILEOPEN); // the entry's own failure
}

TEST_F(StreamTest, HandlesAndArgumentsAreChecked) {
    // 12345 is a handle that was never handed out, so each call fails with BASS_ERROR_HANDLE or
    // gives its error value.
    EXPECT_FALSE(BASS_ChannelPlay(12345, BASS_FALSE));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    EXPECT_EQ(BASS_ChannelGetTags(12345, BASS_TAG_META), nullptr);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    EXPECT_FALSE(BASS_StreamFree(12345));
    EXPECT_EQ(BASS_ChannelGetLevel(12345), DWORD(-1));

    HSTREAM h = OpenStream(ServeFile("tone.mp3", "audio/mpeg"));
    ASSERT_NE(h, 0u);
    EXPECT_EQ(BASS_ChannelGetTags(h, BASS_TAG_META), nullptr); // no metadata yet
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOTAVAIL);
    EXPECT_EQ(BASS_ChannelGetTags(h, BASS_TAG_ICY), nullptr);
    // 99 is not a sync type, so the sync is refused with BASS_ERROR_ILLTYPE.
    EXPECT_EQ(BASS_ChannelSetSync(h, 99, 0, &RecordEnd, nullptr), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLTYPE);
    HSYNC sync = BASS_ChannelSetSync(h, BASS_SYNC_META, 0, &RecordMeta, nullptr);
    ASSERT_NE(sync, 0u);
    EXPECT_TRUE(BASS_ChannelRemoveSync(h, sync));
    // A sync removed once is gone, so removing it again fails.
    EXPECT_FALSE(BASS_ChannelRemoveSync(h, sync));
    EXPECT_TRUE(BASS_StreamFree(h));
    // After the free the handle is invalid: a second free fails with BASS_ERROR_HANDLE.
    EXPECT_FALSE(BASS_StreamFree(h));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

// Error codes are kept per thread.
TEST_F(StreamTest, ErrorCodeBelongsToTheFailingThread) {
    int workerError = 0;
    std::thread worker([&] {
        // The open of a missing route fails on the worker thread, and the code is read there at
        // once.
        OpenStream(FServer.Url("/missing"));
        workerError = BASS_ErrorGetCode();
    });
    worker.join();
    EXPECT_EQ(workerError, BASS_ERROR_FILEOPEN);
    // This thread's own successful call leaves its code at BASS_OK, whatever the worker's failure
    // set on its own thread.
    BASS_GetVersion();
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_OK);
}

} // namespace
