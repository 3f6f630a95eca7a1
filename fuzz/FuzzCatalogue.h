#pragma once
// Catalogue helpers of the fuzz targets: an empty catalogue made once and copied per input, and
// a snapshot of what an input must never change (the schema and the rows of every table).

#include "FuzzSupport.h"
#include "clsDatabaseGenerator.h"
#include "clsSqlite.h"

#include <QFile>
#include <QStringList>

namespace fuzzsupport {

inline QString Scalar(TSQLiteDatabase* db, const QString& sql) {
    auto statement = db->Prepare(sql, false);
    return statement->Step() ? statement->ColumnText(0) : QString();
}

// The schema text followed by the row count of every table.
inline QStringList CatalogueSnapshot(TSQLiteDatabase* db) {
    QStringList snapshot;
    snapshot << Scalar(db, QStringLiteral("SELECT group_concat(type || ' ' || name || ' ' || "
                                          "ifnull(sql, ''), ';') FROM (SELECT * FROM "
                                          "sqlite_master ORDER BY name);"));
    auto tables = db->Prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"),
        false);
    QStringList names;
    while (tables->Step())
        names << tables->ColumnText(0);
    for (const QString& name : names)
        snapshot << name + QLatin1Char('=') +
                        Scalar(db, QStringLiteral("SELECT COUNT(*) FROM [%1];").arg(name));
    return snapshot;
}

// An empty catalogue at `filename`, copied from one generated on first use.
inline void FreshCatalogue(const QString& filename) {
    static const QString pristine = [] {
        const QString name = ScratchDir() + QStringLiteral("/pristine.sqlite");
        TDatabaseGenerator(name).CreateNewDatabase(false);
        return name;
    }();
    QFile::remove(filename);
    FUZZ_CHECK(QFile::copy(pristine, filename), "cannot copy the empty catalogue");
}

} // namespace fuzzsupport
