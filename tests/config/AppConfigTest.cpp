/*
 * Tests for the application configuration: system folder lookup, the per-user, portable and
 * development layouts, the switch file beside the program, write restrictions, loading and saving
 * options with version tracking, command-line parsing, folder-name normalisation and drive
 * classification from a mount table. The fixture builds a private temporary tree holding a fake
 * program, a mount table and a redirected home. Environment() gives a TRadioConfig or TSysFolders
 * those paths instead of the real process's. Each config test constructs a TRadioConfig and calls
 * Initialize before reading the derived folder names, which ExpectNames then checks.
 */
#include "IniFile.h"
#include "clsConfig.h"
#include "clsOptions.h"

#include "EnvironmentScope.h"
#include "QStringPrinter.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Creates the parent folders first, so any path under the temporary root can be written. A failed
// open aborts only this helper through ASSERT_TRUE, because gtest fatal assertions return from the
// current function.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

class AppConfigTest : public ::testing::Test {
protected:
    // The home is redirected into the temporary root before anything is read. The one-line mount
    // table puts the whole tree on an ext4 root mount, so the program counts as running from a
    // fixed local drive.
    void SetUp() override {
        FEnv.UseHome(FRoot);
        WriteAll(FProgram, "#!/bin/sh\n");
        WriteAll(FMountInfo, "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    }

    // Each call returns a fresh environment, so a test may change its fields (version, development
    // prefix, mount table) without touching the fixture.
    TAppEnvironment Environment(const QStringList& arguments = {}) const {
        TAppEnvironment env;
        env.Arguments = arguments;
        env.Folders.ExePath = FProgram;
        env.Folders.MountInfoPath = FMountInfo;
        env.Folders.SysfsRoot = FRoot + QStringLiteral("sys");
        return env;
    }

    // Member order matters: FDir must exist before FRoot copies its path, and every later path is
    // derived from FRoot.
    testsupport::TempDir FDir;
    QString FRoot = FDir.Path();
    testsupport::EnvironmentScope FEnv;
    QString FExeDir = FRoot + QStringLiteral("opt/quorvanel/");
    QString FProgram = FExeDir + QStringLiteral("quorvanel-radio");
    QString FMountInfo = FRoot + QStringLiteral("mountinfo");
    // The per-user base folder that the config tests expect when no portable or local switch is
    // set.
    QString FUserBase = FRoot + QStringLiteral("home/.config/Quorvanel/quorvanel-radio/");
    TRadioOptions FOptions;
};

using TNamed = std::pair<const char*, std::function<QString(const TRadioConfig&)>>;

// The names and getters of the thirteen derived locations, in the same order as ExpectedNames. The
// names only label failure messages.
const std::vector<TNamed>& DerivedNames() {
    static const std::vector<TNamed> names = {
        {"BaseConfigDir", [](const TRadioConfig& c) { return c.BaseConfigDir(); }},
        {"BaseDataDir", [](const TRadioConfig& c) { return c.BaseDataDir(); }},
        {"EffectiveConfigDir", [](const TRadioConfig& c) { return c.EffectiveConfigDir(); }},
        {"EffectiveDataDir", [](const TRadioConfig& c) { return c.EffectiveDataDir(); }},
        {"DatabaseDirectory", [](const TRadioConfig& c) { return c.DatabaseDirectory(); }},
        {"EffectiveLogDir", [](const TRadioConfig& c) { return c.EffectiveLogDir(); }},
        {"EffectiveConfigFilename",
         [](const TRadioConfig& c) { return c.EffectiveConfigFilename(); }},
        {"FormStateFilename", [](const TRadioConfig& c) { return c.FormStateFilename(); }},
        {"EffectiveLogFilename", [](const TRadioConfig& c) { return c.EffectiveLogFilename(); }},
        {"DatabaseFilename", [](const TRadioConfig& c) { return c.DatabaseFilename(); }},
        {"DistributionDirectory", [](const TRadioConfig& c) { return c.DistributionDirectory(); }},
        {"DistributionXMLFilename",
         [](const TRadioConfig& c) { return c.DistributionXMLFilename(); }},
        {"MasterConfigFilename", [](const TRadioConfig& c) { return c.MasterConfigFilename(); }},
    };
    return names;
}

// The derived names for a configuration whose base folder is `base`.
std::vector<QString> ExpectedNames(const QString& base, const QString& exeDir) {
    // Paired index by index with DerivedNames, so both lists must be reordered together. Both base
    // entries equal `base`, while in this list the distribution folder and master config sit
    // beside the program whatever the base.
    return {base,
            base,
            base + "config/",
            base + "data/",
            base + "data/",
            base + "log/",
            base + "config/quorvanel-radio-config.ini",
            base + "config/quorvanel-radio-formstate.ini",
            base + "log/quorvanel-radio.log",
            base + "data/QuorvanelRadio.sqlite",
            exeDir + "distrib/",
            exeDir + "distrib/QuorvanelRadio.xml",
            exeDir + "master.config"};
}

// Iterates over `expected`, not DerivedNames, so a shorter expected list checks only a prefix.
void ExpectNames(const TRadioConfig& config, const std::vector<QString>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(DerivedNames()[i].second(config), expected[i]) << DerivedNames()[i].first;
}

} // namespace

TEST_F(AppConfigTest, SystemFoldersComeFromTheXdgVariables) {
    // user-dirs.dirs names the documents folder relative to $HOME, which resolves under the
    // redirected home.
    WriteAll(FRoot + "home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    const TSysFolders folders(Environment().Folders);
    EXPECT_EQ(folders.UserAppDataDir(), FRoot + "home/.config/");
    EXPECT_EQ(folders.UserStatupDir(), FRoot + "home/.config/autostart/");
    EXPECT_EQ(folders.CommonAppDataDir(), FRoot + "etc/xdg/");
    EXPECT_EQ(folders.CommonStartupDir(), FRoot + "etc/xdg/autostart/");
    EXPECT_EQ(folders.UserMyDocumentsDir(), FRoot + "home/Papers/");
    // The program-files folder comes from the build-time install prefix, normalised to end in a
    // slash.
    EXPECT_EQ(folders.ProgramFilesDir(),
              NormalizeDirName(QStringLiteral(QUORVANEL_INSTALL_PREFIX)));
    EXPECT_EQ(folders.ThisAppFullPath(), FProgram);
    EXPECT_EQ(folders.ThisAppExeDir(), FExeDir);
    EXPECT_EQ(folders.ThisAppExeName(), QStringLiteral("quorvanel-radio"));
    EXPECT_EQ(folders.ThisAppBareName(), QStringLiteral("quorvanel-radio"));
    EXPECT_EQ(folders.ThisAppDrive(), QStringLiteral("/"));
    EXPECT_FALSE(folders.RunningFromRemovableDrive() || folders.RunningFromRemoteDrive() ||
                 folders.RunningFromCDROMDrive());

    // With XDG_CONFIG_DIRS cleared, the common folder falls back to /etc/xdg/, outside the
    // temporary tree.
    FEnv.Set("XDG_CONFIG_DIRS", QString());
    EXPECT_EQ(TSysFolders(Environment().Folders).CommonAppDataDir(), QStringLiteral("/etc/xdg/"));
    // the running program itself
    EXPECT_EQ(TSysFolders().ThisAppBareName(), QStringLiteral("test_config"));
}

TEST_F(AppConfigTest, PerUserLayout) {
    // Before Initialize only the identifiers and the switch-file flags are available. With no
    // switch file every flag is off except SingleSessionLog.
    TRadioConfig config(Environment(), &FOptions);
    EXPECT_FALSE(config.IsInitialized());
    EXPECT_EQ(config.VendorID(), QStringLiteral("Quorvanel"));
    EXPECT_EQ(config.ConfigID(), QStringLiteral("quorvanel-radio"));
    EXPECT_EQ(config.ApplicationID(), QStringLiteral("quorvanel-radio"));
    EXPECT_EQ(config.ConfigExtension(), QStringLiteral(".ini"));
    EXPECT_EQ(config.ConfigDirSuffix(), QStringLiteral("config"));
    EXPECT_EQ(config.DataDirSuffix(), QStringLiteral("data"));
    EXPECT_EQ(config.LogDirSuffix(), QStringLiteral("log"));
    EXPECT_FALSE(config.EnableLog() || config.PortableMode() || config.ReadOnlyDBAccess() ||
                 config.DiagnosticLog() || config.UseDevelDatabase());
    EXPECT_TRUE(config.SingleSessionLog());

    // Initialize creates the config and data folders but not the log folder, which appears only on
    // EnsureLogDirExists. With no options file present, the run counts as a first run.
    config.Initialize();
    ExpectNames(config, ExpectedNames(FUserBase, FExeDir));
    EXPECT_TRUE(config.ConfigDirExists());
    EXPECT_TRUE(config.DataDirExists());
    EXPECT_FALSE(QFileInfo::exists(config.EffectiveLogDir()));
    EXPECT_TRUE(config.EnsureLogDirExists());
    EXPECT_TRUE(config.FirstTimeRun());
    EXPECT_FALSE(config.ConfigFileFoundOnStartup());
    EXPECT_FALSE(config.DatabaseExists());
    EXPECT_TRUE(config.Problems().isEmpty());

    // A second Initialize must raise EConfigError rather than recompute the layout.
    try {
        config.Initialize();
        ADD_FAILURE() << "second Initialize accepted";
    } catch (const EConfigError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TRadioConfig: already initialized."));
    }
}

TEST_F(AppConfigTest, PortableLayoutFromSwitchFileOrCommandLine) {
    // Each case gives the switch-file text, the command line, the expected portable flag and the
    // expected local-config flag. In these cases portable comes with the local layout, while -lc,
    // /LocalConfig and -localconfig:yes give local without portable. Section and key names match
    // regardless of case and the value is trimmed, so `Portable = 0x10` reads as the nonzero hex
    // number 16. `yes` is not a number and leaves portable off, and `-lcx` is a different switch.
    const struct {
        const char* masterConfig; // empty: no switch file
        QStringList arguments;
        bool portable;
        bool local;
    } cases[] = {
        {"", {"-lc"}, false, true},
        {"", {"/LocalConfig"}, false, true},
        {"", {"-localconfig:yes", "station.pls"}, false, true},
        {"[radiomasterconfig]\nportable=1\n", {}, true, true},
        {"[RadioMasterConfig]\n  Portable = 0x10 \n", {}, true, true},
        {"[radiomasterconfig]\nportable=yes\n", {}, false, false},
        {"[radiomasterconfig]\nportable=0\n", {"-lcx"}, false, false},
        {"[othersection]\nportable=1\n", {}, false, false},
    };
    for (const auto& c : cases) {
        // The switch file is removed before every case, so one case's file cannot leak into the
        // next.
        QFile::remove(FExeDir + "master.config");
        if (*c.masterConfig)
            WriteAll(FExeDir + "master.config", c.masterConfig);
        TRadioConfig config(Environment(c.arguments), &FOptions);
        config.Initialize();
        const std::string what = std::string(c.masterConfig) + c.arguments.join(' ').toStdString();
        EXPECT_EQ(config.PortableMode(), c.portable) << what;
        EXPECT_EQ(config.ForceLocalConfigDir(), c.local) << what;
        // A local layout roots every config, data and log name in the program's folder instead of
        // the per-user base.
        ExpectNames(config, ExpectedNames(c.local ? FExeDir : FUserBase, FExeDir));
    }
}

TEST_F(AppConfigTest, SwitchFileKeys) {
    // Any nonzero number turns a key on, including -1 and the `$1` form, while sessionlog=0 turns
    // SingleSessionLog off. These flags are already set after construction, before Initialize.
    WriteAll(FExeDir + "master.config", "[radiomasterconfig]\nreadonlydb=1\nenablelog=-1\n"
                                        "diagnosticlog=$1\nsessionlog=0\nusedeveldb=1\n");
    TRadioConfig config(Environment(), &FOptions);
    EXPECT_TRUE(config.ReadOnlyDBAccess());
    EXPECT_TRUE(config.EnableLog());
    EXPECT_TRUE(config.DiagnosticLog());
    EXPECT_FALSE(config.SingleSessionLog());
    EXPECT_TRUE(config.UseDevelDatabase());
    config.Initialize();
    // the test database is only used in the development location
    EXPECT_EQ(config.DatabaseFilename(), FUserBase + "data/QuorvanelRadio.sqlite");

    // a switch file that cannot be read leaves the defaults and is reported
    QFile::remove(FExeDir + "master.config");
    // A folder in place of the switch file makes it unreadable. Construction still succeeds, keeps
    // the defaults and records one problem that names the file.
    ASSERT_TRUE(QDir().mkpath(FExeDir + "master.config"));
    TRadioConfig unreadable(Environment(), &FOptions);
    EXPECT_FALSE(unreadable.EnableLog());
    EXPECT_TRUE(unreadable.SingleSessionLog());
    ASSERT_EQ(unreadable.Problems().size(), 1);
    EXPECT_TRUE(unreadable.Problems()[0].contains(QStringLiteral("master.config")));
}

TEST_F(AppConfigTest, DevelopmentLocation) {
    TAppEnvironment env = Environment();
    // The prefix is given in upper case, so it matches the program path under FRoot + opt/ only
    // through a case-insensitive check.
    env.DevelopmentPrefix = FRoot.toUpper() + "OPT/";
    env.DevelopmentDataDir = FRoot + "db";
    WriteAll(FExeDir + "master.config", "[radiomasterconfig]\nusedeveldb=1\n");
    TRadioConfig config(env, &FOptions);
    ASSERT_TRUE(config.RunningUnderDevEnvironment());
    config.Initialize();
    // In the development location the config and log live beside the program. With usedeveldb the
    // database gets its own test file name in the development data folder.
    EXPECT_EQ(config.EffectiveConfigDir(), FExeDir);
    EXPECT_EQ(config.EffectiveLogDir(), FExeDir);
    EXPECT_EQ(config.EffectiveDataDir(), FRoot + "db/");
    EXPECT_EQ(config.DatabaseFilename(), FRoot + "db/quorvanel-radio-testdb.sqlite");
}

TEST_F(AppConfigTest, NothingIsWrittenWhenWritingIsForbidden) {
    // started with -nwc, or from a CD-ROM
    WriteAll(FRoot + "cdmount", QStringLiteral("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                               "40 22 11:0 / %1 ro - iso9660 /dev/sr0 ro\n")
                                    .arg(FRoot + "opt")
                                    .toUtf8());
    // The CD case uses a mount table in which FRoot + opt is an iso9660 mount, so the program
    // under it is on a CD. The command-line switches keep the per-user base, while the CD case
    // falls back to the program folder. In every case both Ensure calls fail, and SaveConfig
    // leaves the config and data folders uncreated.
    const struct {
        const char* what;
        TAppEnvironment env;
        QString base;
    } cases[] = {
        {"-nwc", Environment({"-nwc"}), FUserBase},
        {"/NoWriteConfig", Environment({"/NoWriteConfig"}), FUserBase},
        {"cd-rom",
         [&] {
             // An immediately invoked lambda builds this environment inside the aggregate
             // initialiser.
             TAppEnvironment env = Environment();
             env.Folders.MountInfoPath = FRoot + "cdmount";
             return env;
         }(),
         FExeDir},
    };
    for (const auto& c : cases) {
        TRadioConfig config(c.env, &FOptions);
        config.Initialize();
        EXPECT_TRUE(config.ForceNoConfigWrite()) << c.what;
        EXPECT_EQ(config.BaseConfigDir(), c.base) << c.what;
        EXPECT_FALSE(config.EnsureConfigDirExists()) << c.what;
        EXPECT_FALSE(config.EnsureLogDirExists()) << c.what;
        EXPECT_FALSE(config.CanWriteConfig()) << c.what;
        config.SaveConfig();
        EXPECT_FALSE(QFileInfo::exists(config.EffectiveConfigDir())) << c.what;
        EXPECT_FALSE(QFileInfo::exists(config.EffectiveDataDir())) << c.what;
    }
}

TEST_F(AppConfigTest, FoldersThatCannotBeCreatedAreReported) {
    // A plain file at home/.config makes every folder below it impossible to create. Initialize
    // does not throw; instead the three problems are listed in the order config, data, log.
    WriteAll(FRoot + "home/.config", "a file where the folder should be");
    TRadioConfig config(Environment(), &FOptions);
    config.Initialize();
    EXPECT_FALSE(config.CanWriteConfig());
    EXPECT_FALSE(config.EnsureLogDirExists());
    config.SaveConfig(); // writes nothing, raises nothing
    EXPECT_FALSE(config.ConfigFileExists());
    EXPECT_EQ(config.Problems(), (QStringList{"Cannot create folder " + FUserBase + "config/",
                                              "Cannot create folder " + FUserBase + "data/",
                                              "Cannot create folder " + FUserBase + "log/"}));
}

TEST_F(AppConfigTest, FirstRunThenUpgrade) {
    {
        // The first run changes the timeout and, on saving, stores the running version as
        // LastVersion.
        TAppEnvironment env = Environment();
        env.Version = TVersion{1, 0, 0, 5};
        TRadioConfig config(env, &FOptions);
        config.Initialize();
        EXPECT_TRUE(config.FirstTimeRun());
        config.LoadConfig(); // no file: nothing happens
        EXPECT_FALSE(config.CurrentVersionNewerThanLast());
        FOptions.Network()->SetTimeoutSec(40);
        config.SaveConfig();
        ASSERT_TRUE(config.ConfigFileExists());
        EXPECT_EQ(FOptions.StateMemory()->LastVersion(), QStringLiteral("1.0.0.5"));
    }
    const struct {
        TVersion running;
        bool newer;
    } cases[] = {
        {{1, 0, 0, 6}, true},
        {{1, 0, 0, 5}, false},
        {{1, 0, 0, 4}, false},
        {{1, 10, 0, 0}, true},
    };
    for (const auto& c : cases) {
        TRadioOptions options;
        TAppEnvironment env = Environment();
        env.Version = c.running;
        TRadioConfig config(env, &options);
        config.Initialize();
        EXPECT_FALSE(config.FirstTimeRun());
        config.LoadConfig();
        EXPECT_EQ(options.Network()->TimeoutSec(), 40);
        EXPECT_EQ(config.CurrentVersionNewerThanLast(), c.newer)
            << c.running.FullText().toStdString();
    }
}

TEST_F(AppConfigTest, VersionsAreComparedAsText) {
    const struct {
        const char* last;
        TVersion running;
        bool newer;
    } cases[] = {
        {"1.9.0.0", {1, 10, 0, 0}, false}, // '1' < '9'
        {"1.0.0.5", {1, 0, 0, 6}, true},
        {"", {1, 0, 0, 6}, false},
        {"0.9", {1, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        TRadioOptions options;
        // The writer saves these options under the standard layout, so the second config finds an
        // existing file for LoadConfig to read before the comparison.
        options.StateMemory()->SetLastVersion(QString::fromLatin1(c.last));
        TAppEnvironment env = Environment();
        TRadioConfig writer(env, &options);
        writer.Initialize();
        options.SaveToFile(writer.EffectiveConfigFilename());

        env.Version = c.running;
        TRadioConfig config(env, &options);
        config.Initialize();
        config.LoadConfig();
        EXPECT_EQ(config.CurrentVersionNewerThanLast(), c.newer) << c.last;
    }
}

TEST_F(AppConfigTest, BadOptionsAreReportedAndTheRestIsLoaded) {
    TRadioConfig config(Environment(), &FOptions);
    config.Initialize();
    WriteAll(config.EffectiveConfigFilename(),
             "[QuorvanelRadio]\nclass.Volume=QuorvanelRadio.Volume\n"
             "class.StateMemory=QuorvanelRadio.StateMemory\n"
             "[QuorvanelRadio.Volume]\nControlMode=loud\nStartupVolume=5\n"
             "[QuorvanelRadio.StateMemory]\nLastVersion=0.0.0.1\n");
    QStringList keys;
    // The handler receives the exception and, as its last argument, the key. Returning normally
    // lets loading go on with the next value.
    config.OnOptionsError = [&](const Exception&, const QString&, const QString& key) {
        keys << key;
    };
    config.LoadConfig();
    EXPECT_EQ(keys, QStringList{"ControlMode"});
    EXPECT_EQ(FOptions.Volume()->StartupVolume(), 5);
    EXPECT_TRUE(config.CurrentVersionNewerThanLast());

    // without a handler the error comes after everything was read and compared
    TRadioOptions other;
    // Without OnOptionsError the conversion error is thrown, but only after StartupVolume was set
    // and the version compared.
    TRadioConfig plain(Environment(), &other);
    plain.Initialize();
    EXPECT_THROW(plain.LoadConfig(), EPropertyConvertError);
    EXPECT_EQ(other.Volume()->StartupVolume(), 5);
    EXPECT_TRUE(plain.CurrentVersionNewerThanLast());
}

TEST_F(AppConfigTest, AnOptionsFileThatCouldNotBeReadIsNotSavedOver) {
    TRadioConfig config(Environment(), &FOptions);
    config.Initialize();
    // A folder at the file's path makes the read fail with EIniFileException. It also sets
    // ConfigFileUnreadable and records one problem.
    ASSERT_TRUE(QDir().mkpath(config.EffectiveConfigFilename())); // not a readable file
    EXPECT_THROW(config.LoadConfig(), EIniFileException);
    EXPECT_TRUE(config.ConfigFileUnreadable());
    EXPECT_EQ(config.Problems().size(), 1);
    // readable again by the end of the run: the user's settings are not replaced by defaults
    ASSERT_TRUE(QDir().rmdir(config.EffectiveConfigFilename()));
    WriteAll(config.EffectiveConfigFilename(), "[QuorvanelRadio.Network]\nTimeoutSec=99\n");
    // Because the load failed, SaveConfig leaves the file exactly as it now is instead of writing
    // the in-memory values over it.
    config.SaveConfig();
    QFile f(config.EffectiveConfigFilename());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[QuorvanelRadio.Network]\nTimeoutSec=99\n"));
}

TEST(CmdLineReader, SplitsSwitchesAndValues) {
    TCmdLineReader reader;
    // Traced: /x:a:b splits at the first colon, and a lone - gives an empty entry. Text without a
    // leading - or / is a value, and switch names are lower-cased. /Key: has a name but no value.
    // A slash path such as /home/user/list.m3u is read as a switch whose name is the rest of the
    // text. The empty string still counts as an entry.
    reader.ReadArguments({"/x:a:b", "-", "file.pls", "-LC", "/Key:", "-name:Value With Blanks",
                          "/home/user/list.m3u", ""});
    const struct {
        const char* arg;
        const char* value;
    } expected[] = {{"x", "a:b"},
                    {"", ""},
                    {"", "file.pls"},
                    {"lc", ""},
                    {"key", ""},
                    {"name", "Value With Blanks"},
                    {"home/user/list.m3u", ""},
                    {"", ""}};
    ASSERT_EQ(reader.Count(), 8);
    EXPECT_TRUE(reader.DoneReading());
    for (int i = 0; i < reader.Count(); ++i) {
        EXPECT_EQ(reader.Parameter(i).ParamArg(), QString::fromLatin1(expected[i].arg)) << i;
        EXPECT_EQ(reader.Parameter(i).ParamValue(), QString::fromLatin1(expected[i].value)) << i;
        EXPECT_EQ(reader.Parameter(i).HasArg(), *expected[i].arg != 0) << i;
        EXPECT_EQ(reader.Parameter(i).HasValue(), *expected[i].value != 0) << i;
    }
    // Lookups by name ignore case. ValueOfArg on an absent name gives a null string, and an index
    // past the end throws EListError.
    EXPECT_EQ(reader.IndexOfArg(QStringLiteral("LC")), 3);
    EXPECT_TRUE(reader.HasArg(QStringLiteral("Name")));
    EXPECT_FALSE(reader.HasArg(QStringLiteral("nwc")));
    EXPECT_EQ(reader.ValueOfArg(QStringLiteral("NAME")), QStringLiteral("Value With Blanks"));
    EXPECT_EQ(reader.ValueOfArg(QStringLiteral("missing")), QString());
    EXPECT_THROW(reader.Parameter(8), EListError);

    // the handler sees every argument with its position and may drop it
    QStringList seen;
    // The handler gets a 1-based position and the lower-cased name, and setting accept to false
    // drops the entry. A new ReadArguments replaces the earlier entries, so only the two kept ones
    // remain, with plain at index 1.
    reader.OnCmdLineParam = [&](TCmdLineReader&, int position, const QString& arg, bool& accept,
                                const QString& value) {
        seen << QStringLiteral("%1 %2=%3").arg(position).arg(arg, value);
        accept = arg != QLatin1String("drop");
    };
    reader.ReadArguments({"-keep:1", "/DROP", "plain"});
    EXPECT_EQ(seen, (QStringList{"1 keep=1", "2 drop=", "3 =plain"}));
    EXPECT_EQ(reader.Count(), 2);
    EXPECT_EQ(reader.Parameter(1).ParamValue(), QStringLiteral("plain"));
}

TEST(SysFolders, NormalizesFolderNames) {
    // Blanks are trimmed and one pair of double or single quotes is removed. A trailing backslash
    // becomes the single trailing slash, an empty name stays empty and the root stays /.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/a/b", "/a/b/"},
        {"/a/b/", "/a/b/"},
        {"  /a/b  ", "/a/b/"},
        {"\"/a b\"", "/a b/"},
        {"'/a'", "/a/"},
        {"/a\\", "/a/"},
        {"", ""},
        {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeDirName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(SysFolders, ClassifiesDrivesFromTheMountTable) {
    // dev/block links map each table entry's device number to its sysfs folder. sda is marked not
    // removable, for contrast with sdb.
    testsupport::TempDir sys;
    // a removable disk: its partition links to a device folder without the flag of its own
    WriteAll(sys.File("devices/sdb/removable"), "1\n");
    WriteAll(sys.File("devices/sdb/sdb1/partition"), "1\n");
    WriteAll(sys.File("devices/sda/removable"), "0\n");
    WriteAll(sys.File("devices/sda/sda1/partition"), "1\n");
    QDir().mkpath(sys.File("dev/block"));
    QFile::link(sys.File("devices/sdb/sdb1"), sys.File("dev/block/8:17"));
    QFile::link(sys.File("devices/sda/sda1"), sys.File("dev/block/8:1"));
    QFile::link(sys.File("devices/sdb"), sys.File("dev/block/8:16"));

    // Each line follows the mountinfo layout: the device number is in the third field, the mount
    // point in the fifth, and the filesystem type comes after the - separator. The last valid line
    // nests a removable mount under the remote /net/home mount, and the garbage line must be
    // skipped.
    const QString table = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                          "30 22 8:17 / /media/stick rw shared:5 - vfat /dev/sdb1 rw\n"
                          "31 22 8:16 / /media/whole rw - ext4 /dev/sdb rw\n"
                          "32 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n"
                          "33 22 11:1 / /media/dvd ro - udf /dev/sr1 ro\n"
                          "34 22 0:50 / /net/home rw - nfs4 server:/home rw\n"
                          "35 22 0:51 / /net/share rw - cifs //server/share rw\n"
                          "36 22 0:52 / /net/ssh rw - fuse.sshfs me@host: rw\n"
                          "37 22 0:53 / /media/my\\040music rw - ext4 /dev/sda1 rw\n"
                          "38 34 8:17 / /net/home/stick rw - vfat /dev/sdb1 rw\n"
                          "garbage line\n";
    // The deepest mount point that is a whole-component prefix of the path wins, so /media/sticky
    // falls to / and /net/home/stick beats /net/home. iso9660 and udf count as CD and removable,
    // while nfs4, cifs and fuse.sshfs count as remote. The octal escape \040 in a mount point
    // reads as a blank.
    const struct {
        const char* path;
        const char* mount;
        bool removable, remote, cd;
    } cases[] = {
        {"/usr/bin/quorvanel-radio", "/", false, false, false},
        {"/media/stick/quorvanel-radio", "/media/stick", true, false, false},
        {"/media/sticky/quorvanel-radio", "/", false, false, false},
        {"/media/whole/bin/quorvanel-radio", "/media/whole", true, false, false},
        {"/media/cd/quorvanel-radio", "/media/cd", true, false, true},
        {"/media/dvd/x", "/media/dvd", true, false, true},
        {"/net/home/me/quorvanel-radio", "/net/home", false, true, false},
        {"/net/share/x", "/net/share", false, true, false},
        {"/net/ssh/x", "/net/ssh", false, true, false},
        {"/media/my music/x", "/media/my music", false, false, false},
        {"/net/home/stick/x", "/net/home/stick", true, false, false},
    };
    for (const auto& c : cases) {
        const TDriveInfo info = ClassifyPath(QString::fromUtf8(c.path), table, sys.Path());
        EXPECT_EQ(info.MountPoint, QString::fromUtf8(c.mount)) << c.path;
        EXPECT_EQ(info.Removable, c.removable) << c.path;
        EXPECT_EQ(info.Remote, c.remote) << c.path;
        EXPECT_EQ(info.CDROM, c.cd) << c.path;
    }
    // With an empty mount table no mount point is found.
    EXPECT_TRUE(ClassifyPath(QStringLiteral("/x"), QString(), sys.Path()).MountPoint.isEmpty());
}
