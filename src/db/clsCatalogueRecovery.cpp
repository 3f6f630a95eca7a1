/*
 * Tells a damaged catalogue file from other failures, moves it and its journal files aside under a
 * name not yet taken, and has a new catalogue built in its place. Rebuild sets the order: it reads
 * what it can from the damaged file while that file still has its own name, moves the file aside,
 * calls BuildCatalogue, and then writes what was read into the new file over a read-write
 * connection. FKeptFile, FSalvaged and FCounts hold the results of the last Rebuild for callers.
 */
#include "clsCatalogueRecovery.h"

#include "clsDatabaseGenerator.h"
#include "clsSqlite.h"
#include "clsXMLExchange.h"
#include "gfLogEx.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Gives `from` the name `to` without ever replacing a file there: false when `to` exists.
// Raises EFilesystemError when the file cannot be moved.
bool MoveWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // link fails with EEXIST when the target name is taken, so the check and the move happen in
    // one step; unlink then drops the old name, leaving the file under the new one only.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    int code = errno;
    if (code == EEXIST)
        return false;
    // A file system without hard links: rename, after making sure the name is free.
    if (QFileInfo::exists(to))
        return false;
    if (::rename(source.constData(), target.constData()) == 0)
        return true;
    code = errno;
    throw EFilesystemError(TLocalText("TCatalogue", "Error %1. Could not rename %2 to %3: %4")
                               .arg(code)
                               .arg(from, to, qt_error_string(code)));
}

} // namespace

TCatalogueRecovery::TCatalogueRecovery(const QString& dbFilename, const QString& xmlFilename)
    : FDBFilename(dbFilename) {
    // The lambda captures the XML file name by value and none of this object's members, so it does
    // not depend on this object; callers may assign a builder of their own.
    BuildCatalogue = [xml = xmlFilename](const QString& dbFile, bool importBuiltIn) {
        TDatabaseGenerator(dbFile).CreateNewDatabase(false);
        if (!importBuiltIn)
            return;
        TXmlDistributionDBImport import;
        import.XMLFilename = xml;
        import.SqliteFilename = dbFile;
        import.Execute();
    };
}

bool TCatalogueRecovery::IsDamage(const std::exception& e) {
    const auto* sqlite = dynamic_cast<const ESQLiteError*>(&e);
    return sqlite &&
           (sqlite->PrimaryCode() == SQLITE_CORRUPT || sqlite->PrimaryCode() == SQLITE_NOTADB);
}

bool TCatalogueRecovery::IsDamageOf(const std::exception& e, const QString& dbFilename) {
    if (IsDamage(e))
        return true;
    // Only a catalogue error on an existing file gets a probe. The probe opens the file read-only
    // and reads the schema version and sqlite_master. If the probe succeeds, the failure came from
    // elsewhere. A probe error counts as damage only for the codes IsDamage accepts.
    if (!dynamic_cast<const ERadioDBError*>(&e) || !QFileInfo(dbFilename).isFile())
        return false;
    try {
        TSQLiteDatabase db(dbFilename, TSQLiteDatabase::omReadOnly);
        db.PragmaValue(QStringLiteral("schema_version"));
        auto stmt = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM [sqlite_master];"), false);
        stmt->Step();
        return false;
    } catch (const ESQLiteError& probe) {
        return IsDamage(probe);
    }
}

QString TCatalogueRecovery::KeptFilename(const QString& dbFilename, const QDateTime& when) {
    const QString base =
        dbFilename + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // When base and base-2 both exist, the loop tries base-3 and returns it if it is free.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

void TCatalogueRecovery::KeepDamagedFile() {
    // The file keeps its journal beside it: a journal left beside the new catalogue would be
    // played back into it.
    for (;;) {
        const QString kept = KeptFilename(FDBFilename, QDateTime::currentDateTime());
        if (MoveWithoutReplacing(FDBFilename, kept)) {
            FKeptFile = kept;
            break;
        }
    }
    // Each companion file follows the kept name. For example, -journal goes to the kept name plus
    // "-journal", and then to "-journal-2" and on if that name is taken.
    for (const QString& suffix :
         {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString companion = FDBFilename + suffix;
        if (!QFileInfo::exists(companion))
            continue;
        QString target = FKeptFile + suffix;
        for (int n = 2; !MoveWithoutReplacing(companion, target); ++n)
            target = FKeptFile + suffix + QStringLiteral("-%1").arg(n);
    }
    LogFmt(QStringLiteral("The damaged catalogue was kept as %s"), {FKeptFile}, lvWarning);
}

void TCatalogueRecovery::Rebuild(bool importBuiltIn) {
    LogFmt(QStringLiteral("Recovering the damaged catalogue %s (%s)"),
           {FDBFilename, importBuiltIn ? QStringLiteral("rebuilt from the shipped stations")
                                       : QStringLiteral("started empty")},
           lvWarning);
    // Both results are cleared first, so a Rebuild without import reports nothing left over from
    // an earlier call.
    FSalvaged = TSalvagedCatalogue();
    FCounts = TSalvageCounts();
    if (importBuiltIn) {
        // Read has to come before KeepDamagedFile, because it opens the file under FDBFilename.
        FSalvaged = TCatalogueSalvager::Read(FDBFilename);
        if (FSalvaged.HeaderRebuilt)
            Log(QStringLiteral("The damaged catalogue's file header is unreadable; it is read "
                               "through a copy with a new header"),
                lvNotice);
        if (!FSalvaged.Opened)
            Log(QStringLiteral("The damaged catalogue cannot be opened; nothing can be read from "
                               "it"),
                lvWarning);
        for (const TSalvageTableReport& table : FSalvaged.Tables)
            if (table.Found)
                LogFmt(QStringLiteral("Read %d rows of table %s from the damaged catalogue, %d "
                                      "damaged places skipped"),
                       {table.RowsRead, table.Table, table.DamagedRegions}, lvNotice);
    }
    KeepDamagedFile();
    BuildCatalogue(FDBFilename, importBuiltIn);
    // The builder may return without creating the file. That is raised as a failure, and by then
    // the damaged file has already been kept.
    if (!QFileInfo::exists(FDBFilename))
        throw EFilesystemError(
            TLocalText("TCatalogue", "Database file not found: %1").arg(FDBFilename));
    if (!importBuiltIn)
        return;
    // The new catalogue is usable even when nothing can be carried into it; what was read
    // stays in the kept file.
    try {
        // On an engine error the counts are cleared and the error is logged. Rebuild then returns
        // normally, and the new catalogue stays in place.
        TSQLiteDatabase db(FDBFilename, TSQLiteDatabase::omReadWrite);
        FCounts = TSalvageWriter(&db).Write(FSalvaged);
    } catch (const ESQLiteError& e) {
        FCounts = TSalvageCounts();
        LogFmt(QStringLiteral("Nothing could be carried over from the damaged catalogue: %s"),
               {e.Message()}, lvError);
        return;
    }
    LogFmt(QStringLiteral("Saved from the damaged catalogue: %s"), {FCounts.Summary()}, lvNotice);
}
