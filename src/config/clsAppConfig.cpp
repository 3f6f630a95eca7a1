/*
 * Works out where the configuration, data and log folders lie and the file names built from them.
 * Construct creates the helper objects, detects the development location and runs Setup, which
 * applies defaults, then the switch file, then the command line. Initialize runs once: it computes
 * the base folders, notes whether the options file already existed and creates the config folder.
 * LoadConfig and SaveConfig wrap the virtual load and save hooks. Folder failures are collected in
 * the problem list for the start-up code.
 */
#include "clsAppConfig.h"

#include "IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

TAppConfig::TAppConfig(bool autoInitialize, const TAppEnvironment& environment)
    : FEnvironment(environment) {
    Construct(autoInitialize);
}

TAppConfig::TAppConfig(TDeferConstruction, const TAppEnvironment& environment)
    : FEnvironment(environment) {}

TAppConfig::~TAppConfig() = default;

// The helpers are made first because IsDevEnvironment and SetDefaults read FSysFolders. The
// development flag is set before Setup so that SetDefaults overrides can already see it.
void TAppConfig::Construct(bool autoInitialize) {
    FIsInitialized = false;
    FApplicationStartTime = QDateTime::currentDateTime();
    CreateObjects();
    FRunningUnderDevEnvironment = IsDevEnvironment();
    Setup();
    if (autoInitialize)
        Initialize();
}

void TAppConfig::CreateObjects() {
    FSysFolders = std::make_unique<TSysFolders>(FEnvironment.Folders);
    FCmdLineReader = std::make_unique<TCmdLineReader>();
    FVersionInfo = std::make_unique<TFileVersionInfo>();
}

void TAppConfig::FreeObjects() {
    FVersionInfo.reset();
    FCmdLineReader.reset();
    FSysFolders.reset();
}

// An empty prefix means there is no development location, so the result is false. Otherwise the
// program path must start with the prefix regardless of case, e.g. "/home/dev/" matches
// "/HOME/dev/bin/radio".
bool TAppConfig::IsDevEnvironment() const {
    const QString prefix = FEnvironment.DevelopmentPrefix;
    return !prefix.isEmpty() &&
           FSysFolders->ThisAppFullPath().startsWith(prefix, Qt::CaseInsensitive);
}

void TAppConfig::SetDefaults() {
    FForceLocalConfigDir = false;
    // A program started from a CD-ROM drive begins with writing forbidden. ApplyCommandLine can
    // only add this flag, never clear it.
    FForceNoConfigWrite = FSysFolders->RunningFromCDROMDrive();
    FConfigExtension = QStringLiteral(".ini");
    FVendorID = QStringLiteral("Quorvanel");
    FConfigID = FSysFolders->ThisAppBareName();
    FApplicationID = FSysFolders->ThisAppBareName();
    FConfigDirSuffix.clear();
    FDataDirSuffix.clear();
    FLogDirSuffix.clear();
    FVersionInfo->BindToRunningProgram(FSysFolders->ThisAppFullPath(), FEnvironment.Version);
}

void TAppConfig::Setup() {
    // Each later source builds on what the earlier ones set. ApplyCommandLine only ever turns its
    // two force flags on.
    SetDefaults();
    ReadMasterConfig();
    if (FEnvironment.Arguments)
        FCmdLineReader->ReadArguments(*FEnvironment.Arguments);
    else
        FCmdLineReader->ReadCommandLine();
    ApplyCommandLine();
}

void TAppConfig::ApplyCommandLine() {
    // Long and short switch names set the same flag, matched regardless of case, so "-LC" and
    // "/localconfig" act alike.
    if (FCmdLineReader->HasArg(QStringLiteral("localconfig")) ||
        FCmdLineReader->HasArg(QStringLiteral("lc")))
        FForceLocalConfigDir = true;
    if (FCmdLineReader->HasArg(QStringLiteral("nowriteconfig")) ||
        FCmdLineReader->HasArg(QStringLiteral("nwc")))
        FForceNoConfigWrite = true;
}

void TAppConfig::Initialize() {
    if (FIsInitialized)
        throw EConfigError(QStringLiteral("%1: already initialized.").arg(ClassName()));
    // The flag is set before the work, so a second call raises even when the first DoInitialize
    // raised part way.
    MarkInitialized();
    DoInitialize();
}

void TAppConfig::MarkInitialized() {
    FIsInitialized = true;
}

void TAppConfig::DoInitialize() {
    // The folders come before the existence check because the options file name is built from the
    // config folder.
    ComputeBaseConfigDir();
    ComputeBaseDataDir();
    FConfigFileFoundOnStartup = ConfigFileExists();
    EnsureConfigDirExists();
}

void TAppConfig::ComputeBaseConfigDir() {
    const TSysFolders& f = *FSysFolders;
    // Removable drives, CD-ROM drives, the localconfig switch and the development location all
    // keep the configuration beside the program. Otherwise it goes to UserAppDataDir followed by
    // the vendor, "/" and the program's bare name.
    if (f.RunningFromRemovableDrive() || f.RunningFromCDROMDrive() || FForceLocalConfigDir ||
        FRunningUnderDevEnvironment)
        FBaseConfigDir = NormalizeDirName(f.ThisAppExeDir());
    else
        FBaseConfigDir =
            NormalizeDirName(f.UserAppDataDir() + FVendorID + QLatin1Char('/') + FApplicationID);
}

void TAppConfig::ComputeBaseDataDir() {
    FBaseDataDir = NormalizeDirName(FSysFolders->UserMyDocumentsDir() + FApplicationID);
}

namespace {

QString WithSuffix(const QString& base, const QString& suffix) {
    // An empty suffix returns the base untouched. Suffix "config" on base B gives
    // NormalizeDirName(B + "config").
    return suffix.isEmpty() ? base : NormalizeDirName(base + suffix);
}

bool IsDir(const QString& path) {
    return QFileInfo(path).isDir();
}

} // namespace

QString TAppConfig::EffectiveConfigDir() const {
    return WithSuffix(FBaseConfigDir, FConfigDirSuffix);
}

QString TAppConfig::EffectiveDataDir() const {
    return WithSuffix(FBaseDataDir, FDataDirSuffix);
}

QString TAppConfig::EffectiveLogDir() const {
    // The log folder hangs off the configuration base, not the data base.
    return WithSuffix(FBaseConfigDir, FLogDirSuffix);
}

QString TAppConfig::EffectiveConfigFilename() const {
    // With ConfigID "radio" and extension ".ini", this gives the config folder followed by
    // "radio-config.ini".
    return EffectiveConfigDir() + FConfigID + QStringLiteral("-config") + FConfigExtension;
}

QString TAppConfig::EffectiveLogFilename() const {
    return EffectiveLogDir() + FConfigID + QStringLiteral(".log");
}

QString TAppConfig::FormStateFilename() const {
    return EffectiveConfigDir() + FConfigID + QStringLiteral("-formstate") + FConfigExtension;
}

QString TAppConfig::MasterConfigFilename() const {
    return FSysFolders->ThisAppExeDir() + QStringLiteral("master.config");
}

bool TAppConfig::ConfigFileExists() const {
    return QFileInfo::exists(EffectiveConfigFilename());
}

bool TAppConfig::ConfigDirExists() const {
    return IsDir(EffectiveConfigDir());
}

bool TAppConfig::DataDirExists() const {
    return IsDir(EffectiveDataDir());
}

bool TAppConfig::EnsureDir(const QString& dir) {
    // A folder that already exists counts as success even when writing is forbidden.
    if (IsDir(dir))
        return true;
    if (FForceNoConfigWrite)
        return false;
    // mkpath also creates missing parents. The second IsDir confirms that the path really is a
    // folder afterwards.
    if (QDir().mkpath(dir) && IsDir(dir))
        return true;
    const QString problem = QStringLiteral("Cannot create folder %1").arg(dir);
    // Each failing folder is reported once, however often it is ensured.
    if (!FProblems.contains(problem))
        AddProblem(problem);
    return false;
}

bool TAppConfig::EnsureConfigDirExists() {
    return EnsureDir(EffectiveConfigDir());
}

bool TAppConfig::EnsureDataDirExists() {
    return EnsureDir(EffectiveDataDir());
}

bool TAppConfig::EnsureLogDirExists() {
    return EnsureDir(EffectiveLogDir());
}

bool TAppConfig::CanWriteConfig() {
    // The check short-circuits, so no folder is created when writing is forbidden.
    return !FForceNoConfigWrite && EnsureConfigDirExists();
}

void TAppConfig::LoadConfig() {
    // Without an options file, neither LoadSettings nor AfterLoadSettings runs.
    if (!ConfigFileExists())
        return;
    // The error is kept so that AfterLoadSettings still runs after a failed load, and is raised
    // again afterwards.
    std::exception_ptr error;
    try {
        LoadSettings();
    } catch (const EIniFileException& e) {
        // Only an options-file error marks the file unreadable, which stops SaveConfig from
        // writing over it. Other exceptions are just passed on.
        FConfigFileUnreadable = true;
        AddProblem(e.Message());
        error = std::current_exception();
    } catch (...) {
        error = std::current_exception();
    }
    AfterLoadSettings();
    if (error)
        std::rethrow_exception(error);
}

void TAppConfig::SaveConfig() {
    if (FConfigFileUnreadable || !CanWriteConfig())
        return;
    EnsureConfigDirExists();
    // BeforeSaveSettings runs right before SaveSettings so that its changes are written too.
    BeforeSaveSettings();
    SaveSettings();
}
