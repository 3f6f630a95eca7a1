#pragma once
// The system bus of the system-bus tests: a private message bus that this test program uses as
// its system bus, started before the application object exists (so that nothing reaches the
// machine's own system bus), and stand-in system services on it written in Python.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace desktoptest {

// The private system bus's address; empty when it could not be started.
const std::string& PrivateSystemBusAddress();

// A Python stand-in service (a script of this folder) on the private system bus.
class StandInService {
public:
    // Starts `script` with the bus address and `args`; Ready() tells whether it owns its name.
    StandInService(const QString& script, const QStringList& args);
    ~StandInService();
    bool Ready() const { return FReady; }
    // What the service printed on failing to start, for the test's message.
    QString Problem() const { return FProblem; }
    // Sends one command line to the service.
    void Command(const QString& line);

private:
    std::unique_ptr<QProcess> FProcess;
    bool FReady = false;
    QString FProblem;
};

} // namespace desktoptest
