#pragma once
// The application object of the program and its one exception handler: exceptions that reach
// the event loop, escape a message handler or end a start-up stage all go to the handler the
// main window installs.
// Threading: main thread only.

#include "Exception.h"

#include <QApplication>

#include <exception>
#include <functional>

using TApplicationExceptionHandler = std::function<void(const std::exception& e)>;

// Installs the handler (an empty one restores the default, which only logs). The message-window
// layer's handler is pointed here as well.
void SetApplicationExceptionHandler(TApplicationExceptionHandler handler);
// Hands the exception to the installed handler; never raises.
void HandleApplicationException(const std::exception& e);
// Runs `work`; an exception goes to HandleApplicationException. Returns false when one did.
bool GuardedCall(const std::function<void()>& work);

class TRadioApplication : public QApplication {
    Q_OBJECT
public:
    TRadioApplication(int& argc, char** argv);

    // Delivers the event; an exception thrown while handling it goes to the exception handler
    // instead of ending the program.
    bool notify(QObject* receiver, QEvent* event) override;
};
