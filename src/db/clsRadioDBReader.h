#pragma once
// The access base of every reader and writer of the catalogue, and the readers that load
// stations, menus, the header and random picks.
// Threading: main thread only.

#include "clsSqlite.h"
#include "radioDBUtils.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TStation;
class TStationStubList;
class TUIDList;

// Owns the statements its object prepared; borrows the connection.
class TDBAccess {
public:
    virtual ~TDBAccess();
    TDBAccess(const TDBAccess&) = delete;
    TDBAccess& operator=(const TDBAccess&) = delete;

    const QString& ClassName() const { return FClassName; }
    TSQLiteDatabase* Database() const { return FDB; }

protected:
    // `className` names the concrete class in messages.
    TDBAccess(TSQLiteDatabase* readSQLiteDB, const char* className);

    // Prepares a fixed statement once; it lives as long as this object.
    TSQLiteStatement* PrepareStatement(const QString& sql);
    // Prepares a statement built at run time; the caller frees it right after use.
    std::unique_ptr<TSQLiteStatement> PrepareAdHoc(const QString& sql);
    // Steps once: the first column of the row as an integer, or -1 without a row. Resets.
    static Integer SelectInteger(TSQLiteStatement* statement);
    // Steps through every row, calling `row` for each; resets afterwards on every path.
    template <typename F>
    static void ForEachRow(TSQLiteStatement* statement, F&& row) {
        TStatementResetter resetter(statement);
        while (statement->Step())
            row(statement);
    }

    TSQLiteDatabase* FDB;

private:
    QString FClassName;
    std::vector<std::unique_ptr<TSQLiteStatement>> FStatements;
};

// Separates readers from writers; adds nothing.
class TBaseDBReader : public TDBAccess {
protected:
    using TDBAccess::TDBAccess;
};

// Loads stations: the main row, the user's data, the play history and the sources.
class TStationDBReader : public TBaseDBReader {
public:
    explicit TStationDBReader(TSQLiteDatabase* db);

    // UID 0: false, `station` untouched. Otherwise a new station with that UID filled from its
    // main row; without a row `station` ends empty and the result is false. If reading raises,
    // `station` ends empty and the error propagates.
    bool StationMain(Cardinal stationID, std::unique_ptr<TStation>& station);
    // Fills `station` from the main row of its own UID; false (station unchanged) without a row.
    bool StationMain(TStation& station);
    // StationMain, then UserInfo, History and, when `loadSources`, SourcesFor. False with no
    // station when the main row is missing; a later error frees the station and propagates.
    bool StationComplete(Cardinal stationID, bool loadSources, std::unique_ptr<TStation>& station);
    // Without a row the station's user data / history stay as they are.
    void UserInfo(TStation& station);
    void History(TStation& station);
    // Replaces the station's sources by its stored ones (ascending source UID); true when at
    // least one was loaded. A station with UID 0 keeps its sources and gives false.
    bool SourcesFor(TStation& station);
    bool Exists(Cardinal stationID);
    // Appends the UID of every station, hidden ones included.
    void AllStationUIDs(TUIDList& uidList);
    // Appends the main-row station of each UID of the list that has one, in list order.
    void StationListFromUIDs(const TUIDList& uidList, std::vector<std::unique_ptr<TStation>>& list);

    // The columns of the main row, from "[name]" to "[dateadded]" in table order (as
    // MainRowColumns names them), read from column `first` on into `station`.
    static void ReadMainRow(TSQLiteStatement* statement, int first, TStation& station);
    static QString MainRowColumns() {
        return QStringLiteral("[name], [url], [tagline], [genre], [region], [country], "
                              "[language], [network], [city], [area], [status], [usermode], "
                              "[dateadded]");
    }

private:
    TSQLiteStatement* FStmtStationMain;
    TSQLiteStatement* FStmtStationUser;
    TSQLiteStatement* FStmtStationHistory;
    TSQLiteStatement* FStmtStationSourcesFor;
    TSQLiteStatement* FStmtStationExists;
    TSQLiteStatement* FStmtAllStationUIDs;
};

// Fills the Favorites and History menus with station stubs.
class TAuxiliaryDBReader : public TBaseDBReader {
public:
    explicit TAuxiliaryDBReader(TSQLiteDatabase* db);

    // Favourites that were played first (by the selection column, then by name), then the other
    // favourites by name; at most `limit` entries in all, each station once. Appends to `stubs`.
    void FavoritesMenu(TStationStubList& stubs, THistoryPreference selectionMethod, Integer limit);
    // Played stations by the selection column, then by name; at most `limit`.
    void HistoryMenu(TStationStubList& stubs, THistoryPreference selectionMethod, Integer limit);
    // Every station that was ever played (a play count or a last-played time), by the
    // selection column, then by name. Appends to `stubs`.
    void PlayedStations(TStationStubList& stubs, THistoryPreference selectionMethod);

    // The history column that orders the menus.
    static QString SelectionColumn(THistoryPreference selectionMethod);

private:
    void ReadStubs(TSQLiteStatement* statement, TStationStubList& stubs);
    void ReadPlayed(TStationStubList& stubs, THistoryPreference selectionMethod, Integer limit);
};

// Reads the key/value header.
class THeaderDBReader : public TBaseDBReader {
public:
    explicit THeaderDBReader(TSQLiteDatabase* db);

    // The value of the first row whose key matches with LIKE (ASCII case ignored), or "".
    QString ValueOf(const QString& key);
    QString ValueOf(THeaderKey key) { return ValueOf(HeaderKeyName(key)); }
    // Appends every key, in table order.
    void AllKeys(QStringList& strings);
    // "db-version" parsed; 0.0.0.0 when missing.
    TVersion DBVersion();
    QString Note() { return ValueOf(hkNote); }
    // "last-station-uid"; 0 when missing or not a number.
    Cardinal LastPlayedStationUID();

private:
    TSQLiteStatement* FStmtHeaderLineFmt;
    TSQLiteStatement* FStmtHeaderAllKeys;
};

// Picks a random existing station. Attached on demand.
class TRandomDBReader : public TBaseDBReader {
public:
    explicit TRandomDBReader(TSQLiteDatabase* db);
    // A random existing station UID, or 0 when 51 draws found none.
    Cardinal RandomStationUID();

    static constexpr int MaxDraws = 51;
};
