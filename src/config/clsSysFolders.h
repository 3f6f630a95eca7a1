#pragma once
// The standard folders of the desktop and where the running program lives: the XDG folders
// stand for the shell's special folders, the mount table for the drive types.
// Threading: any thread; the object is read-only after construction.

#include <QString>

// Trims, removes enclosing quotes, turns a final "\" into "/" or else appends "/" if missing.
// An empty name stays empty.
QString NormalizeDirName(const QString& dir);

// What the mount table says about the file system that holds a path.
struct TDriveInfo {
    QString MountPoint;     // empty when the path is on no listed mount
    QString FileSystem;     // e.g. "ext4", "iso9660", "nfs4"
    bool Removable = false; // removable medium or CD-ROM
    bool Remote = false;    // network file system
    bool CDROM = false;     // CD-ROM or DVD file system
};

// Classifies the mount that holds `path` (an absolute, resolved path) from the text of a
// mountinfo table (as in /proc/self/mountinfo); block devices are looked up below `sysfsRoot`
// for their "removable" flag.
TDriveInfo ClassifyPath(const QString& path, const QString& mountInfo,
                        const QString& sysfsRoot = QStringLiteral("/sys"));

// Where the folders and the program file are taken from; the defaults describe this process.
struct TSysFoldersSource {
    QString ExePath; // the program file; empty: the running program
    QString MountInfoPath = QStringLiteral("/proc/self/mountinfo");
    QString SysfsRoot = QStringLiteral("/sys");
};

class TSysFolders {
public:
    explicit TSysFolders(const TSysFoldersSource& source = {});

    QString UserStatupDir() const { return FUserStatupDir; }
    QString CommonStartupDir() const { return FCommonStartupDir; }
    QString UserAppDataDir() const { return FUserAppDataDir; }
    QString CommonAppDataDir() const { return FCommonAppDataDir; }
    QString UserMyDocumentsDir() const { return FUserMyDocumentsDir; }
    QString ProgramFilesDir() const { return FProgramFilesDir; }
    QString ThisAppFullPath() const { return FThisAppFullPath; }
    QString ThisAppExeDir() const { return FThisAppExeDir; }
    QString ThisAppExeName() const { return FThisAppExeName; }
    QString ThisAppBareName() const { return FThisAppBareName; }
    // The mount point of the program's file system.
    QString ThisAppDrive() const { return FThisAppDrive; }
    bool RunningFromRemovableDrive() const { return FRunningFromRemovableDrive; }
    bool RunningFromRemoteDrive() const { return FRunningFromRemoteDrive; }
    bool RunningFromCDROMDrive() const { return FRunningFromCDROMDrive; }

private:
    QString FCommonStartupDir;
    QString FUserStatupDir;
    QString FUserAppDataDir;
    QString FCommonAppDataDir;
    QString FUserMyDocumentsDir;
    QString FProgramFilesDir;
    QString FThisAppDrive;
    QString FThisAppExeName;
    QString FThisAppFullPath;
    QString FThisAppExeDir;
    QString FThisAppBareName;
    bool FRunningFromRemovableDrive = false;
    bool FRunningFromRemoteDrive = false;
    bool FRunningFromCDROMDrive = false;
};
