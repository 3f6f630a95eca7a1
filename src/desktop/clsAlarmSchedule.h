#pragma once
// The wake-up alarm's settings and when it rings next. Times are the computer's local time;
// a weekly alarm rings on its chosen days, a once alarm the first time its time comes after it
// was set.
// Threading: any thread (plain values).

#include <QDateTime>
#include <QString>
#include <QTime>

class TExtraOptions;

struct TAlarmSettings {
    bool Enabled = false;
    QTime Time{7, 0};
    // Bit d - 1 set: rings on ISO weekday d (1 Monday .. 7 Sunday). None: rings once.
    unsigned Days = 0x1f;
    unsigned StationUID = 0; // 0: the station played last
    int Volume = 50;         // percent, what the ramp rises to
    int RampMinutes = 2;     // 0 .. 10
    int SnoozeMinutes = 9;
    bool KeepAwake = false;
    QDateTime SetAt; // when the alarm was set; a once alarm rings the first time after it

    bool Once() const { return (Days & 0x7f) == 0; }
    bool RingsOn(int isoWeekday) const { return Once() || (Days >> (isoWeekday - 1)) & 1; }

    void Load(const TExtraOptions& options);
    void Store(TExtraOptions& options) const;
};

// The first time strictly after `after` at which the alarm rings; invalid when it is off, or
// when a once alarm's time has already come since it was set.
QDateTime NextAlarmTime(const TAlarmSettings& settings, const QDateTime& after);

// "Mon Tue Wed" style list of the chosen days in the user's language, or "Once".
QString AlarmDaysText(const TAlarmSettings& settings);
