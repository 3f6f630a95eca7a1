// The installed program: `cmake --install` into a temporary prefix puts every file where the
// desktop looks for it, the desktop entry and the metainfo pass their validators, and the
// installed program finds its station list in the share folder.

#include "DesktopTestSupport.h"

#include "ChildProcess.h"
#include "EnvironmentScope.h"
#include "EventLoop.h"
#include "FileUtil.h"
#include "LoopbackHttpServer.h"
#include "TempDir.h"
#include "clsConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <sstream>

using namespace desktoptest;

namespace {

class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FPrefix = new testsupport::TempDir;
        int status = -1;
        FInstallLog = testsupport::RunProgram(
            {"cmake", "--install", QUORVANEL_BINARY_DIR, "--prefix", Prefix().toStdString()}, {},
            120000, &status);
        FInstalled = status == 0;
    }
    static void TearDownTestSuite() {
        delete FPrefix;
        FPrefix = nullptr;
    }
    static QString Prefix() { return FPrefix->Path(); }
    static QString File(const char* relative) { return Prefix() + QString::fromLatin1(relative); }

    static testsupport::TempDir* FPrefix;
    static std::string FInstallLog;
    static bool FInstalled;
};

testsupport::TempDir* InstallTest::FPrefix = nullptr;
std::string InstallTest::FInstallLog;
bool InstallTest::FInstalled = false;

TRadioConfig ConfigFor(const QString& program, const QString& root) {
    testsupport::WriteAll(root + QStringLiteral("mountinfo"),
                          "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    return TRadioConfig(
        TAppEnvironment{QStringList(),
                        TSysFoldersSource{program, root + QStringLiteral("mountinfo"),
                                          root + QStringLiteral("sys")},
                        QString(), QString(), std::nullopt});
}

} // namespace

TEST_F(InstallTest, EveryFileWhereTheDesktopLooks) {
    ASSERT_TRUE(FInstalled) << FInstallLog;
    for (const char* file : {"bin/quorvanel-radio", "share/quorvanel-radio/QuorvanelRadio.xml",
                             "share/applications/quorvanel-radio.desktop",
                             "share/metainfo/org.quorvanel.radio.metainfo.xml",
                             "share/icons/hicolor/scalable/apps/quorvanel-radio.svg",
                             "share/quorvanel-radio/translations/quorvanel-radio_de.qm",
                             "share/quorvanel-radio/translations/quorvanel-radio_es.qm",
                             "share/quorvanel-radio/translations/quorvanel-radio_fr.qm",
                             "share/quorvanel-radio/translations/quorvanel-radio_pt_BR.qm"})
        EXPECT_TRUE(QFileInfo(File(file)).isFile()) << file;
    EXPECT_TRUE(QFileInfo(File("bin/quorvanel-radio")).isExecutable());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(File("share/icons/hicolor/") +
                          QStringLiteral("%1x%1/apps/quorvanel-radio.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        // drawn, not empty: the middle of the radio's body is opaque
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size * 3 / 4)), 255) << size;
    }
    const QByteArray entry =
        testsupport::ReadAll(File("share/applications/quorvanel-radio.desktop"));
    for (const char* line :
         {"Exec=quorvanel-radio %u", "Icon=quorvanel-radio", "Categories=AudioVideo;Audio;Player;",
          "audio/x-scpls", "Comment[de]=", "Comment[fr]=", "Comment[es]=", "Comment[pt_BR]="})
        EXPECT_TRUE(entry.contains(line)) << line;
}

TEST_F(InstallTest, DesktopEntryAndMetainfoPassTheirValidators) {
    ASSERT_TRUE(FInstalled) << FInstallLog;
    struct Case {
        std::vector<std::string> Command;
    } cases[] = {
        {{"desktop-file-validate",
          File("share/applications/quorvanel-radio.desktop").toStdString()}},
        {{"appstreamcli", "validate", "--no-net", "--pedantic",
          File("share/metainfo/org.quorvanel.radio.metainfo.xml").toStdString()}},
    };
    for (const Case& c : cases) {
        int status = -1;
        const std::string output = testsupport::RunProgram(c.Command, {}, 60000, &status);
        EXPECT_EQ(status, 0) << c.Command[0] << ": " << output;
    }
}

TEST_F(InstallTest, ProgramFindsItsStationList) {
    ASSERT_TRUE(FInstalled) << FInstallLog;
    testsupport::TempDir root;
    struct Case {
        const char* Name;
        QString Program;
        QString Expected;
    } cases[] = {
        {"installed: the share folder", File("bin/quorvanel-radio"),
         File("share/quorvanel-radio/QuorvanelRadio.xml")},
        {"build tree: the copy beside the program", QUORVANEL_BINARY_DIR "/src/app/quorvanel-radio",
         QDir::cleanPath(QUORVANEL_BINARY_DIR "/src/app/distrib/QuorvanelRadio.xml")},
    };
    for (const Case& c : cases) {
        const TRadioConfig config = ConfigFor(c.Program, root.Path());
        EXPECT_EQ(QDir::cleanPath(config.DistributionXMLFilename()), c.Expected) << c.Name;
    }
    // a portable copy with its own list keeps it
    const QString portable = root.Path() + QStringLiteral("stick/");
    testsupport::WriteAll(portable + QStringLiteral("quorvanel-radio"), "#!/bin/sh\n");
    testsupport::WriteAll(portable + QStringLiteral("master.config"),
                          "[radiomasterconfig]\nportable=1\n");
    testsupport::WriteAll(portable + QStringLiteral("distrib/QuorvanelRadio.xml"), "<x/>");
    const TRadioConfig config =
        ConfigFor(portable + QStringLiteral("quorvanel-radio"), root.Path());
    EXPECT_TRUE(config.PortableMode());
    EXPECT_EQ(config.DistributionXMLFilename(),
              portable + QStringLiteral("distrib/QuorvanelRadio.xml"));
}

namespace {

// A virtual display of this test's own, on a display number that the X server picks among the
// free ones (a fixed number can be taken by a server of someone else's, or by a stale lock).
class VirtualDisplay {
public:
    bool Start() {
        if (!FServer.Start({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset",
                            "-nolisten", "tcp"},
                           {}, true))
            return false;
        std::string number;
        const bool chosen = testsupport::WaitUntil(
            [&] {
                number += FServer.ReadOutput(100);
                return number.find('\n') != std::string::npos || !FServer.Running();
            },
            10000);
        number = number.substr(0, number.find('\n'));
        if (!chosen || number.empty())
            return false;
        FDisplay = ":" + number;
        return testsupport::WaitUntil(
            [&] {
                return FServer.Running() && Run({"xdotool", "getmouselocation"}, nullptr);
            },
            10000);
    }
    ~VirtualDisplay() { FServer.Stop(); }
    const std::string& Display() const { return FDisplay; }
    // The window ids whose names match `pattern`.
    std::string Find(const std::string& pattern) {
        std::string out;
        Run({"xdotool", "search", "--name", pattern}, &out);
        return out;
    }
    std::string Names() {
        std::string ids;
        Run({"xdotool", "search", "--name", "."}, &ids);
        std::string names;
        std::istringstream lines(ids);
        for (std::string id; std::getline(lines, id);) {
            std::string name;
            Run({"xdotool", "getwindowname", id}, &name);
            names += name;
        }
        return names;
    }
    // Presses Return in the window whose name matches `pattern` once it is on the screen (a
    // window can carry its name before it is mapped and can take the focus).
    void PressReturn(const std::string& pattern) {
        std::string id;
        Run({"xdotool", "search", "--onlyvisible", "--name", pattern}, &id);
        id = id.substr(0, id.find('\n'));
        if (id.empty())
            return;
        if (Run({"xdotool", "windowfocus", "--sync", id}, nullptr))
            Run({"xdotool", "key", "Return"}, nullptr);
    }

private:
    bool Run(const std::vector<std::string>& argv, std::string* output) {
        int status = -1;
        const std::string out =
            testsupport::RunProgram(argv, {{"DISPLAY", FDisplay}}, 10000, &status);
        if (output)
            *output = out;
        return status == 0;
    }
    testsupport::ChildProcess FServer;
    std::string FDisplay;
};

} // namespace

// The installed program on a fresh account: the first run imports the station list from the
// share folder, the window reaches the end of its start-up (its caption shows the player's
// state, which the last stage sets), the address given on the command line plays and the media
// controls answer on the bus; Quit ends it normally.
TEST_F(InstallTest, InstalledProgramImportsItsListAndStarts) {
    ASSERT_TRUE(FInstalled) << FInstallLog;
    VirtualDisplay display;
    ASSERT_TRUE(display.Start());
    testsupport::TempDir home;
    QDir().mkpath(home.Path() + QStringLiteral("run"));
    QFile::setPermissions(home.Path() + QStringLiteral("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::string h = home.Path().toStdString();
    // a stream address on the command line plays once the start-up is done
    testsupport::LoopbackHttpServer server;
    server.RouteIcy("/live", testsupport::ToneStream("Loopback", 4096));
    ASSERT_TRUE(server.Start());
    const std::string address = server.Url("/live");
    testsupport::ChildProcess program;
    ASSERT_TRUE(program.Start({File("bin/quorvanel-radio").toStdString(), address},
                              {{"HOME", h},
                               {"XDG_CONFIG_HOME", h + ".config"},
                               {"XDG_DATA_HOME", h + ".local/share"},
                               {"XDG_CACHE_HOME", h + ".cache"},
                               {"XDG_RUNTIME_DIR", h + "run"},
                               {"DISPLAY", display.Display()},
                               {"QT_QPA_PLATFORM", "xcb"},
                               {"QUORVANEL_AUDIO_OUTPUT", "none"}},
                              false, (home.Path() + QStringLiteral("program.log")).toStdString()));
    const auto programLog = [&] {
        return testsupport::ReadAll(home.Path() + QStringLiteral("program.log")).toStdString();
    };

    // the first-run choice: the default answer is the built-in station list
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return !display.Find("new database required").empty(); }, 60000))
        << display.Names() << programLog();
    // Return takes it; the import runs, and its Close button takes Return once it is done (a
    // key pressed before a window could take it is pressed again)
    const bool started = testsupport::WaitUntil(
        [&] {
            // the caption names the player's state from the last start-up stage on
            if (!display.Find("^Quorvanel Radio \\[").empty())
                return true;
            display.PressReturn("new database required");
            display.PressReturn("Create a new Quorvanel Radio database");
            testsupport::PumpEvents(1000);
            return false;
        },
        180000);
    EXPECT_TRUE(started) << display.Names() << programLog();
    const QFileInfo catalogue(home.Path() +
                              ".config/Quorvanel/quorvanel-radio/data/QuorvanelRadio.sqlite");
    EXPECT_GT(catalogue.size(), 1000000) << "the shipped stations are in the catalogue";

    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            return RunBusClient({"playerctl", "--list-all"}).Output.contains("quorvanel_radio");
        },
        10000));
    const QStringList format = {"metadata", "--format",
                                "{{status}}|{{xesam:artist}}|{{xesam:url}}"};
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
            return Playerctl(format).Output ==
                   QStringLiteral("Playing|Custom station|") + QString::fromStdString(address);
        },
        20000))
        << Playerctl(format).Output.toStdString();
    RunBusClient({"dbus-send", "--session", "--print-reply",
                  "--dest=org.mpris.MediaPlayer2.quorvanel_radio", "/org/mpris/MediaPlayer2",
                  "org.mpris.MediaPlayer2.Quit"});
    EXPECT_EQ(testsupport::WaitForExit(program, 15000), 0);
    EXPECT_TRUE(QFileInfo::exists(
        home.Path() + ".config/Quorvanel/quorvanel-radio/config/quorvanel-radio-config.ini"));
}
