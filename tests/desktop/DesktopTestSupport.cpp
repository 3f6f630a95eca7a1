/*
 * Runs dbus-daemon with a configuration written into a fresh temporary folder, reads the daemon's
 * address and pid from its output, and exports the address. A namespace-scope initializer calls
 * Bus(), so the bus starts while the program loads; the function-local static's destructor at exit
 * stops the daemon and removes the folder. RunBusClient starts a program with that address in its
 * environment and waits, processing events, until it exits or times out.
 */
#include "DesktopTestSupport.h"

#include "EventLoop.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktoptest {

namespace {

// A bus of our own: no service activation, nothing from the system's bus configuration.
const char* const BusConfig =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=@DIR@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Started while the program loads, before main creates the application object.
PrivateBus& Bus() {
    static PrivateBus bus("DBUS_SESSION_BUS_ADDRESS");
    return bus;
}
// This call creates the static in Bus() during static initialization, so it lives until program
// exit.
const bool BusStarted = !Bus().Address().empty();

} // namespace

PrivateBus::PrivateBus(const char* variable) {
    // mkdtemp fills in the six X's in place; on failure FDir and FAddress stay empty and FPid
    // stays -1, so Address() is empty and the destructor does nothing.
    char pattern[] = "/tmp/quorvanel-bus-XXXXXX";
    if (!::mkdtemp(pattern))
        return;
    FDir = pattern;
    std::string config = BusConfig;
    // Five is the length of "@DIR@"; the daemon then puts its socket inside this folder.
    config.replace(config.find("@DIR@"), 5, FDir);
    const std::string configFile = FDir + "/bus.conf";
    // The temporary stream is flushed and closed at the end of this statement, before the daemon
    // reads the file.
    std::ofstream(configFile) << config;
    // With --fork, popen's output carries the address line first and the pid line second, which is
    // the order of the two reads below.
    const std::string command = "dbus-daemon --config-file=" + configFile +
                                " --fork --print-address=1 --print-pid=1 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return;
    char line[1024];
    if (std::fgets(line, sizeof line, pipe))
        FAddress = Trim(line);
    if (std::fgets(line, sizeof line, pipe))
        FPid = std::atoi(line);
    ::pclose(pipe);
    // Either one missing counts as failure, so the address is cleared; a positive pid is kept so
    // the destructor still stops the daemon.
    if (FAddress.empty() || FPid <= 0) {
        FAddress.clear();
        return;
    }
    // every client of this process, and every program it starts, uses this bus
    ::setenv(variable, FAddress.c_str(), 1);
}

PrivateBus::~PrivateBus() {
    if (FPid > 0) {
        ::kill(FPid, SIGTERM);
        // kill with signal 0 only tests whether the process exists; this waits at most 100 × 20 ms
        // = 2 s.
        for (int i = 0; i < 100 && ::kill(FPid, 0) == 0; ++i)
            ::usleep(20000);
    }
    if (!FDir.empty())
        QDir(QString::fromStdString(FDir)).removeRecursively();
}

std::string PrivateBus::Trim(std::string text) {
    // Strips trailing newline, carriage return and spaces, e.g. "unix:path=/x\n" becomes
    // "unix:path=/x".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

const std::string& PrivateBusAddress() {
    (void)BusStarted;
    return Bus().Address();
}

ClientResult RunBusClient(const QStringList& argv, int timeoutMs) {
    ClientResult result;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QString::fromStdString(PrivateBusAddress()));
    process.setProcessEnvironment(env);
    process.start(argv.first(), argv.mid(1));
    // If it does not start within 5 s, Status stays -1 and Output stays empty.
    if (!process.waitForStarted(5000))
        return result;
    const bool ended =
        testsupport::WaitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    // The process is killed on timeout and Status stays -1, the same value a crash gives below.
    if (!ended) {
        process.kill();
        process.waitForFinished(2000);
        return result;
    }
    result.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard output is read only once the process has ended.
    result.Output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return result;
}

ClientResult Playerctl(const QStringList& args, int timeoutMs) {
    return RunBusClient(
        QStringList{QStringLiteral("playerctl"), QStringLiteral("--player=quorvanel_radio")} + args,
        timeoutMs);
}

} // namespace desktoptest
