// The tray icon as a desktop's notification area sees it: the main window on a virtual display
// of this test program's own, with a stand-in notification area (status-icon watcher and host,
// standin_tray_host.py) on the private session bus. The icon registers with the program's icon,
// its tool tip names the station and the song, a click shows and hides the window, its menu
// holds the tray commands and its Exit quits; a window hidden in the tray comes back when the
// notification area goes away.

#include "ChildProcess.h"
#include "DesktopFixture.h"
#include "EventLoop.h"
#include "clsTrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include <cstdlib>

using namespace desktoptest;

namespace {

// A virtual display for the whole test program, started before the application object so that
// the program's windows and tray icon use the desktop's own platform (the icon needs it: the
// offscreen platform never shows one).
class ProgramDisplay {
public:
    ProgramDisplay() {
        // it ends by itself once this program's connection is gone, even after a crash
        if (!FServer.Start({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-terminate",
                            "-nolisten", "tcp"},
                           {}, true))
            return;
        std::string number;
        for (int i = 0; i < 100 && number.find('\n') == std::string::npos && FServer.Running(); ++i)
            number += FServer.ReadOutput(100);
        number = number.substr(0, number.find('\n'));
        if (number.empty())
            return;
        FDisplay = ":" + number;
        ::setenv("DISPLAY", FDisplay.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    const std::string& Display() const { return FDisplay; }

private:
    testsupport::ChildProcess FServer;
    std::string FDisplay;
};

ProgramDisplay& Display() {
    static ProgramDisplay display;
    return display;
}
const bool DisplayStarted = !Display().Display().empty();

// The stand-in notification area; each question is answered with a line of JSON while this
// process keeps its events turning (the icon lives here and answers the host's calls).
class TrayHost {
public:
    TrayHost() {
        const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStringLiteral("python3");
        FProcess.start(python, {QStringLiteral(QUORVANEL_TEST_SCRIPTS "/standin_tray_host.py"),
                                QString::fromStdString(PrivateBusAddress())});
        FReady = FProcess.waitForStarted(5000) && NextLine(15000) == QStringLiteral("ready");
    }
    ~TrayHost() { Stop(); }
    bool Ready() const { return FReady; }
    QString Problem() { return QString::fromUtf8(FProcess.readAllStandardError()); }
    void Stop() {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        FProcess.closeWriteChannel(); // the host ends with its input
        testsupport::WaitUntil([&] { return FProcess.state() == QProcess::NotRunning; }, 5000);
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(2000);
        }
    }
    QJsonValue Ask(const QString& command) {
        FProcess.write((command + QLatin1Char('\n')).toUtf8());
        const QString line = NextLine(20000);
        const QJsonDocument doc =
            QJsonDocument::fromJson((QStringLiteral("{\"v\":") + line + QLatin1Char('}')).toUtf8());
        return doc.object().value(QStringLiteral("v"));
    }
    // The icon's properties once it is registered; empty when none registered in time.
    QJsonObject Icon() {
        if (!testsupport::WaitUntil(
                [&] { return !Ask(QStringLiteral("items")).toArray().isEmpty(); }, 15000))
            return {};
        return Ask(QStringLiteral("icon")).toObject();
    }
    QString ToolTip() {
        return Ask(QStringLiteral("icon"))
            .toObject()[QStringLiteral("ToolTip")]
            .toObject()[QStringLiteral("title")]
            .toString();
    }

private:
    QString NextLine(int ms) {
        testsupport::WaitUntil([&] { return FProcess.canReadLine(); }, ms);
        return QString::fromUtf8(FProcess.readLine()).trimmed();
    }
    QProcess FProcess;
    bool FReady = false;
};

class TrayTest : public DesktopTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayStarted) << "no virtual display (Xvfb)";
        DesktopTest::SetUp();
        FHost = std::make_unique<TrayHost>();
        ASSERT_TRUE(FHost->Ready()) << FHost->Problem().toStdString();
    }
    void TearDown() override {
        DesktopTest::TearDown();
        FHost.reset();
    }
    // The window on the screen and active, as after a start.
    bool ShowForm() {
        Form().show();
        Form().activateWindow();
        return testsupport::WaitUntil([&] { return Form().isActiveWindow(); }, 10000);
    }
    std::unique_ptr<TrayHost> FHost;
};

} // namespace

TEST_F(TrayTest, IconRegistersWithTheProgramsIconAndToolTip) {
    MakeLoopbackCatalogue();
    ASSERT_TRUE(ShowForm());
    ASSERT_TRUE(Form().Widgets().TrayIcon) << "the tray is there: the window has an icon";
    const QJsonObject icon = FHost->Icon();
    ASSERT_FALSE(icon.isEmpty()) << "the icon registered with the notification area";
    EXPECT_TRUE(!icon[QStringLiteral("IconName")].toString().isEmpty() ||
                !icon[QStringLiteral("IconPixmapSizes")].toArray().isEmpty())
        << QJsonDocument(icon).toJson().toStdString();
    for (const QJsonValue size : icon[QStringLiteral("IconPixmapSizes")].toArray()) {
        const QJsonArray s = size.toArray(); // width, height, bytes (ARGB, 4 a pixel)
        EXPECT_GT(s[0].toInt(), 0);
        EXPECT_EQ(s[2].toInt(), s[0].toInt() * s[1].toInt() * 4);
    }
    EXPECT_EQ(FHost->ToolTip(), QStringLiteral("Quorvanel Radio"));

    // playing: the station, then the song once the stream names it; stopped: the state
    FServer.SetIcyTitle("/a", "Tone Artist - Tone Title");
    ASSERT_TRUE(PlayAndWait(1));
    const QString playing = QStringLiteral("Quorvanel Radio\nLoopback A\nTone Artist - Tone Title");
    EXPECT_TRUE(testsupport::WaitUntil([&] { return FHost->ToolTip() == playing; }, 15000))
        << FHost->ToolTip().toStdString();
    Form().Front().Stop();
    ASSERT_TRUE(WaitForState(rpsStopped));
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return FHost->ToolTip() == QStringLiteral("Quorvanel Radio\nLoopback A (Stopped)"); },
        10000))
        << FHost->ToolTip().toStdString();
}

TEST_F(TrayTest, ClickShowsAndHidesTheWindow) {
    ASSERT_TRUE(ShowForm());
    ASSERT_FALSE(FHost->Icon().isEmpty());
    // the active window goes into the tray, and comes back (the display of this test has no
    // window manager, which would make it the active one again)
    EXPECT_TRUE(FHost->Ask(QStringLiteral("activate")).toObject()[QStringLiteral("ok")].toBool());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !Form().isVisible(); }, 10000));
    EXPECT_TRUE(Form().Widgets().Tray->WindowHidden());
    EXPECT_TRUE(FHost->Ask(QStringLiteral("activate")).toObject()[QStringLiteral("ok")].toBool());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Form().isVisible(); }, 10000));
    EXPECT_FALSE(Form().Widgets().Tray->WindowHidden());
    // a window that is not the active one is brought to the front, not hidden
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return other.isActiveWindow(); }, 10000));
    FHost->Ask(QStringLiteral("activate"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Form().isActiveWindow(); }, 10000));
    // a minimised window is restored, not hidden
    Form().showMinimized();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Form().isMinimized(); }, 10000));
    FHost->Ask(QStringLiteral("activate"));
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return Form().isVisible() && !Form().isMinimized(); }, 10000));
}

TEST_F(TrayTest, WindowHiddenInTheTrayComesBackWhenTheTrayGoes) {
    ASSERT_TRUE(ShowForm());
    ASSERT_FALSE(FHost->Icon().isEmpty());
    FHost->Ask(QStringLiteral("activate"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Form().isVisible(); }, 10000));
    FHost->Stop(); // the panel ends
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Form().isVisible(); }, 20000));
    EXPECT_FALSE(Form().Widgets().Tray->WindowHidden());
}

TEST_F(TrayTest, MenuHoldsTheTrayCommandsAndExitQuits) {
    MakeLoopbackCatalogue();
    ASSERT_TRUE(ShowForm());
    ASSERT_FALSE(FHost->Icon().isEmpty());
    // the entries as the notification area shows them: labels and separators, in order
    QStringList shown;
    for (const QJsonValue entry : FHost->Ask(QStringLiteral("menu")).toArray()) {
        const QJsonObject e = entry.toObject();
        if (e[QStringLiteral("visible")].toBool())
            shown << (e[QStringLiteral("type")].toString() == QStringLiteral("separator")
                          ? QStringLiteral("-")
                          : e[QStringLiteral("label")].toString());
    }
    const QString text = shown.join(QLatin1Char('|'));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Play|Stop|-|Mute|"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("|-|Exit"))) << text.toStdString();

    // a command of the menu reaches the window's action
    ASSERT_TRUE(PlayAndWait(1));
    Form().Front().Stop();
    ASSERT_TRUE(WaitForState(rpsStopped));
    EXPECT_TRUE(FHost->Ask(QStringLiteral("click Play")).toObject()[QStringLiteral("ok")].toBool());
    EXPECT_TRUE(WaitForState(rpsPlaying));
    // Exit closes the window, which ends the program
    QSignalSpy closed(&Form(), &TRadioMainForm::Closed);
    EXPECT_TRUE(FHost->Ask(QStringLiteral("click Exit")).toObject()[QStringLiteral("ok")].toBool());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return closed.count() > 0; }, 10000));
    EXPECT_FALSE(Form().isVisible());
}

namespace {

// A desktop without a notification area (a plain GNOME session): no status-icon watcher on the
// bus and no tray on the display. Last in this file: run in one process with the tests above,
// the notification area they stopped is gone for it as well.
class NoTrayTest : public DesktopTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayStarted) << "no virtual display (Xvfb)";
        DesktopTest::SetUp();
    }
};

} // namespace

TEST_F(NoTrayTest, WithoutANotificationAreaNoWindowIsHidden) {
    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Form().isActiveWindow(); }, 10000));
    EXPECT_FALSE(TTrayIcon::Available());
    EXPECT_EQ(Form().Widgets().TrayIcon, nullptr);
    // Minimize keeps the window's task bar button; the window comes back from there
    Form().Actions().aMinimize->trigger();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Form().isMinimized(); }, 10000));
    EXPECT_TRUE(Form().isVisible());
    Form().BringToFront();
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return Form().isVisible() && !Form().isMinimized(); }, 10000));
    // closing the window ends the program instead of hiding it
    QSignalSpy closed(&Form(), &TRadioMainForm::Closed);
    Form().close();
    EXPECT_EQ(closed.count(), 1);
}
