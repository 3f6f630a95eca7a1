// Streams whose audio the library makes itself: a steady tone or the alarm's beeps, through the
// same pipeline (equalizer, volume, levels, output) as an internet stream.
// Threading: OpenTone blocks its caller until the tone is ready; the samples are made on the
// pipeline's streaming thread.

#include "bassStream.h"

#include <gst/app/gstappsrc.h>

#include <vector>

namespace bassimpl {

namespace {

constexpr int kToneRate = 44100;
constexpr std::size_t kBlockFrames = kToneRate / 20; // 50 ms a block

struct TToneSource {
    double Freq = 440;
    bool Alarm = false;
    std::uint64_t Frame = 0;
};

// appsrc asks for more: one block of samples, stamped with its place in the tone.
void PushBlock(GstElement* appsrc, guint, gpointer user) {
    auto* tone = static_cast<TToneSource*>(user);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, kBlockFrames * 4, nullptr);
    GstMapInfo map;
    if (gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        FillTone(reinterpret_cast<std::int16_t*>(map.data), kBlockFrames, tone->Frame, kToneRate,
                 tone->Freq, tone->Alarm);
        gst_buffer_unmap(buffer, &map);
    }
    GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(tone->Frame, GST_SECOND, kToneRate);
    GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(kBlockFrames, GST_SECOND, kToneRate);
    tone->Frame += kBlockFrames;
    gst_app_src_push_buffer(GST_APP_SRC(appsrc), buffer);
}

} // namespace

int TBassStream::OpenTone(double freq, bool alarm, const TStreamSettings& settings) {
    FUrl = alarm ? "tone:alarm" : "tone:sine";
    GstElement* source = gst_element_factory_make("appsrc", nullptr);
    if (!source)
        return BASS_ERROR_UNKNOWN;
    GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout",
                                        G_TYPE_STRING, "interleaved", "rate", G_TYPE_INT, kToneRate,
                                        "channels", G_TYPE_INT, 2, nullptr);
    // about a quarter of a second queued ahead
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                 "max-bytes", guint64(kToneRate * 4 / 4), nullptr);
    gst_caps_unref(caps);
    auto* tone = new TToneSource{freq, alarm, 0};
    g_object_set_data_full(G_OBJECT(source), "quorvanel-tone", tone,
                           [](gpointer p) { delete static_cast<TToneSource*>(p); });
    g_signal_connect(source, "need-data", G_CALLBACK(&PushBlock), tone);
    FTimeoutMs = settings.TimeoutMs;
    if (!BuildPipeline(source, false, settings))
        return BASS_ERROR_UNKNOWN;
    return WaitForPreroll(settings);
}

} // namespace bassimpl
