#pragma once
// The configuration of Quorvanel Radio: the switch file "master.config" beside the program
// (portable layout, read-only database, logging), the database and shipped station list, and
// the link to the options (loaded and saved through RadioOptions, newer-version test).
// Threading: main thread.

#include "clsAppConfig.h"
#include "gfRTTIEngine.h"

class TRadioOptions;

class TRadioConfig : public TAppConfig {
public:
    // `options`: the options object to load and save; none: RadioOptions().
    explicit TRadioConfig(const TAppEnvironment& environment = {},
                          TRadioOptions* options = nullptr);

    QString ClassName() const override { return QStringLiteral("TRadioConfig"); }

    bool PortableMode() const { return FPortableMode; }
    bool ReadOnlyDBAccess() const { return FReadOnlyDBAccess; }
    bool EnableLog() const { return FEnableLog; }
    bool DiagnosticLog() const { return FDiagnosticLog; }
    bool CurrentVersionNewerThanLast() const { return FCurrentVersionNewerThanLast; }
    bool FirstTimeRun() const { return FFirstTimeRun; }
    bool UseDevelDatabase() const { return FUseDevelDatabase; }
    bool SingleSessionLog() const { return FSingleSessionLog; }

    QString DatabaseDirectory() const { return EffectiveDataDir(); }
    QString DatabaseFilename() const;
    QString DistributionDirectory() const;
    QString DistributionXMLFilename() const;
    bool DatabaseExists() const;

    // Receives each value of the options file that cannot be converted while LoadConfig runs;
    // loading goes on with the next key. Without it LoadConfig raises the first such error
    // after the whole file was read.
    TRTTIConversionErrorEvent OnOptionsError;

    TRadioOptions& Options() const;

protected:
    void SetDefaults() override;
    void DoInitialize() override;
    void ReadMasterConfig() override;
    void ComputeBaseDataDir() override;
    void LoadSettings() override;
    void SaveSettings() override;
    void BeforeSaveSettings() override;
    void AfterLoadSettings() override;

private:
    TRadioOptions* FOptions;
    bool FPortableMode = false;
    bool FReadOnlyDBAccess = false;
    bool FEnableLog = false;
    bool FDiagnosticLog = false;
    bool FCurrentVersionNewerThanLast = false;
    bool FFirstTimeRun = false;
    bool FUseDevelDatabase = false;
    bool FSingleSessionLog = true;
};

// The process-wide configuration, created on first use from the process's command line (main
// thread, after the application object exists). Initialize is the main window's job.
TRadioConfig& RadioConfig();
