/*
 * Polls the main thread's Qt event loop against a deadline, which lets tests wait for conditions
 * and child processes without blocking queued work.
 */
#include "EventLoop.h"

#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace testsupport {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // The condition is checked once more at the deadline, so a change that lands in the last
        // slice still counts.
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
        // The 1 ms sleep keeps the loop from spinning when no events are pending.
        QThread::msleep(1);
    }
    return true;
}

void PumpEvents(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// After Running() reports false, Wait(0) only has to collect the status that is already there.
int WaitForExit(ChildProcess& child, int timeoutMs) {
    if (!WaitUntil([&] { return !child.Running(); }, timeoutMs))
        return -1;
    return child.Wait(0);
}

} // namespace testsupport
