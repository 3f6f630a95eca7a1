#pragma once
// The writers of the catalogue: header keys, run-time station data, deletions, maintenance and
// the insertion of complete stations by the import.
// Threading: main thread only.

#include "clsRadioDBReader.h"
#include "radioDBUtils.h"

class TResultInfo;
class TSource;
class TStation;
class TUIDList;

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

// What happens while the program runs: user data, play history, outcome of a source attempt.
class TRadioDBStationWriter : public TBaseDBWriter {
public:
    explicit TRadioDBStationWriter(TSQLiteDatabase* db);

    // Insert or replace the whole [user] / [history] row of the station.
    void UserInfo(const TStation& station);
    void History(const TStation& station);
    // Error count, task result and error code of the source's row (none: nothing changes).
    void SourceError(const TSource& source, const TResultInfo& resultInfo);
    // Rewrites, in one transaction, the rows of the tables that hold the changed fields (user,
    // history; main-row and source fields are not written). Raises ERadioDBError for a station
    // that is not stored.
    void StationChanges(const TStation& station, TStationFields changedFields);

private:
    TSQLiteStatement* FStmtInsertUserInfoFmt;
    TSQLiteStatement* FStmtInsertHistoryFmt;
    TSQLiteStatement* FStmtUpdateSourceErrorFmt;
};

// Deletes stations and clears user or history data.
class TRadioDBDropWriter : public TBaseDBWriter {
public:
    explicit TRadioDBDropWriter(TSQLiteDatabase* db);

    void StationSources(Cardinal uid) { DropFor(FStmtDropStationSourcesFmt, uid); }
    void StationUserInfo(Cardinal uid) { DropFor(FStmtDropStationUserFmt, uid); }
    void StationHistory(Cardinal uid) { DropFor(FStmtDropStationHistoryFmt, uid); }
    void StationCache(Cardinal uid) { DropFor(FStmtDropStationCacheFmt, uid); }
    void StationMain(Cardinal uid) { DropFor(FStmtDropStationMainFmt, uid); }
    // Every row of the station in the five station tables, in one transaction.
    void StationComplete(Cardinal uid);
    // StationComplete for each UID in list order, all or none.
    void StationsFromUIDList(const TUIDList& uidList);
    void ClearUserInfoTable() { FStmtClearUserData->Execute(); }
    void ClearHistoryTable() { FStmtClearHistoryData->Execute(); }

private:
    static void DropFor(TSQLiteStatement* statement, Cardinal uid);

    TSQLiteStatement* FStmtDropStationMainFmt;
    TSQLiteStatement* FStmtDropStationSourcesFmt;
    TSQLiteStatement* FStmtDropStationUserFmt;
    TSQLiteStatement* FStmtDropStationHistoryFmt;
    TSQLiteStatement* FStmtDropStationCacheFmt;
    TSQLiteStatement* FStmtClearUserData;
    TSQLiteStatement* FStmtClearHistoryData;
};

class TRadioDBMaintenanceWriter : public TBaseDBWriter {
public:
    explicit TRadioDBMaintenanceWriter(TSQLiteDatabase* db);

    // Deletes every source whose last result is a permanent error (task results 1 to 5).
    void DropSourcesWithPermanentErrors() { FStmtDropSourcesWithPermErrors->Execute(); }
    // Removes a leftover table [extra].
    void DropExtraTable() { FStmtDropExtraTable->Execute(); }

private:
    TSQLiteStatement* FStmtDropSourcesWithPermErrors;
    TSQLiteStatement* FStmtDropExtraTable;
};

// Inserts complete new stations with plain INSERT (the import fills an empty catalogue; a UID or
// source address already present fails). Attached on demand.
class TDistribRadioDBStationWriter : public TBaseDBWriter {
public:
    explicit TDistribRadioDBStationWriter(TSQLiteDatabase* db);

    void StationMain(const TStation& station);
    // One row per source, in list order, with error count, result and error code 0.
    void StationSources(const TStation& station);
    void StationUserInfo(const TStation& station);
    void StationHistory(const TStation& station);
    void StationCache(const TStation& station);
    // All five, in one transaction.
    void StationComplete(const TStation& station);

private:
    TSQLiteStatement* FStmtDistribDBWriteStationMain;
    TSQLiteStatement* FStmtDistribDBWriteStationUserInfo;
    TSQLiteStatement* FStmtDistribDBWriteStationHistory;
    TSQLiteStatement* FStmtDistribDBWriteStationCache;
    TSQLiteStatement* FStmtDistribDBWriteSource;
};

// The changes a user makes by hand: a new station with its sources, and edits of the main row,
// favourite flag and sources of a stored station. Attached on demand. Every operation runs in
// one transaction: all of it is written or, after an error, nothing.
class TRadioDBStationEditWriter : public TBaseDBWriter {
public:
    explicit TRadioDBStationEditWriter(TSQLiteDatabase* db);
    ~TRadioDBStationEditWriter() override;

    // Gives the station the next free station UID and its sources the next free source UIDs,
    // marks it as added by the user (date added: now) and stores it whole. Returns the UID.
    // The station must not be stored yet (ERadioDBError otherwise).
    Cardinal AddStation(TStation& station);
    // Writes what differs between `stored` (as read from the catalogue, with its sources) and
    // `edited` (the same UID): the main row and the search text when a main field changed (a
    // built-in station becomes "edited"), the user row when the favourite flag changed, and the
    // sources: edited sources carry the UID of the stored one they came from, or 0 when new.
    // Removed sources are deleted, changed ones updated (a new address starts with no errors),
    // new ones inserted; a new order is stored by numbering the sources anew. Writes nothing
    // when nothing changed. Returns whether anything was written; new source UIDs are set on
    // `edited`. Raises ERadioDBError for a station that is not stored.
    bool StationEdit(const TStation& stored, TStation& edited);

    // The editable fields (main texts, favourite flag, sources) in which the two differ.
    static TStationFields ChangedFields(const TStation& stored, const TStation& edited);

private:
    Cardinal NextStationUID();
    Cardinal NextSourceUID();
    void UpdateMain(const TStation& station);
    void UpdateCache(const TStation& station);
    void InsertSource(Cardinal stationUID, const TSource& source);
    void WriteSources(const TStation& stored, TStation& edited);

    std::unique_ptr<TRadioDBStationWriter> FStationWriter;
    std::unique_ptr<TDistribRadioDBStationWriter> FDistribWriter;
    TSQLiteStatement* FStmtMaxStationUID;
    TSQLiteStatement* FStmtMaxSourceUID;
    TSQLiteStatement* FStmtUpdateStationMain;
    TSQLiteStatement* FStmtReplaceCache;
    TSQLiteStatement* FStmtInsertSource;
    TSQLiteStatement* FStmtUpdateSource;
    TSQLiteStatement* FStmtDeleteSource;
};
