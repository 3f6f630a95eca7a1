/*
 * Records the version of table families in [qr_index_version]. It also maintains triggers that
 * note, in a pending table, the station UID of each row inserted, updated or deleted in the
 * watched tables. TOwnTable ties these together: PreparePending readies the check for notes, and
 * UpToDate and Sync work the notes off through the subclass's WorkOff. BeginBulkWrite drops the
 * triggers for the caller's transaction, so the next Sync notes every station at once and rebuilds
 * them.
 */
#include "clsOwnTables.h"

Integer OwnTableVersion(TSQLiteDatabase* db, const QString& name) {
    // Checking sqlite_master first means a file without the record table answers 0 instead of
    // failing on the SELECT.
    const auto exists = db->Prepare(QStringLiteral("SELECT COUNT(*) FROM [sqlite_master] WHERE "
                                                   "[type] = 'table' AND [name] = "
                                                   "'qr_index_version';"),
                                    false);
    if (!exists->Step() || exists->ColumnInteger(0) == 0)
        return 0;
    const auto version = db->Prepare(
        QStringLiteral("SELECT [version] FROM [qr_index_version] WHERE [name] = ?;"), false);
    version->BindText(1, name);
    // A family without a row also answers 0.
    return version->Step() ? version->ColumnInteger(0) : 0;
}

void SetOwnTableVersion(TSQLiteDatabase* db, const QString& name, Integer version) {
    db->ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS [qr_index_version] ([name] TEXT "
                               "PRIMARY KEY NOT NULL, [version] INTEGER NOT NULL);"));
    // INSERT OR REPLACE on the key [name] keeps one row per family, overwriting the earlier
    // version.
    const auto put = db->Prepare(
        QStringLiteral("INSERT OR REPLACE INTO [qr_index_version] ([name], [version]) VALUES (?, "
                       "?);"),
        false);
    put->BindText(1, name);
    put->BindInteger(2, version);
    put->Execute();
}

void DropNotingTriggers(TSQLiteDatabase* db, const TNoting& noting) {
    for (const TNotedTable& t : noting.Tables)
        for (const char* kind : {"insert", "update", "delete"})
            db->ExecSQL(QStringLiteral("DROP TRIGGER IF EXISTS [%1_%2_%3];")
                            .arg(noting.Prefix, QLatin1String(t.Table), QLatin1String(kind)));
}

void MakeNotingTriggers(TSQLiteDatabase* db, const TNoting& noting) {
    const auto note = [&noting](const char* row) {
        // INSERT OR IGNORE on [suid] keeps a station noted only once however often its rows
        // change; the trailing space separates this statement from the next one or from END.
        return QStringLiteral("INSERT OR IGNORE INTO [%1] ([suid]) VALUES (%2.[suid]); ")
            .arg(noting.Pending, QLatin1String(row));
    };
    DropNotingTriggers(db, noting);
    for (const TNotedTable& t : noting.Tables) {
        const QString table = QLatin1String(t.Table);
        const QString name = noting.Prefix + QLatin1Char('_') + table;
        db->ExecSQL(QStringLiteral("CREATE TRIGGER [%1_insert] AFTER INSERT ON [%2] BEGIN %3END;")
                        .arg(name, table, note("new")));
        // An empty Columns string lets the update trigger fire on every update; otherwise, " OF "
        // limits it to those columns.
        const QString columns =
            *t.Columns ? QStringLiteral(" OF ") + QLatin1String(t.Columns) : QString();
        // An update notes both the old and the new UID, so a row moved to another station marks
        // both stations.
        db->ExecSQL(
            QStringLiteral("CREATE TRIGGER [%1_update] AFTER UPDATE%2 ON [%3] BEGIN %4%5END;")
                .arg(name, columns, table, note("old"), note("new")));
        db->ExecSQL(QStringLiteral("CREATE TRIGGER [%1_delete] AFTER DELETE ON [%2] BEGIN %3END;")
                        .arg(name, table, note("old")));
    }
}

void TOwnTable::PreparePending() {
    // The LIMIT 1 inner query makes the count 0 or 1 without reading the whole pending table.
    FStmtAnyPending = PrepareStatement(
        QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM [%1] LIMIT 1);").arg(FNoting.Pending));
}

bool TOwnTable::HasPending() {
    // Before PreparePending, the statement is null and nothing counts as pending.
    return FStmtAnyPending && SelectInteger(FStmtAnyPending) > 0;
}

bool TOwnTable::UpToDate() {
    if (!FAvailable)
        return false;
    if (FBulk || HasPending()) {
        if (!FWritable)
            return false;
        Sync();
    }
    return true;
}

void TOwnTable::BeginBulkWrite() {
    // Only inside a transaction: a file must never be left without its triggers.
    if (!FAvailable || !FWritable || FBulk || FDB->TransactionLevel() == 0)
        return;
    DropNotingTriggers(FDB, FNoting);
    FBulk = true;
}

void TOwnTable::Sync() {
    // FSyncing makes a nested call, made while WorkOff runs, return at once.
    if (!FAvailable || !FWritable || FSyncing || (!FBulk && !HasPending()))
        return;
    FSyncing = true;
    try {
        RunInTransaction(FDB, [this] {
            // In bulk mode, every station from AllFrom is noted and the triggers are remade before
            // WorkOff, inside the same transaction.
            if (FBulk) {
                for (const QString& table : FNoting.AllFrom)
                    FDB->ExecSQL(QStringLiteral(
                                     "INSERT OR IGNORE INTO [%1] ([suid]) SELECT [suid] FROM [%2];")
                                     .arg(FNoting.Pending, table));
                MakeNotingTriggers(FDB, FNoting);
                FBulk = false;
            }
            WorkOff();
        });
    } catch (...) {
        FSyncing = false;
        throw;
    }
    FSyncing = false;
}
