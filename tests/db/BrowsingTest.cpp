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
