/*
 * Checks Format, which fills a printf-like pattern from a list of QVariant values, against
 * expected strings. It also checks that each mismatch between a directive and its argument raises
 * EConvertError with a fixed message.
 */
#include "Format.h"
#include "Exception.h"

#include "QStringPrinter.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

// %u of -1 gives the 32-bit unsigned value, and %x prints upper case. "%1:s" picks an argument by
// index and a later plain %s continues after the last index used, so "%1:s %0:s %s" gives "b a b".
// %f defaults to two decimals, and %n adds thousands separators.
TEST(Format, FormatsLikePrintfWithValueArguments) {
    const struct {
        const char* format;
        QVariantList args;
        const char* expected;
    } cases[] = {
        {"%s? %s",
         {QStringLiteral("PortableMode"), QStringLiteral("False")},
         "PortableMode? False"},
        {"%d items", {42}, "42 items"},
        {"%d", {-7}, "-7"},
        {"%.2d:%.2d:%.2d", {1, 2, 34}, "01:02:34"},
        {"%.3d", {-5}, "-005"},
        {"%u", {-1}, "4294967295"},
        {"%x", {255}, "FF"},
        {"%.4x", {255}, "00FF"},
        {"%5s|%-5s|", {QStringLiteral("ab"), QStringLiteral("cd")}, "   ab|cd   |"},
        {"%*d", {4, 7}, "   7"},
        {"%.2s", {QStringLiteral("abc")}, "ab"},
        {"%1:s %0:s %s", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, "b a b"},
        {"100%%", {}, "100%"},
        {"%.1f", {2.26}, "2.3"},
        {"%f", {3}, "3.00"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%g", {0.5}, "0.5"},
        {"%d", {qint64(-9223372036854775807LL - 1)}, "-9223372036854775808"},
        {"%s", {"text"}, "text"},
        {"no directives", {}, "no directives"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.expected))
            << c.format;
}

TEST(Format, MismatchesRaise) {
    const struct {
        const char* format;
        QVariantList args;
    } cases[] = {
        {"%d", {QStringLiteral("x")}},      {"%s", {5}},
        {"%s %s", {QStringLiteral("one")}}, {"%q", {1}},
        {"%f", {QStringLiteral("1.5")}},    {"trailing %", {}},
    };
    // Each format must throw; reaching ADD_FAILURE means it did not. The message quotes the format
    // itself.
    for (const auto& c : cases) {
        try {
            Format(QString::fromUtf8(c.format), c.args);
            ADD_FAILURE() << c.format;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Format '%1' invalid or incompatible with argument")
                          .arg(QString::fromUtf8(c.format)));
        }
    }
}
