/*
 * Keeps one process-wide exception handler and routes exceptions to it from the event loop
 * (notify), from GuardedCall and from the message-window layer. Installing a non-empty handler
 * also points the message layer back at HandleApplicationException. With no handler, exceptions
 * are only logged.
 */
#include "uiApplication.h"

#include "Exception.h"
#include "MessageWindow.h"
#include "gfLogEx.h"

namespace {

// A function-local static, so the handler exists on first use whatever the static initialization
// order.
TApplicationExceptionHandler& InstalledHandler() {
    static TApplicationExceptionHandler handler;
    return handler;
}

} // namespace

void SetApplicationExceptionHandler(TApplicationExceptionHandler handler) {
    InstalledHandler() = std::move(handler);
    // The message layer gets a forwarding lambda, not a copy, so it always reaches whichever
    // handler is current.
    if (InstalledHandler())
        SetMessageExceptionHandler([](const std::exception& e) { HandleApplicationException(e); });
    else
        SetMessageExceptionHandler({});
}

void HandleApplicationException(const std::exception& e) {
    try {
        if (InstalledHandler()) {
            InstalledHandler()(e);
            return;
        }
        LogException(e);
    } catch (...) {
        // the handler itself failed: nothing more can be reported
    }
    // Reached when no handler is installed or the handler threw; a handler that returns normally
    // skips this warning.
    qWarning("Exception [%s]: %s", qPrintable(ExceptionClassName(e)),
             qPrintable(ExceptionMessage(e)));
}

bool GuardedCall(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        HandleApplicationException(e);
    } catch (...) {
        // Non-standard exceptions are wrapped so the handler always receives a std::exception.
        HandleApplicationException(Exception(QStringLiteral("Unknown error")));
    }
    return false;
}

TRadioApplication::TRadioApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TRadioApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleApplicationException(e);
    } catch (...) {
        HandleApplicationException(Exception(QStringLiteral("Unknown error")));
    }
    // Reached only after a caught exception: the event is reported as not handled.
    return false;
}
