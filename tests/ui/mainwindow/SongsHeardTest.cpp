// Songs heard on the main window: titles of a loopback ICY stream recorded with their times,
// the commands in their menus, liking, Copy Title, the Songs Heard window (filter, liked only,
// one station, Search the Web, Play Station, Delete, Clear, Export) and importing stations from
// the Radio menu.

#include "MainWindowSupport.h"

#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsReadoutController.h"
#include "clsSongsHeard.h"
#include "clsSongsHeardStore.h"
#include "frmSongsHeard.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QUrl>

using namespace mainwindowtest;

namespace {

// Each test gets its own loopback HTTP server with ICY tone streams routed at /a and /b. The base
// fixture's SetUp runs first, and the routes are added before the server starts.
class SongsHeardUiTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const char* path : {"/a", "/b"})
            FServer.RouteIcy(path, testsupport::ToneStream(std::string("Radio ") + path, 4096));
        // A fatal failure here stops SetUp, and gtest then skips the test body, so no test runs
        // against a server that never started.
        ASSERT_TRUE(FServer.Start());
    }
    QString Url(const char* path) const { return QString::fromStdString(FServer.Url(path)); }
    // The two stations always get UIDs 1 and 2, one source each on the loopback server. Hear() and
    // the assertions below rely on those numbers.
    void MakeTwoStations(const QString& first = QStringLiteral("Loopback A"),
                         const QString& second = QStringLiteral("Loopback B")) {
        MakeCatalogue({{1, first, {Url("/a")}}, {2, second, {Url("/b")}}});
    }
    TSongsHeard& Songs() { return *Form().Widgets().SongsHeard; }
    TSongsHeardStore& Store() { return *Songs().Store(); }
    // Titles come back in the store's own order, which the tests below expect to be newest first.
    QStringList Titles(bool likedOnly = false) {
        QStringList out;
        for (const TSongHeard& s : Store().Entries(0, likedOnly))
            out << s.Title;
        return out;
    }
    // A title shown for station `uid` at `ms`, as the stream's metadata would bring it.
    void Hear(Cardinal uid, const QString& title, qint64 ms) {
        // Playback is started only when no session is running or it belongs to another station, so
        // repeated calls for the same station keep the current session.
        TRadioSession* session = Form().Front().Player().CurrentSession();
        if (!session || session->Station().UID() != uid)
            Form().Front().PlayStationByUID(uid, false);
        // The clock is replaced by a lambda that returns the given instant, so the entry's
        // HeardOnMs is exactly `ms`. The value is captured by copy, so the lambda stays valid
        // after this call returns.
        Songs().Now = [ms] { return ms; };
        // The readout is set before the signal is emitted, so its text already matches the title
        // when the signal's handlers run.
        Form().Widgets().Readout->SetTrackInfo(title);
        Q_EMIT Form().Front().StreamTitleChanged(title);
    }
    // This reads the window's model as displayed, after filtering and the station view, so it
    // reports what the window shows rather than what the store holds.
    static QStringList Column(const TSongsHeardForm& window, int column) {
        QStringList out;
        const QAbstractItemModel* model = window.List()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, column).data().toString();
        return out;
    }

    testsupport::LoopbackHttpServer FServer;
};

// A fixed base instant in local time for the fake clock. The time column is compared against the
// same instant formatted by QLocale.
const qint64 T0 = QDateTime(QDate(2026, 5, 4), QTime(21, 0)).toMSecsSinceEpoch();
// One minute in milliseconds: 60 * 1000 = 60000.
constexpr qint64 Minute = 60 * 1000;

} // namespace

TEST_F(SongsHeardUiTest, TitlesOfALoopbackStreamAreRecordedWithTheirTimes) {
    MakeTwoStations();
    FServer.SetIcyTitle("/a", "Artist One - Song One");
    // Taken before playback starts, so every recorded HeardOnMs must lie between `start` and
    // `end`.
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(PlayAndWait(1));
    // Up to 15000 ms for the first ICY title to arrive and be stored.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Titles().size() == 1; }, 15000));

    // the station's own name and an empty title are no songs
    FServer.SetIcyTitle("/a", "Loopback A");
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return Form().Widgets().Readout->TrackInfo() == QStringLiteral("Loopback A"); },
        15000));
    FServer.SetIcyTitle("/a", "");
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return Form().Widgets().Readout->TrackInfo().isEmpty(); }, 15000));
    FServer.SetIcyTitle("/a", "Artist Two - Song Two");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Titles().size() == 2; }, 15000));
    // the first title again, within ten minutes: still one entry
    FServer.SetIcyTitle("/a", "Artist One - Song One");
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] {
            return Form().Widgets().Readout->TrackInfo() == QStringLiteral("Artist One - Song One");
        },
        15000));
    const qint64 end = QDateTime::currentMSecsSinceEpoch();

    // Newest first: songs[0] is the second title and songs[1] the first. The first was split on "
    // - " into Artist "Artist One" and Song "Song One".
    const std::vector<TSongHeard> songs = Store().Entries();
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_EQ(songs[0].Title, QStringLiteral("Artist Two - Song Two"));
    EXPECT_EQ(songs[1].Artist, QStringLiteral("Artist One"));
    EXPECT_EQ(songs[1].Song, QStringLiteral("Song One"));
    for (const TSongHeard& s : songs) {
        EXPECT_EQ(s.StationUID, 1u);
        EXPECT_EQ(s.StationName, QStringLiteral("Loopback A"));
        EXPECT_GE(s.HeardOnMs, start);
        EXPECT_LE(s.HeardOnMs, end);
    }
    // Only non-decreasing order is required, since two titles may be stamped within the same
    // millisecond.
    EXPECT_GE(songs[0].HeardOnMs, songs[1].HeardOnMs);
}

TEST_F(SongsHeardUiTest, CommandsSitInTheirMenus) {
    MakeTwoStations();
    const TMainActions& main = Form().Actions();
    const TSongsHeardActions& a = Songs().Actions();
    // True only when `action` is in the menu and directly follows `before`. `at > 0` also rejects
    // an action that is missing (-1) or first (0).
    auto follows = [](QMenu* menu, QAction* before, QAction* action) {
        const QList<QAction*> items = menu->actions();
        const qsizetype at = items.indexOf(action);
        return at > 0 && items[at - 1] == before;
    };
    EXPECT_TRUE(follows(Form().Widgets().HistoryMenu, main.aHistory, a.aSongsHeard));
    EXPECT_TRUE(follows(Form().Widgets().FavoritesMenu, main.aFavoriteStation, a.aExportFavorites));
    EXPECT_TRUE(Form().Widgets().ControlsMenu->actions().contains(a.aLikeSong));
    EXPECT_TRUE(Form().Widgets().RadioMenu->actions().contains(a.aImportStations));
    for (QAction* action : {a.aCopyTitle, a.aLikeSong, a.aStationSongs})
        EXPECT_TRUE(Form().Widgets().PopupMenu->actions().contains(action))
            << action->text().toStdString();
    for (QAction* action : {a.aSongsHeard, a.aLikeSong})
        EXPECT_TRUE(Form().Widgets().TrayMenu->actions().contains(action))
            << action->text().toStdString();
    EXPECT_EQ(a.aSongsHeard->text(), QStringLiteral("Songs Heard..."));
    EXPECT_EQ(a.aLikeSong->text(), QStringLiteral("Like This Song"));
    EXPECT_EQ(a.aCopyTitle->text(), QStringLiteral("Copy Title"));

    // Ctrl+H opens the window while the main window is active
    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Form().isActiveWindow(); }));
    QTest::keyClick(&Form(), Qt::Key_H, Qt::ControlModifier);
    // Window() stays null until the window has been opened.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Songs().Window() != nullptr; }));
    EXPECT_EQ(Songs().Window()->windowTitle(), QStringLiteral("Songs Heard"));
}

TEST_F(SongsHeardUiTest, LikeAndCopyTheCurrentTitle) {
    MakeTwoStations();
    // nothing playing: nothing to like
    EXPECT_FALSE(Songs().Actions().aLikeSong->isEnabled());
    // With no current title, LikeCurrent creates no entry.
    Songs().LikeCurrent();
    EXPECT_TRUE(Titles().isEmpty());

    Hear(1, QStringLiteral("Nina Simone - Sinnerman"), T0);
    ASSERT_TRUE(Songs().Actions().aLikeSong->isEnabled());
    // Liking marks the entry already heard at T0; the following line checks that no second entry
    // was made.
    Songs().Actions().aLikeSong->trigger();
    EXPECT_EQ(Titles(true), QStringList{"Nina Simone - Sinnerman"});
    EXPECT_EQ(Titles().size(), 1); // the entry heard, not a second one

    ASSERT_TRUE(Songs().Actions().aCopyTitle->isEnabled());
    Songs().Actions().aCopyTitle->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Nina Simone - Sinnerman"));

    // the station's name is no song to like
    Hear(1, QStringLiteral("Loopback A"), T0 + Minute);
    EXPECT_FALSE(Songs().Actions().aLikeSong->isEnabled());

    // liked songs outlive the retention limits
    Hear(1, QStringLiteral("Other - Song"), T0 + 2 * Minute);
    // Retention is set to one day and the clock moved to T0 + 3 days (3 * 24 * 60 minutes). Prune
    // then drops "Other - Song", heard at T0 + 2 minutes, but keeps the liked entry. The
    // station-name title was never stored.
    RadioOptions().Extras()->SetSongsHeardDays(1);
    Songs().Now = [] { return T0 + 3 * 24 * 60 * Minute; };
    Songs().Prune();
    EXPECT_EQ(Titles(), QStringList{"Nina Simone - Sinnerman"});
}

TEST_F(SongsHeardUiTest, WindowFiltersAsOneTypesAndShowsOneStation) {
    MakeTwoStations(QStringLiteral("Jazz Cafe"), QStringLiteral("Night Owl"));
    Hear(1, QStringLiteral("Miles Davis - So What"), T0);
    Hear(1, QStringLiteral("John Coltrane - Naima"), T0 + Minute);
    Hear(2, QStringLiteral("Miles Davis - Blue in Green"), T0 + 2 * Minute);
    Hear(2, QStringLiteral("Bill Evans - Peace Piece"), T0 + 3 * Minute);
    Songs().ShowWindow();
    TSongsHeardForm& window = *Songs().Window();

    // Newest first: the song heard at T0 + 3 minutes is the top row.
    EXPECT_EQ(Column(window, TSongsHeardModel::colSong),
              (QStringList{"Peace Piece", "Blue in Green", "Naima", "So What"}));
    // The last row is the oldest, heard at T0, shown in the locale's short date-time format.
    EXPECT_EQ(Column(window, TSongsHeardModel::colTime).last(),
              QLocale().toString(QDateTime::fromMSecsSinceEpoch(T0), QLocale::ShortFormat));

    struct Case {
        const char* Typed;
        // The songs expected after typing, in display order, newest first.
        QStringList Songs;
    } cases[] = {
        {"miles", {"Blue in Green", "So What"}},         // artist, ignoring case
        {"naima", {"Naima"}},                            // song
        {"night owl", {"Peace Piece", "Blue in Green"}}, // station
        {"davis green", {"Blue in Green"}},              // every word somewhere
        {"nothing like it", {}},
        {"", {"Peace Piece", "Blue in Green", "Naima", "So What"}},
    };
    // keyClicks types one character at a time, so the filter is checked as it updates while
    // typing. In "davis green", "davis" matches both Miles Davis rows but "green" matches only one
    // of them.
    for (const Case& c : cases) {
        window.FilterEdit()->clear();
        window.FilterEdit()->setFocus();
        QTest::keyClicks(window.FilterEdit(), QString::fromUtf8(c.Typed));
        EXPECT_EQ(Column(window, TSongsHeardModel::colSong), c.Songs) << c.Typed;
    }

    // liked only
    ASSERT_TRUE(window.SelectRow(2));
    window.ToggleLiked();
    window.LikedOnlyBox()->setChecked(true);
    EXPECT_EQ(Column(window, TSongsHeardModel::colSong), QStringList{"Naima"});
    // Unchecked again so the station view below starts from all four rows.
    window.LikedOnlyBox()->setChecked(false);

    // one station, from the readout's pop-up menu while it plays
    Form().Front().PlayStationByUID(2, false);
    // The action's enabled state is checked while the readout's pop-up is open. The menu is closed
    // before the action is triggered.
    Form().Widgets().PopupMenu->popup(Form().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(Songs().Actions().aStationSongs->isEnabled());
    Form().Widgets().PopupMenu->close();
    Songs().Actions().aStationSongs->trigger();
    EXPECT_EQ(Column(window, TSongsHeardModel::colSong),
              (QStringList{"Peace Piece", "Blue in Green"}));
    // The title of the station view names the station; station 2 is "Night Owl".
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Songs Heard on Night Owl"));
    ASSERT_TRUE(window.AllStationsButton()->isVisible());
    window.AllStationsButton()->click();
    // All Stations brings back the rows of both stations.
    EXPECT_EQ(Column(window, TSongsHeardModel::colSong).size(), 4);
}

TEST_F(SongsHeardUiTest, WindowCommandsActOnTheSelection) {
    MakeTwoStations();
    // Newest first, the rows are "Liked - One" (0), "Plain title" (1) and the September entry (2).
    // LikeCurrent likes "Liked - One", the current title.
    Hear(1, QStringLiteral("Earth, Wind & Fire - September"), T0);
    Hear(2, QStringLiteral("Plain title"), T0 + Minute);
    Hear(2, QStringLiteral("Liked - One"), T0 + 2 * Minute);
    Songs().LikeCurrent();
    Songs().ShowWindow();
    TSongsHeardForm& window = *Songs().Window();
    QList<QUrl> opened;
    // The opener is replaced so no browser starts. It records each address and reports success.
    window.OpenUrl = [&](const QUrl& url) {
        opened << url;
        return true;
    };

    // Search the Web with the address template of the settings; only http and https open
    struct SearchCase {
        // An empty template uses the built-in search address. "%s" is replaced by the query, and a
        // template without "%s" gets the query appended. The query joins artist and song with a
        // space, percent-encoded: comma as %2C, space as %20, "&" as %26.
        QString Template;
        const char* Expected; // empty: refused
    } searches[] = {
        {QString(), "https://duckduckgo.com/?q=Earth%2C%20Wind%20%26%20Fire%20September"},
        {QStringLiteral("http://127.0.0.1/find?song=%s&x=1"),
         "http://127.0.0.1/find?song=Earth%2C%20Wind%20%26%20Fire%20September&x=1"},
        {QStringLiteral("https://127.0.0.1/s/"),
         "https://127.0.0.1/s/Earth%2C%20Wind%20%26%20Fire%20September"},
        {QStringLiteral("javascript:alert('%s')"), ""},
        {QStringLiteral("file:///tmp/%s"), ""},
    };
    // Row 2 is the September entry, so every search uses its artist and song.
    ASSERT_TRUE(window.SelectRow(2));
    for (const SearchCase& c : searches) {
        RadioOptions().Extras()->SetSongSearchAddress(c.Template);
        opened.clear();
        window.SearchWeb();
        // A non-empty expected address means the search must open exactly that address. Refused
        // schemes open nothing and leave a status text naming http or https.
        if (*c.Expected) {
            ASSERT_EQ(opened.size(), 1) << c.Template.toStdString();
            EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), QString::fromUtf8(c.Expected));
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.Template.toStdString();
            EXPECT_TRUE(window.StatusLabel()->text().contains(QStringLiteral("http or https")));
        }
    }

    // Copy: the selected lines as text
    ASSERT_TRUE(window.SelectRow(1));
    // The second argument extends the selection, so rows 1 and 2 are both selected. Two lines give
    // two newline characters.
    ASSERT_TRUE(window.SelectRow(2, true));
    window.CopySelected();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), SongsToText(window.Selected()));
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(u'\n'), 2);

    // Play Station
    ASSERT_TRUE(window.SelectRow(2));
    // The September entry was heard on station 1 while station 2 was current, so Play Station
    // switches the session to UID 1.
    window.PlayStation();
    ASSERT_TRUE(Form().Front().Player().CurrentSession());
    EXPECT_EQ(Form().Front().Player().CurrentSession()->Station().UID(), 1u);

    // Export the lines shown as CSV
    const QString csv = FDir.File(QStringLiteral("songs.csv"));
    // The file dialog is replaced by a lambda returning a fixed path. Here the contents follow the
    // extension: .csv is written as CSV and .txt as text, both from the rows shown.
    window.AskExportFile = [&](QWidget*) { return csv; };
    window.Export();
    EXPECT_EQ(testsupport::ReadAll(csv), SongsToCsv(window.Shown()));
    const QString text = FDir.File(QStringLiteral("songs.txt"));
    ASSERT_TRUE(window.ExportTo(text));
    EXPECT_EQ(QString::fromUtf8(testsupport::ReadAll(text)), SongsToText(window.Shown()));

    // Delete the selection; Clear keeps liked songs and asks first
    ASSERT_TRUE(window.SelectRow(1));
    // Row 1 is "Plain title". The Delete key removes it from the store, leaving the liked entry
    // and the September entry.
    QTest::keyClick(window.List(), Qt::Key_Delete);
    EXPECT_EQ(Titles(), (QStringList{"Liked - One", "Earth, Wind & Fire - September"}));
    QStringList asked;
    bool answer = false;
    // The confirmation stub records each question and returns `answer`, which the test flips
    // between the two ClearAll calls.
    window.Confirm = [&](QWidget*, const QString& question) {
        asked << question;
        return answer;
    };
    // The question was declined, so nothing is removed.
    window.ClearAll();
    EXPECT_EQ(Titles().size(), 2);
    answer = true;
    // Accepted this time: the unliked September entry goes, the liked one stays, and the open
    // window's list refreshes to its song "One".
    window.ClearAll();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Titles(), QStringList{"Liked - One"});
    EXPECT_EQ(Column(window, TSongsHeardModel::colSong), QStringList{"One"});
}

TEST_F(SongsHeardUiTest, ImportStationsFromTheRadioMenuAndExportFavorites) {
    MakeTwoStations();
    QStringList messages;
    // Messages are collected rather than shown in a box.
    Songs().ShowMessage = [&](QWidget*, const QString&, const QString& text) { messages << text; };
    QString file;
    // `file` is captured by reference, so each trigger imports whatever path was set last, with
    // the stations marked as favourites.
    Songs().AskImport = [&](QWidget*, QString& filename, bool& favorites) {
        filename = file;
        favorites = true;
        return true;
    };

    // refused: the catalogue keeps its two stations
    file = FDir.File(QStringLiteral("binary.m3u"));
    testsupport::WriteAll(file, QByteArray("http://h/x\n\0\0\0", 14));
    Songs().Actions().aImportStations->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Nothing was imported.")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("binary")));

    // Three entries: the existing /a address (already in the catalogue), a new http address
    // (added) and a file: address (skipped).
    file = FDir.File(QStringLiteral("stations.pls"));
    testsupport::WriteAll(file, QByteArray("[playlist]\nNumberOfEntries=3\nFile1=") +
                                    Url("/a").toUtf8() +
                                    "\nTitle1=Again A\nFile2=http://127.0.0.1:9/new\n"
                                    "Title2=Imported Radio\nFile3=file:///etc/passwd\n");
    Songs().Actions().aImportStations->trigger();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1],
              QStringLiteral("1 added, 1 already in the catalogue, 1 skipped (not an http or "
                             "https address)"));
    // the Favorites menu shows both as favourites
    auto favoritesShow = [&](const QString& name) {
        for (QAction* action : Form().Widgets().FavoritesMenu->actions())
            if (action->text().endsWith(name))
                return true;
        return false;
    };
    // Waits because the Favorites menu may show the imported stations only after they are stored.
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return favoritesShow(QStringLiteral("Imported Radio")) &&
               favoritesShow(QStringLiteral("Loopback A"));
    }));

    // and out again from the Favorites menu, with the choice of the dialog
    const QString exported = FDir.File(QStringLiteral("favorites.xspf"));
    Songs().AskExport = [&](QWidget*, QString& filename, bool& allSources) {
        filename = exported;
        allSources = false;
        return true;
    };
    Songs().Actions().aExportFavorites->trigger();
    const QByteArray xspf = testsupport::ReadAll(exported);
    EXPECT_TRUE(xspf.contains("<title>Imported Radio</title>")) << xspf.toStdString();
    EXPECT_TRUE(xspf.contains("<title>Loopback A</title>"));
    // The message counts the two favourites and names the exported file's path.
    EXPECT_EQ(NotifyText(), QStringLiteral("Exported 2 favorite stations to ") + exported);
}
