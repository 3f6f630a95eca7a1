#pragma once
// A private PipeWire for tests: the PipeWire daemon with one null sink, WirePlumber as its
// session manager (only the null sink: no device of the machine is looked at) and PipeWire's
// PulseAudio service, each in a temporary folder, beside a private session bus that
// WirePlumber needs. Stop and Start stop and start the three, as a restart of the sound server;
// the bus lives as long as the object.
// Threading: main thread.

#include "ChildProcess.h"
#include "PulseServer.h"

#include <map>

namespace testsupport {

class PipeWireServer final : public PulseProtocolServer {
public:
    ~PipeWireServer() override; // Stop(), and the bus

    // Whether pipewire, wireplumber, pipewire-pulse, dbus-daemon, pactl, parec and pacat are
    // installed.
    static bool Available();
    const char* Name() const override { return "PipeWire"; }
    bool Start() override;
    void Stop() override;

private:
    bool WriteConfiguration();
    std::map<std::string, std::string> Environment() const;
    // The last lines of each program's log, for Error().
    std::string Logs() const;

    bool FConfigured = false;
    ChildProcess FBus;
    ChildProcess FPipeWire;
    ChildProcess FSessionManager;
    ChildProcess FPulse;
};

} // namespace testsupport
