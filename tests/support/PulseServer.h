#pragma once
// Private sound servers for tests that speak PulseAudio's protocol: a PulseAudio server in user
// mode (also as root), and PipeWire with its PulseAudio service (PipeWireServer.h). Each runs in
// a temporary folder with one null sink as the default sink, can be stopped and started again
// (as a sound server that restarts), and is stopped afterwards.
// Threading: main thread.

#include "ChildProcess.h"

#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// What both servers offer through PulseAudio's own tools (pactl, parec).
class PulseProtocolServer {
public:
    static constexpr const char* kSinkName = "quorvanel_test";

    virtual ~PulseProtocolServer() = default;

    // "PulseAudio", "PipeWire".
    virtual const char* Name() const = 0;
    // Starts the server (again, after Stop) and waits until it answers with its sink as the
    // default sink; false (with Error()) when it does not.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    const std::string& Error() const { return FError; }

    // "unix:<socket>", the value for PULSE_SERVER.
    std::string Address() const { return "unix:" + FSocket; }
    // Makes this process (libpulse, pulsesink) and the programs it starts use this server.
    void Export() const;

    // Runs pactl against this server; its output.
    std::string Pactl(const std::vector<std::string>& args) const;
    // The sink's volume as pactl shows it, in percent of the normal volume (loudest channel);
    // -1 when unreadable.
    int SinkVolumePercent() const;
    void SetSinkVolumePercent(int percent) const;

    // Records `ms` milliseconds of the sink's monitor (from when the recorder has started):
    // interleaved S16LE stereo at 44100 Hz.
    std::vector<std::int16_t> Record(int ms) const;

protected:
    // Waits until the server answers, names its sink as the default one and plays a stream
    // (while `running`).
    bool WaitUntilAnswering(const std::function<bool()>& running);

    QTemporaryDir FDir;
    std::string FSocket;
    std::string FError;
};

class PulseServer final : public PulseProtocolServer {
public:
    ~PulseServer() override; // Stop()

    // Whether pulseaudio, pactl, parec and pacat are installed.
    static bool Available();
    const char* Name() const override { return "PulseAudio"; }
    bool Start() override;
    void Stop() override;

    // Freezes the server (SIGSTOP), as a server that stopped answering; Resume (SIGCONT) lets
    // it go on.
    void Pause() const;
    void Resume() const;

private:
    ChildProcess FDaemon;
};

// Root-mean-square of one channel (0 left, 1 right) of interleaved stereo samples.
double ChannelRms(const std::vector<std::int16_t>& samples, int channel);

} // namespace testsupport
