#pragma once
// What is logged during one test: the capture registers a receiver with the log dispatcher
// (creating the dispatcher when there is none) and frees the dispatcher again at its end.
// Threading: main thread; messages logged on other threads arrive once the event loop runs.

#include "glbLogDecl.h"

#include <QList>
#include <QStringList>

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Each message as "<level>: <text>" ("warning: Undefined internal message parameter 99").
    const QStringList& Lines() const;
    // The texts alone and their levels, in the same order.
    const QStringList& Texts() const;
    const QList<TLogLevel>& Levels() const;
    void Clear();

private:
    class Collector;
    Collector* FReceiver;
};

} // namespace testsupport
