/*
 * Drops the all-zero frames at the start of a 16-bit stereo stream, up to FLimit of silence, then
 * moves later timestamps back by the skipped time so the first sound plays at the stream's start.
 * Process must see the buffers in order. FDone ends the search, and FShift is then subtracted from
 * every later buffer.
 */
#include "bassSilence.h"

#include <algorithm>

namespace bassimpl {

namespace {

// One frame is two interleaved 16-bit samples.
constexpr std::size_t kFrameBytes = 4; // 16-bit stereo

// Frames of exact zeros at the start of the buffer.
std::size_t LeadingSilentFrames(GstBuffer* buffer, std::size_t& frames) {
    GstMapInfo map;
    frames = 0;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
        return 0;
    const auto* samples = reinterpret_cast<const gint16*>(map.data);
    // A trailing partial frame is ignored.
    frames = map.size / kFrameBytes;
    std::size_t first = 0;
    // A frame counts as silent only when both samples are exactly zero.
    while (first < frames && samples[2 * first] == 0 && samples[2 * first + 1] == 0)
        ++first;
    gst_buffer_unmap(buffer, &map);
    return first;
}

} // namespace

TLeadingSilence::TAction TLeadingSilence::Process(GstBuffer*& buffer) {
    if (!FDone) {
        const GstClockTime pts = GST_BUFFER_PTS(buffer);
        // Without a timestamp nothing can be shifted, so the search ends and buffers pass
        // unchanged.
        if (!GST_CLOCK_TIME_IS_VALID(pts)) {
            FDone = true;
            return TAction::taPass;
        }
        std::size_t frames = 0;
        const std::size_t first = LeadingSilentFrames(buffer, frames);
        // Zero frames from a non-empty buffer means the map failed or the buffer is under one
        // frame.
        if (frames == 0 && gst_buffer_get_size(buffer) > 0) { // unreadable
            FDone = true;
            return TAction::taPass;
        }
        if (!GST_CLOCK_TIME_IS_VALID(FFrom))
            FFrom = pts;
        // For example, 4410 silent frames at a rate of 44100 make 100 ms.
        const GstClockTime silent = gst_util_uint64_scale(first, GST_SECOND, FRate);
        // Once the limit would be passed, this buffer passes whole, and the shift removes only the
        // silence already dropped before it.
        if (FSkipped + silent > FLimit) {
            // Silence that goes on: from here on it plays as it is, right after what was kept.
            FDone = true;
            FShift = pts > FFrom ? pts - FFrom : 0;
        } else if (first == frames) {
            FSkipped += silent;
            return TAction::taDrop;
        } else {
            FDone = true;
            FSkipped += silent;
            const GstClockTime sound = pts + silent;
            // For example, if FFrom is 0, pts is 200 ms and silent is 50 ms, the shift is 250 ms,
            // so the trimmed buffer plays at 0.
            FShift = sound > FFrom ? sound - FFrom : 0;
            if (first > 0) {
                buffer = gst_buffer_make_writable(buffer);
                // Drops the first `first` frames (their bytes) from the front and keeps the rest.
                gst_buffer_resize(buffer, gssize(first * kFrameBytes), -1);
                if (GST_BUFFER_DURATION_IS_VALID(buffer))
                    GST_BUFFER_DURATION(buffer) -= std::min(GST_BUFFER_DURATION(buffer), silent);
                GST_BUFFER_PTS(buffer) = sound;
            }
        }
    }
    // A timestamp below the shift is left as it is, since subtracting would wrap the unsigned
    // value.
    if (FShift > 0 && GST_BUFFER_PTS_IS_VALID(buffer) && GST_BUFFER_PTS(buffer) >= FShift) {
        buffer = gst_buffer_make_writable(buffer);
        GST_BUFFER_PTS(buffer) -= FShift;
    }
    return TAction::taPass;
}

} // namespace bassimpl
