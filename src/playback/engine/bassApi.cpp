/*
 * Implements the BASS-style C API on top of TBassStream and GStreamer. All process-wide state
 * lives in one TLibrary that is never freed, guarded by its mutex. The state includes the
 * initialised flag, the output kind, the handle map, the streams still being opened, config
 * values, plugins, the equalizer and the optional PulseAudio volume. Each call records its outcome
 * in a thread-local error code through Ok and Fail. Streams are created through OpenUrl, OpenWith
 * and TOpening, so that BASS_Free can abort and wait for opens in progress. Streams are released
 * either on the caller's thread or on a detached reaper thread.
 */
#include "bassApi.h"
#include "bassAudioTap.h"

#include "bassCallback.h"
#include "bassEffects.h"
#include "bassGst.h"
#include "bassOutput.h"
#include "bassPulseVolume.h"
#include "bassStream.h"

#include <QString>
#include <QUrl>

#include <gst/gst.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

using namespace bassimpl;

namespace {

// Thread-local, so BASS_ErrorGetCode reports the last call made on the calling thread only.
thread_local int tLastError = BASS_OK;
// Whether the last failed stream creation on this thread reached no server at all.
thread_local bool tUnreachable = false;
// BASS_ChannelGetTags hands out this thread's own copy of each type's text.
thread_local std::map<DWORD, std::string> tTagTexts;

// Records `code` as this thread's error and passes `result` through, so a call can write `return
// Fail(code, value);`.
template <class T>
T Fail(int code, T result) {
    tLastError = code;
    return result;
}

BOOL Fail(int code) {
    return Fail(code, BASS_FALSE);
}

template <class T>
T Ok(T result) {
    tLastError = BASS_OK;
    return result;
}

// OpenUrl accepts a playlist at depths 0, 1 and 2. A playlist reached at depth 3 fails with
// BASS_ERROR_FILEFORM, so at most three levels of playlists nest.
constexpr int kMaxPlaylistDepth = 3;

// The library's process-wide state. Never destroyed, so that workers still inside a call at
// exit find it intact.
struct TLibrary {
    std::mutex Mutex;
    std::condition_variable OpeningChanged;
    bool Initialized = false;
    TOutputKind Output = TOutputKind::okNone;
    std::map<HSTREAM, std::shared_ptr<TBassStream>> Streams;
    std::set<TBassStream*> Opening; // streams inside BASS_StreamCreateURL
    HSTREAM NextHandle = 0x10000000;
    HSYNC NextSync = 1;
    std::shared_ptr<TPulseVolume> Pulse;
    // Streams freed with BASS_StreamFreeLater, closed one by one on the reaper thread.
    std::vector<std::shared_ptr<TBassStream>> Doomed;
    std::condition_variable DoomedChanged;
    bool ReaperBusy = false;
    bool ReaperStarted = false;
    float Gain = 1.0f;
    TEqualizerParams Equalizer;
    std::map<std::string, HPLUGIN> Plugins;
    HPLUGIN NextPlugin = 1;
    std::map<DWORD, DWORD> Config{{BASS_CONFIG_BUFFER, 500},       {BASS_CONFIG_UPDATEPERIOD, 100},
                                  {BASS_CONFIG_NET_TIMEOUT, 5000}, {BASS_CONFIG_NET_BUFFER, 5000},
                                  {BASS_CONFIG_NET_PREBUF, 75},    {BASS_CONFIG_NET_PLAYLIST, 0}};
};

TLibrary& Lib() {
    // Allocated once and never deleted, so no exit-time destructor runs while a detached thread or
    // a late caller still uses it.
    static auto* library = new TLibrary;
    return *library;
}

// Takes the oldest doomed stream and closes it with the lock released, so other calls proceed
// meanwhile. ReaperBusy lets BASS_Free wait until that close is finished, not just until the queue
// is empty.
void ReaperLoop() {
    TLibrary& lib = Lib();
    std::unique_lock lock(lib.Mutex);
    for (;;) {
        lib.DoomedChanged.wait(lock, [&] { return !lib.Doomed.empty(); });
        std::shared_ptr<TBassStream> stream = std::move(lib.Doomed.front());
        lib.Doomed.erase(lib.Doomed.begin());
        lib.ReaperBusy = true;
        lock.unlock();
        stream->Close();
        stream.reset();
        lock.lock();
        lib.ReaperBusy = false;
        lib.DoomedChanged.notify_all();
    }
}

// Hands a stream to the reaper thread (lock held).
void FreeLaterLocked(TLibrary& lib, std::shared_ptr<TBassStream> stream) {
    // The reaper thread is started lazily on the first stream freed this way and is never joined.
    if (!lib.ReaperStarted) {
        // Lives as long as the process, like the library's state.
        std::thread(&ReaperLoop).detach();
        lib.ReaperStarted = true;
    }
    lib.Doomed.push_back(std::move(stream));
    lib.DoomedChanged.notify_all();
}

// Calls that would wait for one of the library's threads refuse inside a callback.
bool RefuseInCallback() {
    // Returns true and sets BASS_ERROR_BUSY only when InsideCallback() reports true; otherwise the
    // error code is left as it is.
    if (!InsideCallback())
        return false;
    tLastError = BASS_ERROR_BUSY;
    return true;
}

// Returns a shared owner, so the stream stays alive for the caller's use even if another thread
// frees its handle meanwhile. An unknown handle gives null.
std::shared_ptr<TBassStream> FindStream(DWORD handle) {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    auto it = lib.Streams.find(handle);
    return it == lib.Streams.end() ? nullptr : it->second;
}

// A wide argument is read as NUL-terminated UTF-16 and converted to UTF-8; a null pointer gives an
// empty string.
std::string TextArgument(const void* text, bool wide) {
    if (!text)
        return {};
    if (wide)
        return QString::fromUtf16(static_cast<const char16_t*>(text)).toStdString();
    return static_cast<const char*>(text);
}

// Trims the text and percent-encodes it. An address QUrl considers invalid yields an empty string,
// which callers treat as unusable.
std::string EncodeUrl(const std::string& text) {
    QUrl url(QString::fromStdString(text).trimmed());
    if (!url.isValid())
        return {};
    return url.toEncoded().toStdString();
}

// Keeps a stream in the library's list of streams being opened, so that BASS_Free can abort it
// and wait until it is gone.
class TOpening {
public:
    // Holds a reference to the caller's pointer, not a copy, so the destructor can reset the
    // caller's stream before the entry leaves the list.
    explicit TOpening(std::shared_ptr<TBassStream>& stream) : FStream(stream) {}
    // Fails once BASS_Free has cleared Initialized, so no new open starts after the library is
    // freed.
    bool Register() {
        TLibrary& lib = Lib();
        std::lock_guard lock(lib.Mutex);
        if (!lib.Initialized)
            return false;
        lib.Opening.insert(FStream.get());
        FRegistered = true;
        return true;
    }
    // The stream is closed before it is erased from Opening, so BASS_Free, which waits for Opening
    // to empty, also waits for that close.
    ~TOpening() {
        if (!FRegistered)
            return;
        TBassStream* raw = FStream.get();
        if (FStream && !FHandedOver)
            FStream->Close(); // a stream not handed over is closed before it leaves the list
        FStream.reset();
        TLibrary& lib = Lib();
        std::lock_guard lock(lib.Mutex);
        lib.Opening.erase(raw);
        lib.OpeningChanged.notify_all();
    }

private:
    std::shared_ptr<TBassStream>& FStream;
    bool FRegistered = false;

public:
    bool FHandedOver = false;
};

// Opens a new stream with `open`: 0 with the stream registered under `handle`, or open's
// other result.
int OpenWith(const std::function<int(TBassStream&)>& open, const std::atomic<bool>* abort,
             HSTREAM& handle) {
    // Under the lock, Register refuses an open once BASS_Free has run, and a registered stream is
    // one BASS_Free can abort.
    EnsureGStreamer();
    auto stream = std::make_shared<TBassStream>();
    stream->SetAbortFlag(abort);
    TOpening opening(stream);
    if (!opening.Register())
        return BASS_ERROR_INIT;
    int code = open(*stream);
    if (code != 0) {
        tUnreachable = stream->Unreachable();
        return code;
    }
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    // BASS_Free may have run while the stream opened. Returning here leaves FHandedOver false, so
    // TOpening closes the stream. The lock_guard is declared after `opening`, so it is released
    // before ~TOpening takes the same mutex.
    if (!lib.Initialized)
        return BASS_ERROR_INIT;
    // Skips 0 and any handle still in use, which matters once NextHandle wraps around.
    do {
        handle = lib.NextHandle++;
    } while (handle == 0 || lib.Streams.count(handle));
    stream->SetHandle(handle);
    lib.Streams[handle] = stream;
    opening.FHandedOver = true;
    // The stream began with the equalizer of its start; a setting made while it opened went
    // only to the streams registered then. Under the lock, so no later setting is overtaken.
    stream->SetEqualizer(lib.Equalizer);
    return 0;
}

// Opens one address: 0 with the stream registered under `handle`, kOpenedPlaylist with the
// playlist's entries, or an error code.
int OpenOne(const std::string& url, const TStreamSettings& settings,
            std::vector<std::string>& entries, HSTREAM& handle) {
    return OpenWith([&](TBassStream& stream) { return stream.Open(url, settings, entries); },
                    settings.Abort, handle);
}

// Opens an address, trying a playlist's entries in order.
int OpenUrl(const std::string& url, const TStreamSettings& settings, int depth, HSTREAM& handle) {
    std::vector<std::string> entries;
    int code = OpenOne(url, settings, entries, handle);
    // Anything other than a playlist, success or failure, is final for this address.
    if (code != kOpenedPlaylist)
        return code;
    if (depth >= kMaxPlaylistDepth)
        return BASS_ERROR_FILEFORM;
    int last = BASS_ERROR_FILEFORM;
    bool allUnreachable = true; // a playlist is unreachable when all its entries were
    for (const auto& entry : entries) {
        std::string encoded = EncodeUrl(entry);
        if (encoded.empty())
            continue;
        // The handle is written by the nested call that succeeds. Ordinary failures move on to the
        // next entry, and `last` keeps the error of the entry tried last.
        last = OpenUrl(encoded, settings, depth + 1, handle);
        // Without a sound output no other entry plays either.
        if (last == 0 || last == BASS_ERROR_INIT || last == BASS_ERROR_ABORTED ||
            last == BASS_ERROR_DRIVER)
            return last;
        // Entries skipped because their address did not encode are not counted.
        allUnreachable = allUnreachable && tUnreachable;
    }
    // An empty or unusable playlist leaves `last` at BASS_ERROR_FILEFORM and is not reported as
    // unreachable. For example, two entries that both reached no server leave tUnreachable true
    // with the second entry's error.
    tUnreachable = allUnreachable && last != BASS_ERROR_FILEFORM;
    return last;
}

// Matches the file name only: the text is lowercased and any directory is removed, so
// "C:\\Lib\\BASS_AAC.DLL" gives "aac". Unknown names give null.
const char* PluginCapability(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    if (name == "bass_aac.dll")
        return "aac";
    if (name == "basswma.dll")
        return "wma";
    if (name == "bassenc.dll")
        return "enc";
    return nullptr;
}

bool CapabilityPresent(const std::string& capability) {
    static const std::map<std::string, std::vector<const char*>> elements{
        {"aac", {"avdec_aac", "faad", "fdkaacdec", "avdec_aac_fixed"}},
        {"wma", {"avdec_wmav2", "avdec_wmav1", "avdec_wmapro"}},
        {"enc", {"lamemp3enc", "vorbisenc", "opusenc", "flacenc", "avenc_aac"}}};
    // The capability counts as present if any one of its GStreamer element factories is installed.
    // The factory that was found is a new reference and is released at once.
    for (const char* name : elements.at(capability))
        if (GstElementFactory* factory = gst_element_factory_find(name)) {
            gst_object_unref(factory);
            return true;
        }
    return false;
}

} // namespace

DWORD BASS_GetVersion() {
    return Ok<DWORD>((BASSVERSION << 16) | 0x1100);
}

// ChooseOutput and the PulseAudio connection, which may wait up to 2000 ms, run without the lock.
// Initialized is therefore checked again before it is set, and a thread that loses that race drops
// its own connection.
BOOL BASS_Init(int device, DWORD, DWORD, HWND, const void*) {
    if (RefuseInCallback())
        return BASS_FALSE;
    // GStreamer itself starts with the first stream (or the ALSA probe): a program that has not
    // played yet holds none of its registry or plugins.
    TLibrary& lib = Lib();
    {
        std::lock_guard lock(lib.Mutex);
        if (lib.Initialized)
            return Fail(BASS_ERROR_ALREADY);
    }
    // Devices outside BASS_DEVICE_DEFAULT..BASS_DEVICE_ALSA are refused before any output is
    // probed.
    if (device < BASS_DEVICE_DEFAULT || device > BASS_DEVICE_ALSA)
        return Fail(BASS_ERROR_DEVICE);
    std::optional<TOutputKind> output = ChooseOutput(device);
    if (!output)
        return Fail(BASS_ERROR_DRIVER);
    std::unique_ptr<TPulseVolume> pulse;
    if (*output == TOutputKind::okPulse && !(pulse = TPulseVolume::Connect(2000)))
        return Fail(BASS_ERROR_DRIVER);
    std::lock_guard lock(lib.Mutex);
    if (lib.Initialized)
        return Fail(BASS_ERROR_ALREADY);
    lib.Initialized = true;
    lib.Output = *output;
    lib.Pulse = std::move(pulse);
    lib.Gain = 1.0f;
    return Ok(BASS_TRUE);
}

BOOL BASS_Free() {
    if (RefuseInCallback())
        return BASS_FALSE;
    TLibrary& lib = Lib();
    std::map<HSTREAM, std::shared_ptr<TBassStream>> streams;
    std::shared_ptr<TPulseVolume> pulse;
    {
        std::lock_guard lock(lib.Mutex);
        if (!lib.Initialized)
            return Fail(BASS_ERROR_INIT);
        // Cleared first, so every later open fails to register or is turned away after opening.
        // Streams already opening are aborted while the lock still holds them in the list.
        lib.Initialized = false;
        streams.swap(lib.Streams);
        pulse.swap(lib.Pulse);
        for (TBassStream* s : lib.Opening)
            s->Abort();
    }
    // Streams are closed outside the lock, because closing waits for their threads.
    for (auto& [handle, stream] : streams)
        stream->Close();
    streams.clear();
    pulse.reset();
    // Workers still inside BASS_StreamCreateURL return promptly once aborted, and the streams
    // given to the reaper are closed.
    std::unique_lock lock(lib.Mutex);
    // Each wait is bounded to 10 seconds, and the call reports success even if one times out.
    lib.OpeningChanged.wait_for(lock, std::chrono::seconds(10),
                                [&] { return lib.Opening.empty(); });
    lib.DoomedChanged.wait_for(lock, std::chrono::seconds(10),
                               [&] { return lib.Doomed.empty() && !lib.ReaperBusy; });
    return Ok(BASS_TRUE);
}

int BASS_ErrorGetCode() {
    return tLastError;
}

BOOL BASS_ErrorUnreachable() {
    // The unreachable flag only counts while this thread's last call failed.
    return tUnreachable && tLastError != BASS_OK ? BASS_TRUE : BASS_FALSE;
}

BOOL BASS_OutputAvailable(DWORD timeoutMs) {
    TOutputKind output;
    {
        TLibrary& lib = Lib();
        std::lock_guard lock(lib.Mutex);
        if (!lib.Initialized)
            return Fail(BASS_ERROR_INIT);
        output = lib.Output;
    }
    // The caller's timeout is capped at 60000 ms before it reaches OutputOpens.
    if (!OutputOpens(output, int(std::min<DWORD>(timeoutMs, 60000))))
        return Fail(BASS_ERROR_DRIVER);
    return Ok(BASS_TRUE);
}

BOOL BASS_SetConfig(DWORD option, DWORD value) {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    // Only options that have a default in TLibrary::Config are accepted; values are stored without
    // a range check.
    auto it = lib.Config.find(option);
    if (it == lib.Config.end())
        return Fail(BASS_ERROR_ILLTYPE);
    it->second = value;
    return Ok(BASS_TRUE);
}

DWORD BASS_GetConfig(DWORD option) {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    auto it = lib.Config.find(option);
    if (it == lib.Config.end())
        return Fail<DWORD>(BASS_ERROR_ILLTYPE, DWORD(-1));
    return Ok(it->second);
}

HPLUGIN BASS_PluginLoad(const void* file, DWORD flags) {
    // GStreamer is started first because the capability check looks up element factories in its
    // registry.
    EnsureGStreamer();
    const char* capability = PluginCapability(TextArgument(file, flags & BASS_UNICODE));
    if (!capability || !CapabilityPresent(capability))
        return Fail<HPLUGIN>(BASS_ERROR_FILEOPEN, 0);
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    // Loading is keyed by capability, so a second path that names the same library fails with
    // BASS_ERROR_ALREADY. Handles count up from 1.
    if (lib.Plugins.count(capability))
        return Fail<HPLUGIN>(BASS_ERROR_ALREADY, 0);
    HPLUGIN handle = lib.NextPlugin++;
    lib.Plugins[capability] = handle;
    return Ok(handle);
}

BOOL BASS_PluginFree(HPLUGIN handle) {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    // Handle 0 unloads every plugin at once.
    if (handle == 0) {
        lib.Plugins.clear();
        return Ok(BASS_TRUE);
    }
    for (auto it = lib.Plugins.begin(); it != lib.Plugins.end(); ++it)
        if (it->second == handle) {
            lib.Plugins.erase(it);
            return Ok(BASS_TRUE);
        }
    return Fail(BASS_ERROR_HANDLE);
}

namespace {

// The settings a new stream starts with; false when the library is not initialised.
bool CurrentSettings(TStreamSettings& settings) {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    if (!lib.Initialized)
        return false;
    // Config holds defaults for every key read here, so operator[] never inserts a new entry.
    settings.Output = lib.Output;
    settings.TimeoutMs = int(lib.Config[BASS_CONFIG_NET_TIMEOUT]);
    settings.NetBufferMs = int(lib.Config[BASS_CONFIG_NET_BUFFER]);
    settings.PlaybackBufferMs = int(lib.Config[BASS_CONFIG_BUFFER]);
    settings.UpdatePeriodMs = int(lib.Config[BASS_CONFIG_UPDATEPERIOD]);
    settings.FollowPlaylists = lib.Config[BASS_CONFIG_NET_PLAYLIST] != 0;
    // With a PulseAudio server the volume is set on the server, so streams run at unit gain;
    // otherwise they take the library's gain.
    settings.Gain = lib.Pulse ? 1.0f : lib.Gain;
    settings.Equalizer = lib.Equalizer;
    return true;
}

} // namespace

HSTREAM BASS_StreamCreateURLAbortable(const void* url, DWORD, DWORD flags, DOWNLOADPROC proc,
                                      void* user, const std::atomic<bool>* abort) {
    if (RefuseInCallback())
        return 0;
    // Reset first, so a flag left by an earlier failure on this thread does not show through
    // BASS_ErrorUnreachable.
    tUnreachable = false;
    TStreamSettings settings;
    if (!CurrentSettings(settings))
        return Fail<HSTREAM>(BASS_ERROR_INIT, 0);
    settings.PassStatus = flags & BASS_STREAM_STATUS;
    settings.Proc = proc;
    settings.User = user;
    settings.Abort = abort;
    std::string address = EncodeUrl(TextArgument(url, flags & BASS_UNICODE));
    // A null, empty or invalid address fails with BASS_ERROR_FILEOPEN before any network work.
    if (address.empty())
        return Fail<HSTREAM>(BASS_ERROR_FILEOPEN, 0);
    HSTREAM handle = 0;
    int code = OpenUrl(address, settings, 0, handle);
    if (code != 0)
        return Fail<HSTREAM>(code, 0);
    return Ok(handle);
}

void BASS_PrepareStreams() {
    static std::once_flag once;
    // Lives as long as the process, like the reaper; the start itself is guarded by its own once.
    std::call_once(once, [] { std::thread(&EnsureGStreamer).detach(); });
}

HSTREAM BASS_StreamCreateURL(const void* url, DWORD offset, DWORD flags, DOWNLOADPROC proc,
                             void* user) {
    return BASS_StreamCreateURLAbortable(url, offset, flags, proc, user, nullptr);
}

namespace {

std::shared_ptr<TBassStream> TakeStream(HSTREAM handle) {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    auto it = lib.Streams.find(handle);
    if (it == lib.Streams.end())
        return nullptr;
    // Removing the entry means no later call finds the handle, even while the stream is still
    // being closed.
    std::shared_ptr<TBassStream> stream = std::move(it->second);
    lib.Streams.erase(it);
    return stream;
}

} // namespace

BOOL BASS_StreamFree(HSTREAM handle) {
    if (RefuseInCallback())
        return BASS_FALSE;
    std::shared_ptr<TBassStream> stream = TakeStream(handle);
    if (!stream)
        return Fail(BASS_ERROR_HANDLE);
    // Everything ends here, on the caller's thread; a callback that still holds the stream
    // only drops memory when it lets go.
    stream->Close();
    stream.reset();
    return Ok(BASS_TRUE);
}

// Only hands the stream to the reaper and returns, so it waits for no stream thread and does not
// refuse inside a callback.
BOOL BASS_StreamFreeLater(HSTREAM handle) {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    auto it = lib.Streams.find(handle);
    if (it == lib.Streams.end())
        return Fail(BASS_ERROR_HANDLE);
    std::shared_ptr<TBassStream> stream = std::move(it->second);
    lib.Streams.erase(it);
    FreeLaterLocked(lib, std::move(stream));
    return Ok(BASS_TRUE);
}

DWORD BASS_StreamCount() {
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    return Ok(DWORD(lib.Streams.size()));
}

BOOL BASS_StreamSetAudioTap(HSTREAM handle, std::shared_ptr<bassimpl::TAudioTap> tap) {
    auto stream = FindStream(handle);
    if (!stream)
        return Fail(BASS_ERROR_HANDLE);
    if (!stream->SetAudioTap(std::move(tap)))
        return Fail(BASS_ERROR_NOTAVAIL);
    return Ok(BASS_TRUE);
}

QWORD BASS_StreamGetFilePosition(HSTREAM handle, DWORD mode) {
    auto stream = FindStream(handle);
    if (!stream)
        return Fail<QWORD>(BASS_ERROR_HANDLE, QWORD(-1));
    QWORD position = stream->FilePosition(mode);
    if (position == QWORD(-1))
        return Fail<QWORD>(BASS_ERROR_NOTAVAIL, position);
    return Ok(position);
}

HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD, SYNCPROC proc, void* user) {
    auto stream = FindStream(handle);
    if (!stream)
        return Fail<HSYNC>(BASS_ERROR_HANDLE, 0);
    // Only BASS_SYNC_META and BASS_SYNC_ENDSTALL syncs are supported, and a callback is required.
    if ((type != BASS_SYNC_META && type != BASS_SYNC_ENDSTALL) || !proc)
        return Fail<HSYNC>(BASS_ERROR_ILLTYPE, 0);
    HSYNC sync;
    {
        TLibrary& lib = Lib();
        std::lock_guard lock(lib.Mutex);
        // Sync handles are unique across all streams. Zero is skipped when the counter wraps,
        // since 0 reports failure.
        sync = lib.NextSync++;
        if (sync == 0)
            sync = lib.NextSync++;
    }
    stream->AddSync(sync, type, proc, user);
    return Ok(sync);
}

BOOL BASS_ChannelRemoveSync(DWORD handle, HSYNC sync) {
    auto stream = FindStream(handle);
    // An unknown stream and an unknown sync both fail with BASS_ERROR_HANDLE.
    if (!stream || !stream->RemoveSync(sync))
        return Fail(BASS_ERROR_HANDLE);
    return Ok(BASS_TRUE);
}

BOOL BASS_ChannelPlay(DWORD handle, BOOL) {
    if (RefuseInCallback())
        return BASS_FALSE;
    auto stream = FindStream(handle);
    if (!stream)
        return Fail(BASS_ERROR_HANDLE);
    // A stream that will not play again is reported as BASS_ERROR_ENDED.
    if (!stream->Play())
        return Fail(BASS_ERROR_ENDED);
    return Ok(BASS_TRUE);
}

BOOL BASS_ChannelStop(DWORD handle) {
    if (RefuseInCallback())
        return BASS_FALSE;
    auto stream = FindStream(handle);
    if (!stream)
        return Fail(BASS_ERROR_HANDLE);
    stream->Stop();
    return Ok(BASS_TRUE);
}

DWORD BASS_ChannelIsActive(DWORD handle) {
    auto stream = FindStream(handle);
    // An unknown handle reads as stopped, with BASS_ERROR_HANDLE set.
    if (!stream)
        return Fail<DWORD>(BASS_ERROR_HANDLE, BASS_ACTIVE_STOPPED);
    return Ok(stream->IsActive());
}

const char* BASS_ChannelGetTags(DWORD handle, DWORD tags) {
    auto stream = FindStream(handle);
    if (!stream)
        return Fail<const char*>(BASS_ERROR_HANDLE, nullptr);
    std::string text;
    if (!stream->Tags(tags, text))
        return Fail<const char*>(BASS_ERROR_NOTAVAIL, nullptr);
    // One stored text per thread and tag type. The returned pointer stays valid until the same
    // thread asks for the same type again, whatever stream it asks about.
    std::string& stored = tTagTexts[tags];
    stored = std::move(text);
    return Ok(stored.c_str());
}

BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value) {
    auto stream = FindStream(handle);
    if (!stream)
        return Fail(BASS_ERROR_HANDLE);
    if (attrib != BASS_ATTRIB_VOL)
        return Fail(BASS_ERROR_ILLTYPE);
    // The value is passed to the stream without a range check here.
    stream->SetVolume(value);
    return Ok(BASS_TRUE);
}

BOOL BASS_ChannelGetAttribute(DWORD handle, DWORD attrib, float* value) {
    auto stream = FindStream(handle);
    if (!stream)
        return Fail(BASS_ERROR_HANDLE);
    if (attrib != BASS_ATTRIB_VOL || !value)
        return Fail(BASS_ERROR_ILLTYPE);
    *value = stream->Volume();
    return Ok(BASS_TRUE);
}

DWORD BASS_ChannelGetLevel(DWORD handle) {
    auto stream = FindStream(handle);
    if (!stream)
        return Fail<DWORD>(BASS_ERROR_HANDLE, DWORD(-1));
    DWORD level = stream->Level();
    // A stream that is not playing reports the error value, and the call marks it with
    // BASS_ERROR_NOPLAY.
    if (level == DWORD(-1))
        return Fail<DWORD>(BASS_ERROR_NOPLAY, level);
    return Ok(level);
}

BOOL BASS_SetVolume(float volume) {
    if (RefuseInCallback())
        return BASS_FALSE;
    // The negated range test also rejects NaN, which fails every comparison.
    if (!(volume >= 0.0f && volume <= 1.0f))
        return Fail(BASS_ERROR_ILLPARAM);
    TLibrary& lib = Lib();
    std::vector<std::shared_ptr<TBassStream>> streams;
    std::shared_ptr<TPulseVolume> pulse;
    {
        std::lock_guard lock(lib.Mutex);
        if (!lib.Initialized)
            return Fail(BASS_ERROR_INIT);
        pulse = lib.Pulse;
        if (!pulse) {
            // The gain is stored so that streams opened later start with it through
            // CurrentSettings. Existing streams are copied out here and updated after the lock is
            // released.
            lib.Gain = volume;
            for (auto& [handle, stream] : lib.Streams)
                streams.push_back(stream);
        }
    }
    // The sound server is asked outside the library's lock, so a slow server holds up no
    // other call.
    if (pulse)
        return pulse->Set(volume) ? Ok(BASS_TRUE) : Fail(BASS_ERROR_UNKNOWN);
    for (auto& stream : streams)
        stream->SetGain(volume);
    return Ok(BASS_TRUE);
}

float BASS_GetVolume() {
    if (RefuseInCallback())
        return -1.0f;
    TLibrary& lib = Lib();
    std::shared_ptr<TPulseVolume> pulse;
    {
        std::lock_guard lock(lib.Mutex);
        if (!lib.Initialized)
            return Fail(BASS_ERROR_INIT, -1.0f);
        // Without a server, the stored gain is the volume.
        if (!lib.Pulse)
            return Ok(lib.Gain);
        pulse = lib.Pulse;
    }
    float volume = 0;
    if (!pulse->Get(volume))
        return Fail(BASS_ERROR_UNKNOWN, -1.0f);
    // The server may report a boosted sink above 1, so the result is capped at 1 to match the
    // range BASS_SetVolume accepts.
    return Ok(std::min(volume, 1.0f));
}

// ---- Equalizer and tones -------------------------------------------------------------------

BOOL BASS_SetEqualizer(const BASS_EQUALIZER* eq) {
    if (!eq)
        return Fail(BASS_ERROR_ILLPARAM);
    const auto inRange = [](float db) { return db >= BASS_EQ_MIN_GAIN && db <= BASS_EQ_MAX_GAIN; };
    TEqualizerParams params;
    params.Enabled = eq->Enabled != BASS_FALSE;
    params.PreampDb = eq->Preamp;
    bool valid = inRange(eq->Preamp);
    // Every band is checked before anything is stored, so an out-of-range value leaves the current
    // equalizer unchanged.
    for (int band = 0; band < BASS_EQ_BANDS; ++band) {
        params.GainsDb[std::size_t(band)] = eq->Gains[band];
        valid = valid && inRange(eq->Gains[band]);
    }
    if (!valid)
        return Fail(BASS_ERROR_ILLPARAM);
    TLibrary& lib = Lib();
    std::vector<std::shared_ptr<TBassStream>> streams;
    {
        std::lock_guard lock(lib.Mutex);
        // Stored under the lock, so streams that OpenWith registers later are given these settings
        // too. Streams that already exist get them after the lock is released.
        lib.Equalizer = params;
        for (auto& [handle, stream] : lib.Streams)
            streams.push_back(stream);
    }
    for (auto& stream : streams)
        stream->SetEqualizer(params);
    return Ok(BASS_TRUE);
}

BOOL BASS_GetEqualizer(BASS_EQUALIZER* eq) {
    if (!eq)
        return Fail(BASS_ERROR_ILLPARAM);
    TLibrary& lib = Lib();
    std::lock_guard lock(lib.Mutex);
    eq->Enabled = lib.Equalizer.Enabled ? BASS_TRUE : BASS_FALSE;
    eq->Preamp = lib.Equalizer.PreampDb;
    for (int band = 0; band < BASS_EQ_BANDS; ++band)
        eq->Gains[band] = lib.Equalizer.GainsDb[std::size_t(band)];
    return Ok(BASS_TRUE);
}

float BASS_EqualizerBandFrequency(int band) {
    // Bands outside 0..BASS_EQ_BANDS-1 fail with frequency 0.
    if (band < 0 || band >= BASS_EQ_BANDS)
        return Fail(BASS_ERROR_ILLPARAM, 0.0f);
    return Ok(EqualizerBandFrequencies()[std::size_t(band)]);
}

int BASS_ChannelEqualizerBypassed(DWORD handle) {
    std::shared_ptr<TBassStream> stream = FindStream(handle);
    // -1 means an unknown handle; otherwise the result is 1 when the stream bypasses its equalizer
    // and 0 when it does not.
    if (!stream)
        return Fail(BASS_ERROR_HANDLE, -1);
    return Ok(stream->EqualizerBypassed() ? 1 : 0);
}

HSTREAM BASS_StreamCreateTone(DWORD freq, DWORD kind) {
    if (RefuseInCallback())
        return 0;
    // Only 20..20000 Hz and the sine or alarm kinds are accepted.
    if (freq < 20 || freq > 20000 || (kind != BASS_TONE_SINE && kind != BASS_TONE_ALARM))
        return Fail<HSTREAM>(BASS_ERROR_ILLPARAM, 0);
    TStreamSettings settings;
    if (!CurrentSettings(settings))
        return Fail<HSTREAM>(BASS_ERROR_INIT, 0);
    HSTREAM handle = 0;
    // Goes through OpenWith like a network stream, so BASS_Free can wait for it, but with no abort
    // flag and no playlist handling.
    int code = OpenWith(
        [&](TBassStream& stream) {
            return stream.OpenTone(double(freq), kind == BASS_TONE_ALARM, settings);
        },
        nullptr, handle);
    if (code != 0)
        return Fail<HSTREAM>(code, 0);
    return Ok(handle);
}
