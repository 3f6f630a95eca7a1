#pragma once
// A private PulseAudio server for tests: runs in user mode in a temporary folder (also as
// root), with one null sink as the default sink, and is stopped afterwards.
// Threading: main thread.

#include "ChildProcess.h"

#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class PulseServer {
public:
    static constexpr const char* kSinkName = "quorvanel_test";

    ~PulseServer(); // Stop()

    // Whether pulseaudio, pactl and parec are installed.
    static bool Available();
    // Starts the server and waits until it answers; false (with Error()) when it does not.
    bool Start();
    void Stop();
    const std::string& Error() const { return FError; }

    // "unix:<socket>", the value for PULSE_SERVER.
    std::string Address() const { return "unix:" + FSocket; }
    // Makes this process (libpulse, pulsesink) and the programs it starts use this server.
    void Export() const;

    // Runs pactl against this server; its output.
    std::string Pactl(const std::vector<std::string>& args) const;
    // The default sink's volume as pactl shows it, in percent of the normal volume (loudest
    // channel); -1 when unreadable.
    int SinkVolumePercent() const;
    void SetSinkVolumePercent(int percent) const;
    // Freezes the server (SIGSTOP), as a server that stopped answering; Resume (SIGCONT) lets
    // it go on.
    void Pause() const;
    void Resume() const;

    // Records `ms` milliseconds of the sink's monitor (from when the recorder has started):
    // interleaved S16LE stereo at 44100 Hz.
    std::vector<std::int16_t> Record(int ms) const;

private:
    QTemporaryDir FDir;
    std::string FSocket;
    std::string FError;
    ChildProcess FDaemon;
};

// Root-mean-square of one channel (0 left, 1 right) of interleaved stereo samples.
double ChannelRms(const std::vector<std::int16_t>& samples, int channel);

} // namespace testsupport
