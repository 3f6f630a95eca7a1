/*
 * Checks the station model through its public behaviour: a source's UID can be assigned only once,
 * a source list owns and frees its sources, and a station builds its searchable cache text and its
 * play history. It also checks that the station field, user mode and status enumerations map to
 * display names, column names and sets. TCountingSource counts UIDChanged calls and its own
 * destruction through an outside counter, so ownership can be checked after a list is cleared or
 * goes out of scope. Each test builds its own objects, and PrepareSqlMaps is called before the
 * column-name lookups.
 */
#include "clsStation.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

namespace {

// A source that counts its UIDChanged calls and its destruction.
class TCountingSource : public TSource {
public:
    // The destruction counter is optional; with nullptr the destructor counts nothing, as in the
    // tests where only UIDChanged calls matter.
    TCountingSource(Cardinal uid, int* destroyed = nullptr) : TSource(uid), FDestroyed(destroyed) {}
    ~TCountingSource() override {
        if (FDestroyed != nullptr)
            ++*FDestroyed;
    }
    // Public so the tests can read it directly; it starts at zero and grows by one for each
    // UIDChanged call the base class makes.
    int UIDChangedCalls = 0;

protected:
    // Overrides the base-class hook; which SetUID calls reach it is what UIDIsSetOnce checks.
    void UIDChanged() override { ++UIDChangedCalls; }

private:
    // Not owned: points at a counter in the test's scope, which must outlive this source.
    int* FDestroyed;
};

} // namespace

// A UID passed to the constructor already counts as set, so even re-assigning the same value
// raises; a zero UID counts as unset and takes exactly one SetUID.
TEST(Source, UIDIsSetOnce) {
    TCountingSource preset(5);
    try {
        preset.SetUID(5);
        FAIL() << "re-assigning the same UID must raise";
    } catch (const ERadioError& e) {
        // ClassName reports the exception's class as text, separately from the message.
        EXPECT_EQ(e.ClassName(), QStringLiteral("ERadioError"));
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot set source ID to 5. Source ID already set as 5"));
    }
    EXPECT_EQ(preset.UIDChangedCalls, 0); // the constructor's UID does not notify

    TCountingSource fresh(0);
    // Only this first assignment on a zero UID triggers UIDChanged, taking the count from 0 to 1.
    fresh.SetUID(7);
    EXPECT_EQ(fresh.UID(), 7u);
    EXPECT_EQ(fresh.UIDChangedCalls, 1);
    try {
        // The failed assignment must leave both the UID (7) and the notification count (1)
        // unchanged, as checked below.
        fresh.SetUID(9);
        FAIL() << "a second assignment must raise";
    } catch (const ERadioError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot set source ID to 9. Source ID already set as 7"));
    }
    EXPECT_EQ(fresh.UID(), 7u);
    EXPECT_EQ(fresh.UIDChangedCalls, 1);
}

// The playlist format follows from the address: .m3u gives plM3u, an address without an extension
// gives plNone, and .pls gives plPls.
TEST(Source, LocationIsTrimmedAndPlaylistFormatCachedUntilItChanges) {
    TSource s;
    // Surrounding spaces are stripped before the address is stored or inspected.
    s.SetLocation(QStringLiteral("  http://h/radio.m3u  "));
    EXPECT_EQ(s.Location(), QStringLiteral("http://h/radio.m3u"));
    EXPECT_EQ(s.PlaylistFormat(), plM3u);
    EXPECT_TRUE(s.IsPlayList());

    s.SetLocation(QStringLiteral("http://h/stream"));
    EXPECT_EQ(s.PlaylistFormat(), plNone); // detected again for the new address
    EXPECT_FALSE(s.IsPlayList());

    s.SetPlaylistFormat(plAsx); // an explicit format wins over the address ...
    EXPECT_EQ(s.PlaylistFormat(), plAsx);
    s.SetLocation(QStringLiteral("http://h/x.pls")); // ... until the address is set again
    EXPECT_EQ(s.PlaylistFormat(), plPls);
}

// DirectAdd returns the new item's index, so adding UIDs 1, 2 and 3 yields 0, 1 and 2; Clear
// destroys the items, and indices start again at 0.
TEST(SourceList, OwnsItsSourcesInInsertionOrder) {
    int destroyed = 0;
    {
        TSourceList list;
        for (Cardinal uid = 1; uid <= 3; ++uid)
            EXPECT_EQ(list.DirectAdd(std::make_unique<TCountingSource>(uid, &destroyed)),
                      Integer(uid - 1));
        list.Clear();
        EXPECT_EQ(destroyed, 3);
        EXPECT_EQ(list.Count(), 0);

        EXPECT_EQ(list.DirectAdd(std::make_unique<TCountingSource>(4, &destroyed)), 0);
        // The overload taking an address and numbers builds the source itself: here UID 12,
        // bitrate 128 and error count 2, with the tab and spaces trimmed as in SetLocation.
        EXPECT_EQ(list.DirectAdd(12, QStringLiteral(" http://h/b.pls\t"), 128, 2), 1);
        EXPECT_EQ(list.DirectAdd(12, QStringLiteral("http://h/b.pls"), 64, 0),
                  2); // duplicates kept
        EXPECT_EQ(list.Count(), 3);
        const TSource& b = list.Items(1);
        EXPECT_EQ(b.UID(), 12u);
        EXPECT_EQ(b.Location(), QStringLiteral("http://h/b.pls"));
        EXPECT_EQ(b.Bitrate(), 128);
        EXPECT_EQ(b.ErrorCount(), 2);
        EXPECT_EQ(list[0].UID(), 4u);

        // Items checks its index against 0..Count-1 and raises EListError outside that range; an
        // empty pointer raises ERadioError and adds nothing, so Count stays 3.
        EXPECT_THROW(list.Items(3), EListError);
        EXPECT_THROW(list.Items(-1), EListError);
        EXPECT_THROW(list.DirectAdd(std::unique_ptr<TSource>()), ERadioError);
        EXPECT_EQ(list.Count(), 3);
    }
    EXPECT_EQ(destroyed, 4); // the list's destruction frees the rest
}

// A default station has UID 0 and is not stored in the database; a UID passed to the constructor
// (42 below) marks it as stored.
TEST(Station, NewStationsAndTheNullStation) {
    const TStation fresh;
    EXPECT_EQ(fresh.UID(), 0u);
    EXPECT_FALSE(fresh.StoredInDB());
    EXPECT_EQ(fresh.UserMode(), umBuiltIn);
    EXPECT_EQ(fresh.Status(), ssNormal);
    EXPECT_EQ(fresh.History().LastVolume().Packed(), 0u);
    EXPECT_EQ(fresh.Sources().Count(), 0);
    EXPECT_EQ(fresh.CacheText(), QString());

    EXPECT_TRUE(TStation(42).StoredInDB());

    // TNullStation stands for no selection: it is not stored and shows a fixed placeholder name.
    const TNullStation none;
    EXPECT_FALSE(none.StoredInDB());
    EXPECT_EQ(none.Name(), QStringLiteral("(no station)"));
}

// Empty fields are skipped, so no doubled tabs appear: with only a name and a memo the text is the
// name, a tab and the memo. The full case shows the fixed order: name, website, tagline, genre,
// network, language, region, country, area, city, memo.
TEST(Station, CacheTextJoinsTheNonEmptyTextsWithTabs) {
    TStation s(3);
    s.SetName(QStringLiteral("Radio One"));
    s.UserInfo().SetMemo(QStringLiteral("my note"));
    EXPECT_EQ(s.CacheText(), QStringLiteral("Radio One\tmy note"));

    s.SetWebsite(QStringLiteral("http://one"));
    s.SetTagline(QStringLiteral("t"));
    s.SetGenre(QStringLiteral("g"));
    s.SetNetwork(QStringLiteral("n"));
    s.SetLanguage(QStringLiteral("l"));
    s.SetRegion(QStringLiteral("r"));
    s.SetCountry(QStringLiteral("c"));
    s.SetArea(QStringLiteral("a"));
    s.SetCity(QStringLiteral("ci"));
    s.UserInfo().SetRating(4); // not part of the searchable text
    // The user mode, like the rating, is left out of the text.
    s.SetUserMode(umEdited);
    EXPECT_EQ(s.CacheText(),
              QStringLiteral("Radio One\thttp://one\tt\tg\tn\tl\tr\tc\ta\tci\tmy note"));

    TStation onlyCity;
    onlyCity.SetCity(QStringLiteral("Oslo"));
    EXPECT_EQ(onlyCity.CacheText(), QStringLiteral("Oslo"));
}

// Play time is counted in whole seconds, so 90.6 s adds 90 and takes the total from 100 to 190;
// starting raises the play count, and stopping only updates the time and the last-played moment.
TEST(Station, PlaybackStartAndStopUpdateTheHistory) {
    const TDateTime start = EncodeDateTime(2026, 5, 1, 20, 0, 0);
    const TDateTime stop = EncodeDateTime(2026, 5, 1, 20, 1, 30, 600); // 90.6 s later
    TStation s(1);
    s.History().SetPlayCount(2);
    s.History().SetPlayTime(100);
    s.PlaybackStarted(start);
    EXPECT_EQ(s.History().PlayCount(), 3);
    EXPECT_EQ(s.History().LastPlayed(), start);
    s.PlaybackStopped(stop);
    EXPECT_EQ(s.History().PlayCount(), 3);
    EXPECT_EQ(s.History().PlayTime(), 190);
    EXPECT_EQ(s.History().LastPlayed(), stop);

    // A clock that went back still counts the distance, not a negative time.
    s.PlaybackStarted(stop);
    // The stop lies 10 s before the start, and 10 s is still added: 190 becomes 200.
    s.PlaybackStopped(stop - 10.0 / 86400.0);
    EXPECT_EQ(s.History().PlayTime(), 200);

    // Without a start the distance to day 0 is huge: the total saturates instead of wrapping.
    TStation never;
    never.PlaybackStopped(stop);
    EXPECT_EQ(never.History().PlayTime(), INT32_MAX);

    TStation live; // the default is the current time
    live.PlaybackStarted();
    // Only a loose lower bound is checked, ten years (in days) before the fixed stop time, because
    // the real clock value is not known.
    EXPECT_GT(live.History().LastPlayed(), stop - 365.0 * 10);
}

// Every field must have a display name; each column name is the lowercased display name except in
// the cases listed, and sfSourceCount maps to a marker that is no real column.
TEST(StationField, NamesAndColumns) {
    PrepareSqlMaps();
    PrepareSqlMaps(); // a second call is harmless
    for (int f = 0; f < StationFieldCount; ++f) {
        const TStationField field = TStationField(f);
        const QString display = StationFieldDisplayName(field);
        ASSERT_FALSE(display.isEmpty()) << f;
        const QString column = StationFieldColumnName(field);
        switch (field) {
        case sfUID:
            EXPECT_EQ(column, QStringLiteral("suid"));
            break;
        case sfWebsite:
            EXPECT_EQ(column, QStringLiteral("url"));
            break;
        case sfDateLastPlayed:
            EXPECT_EQ(column, QStringLiteral("lastplayed"));
            break;
        case sfSourceCount:
            EXPECT_EQ(column, QStringLiteral("NOT_A_COLUMN"));
            break;
        default: // every other column is the display name in lower case
            EXPECT_EQ(column, display.toLower()) << f;
        }
    }
    EXPECT_EQ(StationFieldDisplayName(sfDateLastPlayed), QStringLiteral("DateLastPlayed"));
    // An index past the last field gives an empty column name instead of raising.
    EXPECT_EQ(StationFieldColumnName(TStationField(31)), QString());

    EXPECT_EQ(UserModeDisplayName(umBuiltIn), QStringLiteral("Built-in"));
    EXPECT_EQ(UserModeDisplayName(umAdded), QStringLiteral("Added"));
    EXPECT_EQ(StationStatusDisplayName(ssHidden), QStringLiteral("Hidden"));

    // Stored by name in the options file.
    EXPECT_EQ(QMetaEnum::fromType<TStationField>().keyToValue("sfGenre"), sfGenre);
    // QMetaEnum converts these enums in both directions, so they must stay registered with Qt's
    // meta-object system, and their key names carry meaning.
    EXPECT_STREQ(QMetaEnum::fromType<TUserMode>().valueToKey(umEdited), "umEdited");
    EXPECT_STREQ(QMetaEnum::fromType<TStationStatus>().valueToKey(ssHidden), "ssHidden");
}

// Range includes both of its ends, Include and Exclude change a single member, and set equality
// ignores the order of the initializer list, as the last check shows.
TEST(StationField, Sets) {
    TStationFields set = TStationFields::Range(sfName, sfCity);
    EXPECT_TRUE(set.Contains(sfName));
    EXPECT_TRUE(set.Contains(sfCity));
    EXPECT_FALSE(set.Contains(sfUID));
    EXPECT_FALSE(set.Contains(sfRating));
    set.Include(sfSourceCount);
    set.Exclude(sfName);
    EXPECT_TRUE(set.Contains(sfSourceCount));
    EXPECT_FALSE(set.Contains(sfName));
    EXPECT_TRUE(TStationFields().IsEmpty());
    EXPECT_TRUE(TStationFields::All().Contains(sfSourceCount));
    EXPECT_EQ((TStationFields{sfUID} | TStationFields{sfMemo}), (TStationFields{sfMemo, sfUID}));
}
