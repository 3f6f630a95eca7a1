/*
 * Backs up the catalogue file by copying it byte for byte to a sibling ".partial" file, flushing
 * it to disk, then renaming it over the backup name. The copy uses raw POSIX descriptors, held by
 * the scope-bound TFd so that every early return still closes them. BackupName builds the
 * generated file name, and BackupTo ties these steps together and turns any system error code into
 * an EFilesystemError.
 */
#include "clsDatabaseBackup.h"

#include "glbDecl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Turns an errno value into the platform's readable message for the error text.
QString SystemErrorText(int code) {
    return qt_error_string(code);
}

// Closes a descriptor when leaving the scope.
class TFd {
public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }
    // Closes now; returns the error code of the close (0 on success).
    int Close() {
        const int rc = ::close(FFd);
        FFd = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int FFd;
};

// Copies `source` to the new file `target`; returns 0 or the system error code.
int CopyFileContents(const QByteArray& source, const QByteArray& target) {
    TFd in(::open(source.constData(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0)
        return errno;
    // O_EXCL makes the open fail when the target already exists, so BackupTo removes any leftover
    // ".partial" file first.
    TFd out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.Get() < 0)
        return errno;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write may take only part of the buffer, so this keeps writing from the offset reached
        // until all n bytes are out.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.Get(), buffer + done, std::size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += w;
        }
    }
    // Flushing before the close means the data is on disk before BackupTo renames the file into
    // place.
    if (::fsync(out.Get()) != 0)
        return errno;
    return out.Close();
}

} // namespace

bool TDatabaseBackup::DatabaseExists() const {
    return QFileInfo(FLocation).isFile();
}

QString TDatabaseBackup::BackupName(const QString& databaseFilename, const QDateTime& at) {
    const QString name = QFileInfo(databaseFilename).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? name.left(dot) : name;
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    // The quoted '_' is literal text in the format. "radio.db" becomes "radio_" + stamp + ".db", a
    // name with no dot gets the stamp at its end, and ".db" gives "_" + stamp + ".db".
    return base + at.toString(QStringLiteral("'_'yyyyMMdd-HHmmss")) + ext;
}

void TDatabaseBackup::BackupTo(const QString& backupFolder, QString& backupFullName,
                               const QString& backupFilename) {
    // Cleared first so that a failure in creating the folder leaves no name from an earlier call.
    backupFullName.clear();
    if (!QFileInfo(backupFolder).isDir() && !QDir().mkpath(backupFolder))
        throw EFilesystemError(
            TLocalText("TCatalogue", "Backup directory %1 does not exist and could not be created")
                .arg(backupFolder));

    const QString name = backupFilename.isEmpty()
                             ? BackupName(FLocation, QDateTime::currentDateTime())
                             : backupFilename;
    // The name is simply appended, so backupFolder must already end with a delimiter.
    backupFullName = backupFolder + name;

    // Copy beside the target, then move it into place, so that a failed copy never replaces an
    // earlier file of that name.
    const QByteArray target = QFile::encodeName(backupFullName);
    const QByteArray partial = target + ".partial";
    ::unlink(partial.constData());
    int code = CopyFileContents(QFile::encodeName(FLocation), partial);
    if (code == 0 && ::rename(partial.constData(), target.constData()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(partial.constData());
        throw EFilesystemError(
            TLocalText("TCatalogue", "Error %1 while creating backup of database %2 to %3. %4")
                .arg(code)
                .arg(FLocation, backupFullName, SystemErrorText(code)));
    }
}
