#pragma once
// Stand-ins for declarations of other subsystems that are still being written; each goes away
// when the real one lands.

#include <QObject>
#include <QString>
#include <functional>

enum TLogLevel { lvDebug, lvNotice, lvWarning, lvError };
inline void Log(const QString& text, TLogLevel level = lvNotice, const QString& filter = {}) {
    Q_UNUSED(text);
    Q_UNUSED(level);
    Q_UNUSED(filter);
}

using TProgressEvent = std::function<void(QObject* sender, int current, int max)>;

constexpr int CurrentDBVersionMajor = 1;
constexpr int CurrentDBVersionMinor = 0;
