/*
 * Counts down a chosen number of minutes, then fades the volume out through OnFade and calls
 * OnExpired. A single-shot timer first waits until the fade is due, then ticks in steps that pass
 * a factor falling from 1 toward 0. Finish stops the timer and sets the factor back to 1.
 */
#include "clsSleepTimer.h"

#include <algorithm>

const QList<int>& TSleepTimer::Choices() {
    // The 0 among the choices turns the timer off.
    static const QList<int> choices = {0, 15, 30, 60, 90};
    return choices;
}

TSleepTimer::TSleepTimer(TSleepTimerClock clock, QObject* parent) : QObject(parent), FClock(clock) {
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TSleepTimer::Tick);
}

void TSleepTimer::Start(int minutes) {
    if (minutes <= 0) {
        Cancel();
        return;
    }
    // A restart during a fade first brings the volume back up.
    if (FFading && OnFade)
        OnFade(1.0);
    FFading = false;
    FMinutes = minutes;
    FDurationMs = qint64(minutes) * FClock.MinuteMs;
    FElapsed.start();
    // The timer fires when the fade is due: with a 60000 ms minute and a 30000 ms fade, 15 minutes
    // waits 870000 ms, and a fade longer than the whole duration starts at once.
    FTimer.start(int(std::max<qint64>(0, FDurationMs - FClock.FadeMs)));
    Q_EMIT Changed(FMinutes);
}

void TSleepTimer::Cancel() {
    if (!IsActive())
        return;
    Finish(false);
}

qint64 TSleepTimer::RemainingMs() const {
    if (!IsActive())
        return 0;
    return std::max<qint64>(0, FDurationMs - FElapsed.elapsed());
}

QString TSleepTimer::RemainingText() const {
    // Seconds are rounded up, so 1 ms left shows 0:01 and 3661000 ms shows 1:01:01.
    const qint64 seconds = (RemainingMs() + 999) / 1000;
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void TSleepTimer::Tick() {
    const qint64 remaining = RemainingMs();
    if (remaining <= 0) {
        Finish(true);
        return;
    }
    FFading = true;
    if (OnFade)
        OnFade(FClock.FadeMs > 0 ? std::clamp(double(remaining) / FClock.FadeMs, 0.0, 1.0) : 0.0);
    // The last step is shortened so that the next tick lands exactly at the end.
    FTimer.start(int(std::min<qint64>(FClock.FadeStepMs, remaining)));
}

void TSleepTimer::Finish(bool expired) {
    FTimer.stop();
    FMinutes = 0;
    FDurationMs = 0;
    const bool faded = FFading;
    FFading = false;
    if (expired) {
        if (OnFade)
            OnFade(0.0);
        if (OnExpired)
            OnExpired();
    }
    // the next play (or the one that goes on after a cancel) has its normal volume
    if ((expired || faded) && OnFade)
        OnFade(1.0);
    Q_EMIT Changed(0);
}
