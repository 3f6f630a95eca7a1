// Counts and distinct values for a catalogue browser.

#include "DbTestSupport.h"
#include "clsBrowseIndex.h"
#include "clsRadioDBBrowsing.h"
#include "clsUIDList.h"

using namespace dbtest;

namespace {

// Fixture with four stations, UIDs 1 to 4 in row order. Their genres, regions and countries differ
// partly only in letter case, B is hidden, and A and C are favourites rated 3.
class BrowsingTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        const struct {
            const char* name;
            const char* genre;
            const char* region;
            const char* country;
            bool hidden;
            int rating;
            bool favorite;
        } rows[] = {
            {"A", "Rock", "Europe", "Norway", false, 3, true},
            {"B", "rock", "europe", "Sweden", true, 0, false},
            {"C", "", "Asia", "Japan", false, 3, true},
            {"D", "Jazz", "EUROPE", "norway", false, 5, false},
        };
        // One transaction wraps all four stores, committed after the loop.
        rdb.StartTransaction();
        Cardinal uid = 0;
        for (const auto& r : rows) {
            ++uid;
            auto s = MakeStation(
                {uid, QString::fromLatin1(r.name), {QStringLiteral("http://b/%1").arg(uid)}, uid});
            s->SetGenre(QString::fromLatin1(r.genre));
            s->SetRegion(QString::fromLatin1(r.region));
            s->SetCountry(QString::fromLatin1(r.country));
            // Only B is hidden; the counts and distinct lists below show where hidden stations are
            // still included.
            s->SetStatus(r.hidden ? ssHidden : ssNormal);
            s->UserInfo().SetRating(r.rating);
            s->UserInfo().SetIsFavorite(r.favorite);
            Store(*s);
        }
        rdb.Commit();
    }
    // Shortcuts to the catalogue reader's count and distinct-value readers.
    TRadioDBCountsReader& Counts() { return rdb.Reader().Counts(); }
    TRadioDBDistinctReader& Distinct() { return rdb.Reader().Distinct(); }
};

// Stations includes the hidden B. Rated(3) matches A and C, while Rated(4) is 0 even though D is
// rated 5, so a rating is counted exactly, not as "at least". SourcesFor a UID that does not exist
// gives 0.
TEST_F(BrowsingTest, Counts) {
    EXPECT_EQ(Counts().Stations(), 4); // the hidden one included
    EXPECT_EQ(Counts().Hidden(), 1);
    EXPECT_EQ(Counts().Favorites(), 2);
    EXPECT_EQ(Counts().Rated(3), 2);
    EXPECT_EQ(Counts().Rated(4), 0);
    EXPECT_EQ(Counts().Sources(), 4);
    EXPECT_EQ(Counts().SourcesFor(2), 1);
    EXPECT_EQ(Counts().SourcesFor(99), 0);
    EXPECT_EQ(Counts().SourcesWithPermanentErrors(), 0);
}

// Values that differ only in letter case are one value; the empty value counts once.
TEST_F(BrowsingTest, DistinctValuesIgnoreLetterCase) {
    // Norway and norway count once, plus Sweden and Japan, making 3. Networks are never set, so
    // their one value is the empty one.
    EXPECT_EQ(Counts().DistinctGenres(), 3); // rock, "", jazz
    EXPECT_EQ(Counts().DistinctCountries(), 3);
    EXPECT_EQ(Counts().DistinctNetworks(), 1); // all empty

    // The list starts with a stray entry, which must be gone afterwards: Genres replaces the
    // list's contents. The empty genre sorts first, and for rock either spelling is accepted.
    QStringList genres{QStringLiteral("left over")};
    Distinct().Genres(genres, true);
    ASSERT_EQ(genres.size(), 3);
    EXPECT_EQ(genres[0], QString());
    EXPECT_EQ(genres[1], QStringLiteral("Jazz"));
    EXPECT_EQ(genres[2].toLower(), QStringLiteral("rock"));

    QStringList regions;
    // Europe, europe and EUROPE are one region; with Asia that makes 2.
    Distinct().Regions(regions, true);
    EXPECT_EQ(regions.size(), 2);

    QStringList countries;
    // The region is matched without regard to case, so "EUROPE" selects A, B and D. Norway and
    // norway give one value, and Sweden comes only from the hidden B.
    Distinct().CountriesFor(QStringLiteral("EUROPE"), countries, true);
    ASSERT_EQ(countries.size(), 2);
    EXPECT_EQ(countries[0].toLower(), QStringLiteral("norway"));
    EXPECT_EQ(countries[1], QStringLiteral("Sweden")); // from the hidden station

    QStringList none;
    // A region that no station has leaves the list empty.
    Distinct().CountriesFor(QStringLiteral("Antarctica"), none);
    EXPECT_TRUE(none.isEmpty());
}

} // namespace

// ---- Facets: single genres, countries and languages narrowing one another -------------------

TEST(BrowseValuesTest, SplitAndCompareForm) {
    // Values are split on commas and trimmed, runs of inner spaces collapse ("Top  40" becomes
    // "Top 40"), and empty pieces are dropped, so " , " and "" give no values.
    const struct {
        const char* text;
        QStringList values;
    } splits[] = {
        {"Rock", {"Rock"}},
        {" pop ,Top  40,, jazz ", {"pop", "Top 40", "jazz"}},
        {" , ", {}},
        {"", {}},
    };
    for (const auto& c : splits)
        EXPECT_EQ(SplitBrowseValues(QString::fromUtf8(c.text)), c.values) << c.text;
    // The key used for comparison is trimmed, has its spaces collapsed, is lower-cased and has
    // accents removed. Full-width letters become plain ones, and non-Latin scripts are lower-cased
    // and lose their accents too.
    const struct {
        const char* value;
        const char* key;
    } keys[] = {
        {"  Top   40 ", "top 40"}, {"Música", "musica"}, {"MÚSICA", "musica"},
        {"Zürich", "zurich"},      {"Ｊａｚｚ", "jazz"}, // full-width letters
        {"Ελληνικά", "ελληνικα"},
    };
    for (const auto& c : keys)
        EXPECT_EQ(BrowseValueKey(QString::fromUtf8(c.value)), QString::fromUtf8(c.key)) << c.value;
}

namespace {

// Fixture with eight stations whose genres and languages are comma-separated lists. Echo (UID 5)
// is hidden, and the facet reader is attached only after the commit.
class FacetTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        const struct {
            const char* name;
            const char* genre;
            const char* country;
            const char* language;
            bool hidden;
        } rows[] = {
            {"Alpha", "Rock, Pop", "Norway", "Norwegian, English", false},
            {"Bravo", "rock", "Sweden", "Swedish", false},
            {"Charlie", "Jazz ,  rock", "Norway", "English", false},
            {"Delta", "", "norway", "Norwegian", false},
            {"Echo", "Rock, Polka", "Norway", "Norwegian", true}, // hidden: never browsed
            {"Foxtrot", "Jazz, jazz", "Sweden", "English", false},
            {"Golf", "Música Latina", "Spain", "Spanish", false},
            {"Hotel", "musica latina, Pop", "Spain", "Spanish", false},
        };
        rdb.StartTransaction();
        Cardinal uid = 0;
        for (const auto& r : rows) {
            ++uid;
            auto s = MakeStation(
                {uid, QString::fromLatin1(r.name), {QStringLiteral("http://f/%1").arg(uid)}, uid});
            s->SetGenre(QString::fromUtf8(r.genre));
            s->SetCountry(QString::fromUtf8(r.country));
            s->SetLanguage(QString::fromUtf8(r.language));
            s->SetStatus(r.hidden ? ssHidden : ssNormal);
            Store(*s);
        }
        rdb.Commit();
        // The reader does not see later stores until Reload, as ReloadReadsTheChangedCatalogue
        // shows.
        reader = rdb.Reader().AttachReader<TRadioDBFacetReader>();
    }
    // Every test must leave the database passing SQLite's integrity check.
    void TearDown() override {
        EXPECT_EQ(Scalar(Conn(), QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }
    // "stations matching the other facets | value:count ..." (the empty value as ":count").
    QString Facet(TBrowseFacet facet, const TBrowseFilter& filter,
                  TBrowseOrder order = TBrowseOrder::boByName) {
        // Rendered as "<stations> | value:count ...": for example "3 | Norway:2 Sweden:1", and "0
        // | " when nothing matches.
        const TBrowseFacetCounts counts = reader->Values(facet, filter, order);
        QStringList out;
        for (const auto& v : counts.Values)
            out << QStringLiteral("%1:%2").arg(v.Value).arg(v.Count);
        return QStringLiteral("%1 | %2").arg(counts.Stations).arg(out.join(QLatin1Char(' ')));
    }
    // The UIDs are returned in the order in which the reader fills the list.
    std::vector<Cardinal> Stations(const TBrowseFilter& filter) {
        TUIDList list;
        reader->Stations(filter, list);
        return {list.begin(), list.end()};
    }
    // A null pointer leaves that facet unset, while "" sets it to the empty value, which is how
    // the empty genre is chosen below.
    static TBrowseFilter Filter(const char* g, const char* c, const char* l) {
        TBrowseFilter f;
        for (auto [facet, value] :
             {std::pair{TBrowseFacet::bfGenre, g}, std::pair{TBrowseFacet::bfCountry, c},
              std::pair{TBrowseFacet::bfLanguage, l}})
            if (value)
                f[facet] = QString::fromUtf8(value);
        return f;
    }
    TRadioDBFacetReader* reader = nullptr;
};

// Trace of the first case: rock is counted for Alpha, Bravo and Charlie, shown as "rock" because
// two of the three spell it that way. Foxtrot's "Jazz, jazz" counts once, Delta's empty genre
// comes last, and the hidden Echo is left out, giving 7 stations. With Filter("", ...) only Delta
// matches, and its own spelling "norway" still shows as "Norway".
TEST_F(FacetTest, SingleValuesCountedAndNarrowedByTheOtherFacets) {
    using F = TBrowseFacet;
    using O = TBrowseOrder;
    const struct {
        TBrowseFilter filter;
        TBrowseFacet facet;
        TBrowseOrder order;
        const char* expected;
    } cases[] = {
        // Each value once per station, whatever its spelling, shown as most stations spell it
        // (a tie: the spelling that sorts first); the empty value last.
        {{}, F::bfGenre, O::boByName, "7 | Jazz:2 Música Latina:2 Pop:2 rock:3 :1"},
        {{}, F::bfGenre, O::boByCount, "7 | rock:3 Jazz:2 Música Latina:2 Pop:2 :1"},
        {{}, F::bfCountry, O::boByCount, "7 | Norway:3 Spain:2 Sweden:2"},
        {{}, F::bfLanguage, O::boByCount, "7 | English:3 Norwegian:2 Spanish:2 Swedish:1"},
        // A choice matches its value among others, in any case and without accents.
        {Filter("ROCK", nullptr, nullptr), F::bfCountry, O::boByName, "3 | Norway:2 Sweden:1"},
        {Filter("musica latina", nullptr, nullptr), F::bfLanguage, O::boByName, "2 | Spanish:2"},
        // The facet's own choice does not narrow it.
        {Filter("Pop", nullptr, nullptr), F::bfGenre, O::boByCount,
         "7 | rock:3 Jazz:2 Música Latina:2 Pop:2 :1"},
        // Two choices narrow the third facet together.
        {Filter(nullptr, "norway", "english"), F::bfGenre, O::boByCount, "2 | rock:2 Jazz:1 Pop:1"},
        // The empty value can be chosen like any other.
        {Filter("", nullptr, nullptr), F::bfCountry, O::boByName, "1 | Norway:1"},
        // A value no station has leaves nothing.
        {Filter("Polka", nullptr, nullptr), F::bfLanguage, O::boByName, "0 | "},
    };
    // The facet number is printed on a failure, since several cases share a filter.
    for (const auto& c : cases)
        EXPECT_EQ(Facet(c.facet, c.filter, c.order), QString::fromUtf8(c.expected))
            << "facet " << int(c.facet);
}

TEST_F(FacetTest, StationsCarryEveryChoiceByName) {
    // All visible stations appear, and 5 is missing because Echo is hidden.
    EXPECT_EQ(Stations({}), (std::vector<Cardinal>{1, 2, 3, 4, 6, 7, 8})); // not the hidden one
    EXPECT_EQ(Stations(Filter("rock", nullptr, nullptr)), (std::vector<Cardinal>{1, 2, 3}));
    // Pop matches Alpha and Hotel and SPAIN matches Golf and Hotel, so only 8 carries both.
    EXPECT_EQ(Stations(Filter("pop", "SPAIN", nullptr)), (std::vector<Cardinal>{8}));
    // Echo would also match, but it is hidden, leaving Alpha and Delta.
    EXPECT_EQ(Stations(Filter(nullptr, "Norway", "Norwegian")), (std::vector<Cardinal>{1, 4}));
    EXPECT_EQ(Stations(Filter("Polka", nullptr, nullptr)), std::vector<Cardinal>{});
}

// For each filter, StationList must give the same rows with scanFrom 1000000 and with 0. The row
// count must also equal what Stations returns.
TEST_F(FacetTest, StationListTheSameOneByOneAndInOnePass) {
    for (const TBrowseFilter& filter :
         {TBrowseFilter{}, Filter("rock", nullptr, nullptr), Filter(nullptr, "Spain", "spanish"),
          Filter("Polka", nullptr, nullptr)}) {
        QStringList rows[2];
        for (int scanFrom : {1000000, 0}) {
            std::vector<std::unique_ptr<TStation>> list;
            reader->StationList(filter, rdb.Reader().Stations(), list, scanFrom);
            for (const auto& station : list)
                rows[scanFrom == 0]
                    << QStringLiteral("%1 %2 %3 %4")
                           .arg(station->UID())
                           .arg(station->Name(), station->Genre(), station->Country());
        }
        EXPECT_EQ(rows[0], rows[1]);
        EXPECT_EQ(rows[0].size(), qsizetype(Stations(filter).size()));
    }
}

// Before the store, jazz matches Charlie (Norway) and Foxtrot (Sweden). India's "JAZZ" matches
// jazz, while "Smooth jazz" is a separate value.
TEST_F(FacetTest, ReloadReadsTheChangedCatalogue) {
    EXPECT_EQ(Facet(TBrowseFacet::bfCountry, Filter("jazz", nullptr, nullptr)),
              QStringLiteral("2 | Norway:1 Sweden:1"));
    auto s = MakeStation({9, QStringLiteral("India"), {QStringLiteral("http://f/9")}, 9});
    s->SetGenre(QStringLiteral("Smooth jazz, JAZZ"));
    s->SetCountry(QStringLiteral("Italy"));
    Store(*s);
    // Without Reload the reader would still answer from the catalogue as it was when attached.
    reader->Reload();
    EXPECT_EQ(Facet(TBrowseFacet::bfCountry, Filter("jazz", nullptr, nullptr)),
              QStringLiteral("3 | Italy:1 Norway:1 Sweden:1"));
}

} // namespace
