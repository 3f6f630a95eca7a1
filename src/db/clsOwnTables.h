#pragma once
// The bookkeeping shared by the catalogue's tables of our own that follow the specified tables
// (search text, browsing facets): the kind (version) each was made in, kept in
// [qr_index_version], and the triggers that note the UID of every station a writer touches in a
// table of its own, to be worked off before the writer's transaction commits.
// Threading: main thread only (the connection's thread).

#include "clsRadioDBReader.h"

#include <QStringList>

#include <vector>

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
// The triggers of a family: `Prefix`_<table>_insert/_update/_delete on each noted table, each
// noting old and new station UIDs in the table `Pending` ([suid] INTEGER PRIMARY KEY); every
// station is noted at once from the [suid] columns of the tables `AllFrom` (those that hold the
// stations, and the family's own table for those gone).
struct TNoting {
    QString Prefix;
    QString Pending;
    std::vector<TNotedTable> Tables;
    QStringList AllFrom;
};
// Drops the family's triggers and makes them anew.
void MakeNotingTriggers(TSQLiteDatabase* db, const TNoting& noting);
void DropNotingTriggers(TSQLiteDatabase* db, const TNoting& noting);
// A family of tables of our own with its table of noted stations.
class TOwnTable : public TBaseDBReader {
public:
    // Whether the tables exist in the kind this program keeps.
    bool Available() const { return FAvailable; }
    // Works off the noted changes; does nothing without any, without the tables or on a
    // connection that may not write. Runs in a transaction of its own unless the caller holds
    // one.
    void Sync();
    // For writing many stations in the caller's transaction (an import): the triggers are
    // dropped, so that the rows written are not noted one by one, and the next Sync takes in
    // every station at once and makes them again, in the same transaction.
    void BeginBulkWrite();
    // The transaction was rolled back, and the triggers with it.
    void CancelBulkWrite() { FBulk = false; }

protected:
    TOwnTable(TSQLiteDatabase* db, const char* className, bool writable, TNoting noting)
        : TBaseDBReader(db, className), FWritable(writable), FNoting(std::move(noting)) {}
    // Call once the tables are known to be there.
    void PreparePending();
    bool HasPending();
    // Whether the tables answer: there, and nothing noted left (worked off first when the
    // connection may write).
    bool UpToDate();
    // Brings the tables in line with the noted stations and forgets the notes.
    virtual void WorkOff() = 0;

    bool FAvailable = false;
    bool FWritable = false;
    const TNoting FNoting;

private:
    bool FSyncing = false;
    bool FBulk = false;
    TSQLiteStatement* FStmtAnyPending = nullptr;
};
