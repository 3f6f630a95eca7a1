// Recovery of damaged catalogue files: real files built from a station list, damaged on disk,
// read back as far as they can be and carried into a rebuilt catalogue.

#include "DbTestSupport.h"
#include "clsCatalogueRecovery.h"
#include "clsDirectoryCatalogue.h"
#include "clsSongsHeardStore.h"
#include "clsSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>
#include <stdexcept>

namespace {

using dbtest::ReadAll;
using dbtest::WriteAll;

// 1500 stations make the tables span many pages, so damage to a middle third hits some rows and
// spares others.
constexpr int ShippedCount = 1500;
// These names are written by AddUserData and expected back, by name, after a rebuild.
const QString AddedName = QStringLiteral("My Own Station");
const QString EditedName = QStringLiteral("Station 10 (my edit)");

// For example, 7 gives "Station 7".
QString StationName(int uid) {
    return QStringLiteral("Station %1").arg(uid);
}

// The shipped list: stations "Station 1" ... with one source each and enough text to fill pages.
void WriteStationList(const QString& filename) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quorvanelradio><stations>\n";
    for (int i = 1; i <= ShippedCount; ++i)
        xml += QStringLiteral("<station name=\"%1\" genre=\"Genre %2\" country=\"Country %3\" "
                              "tagline=\"The tagline of station number %1, long enough\">"
                              "<sources><source location=\"http://s%4.example/stream\" "
                              "bitrate=\"128\"/></sources></station>\n")
                   .arg(StationName(i))
                   .arg(i % 17)
                   .arg(i % 29)
                   .arg(i)
                   .toUtf8();
    xml += "</stations></quorvanelradio>\n";
    WriteAll(filename, xml);
}

// Values are bound by their QVariant type: strings as text, doubles as doubles and everything else
// as int64. Parameters are numbered from 1, hence i + 1.
void Exec(TSQLiteDatabase& db, const QString& sql, const QVariantList& values) {
    auto stmt = db.Prepare(sql, false);
    for (int i = 0; i < values.size(); ++i) {
        if (values[i].typeId() == QMetaType::QString)
            stmt->BindText(i + 1, values[i].toString());
        else if (values[i].typeId() == QMetaType::Double)
            stmt->BindDouble(i + 1, values[i].toDouble());
        else
            stmt->BindInt64(i + 1, values[i].toLongLong());
    }
    stmt->Execute();
}

// The user's data: every fifth station a favourite, ratings, notes, history, an edited shipped
// station, a station of the user's own with its source, songs heard, the last station played.
void AddUserData(const QString& filename) {
    // The file is written directly through SQLite, with the user rows, history, edit and own
    // station in one transaction.
    TSQLiteDatabase db(filename, TSQLiteDatabase::omReadWrite);
    RunInTransaction(&db, [&] {
        const QString user = QStringLiteral(
            "INSERT INTO [user] ([suid], [memo], [rating], [isfavorite]) VALUES (?, ?, ?, ?);");
        for (int i = 1; i <= ShippedCount; ++i) {
            // Every fifth station is a favourite (300 in all). Every third gets a rating of 1 + i
            // % 5, so i = 3 gives 4 and i = 15 gives 1.
            const bool favourite = i % 5 == 0;
            const int rating = i % 3 == 0 ? 1 + i % 5 : 0;
            const QString memo = QStringLiteral("note %1: heard it on the way home").arg(i);
            // The memo is never empty, so every shipped station gets a [user] row.
            if (favourite || rating || !memo.isEmpty())
                Exec(db, user, {i, memo, rating, favourite ? 1 : 0});
            // Every fourth station gets a history row, 375 in all, which is the ShippedCount / 4
            // expected after the rebuild.
            if (i % 4 == 0)
                Exec(db,
                     QStringLiteral("INSERT INTO [history] ([suid], [lastplayed], [playcount], "
                                    "[playtime], [lastvolume]) VALUES (?, ?, ?, ?, ?);"),
                     {i, 46000.5 + i, i % 9 + 1, i * 7, 50});
        }
        // a shipped station edited by the user, with its own source
        Exec(db,
             QStringLiteral("UPDATE [stations] SET [name] = ?, [usermode] = 2 WHERE [suid] = 10;"),
             {EditedName});
        // Station 10's source changes too, and this location is expected back after the rebuild.
        Exec(db, QStringLiteral("UPDATE [sources] SET [location] = ? WHERE [suid] = 10;"),
             {QStringLiteral("http://edited.example/10")});
        // a station of the user's own, a favourite
        const int added = ShippedCount + 1;
        // The user's own station is UID 1501 with usermode 3, so it is not counted among the
        // usermode 0 stations checked after the rebuild.
        Exec(db,
             QStringLiteral("INSERT INTO [stations] ([suid], [name], [genre], [status], "
                            "[usermode], [dateadded]) VALUES (?, ?, ?, 0, 3, 46100.25);"),
             {added, AddedName, QStringLiteral("Talk")});
        Exec(db,
             QStringLiteral("INSERT INTO [sources] ([srcuid], [suid], [location], [bitrate], "
                            "[errcount], [result], [errcode]) VALUES (?, ?, ?, 96, 0, 0, 0);"),
             {ShippedCount + 1, added, QStringLiteral("http://mine.example/live")});
        // This favourite brings the total to 300 + 1 = 301, the figure checked before the damage
        // is applied.
        Exec(db,
             QStringLiteral("INSERT INTO [user] ([suid], [memo], [rating], [isfavorite]) "
                            "VALUES (?, 'mine', 5, 1);"),
             {added});
        // The last station played is set to 15, which is expected back as "15".
        Exec(db,
             QStringLiteral("UPDATE [radio] SET [value] = 15 WHERE [key] = 'last-station-uid';"),
             {});
    });
    // the user's own station came from the community directory
    TDirectoryCatalogue::EnsureTables(&db);
    // Directory rows for the user's own station. After the rebuild the station and source rows are
    // expected, but not the state row.
    Exec(db,
         QStringLiteral("INSERT INTO [qr_directory_station] ([stationuuid], [suid], [votes], "
                        "[codec]) VALUES ('uuid-mine', ?, 12, 'MP3');"),
         {ShippedCount + 1});
    Exec(db,
         QStringLiteral("INSERT INTO [qr_directory_source] VALUES ('http://mine.example/live', "
                        "'uuid-mine');"),
         {});
    Exec(db, QStringLiteral("INSERT INTO [qr_directory_state] VALUES ('lastchangeuuid', 'c-1');"),
         {});
    // Songs are recorded for station 7 and for the user's own station, so two rows are expected
    // after the rebuild.
    TSongsHeardStore songs(&db, false);
    songs.Record(7, StationName(7), QStringLiteral("Artist - Song"), 1'800'000'000'000);
    songs.Record(ShippedCount + 1, AddedName, QStringLiteral("Other - Tune"), 1'800'000'100'000);
}

// The pages of a table or index, by kind ("leaf", "internal"), from the engine's page statistics.
std::vector<int> PagesOf(const QString& filename, const QString& name, const QString& kind) {
    // SQLite's dbstat table lists each page of a table or index with its type, and pages come back
    // in ascending order.
    TSQLiteDatabase db(filename, TSQLiteDatabase::omReadOnly);
    auto stmt = db.Prepare(QStringLiteral("SELECT [pageno] FROM [dbstat] WHERE [name] = ? AND "
                                          "[pagetype] = ? ORDER BY [pageno];"),
                           false);
    stmt->BindText(1, name);
    stmt->BindText(2, kind);
    std::vector<int> pages;
    while (stmt->Step())
        pages.push_back(stmt->ColumnInteger(0));
    return pages;
}

int PageSize(const QString& filename) {
    TSQLiteDatabase db(filename, TSQLiteDatabase::omReadOnly);
    return db.PragmaValue(QStringLiteral("page_size")).toInt();
}

// Writes `length` bytes of junk that varies with each byte's offset. A failed ASSERT here returns
// only from this helper.
void Overwrite(const QString& filename, qint64 offset, qint64 length) {
    QFile file(filename);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    QByteArray junk(int(length), '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 37 + 11) & 0xff);
    file.write(junk);
}

void OverwritePages(const QString& filename, const std::vector<int>& pages) {
    // Pages are numbered from 1, so page p starts at (p - 1) * size; with 4096-byte pages, page 3
    // starts at 8192.
    const int size = PageSize(filename);
    for (int page : pages)
        Overwrite(filename, qint64(page - 1) * size, size);
}

// The middle third of a list of pages.
std::vector<int> MiddleOf(const std::vector<int>& pages) {
    // For 10 pages the third is 3, keeping indexes 3 to 6; below 3 pages the third is 0 and every
    // page is kept.
    const std::size_t third = pages.size() / 3;
    return std::vector<int>(pages.begin() + std::ptrdiff_t(third),
                            pages.end() - std::ptrdiff_t(third));
}

// The ways a catalogue file is damaged in these tests.
enum TDamage { dmHeader, dmStationPages, dmFavouritePages, dmIndex, dmTruncated };

struct DamageCase {
    const char* name;
    TDamage damage;
    // Whether the damage spares every row the favourites depend on (a lost file header is
    // made again).
    bool allFavouritesKept;
};

// Lets gtest print a case by its name.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// dmHeader overwrites the first 100 bytes, SQLite's file header. The page kinds hit the middle
// third of the leaf pages of stations or of user, and dmIndex hits every leaf page of both
// indexes. dmTruncated cuts the file to half its size.
void Damage(const QString& filename, TDamage damage) {
    switch (damage) {
    case dmHeader:
        Overwrite(filename, 0, 100);
        break;
    case dmStationPages:
        OverwritePages(filename, MiddleOf(PagesOf(filename, QStringLiteral("stations"),
                                                  QStringLiteral("leaf"))));
        break;
    case dmFavouritePages:
        OverwritePages(filename,
                       MiddleOf(PagesOf(filename, QStringLiteral("user"), QStringLiteral("leaf"))));
        break;
    case dmIndex:
        OverwritePages(filename, PagesOf(filename, QStringLiteral("ix_stations_name"),
                                         QStringLiteral("leaf")));
        OverwritePages(filename, PagesOf(filename, QStringLiteral("ix_user_isfavorite"),
                                         QStringLiteral("leaf")));
        break;
    case dmTruncated: {
        QFile file(filename);
        ASSERT_TRUE(file.resize(file.size() / 2));
        break;
    }
    }
}

// Whether a single-row query for `rowid` of the damaged file answers, and its value.
bool ReadOne(TSQLiteDatabase* db, const QString& sql, qint64 rowid, qint64& value) {
    // A database that could not be opened reads as every row unreadable.
    if (!db)
        return false;
    // A failed prepare or step, or a missing row, reports the row as unreadable instead of failing
    // the test.
    try {
        auto stmt = db->Prepare(sql, false);
        stmt->BindInt64(1, rowid);
        if (!stmt->Step())
            return false;
        value = stmt->ColumnInt64(0);
        return true;
    } catch (const ESQLiteError&) {
        return false;
    }
}

// The stations (by name) whose favourite row can still be read from the damaged file, looked
// up one row at a time; a favourite of the user's own station counts when that station's own
// row can be read too.
std::set<QString> ReadableFavourites(const QString& damaged) {
    // db stays null if opening fails, and the loop then finds no favourites.
    std::unique_ptr<TSQLiteDatabase> db;
    try {
        db = std::make_unique<TSQLiteDatabase>(damaged, TSQLiteDatabase::omReadOnly);
        db->ExecSQL(QStringLiteral("PRAGMA writable_schema = ON;")); // reads a truncated file
    } catch (const ESQLiteError&) {
    }
    std::set<QString> names;
    // One query per UID, so a damaged page hides only its own rows instead of ending a whole scan.
    for (int uid = 1; uid <= ShippedCount + 1; ++uid) {
        qint64 favourite = 0;
        if (!ReadOne(db.get(), QStringLiteral("SELECT [isfavorite] FROM [user] WHERE [suid] = ?;"),
                     uid, favourite) ||
            favourite <= 0)
            continue;
        // Shipped favourites are named from their UID, except station 10, which the user renamed.
        if (uid <= ShippedCount) {
            names.insert(uid == 10 ? EditedName : StationName(uid));
            continue;
        }
        // The own station's favourite counts only if its [stations] row can be read too; the
        // mode's value is not checked.
        qint64 mode = 0;
        if (ReadOne(db.get(), QStringLiteral("SELECT [usermode] FROM [stations] WHERE [suid] = ?;"),
                    uid, mode))
            names.insert(AddedName);
    }
    return names;
}

// The user mode of a station of the damaged file, or -1 when its row cannot be read.
int ReadableMode(const QString& damaged, int uid) {
    // Returns -1 when the file cannot be opened or the row cannot be read.
    qint64 mode = -1;
    try {
        TSQLiteDatabase db(damaged, TSQLiteDatabase::omReadOnly);
        db.ExecSQL(QStringLiteral("PRAGMA writable_schema = ON;"));
        if (ReadOne(&db, QStringLiteral("SELECT [usermode] FROM [stations] WHERE [suid] = ?;"), uid,
                    mode))
            return int(mode);
    } catch (const ESQLiteError&) {
    }
    return -1;
}

// Names of the favourites in a readable catalogue, joined through [stations], so a favourite
// without its station is not counted.
std::set<QString> FavouritesOf(TSQLiteDatabase& db) {
    auto stmt = db.Prepare(QStringLiteral("SELECT s.[name] FROM [user] u JOIN [stations] s ON "
                                          "s.[suid] = u.[suid] WHERE u.[isfavorite] > 0;"),
                           false);
    std::set<QString> names;
    while (stmt->Step())
        names.insert(stmt->ColumnText(0));
    return names;
}

// Each test gets a fresh temporary directory, holding a catalogue built from the XML list and then
// given the user's data.
class CatalogueRecoveryTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        WriteStationList(xml);
        TCatalogueRecovery(catalogue, xml).BuildCatalogue(catalogue, true);
        AddUserData(catalogue);
    }

    testsupport::TempDir dir;
    // dir is declared before xml and catalogue, so it exists when their initialisers call File.
    QString xml = dir.File(QStringLiteral("QuorvanelRadio.xml"));
    QString catalogue = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
};

TEST_P(CatalogueRecoveryTest, RebuildKeepsWhatIsReadable) {
    const DamageCase& c = GetParam();
    // Where the damage spares them, every favourite; otherwise those that can still be read
    // one row at a time.
    const std::set<QString> before = ReadableFavourites(catalogue);
    // 300 shipped favourites plus the user's own, read before any damage.
    ASSERT_EQ(before.size(), std::size_t(ShippedCount / 5 + 1));
    Damage(catalogue, c.damage);
    // The bytes are taken before the rebuild, so the kept file can be compared with them.
    const QByteArray damagedBytes = ReadAll(catalogue);
    // When the damage spares the favourites they must all return; otherwise exactly those that
    // row-by-row reads still find.
    const std::set<QString> expected = c.allFavouritesKept ? before : ReadableFavourites(catalogue);
    // The edit counts as carried over when it is spared, or when station 10's row still reads as
    // umEdited.
    const bool editReadable = c.allFavouritesKept || ReadableMode(catalogue, 10) == umEdited;

    TCatalogueRecovery recovery(catalogue, xml);
    recovery.Rebuild(true);

    // the damaged file is kept beside the new one, unchanged
    EXPECT_TRUE(recovery.KeptFile().startsWith(catalogue + QStringLiteral(".damaged-")));
    EXPECT_EQ(ReadAll(recovery.KeptFile()), damagedBytes);

    TSQLiteDatabase db(catalogue, TSQLiteDatabase::omReadOnly);
    EXPECT_EQ(db.PragmaValue(QStringLiteral("integrity_check")), QStringLiteral("ok"));
    // With the edit carried over, station 10 is no longer a plain shipped station, so 1499 are
    // expected instead of 1500.
    EXPECT_EQ(dbtest::ScalarInt(&db, QStringLiteral("SELECT COUNT(*) FROM [stations] WHERE "
                                                    "[usermode] = 0;")),
              ShippedCount - (editReadable ? 1 : 0));
    EXPECT_EQ(FavouritesOf(db), expected);
    EXPECT_EQ(recovery.Counts().Favorites, Integer(expected.size()));
    if (c.allFavouritesKept) {
        // the user's own station with its source, the edit, notes, history and songs
        EXPECT_EQ(dbtest::Scalar(&db, QStringLiteral("SELECT a.[location] FROM [sources] a JOIN "
                                                     "[stations] s ON s.[suid] = a.[suid] "
                                                     "WHERE s.[name] = 'My Own Station';")),
                  QStringLiteral("http://mine.example/live"));
        EXPECT_EQ(dbtest::Scalar(&db, QStringLiteral("SELECT [location] FROM [sources] WHERE "
                                                     "[suid] = 10;")),
                  QStringLiteral("http://edited.example/10"));
        // Station 100's note is expected inside its [cache] data.
        EXPECT_EQ(dbtest::ScalarInt(
                      &db, QStringLiteral("SELECT COUNT(*) FROM [cache] WHERE "
                                          "[suid] = 100 AND [cachedata] LIKE '%note 100:%';")),
                  1);
        EXPECT_EQ(dbtest::ScalarInt(&db, QStringLiteral("SELECT COUNT(*) FROM [history];")),
                  ShippedCount / 4);
        EXPECT_EQ(dbtest::ScalarInt(&db, QStringLiteral("SELECT COUNT(*) FROM [songsheard];")), 2);
        EXPECT_EQ(
            dbtest::Scalar(&db, QStringLiteral("SELECT s.[name] || ' ' || d.[votes] || ' ' || "
                                               "d.[codec] FROM [qr_directory_station] d "
                                               "JOIN [stations] s ON s.[suid] = d.[suid];")),
            AddedName + QStringLiteral(" 12 MP3"));
        EXPECT_EQ(dbtest::ScalarInt(&db, QStringLiteral("SELECT COUNT(*) FROM "
                                                        "[qr_directory_source];")),
                  1);
        // The directory state row is expected not to be carried over, unlike the station and
        // source rows.
        EXPECT_EQ(dbtest::ScalarInt(&db, QStringLiteral("SELECT COUNT(*) FROM "
                                                        "[qr_directory_state];")),
                  0);
        EXPECT_EQ(dbtest::Scalar(&db, QStringLiteral("SELECT [value] FROM [radio] WHERE [key] = "
                                                     "'last-station-uid';")),
                  QStringLiteral("15"));
    }
}

// FavouritePages and TruncatedToHalf lose rows the favourites need; the header, station pages and
// indexes spare them.
INSTANTIATE_TEST_SUITE_P(Damage, CatalogueRecoveryTest,
                         ::testing::Values(DamageCase{"Header", dmHeader, true},
                                           DamageCase{"StationPages", dmStationPages, true},
                                           DamageCase{"FavouritePages", dmFavouritePages, false},
                                           DamageCase{"Index", dmIndex, true},
                                           DamageCase{"TruncatedToHalf", dmTruncated, false}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             return info.param.name;
                         });

// Two rebuilds within one second must keep their damaged files under different names, each holding
// its own bytes.
TEST_F(CatalogueRecoveryTest, DamagedFilesAreNeverOverwritten) {
    Damage(catalogue, dmStationPages);
    const QByteArray first = ReadAll(catalogue);
    TCatalogueRecovery one(catalogue, xml);
    one.Rebuild(true);

    // the rebuilt catalogue is damaged again, within the same second
    Damage(catalogue, dmHeader);
    const QByteArray second = ReadAll(catalogue);
    TCatalogueRecovery two(catalogue, xml);
    two.Rebuild(false);

    EXPECT_NE(one.KeptFile(), two.KeptFile());
    EXPECT_EQ(ReadAll(one.KeptFile()), first);
    EXPECT_EQ(ReadAll(two.KeptFile()), second);
    // an empty catalogue this time
    TSQLiteDatabase db(catalogue, TSQLiteDatabase::omReadOnly);
    EXPECT_EQ(dbtest::ScalarInt(&db, QStringLiteral("SELECT COUNT(*) FROM [stations];")), 0);
    EXPECT_EQ(db.PragmaValue(QStringLiteral("integrity_check")), QStringLiteral("ok"));
}

TEST_F(CatalogueRecoveryTest, ACarryOverThatFailsLeavesTheNewCatalogueInUse) {
    Damage(catalogue, dmStationPages);
    TCatalogueRecovery recovery(catalogue, xml);
    // The builder is copied first so the replacement can call it and then drop [history], making
    // the carry-over fail.
    const auto build = recovery.BuildCatalogue;
    recovery.BuildCatalogue = [&build](const QString& db, bool importBuiltIn) {
        build(db, importBuiltIn);
        TSQLiteDatabase(db, TSQLiteDatabase::omReadWrite)
            .ExecSQL(QStringLiteral("DROP TABLE [history];"));
    };
    recovery.Rebuild(true);
    // The fresh shipped list stays in use with no favourites, and the damaged file is still kept.
    EXPECT_EQ(recovery.Counts().Favorites, 0);
    TSQLiteDatabase db(catalogue, TSQLiteDatabase::omReadOnly);
    EXPECT_EQ(dbtest::ScalarInt(&db, QStringLiteral("SELECT COUNT(*) FROM [stations];")),
              ShippedCount);
    EXPECT_EQ(dbtest::ScalarInt(
                  &db, QStringLiteral("SELECT COUNT(*) FROM [user] WHERE [isfavorite] > 0;")),
              0);
    EXPECT_TRUE(QFileInfo::exists(recovery.KeptFile()));
}

TEST_F(CatalogueRecoveryTest, JournalMovesWithTheDamagedFile) {
    Damage(catalogue, dmHeader);
    // A stray journal of 512 'j' bytes must move with the kept file and not stay beside the new
    // catalogue.
    WriteAll(catalogue + QStringLiteral("-journal"), QByteArray(512, 'j'));
    TCatalogueRecovery recovery(catalogue, xml);
    recovery.Rebuild(false);
    EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    EXPECT_EQ(ReadAll(recovery.KeptFile() + QStringLiteral("-journal")), QByteArray(512, 'j'));
}

TEST_F(CatalogueRecoveryTest, DamageIsToldFromOtherErrors) {
    Damage(catalogue, dmHeader);
    try {
        TSQLiteDatabase db(catalogue, TSQLiteDatabase::omReadOnly);
        // A query makes the file be read, so the damage shows up as an error.
        db.PragmaValue(QStringLiteral("user_version"));
        ADD_FAILURE() << "a file without its header was read";
    } catch (const ESQLiteError& e) {
        EXPECT_TRUE(TCatalogueRecovery::IsDamage(e));
    }
    // An error carrying the message "locked" and a facade error on its own are not treated as
    // damage.
    EXPECT_FALSE(TCatalogueRecovery::IsDamage(ESQLiteError(QStringLiteral("locked"), 5)));
    EXPECT_FALSE(TCatalogueRecovery::IsDamage(ERadioDBError(QStringLiteral("closed"))));

    // the facade reports a failed opening in words of its own: the file tells
    TRadioDB facade;
    try {
        facade.DBOpen(catalogue, false);
        ADD_FAILURE() << "a file without its header was opened";
    } catch (const ERadioDBError& e) {
        // IsDamageOf judges a facade error together with the file it names.
        EXPECT_TRUE(TCatalogueRecovery::IsDamageOf(e, catalogue));
    }
    const QString healthy = dir.File(QStringLiteral("healthy.sqlite"));
    testsupport::GenerateCatalogue(healthy);
    // A healthy file gives no damage verdict, and neither does an error type other than the
    // catalogue errors, even for the damaged file.
    EXPECT_FALSE(TCatalogueRecovery::IsDamageOf(ERadioDBError(QStringLiteral("x")), healthy));
    EXPECT_FALSE(TCatalogueRecovery::IsDamageOf(std::runtime_error("x"), catalogue));
}

} // namespace
