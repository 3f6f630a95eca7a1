// Counts and distinct values for a catalogue browser.

#include "DbTestSupport.h"

using namespace dbtest;

namespace {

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
        rdb.StartTransaction();
        Cardinal uid = 0;
        for (const auto& r : rows) {
            ++uid;
            auto s = MakeStation(uid, QString::fromLatin1(r.name),
                                 {QStringLiteral("http://b/%1").arg(uid)}, uid);
            s->SetGenre(QString::fromLatin1(r.genre));
            s->SetRegion(QString::fromLatin1(r.region));
            s->SetCountry(QString::fromLatin1(r.country));
            s->SetStatus(r.hidden ? ssHidden : ssNormal);
            s->UserInfo().SetRating(r.rating);
            s->UserInfo().SetIsFavorite(r.favorite);
            Store(*s);
        }
        rdb.Commit();
    }
    TRadioDBCountsReader& Counts() { return rdb.Reader().Counts(); }
    TRadioDBDistinctReader& Distinct() { return rdb.Reader().Distinct(); }
};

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
    EXPECT_EQ(Counts().DistinctGenres(), 3); // rock, "", jazz
    EXPECT_EQ(Counts().DistinctCountries(), 3);
    EXPECT_EQ(Counts().DistinctNetworks(), 1); // all empty

    QStringList genres{QStringLiteral("left over")};
    Distinct().Genres(genres, true);
    ASSERT_EQ(genres.size(), 3);
    EXPECT_EQ(genres[0], QString());
    EXPECT_EQ(genres[1], QStringLiteral("Jazz"));
    EXPECT_EQ(genres[2].toLower(), QStringLiteral("rock"));

    QStringList regions;
    Distinct().Regions(regions, true);
    EXPECT_EQ(regions.size(), 2);

    QStringList countries;
    Distinct().CountriesFor(QStringLiteral("EUROPE"), countries, true);
    ASSERT_EQ(countries.size(), 2);
    EXPECT_EQ(countries[0].toLower(), QStringLiteral("norway"));
    EXPECT_EQ(countries[1], QStringLiteral("Sweden")); // from the hidden station

    QStringList none;
    Distinct().CountriesFor(QStringLiteral("Antarctica"), none);
    EXPECT_TRUE(none.isEmpty());
}

} // namespace

// ---- Facets: genre, country and language narrowing one another ------------------------------

namespace {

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
            {"Alpha", "Rock", "Norway", "Norwegian", false},
            {"Bravo", "rock", "Sweden", "Swedish", false},
            {"Charlie", "Jazz", "Norway", "English", false},
            {"Delta", "", "norway", "Norwegian", false},
            {"Echo", "Rock", "Norway", "Norwegian", true}, // hidden: never browsed
            {"Foxtrot", "Jazz", "Sweden", "English", false},
        };
        rdb.StartTransaction();
        Cardinal uid = 0;
        for (const auto& r : rows) {
            ++uid;
            auto s = MakeStation(uid, QString::fromLatin1(r.name),
                                 {QStringLiteral("http://f/%1").arg(uid)}, uid);
            s->SetGenre(QString::fromLatin1(r.genre));
            s->SetCountry(QString::fromLatin1(r.country));
            s->SetLanguage(QString::fromLatin1(r.language));
            s->SetStatus(r.hidden ? ssHidden : ssNormal);
            Store(*s);
        }
        rdb.Commit();
        reader = rdb.Reader().AttachReader<TRadioDBFacetReader>();
    }
    void TearDown() override {
        EXPECT_EQ(Scalar(Conn(), QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }
    // "value:count" texts, letter case of the value ignored.
    QStringList Facet(TBrowseFacet facet, const TBrowseFilter& filter) {
        QStringList out;
        for (const auto& v : reader->Values(facet, filter))
            out << QStringLiteral("%1:%2").arg(v.Value.toLower()).arg(v.Count);
        return out;
    }
    TRadioDBFacetReader* reader = nullptr;
};

TEST_F(FacetTest, ValueCountsNarrowedByTheOtherFacets) {
    using F = TBrowseFacet;
    auto filter = [](const char* g, const char* c, const char* l) {
        TBrowseFilter f;
        if (g)
            f[F::bfGenre] = QString::fromLatin1(g);
        if (c)
            f[F::bfCountry] = QString::fromLatin1(c);
        if (l)
            f[F::bfLanguage] = QString::fromLatin1(l);
        return f;
    };
    const struct {
        TBrowseFilter filter;
        TBrowseFacet facet;
        QStringList expected;
    } cases[] = {
        // Nothing chosen: every visible station; "Rock" and "rock" are one value; the empty
        // genre is a value of its own.
        {{}, F::bfGenre, {":1", "jazz:2", "rock:2"}},
        {{}, F::bfCountry, {"norway:3", "sweden:2"}},
        {{}, F::bfLanguage, {"english:2", "norwegian:2", "swedish:1"}},
        // A country narrows the genres and languages, not the countries themselves.
        {filter(nullptr, "NORWAY", nullptr), F::bfGenre, {":1", "jazz:1", "rock:1"}},
        {filter(nullptr, "Norway", nullptr), F::bfCountry, {"norway:3", "sweden:2"}},
        {filter(nullptr, "Norway", nullptr), F::bfLanguage, {"english:1", "norwegian:2"}},
        // Two choices narrow the third facet together.
        {filter("Jazz", "Sweden", nullptr), F::bfLanguage, {"english:1"}},
        {filter("rock", nullptr, "Swedish"), F::bfCountry, {"sweden:1"}},
        // The empty genre can be chosen like any other value.
        {filter("", nullptr, nullptr), F::bfCountry, {"norway:1"}},
        // A value no station has leaves nothing.
        {filter("Polka", nullptr, nullptr), F::bfLanguage, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Facet(c.facet, c.filter), c.expected) << "facet " << int(c.facet);
}

TEST_F(FacetTest, StationsMatchEveryChoiceByName) {
    TBrowseFilter filter;
    TUIDList all;
    reader->Stations(filter, all);
    EXPECT_EQ(std::vector<Cardinal>(all.begin(), all.end()),
              (std::vector<Cardinal>{1, 2, 3, 4, 6})); // by name, the hidden one left out
    filter[TBrowseFacet::bfCountry] = QStringLiteral("norway");
    filter[TBrowseFacet::bfLanguage] = QStringLiteral("Norwegian");
    TUIDList some;
    reader->Stations(filter, some);
    EXPECT_EQ(std::vector<Cardinal>(some.begin(), some.end()), (std::vector<Cardinal>{1, 4}));
}

} // namespace
