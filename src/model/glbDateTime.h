#pragma once
// The day-number timestamp used everywhere in the program: days since 1899-12-30 00:00 local
// time, the fraction being the time of day. Before that day the integer part is negative while
// the fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
// Pure functions; safe on any thread.

#include <QDateTime>
#include <QString>
#include <cstdint>

using TDateTime = double;

constexpr std::int64_t MSecsPerDay = 86400000;

// Whole milliseconds since 1899-12-30 00:00, rounded to the nearest millisecond. Values beyond
// the years 1..9999 are clamped to those years; NaN counts as 0.
std::int64_t DateTimeToMSecs(TDateTime value);
TDateTime MSecsToDateTime(std::int64_t msecs);

// Local wall-clock time. An invalid QDateTime converts to 0.
QDateTime DateTimeToQDateTime(TDateTime value);
TDateTime QDateTimeToDateTime(const QDateTime& value);

// The current local date and time.
TDateTime Now();

// Builds a timestamp from its parts (month and day 1-based); an invalid date gives 0.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int msec = 0);

// "YYYY-MM-DD HH:NN:SS" (24-hour clock); 0 gives "1899-12-30 00:00:00".
QString DateTimeToText(TDateTime value);
