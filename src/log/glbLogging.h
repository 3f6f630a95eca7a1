#pragma once
// Logging as the program starts and ends it: the log file receiver for the configuration's log
// file, the visual receiver, and the application state written at start-up.
// Threading: main thread.

#include "clsVisualLogReceiver.h"
#include "gfLogReceiversEx.h"

#include <exception>
#include <functional>

class TRadioConfig;

using TLogErrorHandler = std::function<void(const std::exception& error)>;

// The current log file receiver (owned by the dispatcher), or none.
TTextFileLogReceiver* FileLogReceiver();

// Replaces the log file receiver by a new one for the configuration's log file: UTF-8, flushed
// every line with DiagnosticLog and every 25 lines otherwise, a new file each run with
// SingleSessionLog. Raises when the file cannot be created (no receiver is left then).
void SetupFileLog(const TRadioConfig& config);

// Logs the configuration's folders, files and flags at lvDebug, and what it could not do at
// lvWarning.
void LogApplicationState(TRadioConfig& config);

// When the configuration enables logging: the log file (an error goes to `onError` and the
// program goes on without a log file), the visual receiver (enabled), "Debug log activated"
// and the application state. Returns the visual receiver (owned by the dispatcher), or none
// when logging is off.
TVisualLogReceiver* InitLogging(TRadioConfig& config, const TLogErrorHandler& onError);

// Program end: frees the dispatcher and its receivers; the log file gets its remaining lines.
void ShutdownLogging();
