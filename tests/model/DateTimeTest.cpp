/*
 * Checks the day-number time format, where a TDateTime counts days from 1899-12-30 and its
 * fraction is the time of day. The tests pin text formatting, encoding, millisecond and QDateTime
 * round trips, and Now against the system clock.
 */
#include "glbDateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, DayNumbersAndText) {
    const struct {
        TDateTime value;
        const char* text;
    } cases[] = {
        {0.0, "1899-12-30 00:00:00"},
        {1.5, "1899-12-31 12:00:00"},
        {-1.25, "1899-12-29 06:00:00"}, // before the base day the fraction still counts forward
        {-0.25, "1899-12-30 06:00:00"},
        {2.0 - 0.4 / 86400000.0, "1900-01-01 00:00:00"}, // rounds to the next millisecond: carry
        {EncodeDateTime(2026, 12, 10, 15, 1, 49), "2026-12-10 15:01:49"},
        {EncodeDateTime(2026, 12, 10, 15, 1, 49, 999), "2026-12-10 15:01:49"}, // no rounding up
        {EncodeDateTime(1, 1, 1), "0001-01-01 00:00:00"},
        {1e12, "9999-12-31 23:59:59"}, // out of range: clamped, no crash
    };
    // The text shows whole seconds. The value is streamed on failure, so a bad row shows which day
    // number went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeToText(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(EncodeDateTime(1899, 12, 30), 0.0);
    // 1900-01-01 is two days after the base, and 18 hours is 0.75 of a day, giving 2.75.
    EXPECT_EQ(EncodeDateTime(1900, 1, 1, 18), 2.75);
    EXPECT_EQ(EncodeDateTime(2026, 2, 30), 0.0); // no such day
}

TEST(DateTime, MillisecondsAndQDateTimeRoundTrip) {
    const TDateTime values[] = {0.0, 1.5, -1.25, EncodeDateTime(2026, 7, 1, 8, 30, 15, 250),
                                EncodeDateTime(1850, 3, 3, 23, 59, 59, 999)};
    for (TDateTime v : values) {
        EXPECT_DOUBLE_EQ(MSecsToDateTime(DateTimeToMSecs(v)), v);
        EXPECT_DOUBLE_EQ(QDateTimeToDateTime(DateTimeToQDateTime(v)), v);
    }
    // The integer part -1 gives -86400000 ms, and the 0.25 fraction adds six hours, 21600000 ms,
    // forward from that day. This matches the 06:00 text above.
    EXPECT_EQ(DateTimeToMSecs(-1.25), -86400000 + 21600000);

    const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0));
    EXPECT_EQ(DateTimeToText(QDateTimeToDateTime(noon)), QStringLiteral("2026-03-01 12:00:00"));
    // An invalid QDateTime converts to 0.0, the base day itself.
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);
}

TEST(DateTime, NowIsTheCurrentLocalTime) {
    // Reading the clock before and after Now brackets it, so the round trip back to a QDateTime
    // must land between the two readings.
    const QDateTime before = QDateTime::currentDateTime();
    const TDateTime now = Now();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime back = DateTimeToQDateTime(now);
    EXPECT_LE(before.toMSecsSinceEpoch(), back.toMSecsSinceEpoch());
    EXPECT_LE(back.toMSecsSinceEpoch(), after.toMSecsSinceEpoch());
}
