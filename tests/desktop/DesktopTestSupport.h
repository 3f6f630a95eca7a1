#pragma once
// The desktop tests' session bus: a private message bus started before the test program's
// application object exists (so that nothing ever reaches the desktop's own bus) and stopped
// when the program ends; and a runner for bus clients that keeps this process's event loop
// turning while they wait for its answers.

#include <QString>
#include <QStringList>

#include <string>

namespace desktoptest {

// The private bus's address; empty when it could not be started (the bus tests then fail).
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
