#pragma once
// Where a desktop program of ours keeps its configuration, data and log, whether it may write
// there, and the file names derived from that. Created with its defaults, switch file and
// command line applied; Initialize decides and creates the folders once; read-only afterwards.
// Threading: main thread.

#include "clsCmdLineReader.h"
#include "clsFileVersionInfo.h"
#include "clsSysFolders.h"
#include "glbDecl.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>

QR_DECLARE_EXCEPTION(EConfigError, EGFException)

// What the configuration is made from; the defaults describe this process.
struct TAppEnvironment {
    // The arguments after the program name; none: the process's own.
    std::optional<QStringList> Arguments;
    // The program file, mount table and sysfs (see TSysFoldersSource).
    TSysFoldersSource Folders;
    // The makers' development location: a program below this folder (compared without regard
    // to case) keeps everything in its own folder and its data in DevelopmentDataDir. Empty:
    // there is none.
    QString DevelopmentPrefix;
    QString DevelopmentDataDir;
    // The program's version; none: the build's.
    std::optional<TVersion> Version;
};

class TAppConfig {
public:
    explicit TAppConfig(bool autoInitialize, const TAppEnvironment& environment = {});
    virtual ~TAppConfig();
    TAppConfig(const TAppConfig&) = delete;
    TAppConfig& operator=(const TAppConfig&) = delete;

    // Decides and creates the folders; raises EConfigError "%s: already initialized." the
    // second time.
    void Initialize();

    const TSysFolders& SysFolders() const { return *FSysFolders; }
    const TCmdLineReader& CmdLineReader() const { return *FCmdLineReader; }
    const TFileVersionInfo& VersionInfo() const { return *FVersionInfo; }
    bool IsInitialized() const { return FIsInitialized; }
    virtual QString ClassName() const { return QStringLiteral("TAppConfig"); }
    QString VendorID() const { return FVendorID; }
    QString ConfigID() const { return FConfigID; }
    QString ApplicationID() const { return FApplicationID; }
    QString BaseConfigDir() const { return FBaseConfigDir; }
    QString BaseDataDir() const { return FBaseDataDir; }
    bool ForceLocalConfigDir() const { return FForceLocalConfigDir; }
    bool ForceNoConfigWrite() const { return FForceNoConfigWrite; }
    bool ConfigFileFoundOnStartup() const { return FConfigFileFoundOnStartup; }
    QString ConfigDirSuffix() const { return FConfigDirSuffix; }
    QString DataDirSuffix() const { return FDataDirSuffix; }
    QString LogDirSuffix() const { return FLogDirSuffix; }
    QString ConfigExtension() const { return FConfigExtension; }
    QDateTime ApplicationStartTime() const { return FApplicationStartTime; }
    bool RunningUnderDevEnvironment() const { return FRunningUnderDevEnvironment; }

    QString EffectiveConfigDir() const;
    QString EffectiveDataDir() const;
    QString EffectiveLogDir() const;
    // The options file.
    QString EffectiveConfigFilename() const;
    QString EffectiveLogFilename() const;
    // The window positions.
    QString FormStateFilename() const;
    // The switch file beside the program.
    QString MasterConfigFilename() const;

    bool ConfigFileExists() const;
    bool ConfigDirExists() const;
    bool DataDirExists() const;
    // True when the folder exists or could be created with its parents; nothing is created
    // when ForceNoConfigWrite is set.
    bool EnsureConfigDirExists();
    bool EnsureDataDirExists();
    bool EnsureLogDirExists();
    bool CanWriteConfig();

    // Loads the settings when the options file exists. AfterLoadSettings runs also when
    // loading raised; the error is raised afterwards.
    void LoadConfig();
    // Saves the settings when the configuration may be written, and never over an options
    // file that could not be read when it was loaded.
    void SaveConfig();
    // The options file exists but could not be read by LoadConfig.
    bool ConfigFileUnreadable() const { return FConfigFileUnreadable; }

    // What the configuration could not do (an unreadable switch file, folders that could not
    // be created), for the start-up code to report.
    QStringList Problems() const { return FProblems; }

protected:
    struct TDeferConstruction {};
    // For derived classes, which call Construct at the end of their own constructor so that
    // their overrides take part.
    TAppConfig(TDeferConstruction, const TAppEnvironment& environment);
    void Construct(bool autoInitialize);

    virtual void CreateObjects();
    virtual void FreeObjects();
    virtual void SetDefaults();
    virtual void MarkInitialized();
    virtual void Setup();
    virtual void DoInitialize();
    virtual void ApplyCommandLine();
    virtual void ReadMasterConfig() {}
    virtual void ComputeBaseConfigDir();
    virtual void ComputeBaseDataDir();
    virtual void LoadSettings() {}
    virtual void SaveSettings() {}
    virtual void BeforeSaveSettings() {}
    virtual void AfterLoadSettings() {}

    bool IsDevEnvironment() const;
    bool EnsureDir(const QString& dir);
    void AddProblem(const QString& text) { FProblems.append(text); }

    TAppEnvironment FEnvironment;
    std::unique_ptr<TSysFolders> FSysFolders;
    std::unique_ptr<TCmdLineReader> FCmdLineReader;
    bool FIsInitialized = false;
    QString FVendorID;
    QString FConfigID;
    QString FApplicationID;
    QString FBaseConfigDir;
    QString FBaseDataDir;
    bool FForceLocalConfigDir = false;
    bool FForceNoConfigWrite = false;
    bool FConfigFileFoundOnStartup = false;
    QString FConfigDirSuffix;
    QString FDataDirSuffix;
    QString FLogDirSuffix;
    QString FConfigExtension;
    std::unique_ptr<TFileVersionInfo> FVersionInfo;
    QDateTime FApplicationStartTime;
    bool FRunningUnderDevEnvironment = false;

private:
    QStringList FProblems;
    bool FConfigFileUnreadable = false;
};
