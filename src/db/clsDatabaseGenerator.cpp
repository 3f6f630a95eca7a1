/*
 * Creates a new, empty catalogue. Setting statements run first, then the schema and the default
 * header values in one transaction, all in a randomly named temporary file in the target's folder.
 * The file is closed and flushed, then renamed over the target. CreateNewDatabase may back up the
 * old file first, and on any failure it deletes the temporary file and its journal before
 * rethrowing, so the old catalogue stays as it was.
 */
#include "clsDatabaseGenerator.h"

#include "clsDatabaseBackup.h"
#include "clsRadioDBWriter.h"
#include "clsSqlite.h"
#include "gfLogEx.h"
#include "radioDBUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Flushes a file or folder to the disk; failures only cost durability and are ignored.
void SyncPath(const QString& path, bool isFolder) {
    // Only the descriptor is needed for fsync. A folder is opened with O_DIRECTORY so that its
    // entries, such as a rename just made, can be flushed.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          (isFolder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The trailing '/' lets callers append a file name directly, as TemporaryFilename and BackupTo do.
QString FolderOf(const QString& filename) {
    QString folder = QFileInfo(filename).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void BuildDatabase(TSQLiteDatabase& db, const void* sender, const TProgressEvent& onProgress) {
    // The setting statements run before the transaction opens, outside it.
    for (const QString& setting : NewFileSettingStatements())
        db.ExecSQL(setting);
    RunInTransaction(&db, [&] {
        const QStringList& schema = SchemaStatements();
        for (int i = 0; i < schema.size(); ++i) {
            Log(schema[i], lvDebug);
            // Progress counts from 1: the first schema statement reports 1 out of
            // SchemaStatementCount.
            if (onProgress)
                onProgress(sender, i + 1, SchemaStatementCount);
            db.ExecSQL(schema[i]);
        }
        // The default header values go into the same transaction as the schema, so a file either
        // has both or neither.
        TRadioDBHeaderWriter(&db).WriteDefaultValues();
    });
}

// Removes the temporary database and a rollback journal the engine may have left beside it.
void RemoveTemporaryFiles(const QString& temporary) {
    QFile::remove(temporary);
    QFile::remove(temporary + QStringLiteral("-journal"));
}

} // namespace

bool TDatabaseGenerator::DatabaseExists() const {
    return QFileInfo(FLocation).isFile();
}

QString TDatabaseGenerator::TemporaryFilename(const QString& folder) {
    static const QString alphabet = QStringLiteral("$abcdefghijklmnopqrstuvwxyz_0123456789");
    QRandomGenerator* random = QRandomGenerator::global();
    // A new random name is drawn until one is not taken. Each of the 7 characters comes from the
    // alphabet, '$' included.
    for (;;) {
        QString name = folder + QLatin1Char('$');
        for (int i = 0; i < 7; ++i)
            name += alphabet[random->bounded(int(alphabet.size()))];
        name += QStringLiteral(".$sql$");
        if (!QFileInfo::exists(name))
            return name;
    }
}

void TDatabaseGenerator::CreateNewDatabase(bool backupExisting) {
    Log(QStringLiteral("Creating new empty database as: %1").arg(FLocation), lvNotice);
    const QString folder = FolderOf(FLocation);

    // The backup is made before anything else is touched, so a failed backup raises before the old
    // file can be replaced.
    if (backupExisting && DatabaseExists()) {
        Log(QStringLiteral("Backing up existing database to: %1").arg(folder), lvNotice);
        QString backupFullName;
        TDatabaseBackup(FLocation).BackupTo(folder, backupFullName);
        Log(QStringLiteral("Backup file is: %1").arg(backupFullName), lvNotice);
    }

    const QString temporary = TemporaryFilename(folder);
    try {
        {
            TSQLiteDatabase db(temporary, TSQLiteDatabase::omReadWriteCreate);
            BuildDatabase(db, this, OnProgress);
            // Closing inside this inner scope releases the connection before the file is flushed
            // and renamed.
            db.Close();
        }
        SyncPath(temporary, false);

        // The rename replaces the old file in one step, so there is no moment without a
        // catalogue.
        if (::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(FLocation).constData()) != 0) {
            const int code = errno;
            throw EFilesystemError(
                TLocalText("TCatalogue",
                           "Error %1. Could not rename temporary file to final database "
                           "filename: %2")
                    .arg(code)
                    .arg(qt_error_string(code)));
        }
    } catch (...) {
        // A half-built catalogue is of no use to anyone: leave the folder as it was.
        RemoveTemporaryFiles(temporary);
        throw;
    }
    // Flushing the folder makes the rename itself durable, and not only the new file's contents.
    SyncPath(folder, true);
}
