#pragma once
// The volume of the PulseAudio server's default sink (PipeWire's PulseAudio service too),
// through libpulse with a threaded main loop. A fraction f is f * PA_VOLUME_NORM on every
// channel, which the desktop's volume control shows as f * 100 %.
// Threading: any thread; calls are serialised by the main loop's lock.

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

    // The default sink's volume (its loudest channel) as a fraction; false when unreadable.
    bool Get(float& fraction);
    // Sets every channel of the default sink to `fraction`.
    bool Set(float fraction);

private:
    struct TImpl;
    explicit TPulseVolume(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> d;
};

// Whether a PulseAudio server answers (without starting one).
bool PulseServerAnswers(int timeoutMs);

} // namespace bassimpl
