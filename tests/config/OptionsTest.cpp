/*
 * Checks that TRadioOptions saves to and loads from its INI file as expected. Saved defaults must
 * match a golden file, changed settings must survive a save, load and save unchanged, and
 * out-of-range values read from a file are limited by the setters. Groups are found through the
 * class keys of the root section. Bad values are either passed to a handler or raised once the
 * whole file has been read. Sections the options do not own, CRLF line endings, UTF-16 files and
 * binary junk all survive a save. Each test runs in a fresh temporary directory that the fixture
 * provides.
 */
#include "clsFileVersionInfo.h"
#include "clsOptions.h"

#include "FileUtil.h"
#include "QStringPrinter.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using testsupport::ReadAll;

namespace {

// Decodes as UTF-8, so the text comparisons below are made on decoded text. The UTF-16 check uses
// the raw bytes from ReadAll instead.
QString ReadText(const QString& path) {
    return QString::fromUtf8(ReadAll(path));
}

// Truncates, so each case replaces the previous file completely. A failed ASSERT here returns only
// from this helper, not from the calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The saved defaults contain the running program's version text at the place where the golden file
// has the placeholder, so it is substituted before comparing.
QString GoldenDefaults() {
    QString text =
        ReadText(QStringLiteral(QUORVANEL_SOURCE_DIR "/tests/config/data/default-options.ini"));
    text.replace(QStringLiteral("@VERSION@"), TFileVersionInfo::RunningVersionText());
    return text;
}

// FDir is declared before FPath because members are initialised in declaration order, and FPath's
// initializer needs the temporary directory to exist.
class OptionsTest : public ::testing::Test {
protected:
    testsupport::TempDir FDir;
    QString FPath = FDir.File(QStringLiteral("quorvanel-radio-config.ini"));
    TRadioOptions FOptions;

    // Saving under a separate name lets two option sets be compared as saved text without touching
    // FPath.
    QString SavedText(TRadioOptions& options, const QString& name) {
        const QString path = FDir.File(name);
        options.SaveToFile(path);
        return ReadText(path);
    }
};

// Gives every setting a value other than its default.
void ChangeEverything(TRadioOptions& o) {
    o.BassOptions()->SetFlag32BitFPSamples(false);
    o.BassOptions()->SetFlagForceSoftwareMixer(true);
    o.BassOptions()->SetFlagRestrictRate(false);
    o.BassOptions()->SetFlagSmallBlocks(true);
    o.BassOptions()->SetPlugins(TBassPlugins(bplWma));
    o.Database()->SetAutoHideErrorThreshhold(9);
    o.Database()->SetAutoHideOnErrors(true);
    o.Database()->SetHistoryMaintain(false);
    o.Database()->SetHistorySpan(-3);
    o.Database()->SetProhibitAllWrites(true);
    o.Database()->SetResetErrorCountOnSuccess(false);
    o.Debug()->SetEnableFileLog(false);
    o.Debug()->SetEnableVisualLog(false);
    o.Debug()->SetShowLogWindowOnStartup(true);
    o.Debug()->SetVisualLogLevel(lvError);
    o.Display()->SetBrowserFormOnTaskbar(false);
    o.Display()->SetSearchFormOnTaskbar(false);
    o.Display()->SetShowExceptionDialogs(false);
    o.Display()->SetShowStationFavicons(false);
    o.Display()->SetShowTrayNotificationOnPlayStatus(false);
    // 60000 is the upper limit: SettersKeepTheLimits expects 70000 to come back as 60000.
    o.Display()->SetSysVolumeCheckIntervalMS(60000);
    // 20 is the lower limit: a loaded 5 becomes 20.
    o.Display()->SetVUMeterRefreshIntervalMS(20);
    o.FavoritesMenu()->SetItemSelectionMethod(hpLongestPlayed);
    // 0 and, for the history menu, 100 are the two ends of the menu count range (-1 loads as 0,
    // 500 as 100).
    o.FavoritesMenu()->SetMaxMenuItemCount(0);
    o.FavoritesMenu()->SetNumberAuxMenuItems(false);
    o.HistoryMenu()->SetItemSelectionMethod(hpMostPlayed);
    o.HistoryMenu()->SetMaxMenuItemCount(100);
    o.HistoryMenu()->SetNumberAuxMenuItems(false);
    // Spaces and quote characters check that quoted strings round-trip exactly.
    o.Keyboard()->SetActivationHotkeyKey(QStringLiteral(" \"K\" "));
    o.Keyboard()->SetActivationHotkeyModifier({});
    o.Keyboard()->SetActivationHotkeyUse(true);
    // 3 is the smallest download time that is kept; 2 loads as 12.
    o.Network()->SetMaxDownloadTimeSec(3);
    o.Network()->SetMaxExpectedPlaylistSize(4096);
    o.Network()->SetSelfHandlePlaylists(false);
    o.Network()->SetShowBufferingProgress(false);
    o.Network()->SetTimeoutSec(0);
    // Leading and trailing spaces, '=' and ';' inside the value must survive quoting.
    o.Network()->SetUserAgent(QStringLiteral("  Agent; with = and ; inside  "));
    o.Playback()->SetBitratePreference(bpLowest);
    o.Search()->SetAutoWildcards(false);
    o.Search()->SetDefaultOperator(TDefaultOperator::opOR);
    o.Search()->SetKeepSearchWindow(false);
    o.Search()->SetMinCharsForInstantSearch(1);
    o.Search()->SetSearchMode(smAdvanced);
    o.Search()->SetWaitForEnter(false);
    o.Startup()->SetAutoPlayLast(true);
    o.Startup()->SetMinimize(true);
    o.Startup()->SetNotifyOnNewRelease(false);
    // 0 is the lower end of the volume range (-4 loads as 0).
    o.StateMemory()->SetLastStreamVolume(0);
    o.StateMemory()->SetLastVersion(QStringLiteral("1.0.0.5"));
    o.Volume()->SetControlMode(vmGlobal);
    o.Volume()->SetSetOnStartup(true);
    o.Volume()->SetStartupVolume(77);
    o.Volume()->SetStoreForStations(false);
    o.Extras()->SetNotifications(false);
    // 30 is one of the listed sleep timer choices; a value such as 45 loads as 0.
    o.Extras()->SetSleepTimerMinutes(30);
    o.Extras()->SetRecordingFolder(QStringLiteral("/music/radio"));
    o.Extras()->SetRecordingDiskReserveMB(64);
    o.Extras()->SetRecordingKeepPartial(false);
    o.Extras()->SetLanguage(QStringLiteral("pt_BR"));
    o.Extras()->SetAlarmEnabled(true);
    o.Extras()->SetAlarmTime(QStringLiteral("06:45"));
    o.Extras()->SetAlarmDays(QStringLiteral("6,7"));
    o.Extras()->SetAlarmStation(1234);
    o.Extras()->SetAlarmVolume(70);
    o.Extras()->SetAlarmRampMinutes(5);
    o.Extras()->SetAlarmSnoozeMinutes(10);
    o.Extras()->SetAlarmKeepAwake(true);
    o.Extras()->SetAlarmSetAt(QStringLiteral("2026-12-01T22:00:00"));
    o.Extras()->SetEqualizerEnabled(true);
    o.Extras()->SetEqualizerPerStation(true);
    o.Extras()->SetEqualizerSetting(QStringLiteral("-3;6,5,4,2,0,0,0,0,0,0"));
    o.Extras()->SetEqualizerPresets(QStringLiteral("Mine%20%7C=0;1,1,1,1,1,1,1,1,1,1"));
    o.Extras()->SetEqualizerStations(
        QStringLiteral("7=1;0,0,0,0,0,0,0,0,0,0|9=0;2,2,2,2,2,2,2,2,2,2"));
    o.Extras()->SetBrowseSortByName(true);
    o.Extras()->SetPreferencesPage(QStringLiteral("Network"));
}

} // namespace

TEST_F(OptionsTest, DefaultsAreWrittenInTheDocumentedLayout) {
    // Saving twice must give identical bytes, so a second save has to replace the sections already
    // in the file rather than append copies of them.
    FOptions.SaveToFile(FPath);
    EXPECT_EQ(ReadText(FPath), GoldenDefaults());
    // saving again rewrites every section in place of the old ones: same bytes
    FOptions.SaveToFile(FPath);
    EXPECT_EQ(ReadText(FPath), GoldenDefaults());
}

TEST_F(OptionsTest, LoadAndSaveReproduceEverySetting) {
    ChangeEverything(FOptions);
    const QString changed = SavedText(FOptions, QStringLiteral("a.ini"));
    // Without this check the round trip could pass trivially if ChangeEverything left the output
    // at its defaults.
    ASSERT_NE(changed, GoldenDefaults());

    TRadioOptions loaded;
    loaded.LoadFromFile(FDir.File(QStringLiteral("a.ini")));
    EXPECT_EQ(SavedText(loaded, QStringLiteral("b.ini")), changed);
    // Equal saved text alone would not show the in-memory value, so the spaces and quotes are
    // checked on the getters too.
    EXPECT_EQ(loaded.Network()->UserAgent(), QStringLiteral("  Agent; with = and ; inside  "));
    EXPECT_EQ(loaded.Keyboard()->ActivationHotkeyKey(), QStringLiteral(" \"K\" "));

    // copying the options object gives the same settings, resetting gives the defaults
    TRadioOptions copy;
    copy.Assign(&loaded);
    EXPECT_EQ(SavedText(copy, QStringLiteral("c.ini")), changed);
    copy.ResetAll();
    EXPECT_EQ(SavedText(copy, QStringLiteral("d.ini")), GoldenDefaults());
    // Assign accepts a whole options object; passing one of its groups raises EConvertError.
    EXPECT_THROW(copy.Assign(copy.Network()), EConvertError);
}

TEST_F(OptionsTest, AFileFromBeforeTheExtrasLoadsAndKeepsItsSections) {
    // the defaults as written before the extras existed: everything up to their section
    QString old = GoldenDefaults();
    // indexOf finds the newline that starts the extras header, and +1 keeps that newline, so the
    // text ends exactly after the section before it.
    old.truncate(old.indexOf(QStringLiteral("\n[") + OptionsExtrasSection) + 1);
    ASSERT_FALSE(old.contains(QStringLiteral("Extras")));
    WriteAll(FPath, old.toUtf8());

    TRadioOptions loaded;
    // Set before loading so the result shows that a key absent from the file leaves the current
    // value instead of resetting it.
    loaded.Extras()->SetSleepTimerMinutes(60);
    loaded.LoadFromFile(FPath);
    EXPECT_EQ(loaded.Extras()->SleepTimerMinutes(), 60); // missing keys keep their values
    // Reset so that the save can be compared with the golden defaults.
    loaded.ResetAll();
    // saving adds the extras after every other section and leaves the rest byte for byte
    EXPECT_EQ(SavedText(loaded, QStringLiteral("quorvanel-radio-config.ini")), GoldenDefaults());
}

TEST_F(OptionsTest, SettersKeepTheLimits) {
    struct Case {
        const char* section;
        const char* line;
        std::function<int(const TRadioOptions&)> get;
        int expected;
    };
    const auto download = [](const TRadioOptions& o) { return o.Network()->MaxDownloadTimeSec(); };
    const auto playlist = [](const TRadioOptions& o) {
        return o.Network()->MaxExpectedPlaylistSize();
    };
    const auto vu = [](const TRadioOptions& o) { return o.Display()->VUMeterRefreshIntervalMS(); };
    const auto sysvol = [](const TRadioOptions& o) {
        return o.Display()->SysVolumeCheckIntervalMS();
    };
    const auto fav = [](const TRadioOptions& o) { return o.FavoritesMenu()->MaxMenuItemCount(); };
    const auto hist = [](const TRadioOptions& o) { return o.HistoryMenu()->MaxMenuItemCount(); };
    const auto volume = [](const TRadioOptions& o) { return o.StateMemory()->LastStreamVolume(); };
    const auto timeout = [](const TRadioOptions& o) { return o.Network()->TimeoutSec(); };
    // Each case gives one key and the value its getter must report. MaxDownloadTimeSec=2 gives 12
    // while 3 is kept. A non-number such as "ten" leaves the fresh object's value of 12. "$40" is
    // read as hex, 0x40 = 64, which lies inside the 20 to 1000 range and is kept.
    const Case cases[] = {
        {"Network", "MaxDownloadTimeSec=2", download, 12},
        {"Network", "MaxDownloadTimeSec=3", download, 3},
        {"Network", "MaxDownloadTimeSec=100000", download, 100000},
        {"Network", "MaxExpectedPlaylistSize=0", playlist, 1024},
        {"Network", "MaxExpectedPlaylistSize=1025", playlist, 1025},
        {"Network", "TimeoutSec=-1", timeout, -1},
        {"Network", "TimeoutSec=ten", timeout, 12},
        {"Display", "VUMeterRefreshIntervalMS=5", vu, 20},
        {"Display", "VUMeterRefreshIntervalMS=5000", vu, 1000},
        {"Display", "VUMeterRefreshIntervalMS=$40", vu, 64},
        {"Display", "SysVolumeCheckIntervalMS=10", sysvol, 50},
        {"Display", "SysVolumeCheckIntervalMS=70000", sysvol, 60000},
        {"FavoritesMenu", "MaxMenuItemCount=500", fav, 100},
        {"HistoryMenu", "MaxMenuItemCount=-1", hist, 0},
        {"StateMemory", "LastStreamVolume=-4", volume, 0},
        {"StateMemory", "LastStreamVolume=101", volume, 100},
    };
    for (const Case& c : cases) {
        // Builds a minimal file: a root section whose class key points to the group's section,
        // then that section with the single line under test.
        WriteAll(FPath, QByteArray("[QuorvanelRadio]\nclass.") + c.section + "=QuorvanelRadio." +
                            c.section + "\n[QuorvanelRadio." + c.section + "]\n" + c.line + "\n");
        // A fresh options object per case, so values from earlier cases cannot leak in.
        TRadioOptions options;
        options.LoadFromFile(FPath);
        EXPECT_EQ(c.get(options), c.expected) << c.line;
    }

    // the extras' section is found by its own name
    const auto sleep = [](const TRadioOptions& o) { return o.Extras()->SleepTimerMinutes(); };
    const auto reserve = [](const TRadioOptions& o) {
        return o.Extras()->RecordingDiskReserveMB();
    };
    // 45 is not a listed choice and -15 is below the range, so both become 0. 2000000 is above the
    // limit and becomes 1048576, which is 1024 × 1024.
    const Case extras[] = {
        {"Extras", "SleepTimerMinutes=90", sleep, 90},
        {"Extras", "SleepTimerMinutes=45", sleep, 0},
        {"Extras", "SleepTimerMinutes=-15", sleep, 0},
        {"Extras", "RecordingDiskReserveMB=-1", reserve, 0},
        {"Extras", "RecordingDiskReserveMB=2000000", reserve, 1048576},
    };
    for (const Case& c : extras) {
        // Only the extras section is written, with no root class key.
        WriteAll(FPath, QByteArray("[QuorvanelRadio.") + c.section + "]\n" + c.line + "\n");
        TRadioOptions options;
        options.LoadFromFile(FPath);
        EXPECT_EQ(c.get(options), c.expected) << c.line;
    }

    // an empty user agent, quoted or not, is the default one
    for (const char* line : {"UserAgent=\"\"", "UserAgent="}) {
        WriteAll(FPath, QByteArray("[QuorvanelRadio]\nclass.Network=QuorvanelRadio.Network\n"
                                   "[QuorvanelRadio.Network]\n") +
                            line + "\n");
        TRadioOptions options;
        // Set to a different value first, so the check shows that loading replaced it with the
        // default rather than leaving it unchanged.
        options.Network()->SetUserAgent(QStringLiteral("other"));
        options.LoadFromFile(FPath);
        EXPECT_EQ(options.Network()->UserAgent(), DefaultUserAgent) << line;
    }
}

TEST_F(OptionsTest, GroupsAreReadFromTheSectionTheRootNames) {
    // The root's class key sends the network group to [Custom], so 33 is read and the 44 in the
    // usual section is ignored. The lowercase "lvwarning" shows that enum names are matched
    // without regard to case.
    WriteAll(FPath, "[Custom]\nTimeoutSec=33\n"
                    "[QuorvanelRadio]\nclass.Network=Custom\nclass.Debug=QuorvanelRadio.Debug\n"
                    "[QuorvanelRadio.Network]\nTimeoutSec=44\n"
                    "[QuorvanelRadio.Debug]\nVisualLogLevel=lvwarning\n");
    FOptions.LoadFromFile(FPath);
    EXPECT_EQ(FOptions.Network()->TimeoutSec(), 33);
    EXPECT_EQ(FOptions.Debug()->VisualLogLevel(), lvWarning);

    // without the network section every network setting keeps its default
    WriteAll(FPath, "[QuorvanelRadio]\nclass.Startup=QuorvanelRadio.Startup\n"
                    "[QuorvanelRadio.Startup]\nAutoPlayLast=True\n");
    // Only the startup group is present in this file. After removing the single line that differs,
    // its save must equal a default save.
    TRadioOptions other;
    other.LoadFromFile(FPath);
    EXPECT_TRUE(other.Startup()->AutoPlayLast());
    TRadioOptions defaults;
    EXPECT_EQ(
        SavedText(other, QStringLiteral("x.ini")).remove(QStringLiteral("AutoPlayLast=True")),
        SavedText(defaults, QStringLiteral("y.ini")).remove(QStringLiteral("AutoPlayLast=False")));

    // a missing file changes nothing
    FOptions.LoadFromFile(FDir.File(QStringLiteral("missing.ini")));
    // The load from the missing file left the value of 33 read earlier in place.
    EXPECT_EQ(FOptions.Network()->TimeoutSec(), 33);
}

TEST_F(OptionsTest, BadValuesAreReportedAndTheRestIsLoaded) {
    // Two bad values sit among good ones: an empty boolean, and a log level written without its
    // prefix.
    WriteAll(FPath, "[QuorvanelRadio]\n"
                    "class.Debug=QuorvanelRadio.Debug\n"
                    "class.Network=QuorvanelRadio.Network\n"
                    "class.Volume=QuorvanelRadio.Volume\n"
                    "[QuorvanelRadio.Debug]\n"
                    "EnableFileLog=False\n"
                    "ShowLogWindowOnStartup=\n"
                    "VisualLogLevel=Warning\n"
                    "[QuorvanelRadio.Network]\n"
                    "TimeoutSec=30\n"
                    "[QuorvanelRadio.Volume]\n"
                    "ControlMode=vmGlobal\n"
                    "StartupVolume=12\n");
    QStringList reported;
    // The handler receives each conversion error with its section and key, and loading carries on.
    FOptions.LoadFromFile(
        FPath, [&](const Exception& e, const QString& section, const QString& key) {
            reported << section + QLatin1Char('/') + key + QStringLiteral(": ") + e.Message();
        });
    EXPECT_EQ(
        reported,
        (QStringList{"QuorvanelRadio.Debug/ShowLogWindowOnStartup: Invalid property element: ",
                     "QuorvanelRadio.Debug/VisualLogLevel: Invalid property element: Warning"}));
    EXPECT_FALSE(FOptions.Debug()->EnableFileLog());
    // A key that failed to convert keeps the value it had before the load.
    EXPECT_FALSE(FOptions.Debug()->ShowLogWindowOnStartup()); // kept its value
    EXPECT_EQ(FOptions.Debug()->VisualLogLevel(), lvNotice);
    EXPECT_EQ(FOptions.Network()->TimeoutSec(), 30);
    EXPECT_EQ(FOptions.Volume()->ControlMode(), vmGlobal);
    EXPECT_EQ(FOptions.Volume()->StartupVolume(), 12);

    // without a handler the whole file is still read, then the first error is raised
    TRadioOptions other;
    // With no handler, the exception is the first error (the empty boolean). StartupVolume being
    // 12 afterwards shows the last section was still read before the error was raised.
    try {
        other.LoadFromFile(FPath);
        ADD_FAILURE() << "no error raised";
    } catch (const EPropertyConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid property element: "));
    }
    EXPECT_EQ(other.Volume()->StartupVolume(), 12);
}

TEST_F(OptionsTest, ForeignFilesAreReadAndKept) {
    const QByteArray crlf = "[QuorvanelRadio]\r\nclass.Network=QuorvanelRadio.Network\r\n"
                            "[QuorvanelRadio.Network]\r\nTimeoutSec=21\r\nUnknownKey=1\r\n"
                            "[Hand made]\r\nNote=keep me\r\n";
    // A CRLF file with a key the options do not know and a section they do not own.
    WriteAll(FPath, crlf);
    FOptions.LoadFromFile(FPath);
    EXPECT_EQ(FOptions.Network()->TimeoutSec(), 21);
    FOptions.SaveToFile(FPath);
    const QString saved = ReadText(FPath);
    // The hand-made section is kept and now comes before the rewritten options sections.
    EXPECT_TRUE(
        saved.startsWith(QStringLiteral("[Hand made]\r\nNote=keep me\r\n\r\n[QuorvanelRadio]\r\n")))
        << saved.left(80).toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("UnknownKey"))); // its section was written anew
    // Any LF without a CR before it would mean the CRLF line endings were not kept.
    EXPECT_FALSE(saved.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

    // UTF-16 stays UTF-16
    const QString text = QStringLiteral("[QuorvanelRadio]\nclass.Search=QuorvanelRadio.Search\n"
                                        "[QuorvanelRadio.Search]\nMinCharsForInstantSearch=5\n");
    // The FF FE byte-order mark, followed by the text's UTF-16 code units at two bytes each.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    WriteAll(FPath, utf16);
    TRadioOptions wide;
    wide.LoadFromFile(FPath);
    EXPECT_EQ(wide.Search()->MinCharsForInstantSearch(), 5);
    wide.SaveToFile(FPath);
    // The mark, then '[' as a two-byte unit: the file was written back as UTF-16.
    EXPECT_TRUE(ReadAll(FPath).startsWith(QByteArray("\xFF\xFE[\0", 4)));

    // binary junk loads nothing and survives a save
    const QByteArray junk("\x7F"
                          "ELF\x02\x01\x00\x00\xFF\xFE\xFD\n\x00\x00[",
                          16);
    // Nothing can be read from this, so the loaded options keep their defaults. After a save the
    // junk is kept at the start of the file, decoded as Windows-1252, and reading the file again
    // still gives only the defaults.
    WriteAll(FPath, junk);
    TRadioOptions junkOptions;
    junkOptions.LoadFromFile(FPath);
    EXPECT_EQ(SavedText(junkOptions, QStringLiteral("fresh.ini")), GoldenDefaults());
    junkOptions.SaveToFile(FPath);
    EXPECT_TRUE(ReadText(FPath).startsWith(DecodeWindows1252(junk)));
    TRadioOptions reread;
    reread.LoadFromFile(FPath);
    EXPECT_EQ(SavedText(reread, QStringLiteral("again.ini")), GoldenDefaults());
}

TEST_F(OptionsTest, AnUnreadableFileIsNeverReplaced) {
    // A directory at the config path cannot be read as a file. Both load and save must raise
    // EIniFileException and leave the directory in place.
    ASSERT_TRUE(QDir(FDir.Path()).mkdir(QStringLiteral("quorvanel-radio-config.ini")));
    EXPECT_THROW(FOptions.LoadFromFile(FPath), EIniFileException);
    EXPECT_THROW(FOptions.SaveToFile(FPath), EIniFileException);
    EXPECT_TRUE(QFileInfo(FPath).isDir());
}
