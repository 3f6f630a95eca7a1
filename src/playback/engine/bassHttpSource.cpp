/*
 * Runs one stream download on its own thread with libcurl's multi interface, separating ICY
 * metadata from the audio and handing both to sinks. Run drives curl_multi_perform. The header and
 * write callbacks it triggers parse the status and headers, and feed body bytes through the ICY
 * demuxer into FAudio, which DeliverLocked hands to the audio sink. Other threads share state
 * through FMutex and FChanged: the Wait methods block on it, and Abort, Wake and SetSinks
 * interrupt curl_multi_poll while FMulti is set. After the transfer, Run records the result with
 * Finish, keeps handing over held-back audio until the sink takes it or a stop comes, and then
 * reports the end.
 */
#include "bassHttpSource.h"

#include "CurlGlobal.h"
#include "CurlTrust.h"
#include "bassCallback.h"
#include "bassTrace.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <pthread.h>

namespace bassimpl {

// Created once, on first use, by a thread-safe static initialiser; the name tags this engine's
// trace messages.
GstDebugCategory* TraceCategory() {
    static GstDebugCategory* category = [] {
        GstDebugCategory* c = nullptr;
        GST_DEBUG_CATEGORY_INIT(c, "qvstream", 0, "Quorvanel audio streams");
        return c;
    }();
    return category;
}

namespace {

// Without a sink, reading pauses above 256 KiB held back and resumes only below 64 KiB, so curl is
// not paused and resumed on every block.
constexpr std::size_t kPauseAbove = 256 * 1024; // held-back audio that stops the download
constexpr std::size_t kResumeBelow = 64 * 1024;
// Once the audio has a sink, the sink's buffer is the network buffer: the download stops as
// soon as the sink refuses a block and goes on once that block was taken.
constexpr std::size_t kPauseAboveWithSink = 16 * 1024;
// While the sink holds plenty of audio, what arrives meanwhile is read this much later in one
// go: a stream trickles in many small pieces a second, each of which would wake the thread.
constexpr int kBatchMs = 250;
// The longest wait for a wake-up (room in the sink, new sinks, a stop): a safety net only.
constexpr int kIdleWaitMs = 500;

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Maps a finished transfer's result to the library's codes: a time-out and lack of memory keep
// their meaning, and every other failure reads as a failure to open.
int ErrorFromCurl(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return 0;
    case CURLE_OPERATION_TIMEDOUT:
        return BASS_ERROR_TIMEOUT;
    case CURLE_OUT_OF_MEMORY:
        return BASS_ERROR_MEM;
    default:
        return BASS_ERROR_FILEOPEN;
    }
}

// Failures of reaching the server at all, as opposed to what it answered.
bool IsUnreachable(CURLcode code, CURL* easy) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return true;
    // A time-out counts as unreachable only when no connection was ever made, which curl reports
    // as a connect time of 0. A time-out after connecting means a server that stopped sending.
    case CURLE_OPERATION_TIMEDOUT: {
        curl_off_t connected = 0; // 0 until a connection was made
        curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
        return connected == 0;
    }
    default:
        return false;
    }
}

// Strips only trailing CR and LF, so "Server: x\r\n" becomes "Server: x", and the blank line that
// ends a response's headers becomes empty.
std::string TrimLine(const char* data, std::size_t n) {
    while (n > 0 && (data[n - 1] == '\r' || data[n - 1] == '\n'))
        --n;
    return std::string(data, n);
}

} // namespace

// The time-out is raised to at least 1 ms, so 0 or a negative value still gives a finite wait. The
// effective URL starts as the requested one and is replaced once the transfer is over.
THttpSource::THttpSource(std::string url, int timeoutMs, DOWNLOADPROC proc, void* user,
                         bool passStatus)
    : FUrl(std::move(url)), FTimeoutMs(std::max(timeoutMs, 1)), FProc(proc), FUser(user),
      FPassStatus(passStatus), FEffectiveUrl(FUrl) {}

THttpSource::~THttpSource() {
    Stop();
}

// May be called more than once, or before Start: Abort records a code only the first time, and the
// join is skipped when no thread runs. BASS_ERROR_UNKNOWN becomes the result only if nothing ended
// the download first.
void THttpSource::Stop() {
    Abort(BASS_ERROR_UNKNOWN);
    if (FThread.joinable())
        FThread.join();
}

void THttpSource::Start() {
    EnsureCurlGlobalInit();
    FLastActivityMs = NowMs();
    FThread = std::thread([this] { Run(); });
}

// FStop.exchange lets only the first caller set the result. The wakeup is sent under FMutex
// because Run clears FMulti under the same lock before it cleans up the multi handle.
void THttpSource::Abort(int code) {
    std::lock_guard lock(FMutex);
    if (!FStop.exchange(true))
        FStopCode = code;
    if (FMulti)
        curl_multi_wakeup(static_cast<CURLM*>(FMulti));
    FChanged.notify_all();
}

// The check is made without the lock, so a sink calling this on every read pays almost nothing.
void THttpSource::Wake() {
    // The sink calls this whenever it took audio out; only a download waiting for that is
    // woken (it announces the wait before it looks at the sink, so no room goes unnoticed).
    if (!FWaitingForRoom)
        return;
    std::lock_guard lock(FMutex);
    if (FMulti)
        curl_multi_wakeup(static_cast<CURLM*>(FMulti));
    FChanged.notify_all();
}

std::string THttpSource::WaitForAudio(std::size_t bytes, const TAbortCheck& aborted) {
    std::unique_lock lock(FMutex);
    // Polls every 5 ms so that `aborted` is asked even when no notification comes. Returns a copy
    // of the held-back audio, not of what a sink already took.
    while (!aborted() && !FEnded && !(FHeadersDone && FAudio.size() >= bytes))
        FChanged.wait_for(lock, std::chrono::milliseconds(5));
    return FAudio;
}

std::string THttpSource::WaitForEnd(std::size_t limit, const TAbortCheck& aborted) {
    std::unique_lock lock(FMutex);
    // If the body already exceeds the new limit, the download stops at once with
    // BASS_ERROR_FILEFORM; the write callback applies the same check to data that arrives later.
    FBodyLimit = limit;
    if (FAudio.size() > limit && !FStop.exchange(true))
        FStopCode = BASS_ERROR_FILEFORM;
    if (FMulti) // the download's limits changed
        curl_multi_wakeup(static_cast<CURLM*>(FMulti));
    while (!aborted() && !FEnded)
        FChanged.wait_for(lock, std::chrono::milliseconds(5));
    // A body over the limit yields an empty string, not a truncated one.
    return FAudio.size() <= limit ? FAudio : std::string();
}

void THttpSource::SetSinks(TAudioSink audio, TMetaSink meta, TEndSink end, TAmpleCheck ample) {
    std::unique_lock lock(FMutex);
    FAudioSink = std::move(audio);
    FMetaSink = std::move(meta);
    FEndSink = std::move(end);
    FAmpleCheck = std::move(ample);
    // Metadata that arrived before a meta sink existed is replayed in order, then dropped either
    // way. Held-back audio goes to the new audio sink at once through DeliverLocked.
    if (FMetaSink)
        for (const auto& m : FMetas)
            FMetaSink(m);
    FMetas.clear();
    DeliverLocked();
    if (FMulti) // a download paused for want of a sink goes on
        curl_multi_wakeup(static_cast<CURLM*>(FMulti));
    FChanged.notify_all();
}

bool THttpSource::Ended() const {
    std::lock_guard lock(FMutex);
    return FEnded;
}

int THttpSource::ErrorCode() const {
    std::lock_guard lock(FMutex);
    return FErrorCode;
}

bool THttpSource::Unreachable() const {
    std::lock_guard lock(FMutex);
    return FEnded && FUnreachable;
}

bool THttpSource::KnownLength() const {
    std::lock_guard lock(FMutex);
    return FKnownLength;
}

std::string THttpSource::EffectiveUrl() const {
    std::lock_guard lock(FMutex);
    return FEffectiveUrl;
}

std::string THttpSource::StatusLine() const {
    std::lock_guard lock(FMutex);
    return FStatusLine;
}

THeaderList THttpSource::Headers() const {
    std::lock_guard lock(FMutex);
    return FHeaders;
}

std::size_t THttpSource::PendingAudio() const {
    std::lock_guard lock(FMutex);
    return FAudio.size();
}

// Caller holds FMutex. Returns true when nothing is left held back. The sink gets the whole buffer
// with its offset in the audio: after 4096 bytes were delivered, the next block's offset is 4096.
// On refusal the buffer stays for a later try. Handing audio over counts as activity for the
// time-out.
bool THttpSource::DeliverLocked() {
    if (!FAudioSink || FAudio.empty())
        return FAudio.empty();
    std::size_t size = FAudio.size();
    if (!FAudioSink(FAudio, FAudioDelivered))
        return false;
    FAudioDelivered += size;
    FAudio.clear();
    FLastActivityMs = NowMs();
    return true;
}

std::size_t THttpSource::HeaderCallback(char* data, std::size_t size, std::size_t n, void* self) {
    auto* s = static_cast<THttpSource*>(self);
    // Returning less than the length given makes curl abort the transfer. This covers a stop seen
    // before the line, and one set while handling it, such as an error status.
    if (s->FStop)
        return 0;
    s->FLastActivityMs = NowMs();
    if (!s->FTracedResponse) {
        s->FTracedResponse = true;
        curl_off_t connect = 0;
        curl_easy_getinfo(static_cast<CURL*>(s->FEasy), CURLINFO_CONNECT_TIME_T, &connect);
        BASS_TRACE("first response byte (connected %" G_GINT64_FORMAT " us after start)",
                   gint64(connect));
    }
    s->HeaderLine(TrimLine(data, size * n));
    return s->FStop ? 0 : size * n;
}

void THttpSource::HeaderLine(std::string line) {
    std::unique_lock lock(FMutex);
    if (FHeadersDone)
        return; // trailers
    // A status line starts a new response, after a redirect or an interim answer, and discards the
    // previous response's headers. The code is the number after the first space: "ICY 200 OK"
    // gives 200, and a line with no space gives 0.
    if (line.rfind("HTTP/", 0) == 0 || line.rfind("ICY", 0) == 0) {
        FStatusLine = line;
        FHeaders.clear();
        std::size_t sp = line.find(' ');
        FStatusCode = sp == std::string::npos ? 0 : std::atoi(line.c_str() + sp + 1);
        return;
    }
    if (!line.empty()) {
        std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::size_t v = colon + 1;
            while (v < line.size() && (line[v] == ' ' || line[v] == '\t'))
                ++v;
            FHeaders.emplace_back(line.substr(0, colon), line.substr(v));
        }
        return;
    }
    // The end of one response's headers: interim and redirecting responses are passed over.
    if (FStatusCode / 100 == 1)
        return;
    // curl follows a 3xx with a Location header, so its headers are not reported. A 3xx without
    // one is treated as the final response.
    if (FStatusCode / 100 == 3 && !HeaderValue(FHeaders, "Location").empty())
        return;
    // The lock is released first because HeadersComplete takes FMutex itself and calls the
    // download callback.
    lock.unlock();
    HeadersComplete();
}

void THttpSource::HeadersComplete() {
    BASS_TRACE("headers complete");
    std::vector<std::string> status;
    {
        std::lock_guard lock(FMutex);
        FHeadersDone = true;
        std::string metaint = HeaderValue(FHeaders, "icy-metaint");
        // The icy-metaint value sets the demuxer's metadata interval; when the header is absent, 0
        // is passed.
        FIcy.Reset(metaint.empty() ? 0 : static_cast<std::size_t>(std::atoll(metaint.c_str())));
        FKnownLength = !HeaderValue(FHeaders, "Content-Length").empty();
        if (!FStatusLine.empty()) {
            status.push_back(FStatusLine);
            for (auto& h : HeaderTexts(FHeaders, false))
                status.push_back(h);
        }
        // An error status ends the download with BASS_ERROR_FILEOPEN, yet its status texts are
        // still passed to the callback below.
        if (FStatusCode >= 400 && !FStop.exchange(true))
            FStopCode = BASS_ERROR_FILEOPEN;
        FChanged.notify_all();
    }
    // The status line and headers are joined and passed to the download callback with length 0,
    // outside the lock.
    if (FPassStatus && FProc && !status.empty()) {
        std::string texts = JoinTagList(status);
        TCallbackScope scope;
        FProc(texts.data(), 0, FUser);
    }
}

std::size_t THttpSource::WriteCallback(char* data, std::size_t size, std::size_t n, void* self) {
    auto* s = static_cast<THttpSource*>(self);
    std::size_t len = size * n;
    if (s->FStop)
        return 0;
    s->FLastActivityMs = NowMs();
    bool headersDone;
    {
        std::lock_guard lock(s->FMutex);
        headersDone = s->FHeadersDone;
    }
    // When the body comes first, HeadersComplete runs with an empty status line, so no status
    // texts are reported.
    if (!headersDone) // no status line: the body starts at once
        s->HeadersComplete();
    if (s->FStop)
        return 0;
    // The download callback sees the raw body, metadata included, before it is demuxed and outside
    // the lock.
    if (s->FProc) {
        TCallbackScope scope;
        s->FProc(data, static_cast<DWORD>(len), s->FUser);
    }
    std::lock_guard lock(s->FMutex);
    if (s->FBodyReceived == 0)
        BASS_TRACE("first body byte (%zu bytes)", len);
    s->FBodyReceived += len;
    std::vector<TIcyDemuxer::TMeta> metas;
    const std::size_t audioBefore = s->FAudio.size();
    const std::uint64_t offsetBefore = s->FIcy.AudioBytes();
    // The demuxer appends audio to FAudio and collects metadata. audioBefore and offsetBefore mark
    // where this call's new audio starts, so the tap gets only that part.
    s->FIcy.Feed(data, len, s->FAudio, metas);
    s->FAudioReceived = s->FIcy.AudioBytes();
    s->TapLocked(s->FAudio.data() + audioBefore, s->FAudio.size() - audioBefore, offsetBefore,
                 metas);
    for (auto& m : metas) {
        if (s->FMetaSink)
            s->FMetaSink(m);
        else
            s->FMetas.push_back(std::move(m));
    }
    s->DeliverLocked();
    // FBodyLimit stays SIZE_MAX until WaitForEnd sets it.
    if (s->FAudio.size() > s->FBodyLimit && !s->FStop.exchange(true))
        s->FStopCode = BASS_ERROR_FILEFORM;
    s->FChanged.notify_all();
    return s->FStop ? 0 : len;
}

// Only the first call records the result and tells the tap; later calls only notify waiters.
void THttpSource::Finish(int code) {
    std::lock_guard lock(FMutex);
    if (!FEnded) {
        FEnded = true;
        FErrorCode = code;
        if (FTap)
            FTap->Ended(code);
    }
    FChanged.notify_all();
}

// A tap set late gets the stored head and the latest metadata, and at once the end if the download
// is already over.
void THttpSource::SetTap(std::shared_ptr<TAudioTap> tap) {
    std::lock_guard lock(FMutex);
    FTap = std::move(tap);
    if (!FTap)
        return;
    FTap->Head(FTapHead);
    if (!FTapLastMeta.Text.empty())
        FTap->Meta(FTapLastMeta.Text, FTapLastMeta.AudioOffset);
    if (FEnded)
        FTap->Ended(FErrorCode);
}

void THttpSource::TapLocked(const char* audio, std::size_t length, std::uint64_t offset,
                            const std::vector<TIcyDemuxer::TMeta>& metas) {
    // The head is collected whether or not a tap exists, up to kTapHeadBytes and no further.
    if (FTapHead.size() < kTapHeadBytes && length > 0)
        FTapHead.append(audio, std::min(length, kTapHeadBytes - FTapHead.size()));
    if (!metas.empty())
        FTapLastMeta = metas.back();
    if (!FTap)
        return;
    for (const auto& m : metas)
        FTap->Meta(m.Text, m.AudioOffset);
    if (length > 0)
        FTap->Audio(audio, length, offset);
}

void THttpSource::Run() {
    pthread_setname_np(pthread_self(), "http-download"); // as shown by system tools
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    // Asks the server to interleave metadata; the icy-metaint response header then gives its
    // interval.
    curl_slist* headers = curl_slist_append(nullptr, "Icy-MetaData: 1");
    // Shoutcast servers answer "ICY 200 OK" in place of an HTTP status line.
    curl_slist* aliases = curl_slist_append(nullptr, "ICY 200 OK");
    curl_easy_setopt(easy, CURLOPT_URL, FUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(FTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_HTTP09_ALLOWED, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_HTTP200ALIASES, aliases);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "QuorvanelRadio/" QUORVANEL_VERSION);
    // Keeps curl from using signals for its time-outs, which matters in a multithreaded program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &THttpSource::HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &THttpSource::WriteCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    ApplyCurlTrust(easy); // the same verification and authorities as every other transfer
    FEasy = easy;
    BASS_TRACE("request to %s", FUrl.c_str());
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(FMutex);
        // Published under the lock, so other threads' wakeups reach only a live handle.
        FMulti = multi;
    }

    int code = 0;
    bool unreachable = false;
    bool paused = false;
    for (;;) {
        int running = 0;
        curl_multi_perform(multi, &running);
        // Checked after each perform, so a stop from a callback or another thread ends the loop
        // with the code that stop recorded.
        if (FStop) {
            std::lock_guard lock(FMutex);
            code = FStopCode;
            break;
        }
        // With no transfer left, the last DONE message holds the result; CURLE_OK maps to 0, a
        // complete download.
        if (!running) {
            int left = 0;
            CURLcode result = CURLE_OK;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE)
                    result = msg->data.result;
            code = ErrorFromCurl(result);
            unreachable = IsUnreachable(result, easy);
            break;
        }
        // Announced before the sink is asked: room it makes after this point wakes the wait.
        FWaitingForRoom = true;
        std::size_t pending;
        bool haveSink;
        bool ample;
        {
            std::lock_guard lock(FMutex);
            DeliverLocked();
            pending = FAudio.size();
            haveSink = bool(FAudioSink);
            ample = pending == 0 && FAmpleCheck && FAmpleCheck();
        }
        // Not merely waiting for room in the sink.
        const bool waitingForNetwork = pending == 0 || !haveSink;
        FWaitingForRoom = !waitingForNetwork;
        // With a sink, reading pauses above 16 KiB and resumes only once the sink took everything
        // (below 1). Without one, it pauses above the smaller of 256 KiB and the body limit.
        const std::size_t pauseAbove =
            haveSink ? kPauseAboveWithSink : std::min(kPauseAbove, FBodyLimit);
        const std::size_t resumeBelow = haveSink ? 1 : kResumeBelow;
        if (!paused && pending > pauseAbove) {
            curl_easy_pause(easy, CURLPAUSE_RECV);
            paused = true;
        } else if (paused && pending < resumeBelow) {
            paused = false;
            FLastActivityMs = NowMs();
            curl_easy_pause(easy, CURLPAUSE_CONT);
        }
        // Waiting for data: until it comes, or for the rest of the time-out. Waiting for room
        // or for a sink (not counted against the time-out): until Wake, SetSinks or Stop.
        int waitMs = kIdleWaitMs;
        // Example: with a 10000 ms time-out and 4000 ms since the last activity, the poll waits at
        // most 6001 ms. A paused download, or one waiting for room, is not timed out.
        if (!paused && waitingForNetwork) {
            const std::int64_t idle = NowMs() - FLastActivityMs;
            if (idle > FTimeoutMs) {
                code = BASS_ERROR_TIMEOUT;
                unreachable = IsUnreachable(CURLE_OPERATION_TIMEDOUT, easy);
                break;
            }
            waitMs = int(FTimeoutMs - idle) + 1;
        }
        // `ample` can be true only with nothing held back, so batching never delays audio that the
        // sink refused.
        if (!paused && ample) {
            // The network is left alone for a moment; only a stop ends the wait early.
            std::unique_lock lock(FMutex);
            FChanged.wait_for(lock, std::chrono::milliseconds(std::min(kBatchMs, waitMs)),
                              [this] { return FStop.load(); });
            continue;
        }
        // Returns on socket activity, at the end of waitMs, or on curl_multi_wakeup from Abort,
        // Wake, SetSinks or WaitForEnd.
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        FWaitingForRoom = false;
    }
    {
        char* effective = nullptr;
        std::lock_guard lock(FMutex);
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            FEffectiveUrl = effective;
        // Cleared under the lock before cleanup, so no later wakeup uses the freed handle.
        FMulti = nullptr;
        FUnreachable = unreachable;
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    curl_slist_free_all(aliases);
    // Called before the remaining audio is handed over, so Ended and ErrorCode report the end
    // while audio may still be held back.
    Finish(code);

    // Hand over what is still held back (Wake tells when the sink has room), then report the
    // end.
    FWaitingForRoom = true;
    std::unique_lock lock(FMutex);
    // With a sink, this ends once the sink has taken everything, and at once when nothing is held
    // back. Without a sink, it waits for SetSinks or a stop.
    while (!FStop && !(FAudioSink && DeliverLocked()))
        FChanged.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs));
    FWaitingForRoom = false;
    // A stopped download calls neither the end sink nor the final download callback. Both
    // decisions are taken under the lock, and the calls are made after it is released.
    TEndSink end = FStop ? TEndSink() : FEndSink;
    bool stopped = FStop;
    lock.unlock();
    if (FProc && !stopped) {
        TCallbackScope scope;
        FProc(nullptr, 0, FUser);
    }
    if (end)
        end(code);
}

} // namespace bassimpl
