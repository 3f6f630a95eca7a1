#pragma once
// Runs the main thread's event loop in tests.

#include <functional>

namespace testsupport {

// Processes events until `condition` holds or `timeoutMs` have passed; returns the condition's
// last value.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Processes events for `ms` milliseconds.
void PumpEvents(int ms);

} // namespace testsupport
