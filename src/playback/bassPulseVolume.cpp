/*
 * Reads and sets the default sink volume of a PulseAudio server through libpulse's threaded main
 * loop. Connect builds the loop and context, starts the loop thread and polls until the context is
 * ready or the timeout passes. Get and Set then hold the loop lock while they look up the default
 * sink's name and the volume of that sink. The loop lock is the state shared with the loop thread.
 * Every query waits through Await, which releases the lock while it sleeps so that the loop thread
 * can run the callbacks that fill the caller's local results.
 */
#include "bassPulseVolume.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <cmath>
#include <string>

namespace bassimpl {

struct TPulseVolume::TImpl {
    pa_threaded_mainloop* Loop = nullptr;
    pa_context* Context = nullptr;

    // Stops the loop thread first, so no callback runs while the context is disconnected and
    // released. The loop is freed last because the context was made from its API.
    ~TImpl() {
        if (Loop)
            pa_threaded_mainloop_stop(Loop);
        if (Context) {
            pa_context_disconnect(Context);
            pa_context_unref(Context);
        }
        if (Loop)
            pa_threaded_mainloop_free(Loop);
    }

    // Waits (lock held) for `op` to finish, at most `timeoutMs`.
    bool Await(pa_operation* op, int timeoutMs = 2000) {
        if (!op)
            return false;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // Polls every 2 ms with the lock released. Callbacks are run by the loop thread, which
        // needs the lock, so holding it here would stall the operation until the timeout.
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING &&
               std::chrono::steady_clock::now() < deadline) {
            pa_threaded_mainloop_unlock(Loop);
            struct timespec ts {
                0, 2'000'000
            };
            nanosleep(&ts, nullptr);
            pa_threaded_mainloop_lock(Loop);
        }
        // A timed-out operation is cancelled, so its callback can no longer write into the
        // caller's local result that `user` points to after the caller has returned.
        bool done = pa_operation_get_state(op) == PA_OPERATION_DONE;
        if (!done)
            pa_operation_cancel(op);
        pa_operation_unref(op);
        return done;
    }

    // Yields an empty name when the query fails, times out or the server reports no default sink;
    // callers treat an empty name as failure.
    std::string DefaultSink() {
        std::string name;
        auto cb = [](pa_context*, const pa_server_info* info, void* user) {
            if (info && info->default_sink_name)
                *static_cast<std::string*>(user) = info->default_sink_name;
        };
        Await(pa_context_get_server_info(Context, cb, &name));
        return name;
    }

    bool SinkVolume(const std::string& sink, pa_cvolume& volume) {
        struct TResult {
            pa_cvolume Volume{};
            bool Found = false;
        } result;
        auto cb = [](pa_context*, const pa_sink_info* info, int eol, void* user) {
            auto* r = static_cast<TResult*>(user);
            // The callback runs once per matching sink with eol == 0, and once more with eol set
            // at the end of the list. Only the first kind carries a volume.
            if (eol == 0 && info) {
                r->Volume = info->volume;
                r->Found = true;
            }
        };
        if (!Await(pa_context_get_sink_info_by_name(Context, sink.c_str(), cb, &result)) ||
            !result.Found)
            return false;
        volume = result.Volume;
        return true;
    }
};

TPulseVolume::TPulseVolume(std::unique_ptr<TImpl> impl) : d(std::move(impl)) {}
TPulseVolume::~TPulseVolume() = default;

// Every early return drops `impl`, whose destructor stops the loop and releases whatever was
// already created.
std::unique_ptr<TPulseVolume> TPulseVolume::Connect(int timeoutMs) {
    auto impl = std::make_unique<TImpl>();
    impl->Loop = pa_threaded_mainloop_new();
    if (!impl->Loop)
        return nullptr;
    pa_proplist* props = pa_proplist_new();
    // The application name is set in a property list that is only needed while the context is
    // created, so it is freed straight after.
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Quorvanel Radio");
    impl->Context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(impl->Loop), nullptr, props);
    pa_proplist_free(props);
    if (!impl->Context || pa_threaded_mainloop_start(impl->Loop) < 0)
        return nullptr;
    pa_threaded_mainloop_lock(impl->Loop);
    bool ready = false;
    // PA_CONTEXT_NOAUTOSPAWN keeps libpulse from starting a server when none runs.
    if (pa_context_connect(impl->Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            pa_context_state_t state = pa_context_get_state(impl->Context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            // Failed or terminated states end the wait at once instead of waiting out the timeout.
            // Between checks the lock is released for 5 ms so the loop thread can advance the
            // connection.
            if (!PA_CONTEXT_IS_GOOD(state) || std::chrono::steady_clock::now() >= deadline)
                break;
            pa_threaded_mainloop_unlock(impl->Loop);
            struct timespec ts {
                0, 5'000'000
            };
            nanosleep(&ts, nullptr);
            pa_threaded_mainloop_lock(impl->Loop);
        }
    }
    pa_threaded_mainloop_unlock(impl->Loop);
    if (!ready)
        return nullptr;
    return std::unique_ptr<TPulseVolume>(new TPulseVolume(std::move(impl)));
}

bool TPulseVolume::Get(float& fraction) {
    // The lock is held across both queries, so the sink name and its volume come from one
    // serialised exchange.
    pa_threaded_mainloop_lock(d->Loop);
    pa_cvolume volume;
    std::string sink = d->DefaultSink();
    bool ok = !sink.empty() && d->SinkVolume(sink, volume);
    pa_threaded_mainloop_unlock(d->Loop);
    if (ok)
        fraction = static_cast<float>(pa_cvolume_max(&volume)) / static_cast<float>(PA_VOLUME_NORM);
    return ok;
}

bool TPulseVolume::Set(float fraction) {
    pa_threaded_mainloop_lock(d->Loop);
    pa_cvolume volume;
    std::string sink = d->DefaultSink();
    bool ok = !sink.empty() && d->SinkVolume(sink, volume);
    if (ok) {
        // For example, 0.5 becomes lround(0.5 * 65536) = 32768. pa_cvolume_set gives this value to
        // each of the sink's current channels, so the channel count and map are kept.
        auto value = static_cast<pa_volume_t>(std::lround(fraction * PA_VOLUME_NORM));
        pa_cvolume_set(&volume, volume.channels, value);
        ok = d->Await(pa_context_set_sink_volume_by_name(d->Context, sink.c_str(), &volume, nullptr,
                                                         nullptr));
    }
    pa_threaded_mainloop_unlock(d->Loop);
    return ok;
}

// Connects and throws the connection away at once; only whether the connection came up is kept.
bool PulseServerAnswers(int timeoutMs) {
    return TPulseVolume::Connect(timeoutMs) != nullptr;
}

} // namespace bassimpl
