#pragma once
// Catalogue fixtures: a freshly generated catalogue file in a temporary folder, opened through
// the facade (stations are stored with the shared catalogue builder), and helpers to look at rows
// directly.

#include "CatalogueBuilder.h"
#include "FileUtil.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsRadioDB.h"
#include "clsStation.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace dbtest {

using testsupport::GenerateCatalogue;
using testsupport::MakeStation;
using testsupport::ReadAll;
using testsupport::WriteAll;

// Runs `sql` and returns the first column of its first row as text ("" without a row).
QString Scalar(TSQLiteDatabase* db, const QString& sql);
Integer ScalarInt(TSQLiteDatabase* db, const QString& sql);

// Records every statement the connection runs, but for the bookkeeping of the tables of our own
// that follow the catalogue (their triggers and their upkeep before a commit).
class TStatementTrace {
public:
    explicit TStatementTrace(TSQLiteDatabase* db);
    ~TStatementTrace();
    const QStringList& Statements() const { return FStatements; }
    void Clear() { FStatements.clear(); }

private:
    TSQLiteDatabase* FDB;
    QStringList FStatements;
};

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Stores the station with the import's writer (main row, cache, sources, user, history).
    void Store(const TStation& station);
    // Stores `count` stations named "Station <uid>" with one source each, UIDs 1..count.
    void StoreNumbered(int count);
    TSQLiteDatabase* Conn() const { return rdb.Connection(); }

    testsupport::TempDir dir;
    QString filename;
    TRadioDB rdb;
};

} // namespace dbtest
