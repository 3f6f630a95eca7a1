#include "clsRadioDBReader.h"

// ---------------------------------------------------------------------------------------------
// TDBAccess

TDBAccess::TDBAccess(TSQLiteDatabase* readSQLiteDB, const char* className)
    : FDB(readSQLiteDB), FClassName(QString::fromLatin1(className)) {
    if (!FDB)
        throw ERadioDBError(
            QStringLiteral("%1.Create: readSQLiteDB not assigned in constructor").arg(FClassName));
}

TDBAccess::~TDBAccess() = default;

TSQLiteStatement* TDBAccess::PrepareStatement(const QString& sql) {
    FStatements.push_back(FDB->Prepare(sql, true));
    return FStatements.back().get();
}

std::unique_ptr<TSQLiteStatement> TDBAccess::PrepareAdHoc(const QString& sql) {
    return FDB->Prepare(sql, false);
}

Integer TDBAccess::SelectInteger(TSQLiteStatement* statement) {
    TStatementResetter resetter(statement);
    return statement->Step() ? statement->ColumnInteger(0) : -1;
}
