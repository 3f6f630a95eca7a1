#pragma once
// The volume of the PulseAudio server's default sink (PipeWire's PulseAudio service too),
// through libpulse with a threaded main loop. A fraction f is f * PA_VOLUME_NORM on every
// channel, which the desktop's volume control shows as f * 100 %.
// A server that stops answering never holds up the caller for long: a read or write waits at
// most a moment for the answer (on the main loop's own signal), and while an earlier request is
// still unanswered, reads return the last known volume at once and writes are sent without
// waiting. When the server goes away (stopped or restarted), reads return the last known volume
// and writes are kept; a new connection is made in the background, and once the server is back
// it gets the volume kept.
// Threading: any thread; calls are serialised by the main loop's lock, which is never held
// while waiting.

#include <memory>

namespace bassimpl {

class TPulseVolume {
public:
    // Connects to the server PULSE_SERVER (or the default one) without starting one; null
    // when none answers within `timeoutMs`.
    static std::unique_ptr<TPulseVolume> Connect(int timeoutMs);
    ~TPulseVolume();
    TPulseVolume(const TPulseVolume&) = delete;
    TPulseVolume& operator=(const TPulseVolume&) = delete;

    // How long a read or write waits for the server's answer.
    static constexpr int AnswerWaitMs = 250;

    // The default sink's volume (its loudest channel) as a fraction; false when unreadable
    // and never read before.
    bool Get(float& fraction);
    // Sets every channel of the default sink to `fraction`.
    bool Set(float fraction);

    // How many waits for an answer have run out, in this process so far.
    static int WaitsRunOut();

private:
    struct TImpl;
    explicit TPulseVolume(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> d;
};

// Whether a PulseAudio server answers (without starting one).
bool PulseServerAnswers(int timeoutMs);

} // namespace bassimpl
