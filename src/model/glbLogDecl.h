#pragma once
// The log levels, with run-time names so that the options can store them by name. Declared here,
// below the options, so that the options need not reach up into the logging layer.

#include <QObject>

namespace LogDecl {
Q_NAMESPACE

enum TLogLevel { lvDebug, lvNotice, lvWarning, lvError };
Q_ENUM_NS(TLogLevel)

} // namespace LogDecl

using LogDecl::TLogLevel;
using enum LogDecl::TLogLevel;
