#pragma once
// Starting helper programs (sound server, stream server, recorders) from tests.
// Threading: an object belongs to one thread.

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// Whether `program` is found on PATH.
bool ProgramAvailable(const std::string& program);

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess(); // Stop()
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] (searched on PATH) with the process's environment plus `env`. Its standard
    // output goes to a pipe read by ReadOutput when `captureOutput`, else with standard error to
    // `logFile` (or /dev/null when empty).
    bool Start(const std::vector<std::string>& argv,
               const std::map<std::string, std::string>& env = {}, bool captureOutput = false,
               const std::string& logFile = {});
    // Reads the captured output for `ms` milliseconds or until it closes.
    std::string ReadOutput(int ms);
    bool Running();
    // SIGTERM, then SIGKILL after a grace period; waits for the process.
    void Stop(int graceMs = 2000);
    // Waits up to `ms` for the process to end by itself; its exit status, or -1.
    int Wait(int ms);
    pid_t Pid() const { return FPid; }

private:
    pid_t FPid = -1;
    int FOutput = -1;
    int FStatus = -1;
};

// Runs a program to its end (at most `timeoutMs`) and returns its standard output.
std::string RunProgram(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env = {}, int timeoutMs = 10000,
                       int* exitStatus = nullptr);

} // namespace testsupport
