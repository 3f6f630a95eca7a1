/*
 * Runs a private PipeWire stack as child processes: a session bus, the pipewire daemon,
 * WirePlumber and pipewire-pulse, with Environment() pointing their runtime, home, config, state
 * and data folders and the bus address into FDir. Start writes the drop-in configuration once and
 * starts the bus only if it is not already running. It then starts the daemon and waits for its
 * socket before starting the two programs that connect to it, and leaves readiness to the shared
 * WaitUntilAnswering check. Stop ends only the three sound programs, so Stop followed by Start
 * acts as a restart over the same bus and configuration.
 */
#include "PipeWireServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

namespace testsupport {

namespace {

// Creates the parent folders first, because the drop-in paths below lie several levels deep under
// config/. The result is true only when the file opens and every byte of `text` is written.
bool WriteFile(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.c_str(), qint64(text.size())) == qint64(text.size());
}

// Returns at most the last 1500 bytes of a log, so the error text stays short. A log that cannot
// be opened gives an empty string rather than a failure.
std::string Tail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().right(1500).toStdString();
}

} // namespace

// The sound programs are stopped before the bus. Stop() alone never touches the bus, so this is
// the only place it ends.
PipeWireServer::~PipeWireServer() {
    Stop();
    FBus.Stop();
}

// Every one of the seven programs must be found. The first missing one gives false without
// checking the rest.
bool PipeWireServer::Available() {
    for (const char* program :
         {"pipewire", "wireplumber", "pipewire-pulse", "dbus-daemon", "pactl", "parec", "pacat"})
        if (!ProgramAvailable(program))
            return false;
    return true;
}

// Each child gets the same map. XDG_CONFIG_HOME is dir/config, which is where WriteConfiguration
// puts the drop-in files, and XDG_RUNTIME_DIR is dir/runtime, under which Start expects the
// daemon's and the PulseAudio service's sockets.
std::map<std::string, std::string> PipeWireServer::Environment() const {
    const std::string dir = FDir.path().toStdString();
    return {{"XDG_RUNTIME_DIR", dir + "/runtime"},
            {"PIPEWIRE_RUNTIME_DIR", dir + "/runtime"},
            {"HOME", dir + "/home"},
            {"XDG_CONFIG_HOME", dir + "/config"},
            {"XDG_STATE_HOME", dir + "/state"},
            {"XDG_DATA_HOME", dir + "/data"},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir + "/bus"}};
}

// The config folder is not made here: WriteFile creates it together with the deeper drop-in
// folders. The sink's name comes from kSinkName, and its rate and two channels match the format
// that Record and WaitUntilAnswering use.
bool PipeWireServer::WriteConfiguration() {
    const QString dir = FDir.path();
    for (const char* sub : {"runtime", "home", "state", "data"})
        QDir(dir).mkpath(QLatin1String(sub));
    // The null sink, made by the daemon itself; WirePlumber makes it the default sink.
    const std::string sink = std::string(R"(context.objects = [
  { factory = adapter
    args = {
      factory.name = support.null-audio-sink
      node.name = ")") + kSinkName +
                             R"("
      node.description = "Quorvanel test sink"
      media.class = Audio/Sink
      audio.position = [ FL FR ]
      audio.rate = 44100
      priority.session = 2000
      monitor.channel-volumes = true
    }
  }
]
)";
    // No device of the machine: neither sound cards, cameras nor Bluetooth.
    const std::string noDevices = "alsa_monitor.enabled = false\n"
                                  "v4l2_monitor.enabled = false\n"
                                  "libcamera_monitor.enabled = false\n";
    // The && chain stops at the first file that fails. Start stores the result in FConfigured, so
    // a failed write is tried again on the next Start.
    return WriteFile(dir + QStringLiteral("/config/pipewire/pipewire.conf.d/50-null-sink.conf"),
                     sink) &&
           WriteFile(dir + QStringLiteral("/config/wireplumber/main.lua.d/99-no-devices.lua"),
                     noDevices) &&
           WriteFile(dir + QStringLiteral("/config/wireplumber/bluetooth.lua.d/99-off.lua"),
                     "bluez_monitor.enabled = false\n");
}

// The four names match the log files that Start gives to dbus-daemon, pipewire, wireplumber and
// pipewire-pulse. Each tail is put under a "--- name:" heading.
std::string PipeWireServer::Logs() const {
    const QString dir = FDir.path();
    std::string text;
    for (const char* name : {"dbus", "pipewire", "wireplumber", "pipewire-pulse"})
        text += std::string("\n--- ") + name + ":\n" +
                Tail(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".log"));
    return text;
}

// On any failure FError says which step failed. Once wireplumber or pipewire-pulse has been
// started, any programs already running are stopped again.
bool PipeWireServer::Start() {
    if (!FDir.isValid()) {
        FError = "no temporary folder";
        return false;
    }
    const std::string dir = FDir.path().toStdString();
    // Writes the configuration only on the first successful Start. After a Stop, the files already
    // in FDir are reused.
    if (!FConfigured && !(FConfigured = WriteConfiguration())) {
        FError = "the configuration could not be written";
        return false;
    }
    // FSocket is set before any wait, because WaitUntilAnswering builds the server address from
    // it. The path lies under the runtime folder given to the children as XDG_RUNTIME_DIR.
    FSocket = dir + "/runtime/pulse/native";
    const auto env = Environment();
    // The bus survives Stop, so on a restart it is already running and is left alone.
    if (!FBus.Running()) {
        if (!FBus.Start({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                         "--address=unix:path=" + dir + "/bus"},
                        env, false, dir + "/dbus.log")) {
            FError = "dbus-daemon did not start";
            return false;
        }
        // Waits up to 250 × 20 ms = 5 s for the bus socket file to appear. Whether or not it
        // appears, Start goes on, and a missing bus shows up later as a readiness failure.
        for (int i = 0; i < 250 && !QFile::exists(QString::fromStdString(dir + "/bus")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The daemon first: the session manager and the PulseAudio service connect to it.
    if (!FPipeWire.Start({"pipewire"}, env, false, dir + "/pipewire.log")) {
        FError = "pipewire did not start";
        return false;
    }
    // Waits, again up to 5 s, for the daemon's socket, so that WirePlumber and pipewire-pulse find
    // it when they start.
    for (int i = 0; i < 250 && !QFile::exists(QString::fromStdString(dir + "/runtime/pipewire-0"));
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // If wireplumber fails to start, pipewire-pulse is not started at all, and Stop() ends
    // whatever is running.
    if (!FSessionManager.Start({"wireplumber"}, env, false, dir + "/wireplumber.log") ||
        !FPulse.Start({"pipewire-pulse"}, env, false, dir + "/pipewire-pulse.log")) {
        FError = "wireplumber or pipewire-pulse did not start";
        Stop();
        return false;
    }
    // Readiness is checked only while all three children are alive. If one of them dies, the wait
    // ends early instead of running into the 90 s deadline.
    if (WaitUntilAnswering([this] {
            return FPipeWire.Running() && FSessionManager.Running() && FPulse.Running();
        }))
        return true;
    // The tails of all four logs are appended, so a failing test shows why the service did not
    // answer.
    FError = "PipeWire does not answer as a PulseAudio server:" + Logs();
    Stop();
    return false;
}

// Stops in the reverse order of starting: the two clients before the daemon they connect to.
void PipeWireServer::Stop() {
    FPulse.Stop();
    FSessionManager.Stop();
    FPipeWire.Stop();
}

} // namespace testsupport
