// The catalogue's tables of our own against what they stand for: the search text table against
// the finder's LIKE over the catalogue (the same stations in the same order for every kind of
// query), the browsing tables against a fresh count of every station; after every kind of write,
// on old, newer and read-only catalogues.

#include "DbTestSupport.h"
#include "StationMaker.h"
#include "clsBrowseIndex.h"
#include "clsDirectoryCatalogue.h"
#include "clsOptions.h"
#include "clsRadioDBBrowsing.h"
#include "clsSearchDBReader.h"
#include "clsSearchTextIndex.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using U = std::vector<Cardinal>;

// Words of the generated stations: mixed letter case, accents, other scripts, LIKE's own
// characters and the escape character.
const char* const Words[] = {
    "Radio",  "radio", "RADIO",   "Rock",    "classical", "Music",   "Jazz",  "jazzy",
    "Café",   "CAFÉ",  "Über",    "über",    "Straße",    "東京",    "Ñandú", "100%",
    "50_50",  "50x50", "a\\b",    "FM",      "Classic",   "Country", "Pop",   "Hits",
    "Smooth", "Ö1",    "Égalité", "égalité", "x",         "Ab",      "abc",   "ABC",
};
// The genres, countries and languages repeat one value in different letter cases, hold empty
// values and comma lists with uneven spacing ("Japanese ,  English", "Spanish, spanish"), so the
// browsing tables must fold case, split lists and count empty facets the same way a fresh count
// does.
const char* const Genres[] = {"Classic Rock", "Jazz", "jazz", "Talk", "", "Pop, Rock", "Klassik"};
const char* const Countries[] = {"France", "Germany", "United States",   "",
                                 "España", "Japan",   "france, Germany", "ESPANA"};
const char* const Languages[] = {"French",  "German, English",     "english",         "",
                                 "Español", "Japanese ,  English", "Spanish, spanish"};

// Each test starts from a catalogue of StationCount generated stations, all stored in one
// transaction, with the search options reset before storing and again after the test.
class SearchTextIndexTest : public dbtest::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The reset comes before any station is stored, so options left over from another test
        // cannot shape what is written or searched.
        RadioOptions().Search()->Reset();
        // Stored in a shuffled order, so that the order found is the engine's, not the
        // order of writing.
        std::vector<Cardinal> uids(StationCount);
        // The UIDs are 1, 4, 7, … 1198 (3 * i + 1 for i from 0 to 399). The later tests name
        // stations such as 1, 4, 7, 10 and 25, so every UID they use exists.
        for (int i = 0; i < StationCount; ++i)
            uids[std::size_t(i)] = Cardinal(3 * i + 1);
        // A fixed seed makes both the storing order and each station's generated content the same
        // on every run, because the same generator is passed on to Generated.
        std::mt19937 random(2026);
        std::shuffle(uids.begin(), uids.end(), random);
        // All stores share one transaction, so the queued changes are worked off at this commit.
        // The writing test checks that nothing is pending before its first write.
        rdb.StartTransaction();
        for (Cardinal uid : uids)
            Store(*Generated(uid, random));
        rdb.Commit();
    }
    // Resetting here as well keeps a changed default operator, as set in the first test, from
    // reaching the next test.
    void TearDown() override { RadioOptions().Search()->Reset(); }

    static constexpr int StationCount = 400;

    // The name has 1 to 3 words, since random() % 3 gives 0 to 2. The URL carries the UID. About
    // one station in five gets a tagline, one in seven a memo, and one in nine is hidden.
    static std::unique_ptr<TStation> Generated(Cardinal uid, std::mt19937& random) {
        // The modulo over std::size keeps each pick inside the array, whatever its length.
        const auto pick = [&random](const auto& list) {
            return QString::fromUtf8(list[random() % std::size(list)]);
        };
        QStringList name;
        for (unsigned n = 1 + random() % 3; n > 0; --n)
            name << pick(Words);
        auto station =
            testsupport::MakeStation({uid,
                                      name.join(QLatin1Char(' ')),
                                      {QStringLiteral("http://h%1.example/live").arg(uid)},
                                      uid});
        station->SetGenre(pick(Genres));
        station->SetCountry(pick(Countries));
        station->SetLanguage(pick(Languages));
        if (random() % 5 == 0)
            station->SetTagline(pick(Words) + QStringLiteral(" and ") + pick(Words));
        if (random() % 7 == 0)
            station->UserInfo().SetMemo(QStringLiteral("memo ") + pick(Words));
        station->SetStatus(random() % 9 == 0 ? ssHidden : ssNormal);
        return station;
    }

    // The finder's LIKE over the catalogue, as the search always did.
    U Old(TSearchMode mode, const QString& pattern) {
        // The UIDs are collected in the order the finder reports them through its callback. The
        // callback is cleared again because it refers to this local vector, which is gone once the
        // method returns.
        U found;
        TFinderDBReader& finder = rdb.Reader().Finder();
        finder.SetOnRecordFound(
            [&found](const void*, const TStation& station) { found.push_back(station.UID()); });
        finder.FindStation(mode, pattern);
        finder.SetOnRecordFound(nullptr);
        return found;
    }
    // This is the table-backed path. It fills the vector directly, and the tests compare its
    // contents and order with Old.
    U New(TSearchMode mode, const QString& pattern) {
        U found;
        rdb.Reader().Finder().FindStationUIDs(mode, pattern, found);
        return found;
    }
    // Both ways, as stations or as the error raised.
    QString Outcome(bool newWay, TSearchMode mode, const QString& pattern) {
        // Either way's result becomes one string, such as "4 1" for UIDs 4 then 1, or "error: "
        // plus the message. A query that throws in one way must therefore throw with the same
        // message in the other.
        try {
            QStringList uids;
            for (Cardinal uid : newWay ? New(mode, pattern) : Old(mode, pattern))
                uids << QString::number(uid);
            return uids.join(QLatin1Char(' '));
        } catch (const std::exception& e) {
            return QStringLiteral("error: ") + QString::fromUtf8(e.what());
        }
    }
    // The table alone; it must answer.
    U Table(const QString& text) {
        // Find returns false when the table cannot answer. That fails the expectation, yet the
        // (possibly partial) vector is still returned for the comparison that follows.
        U found;
        EXPECT_TRUE(rdb.TextIndex()->Find(text, found)) << text.toStdString();
        return found;
    }

    // Every plain query of the table gives the stations and order of the LIKE.
    void ExpectSameForPlainWords() {
        // The queries cover single letters, accents in both cases, a CJK character, LIKE's own
        // characters and its escape, a tab between two words, memo text and a word found nowhere.
        for (const char* text : {"a",
                                 "r",
                                 "É",
                                 "é",
                                 "ra",
                                 "RA",
                                 "50",
                                 "東",
                                 "rad",
                                 "radio",
                                 "Radio",
                                 "café",
                                 "CAFÉ",
                                 "über",
                                 "classical music",
                                 "100%",
                                 "50_50",
                                 "a\\b",
                                 "\\",
                                 "_",
                                 "%",
                                 "jazz\tfrance",
                                 "memo",
                                 "nothing at all"}) {
            const QString pattern = QString::fromUtf8(text);
            const U old = Old(smBasic, pattern);
            // Answers judges the pattern alone. Only patterns it accepts are put to the table
            // directly, but New must match the LIKE for every pattern either way.
            if (TSearchTextIndex::Answers(pattern)) {
                EXPECT_EQ(Table(pattern), old) << text;
            }
            EXPECT_EQ(New(smBasic, pattern), old) << text;
        }
    }
};

// Prints a facet's values for a comparison.
QString Shown(const TBrowseFacetCounts& counts) {
    // The counts become text such as "12 | Jazz:5 Rock:7", in the order the values are listed. A
    // mismatch then prints both lists in full, order included.
    QStringList out;
    for (const auto& v : counts.Values)
        out << QStringLiteral("%1:%2").arg(v.Value).arg(v.Count);
    return QStringLiteral("%1 | %2").arg(counts.Stations).arg(out.join(QLatin1Char(' ')));
}

// The browsing tables answer as a count of every visible station made afresh.
void ExpectFacetsAsFreshCount(TRadioDB& rdb) {
    // The reference index is filled from visible rows (status 0) ordered by name and then UID, and
    // it must be finished before it is queried.
    TBrowseIndex fresh;
    const auto rows = rdb.Connection()->Prepare(
        QStringLiteral("SELECT [suid], [genre], [country], [language] FROM [stations] WHERE "
                       "[status] = 0 ORDER BY [name], [suid];"));
    while (rows->Step())
        fresh.Add(rows->ColumnCardinal(0), rows->ColumnText(1), rows->ColumnText(2),
                  rows->ColumnText(3));
    fresh.Finish();
    // Only EXPECT checks follow, so the function always reaches the detach at its end.
    TRadioDBFacetReader* reader = rdb.Reader().AttachReader<TRadioDBFacetReader>();
    // A null argument leaves that facet unfiltered, while "" filters on the empty value. These are
    // two distinct cases below.
    const auto filter = [](const char* g, const char* c, const char* l) {
        TBrowseFilter f;
        if (g)
            f[TBrowseFacet::bfGenre] = QString::fromUtf8(g);
        if (c)
            f[TBrowseFacet::bfCountry] = QString::fromUtf8(c);
        if (l)
            f[TBrowseFacet::bfLanguage] = QString::fromUtf8(l);
        return f;
    };
    // The filters cover no filter, case that differs from the stored values, an accented country,
    // two and three facets together, empty values and a value that exists nowhere.
    const TBrowseFilter filters[] = {
        {},
        filter("rock", nullptr, nullptr),
        filter(nullptr, "españa", nullptr),
        filter(nullptr, nullptr, "ENGLISH"),
        filter("jazz", "france", nullptr),
        filter("pop", "germany", "english"),
        filter("", nullptr, nullptr),
        filter(nullptr, "", ""),
        filter("no such genre", nullptr, nullptr),
    };
    for (const TBrowseFilter& f : filters) {
        for (int facet = 0; facet < BrowseFacetCount; ++facet)
            for (TBrowseOrder order : {TBrowseOrder::boByCount, TBrowseOrder::boByName})
                EXPECT_EQ(Shown(reader->Values(TBrowseFacet(facet), f, order)),
                          Shown(fresh.Values(TBrowseFacet(facet), f, order)))
                    << "facet " << facet;
        // Station lists are compared as plain UID vectors, so the order must agree as well as the
        // members.
        TUIDList tables, counted;
        reader->Stations(f, tables);
        fresh.Stations(f, counted);
        EXPECT_EQ(U(tables.begin(), tables.end()), U(counted.begin(), counted.end()));
    }
    rdb.Reader().DetachReader(reader);
}

// The text table must be present and usable from the start. Otherwise nothing below would compare
// it with anything.
TEST_F(SearchTextIndexTest, FindsWhatTheCatalogueSearchFindsInTheSameOrder) {
    ASSERT_TRUE(rdb.TextIndex() && rdb.TextIndex()->Available());
    ExpectSameForPlainWords();
    // The searches the table does not answer take the catalogue's way, with the same result.
    const struct {
        TSearchMode Mode;
        const char* Pattern;
        bool AutoWildcards;
    } others[] = {
        {smBasic, "r?d", false},
        {smBasic, "ra*io", false},
        {smBasic, "*", false},
        {smBasic, "100%", false}, // anchored at the end
        {smBasic, "Pop%", false},
        {smAdvanced, "radio", false},
        {smAdvanced, "genre:jazz OR country:france", false},
        {smAdvanced, "genre:jazz OR country:france", true},
        {smAdvanced, "radio NOT rock", false},
        {smAdvanced, "\"classic rock\" OR n:café", false},
        {smAdvanced, "(a OR b) AND NOT (c)", false},
        {smAdvanced, "c:\"united states\" r?ck", true},
        {smAdvanced, "g:", false},
        {smAdvanced, "radio XOR jazz", false},
        {smAdvanced, "((radio", false},
    };
    // Options are reset and auto wildcards set for each case, so one case's settings never carry
    // over to the next.
    for (const auto& c : others) {
        RadioOptions().Search()->Reset();
        rdb.Reader().Finder().SetAutoWildcards(c.AutoWildcards);
        const QString pattern = QString::fromUtf8(c.Pattern);
        EXPECT_EQ(Outcome(true, c.Mode, pattern), Outcome(false, c.Mode, pattern)) << c.Pattern;
    }
    // With OR as the default operator, the two bare words "jazz radio" combine differently in
    // advanced mode, and both ways must follow the option.
    RadioOptions().Search()->SetDefaultOperator(TDefaultOperator::opOR);
    EXPECT_EQ(New(smAdvanced, QStringLiteral("jazz radio")),
              Old(smAdvanced, QStringLiteral("jazz radio")));
    // Errors stay errors.
    U none;
    // An unknown field prefix must still raise EExpressionError on the table-backed path.
    EXPECT_THROW(rdb.Reader().Finder().FindStationUIDs(smAdvanced, QStringLiteral("foo:bar"), none),
                 EExpressionError);
}

TEST_F(SearchTextIndexTest, EveryKindOfWriteKeepsTheTableTrue) {
    TRadioDBWriter& writer = rdb.Writer();
    // These count rows queued for the text table and the browsing tables. Zero means every change
    // so far has already been taken in.
    const auto pending = [this] {
        return dbtest::ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM "
                                                        "[qr_searchtext_pending];"));
    };
    const auto facetsPending = [this] {
        return dbtest::ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM "
                                                        "[qr_facet_pending];"));
    };
    // Worked off in the import's transaction.
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(facetsPending(), 0);
    ExpectFacetsAsFreshCount(rdb);

    // The station editor: a new name, a hidden station shown and a shown one hidden.
    auto* edit = writer.AttachWriter<TRadioDBStationEditWriter>();
    // Station 1 is loaded twice, as before and after, for the editor. The new genre list repeats
    // "Rock" in another case, and the country is cleared to an empty facet.
    std::unique_ptr<TStation> stored, renamed;
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(1, true, stored));
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(1, true, renamed));
    renamed->SetName(QStringLiteral("Zzyzx Radio"));
    renamed->SetGenre(QStringLiteral("Polka, Rock, rock"));
    renamed->SetCountry(QString());
    ASSERT_TRUE(edit->StationEdit(*stored, *renamed));
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(facetsPending(), 0);
    EXPECT_EQ(Table(QStringLiteral("zzyzx")), Old(smBasic, QStringLiteral("zzyzx")));
    // AddStation returns the new UID, and "qwerty" must find that station alone.
    TStation added(0);
    added.SetName(QStringLiteral("Qwerty added by hand"));
    const Cardinal addedUID = edit->AddStation(added);
    EXPECT_EQ(Table(QStringLiteral("qwerty")), U{addedUID});
    EXPECT_EQ(Table(QStringLiteral("zzyzx")), Old(smBasic, QStringLiteral("zzyzx")));
    writer.DetachWriter(edit);
    ExpectFacetsAsFreshCount(rdb);

    // Plain SQL, outside the writer classes, swaps status 0 and 1 for every even UID (4, 10, 16,
    // …). Only what the database notes by itself can keep the tables true.
    Conn()->ExecSQL(QStringLiteral("UPDATE [stations] SET [status] = 1 - [status] WHERE [suid] "
                                   "% 2 = 0;"));
    ExpectSameForPlainWords();
    ExpectFacetsAsFreshCount(rdb);

    // Favourites and notes.
    auto station = std::make_unique<TStation>(4);
    // Station 4 is one of the stations whose status was just swapped. Its memo and favourite mark
    // are written through the user-info path and then reported as changed fields.
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(4, false, station));
    station->UserInfo().SetIsFavorite(true);
    station->UserInfo().SetMemo(QStringLiteral("my qwertz note"));
    writer.Station().UserInfo(*station);
    writer.Station().StationChanges(*station, {sfMemo, sfIsFavorite});
    EXPECT_EQ(New(smBasic, QStringLiteral("qwertz")), Old(smBasic, QStringLiteral("qwertz")));

    // The directory update: a linked station takes the directory's tags, a new one is added.
    {
        // The linked entry's URL is the one generated for station 4, so it attaches to that
        // station. The other entry has a URL no station has, so it is added. The catalogue object
        // ends with this scope, before the checks.
        TDirectoryCatalogue link(Conn());
        TDirectoryStation linked;
        linked.StationUuid = QStringLiteral("00000000-0000-4000-8000-000000000001");
        linked.Name = QStringLiteral("Directory Radio");
        linked.Url = QStringLiteral("http://h4.example/live");
        linked.Tags = {QStringLiteral("jazz"), QStringLiteral("Blues")};
        TDirectoryStation fresh = linked;
        fresh.StationUuid = QStringLiteral("00000000-0000-4000-8000-000000000002");
        fresh.Name = QStringLiteral("Directory Newcomer");
        fresh.Url = QStringLiteral("http://newcomer.example/live");
        fresh.Tags = {QStringLiteral("Blues")};
        link.ApplyBatch({linked, fresh}, true);
    }
    EXPECT_EQ(facetsPending(), 0);
    EXPECT_EQ(New(smBasic, QStringLiteral("directory")), Old(smBasic, QStringLiteral("directory")));
    ExpectFacetsAsFreshCount(rdb);

    // Deleting stations, in a transaction that commits and in one that is rolled back.
    rdb.StartTransaction();
    // After a committed delete of stations 7 and 10, nothing may be left pending.
    writer.Drop().StationComplete(7);
    writer.Drop().StationComplete(10);
    rdb.Commit();
    EXPECT_EQ(pending(), 0);
    // The rolled-back delete of station 13 and the cache text of station 16 must leave no trace in
    // the table. "rolled back" must find nothing.
    rdb.StartTransaction();
    writer.Drop().StationComplete(13);
    Conn()->ExecSQL(QStringLiteral("UPDATE [cache] SET [cachedata] = 'rolled back' WHERE [suid] "
                                   "= 16;"));
    rdb.Rollback();
    ExpectSameForPlainWords();
    EXPECT_TRUE(Table(QStringLiteral("rolled back")).empty());
    ExpectFacetsAsFreshCount(rdb);

    // Another program on the same file, which knows nothing of the table.
    {
        // This is a separate connection, closed at the end of the scope. Its cache text change,
        // delete and new row reach the tables only through the database itself.
        TSQLiteDatabase other(filename, TSQLiteDatabase::omReadWrite);
        other.ExecSQL(QStringLiteral("UPDATE [cache] SET [cachedata] = 'Outside Tool' WHERE "
                                     "[suid] = 19;"));
        other.ExecSQL(QStringLiteral("DELETE FROM [stations] WHERE [suid] = 22;"));
        other.ExecSQL(QStringLiteral("INSERT INTO [stations] ([suid], [name], [status]) VALUES "
                                     "(5000, 'Outside', 0);"));
        other.ExecSQL(QStringLiteral("INSERT INTO [cache] ([suid], [cachedata]) VALUES "
                                     "(5000, 'Outside station');"));
    }
    // Station 19 matches only through its new cache text, and station 5000 through its name and
    // cache text. The expected order is the engine's order.
    EXPECT_EQ(New(smBasic, QStringLiteral("outside")), (U{19, 5000}));
    ExpectSameForPlainWords();
    ExpectFacetsAsFreshCount(rdb);
}

TEST_F(SearchTextIndexTest, ABulkWriteIsTakenInAtItsCommitAndKeepsTheTriggers) {
    const auto triggers = [this] {
        return dbtest::ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [sqlite_master] "
                                                        "WHERE [type] = 'trigger';"));
    };
    ASSERT_EQ(triggers(), 9);
    std::mt19937 random(7);
    // Rolled back: the triggers come back with the rest, and writes are noted again.
    rdb.StartTransaction();
    // A bulk write inside the transaction removes the triggers. Rolling back brings them back,
    // because SQLite undoes schema changes with the rest of the transaction.
    rdb.BeginBulkWrite();
    EXPECT_EQ(triggers(), 0);
    Store(*Generated(5001, random));
    rdb.Rollback();
    EXPECT_EQ(triggers(), 9);
    // This write comes after the rollback, so the restored triggers must note it, as the facet
    // check then shows.
    Conn()->ExecSQL(QStringLiteral("UPDATE [stations] SET [genre] = 'Noted' WHERE [suid] = 4;"));
    ExpectFacetsAsFreshCount(rdb);

    // Committed: new, changed and deleted stations all taken in.
    rdb.StartTransaction();
    // This bulk write adds 300 new stations (UIDs 2000 to 2299), changes station 1's genre, status
    // and cache text, and drops station 7. All of it must be taken in at the commit, with the
    // triggers restored.
    rdb.BeginBulkWrite();
    for (Cardinal uid = 2000; uid < 2300; ++uid)
        Store(*Generated(uid, random));
    Conn()->ExecSQL(QStringLiteral("UPDATE [stations] SET [genre] = 'Bulk', [status] = 0 WHERE "
                                   "[suid] = 1;"));
    Conn()->ExecSQL(QStringLiteral("UPDATE [cache] SET [cachedata] = 'Bulk text' WHERE [suid] = "
                                   "1;"));
    rdb.Writer().Drop().StationComplete(7);
    rdb.Commit();
    EXPECT_EQ(triggers(), 9);
    EXPECT_EQ(New(smBasic, QStringLiteral("bulk text")), U{1});
    ExpectSameForPlainWords();
    ExpectFacetsAsFreshCount(rdb);
    // A plain delete after the bulk commit proves the triggers are noting writes again.
    Conn()->ExecSQL(QStringLiteral("DELETE FROM [stations] WHERE [suid] = 2000;"));
    ExpectSameForPlainWords();
    ExpectFacetsAsFreshCount(rdb);
}

TEST_F(SearchTextIndexTest, OlderNewerAndReadOnlyCataloguesAnswerAsTheCatalogue) {
    // A catalogue of a program before the tables: they are made at the next opening for
    // writing.
    QStringList triggers;
    // The trigger names are gathered first, and the statement is reset before the drops, so it is
    // no longer running while the schema changes.
    const auto list = Conn()->Prepare(
        QStringLiteral("SELECT [name] FROM [sqlite_master] WHERE [type] = 'trigger';"));
    while (list->Step())
        triggers << list->ColumnText(0);
    list->Reset();
    EXPECT_EQ(triggers.size(), 9);
    for (const QString& trigger : triggers)
        Conn()->ExecSQL(QStringLiteral("DROP TRIGGER [%1];").arg(trigger));
    Conn()->ExecSQL(QStringLiteral("DROP TABLE [qr_searchtext];"));
    Conn()->ExecSQL(QStringLiteral("DROP TABLE [qr_searchtext_pending];"));
    for (const char* table : {"qr_facet_station", "qr_facet_value", "qr_facet_spelling",
                              "qr_facet_pair", "qr_facet_triple", "qr_facet_pending"})
        Conn()->ExecSQL(QStringLiteral("DROP TABLE [%1];").arg(QLatin1String(table)));
    Conn()->ExecSQL(QStringLiteral("DROP TABLE [qr_index_version];"));
    rdb.DBClose();
    // false opens for writing, which must create the triggers and tables again and fill them from
    // the catalogue.
    rdb.DBOpen(filename, false);
    ASSERT_TRUE(rdb.TextIndex()->Available());
    ExpectSameForPlainWords();
    ExpectFacetsAsFreshCount(rdb);

    // Browsing tables of the first kind, without the counts of value pairs and triples: made
    // anew at the next opening for writing; until then (read-only) counted in memory.
    Conn()->ExecSQL(QStringLiteral("DROP TABLE [qr_facet_pair];"));
    // Setting version 1 for "browsefacets" marks the first kind of browsing tables. A read-only
    // opening must count in memory, and the next writable opening must rebuild the tables, so the
    // triple table has rows again.
    Conn()->ExecSQL(QStringLiteral("DROP TABLE [qr_facet_triple];"));
    Conn()->ExecSQL(QStringLiteral("UPDATE [qr_index_version] SET [version] = 1 WHERE [name] = "
                                   "'browsefacets';"));
    rdb.DBClose();
    rdb.DBOpen(filename, true);
    ExpectFacetsAsFreshCount(rdb);
    rdb.DBClose();
    rdb.DBOpen(filename, false);
    EXPECT_GT(dbtest::ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [qr_facet_triple];")),
              0);
    ExpectFacetsAsFreshCount(rdb);

    // Read-only, with changes the table has not taken in: the catalogue's way.
    rdb.DBClose();
    {
        // Changes to station 25 are made while the catalogue is closed, so nothing takes them into
        // the tables. The read-only opening then finds them pending, and the search must take the
        // catalogue's way.
        TSQLiteDatabase other(filename, TSQLiteDatabase::omReadWrite);
        other.ExecSQL(QStringLiteral("UPDATE [cache] SET [cachedata] = 'Changed Radio' WHERE "
                                     "[suid] = 25;"));
        other.ExecSQL(QStringLiteral("UPDATE [stations] SET [genre] = 'Changed' WHERE [suid] = "
                                     "25;"));
    }
    rdb.DBOpen(filename, true);
    for (const char* text : {"changed", "radio", "a"})
        EXPECT_EQ(New(smBasic, QString::fromUtf8(text)), Old(smBasic, QString::fromUtf8(text)))
            << text;
    U found;
    // A read-only catalogue with untaken changes makes the table refuse to answer, instead of
    // answering with stale text.
    EXPECT_FALSE(rdb.TextIndex()->Find(QStringLiteral("radio"), found));
    ExpectFacetsAsFreshCount(rdb); // from a count made in memory

    // A table of a newer kind is left as it is and not used.
    rdb.DBClose();
    {
        // A version above what the program knows must leave the tables untouched and unused. The
        // search still finds station 25 the catalogue's way, and the stored version stays 99.
        TSQLiteDatabase other(filename, TSQLiteDatabase::omReadWrite);
        other.ExecSQL(QStringLiteral("UPDATE [qr_index_version] SET [version] = 99;"));
    }
    rdb.DBOpen(filename, false);
    EXPECT_FALSE(rdb.TextIndex()->Available());
    EXPECT_EQ(New(smBasic, QStringLiteral("changed")), U{25});
    ExpectFacetsAsFreshCount(rdb);
    EXPECT_EQ(dbtest::ScalarInt(Conn(), QStringLiteral("SELECT [version] FROM "
                                                       "[qr_index_version];")),
              99);
}

} // namespace
