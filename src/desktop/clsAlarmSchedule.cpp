/*
 * Converts the alarm settings to and from the options, and computes the next ringing time and a
 * text for the chosen days. Load and Store are inverses: the time is stored as "HH:mm", the days
 * as a comma list of ISO weekday numbers, and the moment of setting as ISO text. NextAlarmTime and
 * AlarmDaysText read the same Days mask through Once and RingsOn.
 */
#include "clsAlarmSchedule.h"

#include "clsExtraOptions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

void TAlarmSettings::Load(const TExtraOptions& options) {
    Enabled = options.AlarmEnabled();
    const QTime time = QTime::fromString(options.AlarmTime(), QStringLiteral("HH:mm"));
    // An empty or unparseable stored time falls back to 07:00.
    Time = time.isValid() ? time : QTime(7, 0);
    // Days is rebuilt only from the stored list, so an empty list gives a once alarm. Example:
    // "1,3, 9" sets bits 0 and 2 (0x5), and 9 is dropped.
    Days = 0;
    for (const QString& part : options.AlarmDays().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int day = part.trimmed().toInt(&ok);
        if (ok && day >= 1 && day <= 7)
            Days |= 1u << (day - 1);
    }
    StationUID = options.AlarmStation() > 0 ? unsigned(options.AlarmStation()) : 0;
    Volume = options.AlarmVolume();
    RampMinutes = options.AlarmRampMinutes();
    SnoozeMinutes = options.AlarmSnoozeMinutes();
    KeepAwake = options.AlarmKeepAwake();
    // This is invalid when nothing was stored, and NextAlarmTime then counts a once alarm from
    // `after`.
    SetAt = QDateTime::fromString(options.AlarmSetAt(), Qt::ISODate);
}

void TAlarmSettings::Store(TExtraOptions& options) const {
    options.SetAlarmEnabled(Enabled);
    options.SetAlarmTime(Time.toString(QStringLiteral("HH:mm")));
    QStringList days;
    for (int day = 1; day <= 7; ++day)
        if ((Days >> (day - 1)) & 1)
            days << QString::number(day);
    options.SetAlarmDays(days.join(QLatin1Char(',')));
    options.SetAlarmStation(int(StationUID));
    options.SetAlarmVolume(Volume);
    options.SetAlarmRampMinutes(RampMinutes);
    options.SetAlarmSnoozeMinutes(SnoozeMinutes);
    options.SetAlarmKeepAwake(KeepAwake);
    // An invalid moment is stored as an empty string, which Load reads back as invalid.
    options.SetAlarmSetAt(SetAt.isValid() ? SetAt.toString(Qt::ISODate) : QString());
}

QDateTime NextAlarmTime(const TAlarmSettings& settings, const QDateTime& after) {
    if (!settings.Enabled || !settings.Time.isValid())
        return {};
    // a once alarm counts from when it was set: its time may have come while nobody looked
    const QDateTime from = settings.Once() && settings.SetAt.isValid() ? settings.SetAt : after;
    const QTime time(settings.Time.hour(), settings.Time.minute());
    // Nine days reach a full week past the next day. Example: asked on a Monday after its time, a
    // Monday-only alarm is found at offset 7.
    for (int offset = 0; offset <= 8; ++offset) {
        const QDate date = from.date().addDays(offset);
        if (!settings.RingsOn(date.dayOfWeek()))
            continue;
        // a time the clock skips on a change to summer time rings when the clock has moved on
        const QDateTime candidate(date, time);
        // A once alarm has only its first candidate after SetAt. If that candidate is not later
        // than `after`, it has already come and nothing is returned. Example: set at 22:00 for
        // 07:00 and asked at 08:00 the next day gives invalid.
        if (candidate > from)
            return settings.Once() && candidate <= after ? QDateTime() : candidate;
    }
    return {};
}

QString AlarmDaysText(const TAlarmSettings& settings) {
    if (settings.Once())
        return QCoreApplication::translate("TAlarm", "Once");
    if ((settings.Days & 0x7f) == 0x7f)
        return QCoreApplication::translate("TAlarm", "Every day");
    QStringList names;
    const QLocale locale;
    for (int day = 1; day <= 7; ++day)
        if (settings.RingsOn(day))
            names << locale.dayName(day, QLocale::ShortFormat);
    return names.join(QLatin1Char(' '));
}
