// The now-playing readout: what each label shows for a station, the notification line, the web
// site link and how long texts are fitted into the panel.

#include "EventLoop.h"
#include "QStringPrinter.h"
#include "StationMaker.h"
#include "clsReadoutControllerLabels.h"
#include "frameReadoutControllerLabels.h"
#include "uiElidedLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a host widget whose zero-margin vertical layout holds one panel of fixed size,
// with the readout controller built over both. URL opening is replaced by a recorder, so no
// browser is started. The host is shown and events are pumped before any test reads geometry.
class ReadoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.setObjectName(QStringLiteral("host"));
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        panel = new QWidget(&host);
        // With 3-pixel contents margins, the 391x119 panel has a 385x113 contentsRect, and the
        // frame is expected to fill exactly that area.
        panel->setContentsMargins(3, 3, 3, 3);
        panel->setFixedSize(391, 119); // the main window's readout panel
        layout->addWidget(panel);
        // This is declared after host, so members are destroyed in reverse order and the
        // controller goes before the widgets it was built over. The lifetime test further down
        // checks the opposite order.
        readout = std::make_unique<TReadoutControllerLabels>(&host, panel);
        // Each address the controller asks to open is recorded as text and reported as opened. The
        // website test compares this list for each case, where opening twice means the click and
        // the Enter key each opened once.
        readout->SetUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        host.show();
        // Showing the host only queues layout and show events. Pumping lets sizes and geometry
        // settle before the first check.
        testsupport::PumpEvents(20);
    }

    // This dereferences without a check. It is valid only while host and controller both live,
    // because the controller returns a null frame once the host is gone.
    TFrameReadoutLabels& Frame() const { return *readout->Frame(); }
    QString Notification() const { return Frame().lbNotify->text(); }

    // Press and release are delivered synchronously with sendEvent at the widget's centre. The
    // release carries NoButton as the held-buttons state, since no button is down after it.
    void Click(QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    // Only a key press is sent, with no release. The link test expects this alone to open the
    // site.
    void PressEnter(QWidget* w) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &key);
    }

    QWidget host;
    QWidget* panel = nullptr;
    std::unique_ptr<TReadoutControllerLabels> readout;
    QStringList opened;
};

TEST_F(ReadoutTest, FrameFillsThePanelAndStartsCleared) {
    EXPECT_EQ(Frame().parentWidget(), panel);
    EXPECT_EQ(Frame().geometry(), panel->contentsRect());
    EXPECT_EQ(Frame().lbStation->text(), QStringLiteral("(no station)"));
    EXPECT_TRUE(Frame().lbStationAux->text().isEmpty());
    EXPECT_FALSE(Frame().lbWebsite->isEnabled());
    EXPECT_TRUE(Frame().lbWebsite->text().isEmpty());
}

// Screen readers hear what the labels show, as it is shown ("&" and markup are text), and what
// each label is in its description.
TEST_F(ReadoutTest, ScreenReadersHearTheShownTexts) {
    // A default-built Heard is returned when a widget has no accessible interface. The comparisons
    // then fail plainly instead of dereferencing null.
    struct Heard {
        QAccessible::Role Role;
        QString Name;
        QString Description;
    };
    const auto heard = [](QWidget* w) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface ? Heard{iface->role(), iface->text(QAccessible::Name),
                             iface->text(QAccessible::Description)}
                     : Heard{};
    };
    Heard station = heard(Frame().lbStation);
    EXPECT_EQ(station.Name, QStringLiteral("(no station)"));
    EXPECT_EQ(station.Description, QStringLiteral("Station"));

    auto playing = testsupport::MakeStation({.UID = 42,
                                             .Name = QStringLiteral("Rock & Pop <b>FM</b>"),
                                             .Website = QStringLiteral("www.rock.example")});
    playing->SetGenre(QStringLiteral("Rock"));
    playing->SetCountry(QStringLiteral("Norway"));
    readout->ShowStation(playing.get());
    readout->SetTrackInfo(QStringLiteral("Artist - Title"));
    // Notification() is evaluated when this array is initialised, after the track info was set.
    // The notify row therefore checks that the label's accessible name matches whatever it shows
    // at that moment.
    const struct {
        QWidget* Label;
        QAccessible::Role Role;
        QString Name;
        QString Description;
    } cases[] = {
        {Frame().lbStation, QAccessible::StaticText, QStringLiteral("Rock & Pop <b>FM</b>"),
         QStringLiteral("Station")},
        {Frame().lbStationAux, QAccessible::StaticText, QStringLiteral("Rock :: Norway"),
         QStringLiteral("Genre, network and country")},
        {Frame().lbWebsite, QAccessible::Link, QStringLiteral("www.rock.example"),
         QStringLiteral("Station web site, http://www.rock.example")},
        {Frame().lbNotify, QAccessible::StaticText, Notification(), QStringLiteral("Notification")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label->objectName().toStdString());
        const Heard h = heard(c.Label);
        EXPECT_EQ(h.Role, c.Role);
        EXPECT_EQ(h.Name, c.Name);
        EXPECT_EQ(h.Description, c.Description);
    }
    EXPECT_TRUE(Notification().startsWith(QStringLiteral("Artist - Title")));
}

// The auxiliary line joins the non-empty fields among genre, network and country with " :: ". When
// a source is flagged failing, the offline note follows after a space, or stands alone if every
// field is empty.
TEST_F(ReadoutTest, StationFieldsAndClearing) {
    struct Case {
        const char* genre;
        const char* network;
        const char* country;
        const char* aux;
        bool reportedOffline = false;
    };
    const Case cases[] = {
        {"", "", "Norway", "Norway"},
        {"Jazz", "", "Norway", "Jazz :: Norway (reported offline by the directory)", true},
        {"", "", "", "(reported offline by the directory)", true},
        {"Jazz", "Public Net", "Norway", "Jazz :: Public Net :: Norway"},
        {"Jazz", "", "Norway", "Jazz :: Norway"},
        {"", "", "", ""},
    };
    // A fresh station is shown on each pass. The final all-empty row therefore also proves that no
    // text or offline note carries over from the previous station.
    for (const Case& c : cases) {
        auto station =
            testsupport::MakeStation({.UID = 42, .Name = QStringLiteral("Radio <b>&One</b>")});
        station->SetGenre(QString::fromUtf8(c.genre));
        station->SetNetwork(QString::fromUtf8(c.network));
        station->SetCountry(QString::fromUtf8(c.country));
        station->Sources().DirectAdd(1, QStringLiteral("http://127.0.0.1/a"), 128, 0);
        station->Sources().DirectAdd(2, QStringLiteral("http://127.0.0.1/b"), 128, 0);
        // Only the entry at Sources()[1] is flagged, so the note appears even though the other
        // source is not flagged.
        station->Sources()[1].SetReportedFailing(c.reportedOffline);
        readout->ShowStation(station.get());
        EXPECT_EQ(Frame().lbStation->text(), QStringLiteral("Radio <b>&One</b>"));
        EXPECT_EQ(Frame().lbStationAux->text(), QString::fromUtf8(c.aux)) << c.aux;
    }
    // Names are plain text: no markup, no accelerator.
    EXPECT_EQ(Frame().lbStation->textFormat(), Qt::PlainText);
    // DisplayedLines gives the text as drawn. One unchanged line shows that "<b>" and "&" were
    // neither rendered nor taken as an accelerator.
    EXPECT_EQ(Frame().lbStation->DisplayedLines(),
              QStringList{QStringLiteral("Radio <b>&One</b>")});

    readout->ClearReadout();
    EXPECT_EQ(Frame().lbStation->text(), QStringLiteral("(no station)"));
    EXPECT_TRUE(Frame().lbStationAux->text().isEmpty());
    EXPECT_FALSE(Frame().lbWebsite->isEnabled());
}

TEST_F(ReadoutTest, NotificationLineKinds) {
    for (TNotifyStatus status : {nsInfo, nsWarning, nsError}) {
        readout->Notify(status, QStringLiteral("message %1").arg(int(status)));
        EXPECT_EQ(Notification(), QStringLiteral("message %1").arg(int(status)));
    }
    // The track title replaces the message, with the bit rate after one space (even when empty).
    readout->SetTrackInfo(QStringLiteral("Artist - Title"));
    // The space is there even with no bit rate, giving "Artist - Title " until SetBitrate fills
    // the part after it.
    EXPECT_EQ(Notification(), QStringLiteral("Artist - Title "));
    readout->SetBitrate(QStringLiteral("128 kbps"));
    EXPECT_EQ(Notification(), QStringLiteral("Artist - Title 128 kbps"));
    // A later message replaces the title; the argument-less form clears the line.
    readout->Notify(nsWarning, QStringLiteral("Buffering... 50%"));
    EXPECT_EQ(Notification(), QStringLiteral("Buffering... 50%"));
    readout->Notify();
    EXPECT_TRUE(Notification().isEmpty());

    // Showing a station drops the track data and the message.
    readout->SetTrackInfo(QStringLiteral("Old title"));
    // Old track text is set first so that the checks below show ShowStation dropped it, rather
    // than it never having been there.
    auto station = testsupport::MakeStation({.UID = 42, .Name = QStringLiteral("Next")});
    readout->ShowStation(station.get());
    EXPECT_TRUE(Notification().isEmpty());
    EXPECT_TRUE(readout->TrackInfo().isEmpty());
    EXPECT_TRUE(readout->Bitrate().isEmpty());
}

TEST_F(ReadoutTest, WebsiteLinkOpensOnlyWebAddresses) {
    struct Case {
        const char* website;
        const char* address; // empty: the link is disabled and nothing is ever opened
    };
    const Case cases[] = {
        {"www.radio.example", "http://www.radio.example"},
        {"https://radio.example/live", "https://radio.example/live"},
        {"HTTP://Radio.Example/a", "http://radio.example/a"},
        {"HttpS://radio.example", "https://radio.example"},
        {"radio.example/a b", "http://radio.example/a b"},
        {"javascript:alert(1)", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.website);
        // This is cleared per case so each case's expected list counts only its own click and
        // Enter.
        opened.clear();
        auto station = testsupport::MakeStation({.UID = 42,
                                                 .Name = QStringLiteral("Station"),
                                                 .Website = QString::fromUtf8(c.website)});
        readout->ShowStation(station.get());
        TLinkLabel* link = Frame().lbWebsite;
        const QString expected = QString::fromUtf8(c.address);
        EXPECT_EQ(link->text(), QString::fromUtf8(c.website));
        EXPECT_EQ(link->isEnabled(), !expected.isEmpty());
        // The free function must agree with the label's enabled state, so both come from the same
        // rule.
        EXPECT_EQ(StationWebsiteAddress(QString::fromUtf8(c.website)).toString(), expected);

        Click(link);
        PressEnter(link);
        // An enabled link is expected to open twice, once for the click and once for Enter. A
        // disabled one must open nothing for either.
        const QStringList want =
            expected.isEmpty() ? QStringList() : QStringList{expected, expected};
        EXPECT_EQ(opened, want);
    }
}

TEST_F(ReadoutTest, LongTextsAreShortenedNotClipped) {
    // Twenty repeats make a name of about 460 characters, far wider than the 385-pixel contents
    // width.
    const QString longName = QStringLiteral("Very long station name ").repeated(20);
    auto station = testsupport::MakeStation(
        {.UID = 42,
         .Name = longName,
         .Website = QStringLiteral("www.radio.example/") + QStringLiteral("x").repeated(300)});
    readout->ShowStation(station.get());
    readout->Notify(nsError, QStringLiteral("word ").repeated(400));
    // Pumping lets the labels relayout and re-elide for the new texts before sizes and displayed
    // lines are read.
    testsupport::PumpEvents(20);

    // The frame keeps the panel's size: nothing asks for more width.
    EXPECT_LE(Frame().minimumSizeHint().width(), panel->contentsRect().width());
    EXPECT_LE(Frame().minimumSizeHint().height(), panel->contentsRect().height());
    // The panel's layout must fit its fixed height even when the labels' heights depend on their
    // widths. Otherwise long text would push the panel taller.
    EXPECT_LE(panel->layout()->totalHeightForWidth(panel->width()), panel->height());

    const QStringList name = Frame().lbStation->DisplayedLines();
    ASSERT_EQ(name.size(), 1);
    // U+2026 is the horizontal ellipsis, so the name is shortened to one line that ends with it,
    // not cut off at the edge.
    EXPECT_TRUE(name[0].endsWith(QChar(0x2026))) << name[0].toStdString();
    EXPECT_LE(Frame().lbStation->fontMetrics().horizontalAdvance(name[0]),
              Frame().lbStation->contentsRect().width());

    const QStringList site = Frame().lbWebsite->DisplayedLines();
    ASSERT_EQ(site.size(), 1);
    EXPECT_TRUE(site[0].startsWith(QStringLiteral("www.radio"))) << site[0].toStdString();
    EXPECT_TRUE(site[0].contains(QChar(0x2026)));

    TElidedLabel* notify = Frame().lbNotify;
    const QStringList lines = notify->DisplayedLines();
    ASSERT_GE(lines.size(), 2);
    // All wrapped lines together must fit the label's height. Only the last visible line carries
    // the ellipsis.
    EXPECT_LE(lines.size() * notify->fontMetrics().lineSpacing(), notify->contentsRect().height());
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
    for (const QString& line : lines)
        EXPECT_LE(notify->fontMetrics().horizontalAdvance(line), notify->contentsRect().width());
}

// The fixture gave the panel no layout, so the layout checked here must be the one the controller
// installed. Destroying the controller has to delete the frame, which nulls the QPointer, and
// leave that layout empty.
TEST_F(ReadoutTest, DestroyingTheControllerRemovesTheFrame) {
    QPointer<TFrameReadoutLabels> frame = readout->Frame();
    readout.reset();
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(panel->layout()->count(), 0);
}

// The panel is a child of the host, so resetting the host deletes both while the controller lives
// on. Afterwards Frame() is null, and Notify and ClearReadout must still return without touching
// the deleted widgets.
TEST(ReadoutLifetime, HostWindowGoneBeforeTheController) {
    auto host = std::make_unique<QWidget>();
    auto* panel = new QWidget(host.get());
    TReadoutControllerLabels readout(host.get(), panel);
    host.reset();
    EXPECT_EQ(readout.Frame(), nullptr);
    readout.Notify(nsError, QStringLiteral("still safe"));
    readout.ClearReadout();
}

} // namespace
