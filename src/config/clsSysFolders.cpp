/*
 * Works out the desktop folders from the XDG locations and classifies the drive the program runs
 * from. The constructor normalises each folder with NormalizeDirName and finds the program file.
 * It then passes the file's resolved path and the text of the mount table to ClassifyPath, which
 * finds the mount holding that path and asks sysfs whether its block device is removable. The
 * inputs come from TSysFoldersSource, so another executable, mount table or sysfs tree can be
 * given.
 */
#include "clsSysFolders.h"

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QStringList NetworkFileSystems = {
    QStringLiteral("nfs"),         QStringLiteral("nfs4"),           QStringLiteral("cifs"),
    QStringLiteral("smb3"),        QStringLiteral("smbfs"),          QStringLiteral("ncpfs"),
    QStringLiteral("afs"),         QStringLiteral("coda"),           QStringLiteral("ceph"),
    QStringLiteral("9p"),          QStringLiteral("sshfs"),          QStringLiteral("fuse.sshfs"),
    QStringLiteral("glusterfs"),   QStringLiteral("fuse.glusterfs"), QStringLiteral("davfs"),
    QStringLiteral("fuse.davfs2"), QStringLiteral("fuse.rclone"),    QStringLiteral("lustre"),
};

const QStringList OpticalFileSystems = {QStringLiteral("iso9660"), QStringLiteral("udf")};

// Undoes the octal escapes of the mount table (\040 for a blank and so on).
QString Unescape(const QString& field) {
    // Example: /mnt/my\040disk becomes "/mnt/my disk", since octal 040 is 32. A backslash not
    // followed by three octal digits is copied as it stands.
    QString result;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                result.append(QChar(code));
                i += 3;
                continue;
            }
        }
        result.append(field[i]);
    }
    return result;
}

// The slash suffix keeps /mnt/data from holding /mnt/data2. The root is handled apart because "/"
// plus "/" would never match.
bool PathIsBelow(const QString& path, const QString& mountPoint) {
    if (mountPoint == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

// A missing or unreadable file counts as not removable.
bool ReadFlag(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll().trimmed() == "1";
}

// Whether the block device major:minor is a removable one (a partition inherits the flag of its
// disk).
bool DeviceIsRemovable(const QString& majorMinor, const QString& sysfsRoot) {
    // The sysfs link resolves to the device's directory. A partition's directory has a partition
    // file and no removable file, so the removable flag of its parent disk's directory is read.
    const QString link = sysfsRoot + QStringLiteral("/dev/block/") + majorMinor;
    const QString device = QFileInfo(link).canonicalFilePath();
    if (device.isEmpty())
        return false;
    if (QFile::exists(device + QStringLiteral("/removable")))
        return ReadFlag(device + QStringLiteral("/removable"));
    if (QFile::exists(device + QStringLiteral("/partition")))
        return ReadFlag(QFileInfo(device).path() + QStringLiteral("/removable"));
    return false;
}

QString ReadTextFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString FirstConfigDir() {
    // An unset variable splits into one empty entry, which is not absolute, so the default is
    // used; relative entries are skipped.
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'));
    for (const QString& dir : dirs)
        if (QDir::isAbsolutePath(dir))
            return dir;
    return QStringLiteral("/etc/xdg");
}

} // namespace

QString NormalizeDirName(const QString& dir) {
    QString result = RemoveEnclosingQuotes(dir.trimmed());
    if (result.isEmpty())
        return result;
    // So "dir\" and "dir" both become "dir/", and a name already ending in "/" is kept.
    if (result.endsWith(QLatin1Char('\\')))
        result.back() = QLatin1Char('/');
    else if (!result.endsWith(QLatin1Char('/')))
        result.append(QLatin1Char('/'));
    return result;
}

TDriveInfo ClassifyPath(const QString& path, const QString& mountInfo, const QString& sysfsRoot) {
    TDriveInfo info;
    QString device;
    const QStringList lines = mountInfo.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype dash = fields.indexOf(QStringLiteral("-"));
        // A mountinfo line holds the device's major:minor as field 2 and the mount point as field
        // 4. Optional fields run from index 6 up to a lone "-", which is followed by the file
        // system type. Lines too short for this, or without the dash, are skipped.
        if (fields.size() < 5 || dash < 6 || dash + 1 >= fields.size())
            continue;
        const QString mountPoint = Unescape(fields[4]);
        // the longest match wins; of equal ones the later mount, which covers the earlier
        if (!PathIsBelow(path, mountPoint) ||
            (!info.MountPoint.isEmpty() && mountPoint.size() < info.MountPoint.size()))
            continue;
        info.MountPoint = mountPoint;
        info.FileSystem = fields[dash + 1];
        device = fields[2];
    }
    // No mount matched, so every flag stays false.
    if (info.MountPoint.isEmpty())
        return info;
    info.CDROM = OpticalFileSystems.contains(info.FileSystem);
    info.Remote = NetworkFileSystems.contains(info.FileSystem) ||
                  info.FileSystem.startsWith(QLatin1String("nfs"));
    // Optical media count as removable; network mounts are never looked up in sysfs.
    info.Removable = info.CDROM || (!info.Remote && DeviceIsRemovable(device, sysfsRoot));
    return info;
}

TSysFolders::TSysFolders(const TSysFoldersSource& source) {
    FUserAppDataDir =
        NormalizeDirName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    FCommonAppDataDir = NormalizeDirName(FirstConfigDir());
    FUserMyDocumentsDir =
        NormalizeDirName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Empty when the user config location is unknown, so no bare relative autostart/ is produced.
    FUserStatupDir =
        FUserAppDataDir.isEmpty() ? QString() : FUserAppDataDir + QStringLiteral("autostart/");
    FCommonStartupDir = FCommonAppDataDir + QStringLiteral("autostart/");
    FProgramFilesDir = NormalizeDirName(QStringLiteral(QUORVANEL_INSTALL_PREFIX));

    // /proc/self/exe is a link to the running program's file.
    const QString exe = source.ExePath.isEmpty()
                            ? QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()
                            : source.ExePath;
    const QFileInfo exeInfo(exe);
    FThisAppFullPath = exeInfo.absoluteFilePath();
    FThisAppExeDir = NormalizeDirName(exeInfo.absolutePath());
    FThisAppExeName = exeInfo.fileName();
    FThisAppBareName = exeInfo.completeBaseName();

    // The canonical path follows symlinks so the mount lookup sees the real file. It is empty when
    // the file no longer exists, hence the fallback.
    const QString resolved =
        exeInfo.canonicalFilePath().isEmpty() ? FThisAppFullPath : exeInfo.canonicalFilePath();
    const TDriveInfo drive =
        ClassifyPath(resolved, ReadTextFile(source.MountInfoPath), source.SysfsRoot);
    FThisAppDrive = drive.MountPoint;
    FRunningFromRemovableDrive = drive.Removable;
    FRunningFromRemoteDrive = drive.Remote;
    FRunningFromCDROMDrive = drive.CDROM;
}
