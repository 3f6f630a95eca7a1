#pragma once
// Level readings of the audio layer, and the clock they are read by.
// Threading: pure functions; TLevelClock is used under its owner's lock.

#include "bassApi.h"

#include <gst/gst.h>

namespace bassimpl {

// Packs two channel peaks (0..32768) into one level reading: left in the low 16 bits, right in
// the high 16 bits. A full-scale right peak is packed as 32767, so that a reading is negative
// as a signed number only when it is the error value: callers treat any negative reading as
// "no level", and a loud passage must not blank the meter.
DWORD PackLevels(int left, int right);

// The running time at which a level reading looks: what is being heard. The pipeline's clock
// is the sound output's, and reading it is a round through the sound server's lock; while it
// keeps pace with the monotonic clock it is read only every kReadInterval and carried forward
// by the monotonic clock in between. A clock that stood still or jumped since its last reading
// is read at every call until it keeps pace again; Reset forgets it (a new state of the
// pipeline, another clock).
class TLevelClock {
public:
    static constexpr GstClockTime kReadInterval = 500 * GST_MSECOND;
    static constexpr GstClockTime kTolerance = 5 * GST_MSECOND;

    // `monotonic` is the monotonic clock now (ns); `read` reads the pipeline's running time
    // (GST_CLOCK_TIME_NONE without a clock).
    template <class TRead>
    GstClockTime Now(GstClockTime monotonic, TRead&& read) {
        if (FSteady && monotonic >= FReadAt && monotonic - FReadAt < kReadInterval)
            return FRead + (monotonic - FReadAt);
        const GstClockTime now = read();
        const bool known = GST_CLOCK_TIME_IS_VALID(now) && GST_CLOCK_TIME_IS_VALID(FRead);
        const GstClockTimeDiff drift =
            GST_CLOCK_DIFF(GstClockTimeDiff(monotonic - FReadAt), GstClockTimeDiff(now - FRead));
        FSteady = known && monotonic > FReadAt && now > FRead &&
                  drift <= GstClockTimeDiff(kTolerance) && drift >= -GstClockTimeDiff(kTolerance);
        FRead = now;
        FReadAt = monotonic;
        return now;
    }
    void Reset() { *this = TLevelClock(); }

private:
    GstClockTime FRead = GST_CLOCK_TIME_NONE; // the running time last read
    GstClockTime FReadAt = 0;                 // the monotonic clock then
    bool FSteady = false;
};

} // namespace bassimpl
