#pragma once
// Our own additions to the audio library: the equalizer every stream plays through, and streams
// the library makes itself (a steady tone, the alarm's beeps) that play through the same output
// as internet streams and answer the same channel calls (play, stop, volume, level, free).
// Threading: like bassApi.h; BASS_StreamCreateTone waits until the tone is ready to play (a few
// milliseconds, longer when the sound server is slow), so call it on a worker thread.

#include "bassApi.h"

constexpr int BASS_EQ_BANDS = 10;
constexpr float BASS_EQ_MIN_GAIN = -24.0f; // dB, each band and the pre-amplifier
constexpr float BASS_EQ_MAX_GAIN = 12.0f;

struct BASS_EQUALIZER {
    BOOL Enabled = BASS_FALSE;
    float Preamp = 0.0f;             // dB
    float Gains[BASS_EQ_BANDS] = {}; // dB, from the lowest band up
};

// Sets the equalizer of every stream, those playing and those created later; a change while
// playing takes effect without a gap. Switched off (or flat), the audio passes untouched.
// Values out of range fail with BASS_ERROR_ILLPARAM.
BOOL BASS_SetEqualizer(const BASS_EQUALIZER* eq);
BOOL BASS_GetEqualizer(BASS_EQUALIZER* eq);
// The centre frequency of `band` (0 .. BASS_EQ_BANDS - 1) in Hz; 0 for another number.
float BASS_EqualizerBandFrequency(int band);
// Our own, for checks: whether the stream's audio currently passes the equalizer untouched
// (switched off, or flat). -1 with BASS_ERROR_HANDLE for an unknown stream.
int BASS_ChannelEqualizerBypassed(DWORD handle);

// Tone kinds for BASS_StreamCreateTone.
constexpr DWORD BASS_TONE_SINE = 0;  // a steady sine at `freq` Hz, a quarter of full scale
constexpr DWORD BASS_TONE_ALARM = 1; // four short beeps at `freq` Hz and a pause, every second,
                                     // at half of full scale
// A stream that plays a tone made by the library until it is stopped or freed; ready to play.
// `freq` 20 .. 20000 Hz.
HSTREAM BASS_StreamCreateTone(DWORD freq, DWORD kind);
