// Title notifications, recorded by a notification service of the test's own on the private bus:
// one bubble per station, replaced by its next title; none while the main window is active or
// when the user switched them off; "Like This Song" on the bubble where the service has actions.

#include "DesktopFixture.h"

#include "EventLoop.h"
#include "FakeNotifications.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsSongsHeard.h"
#include "clsSongsHeardStore.h"

using namespace desktoptest;

TEST_F(DesktopTest, OneBubblePerStationReplacedByItsNextTitle) {
    MakeLoopbackCatalogue();
    FakeNotifications service;
    ASSERT_TRUE(service.Registered());
    Desktop();
    ASSERT_FALSE(Form().isActiveWindow());

    struct Title {
        Cardinal Station;
        const char* Text;
    } titles[] = {{1, "First & <b>Song</b>"}, {1, "Second Song"}, {2, "Other Song"}, {1, "Third"}};
    for (const Title& t : titles) {
        if (Form().Front().Player().CurrentSession() == nullptr ||
            Form().Front().Player().CurrentSession()->Station().UID() != t.Station)
            Form().Front().PlayStationByUID(t.Station, false);
        const qsizetype before = service.Bubbles.size();
        Q_EMIT Form().Front().StreamTitleChanged(QString::fromUtf8(t.Text));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return service.Bubbles.size() == before + 1; }))
            << t.Text;
    }
    const QList<Bubble>& b = service.Bubbles;
    EXPECT_EQ(b[0].Summary, QStringLiteral("Loopback A"));
    EXPECT_EQ(b[0].Body, QStringLiteral("First &amp; &lt;b&gt;Song&lt;/b&gt;")); // text, not markup
    EXPECT_EQ(b[0].Replaces, 0u);
    EXPECT_EQ(b[0].AppIcon, QStringLiteral("quorvanel-radio"));
    EXPECT_EQ(b[1].Replaces, b[0].Id); // replaced, not stacked
    EXPECT_EQ(b[2].Summary, QStringLiteral("Loopback B"));
    EXPECT_EQ(b[2].Replaces, 0u); // another station: a bubble of its own
    EXPECT_EQ(b[3].Replaces, b[0].Id);
}

TEST_F(DesktopTest, NoBubbleWhileTheWindowIsActiveOrWhenSwitchedOff) {
    MakeLoopbackCatalogue();
    FakeNotifications service;
    ASSERT_TRUE(service.Registered());
    service.Capabilities = {QStringLiteral("body")}; // plain text: nothing to escape
    Desktop();
    Form().Front().PlayStationByUID(1, false);

    RadioOptions().Extras()->SetNotifications(false);
    Q_EMIT Form().Front().StreamTitleChanged(QStringLiteral("Switched off"));
    RadioOptions().Extras()->SetNotifications(true);

    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Form().isActiveWindow(); }));
    Q_EMIT Form().Front().StreamTitleChanged(QStringLiteral("Window active"));

    Form().hide();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Form().isActiveWindow(); }));
    Q_EMIT Form().Front().StreamTitleChanged(QStringLiteral("In the <background> & more"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !service.Bubbles.isEmpty(); }));
    testsupport::PumpEvents(200);
    ASSERT_EQ(service.Bubbles.size(), 1);
    EXPECT_EQ(service.Bubbles[0].Body, QStringLiteral("In the <background> & more"));
}

TEST_F(DesktopTest, LikeThisSongFromTheBubble) {
    MakeLoopbackCatalogue();
    FakeNotifications service;
    ASSERT_TRUE(service.Registered());
    service.Capabilities << QStringLiteral("actions");
    Desktop();
    Form().Front().PlayStationByUID(2, false);
    Q_EMIT Form().Front().StreamTitleChanged(QStringLiteral("Liked Artist - Liked Song"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return service.Bubbles.size() == 1; }));
    EXPECT_EQ(service.Bubbles[0].Actions,
              (QStringList{QStringLiteral("like"), QStringLiteral("Like This Song")}));
    const uint likedBubble = service.Bubbles[0].Id;
    // another station plays meanwhile, with a bubble of its own
    Form().Front().PlayStationByUID(1, false);
    Q_EMIT Form().Front().StreamTitleChanged(QStringLiteral("Other Artist - Other Song"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return service.Bubbles.size() == 2; }));
    ASSERT_NE(service.Bubbles[1].Id, likedBubble);
    service.Invoke(likedBubble, QStringLiteral("default"));     // a click on the bubble itself
    service.Invoke(likedBubble + 1000, QStringLiteral("like")); // another program's bubble
    // the first bubble likes what it showed, not what plays now
    service.Invoke(likedBubble, QStringLiteral("like"));

    TSongsHeardStore& store = *Form().Widgets().SongsHeard->Store();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !store.Entries(0, true).empty(); }));
    const std::vector<TSongHeard> liked = store.Entries(0, true);
    ASSERT_EQ(liked.size(), 1u);
    EXPECT_EQ(liked[0].Title, QStringLiteral("Liked Artist - Liked Song"));
    EXPECT_EQ(liked[0].StationUID, 2u);
    EXPECT_EQ(liked[0].StationName, QStringLiteral("Loopback B"));
}

TEST_F(DesktopTest, NoLikeActionWhereTheServiceHasNone) {
    MakeLoopbackCatalogue();
    FakeNotifications service;
    ASSERT_TRUE(service.Registered());
    Desktop();
    Form().Front().PlayStationByUID(1, false);
    Q_EMIT Form().Front().StreamTitleChanged(QStringLiteral("Some - Song"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return service.Bubbles.size() == 1; }));
    EXPECT_TRUE(service.Bubbles[0].Actions.isEmpty());
}
