#pragma once
// A clock for the alarm that stands still until the test moves it; the wake-ups the alarm asks
// for fire on the way.

#include "clsAlarm.h"

#include <algorithm>

namespace desktoptest {

class ManualAlarmClock final : public TAlarmClock {
public:
    explicit ManualAlarmClock(QDateTime now) : FNow(std::move(now)) {}
    QDateTime Now() const override { return FNow; }
    void WakeAt(const QDateTime& when) override { FWake = when; }
    void Cancel() override { FWake = QDateTime(); }
    // Moves the time on by `ms`, waking the alarm at every time it asked for on the way.
    void Advance(qint64 ms) {
        const QDateTime target = FNow.addMSecs(ms);
        while (FWake.isValid() && FWake <= target) {
            FNow = std::max(FNow, FWake);
            FWake = QDateTime();
            if (OnWake)
                OnWake();
        }
        FNow = target;
    }
    void AdvanceTo(const QDateTime& when) { Advance(FNow.msecsTo(when)); }

private:
    QDateTime FNow;
    QDateTime FWake;
};

} // namespace desktoptest
