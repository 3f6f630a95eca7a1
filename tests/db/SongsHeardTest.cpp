// Songs heard in the catalogue: which titles are songs, the "Artist - Song" split, the ten-minute
// repeat rule, retention by age and count with liked songs kept, the CSV and text forms, and a
// catalogue with the table still opening as before.

#include "DbTestSupport.h"

#include "clsSongsHeardStore.h"

#include <QDateTime>

using namespace dbtest;

namespace {

constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Day = 24 * 60 * Minute;
const qint64 T0 = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch();

class SongsHeardTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        store = std::make_unique<TSongsHeardStore>(Conn(), false);
    }
    QStringList Titles(Cardinal station = 0, bool likedOnly = false) const {
        QStringList out;
        for (const TSongHeard& s : store->Entries(station, likedOnly))
            out << s.Title;
        return out;
    }
    std::unique_ptr<TSongsHeardStore> store;
};

} // namespace

TEST(SongTitleTest, SplitsArtistAndSong) {
    struct Case {
        const char* Title;
        const char* Artist;
        const char* Song;
    } cases[] = {
        {"Miles Davis - So What", "Miles Davis", "So What"},
        {"  A-ha - Take On Me  ", "A-ha", "Take On Me"},   // a hyphen without blanks stays
        {"Artist - Song - Live", "Artist", "Song - Live"}, // split at the first " - "
        {"Just a title", "", "Just a title"},
        {" - Song", "", "- Song"},     // nothing before the dash: no split
        {"Artist - ", "", "Artist -"}, // nothing after it
    };
    for (const Case& c : cases) {
        QString artist;
        QString song;
        SplitSongTitle(QString::fromUtf8(c.Title), artist, song);
        EXPECT_EQ(artist, QString::fromUtf8(c.Artist)) << c.Title;
        EXPECT_EQ(song, QString::fromUtf8(c.Song)) << c.Title;
    }
    EXPECT_FALSE(IsSongTitle(QString(), QStringLiteral("Jazz FM")));
    EXPECT_FALSE(IsSongTitle(QStringLiteral("   "), QStringLiteral("Jazz FM")));
    EXPECT_FALSE(IsSongTitle(QStringLiteral(" jazz fm "), QStringLiteral("Jazz FM")));
    EXPECT_TRUE(IsSongTitle(QStringLiteral("Jazz FM - Live"), QStringLiteral("Jazz FM")));
}

TEST_F(SongsHeardTest, RepeatsWithinTenMinutesAreOneEntry) {
    const qint64 first = store->Record(1, QStringLiteral("One"), QStringLiteral("A - X"), T0);
    ASSERT_NE(first, 0);
    // the same station repeats the title (also after another one) within ten minutes
    store->Record(1, QStringLiteral("One"), QStringLiteral("B - Y"), T0 + 3 * Minute);
    EXPECT_EQ(store->Record(1, QStringLiteral("One"), QStringLiteral("A - X"), T0 + 9 * Minute),
              first);
    // another station with the same title is its own entry
    EXPECT_NE(store->Record(2, QStringLiteral("Two"), QStringLiteral("A - X"), T0 + 9 * Minute),
              first);
    // after ten minutes the title counts again
    const qint64 later =
        store->Record(1, QStringLiteral("One"), QStringLiteral("A - X"), T0 + 21 * Minute);
    EXPECT_NE(later, first);
    // no songs: empty titles and the station's own name
    EXPECT_EQ(store->Record(1, QStringLiteral("One"), QString(), T0 + 22 * Minute), 0);
    EXPECT_EQ(store->Record(1, QStringLiteral("One"), QStringLiteral("ONE"), T0 + 22 * Minute), 0);

    EXPECT_EQ(Titles(), (QStringList{"A - X", "A - X", "B - Y", "A - X"}));
    EXPECT_EQ(Titles(1), (QStringList{"A - X", "B - Y", "A - X"}));
    const std::vector<TSongHeard> newest = store->Entries();
    EXPECT_EQ(newest.front().Id, later);
    EXPECT_EQ(newest.front().HeardOnMs, T0 + 21 * Minute);
    EXPECT_EQ(newest.front().Artist, QStringLiteral("A"));
    EXPECT_EQ(newest.front().Song, QStringLiteral("X"));
    EXPECT_EQ(newest.front().StationName, QStringLiteral("One"));
}

TEST_F(SongsHeardTest, RetentionByAgeAndCountKeepsLikedSongs) {
    // ten songs, one a day, the oldest first; the oldest and the fourth are liked
    std::vector<qint64> ids;
    for (int i = 0; i < 10; ++i)
        ids.push_back(store->Record(1, QStringLiteral("One"), QStringLiteral("Song %1").arg(i),
                                    T0 + i * Day));
    store->SetLiked({ids[0], ids[3]}, true);
    const qint64 now = T0 + 9 * Day;

    struct Case {
        int Days;
        int MaxEntries;
        QStringList Kept; // newest first
    } cases[] = {
        {30,
         100,
         {"Song 9", "Song 8", "Song 7", "Song 6", "Song 5", "Song 4", "Song 3", "Song 2", "Song 1",
          "Song 0"}},
        // older than three days goes, liked stay
        {3, 100, {"Song 9", "Song 8", "Song 7", "Song 6", "Song 3", "Song 0"}},
        // at most four: the oldest unliked go first
        {30, 4, {"Song 9", "Song 8", "Song 3", "Song 0"}},
        // fewer than the liked songs: only the liked stay
        {30, 1, {"Song 3", "Song 0"}},
    };
    for (const Case& c : cases) {
        store->Delete(ids);
        ids.clear();
        for (int i = 0; i < 10; ++i)
            ids.push_back(store->Record(1, QStringLiteral("One"), QStringLiteral("Song %1").arg(i),
                                        T0 + i * Day));
        store->SetLiked({ids[0], ids[3]}, true);
        store->Prune(now, c.Days, c.MaxEntries);
        EXPECT_EQ(Titles(), c.Kept) << c.Days << " days, " << c.MaxEntries << " entries";
        EXPECT_EQ(Titles(0, true), (QStringList{"Song 3", "Song 0"}));
    }
}

TEST_F(SongsHeardTest, LikeDeleteAndClear) {
    const qint64 a = store->Record(1, QStringLiteral("One"), QStringLiteral("A"), T0);
    const qint64 b = store->Record(1, QStringLiteral("One"), QStringLiteral("B"), T0 + Minute);
    store->Record(2, QStringLiteral("Two"), QStringLiteral("C"), T0 + 2 * Minute);
    store->SetLiked({a, b}, true);
    store->SetLiked({b}, false);
    EXPECT_EQ(Titles(0, true), QStringList{"A"});
    store->Delete({b});
    EXPECT_EQ(Titles(), (QStringList{"C", "A"}));
    store->ClearUnliked();
    EXPECT_EQ(Titles(), QStringList{"A"});
    ASSERT_EQ(store->EntriesById({a}).size(), 1u);
    EXPECT_TRUE(store->EntriesById({a}).front().Liked);
}

TEST_F(SongsHeardTest, CatalogueWithTheTableOpensAsBefore) {
    Store(*MakeStation({1, QStringLiteral("Jazz FM"), {QStringLiteral("http://h/jazz")}, 1}));
    store->Record(1, QStringLiteral("Jazz FM"), QStringLiteral("A - B"), T0);
    store.reset();
    rdb.DBClose();

    // a program that knows nothing of the table reads and writes the catalogue as ever
    TRadioDB again;
    again.DBOpen(filename, false);
    std::unique_ptr<TStation> station;
    ASSERT_TRUE(again.Reader().Stations().StationComplete(1, true, station));
    EXPECT_EQ(station->Name(), QStringLiteral("Jazz FM"));
    EXPECT_EQ(ScalarInt(again.Connection(), QStringLiteral("SELECT COUNT(*) FROM [songsheard]")),
              1);
    again.DBClose();

    // read-only: the songs are there to read, nothing is written
    TRadioDB readOnly;
    readOnly.DBOpen(filename, true);
    TSongsHeardStore reading(readOnly.Connection(), true);
    EXPECT_TRUE(reading.Available());
    EXPECT_FALSE(reading.CanWrite());
    EXPECT_EQ(reading.Entries().size(), 1u);
    EXPECT_EQ(reading.Record(1, QStringLiteral("Jazz FM"), QStringLiteral("C - D"), T0), 0);
}

TEST(SongsExportTest, CsvIsByteExactWithCommasQuotesAndLineBreaks) {
    const qint64 t1 = QDateTime(QDate(2026, 3, 1), QTime(12, 0, 5)).toMSecsSinceEpoch();
    const qint64 t2 = QDateTime(QDate(2026, 3, 1), QTime(12, 4, 0)).toMSecsSinceEpoch();
    std::vector<TSongHeard> songs;
    songs.push_back({2, t2, 1, QStringLiteral("Radio \"Eins\""), QString(),
                     QStringLiteral("Earth, Wind & Fire"), QStringLiteral("September"), true});
    songs.push_back({1, t1, 2, QStringLiteral("Plain FM"), QString(), QString(),
                     QStringLiteral("Line one\r\nline two"), false});
    songs.push_back({3, t1, 2, QStringLiteral("Grüße FM"), QString(), QStringLiteral("Ünïcödé"),
                     QStringLiteral("\"Quoted\", too"), false});
    const QByteArray expected =
        ReadAll(QStringLiteral(QUORVANEL_SOURCE_DIR "/tests/db/data/songs-heard.csv"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(SongsToCsv(songs), expected);

    EXPECT_EQ(SongsToText(songs),
              QStringLiteral("2026-03-01 12:04:00\tRadio \"Eins\"\tEarth, Wind & Fire - "
                             "September\n"
                             "2026-03-01 12:00:05\tPlain FM\tLine one line two\n"
                             "2026-03-01 12:00:05\tGrüße FM\tÜnïcödé - \"Quoted\", too\n"));
}
