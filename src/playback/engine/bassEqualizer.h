#pragma once
// The equalizer element of a stream's pipeline: ten IIR bands that hand the audio on untouched
// (GStreamer's pass-through, no processing) while every band is flat, so that an equalizer
// switched off costs nothing and its switching on needs no change to the running pipeline.
// Threading: any thread; GStreamer serialises band changes with the streaming thread.

#include <gst/gst.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace bassimpl {

struct TEqualizerParams {
    bool Enabled = false;
    float PreampDb = 0.0f;
    std::array<float, 10> GainsDb{};
};

// A new equalizer element (floating reference); null when the plugin is not installed.
GstElement* CreateEqualizerElement();
// Sets the bands of `element` (null: nothing); switched off they are all flat.
void ApplyEqualizer(GstElement* element, const TEqualizerParams& params);
// The pre-amplifier as a factor of the stream's volume (1 when switched off).
double EqualizerPreampFactor(const TEqualizerParams& params);
// Whether `element` passes the audio on untouched.
bool EqualizerBypassed(GstElement* element);
// The centre frequencies of the element's bands, Hz.
const std::array<float, 10>& EqualizerBandFrequencies();

// The samples of the alarm's and the test tone: interleaved S16LE stereo at `rate`.
// `firstFrame` is the position of the first frame since the tone began, so that consecutive
// blocks join without a step.
void FillTone(std::int16_t* samples, std::size_t frames, std::uint64_t firstFrame, int rate,
              double freq, bool alarm);

} // namespace bassimpl
