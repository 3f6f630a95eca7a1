#pragma once
// Runs the main thread's event loop in tests.

#include <functional>

namespace testsupport {

class ChildProcess;

// Processes events until `condition` holds or `timeoutMs` have passed; returns the condition's
// last value.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Processes events for `ms` milliseconds.
void PumpEvents(int ms);

// Processes events until `child` ends (at most `timeoutMs`); its exit status, or -1 when it
// still runs.
int WaitForExit(ChildProcess& child, int timeoutMs);

} // namespace testsupport
