#pragma once
// Copies the closed catalogue file to a time-stamped file before it is replaced.

#include <QDateTime>
#include <QString>

class TDatabaseBackup {
public:
    explicit TDatabaseBackup(const QString& databaseFilename) : FLocation(databaseFilename) {}

    const QString& Location() const { return FLocation; }
    void SetLocation(const QString& value) { FLocation = value; }
    bool DatabaseExists() const;

    // Copies the database into `backupFolder` (which must end with a path delimiter; missing
    // folders are created) and returns the copy's full name in `backupFullName`. An empty
    // `backupFilename` means a generated name (BackupName). An existing file of that name is
    // replaced only when the copy is complete. Raises EFilesystemError.
    void BackupTo(const QString& backupFolder, QString& backupFullName,
                  const QString& backupFilename = QString());

    // The generated name of a backup made at `at`: base name, "_YYYYMMDD-HHNNSS", extension.
    static QString BackupName(const QString& databaseFilename, const QDateTime& at);

private:
    QString FLocation;
};
