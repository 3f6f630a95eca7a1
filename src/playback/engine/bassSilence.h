#pragma once
// Skipping the digital silence at the start of a stream. A decoder that joins a stream mid-way
// (or an encoder's start-up delay) puts out exact zeros first; they are dropped, up to a limit,
// so that the station is heard as soon as it has sound, and every later buffer is moved earlier
// by the same time, so that the audio stays continuous. Silence that goes on longer than the
// limit is played as it is.
// Threading: one streaming thread (the decoded audio's).

#include <gst/gst.h>

namespace bassimpl {

class TLeadingSilence {
public:
    enum class TAction { taPass, taDrop };

    explicit TLeadingSilence(GstClockTime limit) : FLimit(limit) {}

    // Rate of the 16-bit interleaved stereo buffers that follow.
    void SetRate(int rate) { FRate = rate > 0 ? rate : FRate; }
    // Looks at the next buffer: taDrop when it is to be dropped (it is left alone); taPass
    // otherwise, with `buffer` possibly replaced by a trimmed or retimed copy (the old
    // reference is then given up, as gst_buffer_make_writable does).
    TAction Process(GstBuffer*& buffer);

    bool Done() const { return FDone; }
    // The silence skipped, and how much earlier the buffers after it play.
    GstClockTime Skipped() const { return FSkipped; }
    GstClockTime Shift() const { return FShift; }

private:
    const GstClockTime FLimit;
    int FRate = 44100;
    bool FDone = false;
    GstClockTime FFrom = GST_CLOCK_TIME_NONE; // where the first skipped audio began
    GstClockTime FSkipped = 0;
    GstClockTime FShift = 0;
};

} // namespace bassimpl
