#pragma once
// The desktop tests' session bus: a private message bus started before the test program's
// application object exists (so that nothing ever reaches the desktop's own bus) and stopped
// when the program ends; and a runner for bus clients that keeps this process's event loop
// turning while they wait for its answers.

#include <QString>
#include <QStringList>

#include <string>
#include <sys/types.h>

namespace desktoptest {

// A message bus of the tests' own (no service activation, nothing from the system's bus
// configuration), started when made and stopped when destroyed. It sets the environment
// variable `variable` (DBUS_SESSION_BUS_ADDRESS or DBUS_SYSTEM_BUS_ADDRESS) to its address for
// this process and every program it starts.
class PrivateBus {
public:
    explicit PrivateBus(const char* variable);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    // Empty when it could not be started.
    const std::string& Address() const { return FAddress; }

private:
    static std::string Trim(std::string text);
    std::string FDir;
    std::string FAddress;
    pid_t FPid = -1;
};

// The private session bus's address; empty when it could not be started (the bus tests then
// fail).
const std::string& PrivateBusAddress();

struct ClientResult {
    int Status = -1; // exit status; -1 when it did not end in time
    QString Output;  // standard output, trimmed
};
// Runs a program (searched on PATH) against the private bus while processing events.
ClientResult RunBusClient(const QStringList& argv, int timeoutMs = 10000);
// playerctl for this player.
ClientResult Playerctl(const QStringList& args, int timeoutMs = 10000);

} // namespace desktoptest
