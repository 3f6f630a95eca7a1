// The media-player interface seen by real bus clients (playerctl, dbus-send) on the private bus:
// identity, status, metadata after a stream title arrives, the controls, volume both ways,
// opening an address, raising and quitting; and the change signals they rely on.

#include "DesktopFixture.h"

#include "EventLoop.h"
#include "clsMprisService.h"

#include <QAction>
#include <QBuffer>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrl>

using namespace desktoptest;

namespace {

// Records the player interface's PropertiesChanged signals on a connection of its own.
class ChangeRecorder : public QObject {
    Q_OBJECT
public:
    // Opens its own named connection to the private bus, so signals are seen as any outside client
    // sees them; the empty service matches PropertiesChanged from any sender on the player's
    // object path.
    ChangeRecorder()
        : FBus(QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress()),
                                             QStringLiteral("mpris-recorder"))) {
        FBus.connect(QString(), TMprisService::ObjectPath,
                     QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("PropertiesChanged"), this,
                     SLOT(Changed(QString, QVariantMap, QStringList)));
    }
    // The fixed connection name is shared by every recorder, so recorders must not overlap in
    // time.
    ~ChangeRecorder() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("mpris-recorder"));
    }
    // The values announced for `property`, oldest first.
    QVariantList Values(const QString& property) const {
        // Changes are kept in arrival order, so the first match is the oldest announcement.
        QVariantList values;
        for (const QVariantMap& change : FChanges)
            if (change.contains(property))
                values << change.value(property);
        return values;
    }

public Q_SLOTS:
    // Keeps only changes on the player interface; root-interface changes and the invalidated
    // property names are dropped.
    void Changed(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface == TMprisService::PlayerInterface)
            FChanges << changed;
    }

private:
    QDBusConnection FBus;
    // One map per signal, holding only the properties that signal carried.
    QList<QVariantMap> FChanges;
};

// Runs dbus-send against the player's service and object; returns a two-item list with the exit
// status as text at [0] and the printed reply at [1].
QStringList DbusSend(const QString& method, const QStringList& args = {}) {
    const ClientResult r =
        RunBusClient(QStringList{QStringLiteral("dbus-send"), QStringLiteral("--session"),
                                 QStringLiteral("--print-reply"),
                                 QStringLiteral("--dest=") + TMprisService::ServiceName,
                                 TMprisService::ObjectPath, method} +
                     args);
    return {QString::number(r.Status), r.Output};
}

// Formats the current metadata through playerctl; only the output is returned and the exit status
// is ignored.
QString Metadata(const QString& format) {
    return Playerctl({QStringLiteral("metadata"), QStringLiteral("--format"), format}).Output;
}

} // namespace

// Checks the root interface and abilities through bus clients: the player is listed, its identity,
// desktop entry, URI schemes and playlist MIME types appear in the reply, seeking is refused and
// nothing plays yet.
TEST_F(DesktopTest, MprisNamesThePlayerAndItsAbilities) {
    MakeLoopbackCatalogue();
    ASSERT_TRUE(Desktop().Mpris().IsRegistered());
    EXPECT_EQ(RunBusClient({"playerctl", "--list-all"}).Output, QStringLiteral("quorvanel_radio"));
    const QStringList root = DbusSend(QStringLiteral("org.freedesktop.DBus.Properties.GetAll"),
                                      {QStringLiteral("string:org.mpris.MediaPlayer2")});
    // Status "0" means dbus-send got a reply; the text checks below would be meaningless
    // otherwise.
    ASSERT_EQ(root[0], QStringLiteral("0"));
    for (const char* expected :
         {"\"Quorvanel Radio\"", "\"quorvanel-radio\"", "\"http\"", "\"https\"", "\"mms\"",
          "\"audio/x-mpegurl\"", "\"audio/x-scpls\""})
        EXPECT_TRUE(root[1].contains(QLatin1String(expected))) << expected;
    const QStringList player = DbusSend(
        QStringLiteral("org.freedesktop.DBus.Properties.Get"),
        {QStringLiteral("string:org.mpris.MediaPlayer2.Player"), QStringLiteral("string:CanSeek")});
    EXPECT_TRUE(player[1].contains(QLatin1String("boolean false"))) << player[1].toStdString();
    EXPECT_EQ(Playerctl({"status"}).Output, QStringLiteral("Stopped"));
}

TEST_F(DesktopTest, MprisMetadataFollowsTheStationTitleAndIcon) {
    MakeLoopbackCatalogue();
    Desktop();
    // Created before playback so the PlaybackStatus change to Playing is recorded.
    ChangeRecorder recorder;
    ASSERT_TRUE(PlayAndWait(1));
    EXPECT_EQ(Playerctl({"status"}).Output, QStringLiteral("Playing"));
    // until a title arrives, the station's name is the title
    EXPECT_EQ(Metadata(QStringLiteral("{{xesam:title}}|{{xesam:artist}}|{{xesam:url}}")),
              QStringLiteral("Loopback A|Loopback A|") + Url("/a"));

    // Sets the in-stream title on the loopback server; the test then expects it as xesam:title
    // while xesam:artist keeps the station name.
    FServer.SetIcyTitle("/a", "Tone Artist - Tone Title");
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            return Metadata(QStringLiteral("{{xesam:title}}|{{xesam:artist}}")) ==
                   QStringLiteral("Tone Artist - Tone Title|Loopback A");
        },
        15000));
    // Track ids are object paths under the player's own track prefix.
    const QString track = Metadata(QStringLiteral("{{mpris:trackid}}"));
    EXPECT_TRUE(track.contains(QLatin1String("/org/quorvanel/radio/track/")))
        << track.toStdString();

    // the station's icon arrives: saved in the cache folder, named in the metadata
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // Encodes a 16 by 16 red image as PNG bytes in memory, the form StationIconArrived carries.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    Q_EMIT Form().Front().StationIconArrived(png);
    // Read right after the emit with no wait, so the art URL is expected to be set by the time the
    // bus query is answered.
    const QString art = Metadata(QStringLiteral("{{mpris:artUrl}}"));
    EXPECT_TRUE(
        art.startsWith(QUrl::fromLocalFile(FRoot + "home/.cache/quorvanel-radio/").toString()))
        << art.toStdString();
    // The URL must point to a file that exists, not just name the cache folder.
    EXPECT_TRUE(QFileInfo::exists(QUrl(art).toLocalFile()));

    // every change was announced
    EXPECT_TRUE(
        recorder.Values(QStringLiteral("PlaybackStatus")).contains(QStringLiteral("Playing")));
    QStringList titles;
    for (const QVariant& value : recorder.Values(QStringLiteral("Metadata"))) {
        // Metadata arrives as a D-Bus argument, so qdbus_cast is needed to get a map out of it.
        const QVariantMap map = qdbus_cast<QVariantMap>(value);
        titles << map.value(QStringLiteral("xesam:title")).toString();
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("Tone Artist - Tone Title")))
        << titles.join('|').toStdString();
}

TEST_F(DesktopTest, MprisControlsDriveThePlayer) {
    MakeLoopbackCatalogue();
    Desktop();
    // Playing A then B gives a history of two, so previous and next have somewhere to go.
    ASSERT_TRUE(PlayAndWait(1));
    ASSERT_TRUE(PlayAndWait(2));
    // Started after both plays so it records only what the steps change.
    ChangeRecorder recorder;
    struct Step {
        const char* Command;
        TRadioPlayerState State;
        const char* Station;
    } steps[] = {
        {"play-pause", rpsStopped, "Loopback B"}, // a live stream stops instead of pausing
        {"play-pause", rpsPlaying, "Loopback B"}, {"pause", rpsStopped, "Loopback B"},
        {"play", rpsPlaying, "Loopback B"},       {"previous", rpsPlaying, "Loopback A"},
        {"next", rpsPlaying, "Loopback B"},       {"stop", rpsStopped, "Loopback B"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Command);
        // playerctl must exit 0; the new state and station are then awaited for up to 15 s.
        EXPECT_EQ(Playerctl({QString::fromLatin1(step.Command)}).Status, 0);
        EXPECT_TRUE(testsupport::WaitUntil(
            [&] {
                return Form().Front().Player().State() == step.State &&
                       CurrentStationName() == QLatin1String(step.Station);
            },
            15000))
            << RadioPlayerStateDisplayName(Form().Front().Player().State()).toStdString() << " "
            << CurrentStationName().toStdString();
    }
    // back and forward follow the session history
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        // After previous plays A, next becomes possible; after next returns to B it is not, so
        // both values must have been announced.
        return recorder.Values(QStringLiteral("CanGoNext")).contains(true) &&
               recorder.Values(QStringLiteral("CanGoNext")).contains(false);
    }));

    // an address plays as Open URL plays it, without the prompt
    EXPECT_EQ(Playerctl({"open", Url("/c")}).Status, 0);
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            return Form().Front().Player().State() == rpsPlaying &&
                   CurrentStationName() == QStringLiteral("Loopback C");
        },
        15000));
    // No prompt proposals were recorded, so the open went through without asking.
    EXPECT_TRUE(FScript.PromptProposals.isEmpty());
}

TEST_F(DesktopTest, MprisVolumeFollowsTheVolumeBarBothWays) {
    MakeLoopbackCatalogue();
    Desktop();
    QScrollBar* bar = Form().Widgets().VolumeBar;
    ASSERT_TRUE(bar->isEnabled());
    struct Case {
        const char* Set;
        int Bar;
    } cases[] = {{"0.3", 30}, {"1", 100}, {"0", 0}, {"1.7", 100}};
    // Bus volume 0 to 1 maps to bar 0 to 100; the 1.7 row expects clamping to 100.
    for (const Case& c : cases) {
        EXPECT_EQ(Playerctl({"volume", c.Set}).Status, 0);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return bar->value() == c.Bar; })) << c.Set;
    }
    // The other way: moving the bar to 70 must read back over the bus as 0.7, compared exactly
    // after parsing the printed number.
    bar->setValue(70);
    EXPECT_EQ(Playerctl({"volume"}).Output.toDouble(), 0.7);
}

TEST_F(DesktopTest, MprisRaisesAndQuitsThePlayer) {
    MakeLoopbackCatalogue();
    Desktop();
    // Minimized first so Raise has something visible to undo.
    Form().showMinimized();
    EXPECT_EQ(DbusSend(QStringLiteral("org.mpris.MediaPlayer2.Raise"))[0], QStringLiteral("0"));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !Form().isMinimized(); }));

    // Spied before Quit so the close is not missed; exactly one Closed is expected.
    QSignalSpy closed(&Form(), &TRadioMainForm::Closed);
    EXPECT_EQ(DbusSend(QStringLiteral("org.mpris.MediaPlayer2.Quit"))[0], QStringLiteral("0"));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return closed.count() == 1; }));
}

#include "MprisTest.moc"
