// The stream's pipeline bus and state changes: errors, warnings, end of stream, buffering, lost
// clocks and latency, each turned into the stream's own state and syncs.
// Threading: the bus handler runs on GStreamer's threads; it only records state, fires syncs
// through their copies and hands state changes to GStreamer's thread pool.

#include "bassStream.h"

#include "bassCallback.h"
#include "bassTrace.h"
#include "gfLogEx.h"

namespace bassimpl {

namespace {

int ErrorFromGst(const GError* error) {
    if (!error)
        return BASS_ERROR_UNKNOWN;
    if (error->domain == GST_RESOURCE_ERROR) {
        if (error->message && g_strrstr(error->message, "timed out"))
            return BASS_ERROR_TIMEOUT;
        return BASS_ERROR_FILEOPEN;
    }
    if (error->domain == GST_STREAM_ERROR) {
        if (error->code == GST_STREAM_ERROR_CODEC_NOT_FOUND)
            return BASS_ERROR_CODEC;
        return BASS_ERROR_FILEFORM;
    }
    if (error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN)
        return BASS_ERROR_CODEC;
    return BASS_ERROR_UNKNOWN;
}

} // namespace

void TBassStream::ChangeStateLater(void (*change)(TBassStream* self)) {
    {
        std::lock_guard lock(FCloseMutex);
        if (FClosed || !FPipeline)
            return;
        ++FStateCallsPending;
    }
    struct TCall {
        TBassStream* Stream;
        void (*Change)(TBassStream*);
    };
    gst_element_call_async(
        FPipeline,
        [](GstElement*, gpointer data) {
            auto* call = static_cast<TCall*>(data);
            TBassStream* s = call->Stream;
            {
                std::lock_guard lock(s->FStateMutex);
                if (!s->Closed())
                    call->Change(s);
            }
            std::lock_guard lock(s->FCloseMutex);
            --s->FStateCallsPending;
            s->FStateCallsDone.notify_all();
        },
        new TCall{this, change}, [](gpointer data) { delete static_cast<TCall*>(data); });
}

void TBassStream::LogBusMessage(GstMessage* msg) {
    GError* error = nullptr;
    gchar* debug = nullptr;
    const char* kind = "Error";
    if (GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR) {
        gst_message_parse_error(msg, &error, &debug);
    } else {
        gst_message_parse_warning(msg, &error, &debug);
        kind = "Warning";
    }
    Log(QStringLiteral("GStreamer %1 in stream %2 from %3: %4 (%5)")
            .arg(QLatin1String(kind), QString::fromStdString(FUrl),
                 QString::fromUtf8(GST_OBJECT_NAME(GST_MESSAGE_SRC(msg))),
                 QString::fromUtf8(error ? error->message : ""),
                 QString::fromUtf8(debug ? debug : "")),
        lvDebug);
    g_clear_error(&error);
    g_free(debug);
}

bool TBassStream::FromOutput(GstMessage* msg) const {
    GstObject* source = GST_MESSAGE_SRC(msg);
    return FOutput != TOutputKind::okNone && FSink && source &&
           gst_object_has_as_ancestor(source, GST_OBJECT(FSink));
}

GstBusSyncReply TBassStream::OnBusMessage(GstBus*, GstMessage* msg, gpointer self) {
    auto* s = static_cast<TBassStream*>(self);
    switch (GST_MESSAGE_TYPE(msg)) {
    case GST_MESSAGE_WARNING:
        s->LogBusMessage(msg);
        break;
    case GST_MESSAGE_CLOCK_LOST:
        // The clock went away (the sink that provided it was reset): a new one is chosen by
        // going to PAUSED and back, as long as the stream is meant to play.
        s->ChangeStateLater([](TBassStream* stream) {
            if (!stream->FPlaying)
                return;
            gst_element_set_state(stream->FPipeline, GST_STATE_PAUSED);
            gst_element_set_state(stream->FPipeline, GST_STATE_PLAYING);
            stream->ResetLevelClock();
        });
        break;
    case GST_MESSAGE_LATENCY:
        s->ChangeStateLater(
            [](TBassStream* stream) { gst_bin_recalculate_latency(GST_BIN(stream->FPipeline)); });
        break;
    case GST_MESSAGE_ASYNC_DONE:
        if (GST_MESSAGE_SRC(msg) == GST_OBJECT(s->FPipeline)) {
            BASS_TRACE("prerolled");
            {
                std::lock_guard lock(s->FMutex);
                s->FPrerolled = true;
            }
            s->FChanged.notify_all();
        }
        break;
    case GST_MESSAGE_ERROR: {
        s->LogBusMessage(msg);
        GError* error = nullptr;
        gst_message_parse_error(msg, &error, nullptr);
        // The sink fails when the sound server is gone (or goes while playing): the stream
        // itself is fine.
        const bool output = s->FromOutput(msg);
        int code = output ? BASS_ERROR_DRIVER : ErrorFromGst(error);
        g_clear_error(&error);
        bool prerolled;
        {
            std::lock_guard lock(s->FMutex);
            prerolled = s->FPrerolled;
            if (s->FError == 0)
                s->FError = code;
        }
        s->FChanged.notify_all();
        if (prerolled && output) {
            s->StreamEnded(BASS_ENDSTALL_OUTPUT);
        } else if (prerolled) {
            bool lost = s->FSource && s->FSource->Ended() && s->FSource->ErrorCode() != 0;
            s->StreamEnded(lost ? BASS_ENDSTALL_DISCONNECT : BASS_ENDSTALL_ERROR);
        }
        break;
    }
    case GST_MESSAGE_EOS: {
        bool prerolled;
        {
            std::lock_guard lock(s->FMutex);
            prerolled = s->FPrerolled;
            if (!prerolled && s->FError == 0)
                s->FError = s->FSource && s->FSource->ErrorCode() ? s->FSource->ErrorCode()
                                                                  : BASS_ERROR_FILEFORM;
        }
        s->FChanged.notify_all();
        if (prerolled) {
            // A live stream has no length: its end is a lost connection.
            bool lost = s->FSource && (s->FSource->ErrorCode() != 0 || !s->FSource->KnownLength());
            s->StreamEnded(lost ? BASS_ENDSTALL_DISCONNECT : BASS_ENDSTALL_END);
        }
        break;
    }
    default:
        break;
    }
    gst_message_unref(msg); // a handler that drops a message releases it
    return GST_BUS_DROP;
}

void TBassStream::StreamEnded(DWORD reason) {
    FEnded = true;
    if (!FEndFired.exchange(true))
        FireSyncs(BASS_SYNC_ENDSTALL, reason);
}

} // namespace bassimpl
