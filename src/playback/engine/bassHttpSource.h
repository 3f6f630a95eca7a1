#pragma once
// One HTTP(S) download of a stream on its own thread (libcurl): follows redirects, accepts
// "ICY 200 OK" and responses without a status line, asks for ICY metadata and separates it
// from the audio, reports the final response's status texts, and applies the time-out both
// to connecting and to every wait for data.
// Threading: the object is created, started, stopped and destroyed by its owner (one thread at
// a time); the download runs on its own thread, which calls the download callback and the sinks
// set with SetSinks. Every other method may be called from any thread.

#include "bassApi.h"
#include "bassAudioTap.h"
#include "bassIcy.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace bassimpl {

class THttpSource {
public:
    // Receives audio; returns false when it has no room now (the download then waits).
    using TAudioSink = std::function<bool(std::string& audio, std::uint64_t offset)>;
    using TMetaSink = std::function<void(const TIcyDemuxer::TMeta& meta)>;
    // The download ended: 0 when complete, else an error code of the library.
    using TEndSink = std::function<void(int code)>;

    THttpSource(std::string url, int timeoutMs, DOWNLOADPROC proc, void* user, bool passStatus);
    ~THttpSource(); // Stop()
    THttpSource(const THttpSource&) = delete;
    THttpSource& operator=(const THttpSource&) = delete;

    void Start();
    // Ends the download and waits for its thread (by the owner, or the thread closing the
    // stream); the object's state stays readable.
    void Stop();
    // Ends the download with `code` as its result (when it has none yet).
    void Abort(int code);

    using TAbortCheck = std::function<bool()>;
    // Blocks until the headers and at least `bytes` bytes of audio arrived, the download ended,
    // or `aborted` returns true (asked every 5 ms). Returns the audio received so far.
    std::string WaitForAudio(std::size_t bytes, const TAbortCheck& aborted);
    // Blocks until the download ended or `aborted` returns true; returns the whole body when it
    // fits in `limit` bytes (the download is stopped past that).
    std::string WaitForEnd(std::size_t limit, const TAbortCheck& aborted);

    // Whether the audio sink holds so much that the next read from the network can wait a
    // quarter of a second; asked on the download thread after audio was handed over.
    using TAmpleCheck = std::function<bool()>;
    // From now on audio goes to `audio` (starting with what was held back); metadata, before
    // and after, to `meta`; the end of the download to `end` (called at once when it ended).
    // While `ample` (optional) says so, the network is read in batches rather than as every
    // piece arrives.
    void SetSinks(TAudioSink audio, TMetaSink meta, TEndSink end, TAmpleCheck ample = {});
    // Tells the download that the audio sink may have room again: wakes it when it holds back
    // audio the sink refused, and costs next to nothing otherwise (any thread, often).
    void Wake();
    // A second receiver of the audio and metadata (see TAudioTap); null removes it. Given the
    // head of the download at once, or its end when the download is over.
    void SetTap(std::shared_ptr<TAudioTap> tap);

    bool Ended() const;
    int ErrorCode() const; // 0 while running or after a complete download
    // The download ended before any server answered: the host name did not resolve, there was
    // no route to it, the connection was refused, or it was not made within the time-out.
    bool Unreachable() const;
    // Whether the response announced its length (a file rather than a live stream).
    bool KnownLength() const;
    std::string EffectiveUrl() const;
    std::string StatusLine() const;
    THeaderList Headers() const;
    std::uint64_t AudioBytesReceived() const { return FAudioReceived.load(); }
    std::uint64_t BodyBytesReceived() const { return FBodyReceived.load(); }
    // Bytes of audio held back for want of room in the sink.
    std::size_t PendingAudio() const;

private:
    static std::size_t HeaderCallback(char* data, std::size_t size, std::size_t n, void* self);
    static std::size_t WriteCallback(char* data, std::size_t size, std::size_t n, void* self);
    void Run();
    void HeaderLine(std::string line);
    void HeadersComplete();
    void Finish(int code);
    bool DeliverLocked();
    void TapLocked(const char* audio, std::size_t length, std::uint64_t offset,
                   const std::vector<TIcyDemuxer::TMeta>& metas);

    const std::string FUrl;
    const int FTimeoutMs;
    const DOWNLOADPROC FProc;
    void* const FUser;
    const bool FPassStatus;

    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    std::thread FThread;
    void* FMulti = nullptr; // CURLM*, valid while the thread runs
    std::atomic<bool> FStop{false};
    int FStopCode = 0;

    // Response state (download thread writes, under FMutex).
    std::string FStatusLine;
    int FStatusCode = 0;
    THeaderList FHeaders;
    bool FHeadersDone = false;
    bool FEnded = false;
    bool FKnownLength = false;
    int FErrorCode = 0;
    bool FUnreachable = false;
    std::string FEffectiveUrl;
    std::size_t FBodyLimit = SIZE_MAX;

    TIcyDemuxer FIcy;
    std::string FAudio;                // audio not yet taken by the sink
    std::uint64_t FAudioDelivered = 0; // audio offset of FAudio's first byte
    std::vector<TIcyDemuxer::TMeta> FMetas;
    TAudioSink FAudioSink;
    TMetaSink FMetaSink;
    TEndSink FEndSink;
    TAmpleCheck FAmpleCheck;
    std::atomic<std::uint64_t> FAudioReceived{0};
    std::atomic<std::uint64_t> FBodyReceived{0};
    // The download thread holds back audio the sink refused and waits for Wake.
    std::atomic<bool> FWaitingForRoom{false};
    std::atomic<std::int64_t> FLastActivityMs{0}; // last data received or handed over
    void* FEasy = nullptr;                        // CURL*, the download thread's
    bool FTracedResponse = false;                 // download thread
    std::shared_ptr<TAudioTap> FTap;              // under FMutex
    std::string FTapHead;                         // the first audio, for a later tap
    TIcyDemuxer::TMeta FTapLastMeta{{}, 0};       // the latest metadata, for a later tap
};

} // namespace bassimpl
