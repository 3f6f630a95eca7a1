#include "bassEqualizer.h"

#include <gst/base/gstbasetransform.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace bassimpl {

namespace {

// The largest change of a band per buffer while a setting glides to its new value: a jump of
// many decibels at once would be heard as a click.
constexpr float kGlideStepDb = 1.5f;

// What a band glides to, kept with the element.
struct TGlide {
    std::mutex Mutex;
    std::array<float, 10> Target{};
    std::array<float, 10> Current{};
    bool Probing = false;
};

TGlide* GlideOf(GstElement* element) {
    return static_cast<TGlide*>(g_object_get_data(G_OBJECT(element), "quorvanel-glide"));
}

void SetBand(GstElement* element, int band, float gain) {
    if (GObject* child =
            gst_child_proxy_get_child_by_index(GST_CHILD_PROXY(element), guint(band))) {
        g_object_set(child, "gain", double(gain), nullptr);
        g_object_unref(child);
    }
}

// Moves every band one step towards its target; true when all arrived (streaming thread).
bool GlideStep(GstElement* element, TGlide& glide) {
    bool arrived = true;
    for (int band = 0; band < 10; ++band) {
        float& current = glide.Current[std::size_t(band)];
        const float target = glide.Target[std::size_t(band)];
        if (current == target)
            continue;
        current = std::abs(target - current) <= kGlideStepDb
                      ? target
                      : current + std::copysign(kGlideStepDb, target - current);
        SetBand(element, band, current);
        arrived = arrived && current == target;
    }
    return arrived;
}

GstPadProbeReturn OnBuffer(GstPad*, GstPadProbeInfo*, gpointer user) {
    auto* element = static_cast<GstElement*>(user);
    TGlide* glide = GlideOf(element);
    std::lock_guard lock(glide->Mutex);
    if (GlideStep(element, *glide)) {
        glide->Probing = false;
        return GST_PAD_PROBE_REMOVE;
    }
    return GST_PAD_PROBE_OK;
}

} // namespace

GstElement* CreateEqualizerElement() {
    // The plugin registers the type of its bands, without a lock, when its first element is
    // made: connect workers building pipelines at the same moment would register it twice.
    // The first element is made by one thread alone.
    static std::once_flag bandTypeRegistered;
    std::call_once(bandTypeRegistered, [] {
        if (GstElement* first = gst_element_factory_make("equalizer-10bands", nullptr)) {
            gst_object_ref_sink(first);
            gst_object_unref(first);
        }
    });
    GstElement* element = gst_element_factory_make("equalizer-10bands", nullptr);
    if (element)
        g_object_set_data_full(G_OBJECT(element), "quorvanel-glide", new TGlide,
                               [](gpointer p) { delete static_cast<TGlide*>(p); });
    return element;
}

void ApplyEqualizer(GstElement* element, const TEqualizerParams& params) {
    if (!element)
        return;
    TGlide* glide = GlideOf(element);
    std::lock_guard lock(glide->Mutex);
    for (std::size_t band = 0; band < 10; ++band)
        glide->Target[band] = params.Enabled ? std::clamp(params.GainsDb[band], -24.0f, 12.0f) : 0;
    GstState state = GST_STATE_NULL;
    gst_element_get_state(element, &state, nullptr, 0);
    if (state != GST_STATE_PLAYING) {
        // nothing is heard yet: the new values at once
        glide->Current = glide->Target;
        for (int band = 0; band < 10; ++band)
            SetBand(element, band, glide->Current[std::size_t(band)]);
        return;
    }
    if (glide->Probing || glide->Current == glide->Target)
        return;
    GstPad* pad = gst_element_get_static_pad(element, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &OnBuffer, element, nullptr);
    gst_object_unref(pad);
    glide->Probing = true;
}

double EqualizerPreampFactor(const TEqualizerParams& params) {
    if (!params.Enabled)
        return 1.0;
    return std::pow(10.0, std::clamp(params.PreampDb, -24.0f, 12.0f) / 20.0);
}

bool EqualizerBypassed(GstElement* element) {
    return element && gst_base_transform_is_passthrough(GST_BASE_TRANSFORM(element));
}

const std::array<float, 10>& EqualizerBandFrequencies() {
    // the element's own centres (one octave apart)
    static const std::array<float, 10> frequencies{29,  59,   119,  237,  474,
                                                   947, 1889, 3770, 7523, 15011};
    return frequencies;
}

void FillTone(std::int16_t* samples, std::size_t frames, std::uint64_t firstFrame, int rate,
              double freq, bool alarm) {
    const double amplitude = (alarm ? 0.5 : 0.25) * 32767.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint64_t frame = firstFrame + i;
        double value = std::sin(2.0 * std::numbers::pi * freq * double(frame) / rate);
        if (alarm) {
            // within each second: four beeps of 100 ms, 50 ms apart, then silence; each beep
            // rises and falls over 5 ms so that it starts and ends without a click
            const double t = double(frame % std::uint64_t(rate)) / rate;
            const double slot = std::fmod(t, 0.15);
            double envelope = 0;
            if (t < 0.6 && slot < 0.1)
                envelope = std::min({1.0, slot / 0.005, (0.1 - slot) / 0.005});
            value *= envelope;
        }
        const auto sample = std::int16_t(std::lround(value * amplitude));
        samples[2 * i] = sample;
        samples[2 * i + 1] = sample;
    }
}

} // namespace bassimpl
