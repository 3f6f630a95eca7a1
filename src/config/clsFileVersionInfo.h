#pragma once
// Version information of a program file. The running program's comes from its build (the
// project version, build number 0); other files carry none on this platform.

#include "glbDecl.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The program's name as users see it: its windows, the tray, the sound server, the desktop's
// services and the folder of its recordings.
inline constexpr char ProductTitle[] = "Quorvanel Radio";

class TFileVersionInfo {
public:
    // An empty path means the running program.
    explicit TFileVersionInfo(const QString& filePath = {});

    QString FilePath() const { return FFilePath; }
    void SetFilePath(const QString& path);
    // Describes `path` as the running program: its version is the build's, or `version`.
    void BindToRunningProgram(const QString& path, const std::optional<TVersion>& version = {});

    bool VersionInfoAvailable() const { return FAvailable; }
    // The standard strings; "Value Not Available" when the file has no version information.
    QString CompanyName() const { return GetCustomKeyValue(QStringLiteral("CompanyName")); }
    QString FileDescription() const { return GetCustomKeyValue(QStringLiteral("FileDescription")); }
    QString FileVersion() const { return GetCustomKeyValue(QStringLiteral("FileVersion")); }
    QString InternalName() const { return GetCustomKeyValue(QStringLiteral("InternalName")); }
    QString Copyright() const { return GetCustomKeyValue(QStringLiteral("LegalCopyright")); }
    QString Trademarks() const { return GetCustomKeyValue(QStringLiteral("LegalTrademarks")); }
    QString OriginalFilename() const {
        return GetCustomKeyValue(QStringLiteral("OriginalFilename"));
    }
    QString ProductName() const { return GetCustomKeyValue(QStringLiteral("ProductName")); }
    QString ProductVersion() const { return GetCustomKeyValue(QStringLiteral("ProductVersion")); }
    QString Comments() const { return GetCustomKeyValue(QStringLiteral("Comments")); }
    QString GetCustomKeyValue(const QString& key) const;

    int MajorVersion() const { return FMajor; }
    int MinorVersion() const { return FMinor; }
    int Release() const { return FRelease; }
    int Build() const { return FBuild; }
    bool DebugBuild() const { return FDebugBuild; }
    bool PreRelease() const { return false; }
    bool PrivateBuild() const { return false; }
    bool SpecialBuild() const { return false; }
    // The file's modification time; invalid when unknown.
    QDateTime FileDateTime() const;
    TVersion AsVersion() const { return {FMajor, FMinor, FRelease, FBuild}; }
    // "%d.%d.%d.%d": major, minor, release, build.
    QString VersionText() const { return AsVersion().FullText(); }

    // The version text of the running program.
    static QString RunningVersionText();

private:
    void Read(bool running);
    static bool IsRunningProgram(const QString& path);

    QString FFilePath;
    bool FAvailable = false;
    int FMajor = 0;
    int FMinor = 0;
    int FRelease = 0;
    int FBuild = 0;
    bool FDebugBuild = false;
};
