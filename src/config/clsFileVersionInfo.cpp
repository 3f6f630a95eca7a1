/*
 * Answers version queries about a program file, knowing only the running program's version. The
 * constructor and SetFilePath compare the file's canonical path with the /proc/self/exe link to
 * decide whether it is the running program. Read then fills the fields from the build's version
 * macros, or with zeros and the unavailable flag. GetCustomKeyValue maps the standard key names
 * onto fixed strings and VersionText. FileDateTime reads the modification time from disk on each
 * call.
 */
#include "clsFileVersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Follows the Linux /proc/self/exe link to the path of the executable now running.
QString OwnExecutablePath() {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.symLinkTarget();
}

} // namespace

TFileVersionInfo::TFileVersionInfo(const QString& filePath) : FFilePath(filePath) {
    Read(IsRunningProgram(filePath));
}

void TFileVersionInfo::SetFilePath(const QString& path) {
    FFilePath = path;
    Read(IsRunningProgram(path));
}

void TFileVersionInfo::BindToRunningProgram(const QString& path,
                                            const std::optional<TVersion>& version) {
    FFilePath = path;
    Read(true);
    // The override replaces all four parts, including the build number that Read always leaves at
    // 0.
    if (version) {
        FMajor = version->Major;
        FMinor = version->Minor;
        FRelease = version->Release;
        FBuild = version->Build;
    }
}

// An empty path counts as the running program without touching the disk. Otherwise both sides are
// canonicalised, so a symlink or relative path to the executable still matches.
bool TFileVersionInfo::IsRunningProgram(const QString& path) {
    return path.isEmpty() || QFileInfo(path).canonicalFilePath() ==
                                 QFileInfo(OwnExecutablePath()).canonicalFilePath();
}

void TFileVersionInfo::Read(bool running) {
    FAvailable = running;
    // Only the running program gets a version. For any other file all four parts stay 0.
    FMajor = running ? QUORVANEL_VERSION_MAJOR : 0;
    FMinor = running ? QUORVANEL_VERSION_MINOR : 0;
    FRelease = running ? QUORVANEL_VERSION_PATCH : 0;
    FBuild = 0;
#ifdef NDEBUG
    FDebugBuild = false;
#else
    FDebugBuild = running;
#endif
}

QString TFileVersionInfo::GetCustomKeyValue(const QString& key) const {
    if (!FAvailable)
        return QStringLiteral("Value Not Available");
    // Keys not listed, such as LegalCopyright or Comments, get the same placeholder as a file with
    // no information.
    if (key == QLatin1String("ProductName") || key == QLatin1String("FileDescription"))
        return QString::fromUtf8(ProductTitle);
    if (key == QLatin1String("CompanyName"))
        return QStringLiteral("Quorvanel");
    if (key == QLatin1String("FileVersion") || key == QLatin1String("ProductVersion"))
        return VersionText();
    if (key == QLatin1String("InternalName"))
        return QStringLiteral("quorvanel-radio");
    if (key == QLatin1String("OriginalFilename"))
        return QStringLiteral("quorvanel-radio");
    return QStringLiteral("Value Not Available");
}

QDateTime TFileVersionInfo::FileDateTime() const {
    // Read from disk on every call, so the result follows later changes to the file.
    const QFileInfo info(FFilePath.isEmpty() ? OwnExecutablePath() : FFilePath);
    return info.exists() ? info.lastModified() : QDateTime();
}

QString TFileVersionInfo::RunningVersionText() {
    return TVersion{QUORVANEL_VERSION_MAJOR, QUORVANEL_VERSION_MINOR, QUORVANEL_VERSION_PATCH, 0}
        .FullText();
}
