#pragma once
// The audio library's operations, on GStreamer: initialisation and configuration, internet
// streams, play and stop, volume, levels, tags, syncs and add-on checks. Numbers, codes and
// return conventions are the library's: handles are 32-bit numbers with 0 meaning failure, and
// the code of the last failure is kept per thread (BASS_ErrorGetCode).
// Threading: every function may be called from any thread. BASS_StreamCreateURL blocks its
// caller until the stream is ready to play or has failed, so call it on a worker thread. The
// download and sync callbacks run on the library's own threads and should only post messages;
// they may read (tags, positions, levels, activity) and remove syncs, while the calls that would
// wait for a library thread (creating, playing, stopping or freeing a stream, the global volume,
// BASS_Init, BASS_Free) fail there with BASS_ERROR_BUSY.

#include "MessageWindow.h"

#include <atomic>
#include <cstdint>

using BOOL = int;
using DWORD = std::uint32_t;
using QWORD = std::uint64_t;
using HSTREAM = DWORD;
using HSYNC = DWORD;
using HPLUGIN = DWORD;

constexpr BOOL BASS_TRUE = 1;
constexpr BOOL BASS_FALSE = 0;

// Version: high word 0x0204.
constexpr DWORD BASSVERSION = 0x0204;

// Error codes (BASS_ErrorGetCode).
constexpr int BASS_OK = 0;
constexpr int BASS_ERROR_MEM = 1;
constexpr int BASS_ERROR_FILEOPEN = 2; // cannot connect, unknown host, HTTP error status
constexpr int BASS_ERROR_DRIVER = 3;   // no sound output available (also: a stream's cannot open)
constexpr int BASS_ERROR_HANDLE = 5;
constexpr int BASS_ERROR_FORMAT = 6;
constexpr int BASS_ERROR_INIT = 8;
constexpr int BASS_ERROR_START = 9;
constexpr int BASS_ERROR_ALREADY = 14;
constexpr int BASS_ERROR_ILLTYPE = 19;
constexpr int BASS_ERROR_ILLPARAM = 20;
constexpr int BASS_ERROR_DEVICE = 23;
constexpr int BASS_ERROR_NOPLAY = 24;
constexpr int BASS_ERROR_NOTAVAIL = 37;
constexpr int BASS_ERROR_TIMEOUT = 40;  // no connection or no data within the time-out
constexpr int BASS_ERROR_FILEFORM = 41; // the content is not audio
constexpr int BASS_ERROR_CODEC = 44;    // audio in a format no decoder is installed for
constexpr int BASS_ERROR_ENDED = 45;
constexpr int BASS_ERROR_BUSY = 46; // a call that would wait, made from inside a callback
// Our own: stream creation gave up because the caller's abort flag was set.
constexpr int BASS_ERROR_ABORTED = 1000;
constexpr int BASS_ERROR_UNKNOWN = -1;

// Configuration options (BASS_SetConfig / BASS_GetConfig).
// The playback buffer: decoded audio the sound output holds ahead of what is heard, ms (10 ..
// 5000). The update period: how often that buffer is refilled, ms (5 .. 100, at most half the
// buffer). Both apply to the streams created afterwards; the no-sound output has no buffer.
constexpr DWORD BASS_CONFIG_BUFFER = 0;
constexpr DWORD BASS_CONFIG_UPDATEPERIOD = 1;
constexpr DWORD BASS_CONFIG_NET_TIMEOUT = 11;  // connection and read time-out, ms
constexpr DWORD BASS_CONFIG_NET_BUFFER = 12;   // network buffer, ms of audio
constexpr DWORD BASS_CONFIG_NET_PREBUF = 15;   // kept; creation always waits for first audio
constexpr DWORD BASS_CONFIG_NET_PLAYLIST = 21; // 1: follow playlist addresses

// Stream creation flags.
constexpr DWORD BASS_SAMPLE_SOFTWARE = 0x10;
constexpr DWORD BASS_SAMPLE_FLOAT = 0x100;
constexpr DWORD BASS_STREAM_RESTRATE = 0x80000;
constexpr DWORD BASS_STREAM_STATUS = 0x800000; // pass the server's status texts to the callback
constexpr DWORD BASS_STREAM_BLOCK = 0x100000;
// Texts given to the library are UTF-16 (char16_t, as QString::utf16()) with this flag and
// UTF-8 without it.
constexpr DWORD BASS_UNICODE = 0x80000000;

// BASS_StreamGetFilePosition modes.
constexpr DWORD BASS_FILEPOS_CURRENT = 0;  // bytes of the download the decoder has taken
constexpr DWORD BASS_FILEPOS_DOWNLOAD = 1; // bytes downloaded
constexpr DWORD BASS_FILEPOS_END = 2;      // size of the network buffer in bytes

// BASS_ChannelIsActive results.
constexpr DWORD BASS_ACTIVE_STOPPED = 0; // never played, stopped, ended or connection lost
constexpr DWORD BASS_ACTIVE_PLAYING = 1;
constexpr DWORD BASS_ACTIVE_STALLED = 2; // playing but starved of data
constexpr DWORD BASS_ACTIVE_PAUSED = 3;

// Tag types (BASS_ChannelGetTags).
constexpr DWORD BASS_TAG_HTTP = 3; // status line and response headers, "a\0b\0\0"
constexpr DWORD BASS_TAG_ICY = 4;  // the "icy-..." response headers, "a\0b\0\0"
constexpr DWORD BASS_TAG_META = 5; // the current metadata text, "StreamTitle='...';..."

// Sync types (BASS_ChannelSetSync).
constexpr DWORD BASS_SYNC_META = 4; // the metadata text changed; data 0
// Our own sync: a playing stream stopped for good because it reached its end, hit a decoding
// or device error, or lost its connection (also: no data arrived within the network time-out).
// Fires at most once per stream; data is one of the BASS_ENDSTALL_* reasons.
constexpr DWORD BASS_SYNC_ENDSTALL = 0x00010000;
constexpr DWORD BASS_ENDSTALL_END = 1;        // a file of known length played to its end
constexpr DWORD BASS_ENDSTALL_ERROR = 2;      // decoding or output error
constexpr DWORD BASS_ENDSTALL_DISCONNECT = 3; // the download ended or broke off, or no data came
constexpr DWORD BASS_ENDSTALL_OUTPUT = 4;     // the sound output went away (the server stopped)

// Channel attributes.
constexpr DWORD BASS_ATTRIB_VOL = 2;

// BASS_Init devices: -1 the default output (PulseAudio when a server answers, else ALSA's
// default device, else failure with BASS_ERROR_DRIVER; environment variable
// QUORVANEL_AUDIO_OUTPUT=none|pulse|alsa overrides the choice), 0 the no-sound output (decodes
// in real time, sends the samples nowhere), 1 PulseAudio, 2 ALSA.
constexpr int BASS_DEVICE_DEFAULT = -1;
constexpr int BASS_DEVICE_NOSOUND = 0;
constexpr int BASS_DEVICE_PULSE = 1;
constexpr int BASS_DEVICE_ALSA = 2;

// Download callback: with BASS_STREAM_STATUS, called once with length 0 and `buffer` holding the
// final response's status line and headers as zero-terminated texts ending with an empty one;
// then with each received block (length > 0); finally with a null buffer when the download ends.
using DOWNLOADPROC = void (*)(const void* buffer, DWORD length, void* user);
// Sync callback: sync handle, stream, data, user value.
using SYNCPROC = void (*)(HSYNC handle, DWORD channel, DWORD data, void* user);

DWORD BASS_GetVersion();
BOOL BASS_Init(int device, DWORD freq, DWORD flags, HWND win, const void* clsid);
BOOL BASS_Free();
int BASS_ErrorGetCode();
// Known options return TRUE; others fail with BASS_ERROR_ILLTYPE.
BOOL BASS_SetConfig(DWORD option, DWORD value);
DWORD BASS_GetConfig(DWORD option); // (DWORD)-1 for an unknown option
// Add-ons are capability checks: "bass_aac.dll" needs an AAC decoder, "basswma.dll" a WMA
// decoder, "bassenc.dll" an audio encoder. Missing: 0 with BASS_ERROR_FILEOPEN.
HPLUGIN BASS_PluginLoad(const void* file, DWORD flags);
BOOL BASS_PluginFree(HPLUGIN handle); // 0 = all

// `user` is passed to `proc`. With BASS_CONFIG_NET_PLAYLIST 1, a playlist (M3U, PLS, ASX) is
// read and its entries tried in order. HLS playlists and schemes other than http/https are
// played through GStreamer's own sources.
HSTREAM BASS_StreamCreateURL(const void* url, DWORD offset, DWORD flags, DOWNLOADPROC proc,
                             void* user);
// Our own: after a failed BASS_StreamCreateURL(Abortable) on this thread, whether the address
// failed because no server could be reached at all (host name not resolved, no route,
// connection refused, no connection within the time-out; for a playlist, all its entries),
// rather than by what a server answered or sent. FALSE after a success.
BOOL BASS_ErrorUnreachable();
// Our own: whether the output chosen by BASS_Init could be opened now: a PulseAudio server
// answers within `timeoutMs`, ALSA's default device opens; always TRUE for the no-sound output.
// Waits up to `timeoutMs` for the server, so it is not for the main thread. FALSE with
// BASS_ERROR_INIT before BASS_Init.
BOOL BASS_OutputAvailable(DWORD timeoutMs);
// Our own: starts the media framework on a thread of the library and returns at once, so that a
// playlist download or a connection made meanwhile does not wait for it later. Once per process;
// a stream opened before it is done waits for it as without this call.
void BASS_PrepareStreams();
// Our own: the same, ending with BASS_ERROR_ABORTED at its next step (within a few
// milliseconds) once `*abort` reads true. `abort` must stay valid until the call returns.
HSTREAM BASS_StreamCreateURLAbortable(const void* url, DWORD offset, DWORD flags, DOWNLOADPROC proc,
                                      void* user, const std::atomic<bool>* abort);
// Removes the stream's syncs (waiting for a running callback to return), stops it and waits for
// its threads, all on the calling thread.
BOOL BASS_StreamFree(HSTREAM handle);
// Our own: the handle is invalid at once, and the stream is stopped and freed on a thread of
// the library, so that the caller does not wait for it. BASS_Free waits for such frees.
BOOL BASS_StreamFreeLater(HSTREAM handle);
// Our own, for leak checks: the number of streams created and not yet freed.
DWORD BASS_StreamCount();
// -1 (all bits set) when there is nothing to measure.
QWORD BASS_StreamGetFilePosition(HSTREAM handle, DWORD mode);

HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD param, SYNCPROC proc, void* user);
BOOL BASS_ChannelRemoveSync(DWORD handle, HSYNC sync);
// Restart is ignored: a live stream resumes where it was stopped.
BOOL BASS_ChannelPlay(DWORD handle, BOOL restart);
BOOL BASS_ChannelStop(DWORD handle);
DWORD BASS_ChannelIsActive(DWORD handle);
// The text is the calling thread's own copy: it stays valid until the same thread asks for tags
// of the same type again (of any stream), whatever other threads do and also after the stream
// is freed. Null (BASS_ERROR_NOTAVAIL) when the stream has no such tags.
const char* BASS_ChannelGetTags(DWORD handle, DWORD tags);
BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value);
BOOL BASS_ChannelGetAttribute(DWORD handle, DWORD attrib, float* value);
// Peak of each channel over the last ~20 ms of audio played: low 16 bits left, high 16 bits
// right, each 0..32768. (DWORD)-1 with an error code when there is no level.
DWORD BASS_ChannelGetLevel(DWORD handle);

// The output volume: the default PulseAudio sink's volume (0.5 = 50 % as the desktop shows it)
// or, without a PulseAudio server, a gain applied to every stream of this process. Neither call
// waits long for a sound server that does not answer: the first read or write waits a moment,
// later ones return the last known volume at once until the server answers again.
BOOL BASS_SetVolume(float volume);
float BASS_GetVolume(); // -1 with an error code on failure
