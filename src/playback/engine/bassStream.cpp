#include "bassStream.h"

#include "bassCallback.h"
#include "bassFrameHeaders.h"
#include "bassPlaylist.h"
#include "bassTrace.h"
#include "gfLogEx.h"

#include <gst/app/gstappsrc.h>
#include <gst/audio/gstaudiodecoder.h>
#include <gst/base/gstbasesink.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace bassimpl {

namespace {

constexpr std::size_t kSniffBytes = 1024;          // body looked at to spot playlists
constexpr std::size_t kPlaylistLimit = 128 * 1024; // largest playlist document read
constexpr int kDefaultKbps = 128;

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    return g_ascii_strncasecmp(s.c_str(), prefix, std::strlen(prefix)) == 0;
}

// Kilobits per second the server announces, 0 when it does not.
int AnnouncedKbps(const THeaderList& headers) {
    std::string br = HeaderValue(headers, "icy-br");
    if (!br.empty())
        return std::atoi(br.c_str());
    std::string info = HeaderValue(headers, "ice-audio-info");
    std::size_t at = info.find("bitrate=");
    if (at == std::string::npos)
        at = info.find("ice-bitrate=");
    if (at != std::string::npos)
        return std::atoi(info.c_str() + info.find('=', at) + 1);
    return 0;
}

// Content GStreamer recognised but cannot decode: audio (or a container of audio) is a
// missing codec, anything else is not audio at all.
int ErrorForUndecodable(const GstCaps* caps) {
    if (!caps || gst_caps_is_empty(caps) || gst_caps_is_any(caps))
        return BASS_ERROR_FILEFORM;
    const char* name = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    std::string type = name ? name : "";
    if (type.rfind("audio/", 0) == 0 || type.rfind("video/", 0) == 0 || type == "application/ogg" ||
        type == "application/x-id3" || type == "application/x-apetag")
        return BASS_ERROR_CODEC;
    return BASS_ERROR_FILEFORM;
}

} // namespace

// Caps for the format the content type names, when the first bytes hold two frames of it in a
// row; null otherwise (the format is then found by looking at the data).
GstCaps* CapsFromContentType(const std::string& contentType, const std::string& head) {
    std::string type = contentType.substr(0, contentType.find(';'));
    type.erase(type.find_last_not_of(" \t") + 1);
    for (char& c : type)
        c = char(g_ascii_tolower(c));
    const bool mpeg = type == "audio/mpeg" || type == "audio/mp3" || type == "audio/x-mpeg" ||
                      type == "audio/mpeg3" || type == "audio/x-mp3";
    const bool aac = type == "audio/aac" || type == "audio/aacp" || type == "audio/x-aac";
    if (!mpeg && !aac)
        return nullptr;
    const auto* data = reinterpret_cast<const unsigned char*>(head.data());
    const std::size_t n = head.size();
    const auto frameLength = mpeg ? &MpegFrameLength : &AdtsFrameLength;
    for (std::size_t at = 0; at + 4 < n && at < 4096; ++at) {
        const std::size_t length = frameLength(data + at, n - at);
        if (length == 0 || at + length >= n)
            continue;
        if (frameLength(data + at + length, n - at - length) == 0)
            continue;
        return mpeg ? gst_caps_from_string("audio/mpeg, mpegversion=(int)1")
                    : gst_caps_from_string("audio/mpeg, mpegversion=(int)4, "
                                           "stream-format=(string)adts");
    }
    return nullptr;
}

TBassStream::TBassStream() {
    gst_segment_init(&FSegment, GST_FORMAT_TIME);
}

TBassStream::~TBassStream() {
    Close();
    // Stopped already; what is left are objects that readers on other threads may have used
    // until the last reference went.
    ReleaseDecoders();
    if (FPipeline)
        gst_object_unref(FPipeline);
}

void TBassStream::Close() {
    {
        std::lock_guard lock(FCloseMutex);
        if (FClosed)
            return;
        FClosed = true;
    }
    BASS_TRACE("close");
    FAborted = true;
    FPlaying = false;
    FEndFired = true; // no end sync fires from here on
    FChanged.notify_all();
    {
        // Syncs are removed, and a callback that is running is waited for.
        std::unique_lock lock(FSyncMutex);
        FSyncs.clear();
        FSyncIdle.wait(lock, [&] { return FSyncsRunning == 0; });
    }
    { std::lock_guard wait(FStateMutex); } // a Play or Stop under way ends first
    if (FSource)
        FSource->Stop(); // ends the download and joins its thread
    if (FPipeline)
        gst_element_set_state(FPipeline, GST_STATE_NULL);
    {
        // A state change the bus asked for may still be queued on GStreamer's pool.
        std::unique_lock lock(FCloseMutex);
        FStateCallsDone.wait(lock, [&] { return FStateCallsPending == 0; });
    }
    if (FPipeline) {
        GstBus* bus = gst_element_get_bus(FPipeline);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
    }
    BASS_TRACE("closed");
    // The pipeline (stopped, its threads gone) and the download object stay until the
    // destructor, for calls on other threads that still hold the stream.
}

bool TBassStream::SetAudioTap(std::shared_ptr<TAudioTap> tap) {
    std::lock_guard lock(FCloseMutex);
    if (!FSource || FClosed)
        return false;
    FSource->SetTap(std::move(tap));
    return true;
}

bool TBassStream::Closed() {
    std::lock_guard lock(FCloseMutex);
    return FClosed;
}

void TBassStream::Abort() {
    FAborted = true;
    FChanged.notify_all();
}

bool TBassStream::Aborted() const {
    return FAborted || (FAbortFlag != nullptr && FAbortFlag->load());
}

int TBassStream::AbortCode() const {
    return FAborted ? BASS_ERROR_INIT : BASS_ERROR_ABORTED;
}

void TBassStream::Fail(int code) {
    {
        std::lock_guard lock(FMutex);
        if (FError == 0)
            FError = code;
    }
    FChanged.notify_all();
}

int TBassStream::Open(const std::string& url, const TStreamSettings& settings,
                      std::vector<std::string>& entries) {
    FGain = settings.Gain;
    FUrl = url;
    BASS_TRACE("open %s", url.c_str());
    if (Aborted())
        return AbortCode();
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"))
        return OpenHttp(url, settings, entries);
    std::size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0)
        return BASS_ERROR_FILEOPEN;
    std::string scheme = url.substr(0, colon);
    if (!gst_uri_protocol_is_supported(GST_URI_SRC, scheme.c_str()))
        return BASS_ERROR_FILEOPEN;
    return OpenNative(url, settings);
}

int TBassStream::OpenHttp(const std::string& url, const TStreamSettings& settings,
                          std::vector<std::string>& entries) {
    FSource = std::make_unique<THttpSource>(url, settings.TimeoutMs, settings.Proc, settings.User,
                                            settings.PassStatus);
    FSource->Start();
    // The decoding pipeline and the output are made ready while the connection is made; it
    // waits for its first data.
    FAppSrc = gst_element_factory_make("appsrc", nullptr);
    g_object_set(FAppSrc, "format", GST_FORMAT_BYTES, "stream-type", GST_APP_STREAM_TYPE_STREAM,
                 "block", FALSE, "is-live", FALSE, nullptr);
    if (!BuildPipeline(FAppSrc, false, settings))
        return BASS_ERROR_UNKNOWN;
    GstPad* srcPad = gst_element_get_static_pad(FAppSrc, "src");
    gst_pad_add_probe(srcPad, GST_PAD_PROBE_TYPE_BUFFER, &TBassStream::OnSourceData, this, nullptr);
    gst_object_unref(srcPad);
    // Asked for data whenever the decoder took some and the queue is below its limit: the
    // download waits for that when the queue refused audio.
    g_signal_connect(FAppSrc, "need-data", G_CALLBACK(+[](GstElement*, guint, gpointer self) {
                         auto* stream = static_cast<TBassStream*>(self);
                         if (stream->FSource)
                             stream->FSource->Wake();
                     }),
                     this);

    const auto aborted = [this] { return Aborted(); };
    std::string head = FSource->WaitForAudio(kSniffBytes, aborted);
    if (Aborted())
        return AbortCode();
    if (head.empty() && FSource->Ended())
        return FSource->ErrorCode() ? FSource->ErrorCode() : BASS_ERROR_FILEFORM;

    switch (ClassifyDocument(head)) {
    case TDocumentKind::dkPlaylist: {
        DropPipeline();
        if (!settings.FollowPlaylists)
            return BASS_ERROR_FILEFORM;
        std::string document = FSource->WaitForEnd(kPlaylistLimit, aborted);
        if (Aborted())
            return AbortCode();
        entries = ReadPlaylistEntries(document, FSource->EffectiveUrl());
        return entries.empty() ? BASS_ERROR_FILEFORM : kOpenedPlaylist;
    }
    case TDocumentKind::dkHls: {
        DropPipeline();
        std::string location = FSource->EffectiveUrl();
        FSource.reset();
        return OpenNative(location, settings);
    }
    case TDocumentKind::dkMedia:
        break;
    }

    THeaderList headers = FSource->Headers();
    FUsesIcy = !HeaderValue(headers, "icy-metaint").empty();
    int kbps = AnnouncedKbps(headers);
    if (kbps <= 0 || kbps > 10000)
        kbps = kDefaultKbps;
    FByteRate = std::uint64_t(kbps) * 1000 / 8;
    FBufferBytes =
        std::max<std::uint64_t>(16 * 1024, std::uint64_t(settings.NetBufferMs) * kbps / 8);
    // With min-percent 99, need-data follows every buffer taken that leaves the queue below
    // max-bytes, which is when the audio sink below has room again.
    g_object_set(FAppSrc, "max-bytes", static_cast<guint64>(FBufferBytes), "min-percent", 99u,
                 nullptr);
    // A format the response names, and its first bytes confirm, needs no search for it.
    if (GstCaps* caps = CapsFromContentType(HeaderValue(headers, "Content-Type"), head)) {
        BASS_TRACE("caps from the content type: %" GST_PTR_FORMAT, static_cast<void*>(caps));
        g_object_set(FAppSrc, "caps", caps, nullptr);
        gst_caps_unref(caps);
    }

    GstAppSrc* appsrc = GST_APP_SRC(FAppSrc);
    std::uint64_t capacity = FBufferBytes;
    // Two seconds of audio ahead in the queue: reads of the network can wait a moment.
    std::uint64_t ample = 2 * FByteRate;
    FSource->SetSinks(
        [appsrc, capacity](std::string& audio, std::uint64_t offset) {
            if (gst_app_src_get_current_level_bytes(appsrc) >= capacity)
                return false;
            GstBuffer* buffer = gst_buffer_new_memdup(audio.data(), audio.size());
            GST_BUFFER_OFFSET(buffer) = offset;
            GST_BUFFER_OFFSET_END(buffer) = offset + audio.size();
            gst_app_src_push_buffer(appsrc, buffer);
            return true;
        },
        [this](const TIcyDemuxer::TMeta& meta) {
            std::lock_guard lock(FMetaMutex);
            FPendingMeta.push_back(meta);
        },
        // What arrived before a broken download still plays; the bus tells how it ended.
        [appsrc](int) { gst_app_src_end_of_stream(appsrc); },
        [appsrc, ample] { return gst_app_src_get_current_level_bytes(appsrc) >= ample; });
    return WaitForPreroll(settings);
}

void TBassStream::DropPipeline() {
    if (!FPipeline)
        return;
    gst_element_set_state(FPipeline, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(FPipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    {
        std::lock_guard lock(FCloseMutex);
        gst_object_unref(FPipeline);
        FPipeline = nullptr;
    }
    FAppSrc = FConvert = FVolumeElement = FEqualizerElement = FSink = nullptr;
    ReleaseDecoders();
    std::lock_guard lock(FMutex);
    FPrerolled = FNoMorePads = FAudioLinked = false;
    FError = FFormatError = 0;
}

int TBassStream::OpenNative(const std::string& url, const TStreamSettings& settings) {
    GstElement* source = gst_element_factory_make("uridecodebin", nullptr);
    if (!source)
        return BASS_ERROR_CODEC;
    g_object_set(source, "uri", url.c_str(), nullptr);
    FTimeoutMs = settings.TimeoutMs;
    g_signal_connect(source, "source-setup", G_CALLBACK(&TBassStream::OnSourceSetup), this);
    if (!BuildPipeline(source, true, settings))
        return BASS_ERROR_UNKNOWN;
    return WaitForPreroll(settings);
}

void TBassStream::OnSourceSetup(GstElement*, GstElement* source, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    GObjectClass* klass = G_OBJECT_GET_CLASS(source);
    if (g_object_class_find_property(klass, "timeout"))
        g_object_set(source, "timeout", static_cast<guint>(std::max(1, s->FTimeoutMs / 1000)),
                     nullptr);
    if (g_object_class_find_property(klass, "iradio-mode"))
        g_object_set(source, "iradio-mode", TRUE, nullptr);
}

bool TBassStream::BuildPipeline(GstElement* source, bool decodes, const TStreamSettings& settings) {
    FPipeline = gst_pipeline_new(nullptr);
    GstElement* decoder = decodes ? source : gst_element_factory_make("decodebin", nullptr);
    FConvert = gst_element_factory_make("audioconvert", nullptr);
    GstElement* resample = gst_element_factory_make("audioresample", nullptr);
    GstElement* caps = gst_element_factory_make("capsfilter", nullptr);
    FVolumeElement = gst_element_factory_make("volume", nullptr);
    // passes the audio through untouched until it is switched on
    FEqualizerElement = CreateEqualizerElement();
    FSink = CreateOutputSink(settings.Output, settings.PlaybackBufferMs, settings.UpdatePeriodMs);
    FOutput = settings.Output;
    FDecodedChunk =
        GstClockTime(OutputPeriodMs(settings.PlaybackBufferMs, settings.UpdatePeriodMs)) *
        GST_MSECOND;
    GstElement* parts[] = {decoder, FConvert, resample, caps, FVolumeElement, FSink};
    for (GstElement* e : parts)
        if (!e) {
            for (GstElement* x : parts)
                if (x)
                    gst_object_unref(gst_object_ref_sink(x));
            if (!decodes)
                gst_object_unref(gst_object_ref_sink(source));
            return false;
        }
    GstCaps* fixed = gst_caps_from_string("audio/x-raw,format=S16LE,layout=interleaved,channels=2");
    g_object_set(caps, "caps", fixed, nullptr);
    gst_caps_unref(fixed);
    SetEqualizer(settings.Equalizer);

    gst_bin_add_many(GST_BIN(FPipeline), decoder, FConvert, resample, caps, FVolumeElement, FSink,
                     nullptr);
    if (FEqualizerElement)
        gst_bin_add(GST_BIN(FPipeline), FEqualizerElement);
    if (!decodes) {
        gst_bin_add(GST_BIN(FPipeline), source);
        gst_element_link(source, decoder);
    }
    if (FEqualizerElement)
        gst_element_link_many(FConvert, resample, caps, FEqualizerElement, FVolumeElement, FSink,
                              nullptr);
    else
        gst_element_link_many(FConvert, resample, caps, FVolumeElement, FSink, nullptr);
    g_signal_connect(decoder, "pad-added", G_CALLBACK(&TBassStream::OnPadAdded), this);
    g_signal_connect(FPipeline, "deep-element-added", G_CALLBACK(&TBassStream::OnElementAdded),
                     this);
    g_signal_connect(decoder, "no-more-pads", G_CALLBACK(&TBassStream::OnNoMorePads), this);
    g_signal_connect(decoder, "unknown-type", G_CALLBACK(&TBassStream::OnUnknownType), this);

    GstPad* convertPad = gst_element_get_static_pad(FConvert, "sink");
    gst_pad_add_probe(convertPad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &TBassStream::OnTagEvent,
                      this, nullptr);
    gst_object_unref(convertPad);
    GstPad* volumePad = gst_element_get_static_pad(FVolumeElement, "sink");
    gst_pad_add_probe(
        volumePad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
        &TBassStream::OnDecodedData, this, nullptr);
    gst_object_unref(volumePad);
    GstPad* sinkPad = gst_element_get_static_pad(FSink, "sink");
    gst_pad_add_probe(
        sinkPad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
        &TBassStream::OnSinkData, this, nullptr);
    gst_object_unref(sinkPad);

    GstBus* bus = gst_element_get_bus(FPipeline);
    gst_bus_set_sync_handler(bus, &TBassStream::OnBusMessage, this, nullptr);
    gst_object_unref(bus);

    BASS_TRACE("pipeline built");
    if (gst_element_set_state(FPipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        Fail(settings.Output == TOutputKind::okNone ? BASS_ERROR_UNKNOWN : BASS_ERROR_DRIVER);
    BASS_TRACE("pipeline going to PAUSED");
    return true;
}

int TBassStream::WaitForPreroll(const TStreamSettings& settings) {
    // A stream that delivers data but never yields audio is given up after a while.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(std::max(10000, 3 * settings.TimeoutMs));
    std::unique_lock lock(FMutex);
    for (;;) {
        if (Aborted())
            return AbortCode();
        if (FPrerolled) {
            return 0;
        }
        if (FError) {
            // A broken download explains a failed decoder better than the decoder does.
            int network = FSource && FSource->Ended() ? FSource->ErrorCode() : 0;
            return FFormatError ? FFormatError : network ? network : FError;
        }
        if (FNoMorePads && !FAudioLinked)
            return FFormatError ? FFormatError : BASS_ERROR_FILEFORM;
        if (std::chrono::steady_clock::now() > deadline)
            return BASS_ERROR_TIMEOUT;
        FChanged.wait_for(lock, std::chrono::milliseconds(5));
    }
}

void TBassStream::OnPadAdded(GstElement*, GstPad* pad, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    const char* name = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    bool audio = name && g_str_has_prefix(name, "audio/x-raw");
    BASS_TRACE("decoded pad added: %" GST_PTR_FORMAT, static_cast<void*>(caps));
    gst_caps_unref(caps);
    if (!audio)
        return;
    std::lock_guard lock(s->FMutex);
    if (s->FAudioLinked)
        return;
    GstPad* sink = gst_element_get_static_pad(s->FConvert, "sink");
    s->FAudioLinked = gst_pad_link(pad, sink) == GST_PAD_LINK_OK;
    gst_object_unref(sink);
}

// Once the first audio has reached the sink, a decoder hands on its audio in pieces of one
// update period of the output rather than frame by frame (a frame of MPEG audio is 26 ms):
// each piece written to the output wakes its thread and the sound server's. The first piece
// goes on at once, so that the station is heard no later.
void TBassStream::OnElementAdded(GstBin*, GstBin*, GstElement* element, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    if (!GST_IS_AUDIO_DECODER(element))
        return;
    std::lock_guard lock(s->FDecodersMutex);
    if (s->FDecodedChunks)
        g_object_set(element, "min-latency", gint64(s->FDecodedChunk), nullptr);
    else
        s->FDecoders.push_back(GST_ELEMENT(gst_object_ref(element)));
}

void TBassStream::SetDecodedChunks() {
    std::lock_guard lock(FDecodersMutex);
    if (FDecodedChunks)
        return;
    FDecodedChunks = true;
    for (GstElement* decoder : FDecoders) {
        g_object_set(decoder, "min-latency", gint64(FDecodedChunk), nullptr);
        gst_object_unref(decoder);
    }
    FDecoders.clear();
}

void TBassStream::ReleaseDecoders() {
    std::lock_guard lock(FDecodersMutex);
    for (GstElement* decoder : FDecoders)
        gst_object_unref(decoder);
    FDecoders.clear();
    FDecodedChunks = false;
}

void TBassStream::OnNoMorePads(GstElement*, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    {
        std::lock_guard lock(s->FMutex);
        s->FNoMorePads = true;
    }
    s->FChanged.notify_all();
}

void TBassStream::OnUnknownType(GstElement*, GstPad*, GstCaps* caps, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    std::lock_guard lock(s->FMutex);
    if (s->FFormatError == 0)
        s->FFormatError = ErrorForUndecodable(caps);
}

GstPadProbeReturn TBassStream::OnSourceData(GstPad*, GstPadProbeInfo* info, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    std::uint64_t end = GST_BUFFER_OFFSET_END(buffer);
    if (s->FConsumed.exchange(end) == 0)
        BASS_TRACE("first data to the decoder (%" G_GSIZE_FORMAT " bytes)",
                   gst_buffer_get_size(buffer));
    // Metadata takes effect when the audio that followed it enters the decoder.
    std::vector<std::string> due;
    {
        std::lock_guard lock(s->FMetaMutex);
        auto it = s->FPendingMeta.begin();
        while (it != s->FPendingMeta.end() && it->AudioOffset < end) {
            due.push_back(std::move(it->Text));
            ++it;
        }
        s->FPendingMeta.erase(s->FPendingMeta.begin(), it);
    }
    for (const auto& text : due)
        s->ApplyMeta(text);
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn TBassStream::OnTagEvent(GstPad*, GstPadProbeInfo* info, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_TAG || s->FUsesIcy)
        return GST_PAD_PROBE_OK;
    GstTagList* tags = nullptr;
    gst_event_parse_tag(event, &tags);
    gchar* title = nullptr;
    gchar* artist = nullptr;
    gchar* homepage = nullptr;
    if (gst_tag_list_get_string(tags, GST_TAG_TITLE, &title) && title && *title) {
        std::string text = title;
        if (gst_tag_list_get_string(tags, GST_TAG_ARTIST, &artist) && artist && *artist)
            text = std::string(artist) + " - " + text;
        gst_tag_list_get_string(tags, GST_TAG_HOMEPAGE, &homepage);
        s->ApplyMeta(BuildIcyMetaText(text, homepage ? homepage : ""));
    }
    g_free(title);
    g_free(artist);
    g_free(homepage);
    return GST_PAD_PROBE_OK;
}

void TBassStream::ApplyMeta(const std::string& text) {
    {
        std::lock_guard lock(FMetaMutex);
        if (text == FMeta)
            return;
        FMeta = text;
    }
    FireSyncs(BASS_SYNC_META, 0);
}

void TBassStream::FireSyncs(DWORD type, DWORD data) {
    std::vector<std::pair<HSYNC, TSync>> due;
    {
        std::lock_guard lock(FSyncMutex);
        for (const auto& [handle, sync] : FSyncs)
            if (sync.Type == type && sync.Proc)
                due.emplace_back(handle, sync);
        if (due.empty())
            return;
        ++FSyncsRunning;
    }
    // Called from a copy, outside the lock: a callback may read tags or remove syncs.
    TCallbackScope scope;
    for (const auto& [handle, sync] : due) {
        {
            std::lock_guard lock(FSyncMutex);
            if (!FSyncs.count(handle)) // removed meanwhile
                continue;
        }
        sync.Proc(handle, FHandle, data, sync.User);
    }
    std::lock_guard lock(FSyncMutex);
    --FSyncsRunning;
    FSyncIdle.notify_all();
}

// Decoded audio before the volume (so that a muted stream is not taken for silence): the
// silence at its start is skipped.
GstPadProbeReturn TBassStream::OnDecodedData(GstPad*, GstPadProbeInfo* info, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    if (info->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
            GstCaps* caps = nullptr;
            gst_event_parse_caps(event, &caps);
            gint rate = 0;
            if (gst_structure_get_int(gst_caps_get_structure(caps, 0), "rate", &rate))
                s->FSilence.SetRate(rate);
        }
        return GST_PAD_PROBE_OK;
    }
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const bool wasDone = s->FSilence.Done();
    if (s->FSilence.Process(buffer) == TLeadingSilence::TAction::taDrop)
        return GST_PAD_PROBE_DROP;
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    if (!wasDone && s->FSilence.Skipped() > 0)
        BASS_TRACE("skipped %" GST_TIME_FORMAT " of leading silence",
                   GST_TIME_ARGS(s->FSilence.Skipped()));
    return GST_PAD_PROBE_OK;
}

bool TBassStream::Play() {
    std::lock_guard lock(FStateMutex);
    if (FEnded || Closed() || !FPipeline)
        return false;
    BASS_TRACE("play");
    ResetLevelClock();
    if (gst_element_set_state(FPipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return false;
    FPlaying = true;
    return true;
}

void TBassStream::Stop() {
    std::lock_guard lock(FStateMutex);
    FPlaying = false;
    ResetLevelClock();
    if (!Closed() && FPipeline)
        gst_element_set_state(FPipeline, GST_STATE_PAUSED);
}

QWORD TBassStream::FilePosition(DWORD mode) {
    if (!FSource)
        return QWORD(-1);
    const std::uint64_t downloaded = FSource->AudioBytesReceived();
    switch (mode) {
    case BASS_FILEPOS_CURRENT: {
        // The point being heard: the audio played so far at the stream's byte rate. What was
        // downloaded beyond the buffer's size is counted as heard, so the share stays in range.
        std::uint64_t heard = 0;
        gint64 played = 0;
        {
            std::lock_guard lock(FCloseMutex);
            if (!FClosed && FPipeline &&
                gst_element_query_position(FPipeline, GST_FORMAT_TIME, &played) && played > 0)
                heard = gst_util_uint64_scale(std::uint64_t(played), FByteRate, GST_SECOND);
        }
        if (downloaded > FBufferBytes)
            heard = std::max(heard, downloaded - FBufferBytes);
        return std::min(heard, downloaded);
    }
    case BASS_FILEPOS_DOWNLOAD:
        return downloaded;
    case BASS_FILEPOS_END:
        return FBufferBytes;
    default:
        return QWORD(-1);
    }
}

bool TBassStream::Tags(DWORD type, std::string& text) {
    std::vector<std::string> texts;
    if (type == BASS_TAG_META) {
        std::lock_guard lock(FMetaMutex);
        if (FMeta.empty())
            return false;
        text = FMeta;
        return true;
    }
    if (type != BASS_TAG_HTTP && type != BASS_TAG_ICY)
        return false;
    if (!FSource)
        return false;
    THeaderList headers = FSource->Headers();
    std::string status = FSource->StatusLine();
    if (type == BASS_TAG_HTTP && !status.empty())
        texts.push_back(status);
    for (auto& h : HeaderTexts(headers, type == BASS_TAG_ICY))
        texts.push_back(std::move(h));
    if (texts.empty())
        return false;
    text = JoinTagList(texts);
    return true;
}

void TBassStream::AddSync(HSYNC handle, DWORD type, SYNCPROC proc, void* user) {
    std::lock_guard lock(FSyncMutex);
    FSyncs[handle] = TSync{type, proc, user};
}

bool TBassStream::RemoveSync(HSYNC handle) {
    std::unique_lock lock(FSyncMutex);
    if (FSyncs.erase(handle) == 0)
        return false;
    // A callback that is running returns first; inside a callback that would wait for itself.
    if (!InsideCallback())
        FSyncIdle.wait(lock, [&] { return FSyncsRunning == 0; });
    return true;
}

void TBassStream::SetVolume(float volume) {
    FVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void TBassStream::SetGain(float gain) {
    FGain = std::clamp(gain, 0.0f, 1.0f);
    ApplyVolume();
}

void TBassStream::SetEqualizer(const TEqualizerParams& params) {
    std::lock_guard lock(FEqualizerMutex);
    FEqualizer = params;
    FPreamp = EqualizerPreampFactor(params);
    ApplyEqualizer(FEqualizerElement, params);
    ApplyVolume();
}

bool TBassStream::EqualizerBypassed() {
    std::lock_guard lock(FEqualizerMutex);
    return !FEqualizerElement || bassimpl::EqualizerBypassed(FEqualizerElement);
}

void TBassStream::ApplyVolume() {
    if (FVolumeElement)
        g_object_set(FVolumeElement, "volume",
                     double(FVolume.load()) * FGain.load() * FPreamp.load(), nullptr);
}

} // namespace bassimpl
