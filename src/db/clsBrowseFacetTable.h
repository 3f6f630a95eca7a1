#pragma once
// The single genre, country and language values of the visible stations kept in tables of our
// own, so that a browser's counts are answered by a few indexed queries instead of reading every
// station: each value (facet, compared form) with its station count, each spelling of it with
// its count (the value is shown as most stations spell it), a row per station and value, and
// how many stations have each pair and each triple of values of different facets, so that the
// counts under one or two choices are read, not counted. Values are split and compared as
// TBrowseIndex does, and the answers are the same as its.
// Triggers on [stations] note the UID of every station a writer changes; the notes are worked
// off before the writer's transaction commits and before a question is answered. Many at once
// (an import) rebuild the tables in one pass.
// Threading: main thread only (the connection's thread).

#include "clsBrowseIndex.h"
#include "clsOwnTables.h"

class TUIDList;

class TBrowseFacetTable : public TOwnTable {
public:
    static constexpr int Version = 2;

    // With `create` (a connection that may write) makes the tables when the file has none or
    // an older kind; otherwise only uses tables that are there.
    TBrowseFacetTable(TSQLiteDatabase* db, bool create);
    ~TBrowseFacetTable() override;

    // Whether the tables are there, of our kind, and up to date (changes are worked off first
    // on a connection that may write). When false, ask a TBrowseIndex instead.
    bool Current() { return UpToDate(); }

    // As TBrowseIndex::Values and TBrowseIndex::Stations (by name, then UID). Only when Current.
    TBrowseFacetCounts Values(TBrowseFacet facet, const TBrowseFilter& filter, TBrowseOrder order);
    void Stations(const TBrowseFilter& filter, TUIDList& list);

    // Notes beyond which the tables are rebuilt in one pass rather than station by station.
    static constexpr int RebuildFrom = 5000;

private:
    struct TValue {
        QString Key;
        QString Spelling;
    };
    // A station's value ids, by facet.
    using TStationIDs = std::vector<qint64>[BrowseFacetCount];
    // A field's values as TBrowseIndex adds them: one per compared form, its first spelling.
    static std::vector<TValue> FieldValues(const QString& text);
    void Create();
    void WorkOff() override;
    void Rebuild();
    void RemoveStation(qint64 uid);
    void AddStation(qint64 uid, const QString (&fields)[BrowseFacetCount]);
    // Adds `step` to the counts of every pair and triple of the station's values.
    void CountCombinations(const TStationIDs& ids, int step);
    // How many stations carry every id of `chosen` (one to three, of different facets).
    Integer ChosenCount(const std::vector<qint64>& chosen);
    qint64 ValueID(int facet, const QString& key);
    // The value ids of the choices of the facets other than `except` (all when -1): 0 for no
    // choice; false when a choice is a value no station has.
    bool ChosenIDs(const TBrowseFilter& filter, int except, qint64 (&ids)[BrowseFacetCount]);

    TSQLiteStatement* FStmtCountPending = nullptr;
    TSQLiteStatement* FStmtPending = nullptr;
    TSQLiteStatement* FStmtClearPending = nullptr;
    TSQLiteStatement* FStmtStationValues = nullptr;
    TSQLiteStatement* FStmtDecValue = nullptr;
    TSQLiteStatement* FStmtDecSpelling = nullptr;
    TSQLiteStatement* FStmtRemoveStation = nullptr;
    TSQLiteStatement* FStmtFindValue = nullptr;
    TSQLiteStatement* FStmtNewValue = nullptr;
    TSQLiteStatement* FStmtMaxValue = nullptr;
    TSQLiteStatement* FStmtIncValue = nullptr;
    TSQLiteStatement* FStmtIncSpelling = nullptr;
    TSQLiteStatement* FStmtAddStation = nullptr;
    TSQLiteStatement* FStmtValuesOf = nullptr;
    TSQLiteStatement* FStmtSpellingsOf = nullptr;
    TSQLiteStatement* FStmtAll = nullptr;
    TSQLiteStatement* FStmtNarrowedStations = nullptr;
    TSQLiteStatement* FStmtAllStations = nullptr;
    TSQLiteStatement* FStmtValueCount = nullptr;
    TSQLiteStatement* FStmtPairCount = nullptr;
    TSQLiteStatement* FStmtTripleCount = nullptr;
    TSQLiteStatement* FStmtPairsOf = nullptr;
    TSQLiteStatement* FStmtTriplesOf = nullptr;
    TSQLiteStatement* FStmtNarrowedUIDs = nullptr;
    TSQLiteStatement* FStmtByName = nullptr;
    TSQLiteStatement* FStmtAddPair = nullptr;
    TSQLiteStatement* FStmtAddTriple = nullptr;
    TSQLiteStatement* FStmtDropPair = nullptr;
    TSQLiteStatement* FStmtDropTriple = nullptr;
};
