#pragma once
// One network audio stream: its download (bassHttpSource) or GStreamer source, the decoding
// pipeline with the stream volume before the level measurement, the output sink, tags, syncs
// and the state the library's functions report.
// Threading: Open and Close block their caller; every other method may be called from any
// thread. Sync callbacks run on GStreamer's streaming threads and never under a lock of this
// object. Close is called by the thread that frees the stream (never from a callback), so that
// the pipeline, the download and every running callback end there; the last reference may then
// be dropped on any thread.

#include "bassApi.h"
#include "bassEqualizer.h"
#include "bassHttpSource.h"
#include "bassLevels.h"
#include "bassOutput.h"
#include "bassSilence.h"

#include <gst/gst.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bassimpl {

struct TStreamSettings {
    TOutputKind Output = TOutputKind::okNone;
    int TimeoutMs = 5000;
    int NetBufferMs = 5000;
    int PlaybackBufferMs = 500; // the sound output's buffer
    int UpdatePeriodMs = 100;   // how often the sound output's buffer is refilled
    bool FollowPlaylists = false;
    bool PassStatus = false;
    DOWNLOADPROC Proc = nullptr;
    void* User = nullptr;
    float Gain = 1.0f; // the process-wide output gain (without a PulseAudio server)
    const std::atomic<bool>* Abort = nullptr; // the caller's abort flag
    TEqualizerParams Equalizer;
};

// Caps for the audio format a response's content type names (MP3, AAC in ADTS), when the first
// bytes of the body hold two frames of it in a row; null otherwise.
GstCaps* CapsFromContentType(const std::string& contentType, const std::string& head);

// Open's result when the address was a playlist; its entries are then in `entries`.
constexpr int kOpenedPlaylist = 1000;

class TBassStream {
public:
    TBassStream();
    ~TBassStream(); // Close()
    TBassStream(const TBassStream&) = delete;
    TBassStream& operator=(const TBassStream&) = delete;

    // Connects, recognises the format and decodes the first audio. Returns 0 when the stream is
    // ready to play, kOpenedPlaylist, or an error code.
    int Open(const std::string& url, const TStreamSettings& settings,
             std::vector<std::string>& entries);
    // After a failed Open: whether it failed because no server could be reached at all.
    bool Unreachable() const { return FSource && FSource->Unreachable(); }
    // Plays a tone made here instead of a download (bassTone.cpp): 0 when ready to play.
    int OpenTone(double freq, bool alarm, const TStreamSettings& settings);
    // Makes a running or later Open return at once (with BASS_ERROR_INIT).
    void Abort();
    // The caller's own abort flag (may be null): once it reads true, a running or later Open
    // returns at its next step (with BASS_ERROR_ABORTED). Set before Open; it must outlive Open.
    void SetAbortFlag(const std::atomic<bool>* flag) { FAbortFlag = flag; }
    // Removes every sync (waiting for a running callback to return), stops the pipeline and
    // the download and waits for their threads. Idempotent.
    void Close();

    bool Play();
    void Stop();
    DWORD IsActive();
    // Positions in bytes of audio: downloaded (mode 1); the network buffer's size (mode 2);
    // and (mode 0) the point being heard, so that downloaded - current is the audio received
    // ahead of the listener, never more than the buffer's size.
    QWORD FilePosition(DWORD mode);
    // The tag text of `type` (a copy the caller owns); false when there is none.
    bool Tags(DWORD type, std::string& text);
    void AddSync(HSYNC handle, DWORD type, SYNCPROC proc, void* user);
    // After it returns, the sync's callback neither runs nor starts; from inside a callback it
    // removes the sync without waiting.
    bool RemoveSync(HSYNC handle);
    void SetVolume(float volume);
    float Volume() const { return FVolume.load(); }
    void SetGain(float gain);
    void SetEqualizer(const TEqualizerParams& params);
    bool EqualizerBypassed();
    // (DWORD)-1 when not playing.
    DWORD Level();

    void SetHandle(HSTREAM handle) { FHandle = handle; }
    // Passes the download to `tap` as well; false without a download of its own.
    bool SetAudioTap(std::shared_ptr<TAudioTap> tap);

private:
    struct TSync {
        DWORD Type;
        SYNCPROC Proc;
        void* User;
    };
    struct TLevelBlock {
        GstClockTime Start = 0, End = 0;
        int Left = 0, Right = 0;
    };

    bool Aborted() const;
    int AbortCode() const;
    int OpenHttp(const std::string& url, const TStreamSettings& settings,
                 std::vector<std::string>& entries);
    int OpenNative(const std::string& url, const TStreamSettings& settings);
    bool BuildPipeline(GstElement* source, bool decodes, const TStreamSettings& settings);
    // Takes the pipeline down again (the address turned out to be a playlist).
    void DropPipeline();
    int WaitForPreroll(const TStreamSettings& settings);
    void Fail(int code);
    void ApplyMeta(const std::string& text);
    void FireSyncs(DWORD type, DWORD data);
    void StreamEnded(DWORD reason);
    void ApplyVolume();
    GstClockTime RunningTimeNow();
    // RunningTimeNow for level readings, through FLevelClock.
    GstClockTime LevelTimeNow();
    void ResetLevelClock();
    void SetDecodedChunks();
    void ReleaseDecoders();
    // Runs `change` on a thread of GStreamer's pool (never on a streaming thread), unless the
    // stream is closed by then.
    void ChangeStateLater(void (*change)(TBassStream* self));
    bool Closed();
    void LogBusMessage(GstMessage* msg);
    // The message comes from the sound output's sink (not from the no-sound output).
    bool FromOutput(GstMessage* msg) const;

    static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* msg, gpointer self);
    static void OnPadAdded(GstElement* element, GstPad* pad, gpointer self);
    static void OnElementAdded(GstBin* bin, GstBin* child, GstElement* element, gpointer self);
    static void OnNoMorePads(GstElement* element, gpointer self);
    static void OnUnknownType(GstElement* element, GstPad* pad, GstCaps* caps, gpointer self);
    static void OnSourceSetup(GstElement* element, GstElement* source, gpointer self);
    static GstPadProbeReturn OnSourceData(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstPadProbeReturn OnTagEvent(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstPadProbeReturn OnSinkData(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstPadProbeReturn OnDecodedData(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    void MeasureLevels(GstBuffer* buffer);

    std::atomic<HSTREAM> FHandle{0};
    std::atomic<bool> FAborted{false};
    const std::atomic<bool>* FAbortFlag = nullptr;
    std::string FUrl; // for the log
    std::unique_ptr<THttpSource> FSource;
    GstElement* FPipeline = nullptr;
    GstElement* FAppSrc = nullptr;
    GstElement* FConvert = nullptr;
    GstElement* FVolumeElement = nullptr;
    GstElement* FEqualizerElement = nullptr; // null when the plugin is missing
    GstElement* FSink = nullptr;
    TOutputKind FOutput = TOutputKind::okNone;
    bool FUsesIcy = false;
    int FTimeoutMs = 5000;
    std::uint64_t FBufferBytes = 0;
    std::uint64_t FByteRate = 16000; // bytes of the download per second of audio
    GstClockTime FDecodedChunk = 0;  // the least audio a decoder hands on at a time
    // The audio decoders of the pipeline (references), until the first audio reached the sink;
    // from then on they hand on FDecodedChunk at a time (SetDecodedChunks).
    std::mutex FDecodersMutex;
    std::vector<GstElement*> FDecoders;
    bool FDecodedChunks = false;

    // Serialises the state changes of Play, Stop and those the bus asks for.
    std::mutex FStateMutex;
    // Guards FClosed and the pipeline's lifetime for readers on other threads.
    std::mutex FCloseMutex;
    std::condition_variable FStateCallsDone;
    bool FClosed = false;
    int FStateCallsPending = 0; // ChangeStateLater calls not yet run

    // State shared with GStreamer's threads.
    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    bool FPrerolled = false;
    bool FNoMorePads = false;
    bool FAudioLinked = false;
    int FError = 0;       // first failure while opening
    int FFormatError = 0; // a stream decodebin could not handle
    std::atomic<bool> FPlaying{false};
    std::atomic<bool> FEnded{false};
    std::atomic<bool> FEndFired{false};
    std::atomic<bool> FEverHeard{false};
    std::atomic<std::uint64_t> FConsumed{0};
    std::atomic<float> FVolume{1.0f};
    std::atomic<float> FGain{1.0f};
    std::atomic<double> FPreamp{1.0}; // the equalizer's pre-amplifier as a factor
    std::mutex FEqualizerMutex;
    TEqualizerParams FEqualizer;

    std::mutex FMetaMutex;
    std::vector<TIcyDemuxer::TMeta> FPendingMeta;
    std::string FMeta;

    std::mutex FSyncMutex;
    std::condition_variable FSyncIdle;
    std::map<HSYNC, TSync> FSyncs;
    int FSyncsRunning = 0; // FireSyncs calls under way

    // The digital silence at the start is skipped, up to this much (decoded audio's thread).
    static constexpr GstClockTime kMaxLeadingSilence = 300 * GST_MSECOND;
    TLeadingSilence FSilence{kMaxLeadingSilence};

    std::mutex FLevelClockMutex;
    TLevelClock FLevelClock;

    std::mutex FLevelMutex;
    int FRate = 44100;
    GstSegment FSegment;
    std::array<TLevelBlock, 512> FBlocks{};
    std::size_t FNextBlock = 0;
    GstClockTime FHeardUntil = 0; // running time at which the audio received so far ends
};

} // namespace bassimpl
