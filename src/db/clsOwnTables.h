#pragma once
// The bookkeeping shared by the catalogue's tables of our own that follow the specified tables
// (search text, browsing facets): the kind (version) each was made in, kept in
// [qr_index_version], and the triggers that note the UID of every station a writer touches in a
// table of its own, to be worked off before the writer's transaction commits.
// Threading: main thread only (the connection's thread).

#include "clsRadioDBReader.h"

#include <QStringList>

// The kind of the table family `name` stored in the file; 0 when it has none.
Integer OwnTableVersion(TSQLiteDatabase* db, const QString& name);
// Records the kind of `name` (creating the record table when missing).
void SetOwnTableVersion(TSQLiteDatabase* db, const QString& name, Integer version);

// A table whose changed rows are noted: which table, and the columns whose update matters
// (empty: every update).
struct TNotedTable {
    const char* Table;
    const char* Columns;
};
// Drops the triggers `prefix`_<table>_insert/_update/_delete and makes them anew, each noting
// old and new station UIDs in the table `pending` ([suid] INTEGER PRIMARY KEY).
void MakeNotingTriggers(TSQLiteDatabase* db, const QString& prefix, const QString& pending,
                        std::initializer_list<TNotedTable> tables);
// A family of tables of our own with its table of noted stations.
class TOwnTable : public TBaseDBReader {
public:
    // Whether the tables exist in the kind this program keeps.
    bool Available() const { return FAvailable; }
    // Works off the noted changes; does nothing without any, without the tables or on a
    // connection that may not write. Runs in a transaction of its own unless the caller holds
    // one.
    void Sync();

protected:
    TOwnTable(TSQLiteDatabase* db, const char* className, bool writable)
        : TBaseDBReader(db, className), FWritable(writable) {}
    // `pending`: the table of noted stations; call once the tables are known to be there.
    void PreparePending(const QString& pending);
    bool HasPending();
    // Whether the tables answer: there, and nothing noted left (worked off first when the
    // connection may write).
    bool UpToDate();
    // Brings the tables in line with the noted stations and forgets the notes.
    virtual void WorkOff() = 0;

    bool FAvailable = false;
    bool FWritable = false;

private:
    bool FSyncing = false;
    TSQLiteStatement* FStmtAnyPending = nullptr;
};
