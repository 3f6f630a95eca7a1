// The installed program: `cmake --install` into a temporary prefix puts every file where the
// desktop looks for it, the desktop entry and the metainfo pass their validators, and the
// installed program finds its station list in the share folder.

#include "DesktopTestSupport.h"

#include "ChildProcess.h"
#include "EnvironmentScope.h"
#include "EventLoop.h"
#include "FileUtil.h"
#include "TempDir.h"
#include "clsConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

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
                             "share/icons/hicolor/scalable/apps/quorvanel-radio.svg"})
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
    for (const char* line : {"Exec=quorvanel-radio %u", "Icon=quorvanel-radio",
                             "Categories=AudioVideo;Audio;Player;", "audio/x-scpls"})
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
