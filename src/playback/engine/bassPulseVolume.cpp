#include "bassPulseVolume.h"

#include "clsFileVersionInfo.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>

namespace bassimpl {

namespace {

// The server resolves this name to its current default sink.
constexpr const char* kDefaultSink = "@DEFAULT_SINK@";

std::atomic<int> gWaitsRunOut{0};

// A new connection of the program to the server of PULSE_SERVER (or the default one), not yet
// connecting (main loop's lock held, or the loop not running).
pa_context* NewContext(pa_threaded_mainloop* loop) {
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, ProductTitle);
    pa_context* context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), nullptr, props);
    pa_proplist_free(props);
    return context;
}

void DropContext(pa_context*& context) {
    if (!context)
        return;
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
}

} // namespace

struct TPulseVolume::TImpl {
    // How often a new connection is tried while the server is gone.
    static constexpr auto ReconnectPause = std::chrono::seconds(1);

    pa_threaded_mainloop* Loop = nullptr;
    pa_context* Context = nullptr;
    // Under the main loop's lock. After the server went away: the new connection being made,
    // and when the next may be tried.
    pa_context* Spare = nullptr;
    std::chrono::steady_clock::time_point NextReconnect{};

    // Under the main loop's lock. The last answer of the server; requests still unanswered.
    bool Known = false;
    pa_cvolume Volume{};
    pa_operation* PendingRead = nullptr;
    pa_operation* PendingWrite = nullptr;

    ~TImpl() {
        if (Loop)
            pa_threaded_mainloop_stop(Loop);
        if (PendingRead)
            pa_operation_unref(PendingRead);
        if (PendingWrite)
            pa_operation_unref(PendingWrite);
        DropContext(Spare);
        DropContext(Context);
        if (Loop)
            pa_threaded_mainloop_free(Loop);
    }

    // Forgets a request the server has answered (lock held).
    static void Settle(pa_operation*& op) {
        if (op && pa_operation_get_state(op) != PA_OPERATION_RUNNING) {
            pa_operation_unref(op);
            op = nullptr;
        }
    }

    // Whether the connection can be used (lock held). When the server went away (stopped or
    // restarted), a new connection is made in the background, at most one a second and without
    // waiting for it; once it is ready it takes the old one's place, and the volume known last
    // (which may have been set meanwhile) is given to the server's default sink: the volume is
    // kept across a restart of the server.
    bool Connected() {
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(Context)))
            return true;
        if (Spare) {
            const pa_context_state_t state = pa_context_get_state(Spare);
            if (state == PA_CONTEXT_READY) {
                UseSpare();
                return true;
            }
            if (PA_CONTEXT_IS_GOOD(state))
                return false; // still connecting
            DropContext(Spare);
        }
        const auto now = std::chrono::steady_clock::now();
        if (now < NextReconnect)
            return false;
        NextReconnect = now + ReconnectPause;
        Spare = NewContext(Loop);
        if (Spare && pa_context_connect(Spare, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            DropContext(Spare);
        return false;
    }

    void UseSpare() {
        for (pa_operation** op : {&PendingRead, &PendingWrite})
            if (*op) {
                pa_operation_unref(*op);
                *op = nullptr;
            }
        DropContext(Context);
        Context = Spare;
        Spare = nullptr;
        if (Known)
            PendingWrite =
                pa_context_set_sink_volume_by_name(Context, kDefaultSink, &Volume, &Done, this);
    }

    bool ServerSilent() {
        Settle(PendingRead);
        Settle(PendingWrite);
        return PendingRead != nullptr || PendingWrite != nullptr;
    }

    // Waits (lock held) until `op` is answered or `timeoutMs` passed, on the main loop's signal;
    // a timer of the loop wakes the wait when the server stays silent.
    void Await(pa_operation* op, int timeoutMs) {
        struct TTimer {
            TImpl* Self;
            bool Expired;
        } t{this, false};
        pa_time_event* timer = pa_context_rttime_new(
            Context, pa_rtclock_now() + pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC,
            [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* user) {
                auto* timer = static_cast<TTimer*>(user);
                timer->Expired = true;
                pa_threaded_mainloop_signal(timer->Self->Loop, 0);
            },
            &t);
        if (!timer)
            return;
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING && !t.Expired)
            pa_threaded_mainloop_wait(Loop);
        if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            ++gWaitsRunOut;
        pa_threaded_mainloop_get_api(Loop)->time_free(timer);
    }

    // Asks for the default sink's volume and waits a moment for the answer (lock held, no
    // request unanswered).
    void ReadSink() {
        pa_operation* op = pa_context_get_sink_info_by_name(Context, kDefaultSink, &SinkInfo, this);
        if (!op)
            return;
        Await(op, AnswerWaitMs);
        PendingRead = op;
        Settle(PendingRead);
    }

    static void SinkInfo(pa_context*, const pa_sink_info* info, int eol, void* user) {
        auto* self = static_cast<TImpl*>(user);
        if (eol == 0 && info) {
            self->Volume = info->volume;
            self->Known = true;
        }
        pa_threaded_mainloop_signal(self->Loop, 0);
    }

    static void Done(pa_context*, int, void* user) {
        pa_threaded_mainloop_signal(static_cast<TImpl*>(user)->Loop, 0);
    }
};

TPulseVolume::TPulseVolume(std::unique_ptr<TImpl> impl) : d(std::move(impl)) {}
TPulseVolume::~TPulseVolume() = default;

int TPulseVolume::WaitsRunOut() {
    return gWaitsRunOut.load();
}

std::unique_ptr<TPulseVolume> TPulseVolume::Connect(int timeoutMs) {
    auto impl = std::make_unique<TImpl>();
    impl->Loop = pa_threaded_mainloop_new();
    if (!impl->Loop)
        return nullptr;
    impl->Context = NewContext(impl->Loop);
    if (!impl->Context || pa_threaded_mainloop_start(impl->Loop) < 0)
        return nullptr;
    pa_threaded_mainloop_lock(impl->Loop);
    bool ready = false;
    pa_context_set_state_callback(
        impl->Context,
        [](pa_context*, void* loop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        },
        impl->Loop);
    if (pa_context_connect(impl->Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            pa_context_state_t state = pa_context_get_state(impl->Context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || std::chrono::steady_clock::now() >= deadline)
                break;
            // Woken by the state callback; the short time-out bounds a server that never
            // answers.
            pa_threaded_mainloop_unlock(impl->Loop);
            struct timespec ts {
                0, 1'000'000
            };
            nanosleep(&ts, nullptr);
            pa_threaded_mainloop_lock(impl->Loop);
        }
    }
    pa_context_set_state_callback(impl->Context, nullptr, nullptr);
    pa_threaded_mainloop_unlock(impl->Loop);
    if (!ready)
        return nullptr;
    return std::unique_ptr<TPulseVolume>(new TPulseVolume(std::move(impl)));
}

bool TPulseVolume::Get(float& fraction) {
    pa_threaded_mainloop_lock(d->Loop);
    if (d->Connected() && !d->ServerSilent())
        d->ReadSink();
    const bool ok = d->Known;
    const pa_volume_t loudest = ok ? pa_cvolume_max(&d->Volume) : 0;
    pa_threaded_mainloop_unlock(d->Loop);
    if (ok)
        fraction = static_cast<float>(loudest) / static_cast<float>(PA_VOLUME_NORM);
    return ok;
}

bool TPulseVolume::Set(float fraction) {
    pa_threaded_mainloop_lock(d->Loop);
    const bool connected = d->Connected();
    const bool silent = connected && d->ServerSilent();
    if (connected && !d->Known && !silent) // the channel count comes from the sink
        d->ReadSink();
    pa_cvolume volume = d->Volume;
    if (!d->Known || volume.channels == 0) {
        pa_cvolume_init(&volume);
        volume.channels = 2;
    }
    const auto value = static_cast<pa_volume_t>(std::lround(fraction * PA_VOLUME_NORM));
    pa_cvolume_set(&volume, volume.channels, value);
    if (!connected) { // kept for the server's return
        d->Volume = volume;
        d->Known = true;
        pa_threaded_mainloop_unlock(d->Loop);
        return true;
    }
    pa_operation* op = pa_context_set_sink_volume_by_name(d->Context, kDefaultSink, &volume,
                                                          &TImpl::Done, d.get());
    bool ok = op != nullptr;
    if (op) {
        d->Volume = volume; // what a read shows while the server does not answer
        d->Known = true;
        if (!silent)
            d->Await(op, AnswerWaitMs);
        if (d->PendingWrite)
            pa_operation_unref(d->PendingWrite);
        d->PendingWrite = op;
        TImpl::Settle(d->PendingWrite);
    }
    pa_threaded_mainloop_unlock(d->Loop);
    return ok;
}

bool PulseServerAnswers(int timeoutMs) {
    return TPulseVolume::Connect(timeoutMs) != nullptr;
}

} // namespace bassimpl
