/*
 * Converts the day-number timestamp to and from whole milliseconds, QDateTime and text. Every
 * conversion passes through a millisecond count relative to 1899-12-30 00:00. Floor division
 * splits that count into a day and a time of day, so a negative timestamp keeps a fraction that
 * counts forward from midnight.
 */
#include "glbDateTime.h"

#include <cmath>

namespace {

const QDate& BaseDate() {
    static const QDate base(1899, 12, 30);
    return base;
}

// 0001-01-01 and 9999-12-31 relative to the base date.
constexpr double MinDays = -693593.0;
constexpr double MaxDays = 2958465.0;

// Integer division rounded toward minus infinity: FloorDiv(-64800000, 86400000) is -1, where plain
// division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

std::int64_t DateTimeToMSecs(TDateTime value) {
    if (std::isnan(value))
        return 0;
    if (value < MinDays)
        value = MinDays;
    // Clamped to just inside the last day, so the later day arithmetic stays within the year 9999.
    if (value >= MaxDays + 1.0)
        value = MaxDays + 0.999999;
    const double days = std::trunc(value);
    // The fraction is taken without its sign. For -1.25, days is -1 and time is 21600000, so the
    // result is -86400000 + 21600000 = -64800000, which is 06:00 on the day before the base.
    const std::int64_t time = std::llround(std::fabs(value - days) * double(MSecsPerDay));
    return static_cast<std::int64_t>(days) * MSecsPerDay + time;
}

TDateTime MSecsToDateTime(std::int64_t msecs) {
    const std::int64_t days = FloorDiv(msecs, MSecsPerDay);
    const double fraction = double(msecs - days * MSecsPerDay) / double(MSecsPerDay);
    // Reverses the split: -64800000 floors to day -1 with fraction 0.25, and the result is -1 -
    // 0.25 = -1.25.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime DateTimeToQDateTime(TDateTime value) {
    const std::int64_t ms = DateTimeToMSecs(value);
    const std::int64_t days = FloorDiv(ms, MSecsPerDay);
    const int time = static_cast<int>(ms - days * MSecsPerDay);
    return QDateTime(BaseDate().addDays(days), QTime::fromMSecsSinceStartOfDay(time));
}

TDateTime QDateTimeToDateTime(const QDateTime& value) {
    if (!value.isValid())
        return 0.0;
    // Converted to local time first, because timestamps hold local wall-clock time.
    const QDateTime local = value.toLocalTime();
    const std::int64_t days = BaseDate().daysTo(local.date());
    return MSecsToDateTime(days * MSecsPerDay + local.time().msecsSinceStartOfDay());
}

TDateTime Now() {
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        return 0.0;
    return MSecsToDateTime(BaseDate().daysTo(date) * MSecsPerDay + time.msecsSinceStartOfDay());
}

QString DateTimeToText(TDateTime value) {
    const std::int64_t ms = DateTimeToMSecs(value);
    const std::int64_t days = FloorDiv(ms, MSecsPerDay);
    const QDate date = BaseDate().addDays(days);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms - days * MSecsPerDay));
    const QChar zero(u'0');
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year(), 4, 10, zero)
        .arg(date.month(), 2, 10, zero)
        .arg(date.day(), 2, 10, zero)
        .arg(time.hour(), 2, 10, zero)
        .arg(time.minute(), 2, 10, zero)
        .arg(time.second(), 2, 10, zero);
}
