/*
 * Runs a private pulseaudio daemon as a child process and holds the helpers that both sound
 * servers share, all of them working through PulseAudio's command-line tools against Address().
 * PulseServer::Start writes a startup script into FDir, starts the daemon with that script alone,
 * and then waits in WaitUntilAnswering until pactl sees the test sink as the default and a short
 * stream plays through. Pause and Resume freeze and thaw the daemon by signal. Record captures the
 * sink's monitor through parec, and ChannelRms measures one channel of such a capture.
 */
#include "PulseServer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace testsupport {

PulseServer::~PulseServer() {
    Stop();
}

bool PulseServer::Available() {
    return ProgramAvailable("pulseaudio") && ProgramAvailable("pactl") &&
           ProgramAvailable("parec") && ProgramAvailable("pacat");
}

bool PulseServer::Start() {
    if (!FDir.isValid()) {
        FError = "no temporary folder";
        return false;
    }
    std::string dir = FDir.path().toStdString();
    // The runtime folder holds the socket and serves as PULSE_RUNTIME_PATH, and home serves as
    // HOME and PULSE_STATE_PATH. Both must exist before the daemon starts.
    QDir(FDir.path()).mkpath(QStringLiteral("runtime"));
    QDir(FDir.path()).mkpath(QStringLiteral("home"));
    FSocket = dir + "/runtime/native";
    std::string config = dir + "/default.pa";
    QFile file(QString::fromStdString(config));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Three commands: a protocol socket at FSocket with anonymous access, so pactl, parec and
    // pacat connect without a cookie; a 44100 Hz two-channel null sink; and that sink as the
    // default, which is exactly what WaitUntilAnswering looks for.
    std::string script = "load-module module-native-protocol-unix socket=" + FSocket +
                         " auth-anonymous=1\n"
                         "load-module module-null-sink sink_name=" +
                         kSinkName +
                         " rate=44100 channels=2\n"
                         "set-default-sink " +
                         kSinkName + "\n";
    file.write(script.c_str());
    file.close();
    // As root the server only warns about user mode; it needs its own runtime and home folders.
    std::map<std::string, std::string> env{{"XDG_RUNTIME_DIR", dir + "/runtime"},
                                           {"HOME", dir + "/home"},
                                           {"PULSE_RUNTIME_PATH", dir + "/runtime"},
                                           {"PULSE_STATE_PATH", dir + "/home"},
                                           {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
    // -n skips the daemon's default script and -F runs ours, so the null sink is the only sink.
    // Logging goes to stderr, which ChildProcess writes into pulseaudio.log, and that file is read
    // back below when the daemon does not answer.
    if (!FDaemon.Start({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                        "--system=false", "--use-pid-file=false", "--disable-shm=yes",
                        "--log-target=stderr", "-F", config},
                       env, false, dir + "/pulseaudio.log")) {
        FError = "pulseaudio did not start";
        return false;
    }
    if (WaitUntilAnswering([this] { return FDaemon.Running(); }))
        return true;
    // The whole log goes into FError, and the daemon is stopped, so a failed Start leaves no child
    // behind.
    QFile log(QString::fromStdString(dir + "/pulseaudio.log"));
    log.open(QIODevice::ReadOnly);
    FError = "pulseaudio does not answer: " + log.readAll().toStdString();
    FDaemon.Stop();
    return false;
}

bool PulseProtocolServer::WaitUntilAnswering(const std::function<bool()>& running) {
    // Answering pactl is not enough: right after its start PipeWire's PulseAudio service may
    // hold up the first stream for half a minute. Ready is when a tenth of a second of silence
    // plays through.
    const std::string server = "--server=" + Address();
    // 17640 bytes = 44100 frames/s × 2 channels × 2 bytes × 0.1 s, which is the tenth of a second
    // of silence described above, in the same raw format as the sink.
    const std::string play = "head -c 17640 /dev/zero | pacat " + server +
                             " --raw --format=s16le --channels=2 --rate=44100";
    // A fixed 90 s limit, long enough to cover the half-minute stall described above.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (running() && std::chrono::steady_clock::now() < deadline) {
        int status = -1;
        // pactl's exit status must be 0, and its info must show the test sink as the default sink.
        // A server that answers before the sink is set up is not counted as ready.
        const std::string info = RunProgram({"pactl", server, "info"}, {}, 2000, &status);
        if (status == 0 &&
            info.find(std::string("Default Sink: ") + kSinkName) != std::string::npos) {
            // Only a stream that plays through, with pacat exiting 0, ends the wait. Otherwise the
            // loop polls again after 20 ms.
            RunProgram({"sh", "-c", play}, {}, 5000, &status);
            if (status == 0)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void PulseServer::Stop() {
    FDaemon.Stop();
}

void PulseServer::Pause() const {
    // Signals only when the daemon has a pid above 0. This avoids kill() on a pid of 0 or below,
    // which would reach a whole process group rather than the daemon.
    if (FDaemon.Pid() > 0)
        ::kill(FDaemon.Pid(), SIGSTOP);
}

void PulseServer::Resume() const {
    if (FDaemon.Pid() > 0)
        ::kill(FDaemon.Pid(), SIGCONT);
}

// Overwrites any PULSE_SERVER already set (last argument 1), so this process and the children it
// starts after this call use this server.
void PulseProtocolServer::Export() const {
    ::setenv("PULSE_SERVER", Address().c_str(), 1);
}

std::string PulseProtocolServer::Pactl(const std::vector<std::string>& args) const {
    // The --server option comes before the caller's arguments. For example, {"info"} runs pactl
    // --server=unix:<socket> info.
    std::vector<std::string> argv{"pactl", "--server=" + Address()};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv);
}

int PulseProtocolServer::SinkVolumePercent() const {
    std::string out = Pactl({"get-sink-volume", kSinkName});
    // "Volume: front-left: 32768 /  50% / -18.06 dB,   front-right: ..."
    int best = -1;
    for (std::size_t pos = out.find('%'); pos != std::string::npos; pos = out.find('%', pos + 1)) {
        std::size_t digits = pos;
        // Stops at the start of the string or at the first non-digit. The cast to unsigned char
        // keeps isdigit defined for bytes above 127.
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(out[digits - 1])))
            --digits;
        if (digits < pos)
            best = std::max(best, std::atoi(out.c_str() + digits));
    }
    return best;
}

// The value is passed as "<percent>%", so 75 becomes "75%", which pactl reads as a percentage
// rather than a raw volume.
void PulseProtocolServer::SetSinkVolumePercent(int percent) const {
    Pactl({"set-sink-volume", kSinkName, std::to_string(percent) + "%"});
}

std::vector<std::int16_t> PulseProtocolServer::Record(int ms) const {
    ChildProcess rec;
    std::vector<std::int16_t> samples;
    // Reads the sink's monitor in the same raw 44100 Hz stereo S16LE format as the sink. The third
    // argument asks ChildProcess to capture output for ReadOutput. If parec cannot start, an empty
    // vector is returned.
    if (!rec.Start({"parec", "--server=" + Address(),
                    "--device=" + std::string(kSinkName) + ".monitor", "--format=s16le",
                    "--channels=2", "--rate=44100", "--raw", "--latency-msec=20"},
                   {}, true))
        return samples;
    // The recorder takes a moment to start: read until `ms` of audio came (or long after).
    std::size_t wanted = std::size_t(ms) * 44100 / 1000 * 4;
    // `wanted` counts bytes: 4 per stereo frame. For ms = 100 that is 100 × 44100 / 1000 = 4410
    // frames × 4 = 17640 bytes, that is 8820 samples.
    std::string raw;
    // The extra 8 s allows for parec's start-up. A recorder that delivers too little ends at this
    // deadline with a shorter capture.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms + 8000);
    // Each read waits up to 50 for more output. An empty read from a recorder that has already
    // exited ends the loop early.
    while (raw.size() < wanted && std::chrono::steady_clock::now() < deadline) {
        std::string more = rec.ReadOutput(50);
        if (more.empty() && !rec.Running())
            break;
        raw += more;
    }
    // Drops whatever came beyond `wanted`, so the length matches `ms` when enough arrived.
    raw.resize(std::min(raw.size(), wanted));
    rec.Stop();
    // An odd trailing byte is dropped by the division, so only whole 16-bit samples are copied, in
    // host byte order.
    samples.resize(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    return samples;
}

// Channel 0 takes samples 0, 2, 4…, and channel 1 takes 1, 3, 5…. For {3, 0, -4, 0}, channel 0
// gives sqrt((9 + 16) / 2) ≈ 3.54. An empty vector gives 0.0 instead of dividing by zero.
double ChannelRms(const std::vector<std::int16_t>& samples, int channel) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = std::size_t(channel); i < samples.size(); i += 2, ++n)
        sum += double(samples[i]) * samples[i];
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

} // namespace testsupport
