// Changing the catalogue: run-time station data, header keys, deletions, maintenance and the
// insertion of complete stations.

#include "DbTestSupport.h"

#include "clsResultInfo.h"
#include "clsUIDList.h"

using namespace dbtest;

namespace {

// Fixture on the catalogue test base, adding a shortcut to the station writer and a row counter
// for one station's rows in any table.
class WriterTest : public CatalogueTest {
protected:
    TRadioDBStationWriter& StationWriter() { return rdb.Writer().Station(); }
    // Counts the rows of `table` whose [suid] equals `uid`; both are formatted straight into the
    // SQL text, so `table` must be a plain table name.
    Integer Rows(const QString& table, Cardinal uid) {
        return ScalarInt(
            Conn(),
            QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [suid] = %2;").arg(table).arg(uid));
    }
};

// A favourite change writes memo and rating along with the flag, and switching the flag off
// replaces that row rather than adding a second one.
TEST_F(WriterTest, FavouriteToggleWritesTheWholeUserRow) {
    auto station = MakeStation({1, QStringLiteral("One"), {QStringLiteral("http://a/1")}, 1});
    // Only the main station data is written here, through an attached distribution writer that is
    // detached again, so the station starts with no user row.
    auto* w = rdb.Writer().AttachWriter<TDistribRadioDBStationWriter>();
    w->StationMain(*station);
    rdb.Writer().DetachWriter(w);
    ASSERT_EQ(Rows(QStringLiteral("user"), 1), 0);

    station->UserInfo().SetMemo(QStringLiteral("memo"));
    station->UserInfo().SetRating(3);
    station->UserInfo().SetIsFavorite(true);
    // Only sfIsFavorite is named, yet the expected row carries the memo and rating set above: the
    // whole user group is written from the station object.
    StationWriter().StationChanges(*station, {sfIsFavorite});
    EXPECT_EQ(Scalar(Conn(), QStringLiteral("SELECT [memo] || '/' || [rating] || '/' || "
                                            "[isfavorite] FROM [user] WHERE [suid] = 1;")),
              QStringLiteral("memo/3/1"));
    station->UserInfo().SetIsFavorite(false);
    StationWriter().StationChanges(*station, {sfIsFavorite});
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT [isfavorite] FROM [user];")), 0);
    // Still a single row after two writes, because each write is an INSERT OR REPLACE keyed on the
    // station.
    EXPECT_EQ(Rows(QStringLiteral("user"), 1), 1);
}

// Each field set maps to the tables it belongs to. Main-station fields write no table at all,
// fields from both groups write user before history, and every call is wrapped in its own
// transaction, even an empty one.
TEST_F(WriterTest, StationChangesWritesTheGroupsOfTheChangedFields) {
    Store(*MakeStation({1, QStringLiteral("One")}));
    auto station = MakeStation({1, QStringLiteral("Renamed")});
    station->UserInfo().SetRating(5);
    station->History().SetPlayCount(8);
    station->History().SetLastVolume(TCompoundVolume(30, 80));
    TStatementTrace trace(Conn());

    const struct {
        TStationFields fields;
        QStringList written;
    } cases[] = {
        {{sfName, sfGenre, sfStatus, sfSourceCount}, {}},
        {{sfPlayCount, sfRating}, {QStringLiteral("user"), QStringLiteral("history")}},
        {{sfMemo}, {QStringLiteral("user")}},
        {{sfLastVolume, sfDateLastPlayed}, {QStringLiteral("history")}},
    };
    for (const auto& c : cases) {
        trace.Clear();
        StationWriter().StationChanges(*station, c.fields);
        // The expected trace is a BEGIN, one INSERT OR REPLACE per written table in order, and a
        // COMMIT.
        QStringList expected{QStringLiteral("BEGIN DEFERRED TRANSACTION;")};
        for (const QString& table : c.written)
            expected << QStringLiteral("INSERT OR REPLACE INTO [%1] ").arg(table);
        expected << QStringLiteral("COMMIT TRANSACTION;");
        QStringList got;
        // INSERT statements are cut at their first '(' so only the target table is compared, not
        // the column list or values.
        for (const QString& stmt : trace.Statements())
            got << (stmt.startsWith(QStringLiteral("INSERT")) ? stmt.section(QLatin1Char('('), 0, 0)
                                                              : stmt);
        EXPECT_EQ(got, expected);
    }
    // The stored name stays "One" although the object says "Renamed", which shows that the
    // main-station fields of the first case wrote nothing.
    EXPECT_EQ(Scalar(Conn(), QStringLiteral("SELECT [name] FROM [stations];")),
              QStringLiteral("One"));
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT [rating] FROM [user];")), 5);
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT [playcount] FROM [history];")), 8);
    // The volume is packed with the second value in the high 16 bits and the first in the low
    // ones: (80 << 16) | 30 = 5242910.
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT [lastvolume] FROM [history];")),
              (80 << 16) | 30);
}

// A station with UID 0 counts as unstored: the writer raises ERadioDBError before issuing any
// statement, so not even a BEGIN appears in the trace.
TEST_F(WriterTest, StationChangesOfAnUnstoredStationWritesNothing) {
    TStatementTrace trace(Conn());
    TStation unstored(0);
    try {
        StationWriter().StationChanges(unstored, {sfIsFavorite});
        FAIL() << "an unstored station must raise";
    } catch (const ERadioDBError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TRadioDBStationWriter.StationChanges: Station has "
                                              "not yet been stored in the database."));
    }
    EXPECT_TRUE(trace.Statements().isEmpty());
}

// Nine sources get nine different task results. Those counted as permanent are dropped in one
// maintenance call, and an error for an unknown source UID changes no row.
TEST_F(WriterTest, PermanentSourceErrorsAreDropped) {
    rdb.StartTransaction();
    QStringList locations;
    for (int i = 0; i <= 8; ++i)
        locations << QStringLiteral("http://s/%1").arg(i);
    auto station = MakeStation({1, QStringLiteral("One"), locations, 1});
    // The station and its nine sources are stored inside an explicit transaction that is committed
    // before any error is written.
    Store(*station);
    rdb.Commit();
    // Source UID i + 1 gets task result i.
    for (int i = 0; i <= 8; ++i) {
        TSource& source = station->Sources()[i];
        source.SetErrorCount(i + 10);
        TResultInfo result;
        result.SetAs(TTaskResult(i), 400 + i, QString(), QString());
        StationWriter().SourceError(source, result);
    }
    TSource ghost(77);
    StationWriter().SourceError(ghost, TResultInfo()); // no row: nothing changes
    // Source UID 4 got i = 3: error count 3 + 10 = 13, result 3 and code 400 + 3 = 403.
    EXPECT_EQ(Scalar(Conn(), QStringLiteral("SELECT [errcount] || '/' || [result] || '/' || "
                                            "[errcode] FROM [sources] WHERE [srcuid] = 4;")),
              QStringLiteral("13/3/403"));
    // Five of the nine results count as permanent; the remaining set below shows they are results
    // 1 to 5.
    EXPECT_EQ(rdb.Reader().Counts().SourcesWithPermanentErrors(), 5);

    rdb.Writer().Maintenance().DropSourcesWithPermanentErrors();
    // After the drop, four sources remain, with results 0, 6, 7 and 8, which matches the count of
    // five above.
    EXPECT_EQ(Scalar(Conn(), QStringLiteral("SELECT group_concat([result]) FROM (SELECT [result] "
                                            "FROM [sources] ORDER BY [result]);")),
              QStringLiteral("0,6,7,8"));
}

// Deleting one station clears its rows from all five tables and leaves the other station's row in
// each.
TEST_F(WriterTest, StationCompleteDeletesEveryTable) {
    StoreNumbered(2);
    rdb.Writer().Drop().StationComplete(1);
    for (const char* table : {"stations", "sources", "user", "history", "cache"}) {
        EXPECT_EQ(Rows(QString::fromLatin1(table), 1), 0) << table;
        EXPECT_EQ(Rows(QString::fromLatin1(table), 2), 1) << table;
    }
}

// A trigger makes the third deletion fail. The whole list is then rolled back, so stations 1 and 2
// are back, no transaction is left open, and the engine's message reaches the caller as
// ESQLiteError.
TEST_F(WriterTest, StationsFromUIDListIsAllOrNothing) {
    StoreNumbered(5);
    // Deleting station 3 fails.
    Conn()->ExecSQL(QStringLiteral("CREATE TRIGGER [refuse] BEFORE DELETE ON [stations] WHEN "
                                   "old.suid = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    TUIDList list;
    for (Cardinal uid : {1u, 2u, 3u, 4u})
        list.Add(uid);
    try {
        rdb.Writer().Drop().StationsFromUIDList(list);
        FAIL() << "the third delete must fail";
    } catch (const ESQLiteError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("refused"));
    }
    // The failed batch leaves the connection outside any transaction, so later writers can begin
    // their own.
    EXPECT_EQ(Conn()->TransactionLevel(), 0);
    EXPECT_EQ(rdb.Reader().Counts().Stations(), 5);
    EXPECT_EQ(rdb.Reader().Counts().Sources(), 5);
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [cache];")), 5);

    Conn()->ExecSQL(QStringLiteral("DROP TRIGGER [refuse];"));
    // With the trigger gone, the same list deletes stations 1 to 4, leaving only station 5.
    rdb.Writer().Drop().StationsFromUIDList(list);
    EXPECT_EQ(rdb.Reader().Counts().Stations(), 1);
    EXPECT_TRUE(rdb.Reader().Stations().Exists(5));
}

// Each clear empties only its own table: history keeps its three rows when user is cleared, and
// stations survive both clears.
TEST_F(WriterTest, ClearingUserAndHistoryTables) {
    StoreNumbered(3);
    rdb.Writer().Drop().ClearUserInfoTable();
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [user];")), 0);
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [history];")), 3);
    rdb.Writer().Drop().ClearHistoryTable();
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [history];")), 0);
    EXPECT_EQ(rdb.Reader().Counts().Stations(), 3);
}

TEST_F(WriterTest, ExtraTableIsDroppedWhenPresent) {
    // Called with no extra table present, this must neither throw nor change anything.
    rdb.Writer().Maintenance().DropExtraTable(); // none: nothing happens
    Conn()->ExecSQL(QStringLiteral("CREATE TABLE [extra] ([x]);"));
    // Statements prepared before the schema changed are prepared again by the engine.
    rdb.Writer().Maintenance().DropExtraTable();
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [sqlite_master] WHERE "
                                               "[name] = 'extra';")),
              0);
}

// Writing the same header key twice keeps one row holding the last value, and the whole header
// table holds six rows after these writes.
TEST_F(WriterTest, HeaderRowsAreReplacedNotDuplicated) {
    TRadioDBHeaderWriter& header = rdb.Writer().Header();
    header.SetValueOf(hkNote, QStringLiteral("first"));
    header.SetValueOf(hkNote, QStringLiteral("second"));
    header.LastPlayedStationUID(42);
    EXPECT_EQ(
        ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [radio] WHERE [key] = 'note';")), 1);
    EXPECT_EQ(rdb.Reader().Header().Note(), QStringLiteral("second"));
    EXPECT_EQ(rdb.Reader().Header().LastPlayedStationUID(), 42u);
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [radio];")), 6);
}

// A failed insert rolls back the whole station. A duplicate source location or a duplicate station
// UID each raise ESQLiteError, and neither leaves a station row, a source row or an open
// transaction.
TEST_F(WriterTest, InsertingRejectsDuplicatesAndRollsTheStationBack) {
    Store(*MakeStation({1, QStringLiteral("One"), {QStringLiteral("http://same")}, 1}));
    // Same address: the UNIQUE constraint of sources.location.
    auto second = MakeStation({2, QStringLiteral("Two"), {QStringLiteral("http://same")}, 2});
    try {
        Store(*second);
        FAIL() << "a second station with the same address must fail";
    } catch (const ESQLiteError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("UNIQUE constraint failed: sources.location"));
    }
    EXPECT_FALSE(rdb.Reader().Stations().Exists(2));
    EXPECT_EQ(Conn()->TransactionLevel(), 0);
    // Same station UID.
    EXPECT_THROW(Store(*MakeStation({1, QStringLiteral("Again"), {QStringLiteral("http://x")}, 9})),
                 ESQLiteError);
    EXPECT_EQ(rdb.Reader().Counts().Sources(), 1);
}

// The search cache text joins name, genre, city and memo with tabs and skips unset fields, so a
// name-only station gives just the name with no trailing tabs.
TEST_F(WriterTest, SearchTextJoinsTheFilledFields) {
    auto nameOnly = MakeStation({1, QStringLiteral("Only a name")});
    auto more = MakeStation({2, QStringLiteral("Name")});
    more->SetGenre(QStringLiteral("Rock"));
    more->SetCity(QStringLiteral("Oslo"));
    more->UserInfo().SetMemo(QStringLiteral("memo"));
    Store(*nameOnly);
    Store(*more);
    EXPECT_EQ(Scalar(Conn(), QStringLiteral("SELECT [cachedata] FROM [cache] WHERE [suid] = 1;")),
              QStringLiteral("Only a name"));
    EXPECT_EQ(Scalar(Conn(), QStringLiteral("SELECT [cachedata] FROM [cache] WHERE [suid] = 2;")),
              QStringLiteral("Name\tRock\tOslo\tmemo"));
    // Empty fields are empty texts, not NULL.
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [stations] WHERE [tagline] "
                                               "IS NULL OR [url] IS NULL;")),
              0);
}

// When the caller already holds a transaction, even one opened twice, the writers join it: the
// trace holds a single BEGIN as its first statement and a single COMMIT as its last.
TEST_F(WriterTest, NestedCallerTransactionIsJoined) {
    StoreNumbered(2);
    TStatementTrace trace(Conn());
    rdb.StartTransaction();
    rdb.StartTransaction();
    rdb.Writer().Drop().StationComplete(1);
    auto station = MakeStation({2, QStringLiteral("x")});
    rdb.Writer().Station().StationChanges(*station, {sfRating, sfPlayTime});
    rdb.Commit();
    // Only one COMMIT is traced across both Commit calls, so the nested level does not issue its
    // own.
    rdb.Commit();
    EXPECT_EQ(trace.Statements().count(QStringLiteral("BEGIN DEFERRED TRANSACTION;")), 1);
    EXPECT_EQ(trace.Statements().count(QStringLiteral("COMMIT TRANSACTION;")), 1);
    EXPECT_EQ(trace.Statements().first(), QStringLiteral("BEGIN DEFERRED TRANSACTION;"));
    EXPECT_EQ(trace.Statements().last(), QStringLiteral("COMMIT TRANSACTION;"));
}

} // namespace
