#pragma once
// Stand-in for the logging functions, which are still being written; goes away when they land.

#include <QString>

enum TLogLevel { lvDebug, lvNotice, lvWarning, lvError };
inline void Log(const QString& text, TLogLevel level = lvNotice, const QString& filter = {}) {
    Q_UNUSED(text);
    Q_UNUSED(level);
    Q_UNUSED(filter);
}
