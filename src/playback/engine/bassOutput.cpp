/*
 * Picks the sound output for a device number, checks that it can be opened, and creates its sink
 * element. For PulseAudio the check is whether a server answers; for ALSA it is whether the
 * default device opens. ChooseOutput runs these checks. CreateOutputSink then builds the sink,
 * whose buffer and refill period are first clamped by BufferMs and OutputPeriodMs.
 */
#include "bassOutput.h"

#include "bassApi.h"
#include "bassGst.h"
#include "bassPulseVolume.h"
#include "clsFileVersionInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace bassimpl {

// Makes a throwaway alsasink and counts the device as openable only if going to READY succeeds at
// once.
static bool AlsaDefaultDeviceOpens() {
    EnsureGStreamer();
    GstElement* sink = gst_element_factory_make("alsasink", nullptr);
    if (!sink)
        return false;
    // Taking the floating reference makes the final unref free the element.
    gst_object_ref_sink(sink);
    g_object_set(sink, "device", "default", nullptr);
    bool ok = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
    // Going back to NULL before the unref closes the device again.
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return ok;
}

bool OutputOpens(TOutputKind kind, int timeoutMs) {
    switch (kind) {
    case TOutputKind::okNone:
        return true;
    case TOutputKind::okPulse:
        return PulseServerAnswers(timeoutMs);
    case TOutputKind::okAlsa:
        return AlsaDefaultDeviceOpens();
    }
    return false;
}

std::optional<TOutputKind> ChooseOutput(int device) {
    switch (device) {
    case BASS_DEVICE_NOSOUND:
        return TOutputKind::okNone;
    case BASS_DEVICE_PULSE:
        // Asking explicitly for PulseAudio or ALSA never falls back to the other output: an
        // unavailable output gives nothing.
        if (PulseServerAnswers(2000))
            return TOutputKind::okPulse;
        return std::nullopt;
    case BASS_DEVICE_ALSA:
        if (AlsaDefaultDeviceOpens())
            return TOutputKind::okAlsa;
        return std::nullopt;
    case BASS_DEVICE_DEFAULT:
        break;
    default:
        return std::nullopt;
    }
    // The environment variable is only consulted for the default device; any other value falls
    // through to the automatic order.
    const char* forced = std::getenv("QUORVANEL_AUDIO_OUTPUT");
    if (forced && std::strcmp(forced, "none") == 0)
        return TOutputKind::okNone;
    if (forced && std::strcmp(forced, "pulse") == 0)
        return ChooseOutput(BASS_DEVICE_PULSE);
    if (forced && std::strcmp(forced, "alsa") == 0)
        return ChooseOutput(BASS_DEVICE_ALSA);
    // In the automatic order, PulseAudio is tried before ALSA, with a 2000 ms wait for the server.
    if (PulseServerAnswers(2000))
        return TOutputKind::okPulse;
    if (AlsaDefaultDeviceOpens())
        return TOutputKind::okAlsa;
    return std::nullopt;
}

namespace {

int BufferMs(int bufferMs) {
    return std::clamp(bufferMs, 10, 5000);
}

// Applies the buffer settings to an audio sink with a ring buffer (pulsesink, alsasink).
GstElement* WithBuffer(GstElement* sink, int bufferMs, int periodMs) {
    if (!sink)
        return sink;
    // Both properties are in microseconds, so a 500 ms buffer becomes 500000.
    g_object_set(sink, "buffer-time", gint64(BufferMs(bufferMs)) * 1000, "latency-time",
                 gint64(OutputPeriodMs(bufferMs, periodMs)) * 1000, nullptr);
    return sink;
}

} // namespace

int OutputPeriodMs(int bufferMs, int periodMs) {
    // The upper bound is half the buffer, at most 100 and at least 5. With a 500 ms buffer a
    // period of 100 stays 100. With a 50 ms buffer it becomes 25. With a 10 ms buffer it becomes
    // 5.
    return std::clamp(periodMs, 5, std::max(5, std::min(100, BufferMs(bufferMs) / 2)));
}

GstElement* CreateOutputSink(TOutputKind kind, int bufferMs, int periodMs) {
    switch (kind) {
    case TOutputKind::okNone: {
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        if (sink)
            g_object_set(sink, "sync", TRUE, nullptr);
        return sink;
    }
    case TOutputKind::okPulse: {
        GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
        if (sink) {
            // The stream is tagged with the music role and the program's name as its application.
            GstStructure* props =
                gst_structure_new("props", "media.role", G_TYPE_STRING, "music", "application.name",
                                  G_TYPE_STRING, ProductTitle, nullptr);
            g_object_set(sink, "client-name", ProductTitle, "stream-properties", props, nullptr);
            gst_structure_free(props);
        }
        return WithBuffer(sink, bufferMs, periodMs);
    }
    case TOutputKind::okAlsa: {
        GstElement* sink = gst_element_factory_make("alsasink", nullptr);
        if (sink)
            g_object_set(sink, "device", "default", nullptr);
        return WithBuffer(sink, bufferMs, periodMs);
    }
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}

} // namespace bassimpl
