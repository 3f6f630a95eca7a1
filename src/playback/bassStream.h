#pragma once
// One network audio stream: its download (bassHttpSource) or GStreamer source, the decoding
// pipeline with the stream volume before the level measurement, the output sink, tags, syncs
// and the state the library's functions report.
// Threading: Open blocks its caller; every other method may be called from any thread. Sync
// callbacks run on GStreamer's streaming threads and never under a lock of this object.

#include "bassApi.h"
#include "bassHttpSource.h"
#include "bassOutput.h"

#include <gst/gst.h>

#include <array>
#include <atomic>
#include <condition_variable>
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
    bool FollowPlaylists = false;
    bool PassStatus = false;
    DOWNLOADPROC Proc = nullptr;
    void* User = nullptr;
    float Gain = 1.0f; // the process-wide output gain (without a PulseAudio server)
};

// Open's result when the address was a playlist; its entries are then in `entries`.
constexpr int kOpenedPlaylist = 1000;

class TBassStream {
public:
    TBassStream();
    ~TBassStream(); // stops everything and waits for the stream's threads
    TBassStream(const TBassStream&) = delete;
    TBassStream& operator=(const TBassStream&) = delete;

    // Connects, recognises the format and decodes the first audio. Returns 0 when the stream is
    // ready to play, kOpenedPlaylist, or an error code.
    int Open(const std::string& url, const TStreamSettings& settings,
             std::vector<std::string>& entries);
    // Makes a running or later Open return at once (with BASS_ERROR_INIT).
    void Abort();

    bool Play();
    void Stop();
    DWORD IsActive();
    QWORD FilePosition(DWORD mode);
    const char* Tags(DWORD type);
    void AddSync(HSYNC handle, DWORD type, SYNCPROC proc, void* user);
    bool RemoveSync(HSYNC handle);
    void SetVolume(float volume);
    float Volume() const { return FVolume.load(); }
    void SetGain(float gain);
    // (DWORD)-1 when not playing.
    DWORD Level();

    void SetHandle(HSTREAM handle) { FHandle = handle; }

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

    int OpenHttp(const std::string& url, const TStreamSettings& settings,
                 std::vector<std::string>& entries);
    int OpenNative(const std::string& url, const TStreamSettings& settings);
    bool BuildPipeline(GstElement* source, bool decodes, const TStreamSettings& settings);
    int WaitForPreroll(const TStreamSettings& settings);
    void Fail(int code);
    void ApplyMeta(const std::string& text);
    void FireSyncs(DWORD type, DWORD data);
    void StreamEnded(DWORD reason);
    void ApplyVolume();
    GstClockTime RunningTimeNow();

    static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* msg, gpointer self);
    static void OnPadAdded(GstElement* element, GstPad* pad, gpointer self);
    static void OnNoMorePads(GstElement* element, gpointer self);
    static void OnUnknownType(GstElement* element, GstPad* pad, GstCaps* caps, gpointer self);
    static void OnSourceSetup(GstElement* element, GstElement* source, gpointer self);
    static GstPadProbeReturn OnSourceData(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstPadProbeReturn OnTagEvent(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstPadProbeReturn OnSinkData(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    void MeasureLevels(GstBuffer* buffer);

    std::atomic<HSTREAM> FHandle{0};
    std::atomic<bool> FAborted{false};
    std::unique_ptr<THttpSource> FSource;
    GstElement* FPipeline = nullptr;
    GstElement* FAppSrc = nullptr;
    GstElement* FConvert = nullptr;
    GstElement* FVolumeElement = nullptr;
    GstElement* FSink = nullptr;
    bool FUsesIcy = false;
    int FTimeoutMs = 5000;
    std::uint64_t FBufferBytes = 0;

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

    std::mutex FMetaMutex;
    std::vector<TIcyDemuxer::TMeta> FPendingMeta;
    std::string FMeta;
    std::map<DWORD, std::string> FTagTexts; // what Tags last returned, by type

    std::mutex FSyncMutex;
    std::map<HSYNC, TSync> FSyncs;

    std::mutex FLevelMutex;
    int FRate = 44100;
    GstSegment FSegment;
    std::array<TLevelBlock, 512> FBlocks{};
    std::size_t FNextBlock = 0;
    GstClockTime FHeardUntil = 0; // running time at which the audio received so far ends
};

} // namespace bassimpl
