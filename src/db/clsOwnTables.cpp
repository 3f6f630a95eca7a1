#include "clsOwnTables.h"

Integer OwnTableVersion(TSQLiteDatabase* db, const QString& name) {
    const auto exists = db->Prepare(QStringLiteral("SELECT COUNT(*) FROM [sqlite_master] WHERE "
                                                   "[type] = 'table' AND [name] = "
                                                   "'qr_index_version';"),
                                    false);
    if (!exists->Step() || exists->ColumnInteger(0) == 0)
        return 0;
    const auto version = db->Prepare(
        QStringLiteral("SELECT [version] FROM [qr_index_version] WHERE [name] = ?;"), false);
    version->BindText(1, name);
    return version->Step() ? version->ColumnInteger(0) : 0;
}

void SetOwnTableVersion(TSQLiteDatabase* db, const QString& name, Integer version) {
    db->ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS [qr_index_version] ([name] TEXT "
                               "PRIMARY KEY NOT NULL, [version] INTEGER NOT NULL);"));
    const auto put = db->Prepare(
        QStringLiteral("INSERT OR REPLACE INTO [qr_index_version] ([name], [version]) VALUES (?, "
                       "?);"),
        false);
    put->BindText(1, name);
    put->BindInteger(2, version);
    put->Execute();
}

void MakeNotingTriggers(TSQLiteDatabase* db, const QString& prefix, const QString& pending,
                        std::initializer_list<TNotedTable> tables) {
    const auto note = [&pending](const char* row) {
        return QStringLiteral("INSERT OR IGNORE INTO [%1] ([suid]) VALUES (%2.[suid]); ")
            .arg(pending, QLatin1String(row));
    };
    for (const TNotedTable& t : tables) {
        const QString table = QLatin1String(t.Table);
        const QString name = prefix + QLatin1Char('_') + table;
        for (const char* kind : {"insert", "update", "delete"})
            db->ExecSQL(
                QStringLiteral("DROP TRIGGER IF EXISTS [%1_%2];").arg(name, QLatin1String(kind)));
        db->ExecSQL(QStringLiteral("CREATE TRIGGER [%1_insert] AFTER INSERT ON [%2] BEGIN %3END;")
                        .arg(name, table, note("new")));
        const QString columns =
            *t.Columns ? QStringLiteral(" OF ") + QLatin1String(t.Columns) : QString();
        db->ExecSQL(
            QStringLiteral("CREATE TRIGGER [%1_update] AFTER UPDATE%2 ON [%3] BEGIN %4%5END;")
                .arg(name, columns, table, note("old"), note("new")));
        db->ExecSQL(QStringLiteral("CREATE TRIGGER [%1_delete] AFTER DELETE ON [%2] BEGIN %3END;")
                        .arg(name, table, note("old")));
    }
}

void TOwnTable::PreparePending(const QString& pending) {
    FStmtAnyPending = PrepareStatement(
        QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM [%1] LIMIT 1);").arg(pending));
}

bool TOwnTable::HasPending() {
    return FStmtAnyPending && SelectInteger(FStmtAnyPending) > 0;
}

bool TOwnTable::UpToDate() {
    if (!FAvailable)
        return false;
    if (HasPending()) {
        if (!FWritable)
            return false;
        Sync();
    }
    return true;
}

void TOwnTable::Sync() {
    if (!FAvailable || !FWritable || FSyncing || !HasPending())
        return;
    FSyncing = true;
    try {
        RunInTransaction(FDB, [this] { WorkOff(); });
    } catch (...) {
        FSyncing = false;
        throw;
    }
    FSyncing = false;
}
