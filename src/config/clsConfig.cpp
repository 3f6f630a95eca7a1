/*
 * Adds the player's switch file, database and distribution locations, and its options loading, to
 * the base configuration. The constructor defers base construction and then calls Construct, so
 * the overrides here take part in defaults, switch-file reading and folder computation. It never
 * initializes by itself. Loading and saving go through Options(), either the given object or the
 * process-wide one, with version bookkeeping around them.
 */
#include "clsConfig.h"

#include "IniFile.h"
#include "clsOptions.h"

#include <QDir>
#include <QFileInfo>

TRadioConfig::TRadioConfig(const TAppEnvironment& environment, TRadioOptions* options)
    : TAppConfig(TDeferConstruction{}, environment), FOptions(options) {
    Construct(false);
}

TRadioOptions& TRadioConfig::Options() const {
    return FOptions ? *FOptions : RadioOptions();
}

void TRadioConfig::SetDefaults() {
    TAppConfig::SetDefaults();
    // In the development location everything sits directly in the base folders. Elsewhere it sits
    // in "config", "data" and "log" below them.
    if (FRunningUnderDevEnvironment) {
        FConfigDirSuffix.clear();
        FDataDirSuffix.clear();
        FLogDirSuffix.clear();
    } else {
        FConfigDirSuffix = QStringLiteral("config");
        FDataDirSuffix = QStringLiteral("data");
        FLogDirSuffix = QStringLiteral("log");
    }
    FPortableMode = false;
    FReadOnlyDBAccess = false;
    FEnableLog = false;
    FUseDevelDatabase = false;
    FDiagnosticLog = false;
    FSingleSessionLog = true;
}

void TRadioConfig::ReadMasterConfig() {
    const QString fileName = MasterConfigFilename();
    if (QFileInfo::exists(fileName)) {
        try {
            const TIniFile ini(fileName);
            const QString section = QStringLiteral("radiomasterconfig");
            const auto read = [&](const char* key, bool current) {
                // A missing key keeps the current value, and any nonzero integer means true.
                return ini.ReadInteger(section, QLatin1String(key), current ? 1 : 0) != 0;
            };
            FPortableMode = read("portable", FPortableMode);
            FReadOnlyDBAccess = read("readonlydb", FReadOnlyDBAccess);
            FEnableLog = read("enablelog", FEnableLog);
            FDiagnosticLog = read("diagnosticlog", FDiagnosticLog);
            FSingleSessionLog = read("sessionlog", FSingleSessionLog);
            FUseDevelDatabase = read("usedeveldb", FUseDevelDatabase);
        } catch (const Exception& e) {
            // A bad switch file is only reported, and keys read before the error keep their new
            // values.
            AddProblem(e.Message());
        }
    }
    // Portable mode forces the configuration to live beside the program.
    if (FPortableMode)
        FForceLocalConfigDir = true;
}

void TRadioConfig::ComputeBaseDataDir() {
    // Outside the development location, data shares the configuration base, so with the suffixes
    // the database lands in "data" beside "config". This needs ComputeBaseConfigDir to have run
    // first, which DoInitialize ensures.
    FBaseDataDir = FRunningUnderDevEnvironment ? NormalizeDirName(FEnvironment.DevelopmentDataDir)
                                               : FBaseConfigDir;
}

void TRadioConfig::DoInitialize() {
    TAppConfig::DoInitialize();
    // The value comes from the check made before the config folder was created.
    FFirstTimeRun = !FConfigFileFoundOnStartup;
    EnsureDataDirExists();
}

QString TRadioConfig::DatabaseFilename() const {
    // The test database is used only when both the development location and the usedeveldb switch
    // apply.
    if (FRunningUnderDevEnvironment && FUseDevelDatabase)
        return DatabaseDirectory() + QStringLiteral("quorvanel-radio-testdb.sqlite");
    return DatabaseDirectory() + QStringLiteral("QuorvanelRadio.sqlite");
}

// The copy beside the program (build tree, portable layout) comes first; an installed program
// ("<prefix>/bin/") has its list in "<prefix>/share/quorvanel-radio/".
QString TRadioConfig::DistributionDirectory() const {
    const QString besideProgram = FSysFolders->ThisAppExeDir() + QStringLiteral("distrib/");
    if (QFileInfo::exists(besideProgram + QStringLiteral("QuorvanelRadio.xml")))
        return besideProgram;
    const QString installed =
        QDir::cleanPath(FSysFolders->ThisAppExeDir() + QStringLiteral("../share/quorvanel-radio")) +
        QLatin1Char('/');
    if (QFileInfo::exists(installed + QStringLiteral("QuorvanelRadio.xml")))
        return installed;
    return besideProgram;
}

QString TRadioConfig::DistributionXMLFilename() const {
    return DistributionDirectory() + QStringLiteral("QuorvanelRadio.xml");
}

bool TRadioConfig::DatabaseExists() const {
    return QFileInfo::exists(DatabaseFilename());
}

void TRadioConfig::LoadSettings() {
    Options().LoadFromFile(EffectiveConfigFilename(), OnOptionsError);
}

void TRadioConfig::AfterLoadSettings() {
    const QString last = Options().StateMemory()->LastVersion();
    // The versions are compared as text, character by character. An empty last version, as on a
    // first run, leaves the flag false.
    FCurrentVersionNewerThanLast =
        !last.isEmpty() && QString::compare(FVersionInfo->VersionText(), last) > 0;
}

void TRadioConfig::BeforeSaveSettings() {
    // Recorded at save time so that the next run can compare against this version.
    Options().StateMemory()->SetLastVersion(FVersionInfo->VersionText());
}

void TRadioConfig::SaveSettings() {
    Options().SaveToFile(EffectiveConfigFilename());
}

TRadioConfig& RadioConfig() {
    static TRadioConfig config;
    return config;
}
