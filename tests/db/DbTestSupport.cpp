#include "DbTestSupport.h"

#include <QFile>
#include <sqlite3.h>

namespace dbtest {

QString Scalar(TSQLiteDatabase* db, const QString& sql) {
    auto s = db->Prepare(sql, false);
    return s->Step() ? s->ColumnText(0) : QString();
}

Integer ScalarInt(TSQLiteDatabase* db, const QString& sql) {
    return Scalar(db, sql).toInt();
}

TStatementTrace::TStatementTrace(TSQLiteDatabase* db) : FDB(db) {
    sqlite3_trace_v2(
        db->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void* p, void*) -> int {
            static_cast<QStringList*>(ctx)->append(
                QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))));
            return 0;
        },
        &FStatements);
}

TStatementTrace::~TStatementTrace() {
    if (FDB->Handle())
        sqlite3_trace_v2(FDB->Handle(), 0, nullptr, nullptr);
}

void CatalogueTest::SetUp() {
    filename = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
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
