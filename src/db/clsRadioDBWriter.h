#pragma once
// The writers of the catalogue: header keys, run-time station data, deletions, maintenance and
// the insertion of complete stations by the import.
// Threading: main thread only.

#include "clsRadioDBReader.h"
#include "radioDBUtils.h"

// Separates writers from readers; adds nothing.
class TBaseDBWriter : public TDBAccess {
protected:
    using TDBAccess::TDBAccess;
};

class TRadioDBHeaderWriter : public TBaseDBWriter {
public:
    explicit TRadioDBHeaderWriter(TSQLiteDatabase* db);

    // Inserts or replaces the row of `key`.
    void SetValueOf(THeaderKey key, const QString& value);
    void SetValueOf(THeaderKey key, Integer value);
    // The current database version as "major.minor".
    void DBVersion();
    void LastPlayedStationUID(Integer uid);
    // The six rows of a new database, in one transaction.
    void WriteDefaultValues();

private:
    TSQLiteStatement* FStmtHeaderLineInsertFmt;
};
