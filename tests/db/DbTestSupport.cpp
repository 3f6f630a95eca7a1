/*
 * Implements the catalogue fixtures. Two scalar query helpers read the first column of the first
 * row. A statement recorder hooks into the SQLite connection's statement trace callback and
 * appends to a list the fixture can read or clear. The fixture setup generates a fresh catalogue
 * file in the per-test temporary folder and opens it through the facade before any test body runs.
 */
#include "DbTestSupport.h"

#include <cstring>

#include "clsDatabaseGenerator.h"

#include <QFile>
#include <sqlite3.h>

namespace dbtest {

QString Scalar(TSQLiteDatabase* db, const QString& sql) {
    auto s = db->Prepare(sql, false);
    // A query with no row gives a null QString, so ScalarInt turns it into 0 through toInt, as it
    // does any non-numeric text.
    return s->Step() ? s->ColumnText(0) : QString();
}

Integer ScalarInt(TSQLiteDatabase* db, const QString& sql) {
    return Scalar(db, sql).toInt();
}

TStatementTrace::TStatementTrace(TSQLiteDatabase* db) : FDB(db) {
    // Registers a statement-start callback with FStatements as its context, so the list must
    // outlive the registration, which the destructor removes.
    sqlite3_trace_v2(
        db->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void* p, void* x) -> int {
            // Left out: the triggers' runs ("-- TRIGGER ...") and the bookkeeping of the tables
            // of our own that follow the catalogue's writes (search text, browsing facets).
            if (x && std::strncmp(static_cast<const char*>(x), "--", 2) == 0)
                return 0;
            // sqlite3_sql gives the statement text as prepared, so bound parameter values never
            // show up in the recorded strings.
            const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
            if (sql.contains(QLatin1String("[qr_searchtext")) ||
                sql.contains(QLatin1String("[qr_facet")))
                return 0;
            static_cast<QStringList*>(ctx)->append(sql);
            return 0;
        },
        &FStatements);
}

TStatementTrace::~TStatementTrace() {
    // Unregisters only while the connection still has a handle; with a null handle there is
    // nothing to detach.
    if (FDB->Handle())
        sqlite3_trace_v2(FDB->Handle(), 0, nullptr, nullptr);
}

void CatalogueTest::SetUp() {
    filename = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    // The file must exist before DBOpen, and each fixture instance has its own TempDir, so every
    // test starts from a newly generated catalogue.
    GenerateCatalogue(filename);
    rdb.DBOpen(filename, false);
}

void CatalogueTest::Store(const TStation& station) {
    testsupport::StoreStation(rdb, station);
}

void CatalogueTest::StoreNumbered(int count) {
    std::vector<testsupport::TStationRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({Cardinal(i),
                        QStringLiteral("Station %1").arg(i),
                        {QStringLiteral("http://h/%1").arg(i)},
                        Cardinal(i)});
    testsupport::StoreStations(rdb, rows);
}

} // namespace dbtest
