// Title notifications, recorded by a notification service of the test's own on the private bus:
// one bubble per station, replaced by its next title; none while the main window is active or
// when the user switched them off.

#include "DesktopFixture.h"

#include "EventLoop.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QVariantMap>

using namespace desktoptest;

namespace {

struct Bubble {
    uint Replaces;
    uint Id;
    QString AppIcon;
    QString Summary;
    QString Body;
};

// The desktop's notification service, as far as the player uses it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    FakeNotifications()
        : FBus(QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress()),
                                             QStringLiteral("fake-notifications"))) {
        FRegistered = FBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                          QDBusConnection::ExportAllSlots) &&
                      FBus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~FakeNotifications() override {
        FBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }
    bool Registered() const { return FRegistered; }
    QList<Bubble> Bubbles;
    QStringList Capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")};

public Q_SLOTS:
    QStringList GetCapabilities() { return Capabilities; }
    uint Notify(const QString&, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap&, int) {
        const uint id = replaces != 0 ? replaces : ++FLastId;
        Bubbles << Bubble{replaces, id, icon, summary, body};
        return id;
    }

private:
    QDBusConnection FBus;
    bool FRegistered = false;
    uint FLastId = 100;
};

} // namespace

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

#include "NotificationTest.moc"
