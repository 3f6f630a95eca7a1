#pragma once
// Choosing the sound output and making its sink element. Never a silent fallback: a missing
// sound server or device is reported, and the no-sound output is only used when asked for.
// Threading: any thread.

#include <gst/gst.h>

#include <optional>

namespace bassimpl {

enum class TOutputKind { okNone, okPulse, okAlsa };

// The output for a BASS_Init device number; nothing when that output is not available.
// Device -1 honours QUORVANEL_AUDIO_OUTPUT (none, pulse, alsa).
std::optional<TOutputKind> ChooseOutput(int device);

// Whether the output can be opened now: for PulseAudio, a server answers within `timeoutMs`.
bool OutputOpens(TOutputKind kind, int timeoutMs);

// A new sink for the output (floating reference); null when the element is not installed. A
// sound device's sink holds `bufferMs` of audio, refilled every `periodMs` (both clamped to the
// ranges of BASS_CONFIG_BUFFER and BASS_CONFIG_UPDATEPERIOD).
GstElement* CreateOutputSink(TOutputKind kind, int bufferMs = 500, int periodMs = 100);
// The period a sink made with these settings is refilled in (`periodMs` within its range).
int OutputPeriodMs(int bufferMs, int periodMs);

} // namespace bassimpl
