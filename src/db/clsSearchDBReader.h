#pragma once
// Finding stations by text: the finder behind the search window (a pattern against each
// station's combined search text, or a Boolean expression over words and columns) and the
// simpler look-ups of station UIDs by search text and by stream address.
// Threading: main thread only.

#include "clsExprParser.h"
#include "clsRadioDBReader.h"
#include "clsStation.h"
#include "clsUIDList.h"

#include <functional>
#include <vector>

class TSearchTextIndex;

// The LIKE pattern (escape character backslash) of a text typed by the user: "%", "_" and "\"
// match themselves, "*" stands for any run of characters and "?" for any one character. With
// `wildcards` a non-empty pattern gets a "%" in front and at the end unless it already starts or
// ends with one (only the last character is looked at, so an escaped "\%" at the end gets none).
// Raises EExpressionError for a text with a NUL character, which the engine's LIKE would read as
// the end of the pattern.
QString LikePatternFromSearchText(const QString& text, bool wildcards);

class TSearchDBReader : public TBaseDBReader {
public:
    explicit TSearchDBReader(TSQLiteDatabase* readSQLiteDB);

    // Appends the UID of every station whose search text contains `pattern`, hidden ones
    // included. "%" and "_" typed in the pattern act as wildcards.
    void CacheSimpleAsUIDList(const QString& pattern, TUIDList& list);
    // The same for visible stations only.
    void CacheSimpleNotHiddenAsUIDList(const QString& pattern, TUIDList& list);
    // The station and source of the first source whose address is exactly `location` (letter
    // case included); both 0 when there is none.
    void StationUIDFromSourceLocation(const QString& location, Cardinal& suid, Cardinal& srcuid);

private:
    void CacheSearch(TSQLiteStatement* statement, const QString& pattern, TUIDList& list,
                     const char* operation);

    TSQLiteStatement* FStmtStationSearchUIDFmt;
    TSQLiteStatement* FStmtStationSearchUIDNotHiddenFmt;
    TSQLiteStatement* FStmtSourceSearchFmt;
};

class TFinderDBReader : public TBaseDBReader {
public:
    using TNotifyEvent = std::function<void(const void* sender)>;
    // The station object is reused for every row: copy what is needed, never keep it.
    using TFindRecordEvent = std::function<void(const void* sender, const TStation& station)>;

    explicit TFinderDBReader(TSQLiteDatabase* readSQLiteDB);

    // Whether terms restricted to a column get automatic wildcards in advanced mode (terms
    // without a column always get them).
    bool AutoWildcards() const { return FAutoWildcards; }
    void SetAutoWildcards(bool value) { FAutoWildcards = value; }

    void SetOnBeforeSearch(TNotifyEvent handler) { FOnBeforeSearch = std::move(handler); }
    void SetOnAfterSearch(TNotifyEvent handler) { FOnAfterSearch = std::move(handler); }
    // Must not use this finder.
    void SetOnRecordFound(TFindRecordEvent handler) { FOnRecordFound = std::move(handler); }

    // Reports every visible station that matches. OnAfterSearch and the timing log line follow
    // every search, also one that raised; the error then propagates.
    void FindStation(TSearchMode mode, const QString& pattern);

    // The UIDs of the stations FindStation would report, in the same order, with the same
    // events and log lines, without reading the stations' fields: a plain basic search is
    // answered by the search text table when there is one. On an error the UIDs found before it
    // stay in `uids` and the error propagates.
    void FindStationUIDs(TSearchMode mode, const QString& pattern, std::vector<Cardinal>& uids);
    // Reads the fields FindStation reports of one station into `station` (its UID set);
    // false when the station is gone.
    bool ReadFoundStation(Cardinal uid, TStation& station);
    // The search text table of the connection (not owned); nullptr: search the catalogue.
    void SetTextIndex(TSearchTextIndex* index) { FTextIndex = index; }

    // The parser of the advanced search; its DefaultOperator is set from the options per search.
    const TExprParser& Parser() const { return FParser; }
    // The statement of an advanced search for the parser's expression.
    static QString AdvancedSearchSql(const TExprParser& parser);

private:
    template <typename Search>
    void Run(Search&& search);
    void BasicSearch(const QString& pattern);
    void AdvancedSearch(const QString& pattern, std::vector<Cardinal>* uids);
    void ReadResults(TSQLiteStatement* statement);
    static void ReadFields(TSQLiteStatement* row, TStation& station);

    TSQLiteStatement* FStmtFinderSimpleFmt;
    TSQLiteStatement* FStmtFinderSimpleUIDs;
    TSQLiteStatement* FStmtFoundStation;
    TSearchTextIndex* FTextIndex = nullptr;
    TExprParser FParser;
    bool FAutoWildcards = false;
    TFindRecordEvent FOnRecordFound;
    TNotifyEvent FOnBeforeSearch;
    TNotifyEvent FOnAfterSearch;
};
