// The player's front without a window: what it tells its listeners when a station cannot be
// played, and what it writes to the catalogue and announces, at once or deferred.

#include "DbTestSupport.h"
#include "EventLoop.h"
#include "clsRadioFront.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Fixture that builds a TRadioFront on the fixture's catalogue `rdb` and records what it emits.
// Each Notification is stored as its text prefixed by "warning: " or "other: ", and each
// CatalogueChanged payload is kept in order, so tests can compare whole lists.
class RadioFrontTest : public dbtest::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Front = std::make_unique<TRadioFront>(rdb);
        QObject::connect(Front.get(), &TRadioFront::Notification,
                         [this](const QString& text, TNotifyStatus status) {
                             // Only nsWarning gets the "warning: " prefix; every other status
                             // collapses to "other: ", so a test can tell a warning from any other
                             // kind of note.
                             Notes << (status == nsWarning ? QStringLiteral("warning: ")
                                                           : QStringLiteral("other: ")) +
                                          text;
                         });
        QObject::connect(Front.get(), &TRadioFront::CatalogueChanged,
                         [this](TCatalogueChanges changes) { Changes << changes; });
    }
    // The front is destroyed at the end of each test, before the fixture's lists and catalogue go
    // away with the fixture itself.
    void TearDown() override { Front.reset(); }

    std::unique_ptr<TRadioFront> Front;
    QStringList Notes;
    QList<TCatalogueChanges> Changes;
};

// Each of the three UIDs must give exactly one warning, one StationLoading signal and no current
// session. UID 0 is rejected as invalid, 99 is not in the catalogue, and 7 is stored but has no
// sources.
TEST_F(RadioFrontTest, StationsThatCannotPlayAreExplainedAndLeaveThePlayerAlone) {
    // Station 7 is stored with a name only, so it has no sources; that is what the third case
    // relies on.
    Store(*testsupport::MakeStation({7, QStringLiteral("Silent")}));
    int loading = 0;
    QObject::connect(Front.get(), &TRadioFront::StationLoading, [&] { ++loading; });
    const struct {
        Cardinal Uid;
        const char* Expected;
    } cases[] = {
        {0, "warning: Request to access a station does not contain a valid station ID."},
        {99, "warning: Could not access requested station: ID 99 does not exist in database."},
        {7, "warning: No sources found in database for station \"Silent\" (ID 7)."},
    };
    for (const auto& c : cases) {
        Notes.clear();
        loading = 0;
        // The expectations are reset before each case so that counts from the previous UID do not
        // carry over.
        Front->PlayStationByUID(c.Uid, true);
        EXPECT_EQ(Notes, QStringList{QString::fromUtf8(c.Expected)}) << c.Uid;
        EXPECT_EQ(loading, 1) << c.Uid; // the window clears its icon and notification first
        EXPECT_FALSE(Front->Player().HaveCurrentSession()) << c.Uid;
    }
    Notes.clear();
    // An ftp address is rejected with a warning and starts no session, in the same way as a
    // station that cannot play.
    Front->PlayUrl(QStringLiteral("ftp://127.0.0.1/not-a-stream"));
    EXPECT_EQ(Notes, QStringList{QStringLiteral("warning: This is not a valid URL")});
    EXPECT_FALSE(Front->Player().HaveCurrentSession());
}

// Setting a favourite must update the station and its window synchronously, store the mark, and
// announce the Favorites change only from the event loop.
TEST_F(RadioFrontTest, FavouriteMarkIsStoredShownAtOnceAndMenusFollowLater) {
    Store(*testsupport::MakeStation(
        {3, QStringLiteral("Three"), {QStringLiteral("http://127.0.0.1:1/")}}));
    std::unique_ptr<TStation> station;
    // The station is read from the catalogue rather than built by hand, so SetStationFavorite has
    // a stored row to update.
    ASSERT_TRUE(Front->LoadStation(3, station));
    QList<bool> shown;
    QObject::connect(Front.get(), &TRadioFront::StationFieldsChanged,
                     [&](const TStation& s) { shown << s.UserInfo().IsFavorite(); });

    // StationFieldsChanged fires inside this call, carrying the station with its new mark, hence
    // `shown` already holds one true.
    Front->SetStationFavorite(*station, true);
    EXPECT_EQ(shown, QList<bool>{true});
    EXPECT_TRUE(Changes.isEmpty()); // the menus are rebuilt after the caller returned
    // ASSERT rather than EXPECT: if the deferred change never arrives, the checks below would read
    // an empty list.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Changes.isEmpty(); }));
    EXPECT_EQ(Changes, QList<TCatalogueChanges>{TCatalogueChange::Favorites});
    std::unique_ptr<TStation> stored;
    // Reading station 3 back shows that the mark reached the catalogue and not only the in-memory
    // station.
    ASSERT_TRUE(rdb.Reader().Stations().StationComplete(3, false, stored) && stored);
    EXPECT_TRUE(stored->UserInfo().IsFavorite());

    // the same value again, and a station that is not stored: nothing happens
    Front->SetStationFavorite(*station, true);
    // A station with UID 0 is not in the catalogue, so neither its mark nor any signal may change.
    TStation typedIn(0);
    Front->SetStationFavorite(typedIn, true);
    // Events are pumped so that any deferred change from the two calls would have arrived before
    // the counts below are checked.
    testsupport::PumpEvents(50);
    EXPECT_EQ(shown, QList<bool>{true});
    EXPECT_FALSE(typedIn.UserInfo().IsFavorite());
    // Still one change: neither the repeated value nor the unstored station announced anything.
    EXPECT_EQ(Changes.size(), 1);
}

// CatalogueEdited must emit Stations within the call and then, from the event loop, Favorites
// followed by History, in that order.
TEST_F(RadioFrontTest, AnEditRefreshesStationWindowsAtOnceAndTheMenusAfterwards) {
    Front->CatalogueEdited();
    EXPECT_EQ(Changes, QList<TCatalogueChanges>{TCatalogueChange::Stations});
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Changes.size() == 3; }));
    EXPECT_EQ(Changes[1], TCatalogueChanges(TCatalogueChange::Favorites));
    EXPECT_EQ(Changes[2], TCatalogueChanges(TCatalogueChange::History));
}

} // namespace
