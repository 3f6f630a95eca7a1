// The editor's ranges of the integer settings agree with the settings' own setters.

#include "clsOptionLimits.h"
#include "clsOptions.h"
#include "gfRTTIValues.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(OptionLimitsTest, EveryIntegerSettingHasARangeItsSetterKeeps) {
    TRadioOptions options;
    bool seenLimitedSetter = false;
    for (int g = 0; g < OptionGroupCount; ++g) {
        TOptions* group = options.Group(TOptionGroup(g));
        for (const TPropInfo& prop : PublishedProperties(group, TTypeKinds{tkInteger})) {
            SCOPED_TRACE(
                (group->metaObject()->className() + QStringLiteral(".") + prop.Name).toStdString());
            const auto range = OptionIntRange(group, prop.Name);
            ASSERT_TRUE(range.has_value());
            seenLimitedSetter = seenLimitedSetter || prop.Name == u"VUMeterRefreshIntervalMS";
            ASSERT_LE(range->Min, range->Max);
            // The ends of the range and every listed choice are stored as they are.
            QList<int> values = OptionIntChoices(group, prop.Name);
            if (values.isEmpty())
                values = {range->Min, range->Max};
            for (int v : values) {
                SetOrdProp(group, prop, v);
                EXPECT_EQ(GetOrdProp(group, prop), v);
            }
            // Just outside the range the setter does not keep the value where it limits.
            // (a range that reaches an end of int has no value outside it on that side)
            for (qint64 outside : {qint64(range->Min) - 1, qint64(range->Max) + 1}) {
                if (outside < std::numeric_limits<int>::min() ||
                    outside > std::numeric_limits<int>::max())
                    continue;
                SetOrdProp(group, prop, int(outside));
                const auto kept = GetOrdProp(group, prop);
                if (kept != outside) {
                    EXPECT_TRUE(kept >= range->Min && kept <= range->Max) << outside;
                }
            }
            group->Reset();
        }
    }
    EXPECT_TRUE(seenLimitedSetter);
}

TEST(OptionLimitsTest, NamedSettings) {
    TRadioOptions options;
    const struct {
        const QObject* group;
        const char* property;
        bool nextStart;
        bool readOnly;
    } cases[] = {
        {options.BassOptions(), "Plugins", true, false},
        {options.Startup(), "AutoPlayLast", true, false},
        {options.Display(), "VUMeterRefreshIntervalMS", false, false},
        {options.StateMemory(), "LastVersion", false, true},
        {options.Network(), "UserAgent", false, false},
        {options.Extras(), "DirectoryServers", false, false},
        {options.Extras(), "DirectoryLastServer", false, true},
        {options.Extras(), "Language", true, false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.property);
        EXPECT_EQ(OptionActsAtNextStart(c.group, name), c.nextStart) << c.property;
        EXPECT_EQ(OptionIsReadOnly(c.group, name), c.readOnly) << c.property;
    }
    EXPECT_EQ(OptionIntChoices(options.Extras(), QStringLiteral("SleepTimerMinutes")),
              (QList<int>{0, 15, 30, 60, 90}));
}

} // namespace
