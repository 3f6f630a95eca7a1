// What is heard of the stream: the levels measured where the decoded audio enters the sink,
// the running time they are read at, and whether the stream is heard or starved.
// Threading: OnSinkData and MeasureLevels run on the decoded audio's streaming thread; the
// readings (Level, IsActive) on any thread, under FLevelMutex and FLevelClockMutex.

#include "bassStream.h"

#include "bassTrace.h"

#include <algorithm>
#include <cstdlib>

namespace bassimpl {

namespace {

// A reading looks at the peaks of the audio heard in this much time up to now.
constexpr GstClockTime kLevelWindow = 20 * GST_MSECOND;

} // namespace

GstPadProbeReturn TBassStream::OnSinkData(GstPad* pad, GstPadProbeInfo* info, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    if (info->type & GST_PAD_PROBE_TYPE_BUFFER) {
        if (!s->FEverHeard) {
            BASS_TRACE("first decoded buffer at the sink");
            s->SetDecodedChunks();
        }
        s->MeasureLevels(GST_PAD_PROBE_INFO_BUFFER(info));
        return GST_PAD_PROBE_OK;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    std::lock_guard lock(s->FLevelMutex);
    if (GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT) {
        const GstSegment* segment = nullptr;
        gst_event_parse_segment(event, &segment);
        gst_segment_copy_into(segment, &s->FSegment);
    } else if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
        GstCaps* caps = nullptr;
        gst_event_parse_caps(event, &caps);
        gint rate = 0;
        if (gst_structure_get_int(gst_caps_get_structure(caps, 0), "rate", &rate) && rate > 0)
            s->FRate = rate;
    }
    (void)pad;
    return GST_PAD_PROBE_OK;
}

void TBassStream::MeasureLevels(GstBuffer* buffer) {
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
        return;
    std::lock_guard lock(FLevelMutex);
    GstClockTime start =
        gst_segment_to_running_time(&FSegment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
    if (!GST_CLOCK_TIME_IS_VALID(start))
        start = FHeardUntil;
    const auto* samples = reinterpret_cast<const gint16*>(map.data);
    std::size_t frames = map.size / 4;
    std::size_t blockFrames = std::max(1, FRate / 200); // 5 ms blocks
    for (std::size_t f = 0; f < frames; f += blockFrames) {
        std::size_t n = std::min(blockFrames, frames - f);
        int left = 0, right = 0;
        for (std::size_t i = f; i < f + n; ++i) {
            left = std::max(left, std::abs(int(samples[2 * i])));
            right = std::max(right, std::abs(int(samples[2 * i + 1])));
        }
        TLevelBlock& block = FBlocks[FNextBlock];
        FNextBlock = (FNextBlock + 1) % FBlocks.size();
        block.Start = start + gst_util_uint64_scale(f, GST_SECOND, FRate);
        block.End = start + gst_util_uint64_scale(f + n, GST_SECOND, FRate);
        block.Left = left;
        block.Right = right;
        FHeardUntil = block.End;
    }
    FEverHeard = true;
    gst_buffer_unmap(buffer, &map);
}

GstClockTime TBassStream::RunningTimeNow() {
    std::lock_guard lock(FCloseMutex);
    if (FClosed || !FPipeline)
        return GST_CLOCK_TIME_NONE;
    GstClock* clock = gst_element_get_clock(FPipeline);
    if (!clock)
        return GST_CLOCK_TIME_NONE;
    GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    GstClockTime base = gst_element_get_base_time(FPipeline);
    return now > base ? now - base : 0;
}

GstClockTime TBassStream::LevelTimeNow() {
    std::lock_guard lock(FLevelClockMutex);
    return FLevelClock.Now(GstClockTime(g_get_monotonic_time()) * GST_USECOND,
                           [this] { return RunningTimeNow(); });
}

void TBassStream::ResetLevelClock() {
    std::lock_guard lock(FLevelClockMutex);
    FLevelClock.Reset();
}

DWORD TBassStream::IsActive() {
    if (!FPlaying || FEnded)
        return BASS_ACTIVE_STOPPED;
    GstClockTime now = RunningTimeNow();
    std::lock_guard lock(FLevelMutex);
    // Starved: everything received has been heard for a moment already.
    if (GST_CLOCK_TIME_IS_VALID(now) && FEverHeard && now > FHeardUntil + 100 * GST_MSECOND)
        return BASS_ACTIVE_STALLED;
    return BASS_ACTIVE_PLAYING;
}

DWORD TBassStream::Level() {
    if (!FPlaying || FEnded)
        return DWORD(-1);
    GstClockTime now = LevelTimeNow();
    int left = 0, right = 0;
    std::lock_guard lock(FLevelMutex);
    if (GST_CLOCK_TIME_IS_VALID(now)) {
        GstClockTime from = now > kLevelWindow ? now - kLevelWindow : 0;
        for (const TLevelBlock& b : FBlocks)
            if (b.End > from && b.Start <= now) {
                left = std::max(left, b.Left);
                right = std::max(right, b.Right);
            }
    }
    return PackLevels(left, right);
}

} // namespace bassimpl
