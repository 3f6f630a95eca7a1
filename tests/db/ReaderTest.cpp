// Loading stations, menus, the header and random picks.

#include "DbTestSupport.h"

#include "clsStationStub.h"
#include "clsUIDList.h"

#include <sqlite3.h>

using namespace dbtest;

namespace {

// Tests the station, auxiliary, header and random readers; the helpers below write rows straight
// into tables so a test controls exactly which rows exist.
class ReaderTest : public CatalogueTest {
protected:
    TStationDBReader& Stations() { return rdb.Reader().Stations(); }

    // Replaces the station's history row with raw values in the column order suid, last played,
    // play count, play time, packed volume, so tests can store played rows, unplayed rows and
    // out-of-range volumes directly.
    void SetHistory(Cardinal uid, double lastPlayed, Integer count, Integer time, qint64 volume) {
        auto s = Conn()->Prepare(QStringLiteral("INSERT OR REPLACE INTO [history] VALUES (?, ?, "
                                                "?, ?, ?);"));
        s->BindCardinal(1, uid);
        s->BindDouble(2, lastPlayed);
        s->BindInteger(3, count);
        s->BindInteger(4, time);
        s->BindCardinal(5, Cardinal(volume));
        s->Execute();
    }
    // Writes a user row with an empty memo, zero rating and the given favourite flag, replacing
    // any earlier one.
    void SetFavorite(Cardinal uid, bool favorite = true) {
        auto s = Conn()->Prepare(QStringLiteral("INSERT OR REPLACE INTO [user] VALUES (?, '', 0, "
                                                "?);"));
        s->BindCardinal(1, uid);
        s->BindInteger(2, favorite ? 1 : 0);
        s->Execute();
    }
    // Stores a station without user or history rows.
    void StoreMainOnly(const TStation& station) {
        // The writer is attached only for these two calls and detached again; the station gets
        // main and source rows but no user or history row.
        auto* w = rdb.Writer().AttachWriter<TDistribRadioDBStationWriter>();
        w->StationMain(station);
        w->StationSources(station);
        rdb.Writer().DetachWriter(w);
    }
    // Gives the stubs' UIDs in list order, which is the order the menu tests compare.
    QList<Cardinal> UIDs(const TStationStubList& stubs) {
        QList<Cardinal> result;
        for (Integer i = 0; i < stubs.Count(); ++i)
            result << stubs[i].UID();
        return result;
    }
};

// Fills every station field plus user and history data, stores it, and expects StationComplete
// with true to return all of it.
TEST_F(ReaderTest, StationCompleteReadsEveryTable) {
    auto station = MakeStation({7,
                                QStringLiteral("Radio Seven"),
                                {QStringLiteral("http://a/1"), QStringLiteral("http://a/2.pls")},
                                40});
    station->SetWebsite(QStringLiteral("http://seven.example"));
    station->SetTagline(QStringLiteral("all day"));
    station->SetGenre(QStringLiteral("Jazz"));
    station->SetRegion(QStringLiteral("Europe"));
    station->SetCountry(QStringLiteral("Ireland"));
    station->SetLanguage(QStringLiteral("English"));
    station->SetNetwork(QStringLiteral("Net"));
    station->SetCity(QStringLiteral("Cork"));
    station->SetArea(QStringLiteral("Munster"));
    station->SetStatus(ssHidden);
    station->SetUserMode(umEdited);
    station->SetDateAdded(46000.5);
    station->UserInfo().SetMemo(QStringLiteral("note"));
    station->UserInfo().SetRating(4);
    station->UserInfo().SetIsFavorite(true);
    station->History().SetLastPlayed(46001.25);
    station->History().SetPlayCount(3);
    station->History().SetPlayTime(600);
    station->History().SetLastVolume(TCompoundVolume(30, 80));
    Store(*station);

    std::unique_ptr<TStation> read;
    ASSERT_TRUE(Stations().StationComplete(7, true, read));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->UID(), 7u);
    EXPECT_EQ(read->Name(), station->Name());
    EXPECT_EQ(read->Website(), station->Website());
    EXPECT_EQ(read->Tagline(), station->Tagline());
    EXPECT_EQ(read->Genre(), station->Genre());
    EXPECT_EQ(read->Region(), station->Region());
    EXPECT_EQ(read->Country(), station->Country());
    EXPECT_EQ(read->Language(), station->Language());
    EXPECT_EQ(read->Network(), station->Network());
    EXPECT_EQ(read->City(), station->City());
    EXPECT_EQ(read->Area(), station->Area());
    EXPECT_EQ(read->Status(), ssHidden);
    EXPECT_EQ(read->UserMode(), umEdited);
    EXPECT_EQ(read->DateAdded(), 46000.5);
    EXPECT_EQ(read->UserInfo().Memo(), QStringLiteral("note"));
    EXPECT_EQ(read->UserInfo().Rating(), 4);
    EXPECT_TRUE(read->UserInfo().IsFavorite());
    EXPECT_EQ(read->History().LastPlayed(), 46001.25);
    EXPECT_EQ(read->History().PlayCount(), 3);
    EXPECT_EQ(read->History().PlayTime(), 600);
    EXPECT_EQ(read->History().LastVolume(), TCompoundVolume(30, 80));
    ASSERT_EQ(read->Sources().Count(), 2);
    // Sources keep their stored UIDs: firstSource 40, then 41 for the second location; the bitrate
    // of 128 comes from MakeStation, as the test sets none.
    EXPECT_EQ(read->Sources()[0].UID(), 40u);
    EXPECT_EQ(read->Sources()[0].Location(), QStringLiteral("http://a/1"));
    EXPECT_EQ(read->Sources()[0].Bitrate(), 128);
    EXPECT_EQ(read->Sources()[1].UID(), 41u);
}

// With no user or history row, the reader still returns true and fills zero defaults.
TEST_F(ReaderTest, StationWithoutUserOrHistoryRowsHasDefaults) {
    StoreMainOnly(*MakeStation({3, QStringLiteral("Bare")}));
    std::unique_ptr<TStation> read;
    ASSERT_TRUE(Stations().StationComplete(3, false, read));
    EXPECT_EQ(read->Name(), QStringLiteral("Bare"));
    EXPECT_EQ(read->UserInfo().Rating(), 0);
    EXPECT_FALSE(read->UserInfo().IsFavorite());
    EXPECT_TRUE(read->UserInfo().Memo().isEmpty());
    EXPECT_EQ(read->History().PlayCount(), 0);
    EXPECT_EQ(read->History().LastPlayed(), 0.0);
    EXPECT_EQ(read->History().LastVolume().Packed(), 0u);
}

TEST_F(ReaderTest, MissingStationsLeaveNoObject) {
    StoreNumbered(1);
    auto keep = std::make_unique<TStation>(99);
    TStation* kept = keep.get();
    // The pointer overload returns false in both cases but differs: UID 0 leaves the passed object
    // as it was, while an unknown UID 5 resets it to empty.
    EXPECT_FALSE(Stations().StationMain(0, keep));
    EXPECT_EQ(keep.get(), kept); // UID 0 does not touch the variable
    EXPECT_FALSE(Stations().StationMain(5, keep));
    EXPECT_FALSE(keep);
    keep = std::make_unique<TStation>(99);
    EXPECT_FALSE(Stations().StationComplete(5, true, keep));
    EXPECT_FALSE(keep);
    EXPECT_TRUE(Stations().Exists(1));
    EXPECT_FALSE(Stations().Exists(5));

    TStation unstored(5);
    unstored.SetName(QStringLiteral("unchanged"));
    // The reference overload returns false for an unknown UID and leaves the object's fields
    // untouched.
    EXPECT_FALSE(Stations().StationMain(unstored));
    EXPECT_EQ(unstored.Name(), QStringLiteral("unchanged"));
}

TEST_F(ReaderTest, SourcesForReplacesTheList) {
    Store(*MakeStation({1, QStringLiteral("One"), {QStringLiteral("http://a/1")}, 1}));
    StoreMainOnly(*MakeStation({2, QStringLiteral("No sources")}));
    TStation one(1);
    one.Sources().DirectAdd(500, QStringLiteral("http://old/1"), 0, 0);
    one.Sources().DirectAdd(501, QStringLiteral("http://old/2"), 0, 0);
    // SourcesFor clears the station's list and loads the stored sources; here the two old entries
    // give way to the one stored address, and the call returns true.
    EXPECT_TRUE(Stations().SourcesFor(one));
    ASSERT_EQ(one.Sources().Count(), 1);
    EXPECT_EQ(one.Sources()[0].Location(), QStringLiteral("http://a/1"));

    TStation two(2);
    two.Sources().DirectAdd(502, QStringLiteral("http://old/3"), 0, 0);
    // A stored station without sources gives false and an emptied list.
    EXPECT_FALSE(Stations().SourcesFor(two));
    EXPECT_EQ(two.Sources().Count(), 0);

    TStation unstored(0);
    unstored.Sources().DirectAdd(0, QStringLiteral("http://kept"), 0, 0);
    // UID 0 gives false and the list is kept as it was.
    EXPECT_FALSE(Stations().SourcesFor(unstored));
    EXPECT_EQ(unstored.Sources().Count(), 1);
}

// The packed volume holds the channel in the upper 16 bits and the global volume in the lower;
// each half is clamped to 100 on reading, so 0xFFFF reads as 100 and 500 << 16 gives channel 100
// with global 0.
TEST_F(ReaderTest, LastVolumeHalvesAreClampedOnReading) {
    StoreMainOnly(*MakeStation({1, QStringLiteral("One")}));
    const struct {
        qint64 packed;
        Integer global;
        Integer channel;
    } cases[] = {
        {(50 << 16) | 100, 100, 50},
        {qint64(500) << 16, 0, 100},
        {(20 << 16) | 0xFFFF, 100, 20},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        SetHistory(1, 0, 0, 0, c.packed);
        TStation station(1);
        Stations().History(station);
        EXPECT_EQ(station.History().LastVolume().GlobalVolume().Position(), c.global) << c.packed;
        EXPECT_EQ(station.History().LastVolume().ChannelVolume().Position(), c.channel) << c.packed;
    }
}

TEST_F(ReaderTest, UIDListsAndStationLists) {
    StoreNumbered(4);
    TUIDList all;
    // AllStationUIDs returns the UIDs in ascending order.
    Stations().AllStationUIDs(all);
    EXPECT_EQ(std::vector<Cardinal>(all.begin(), all.end()), (std::vector<Cardinal>{1, 2, 3, 4}));

    TUIDList wanted;
    for (Cardinal uid : {3u, 9u, 1u, 3u})
        wanted.Add(uid);
    std::vector<std::unique_ptr<TStation>> list;
    // StationListFromUIDs follows the wanted order, drops 9, which has no station, and keeps the
    // second 3, giving three objects with main rows only.
    Stations().StationListFromUIDs(wanted, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name(), QStringLiteral("Station 3"));
    EXPECT_EQ(list[1]->Name(), QStringLiteral("Station 1"));
    EXPECT_EQ(list[2]->UID(), 3u);
    EXPECT_EQ(list[0]->Sources().Count(), 0); // main rows only
}

// A consumer throws in the middle of stepping; TStatementResetter has to reset the statement as
// the exception leaves its scope.
TEST_F(ReaderTest, QueryStoppedByAnErrorLeavesNoStatementRunning) {
    StoreNumbered(3);
    TUIDList uids;
    Stations().AllStationUIDs(uids);
    auto s = Conn()->Prepare(QStringLiteral("SELECT [suid] FROM [stations];"));
    EXPECT_THROW(
        {
            TStatementResetter resetter(s.get());
            while (s->Step())
                throw ERadioDBError(QStringLiteral("the row's consumer failed"));
        },
        ERadioDBError);
    sqlite3* handle = Conn()->Handle();
    // Walks every prepared statement on the connection and expects none to be still busy.
    for (sqlite3_stmt* p = sqlite3_next_stmt(handle, nullptr); p; p = sqlite3_next_stmt(handle, p))
        EXPECT_FALSE(sqlite3_stmt_busy(p)) << sqlite3_sql(p);
    // With no statement running, another connection can take the write lock at once.
    TSQLiteDatabase other(filename, TSQLiteDatabase::omReadWrite);
    EXPECT_NO_THROW(other.ExecSQL(QStringLiteral("BEGIN EXCLUSIVE;")));
    other.ExecSQL(QStringLiteral("COMMIT;"));
}

// The menu example: three played favourites whose names sort first, twenty unplayed ones.
TEST_F(ReaderTest, FavoritesMenuFillsUpToTheLimit) {
    // Twenty-three favourites named Fav 01 to Fav 23, so name order equals UID order, stored in
    // one transaction.
    rdb.StartTransaction();
    for (Cardinal uid = 1; uid <= 23; ++uid) {
        Store(*MakeStation({uid,
                            QStringLiteral("Fav %1").arg(uid, 2, 10, QLatin1Char('0')),
                            {QStringLiteral("http://f/%1").arg(uid)},
                            uid}));
        SetFavorite(uid);
    }
    // Stored history rows have zero values; only 1..3 count as played.
    Conn()->ExecSQL(QStringLiteral("DELETE FROM [history] WHERE [suid] > 3;"));
    // The played ones differ in each measure: last played 2 > 3 > 1, play count 3 (9) > 1 (5) > 2
    // (1), play time 2 (30) > 3 (20) > 1 (10).
    SetHistory(1, 46000.0, 5, 10, 0);
    SetHistory(2, 46002.0, 1, 30, 0);
    SetHistory(3, 46001.0, 9, 20, 0);
    // This name sorts before all others, so its absence shows that only favourites are listed.
    Store(*MakeStation(
        {30, QStringLiteral("Aaa not a favourite"), {QStringLiteral("http://n/1")}, 100}));
    SetFavorite(30, false);
    rdb.Commit();

    TAuxiliaryDBReader& aux = rdb.Reader().Auxiliary();
    const struct {
        THistoryPreference method;
        QList<Cardinal> played;
    } cases[] = {
        {hpMostRecent, {2, 3, 1}},
        {hpMostPlayed, {3, 1, 2}},
        {hpLongestPlayed, {2, 3, 1}},
    };
    // For each measure, the three played favourites come first in that measure's order, then
    // unplayed favourites by name fill the rest: a limit of 10 minus 3 leaves 7, UIDs 4 to 10.
    for (const auto& c : cases) {
        TStationStubList stubs(50);
        aux.FavoritesMenu(stubs, c.method, 10);
        const QList<Cardinal> got = UIDs(stubs);
        ASSERT_EQ(got.size(), 10) << int(c.method);
        EXPECT_EQ(got.mid(0, 3), c.played) << int(c.method);
        EXPECT_EQ(got.mid(3), (QList<Cardinal>{4, 5, 6, 7, 8, 9, 10}));
    }

    // More room than favourites: every favourite once.
    TStationStubList all(50);
    aux.FavoritesMenu(all, hpMostRecent, 40);
    EXPECT_EQ(all.Count(), 23);
    // A limit reached by the played ones alone.
    TStationStubList two(50);
    // With a limit of 2, the two most recent, 2 and 3, fill the list and 1 is cut.
    aux.FavoritesMenu(two, hpMostRecent, 2);
    EXPECT_EQ(UIDs(two), (QList<Cardinal>{2, 3}));
}

// Only played stations: the empty history row the import writes for every station (here "S0")
// must not fill the menu with stations nobody played.
TEST_F(ReaderTest, HistoryMenuOrdersPlayedStations) {
    rdb.StartTransaction();
    // Names run S1 to S4, and S0 for UID 5 through uid % 5, so station 5 would sort first by name
    // if unplayed rows were listed.
    for (Cardinal uid = 1; uid <= 5; ++uid)
        StoreMainOnly(*MakeStation({uid, QStringLiteral("S%1").arg(uid % 5)}));
    rdb.Commit();
    // Station 3 has no history row and station 5 an all-zero one; neither appears in any case.
    SetHistory(1, 46000.0, 2, 100, 0);
    SetHistory(2, 46003.0, 2, 50, 0);
    SetHistory(4, 46001.0, 7, 50, 0);
    SetHistory(5, 0.0, 0, 0, 0);
    TAuxiliaryDBReader& aux = rdb.Reader().Auxiliary();
    // Most recent gives 2 (46003), 4, 1; most played gives 4 with 7, then 1 and 2 tied at 2 in
    // name order S1, S2; longest gives 1 with 100, then 2 and 4 tied at 50 with S2 first, and the
    // limit of 2 cuts 4.
    const struct {
        THistoryPreference method;
        Integer limit;
        QList<Cardinal> expected;
    } cases[] = {
        {hpMostRecent, 10, {2, 4, 1}},
        {hpMostPlayed, 10, {4, 1, 2}}, // ties by name
        {hpLongestPlayed, 2, {1, 2}},
    };
    for (const auto& c : cases) {
        TStationStubList stubs(50);
        aux.HistoryMenu(stubs, c.method, c.limit);
        EXPECT_EQ(UIDs(stubs), c.expected) << int(c.method);
    }
}

// A history row that was never played (the import writes one for every station) is not a
// played station; there is no limit.
TEST_F(ReaderTest, PlayedStationsLeaveOutUnplayedHistoryRows) {
    rdb.StartTransaction();
    for (Cardinal uid = 1; uid <= 4; ++uid)
        StoreMainOnly(*MakeStation({uid, QStringLiteral("S%1").arg(uid)}));
    rdb.Commit();
    SetHistory(1, 46000.0, 2, 100, 0);
    SetHistory(2, 0.0, 0, 0, 0);     // never played
    SetHistory(3, 46002.0, 0, 0, 0); // started, stopped at once
    SetHistory(4, 46001.0, 7, 50, 0);
    TStationStubList stubs(50);
    // Station 3, with a last-played time but zero play count, is listed first as the most recent;
    // station 2, all zeros, is left out.
    rdb.Reader().Auxiliary().PlayedStations(stubs, hpMostRecent);
    EXPECT_EQ(UIDs(stubs), (QList<Cardinal>{3, 4, 1}));
}

// The History menu is built at every start: it reads the played stations' rows, not the whole
// catalogue (each station already has its empty history row here, as after an import), whatever
// the order and the limit.
TEST_F(ReaderTest, PlayedStationsAreReadWithoutWalkingTheCatalogue) {
    // 3000 stations make a file of more than 300 pages, and only 17 and 2900 are played.
    StoreNumbered(3000);
    SetHistory(17, 46000.0, 2, 100, 0);
    SetHistory(2900, 46001.0, 1, 50, 0);
    sqlite3* handle = Conn()->Handle();
    const int catalogue = Conn()->PragmaValue(QStringLiteral("page_count")).toInt();
    ASSERT_GT(catalogue, 300);

    TAuxiliaryDBReader& aux = rdb.Reader().Auxiliary();
    for (THistoryPreference method : {hpMostRecent, hpMostPlayed, hpLongestPlayed})
        for (Integer limit : {5, 20, 100, -1}) {
            sqlite3_db_release_memory(handle); // a cold page cache, as at start-up
            int read = 0, unused = 0;
            // With reset flag 1, this call zeroes the cache-miss counter; the second call reads
            // the misses the query caused. A limit of -1 selects PlayedStations instead of
            // HistoryMenu.
            sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &read, &unused, 1);
            TStationStubList stubs(50);
            if (limit < 0)
                aux.PlayedStations(stubs, method);
            else
                aux.HistoryMenu(stubs, method, limit);
            sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &read, &unused, 1);
            EXPECT_EQ(stubs.Count(), 2) << int(method) << " limit " << limit;
            // Fewer than 30 page reads out of more than 300 show that the query did not scan the
            // catalogue.
            EXPECT_LT(read, 30) << "pages read of " << catalogue << ", " << int(method) << " limit "
                                << limit;
        }
}

TEST_F(ReaderTest, HeaderValues) {
    THeaderDBReader& header = rdb.Reader().Header();
    // ValueOf takes either the key text or the hk constant; the stored keys are lower case, as the
    // sorted list shows.
    EXPECT_EQ(header.ValueOf(QStringLiteral("DB-VERSION")), QStringLiteral("1.0"));
    EXPECT_EQ(header.ValueOf(hkDBVersion), QStringLiteral("1.0"));
    EXPECT_EQ(header.Note(), QStringLiteral("Quorvanel Radio database"));
    EXPECT_TRUE(header.ValueOf(QStringLiteral("no such key")).isEmpty());
    QStringList keys{QStringLiteral("kept")};
    // AllKeys adds to "kept" instead of replacing it, so the sorted list holds seven keys.
    header.AllKeys(keys); // appends, in the engine's order
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("db-created-on"), QStringLiteral("db-id"),
                                 QStringLiteral("db-updated-on"), QStringLiteral("db-version"),
                                 QStringLiteral("kept"), QStringLiteral("last-station-uid"),
                                 QStringLiteral("note")}));

    EXPECT_EQ(header.ValueOf(hkLastStationUID), QStringLiteral("0"));
    const struct {
        const char* stored;
        Cardinal uid;
    } cases[] = {{"17", 17}, {"abc", 0}, {"", 0}, {"-4", 0}};
    // LastPlayedStationUID parses the stored text and gives 0 for non-numeric, empty or negative
    // values; "17" gives 17 and "-4" gives 0.
    for (const auto& c : cases) {
        rdb.Writer().Header().SetValueOf(hkLastStationUID, QString::fromLatin1(c.stored));
        EXPECT_EQ(header.LastPlayedStationUID(), c.uid) << c.stored;
    }
    // With the header table emptied, LastPlayedStationUID is 0 and DBVersion is a default
    // TVersion.
    Conn()->ExecSQL(QStringLiteral("DELETE FROM [radio];"));
    EXPECT_EQ(header.LastPlayedStationUID(), 0u);
    EXPECT_EQ(header.DBVersion(), TVersion());
}

TEST_F(ReaderTest, RandomStationIsAnExistingOne) {
    // Attached for this test only and detached at its end.
    auto* random = rdb.Reader().AttachReader<TRandomDBReader>();
    EXPECT_EQ(random->RandomStationUID(), 0u); // empty catalogue

    rdb.StartTransaction();
    for (Cardinal uid : {5u, 9u, 12u})
        StoreMainOnly(*MakeStation({uid, QStringLiteral("S%1").arg(uid)}));
    rdb.Commit();
    for (int i = 0; i < 50; ++i) {
        const Cardinal uid = random->RandomStationUID();
        // 0 is accepted as well, so the test only rules out UIDs that were never stored.
        EXPECT_TRUE(uid == 0 || uid == 5 || uid == 9 || uid == 12) << uid;
    }
    rdb.Reader().DetachReader(random);
}

} // namespace
