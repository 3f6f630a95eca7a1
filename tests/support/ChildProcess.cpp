/*
 * Starts and controls child processes for tests with posix_spawnp. The child gets the current
 * environment with the given entries overriding it and reads stdin from /dev/null. Its output goes
 * either into a pipe that the parent reads or into a log file. ReadOutput, Running, Wait and Stop
 * all work on the pid and the pipe that Start leaves. Running reaps the child once, keeps its
 * status for Wait and then sets the pid to -1, and RunProgram combines these steps for a one-shot
 * run with captured output.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace testsupport {

// Checks every PATH entry, including the last one after the final ':'. Empty entries are skipped,
// and "/usr/bin:/bin" is used when PATH is unset.
bool ProgramAvailable(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t pos = 0;
    while (pos <= dirs.size()) {
        std::size_t end = dirs.find(':', pos);
        std::string dir = dirs.substr(pos, end == std::string::npos ? end : end - pos);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    return false;
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& env, bool captureOutput,
                         const std::string& logFile) {
    // Merging into a map lets each given entry replace the inherited one of the same name. The
    // strings live in envStrings and argCopy, so the raw pointers in envp and args stay valid
    // until posix_spawnp returns.
    std::map<std::string, std::string> merged;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        std::size_t eq = kv.find('=');
        if (eq != std::string::npos)
            merged[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [k, v] : env)
        merged[k] = v;
    std::vector<std::string> envStrings;
    for (const auto& [k, v] : merged)
        envStrings.push_back(k + "=" + v);
    std::vector<char*> envp, args;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (auto& s : argCopy)
        args.push_back(s.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeFds[2] = {-1, -1};
    std::string log = logFile.empty() ? "/dev/null" : logFile;
    // stdin is always /dev/null. With capture, stdout goes to the pipe and stderr to the log;
    // without capture, stdout is opened on the log first and then duplicated to stderr, which
    // requires this order of the actions.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (captureOutput) {
        // With O_CLOEXEC both pipe ends close in the child at exec, while the copy duplicated onto
        // fd 1 stays open, so the child holds only its stdout.
        if (::pipe2(pipeFds, O_CLOEXEC) < 0)
            return false;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    int rc = posix_spawnp(&FPid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (captureOutput) {
        ::close(pipeFds[1]);
        FOutput = pipeFds[0];
    }
    if (rc != 0) {
        FPid = -1;
        return false;
    }
    return true;
}

// Reads until end-of-file, a read error or the deadline, whichever comes first. A poll timeout
// loops back, recomputes the time left and exits once it reaches zero, and whatever was read so
// far is returned.
std::string ChildProcess::ReadOutput(int ms) {
    std::string out;
    if (FOutput < 0)
        return out;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char buffer[65536];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0)
            break;
        pollfd p{FOutput, POLLIN, 0};
        if (::poll(&p, 1, int(left)) <= 0)
            continue;
        ssize_t n = ::read(FOutput, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, std::size_t(n));
    }
    return out;
}

bool ChildProcess::Running() {
    if (FPid <= 0)
        return false;
    int status;
    // WNOHANG makes this a non-blocking check. Once the child is reaped its status is kept and the
    // pid set to -1; any other result from waitpid counts as still running.
    pid_t r = ::waitpid(FPid, &status, WNOHANG);
    if (r == FPid) {
        FStatus = status;
        FPid = -1;
        return false;
    }
    return true;
}

// Polls every 10 ms. It returns -1 when the deadline passes, or when the child ended without a
// normal exit, for example by a signal.
int ChildProcess::Wait(int ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (Running()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(FStatus) ? WEXITSTATUS(FStatus) : -1;
}

// Sends SIGTERM and waits graceMs, then escalates to SIGKILL with up to 5 s more, and finally
// closes the pipe. The destructor calls this, so a child still running is stopped when its
// ChildProcess goes away.
void ChildProcess::Stop(int graceMs) {
    if (Running()) {
        ::kill(FPid, SIGTERM);
        if (Wait(graceMs) == -1 && Running()) {
            ::kill(FPid, SIGKILL);
            Wait(5000);
        }
    }
    if (FOutput >= 0) {
        ::close(FOutput);
        FOutput = -1;
    }
}

std::string RunProgram(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env, int timeoutMs,
                       int* exitStatus) {
    ChildProcess child;
    if (!child.Start(argv, env, true)) {
        if (exitStatus)
            *exitStatus = -1;
        return {};
    }
    // Output is read for up to timeoutMs and the wait can take another timeoutMs, so a run can
    // last about twice the timeout.
    std::string out = child.ReadOutput(timeoutMs);
    int status = child.Wait(timeoutMs);
    if (exitStatus)
        *exitStatus = status;
    return out;
}

} // namespace testsupport
