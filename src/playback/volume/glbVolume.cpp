/*
 * Converts between volume-bar positions and the audio library's fractions, scales level readings
 * into left and right percentages, and puts the library's volume and level calls behind the
 * replaceable operations interface. BassVolumeOps hands every caller the same instance.
 */
#include "glbVolume.h"

#include "bassApi.h"

#include <cmath>

float VolumePositionToFraction(Integer position) {
    return float(position) / 100.0f;
}

Integer VolumeFractionToPosition(float fraction) {
    TVolume volume;
    volume.SetFraction(double(fraction));
    return volume.Position();
}

Integer MulDiv(Integer number, Integer numerator, Integer denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t(number) * numerator;
    const std::int64_t half = std::abs(std::int64_t(denominator)) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Adding half the divisor's magnitude before the truncating division rounds halves away from
    // zero: MulDiv(1, 1, 2) is (1 + 1) / 2 = 1, and with a negative product it gives -1.
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t(denominator));
    return Integer(negative ? -magnitude : magnitude);
}

bool LevelsFromReading(Cardinal reading, Integer& left, Integer& right) {
    left = 0;
    right = 0;
    // Any reading with the top bit set fails here, with both levels already reset to 0.
    if (std::int32_t(reading) < 0)
        return false;
    left = MulDiv(100, Integer(reading & 0xFFFFu), 32768);
    right = MulDiv(100, Integer(reading >> 16), 32768);
    return true;
}

namespace {

class TBassVolumeOps final : public TAudioVolumeOps {
public:
    void SetGlobalVolume(float fraction) override { BASS_SetVolume(fraction); }
    float GetGlobalVolume() override { return BASS_GetVolume(); }
    void SetChannelVolume(Cardinal stream, float fraction) override {
        BASS_ChannelSetAttribute(stream, BASS_ATTRIB_VOL, fraction);
    }
    Cardinal GetChannelLevel(Cardinal stream) override { return BASS_ChannelGetLevel(stream); }
};

} // namespace

TAudioVolumeOps& BassVolumeOps() {
    // The function-local static is built on the first call and shared by every later one.
    static TBassVolumeOps ops;
    return ops;
}
