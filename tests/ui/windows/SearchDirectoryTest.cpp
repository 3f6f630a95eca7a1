// The search window's directory source against a loopback imitation of the station directory:
// searching with filters, paging past the first page, playing a result without storing it,
// adding it to the catalogue or to Favorites, errors, and a new query replacing a running one.

#include "DirectoryImitation.h"
#include "EventLoop.h"
#include "SearchTestSupport.h"
#include "TestCertificates.h"

#include "CurlTrust.h"
#include "clsDirectoryStationRecord.h"
#include "clsRadioDBReader.h"
#include "clsSearchDBReader.h"
#include "clsStationListView.h"
#include "frmSearch.h"
#include "frmSearchDirectory.h"
#include "frmSearchPanels.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace searchtest;
using testsupport::DirectoryImitation;
using testsupport::DirectoryStationJson;
using testsupport::DirectoryUuid;
using testsupport::TestCertificates;

namespace {

// Runs the search window against a loopback directory imitation. The certificates are made once
// for the whole suite; each test gets a trust scope, the imitation with its sample stations, and a
// shown window whose directory part reports plays, picks and catalogue changes into the fixture's
// fields.
class SearchDirectoryTest : public CatalogueFixture {
protected:
    // The certificates are shared by all tests of the suite and deleted at its end.
    static void SetUpTestSuite() { Certificates = new TestCertificates(TestCertificates::Make()); }
    static void TearDownTestSuite() {
        delete Certificates;
        Certificates = nullptr;
    }

    void SetUp() override {
        CatalogueFixture::SetUp();
        // The trust scope is created before the imitation starts and released in TearDown only
        // after the window is gone.
        trust = std::make_unique<testsupport::DirectoryTrustScope>(
            *Certificates, dir.File(QStringLiteral("authority.pem")));
        ASSERT_TRUE(directory.Start(Certificates->Loopback));
        directory.SetStations(testsupport::SampleDirectoryStations());

        window = new TRadioSearchForm(owner.get(), &rdb.Reader());
        // Records UIDs the window hands on, so a test can check that directory results are not
        // handed on as catalogue UIDs.
        window->OnStationSelected = [this](const void*, Cardinal uid) { picked.push_back(uid); };
        Part().SetDatabase(&rdb);
        // The fixture takes ownership of each played station so its fields can be checked
        // afterwards.
        Part().OnPlay = [this](std::unique_ptr<TStation> station) {
            played.push_back(std::move(station));
        };
        Part().OnCatalogueChanged = [this] { ++catalogueChanges; };
        TDirectorySettings settings;
        // The imitation is the only server, with a 30-second timeout.
        settings.Servers = {directory.BaseUrl()};
        settings.TimeoutMS = 30000;
        Part().SetSettingsForTesting(settings);
        window->ShowSearchWindow();
        // The window must be active so that key clicks reach the search box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        // Deleting through the QPointer is a no-op if the window is already gone; it happens
        // before the trust scope and the owner are released.
        delete window.data();
        trust.reset();
        CatalogueFixture::TearDown();
    }

    TSearchDirectoryPart& Part() const { return *window->DirectoryPart(); }
    int Rows() const { return window->SearchList().ItemCount(); }

    // Types the text into the search box and presses Enter, then waits for the answer.
    void Search(const QString& text) {
        window->SearchBox()->setFocus();
        window->SearchBox()->setText(text);
        QTest::keyClick(window->SearchBox(), Qt::Key_Return);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return !Part().Busy(); }, 60000));
    }
    // The first-column texts of all rows, in row order.
    QStringList Names() const {
        QStringList names;
        auto* view = window->SearchList().Tree();
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names << view->model()->index(row, 0).data().toString();
        return names;
    }
    // The UID stored under StationUIDRole of the current row; used to show the selection survives
    // loading more pages.
    Cardinal CurrentUID() const {
        return window->SearchList().Tree()->currentIndex().data(StationUIDRole).value<Cardinal>();
    }
    // Makes the row with that name current. If several rows match, the last one wins; if none
    // does, the current row is unchanged.
    void SelectRow(const QString& name) {
        auto* view = window->SearchList().Tree();
        for (int row = 0; row < view->model()->rowCount(); ++row)
            if (view->model()->index(row, 0).data().toString() == name)
                view->setCurrentIndex(view->model()->index(row, 0));
    }

    static TestCertificates* Certificates;
    std::unique_ptr<testsupport::DirectoryTrustScope> trust;
    DirectoryImitation directory;
    QPointer<TRadioSearchForm> window;
    std::vector<Cardinal> picked;
    std::vector<std::unique_ptr<TStation>> played;
    int catalogueChanges = 0;
};

TestCertificates* SearchDirectoryTest::Certificates = nullptr;

} // namespace

TEST_F(SearchDirectoryTest, DirectoryChoiceShowsFiltersAndSearchesOnlyOnEnter) {
    EXPECT_FALSE(Part().Active());
    EXPECT_FALSE(Part().FilterPanel()->isVisible());
    EXPECT_FALSE(Part().AddButton()->isVisible());
    // Index 1 of the source box switches to the directory, which shows its filters and the More
    // button and disables the field qualifier button.
    Part().SourceBox()->setCurrentIndex(1);
    EXPECT_TRUE(Part().FilterPanel()->isVisible());
    EXPECT_TRUE(Part().MoreButton()->isVisible());
    EXPECT_FALSE(window->QualifierButton()->isEnabled());

    // Typing alone sends nothing, whatever the instant-search option says.
    QTest::keyClicks(window->SearchBox(), QStringLiteral("radio"));
    // Gives events 100 ms to run, so any search that typing had started would have reached the
    // imitation by now.
    testsupport::PumpEvents(100);
    EXPECT_EQ(directory.RequestCount("/"), 0);

    QTest::keyClick(window->SearchBox(), Qt::Key_Return);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Part().Busy(); }, 60000));
    // The imitation's sample data gives exactly one result for "radio", and the non-ASCII name
    // must come through unchanged.
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Radio Ünïcødé 東京 🎵")}));
    EXPECT_TRUE(window->PlayButton()->isEnabled());

    // Filters go into the query; the catalogue's own stations are not searched.
    Part().TagBox()->setText(QStringLiteral("jazz"));
    Part().CountryBox()->setText(QStringLiteral("fr"));
    Part().MinBitrateBox()->setValue(64);
    Part().OrderBox()->setCurrentIndex(2);
    // An empty search text: the filters alone make up the query.
    Search(QString());
    // The last request's path must carry every filter; the country typed as "fr" goes out as "FR",
    // and order index 2 goes out as order=name.
    const std::string last = directory.Requests().back().Path;
    EXPECT_NE(last.find("tag=jazz"), std::string::npos) << last;
    EXPECT_NE(last.find("countrycode=FR"), std::string::npos) << last;
    EXPECT_NE(last.find("bitrateMin=64"), std::string::npos) << last;
    EXPECT_NE(last.find("order=name"), std::string::npos) << last;
    // The only jazz station in France is failing: hidden.
    EXPECT_EQ(Rows(), 0);
    // With no rows to show, the message line still explains the result.
    EXPECT_FALSE(window->MessageLine()->text().isEmpty());

    // Back to the catalogue: its search works as before.
    Part().SourceBox()->setCurrentIndex(0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Part().FilterPanel()->isVisible());
}

TEST_F(SearchDirectoryTest, PlaysAResultAtOnceWithoutStoringIt) {
    // SetActive switches to the directory without going through the source box.
    Part().SetActive(true);
    Search(QStringLiteral("resolved"));
    ASSERT_EQ(Rows(), 1);
    window->SearchList().SelectFirstItem();
    // Enter in the list plays the result at once; picked stays empty because no catalogue UID
    // exists for it.
    QTest::keyClick(window->SearchList().Tree(), Qt::Key_Return);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(picked.empty()); // not handed on as a catalogue UID
    const TStation& station = *played[0];
    EXPECT_FALSE(station.StoredInDB());
    EXPECT_EQ(station.Name(), "Resolved Only");
    ASSERT_EQ(station.Sources().Count(), 1);
    EXPECT_EQ(station.Sources()[0].Location(), "https://r.example.org/s");
    // The played station must be a directory record that keeps the directory's identifier, here
    // the sample with number 7.
    auto* record = dynamic_cast<const TDirectoryStationRecord*>(&station);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Directory().StationUuid, DirectoryUuid(7));
}

TEST_F(SearchDirectoryTest, AddsToTheCatalogueAndToFavoritesOnce) {
    Part().SetActive(true);
    Search(QStringLiteral("many tags"));
    ASSERT_EQ(Rows(), 1);
    window->SearchList().SelectFirstItem();
    EXPECT_TRUE(Part().AddButton()->isEnabled());
    // One click adds the station and reports exactly one catalogue change.
    QTest::mouseClick(Part().AddButton(), Qt::LeftButton);
    EXPECT_EQ(catalogueChanges, 1);

    Cardinal uid = 0, srcuid = 0;
    // Looks the new station up by its source location; a uid of 0 means it was not stored.
    rdb.Reader().Search().StationUIDFromSourceLocation("https://tags.example.org/aac", uid, srcuid);
    ASSERT_NE(uid, 0u);
    std::unique_ptr<TStation> stored;
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(uid, true, stored));
    EXPECT_EQ(stored->Name(), "Many Tags FM");
    EXPECT_EQ(stored->Country(), "Germany");
    EXPECT_EQ(stored->UserMode(), umAdded);
    EXPECT_FALSE(stored->UserInfo().IsFavorite());

    // Again, as a favourite: the same station becomes a favourite, no second one appears.
    QTest::mouseClick(Part().FavoriteButton(), Qt::LeftButton);
    // After the favourite click the same location must still give the same UID.
    Cardinal again = 0;
    rdb.Reader().Search().StationUIDFromSourceLocation("https://tags.example.org/aac", again,
                                                       srcuid);
    EXPECT_EQ(again, uid);
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(uid, true, stored));
    EXPECT_TRUE(stored->UserInfo().IsFavorite());
    TUIDList all;
    rdb.Reader().Stations().AllStationUIDs(all);
    // The sample stations plus exactly one added: the favourite click updated the stored station
    // instead of adding a second one.
    EXPECT_EQ(int(all.Count()), int(SampleStations().size()) + 1);

    // Straight to Favorites.
    Search(QStringLiteral("ünïcødé"));
    window->SearchList().SelectFirstItem();
    QTest::mouseClick(Part().FavoriteButton(), Qt::LeftButton);
    rdb.Reader().Search().StationUIDFromSourceLocation("https://stream.example.org/jp.mp3", uid,
                                                       srcuid);
    ASSERT_NE(uid, 0u);
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(uid, true, stored));
    EXPECT_TRUE(stored->UserInfo().IsFavorite());
    EXPECT_EQ(stored->Name(), QStringLiteral("Radio Ünïcødé 東京 🎵"));
}

TEST_F(SearchDirectoryTest, PagesPastTheFirstTwoHundred) {
    QJsonArray many;
    // 450 stations whose names are zero-padded to three digits, so "Paged 001" is the first row
    // when sorted by name.
    for (int i = 1; i <= 450; ++i)
        many.append(DirectoryStationJson(QString::number(1000 + i),
                                         QStringLiteral("Paged %1").arg(i, 3, 10, QLatin1Char('0')),
                                         QStringLiteral("http://p%1.example.org/").arg(i),
                                         QStringLiteral("paged"), QStringLiteral("NL"), 450 - i));
    directory.SetStations(many);
    Part().SetActive(true);
    Search(QStringLiteral("paged"));
    // The first answer holds 200 rows, and More is enabled because there are more.
    EXPECT_EQ(Rows(), 200);
    EXPECT_EQ(window->SearchList().Tree()->model()->index(0, 0).data().toString(), "Paged 001");
    ASSERT_TRUE(Part().MoreButton()->isEnabled());
    // A row on the first page is selected before loading the next one, to check that it stays
    // current.
    SelectRow("Paged 150");
    const Cardinal selected = CurrentUID();
    QTest::mouseClick(Part().MoreButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Part().Busy(); }, 60000));
    EXPECT_EQ(Rows(), 400);
    EXPECT_EQ(CurrentUID(), selected);
    QTest::mouseClick(Part().MoreButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Part().Busy(); }, 60000));
    // The third page adds only the remaining 50, after which More is disabled.
    EXPECT_EQ(Rows(), 450);
    EXPECT_FALSE(Part().MoreButton()->isEnabled());
    QStringList names = Names();
    // Still 450 after removing duplicates: no row was repeated across the pages.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 450);
}

TEST_F(SearchDirectoryTest, ANewQueryReplacesARunningOneAndErrorsAreShown) {
    Part().SetActive(true);
    // While silent, the imitation leaves requests waiting, so the first search stays busy.
    directory.SetSilent(true);
    window->SearchBox()->setText(QStringLiteral("radio"));
    QTest::keyClick(window->SearchBox(), Qt::Key_Return);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return directory.RequestCount("/") == 1; }, 30000));
    EXPECT_TRUE(Part().Busy());
    // The window answers while the query waits.
    QTest::keyClicks(window->SearchBox(), QStringLiteral("x"));
    EXPECT_EQ(window->SearchBox()->text(), "radiox");

    directory.SetSilent(false);
    // Search waits for the new query; pumping events for 100 ms afterwards shows the replaced
    // query's late answer does not overwrite its rows.
    Search(QStringLiteral("many"));
    EXPECT_EQ(Names(), QStringList({"Many Tags FM"}));
    testsupport::PumpEvents(100);
    EXPECT_EQ(Names(), QStringList({"Many Tags FM"}));

    // The next request fails with status 500, and the message line must name that status while the
    // list stays empty.
    directory.FailNext(100, 500);
    Search(QStringLiteral("radio"));
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(window->MessageLine()->text().contains("HTTP 500"))
        << window->MessageLine()->text().toStdString();
}
