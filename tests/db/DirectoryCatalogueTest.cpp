// The catalogue's link to the station directory: linking by address, what an update may change
// and what it never touches, the change feed's position, batches that fail half way, and a
// catalogue with the extra tables still read as before.

#include "DbTestSupport.h"

#include "clsDirectoryCatalogue.h"
#include "clsRadioDBReader.h"
#include "clsRadioDBWriter.h"
#include "clsSqlite.h"

#include <map>

using namespace dbtest;

namespace {

// Builds a fixed UUID text with n zero-padded to twelve digits, e.g. Uuid(6) gives
// "00000000-0000-4000-8000-000000000006"; change UUIDs use 1000 + n, so they stay apart from
// station UUIDs for n below 1000.
QString Uuid(int n) {
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QChar('0'));
}

// Without a resolved address, the resolved field repeats the given one; tags, homepage and bitrate
// are the same for every entry, so linking can be checked against the genre "jazz, blues" and the
// homepage as website.
TDirectoryStation Directory(int n, const QString& name, const QString& url,
                            const QString& resolved = {}) {
    TDirectoryStation s;
    s.StationUuid = Uuid(n);
    s.ChangeUuid = Uuid(1000 + n);
    s.Name = name;
    s.Url = url;
    s.UrlResolved = resolved.isEmpty() ? url : resolved;
    s.Tags = {"jazz", "blues"};
    s.Homepage = "https://home.example.org/";
    s.Bitrate = 128;
    return s;
}

class DirectoryCatalogueTest : public CatalogueTest {
protected:
    // Seeds UIDs 1 to 5: two plain stations, one added by the user, one edited by the user with
    // favourite and rating 5, and one with no user mode set but with favourite, rating 4 and play
    // count 7, so an update can be checked against each kind of user data.
    void SetUp() override {
        CatalogueTest::SetUp();
        Store(*MakeStation({1, "Built In", {"http://a.example.org/1"}, 1}));
        Store(*MakeStation({2, "By Resolved", {"http://b.example.org/resolved"}, 2}));
        auto added = MakeStation({3, "Mine", {"http://c.example.org/3"}, 3});
        added->SetUserMode(umAdded);
        Store(*added);
        auto edited = MakeStation({4, "My Edit", {"http://d.example.org/4"}, 4});
        edited->SetUserMode(umEdited);
        edited->UserInfo().SetIsFavorite(true);
        edited->UserInfo().SetRating(5);
        Store(*edited);
        auto favorite = MakeStation({5, "Favourite", {"http://e.example.org/5"}, 5});
        favorite->UserInfo().SetIsFavorite(true);
        favorite->UserInfo().SetRating(4);
        favorite->History().SetPlayCount(7);
        Store(*favorite);
    }

    // The EXPECT records a failed load as a test failure without stopping the test, so callers may
    // receive an unfilled pointer.
    std::unique_ptr<TStation> Load(Cardinal uid) {
        std::unique_ptr<TStation> s;
        EXPECT_TRUE(rdb.Reader().Stations().StationComplete(uid, true, s));
        return s;
    }
    // Lists source addresses in stored order; the s check turns a failed load into an empty list.
    QStringList Sources(Cardinal uid) {
        QStringList list;
        auto s = Load(uid);
        for (int i = 0; s && i < s->Sources().Count(); ++i)
            list << s->Sources()[i].Location();
        return list;
    }
};

} // namespace

TEST_F(DirectoryCatalogueTest, FirstUpdateLinksByAddressAndLeavesUserDataAlone) {
    TDirectoryCatalogue link(Conn());
    const QList<TDirectoryStation> batch = {
        Directory(1, "Built In (new name)", "http://a.example.org/1", "http://a2.example.org/1"),
        Directory(2, "By Resolved", "http://b.example.org/given", "http://b.example.org/resolved"),
        Directory(3, "Not Mine", "http://c.example.org/3"),
        Directory(4, "Not My Edit", "http://d.example.org/4"),
        Directory(5, "Favourite Renamed", "http://e.example.org/5"),
        Directory(6, "Only In The Directory", "http://f.example.org/6"),
    };
    // The expected counts follow the seed. Entries 1 to 5 match catalogue stations by address,
    // with entry 2 matching through its resolved address. Entries 3 and 4 count as protected
    // because of their added and edited user modes. Entry 6 matches nothing and, with the flag
    // false, stays unlinked instead of being added.
    const TDirectoryBatchResult r = link.ApplyBatch(batch, false, Uuid(1006));
    EXPECT_EQ(r.Linked, 5);
    EXPECT_EQ(r.Protected, 2);
    EXPECT_EQ(r.Unlinked, 1);
    EXPECT_EQ(r.Added, 0);
    EXPECT_EQ(link.LastChangeUuid(), Uuid(1006));
    EXPECT_EQ(link.StationUuidOf(2), Uuid(2));

    auto builtIn = Load(1);
    EXPECT_EQ(builtIn->Name(), "Built In (new name)");
    EXPECT_EQ(builtIn->Genre(), "jazz, blues");
    EXPECT_EQ(builtIn->Website(), "https://home.example.org/");
    EXPECT_EQ(builtIn->UserMode(), umUpdated);
    // Linking keeps the catalogue's address first and appends the directory's other address; for
    // station 2 the given address is appended behind the resolved one that matched.
    EXPECT_EQ(Sources(1), QStringList({"http://a.example.org/1", "http://a2.example.org/1"}));
    EXPECT_EQ(Sources(2),
              QStringList({"http://b.example.org/resolved", "http://b.example.org/given"}));

    EXPECT_EQ(Load(3)->Name(), "Mine");
    EXPECT_EQ(Load(3)->UserMode(), umAdded);
    auto edited = Load(4);
    EXPECT_EQ(edited->Name(), "My Edit");
    EXPECT_TRUE(edited->UserInfo().IsFavorite());
    EXPECT_EQ(edited->UserInfo().Rating(), 5);
    auto favorite = Load(5);
    // Only the user mode protects the name: the plain favourite is renamed, yet its favourite
    // flag, rating and play count survive.
    EXPECT_EQ(favorite->Name(), "Favourite Renamed");
    EXPECT_TRUE(favorite->UserInfo().IsFavorite());
    EXPECT_EQ(favorite->UserInfo().Rating(), 4);
    EXPECT_EQ(favorite->History().PlayCount(), 7);

    TUIDList all;
    rdb.Reader().Stations().AllStationUIDs(all);
    // Still five stations, because the unlinked entry 6 was not added on the first pass.
    EXPECT_EQ(all.Count(), 5);
    // The search cache follows the new name.
    EXPECT_EQ(ScalarInt(Conn(), "SELECT COUNT(*) FROM cache WHERE suid = 1 AND cachedata LIKE "
                                "'%new name%'"),
              1);

    // A second update from the change feed: only the changed station moves.
    TDirectoryStation changed = Directory(6, "Only In The Directory", "http://f.example.org/6");
    changed.LastCheckOk = false;
    // With the flag true, entry 1 is already linked and so counts as updated, not linked, while
    // entry 6, unknown until now, is added as a sixth station.
    const TDirectoryBatchResult second = link.ApplyBatch(
        {Directory(1, "Built In (newer)", "http://a.example.org/1"), changed}, true, Uuid(2000));
    EXPECT_EQ(second.Linked, 0);
    EXPECT_EQ(second.Updated, 1);
    EXPECT_EQ(second.Added, 1);
    EXPECT_EQ(Load(1)->Name(), "Built In (newer)");
    TUIDList afterwards;
    rdb.Reader().Stations().AllStationUIDs(afterwards);
    EXPECT_EQ(afterwards.Count(), 6);
    EXPECT_EQ(link.LastChangeUuid(), Uuid(2000));
    // Entry 6 came with LastCheckOk false and is reported failing; entry 1 carried no such report.
    EXPECT_TRUE(link.IsFailing(6));
    EXPECT_FALSE(link.IsFailing(1));
    EXPECT_EQ(Scalar(Conn(), "PRAGMA integrity_check"), "ok");
}

TEST_F(DirectoryCatalogueTest, AFailedBatchLeavesTheCatalogueAsAfterTheLastCompleteOne) {
    TDirectoryCatalogue link(Conn());
    // A complete first batch sets the reference state: names with user modes in UID order, the
    // source count and the feed position Uuid(1001).
    link.ApplyBatch({Directory(1, "First Batch", "http://a.example.org/1")}, false, Uuid(1001));
    const QString before = Scalar(Conn(), "SELECT group_concat(name || '|' || usermode, ';') "
                                          "FROM stations ORDER BY suid");
    const Integer sourcesBefore = ScalarInt(Conn(), "SELECT COUNT(*) FROM sources");
    // The second batch breaks half way (a trigger stands in for a full disk or a crash).
    Conn()->ExecSQL("CREATE TEMP TRIGGER fail BEFORE UPDATE ON stations WHEN NEW.suid = 5 "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    // The batch changes station 1 and adds a source to it before it reaches station 5, where the
    // temporary trigger aborts the update; the exception must leave ApplyBatch.
    EXPECT_ANY_THROW(link.ApplyBatch(
        {Directory(1, "Second Batch", "http://a.example.org/1", "http://new.example.org/1"),
         Directory(5, "Broken", "http://e.example.org/5")},
        true, Uuid(3000)));
    // The trigger is dropped before the checks so that later updates on this connection are not
    // aborted by it.
    Conn()->ExecSQL("DROP TRIGGER fail;");
    EXPECT_EQ(Scalar(Conn(), "SELECT group_concat(name || '|' || usermode, ';') FROM stations "
                             "ORDER BY suid"),
              before);
    EXPECT_EQ(ScalarInt(Conn(), "SELECT COUNT(*) FROM sources"), sourcesBefore);
    // The feed position stays at the last complete batch, and a transaction level of 0 shows that
    // the failure left no transaction open.
    EXPECT_EQ(link.LastChangeUuid(), Uuid(1001));
    EXPECT_EQ(Conn()->TransactionLevel(), 0);
    EXPECT_EQ(Scalar(Conn(), "PRAGMA integrity_check"), "ok");
}

TEST_F(DirectoryCatalogueTest, CatalogueWithTheExtraTablesOpensAndReadsAsBefore) {
    {
        TDirectoryCatalogue link(Conn());
        // Adds station 6, then the facade is closed and the same file is reopened through a new
        // TRadioDB, so the reads below use a fresh connection.
        link.ApplyBatch({Directory(6, "New", "http://f.example.org/6")}, true, Uuid(1));
    }
    rdb.DBClose();
    TRadioDB again;
    again.DBOpen(filename, false);
    TUIDList all;
    again.Reader().Stations().AllStationUIDs(all);
    EXPECT_EQ(all.Count(), 6);
    std::unique_ptr<TStation> s;
    ASSERT_TRUE(again.Reader().Stations().StationComplete(6, true, s));
    EXPECT_EQ(s->Name(), "New");
    EXPECT_EQ(s->Sources().Count(), 1);
    EXPECT_EQ(Scalar(again.Connection(), "PRAGMA integrity_check"), "ok");
}

TEST_F(DirectoryCatalogueTest, AddressesOfAStationReportedFailingAreMarkedUntilItRecovers) {
    // Station 1 is linked by its catalogue address; later the directory moves it to a new address
    // and reports it failing: only the address the directory now gives carries the mark, and a
    // report that the station works again clears it.
    TDirectoryCatalogue link(Conn());
    // Links station 1 by its catalogue address without passing a change UUID.
    link.ApplyBatch({Directory(1, "Built In", "http://a.example.org/1")}, false);
    TDirectoryStation failing = Directory(1, "Built In", "http://a3.example.org/1");
    failing.LastCheckOk = false;
    TDirectoryStation unlinked = Directory(7, "Elsewhere", "http://x.example.org/7");
    unlinked.LastCheckOk = false;
    // Entry 1 now gives a new address and reports failing; entry 7 matches no catalogue station,
    // and station 2 is checked below to show that nothing else was marked.
    link.ApplyBatch({failing, unlinked}, false);

    // Maps each source address to its reported-failing flag; std::map sorts by address, so the
    // comparison ignores source order.
    auto marks = [this](Cardinal uid) {
        std::map<QString, bool> m;
        auto s = Load(uid);
        for (int i = 0; i < s->Sources().Count(); ++i)
            m[s->Sources()[i].Location()] = s->Sources()[i].ReportedFailing();
        return m;
    };
    const std::map<QString, bool> expected = {{"http://a.example.org/1", false},
                                              {"http://a3.example.org/1", true}};
    EXPECT_EQ(marks(1), expected);
    const std::map<QString, bool> untouched = {{"http://b.example.org/resolved", false}};
    EXPECT_EQ(marks(2), untouched);

    failing.LastCheckOk = true;
    // The same entry, now reported working, must clear every mark on station 1.
    link.ApplyBatch({failing}, false);
    for (const auto& [address, marked] : marks(1))
        EXPECT_FALSE(marked) << address.toStdString();
}
