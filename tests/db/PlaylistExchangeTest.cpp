// Favourites out to playlist files and playlist files into the catalogue: the round trip in all
// three written formats, the best source or all of them, reusing stations the catalogue knows,
// and damaged or hostile files refused or trimmed with the catalogue unchanged.

#include "DbTestSupport.h"

#include "clsPlaylistExchange.h"
#include "clsPlaylistReader.h"

using namespace dbtest;

namespace {

// Tests run against the catalogue in rdb and write their playlist files into the temporary
// directory reached through File.
class PlaylistExchangeTest : public CatalogueTest {
protected:
    // Stores a station already marked as favourite; firstSource is the UID of its first source,
    // and further locations take the following UIDs, as the reader test shows with 40 and 41.
    void Favorite(Cardinal uid, const QString& name, const QStringList& locations,
                  Cardinal firstSource) {
        auto station = MakeStation({uid, name, locations, firstSource});
        station->UserInfo().SetIsFavorite(true);
        Store(*station);
    }
    // Counts station rows straight from the table, independent of the reader classes.
    int Stations(TRadioDB& db) {
        return ScalarInt(db.Connection(), QStringLiteral("SELECT COUNT(*) FROM [stations]"));
    }
    // Every row of the station tables, for "nothing changed".
    QString Snapshot(TRadioDB& db) {
        // Joins the quoted rowids of each table with '|', so a row added to or deleted from any of
        // the five tables changes the text; it compares which rows exist, not their column values.
        QString all;
        for (const char* table : {"stations", "sources", "user", "history", "cache"})
            all += Scalar(db.Connection(),
                          QStringLiteral("SELECT group_concat(quote(t.rowid), '|') FROM [%1] t")
                              .arg(QLatin1String(table)));
        return all;
    }
    QString File(const char* name) const { return dir.File(QString::fromUtf8(name)); }
};

} // namespace

// Two favourites and one plain station. For each of the six format and source-mode pairs, the test
// exports, imports into a new catalogue as favourites and exports again, and the two files must
// match byte for byte.
TEST_F(PlaylistExchangeTest, RoundTripGivesTheSameFileInEveryFormat) {
    // names with the characters each format has to take care of
    Favorite(1, QStringLiteral("Jazz, Blues & <Soul> \"FM\""),
             {QStringLiteral("http://h/jazz"), QStringLiteral("https://h/jazz-hq")}, 10);
    Favorite(2, QStringLiteral("Ünïcödé Radio"), {QStringLiteral("https://h/u?a=1&b=2")}, 20);
    // Not a favourite, so no export may list it; Stations stays 2.
    Store(
        *MakeStation({3, QStringLiteral("Not a favourite"), {QStringLiteral("http://h/no")}, 30}));

    for (const char* ext : {"m3u", "pls", "xspf"}) {
        for (bool allSources : {false, true}) {
            SCOPED_TRACE(std::string(ext) + (allSources ? " all sources" : " best source"));
            const QString first = File("first.") + QLatin1String(ext);
            const TFavoritesExportResult exported =
                ExportFavorites(rdb, first, hpMostPlayed, allSources);
            EXPECT_EQ(exported.Stations, 2);
            // With the best source each favourite gives one entry (2); with all sources station 1
            // adds its second address, giving 3.
            EXPECT_EQ(exported.Entries, allSources ? 3 : 2);

            testsupport::TempDir freshDir;
            const QString freshFile = freshDir.File(QStringLiteral("fresh.sqlite"));
            GenerateCatalogue(freshFile);
            TRadioDB fresh;
            fresh.DBOpen(freshFile, false);
            // true imports the stations as favourites, which the second export needs, since
            // station 3 shows that only favourites are written.
            const TStationImportResult imported = ImportStations(fresh, first, true);
            // Three entries in the all-sources file still give two added stations with none reused
            // or skipped, so both jazz addresses land in one station.
            EXPECT_EQ(imported.Added, 2);
            EXPECT_EQ(imported.Reused, 0);
            EXPECT_EQ(imported.Skipped, 0);

            const QString second = File("second.") + QLatin1String(ext);
            ExportFavorites(fresh, second, hpMostPlayed, allSources);
            EXPECT_EQ(ReadAll(second), ReadAll(first));
            // Closes the fresh catalogue inside its iteration, before freshDir leaves scope at the
            // end of the loop body.
            fresh.DBClose();
        }
    }
}

TEST_F(PlaylistExchangeTest, BestSourceIsTheMostReliableOne) {
    auto station = MakeStation({1,
                                QStringLiteral("Reliable"),
                                {QStringLiteral("http://h/errors"), QStringLiteral("http://h/64k"),
                                 QStringLiteral("http://h/128k")},
                                10});
    // The source with the highest bitrate is the one given three errors below, so bitrate alone
    // would pick the wrong one.
    station->Sources()[0].SetBitrate(320);
    station->Sources()[1].SetBitrate(64);
    station->Sources()[2].SetBitrate(128);
    station->UserInfo().SetIsFavorite(true);
    Store(*station);
    Conn()->ExecSQL(
        QStringLiteral("UPDATE [sources] SET [errcount] = 3 WHERE [location] = 'http://h/errors'"));
    // false asks for one entry per favourite, true for every source; the best is the error-free
    // 128k source rather than 320k.
    const std::vector<TPlaylistEntry> best = FavoriteEntries(rdb, hpMostPlayed, false);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].Location, QStringLiteral("http://h/128k"));
    QStringList all;
    for (const TPlaylistEntry& e : FavoriteEntries(rdb, hpMostPlayed, true))
        all << e.Location;
    // All sources come in the same ranking: the two error-free ones by bitrate, 128 before 64,
    // then the one with errors.
    EXPECT_EQ(all, (QStringList{"http://h/128k", "http://h/64k", "http://h/errors"}));
    // An extension outside the written formats is refused with EPlaylistExchangeError.
    EXPECT_THROW(ExportFavorites(rdb, File("favourites.txt"), hpMostPlayed, false),
                 EPlaylistExchangeError);
}

TEST_F(PlaylistExchangeTest, KnownAddressesReuseTheirStationAndOtherSchemesAreSkipped) {
    Store(*MakeStation({7, QStringLiteral("Known"), {QStringLiteral("http://h/known")}, 70}));
    const QString m3u = File("mixed.m3u");
    WriteAll(m3u, QByteArray("#EXTM3U\n"
                             "#EXTINF:-1,Known under another name\nhttp://h/known\n"
                             "#EXTINF:-1,Local file\nfile:///home/me/music.mp3\n"
                             "#EXTINF:-1,Script\njavascript:alert(1)\n"
                             "#EXTINF:-1,Old Windows stream\nmms://h/old\n"
                             "C:\\music\\a.mp3\n"
                             "https://h/untitled\n"
                             "#EXTINF:-1,New\nhttp://h/new\n"
                             "#EXTINF:-1,New\nhttp://h/new"
                             "\n"));
    // false imports without the favourite mark. Tally: the known address is reused; the file,
    // javascript, mms and drive-letter lines are the four skipped; the untitled address and one
    // New are added.
    const TStationImportResult result = ImportStations(rdb, m3u, false);
    EXPECT_EQ(result.Added, 2);  // "https://h/untitled" and "New" (its repeat is one station)
    EXPECT_EQ(result.Reused, 1); // "Known"
    EXPECT_EQ(result.Skipped, 4);
    Cardinal uid = 0;
    Cardinal srcuid = 0;
    // Exact lookup by location fills uid with the station that the untitled line created.
    rdb.Reader().Search().StationUIDFromSourceLocation(QStringLiteral("https://h/untitled"), uid,
                                                       srcuid);
    std::unique_ptr<TStation> untitled;
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(uid, true, untitled));
    EXPECT_EQ(untitled->Name(), QStringLiteral("https://h/untitled")); // named after the address
    EXPECT_FALSE(untitled->UserInfo().IsFavorite());
    std::unique_ptr<TStation> known;
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(7, false, known));
    // The reused station keeps its stored name rather than the title given in the playlist.
    EXPECT_EQ(known->Name(), QStringLiteral("Known"));

    // importing again reuses everything; as favourites, they become favourites
    const TStationImportResult again = ImportStations(rdb, m3u, true);
    EXPECT_EQ(again.Added, 0);
    // Reused now counts the known station, the untitled one and New, all found by address.
    EXPECT_EQ(again.Reused, 3);
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(7, false, known));
    EXPECT_TRUE(known->UserInfo().IsFavorite());
}

TEST_F(PlaylistExchangeTest, ReadsEveryPlaylistFormat) {
    struct Case {
        const char* Name;
        QByteArray Text;
    } cases[] = {
        {"a.pls", "[playlist]\nNumberOfEntries=1\nFile1=http://h/pls\nTitle1=From PLS\n"},
        {"a.xspf", "<playlist xmlns='http://xspf.org/ns/0/'><trackList><track>"
                   "<location>http://h/xspf</location><title>From XSPF</title>"
                   "</track></trackList></playlist>"},
        {"a.asx", "<asx version='3.0'><entry><ref href='http://h/asx'/></entry></asx>"},
        {"a.wax", "<asx version='3.0'><entry><ref href='http://h/wax'/></entry></asx>"},
        {"a.wsx", "[Reference]\nRef1=http://h/wsx\n"},
        {"a.M3U8", "http://h/m3u8\n"},
    };
    // Each of the six files adds one station, including an upper-case M3U8 extension and a .wax
    // file holding ASX text.
    for (const Case& c : cases) {
        const QString file = File(c.Name);
        WriteAll(file, c.Text);
        EXPECT_EQ(ImportStations(rdb, file, false).Added, 1) << c.Name;
    }
    EXPECT_EQ(Stations(rdb), 6);
    // The XSPF title becomes the station name, looked up through its source address.
    EXPECT_EQ(Scalar(Conn(), QStringLiteral("SELECT [name] FROM [stations] WHERE [suid] = "
                                            "(SELECT [suid] FROM [sources] WHERE [location] = "
                                            "'http://h/xspf')")),
              QStringLiteral("From XSPF"));
}

TEST_F(PlaylistExchangeTest, HostileFilesAreRefusedWithTheCatalogueUnchanged) {
    Store(*MakeStation({1, QStringLiteral("Existing"), {QStringLiteral("http://h/existing")}, 10}));
    const QString before = Snapshot(rdb);

    // Each refusal below throws EPlaylistExchangeError whose message holds the listed part, and
    // leaves the snapshot as before, even though the imports ask for favourites.
    QByteArray many = "#EXTM3U\n";
    // 100000 addresses, far past the entry limit named in the expected message.
    for (int i = 0; i < 100000; ++i)
        many += "http://h/" + QByteArray::number(i) + '\n';
    // One byte over MaxFileBytes, plus the address line in front.
    QByteArray huge(int(TPlaylistImporter::MaxFileBytes) + 1, 'a');
    huge.prepend("http://h/huge\n");
    // The length is given because the text holds a zero byte: 16 bytes of address line plus 5
    // binary bytes make 21.
    QByteArray binary("http://h/binary\n\x00\x01\x02\xff\xfe", 21);

    struct Case {
        const char* Name;
        QByteArray Text;
        const char* Message; // a part of the refusal
    } cases[] = {
        {"many.m3u", many, "more than the 10000"},
        {"huge.m3u", huge, "too large"},
        {"binary.pls", binary, "binary"},
        {"nothing.xspf", "<playlist><trackList/></playlist>", "No station addresses"},
        {"garbage.asx", "\x01 not xml at all <<<<", "No station addresses"},
        {"station.exe", "http://h/exe\n", "not a playlist file"},
        {"missing.m3u", QByteArray(), "Cannot read"},
    };
    for (const Case& c : cases) {
        const QString file = File(c.Name);
        // An empty Text means no file is written, which gives the missing-file case.
        if (!c.Text.isEmpty())
            WriteAll(file, c.Text);
        try {
            ImportStations(rdb, file, true);
            ADD_FAILURE() << c.Name << " was imported";
        } catch (const EPlaylistExchangeError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Message)))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Snapshot(rdb), before) << c.Name;
    }

    // only unsafe addresses: nothing added, each skipped and counted
    const QString unsafe = File("unsafe.pls");
    WriteAll(unsafe, "[playlist]\nNumberOfEntries=3\nFile1=file:///etc/passwd\n"
                     "File2=javascript:alert(1)\nFile3=data:text/html,x\n");
    // A file with only unsafe schemes is not an error: it returns a result with all three skipped
    // and nothing added.
    const TStationImportResult result = ImportStations(rdb, unsafe, true);
    EXPECT_EQ(result.Added, 0);
    EXPECT_EQ(result.Skipped, 3);
    EXPECT_EQ(Snapshot(rdb), before);

    // names are one line of bounded length
    const QString longName = File("long.m3u");
    // The tab becomes a space and the 5000-character name is cut to MaxNameLength.
    WriteAll(longName, "#EXTINF:-1,Tab\there " + QByteArray(5000, 'x') + "\nhttp://h/long\n");
    ASSERT_EQ(ImportStations(rdb, longName, false).Added, 1);
    // The newest station is taken as the one with the highest suid.
    const QString name = Scalar(
        Conn(), QStringLiteral("SELECT [name] FROM [stations] ORDER BY [suid] DESC LIMIT 1"));
    EXPECT_EQ(name.size(), TPlaylistImporter::MaxNameLength);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Tab here x")));
}
