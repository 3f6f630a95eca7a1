/*
 * Implements the catalogue's read side. TDBAccess keeps each reader's cached statements alive as
 * long as the reader, while ad hoc statements belong to their caller. TStationDBReader fills a
 * TStation from the stations, user, history and sources tables with one query each, and the same
 * main-row reader also serves the facet scan. TAuxiliaryDBReader formats a fixed column name and a
 * limit into ad hoc queries that list station stubs for the favourites and history menus.
 * THeaderDBReader reads key and value pairs from the radio table, and TRandomDBReader draws
 * station UIDs until one exists.
 */
#include "clsRadioDBReader.h"
#include "clsDirectoryCatalogue.h"

#include "clsStation.h"
#include "clsStationStub.h"
#include "clsUIDList.h"

#include <QRandomGenerator>
#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TDBAccess

TDBAccess::TDBAccess(TSQLiteDatabase* readSQLiteDB, const char* className)
    : FDB(readSQLiteDB), FClassName(QString::fromLatin1(className)) {
    // A null connection is refused at construction, so every later statement call can rely on FDB.
    if (!FDB)
        throw ERadioDBError(
            QStringLiteral("%1.Create: readSQLiteDB not assigned in constructor").arg(FClassName));
}

TDBAccess::~TDBAccess() = default;

// The statement stays in FStatements, so the returned pointer is valid until the reader itself is
// destroyed.
TSQLiteStatement* TDBAccess::PrepareStatement(const QString& sql) {
    FStatements.push_back(FDB->Prepare(sql, true));
    return FStatements.back().get();
}

// Ownership passes to the caller, who decides how long the statement lives. Nothing of it is kept
// here.
std::unique_ptr<TSQLiteStatement> TDBAccess::PrepareAdHoc(const QString& sql) {
    return FDB->Prepare(sql, false);
}

Integer TDBAccess::SelectInteger(TSQLiteStatement* statement) {
    TStatementResetter resetter(statement);
    // A missing row gives -1, which callers can tell apart from a count of 0.
    return statement->Step() ? statement->ColumnInteger(0) : -1;
}

// ---------------------------------------------------------------------------------------------
// TStationDBReader

TStationDBReader::TStationDBReader(TSQLiteDatabase* db) : TBaseDBReader(db, "TStationDBReader") {
    FStmtStationMain = PrepareStatement(QStringLiteral(
        "SELECT [name], [url], [tagline], [genre], [region], [country], [language], [network], "
        "[city], [area], [status], [usermode], [dateadded] FROM [stations] WHERE ( [suid] = ? );"));
    FStmtStationUser = PrepareStatement(
        QStringLiteral("SELECT [memo], [rating], [isfavorite] FROM [user] WHERE ( [suid] = ? );"));
    FStmtStationHistory = PrepareStatement(
        QStringLiteral("SELECT [lastplayed], [playcount], [playtime], [lastvolume] FROM "
                       "[history] WHERE ( [suid] = ? );"));
    FStmtStationSourcesFor = PrepareStatement(
        QStringLiteral("SELECT [srcuid], [location], [bitrate], [errcount] FROM [sources] WHERE "
                       "( [suid] = ? );"));
    FStmtStationExists =
        PrepareStatement(QStringLiteral("SELECT [suid] FROM [stations] WHERE ( [suid] = ? );"));
    FStmtAllStationUIDs = PrepareStatement(QStringLiteral("SELECT [suid] FROM [stations];"));
}

// UID 0 is never looked up. `station` is emptied before the query and receives the new object only
// on success, so after a false return it holds nothing.
bool TStationDBReader::StationMain(Cardinal stationID, std::unique_ptr<TStation>& station) {
    if (stationID == 0)
        return false;
    auto fresh = std::make_unique<TStation>(stationID);
    station.reset();
    if (!StationMain(*fresh))
        return false;
    station = std::move(fresh);
    return true;
}

bool TStationDBReader::StationMain(TStation& station) {
    TSQLiteStatement* s = FStmtStationMain;
    TStatementResetter resetter(s);
    s->BindCardinal(1, station.UID());
    // No row for the UID leaves `station` as it was and returns false.
    if (!s->Step())
        return false;
    ReadMainRow(s, 0, station);
    return true;
}

// `first` is the column where the main fields start: 0 for FStmtStationMain, and 1 for the facet
// scan, whose column 0 is suid. The order of the setters must match the SELECT column order.
void TStationDBReader::ReadMainRow(TSQLiteStatement* s, int first, TStation& station) {
    station.SetName(s->ColumnText(first));
    station.SetWebsite(s->ColumnText(first + 1));
    station.SetTagline(s->ColumnText(first + 2));
    station.SetGenre(s->ColumnText(first + 3));
    station.SetRegion(s->ColumnText(first + 4));
    station.SetCountry(s->ColumnText(first + 5));
    station.SetLanguage(s->ColumnText(first + 6));
    station.SetNetwork(s->ColumnText(first + 7));
    station.SetCity(s->ColumnText(first + 8));
    station.SetArea(s->ColumnText(first + 9));
    // Any status above 0 is hidden, as the hidden-station count sees it.
    station.SetStatus(s->ColumnInteger(first + 10) > 0 ? ssHidden : ssNormal);
    const Integer mode = s->ColumnInteger(first + 11);
    // A stored mode outside umBuiltIn..umAdded is read as umBuiltIn instead of being cast into an
    // out-of-range enum value.
    station.SetUserMode(mode >= umBuiltIn && mode <= umAdded ? TUserMode(mode) : umBuiltIn);
    station.SetDateAdded(s->ColumnDouble(first + 12));
}

bool TStationDBReader::StationComplete(Cardinal stationID, bool loadSources,
                                       std::unique_ptr<TStation>& station) {
    if (!StationMain(stationID, station))
        return false;
    // If a follow-up read throws, the half-filled station is released before the rethrow, so the
    // caller never keeps a partly loaded station.
    try {
        UserInfo(*station);
        History(*station);
        if (loadSources)
            SourcesFor(*station);
    } catch (...) {
        station.reset();
        throw;
    }
    return true;
}

void TStationDBReader::UserInfo(TStation& station) {
    TSQLiteStatement* s = FStmtStationUser;
    TStatementResetter resetter(s);
    s->BindCardinal(1, station.UID());
    // A station with no user row keeps the user info it was constructed with; the same holds for
    // History.
    if (!s->Step())
        return;
    TUserStationInfo& info = station.UserInfo();
    info.SetMemo(s->ColumnText(0));
    info.SetRating(s->ColumnInteger(1));
    info.SetIsFavorite(s->ColumnInteger(2) > 0);
}

void TStationDBReader::History(TStation& station) {
    TSQLiteStatement* s = FStmtStationHistory;
    TStatementResetter resetter(s);
    s->BindCardinal(1, station.UID());
    if (!s->Step())
        return;
    TStationHistory& history = station.History();
    history.SetLastPlayed(s->ColumnDouble(0));
    history.SetPlayCount(s->ColumnInteger(1));
    history.SetPlayTime(s->ColumnInteger(2));
    // The packed volume is read as 64 bits and narrowed to Cardinal before it is unpacked.
    history.SetLastVolume(TCompoundVolume::FromPacked(Cardinal(s->ColumnInt64(3))));
}

bool TStationDBReader::SourcesFor(TStation& station) {
    if (station.UID() == 0)
        return false;
    TSourceList& sources = station.Sources();
    // The list is cleared first, so a reload replaces the sources rather than adding to them.
    sources.Clear();
    FStmtStationSourcesFor->BindCardinal(1, station.UID());
    ForEachRow(FStmtStationSourcesFor, [&](TSQLiteStatement* s) {
        sources.DirectAdd(s->ColumnCardinal(0), s->ColumnText(1), s->ColumnInteger(2),
                          s->ColumnInteger(3));
    });
    TDirectoryCatalogue::MarkReportedFailing(Database(), station.UID(), sources);
    // The result is true only when at least one source was loaded.
    return sources.Count() > 0;
}

bool TStationDBReader::Exists(Cardinal stationID) {
    TStatementResetter resetter(FStmtStationExists);
    FStmtStationExists->BindCardinal(1, stationID);
    return FStmtStationExists->Step();
}

// UIDs are appended; the list is not cleared first.
void TStationDBReader::AllStationUIDs(TUIDList& uidList) {
    ForEachRow(FStmtAllStationUIDs,
               [&](TSQLiteStatement* s) { uidList.Add(s->ColumnCardinal(0)); });
}

void TStationDBReader::StationListFromUIDs(const TUIDList& uidList,
                                           std::vector<std::unique_ptr<TStation>>& list) {
    // UIDs without a station row are skipped, so the list can come back shorter than `uidList`,
    // with the order of the rest kept.
    for (Cardinal uid : uidList) {
        std::unique_ptr<TStation> station;
        if (StationMain(uid, station))
            list.push_back(std::move(station));
    }
}

// ---------------------------------------------------------------------------------------------
// TAuxiliaryDBReader

TAuxiliaryDBReader::TAuxiliaryDBReader(TSQLiteDatabase* db)
    : TBaseDBReader(db, "TAuxiliaryDBReader") {}

// The result is formatted straight into SQL, so only these three fixed names can reach it.
// hpMostRecent and any other value fall through to lastplayed.
QString TAuxiliaryDBReader::SelectionColumn(THistoryPreference selectionMethod) {
    switch (selectionMethod) {
    case hpMostPlayed:
        return QStringLiteral("playcount");
    case hpLongestPlayed:
        return QStringLiteral("playtime");
    case hpMostRecent:
        break;
    }
    return QStringLiteral("lastplayed");
}

void TAuxiliaryDBReader::ReadStubs(TSQLiteStatement* statement, TStationStubList& stubs) {
    // When the list started empty, rows are added without any lookup. Otherwise a row whose UID is
    // already listed is dropped, which keeps the second favourites query or a caller's earlier
    // entries from being repeated.
    const bool wasEmpty = stubs.Count() == 0;
    ForEachRow(statement, [&](TSQLiteStatement* s) {
        const Cardinal suid = s->ColumnCardinal(0);
        if (wasEmpty || !stubs.SuidExists(suid))
            stubs.Add(suid, s->ColumnText(1));
    });
}

void TAuxiliaryDBReader::FavoritesMenu(TStationStubList& stubs, THistoryPreference selectionMethod,
                                       Integer limit) {
    // A negative limit becomes 0. The first query then returns nothing, and the check after it
    // returns at once.
    limit = std::max<Integer>(limit, 0);
    auto played = PrepareAdHoc(
        QStringLiteral("SELECT user.suid, name FROM [user] INNER JOIN [history] USING (suid) "
                       "INNER JOIN [stations] USING (suid) WHERE [isfavorite] = 1 ORDER BY [%1] "
                       "DESC, [name] ASC LIMIT %2;")
            .arg(SelectionColumn(selectionMethod))
            .arg(limit));
    ReadStubs(played.get(), stubs);
    // The first statement is freed before the second one is prepared.
    played.reset();
    // Worked example: with a limit of 10 and 7 played favourites found, the second query asks for
    // 3 more by name and leaves out those 7.
    if (stubs.Count() >= limit)
        return;

    // The rest by name, leaving out the stations already listed, so that the limit counts only
    // new entries.
    QStringList placeholders;
    for (Integer i = 0; i < stubs.Count(); ++i)
        placeholders << QStringLiteral("?");
    const QString notListed = placeholders.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" AND user.suid NOT IN (%1)")
                                        .arg(placeholders.join(QStringLiteral(", ")));
    auto others = PrepareAdHoc(
        QStringLiteral("SELECT user.suid, name FROM [user] INNER JOIN [stations] USING (suid) "
                       "WHERE [isfavorite] = 1%1 ORDER BY [name] ASC LIMIT %2;")
            .arg(notListed)
            .arg(limit - stubs.Count()));
    // Parameters 1..n are bound in the same order as the placeholders, one for each stub already
    // listed.
    for (Integer i = 0; i < stubs.Count(); ++i)
        others->BindCardinal(i + 1, stubs[i].UID());
    ReadStubs(others.get(), stubs);
}

// Stations that were played at least once: the import writes an empty history row for every
// station, and those rows are no history. A negative limit means all of them.
// The played rows are found through the history's own indexes and only their stations are read:
// left to itself, the planner walks every station by name once the limit passes about a dozen
// (a whole catalogue read into the page cache to list a few stations).
void TAuxiliaryDBReader::ReadPlayed(TStationStubList& stubs, THistoryPreference selectionMethod,
                                    Integer limit) {
    // In SQLite, CROSS JOIN keeps history as the outer table, and the unary plus stops an index on
    // the order column from being chosen. LIMIT -1 returns every row.
    auto statement = PrepareAdHoc(
        QStringLiteral("SELECT stations.suid, name FROM [history] CROSS JOIN [stations] USING "
                       "(suid) WHERE [playcount] > 0 OR [lastplayed] > 0 ORDER BY +[%1] DESC, "
                       "[name] ASC LIMIT %2;")
            .arg(SelectionColumn(selectionMethod))
            .arg(limit));
    ReadStubs(statement.get(), stubs);
}

void TAuxiliaryDBReader::HistoryMenu(TStationStubList& stubs, THistoryPreference selectionMethod,
                                     Integer limit) {
    // Clamping here keeps a negative limit from meaning "all", which is left to PlayedStations
    // alone.
    ReadPlayed(stubs, selectionMethod, std::max<Integer>(limit, 0));
}

void TAuxiliaryDBReader::PlayedStations(TStationStubList& stubs,
                                        THistoryPreference selectionMethod) {
    ReadPlayed(stubs, selectionMethod, -1);
}

// ---------------------------------------------------------------------------------------------
// THeaderDBReader

THeaderDBReader::THeaderDBReader(TSQLiteDatabase* db) : TBaseDBReader(db, "THeaderDBReader") {
    // The key is matched with LIKE, so '%' or '_' in a key act as wildcards, and ValueOf returns
    // the first row found.
    FStmtHeaderLineFmt =
        PrepareStatement(QStringLiteral("SELECT [value] from [radio] WHERE ( [key] LIKE ? );"));
    FStmtHeaderAllKeys = PrepareStatement(QStringLiteral("SELECT [key] from [radio];"));
}

QString THeaderDBReader::ValueOf(const QString& key) {
    TStatementResetter resetter(FStmtHeaderLineFmt);
    FStmtHeaderLineFmt->BindText(1, key);
    // A missing key gives an empty string.
    return FStmtHeaderLineFmt->Step() ? FStmtHeaderLineFmt->ColumnText(0) : QString();
}

void THeaderDBReader::AllKeys(QStringList& strings) {
    ForEachRow(FStmtHeaderAllKeys, [&](TSQLiteStatement* s) { strings << s->ColumnText(0); });
}

TVersion THeaderDBReader::DBVersion() {
    return TVersion::Parse(ValueOf(hkDBVersion));
}

Cardinal THeaderDBReader::LastPlayedStationUID() {
    bool ok = false;
    // Surrounding whitespace is trimmed. A missing, non-numeric or out-of-range value gives 0, and
    // callers read 0 as no station.
    const Cardinal uid = ValueOf(hkLastStationUID).trimmed().toUInt(&ok);
    return ok ? uid : 0;
}

// ---------------------------------------------------------------------------------------------
// TRandomDBReader

TRandomDBReader::TRandomDBReader(TSQLiteDatabase* db) : TBaseDBReader(db, "TRandomDBReader") {}

// Draws UIDs uniformly from 1..MAX(suid); a draw that lands on a gap left by a deleted station
// misses. Worked example: with a maximum of 500, bounded(500) gives 0..499, which +1 turns into
// 1..500. After MaxDraws misses the result is 0.
Cardinal TRandomDBReader::RandomStationUID() {
    auto maxStmt = PrepareAdHoc(QStringLiteral("SELECT MAX( [suid] ) FROM [stations];"));
    auto existsStmt =
        PrepareAdHoc(QStringLiteral("SELECT [suid] FROM [stations] WHERE ( [suid] = ? );"));
    if (!maxStmt->Step())
        return 0;
    const Cardinal maxUID = maxStmt->ColumnCardinal(0);
    // The maximum has been read, so the statement is reset before the draws begin.
    maxStmt->Reset();
    QRandomGenerator* random = QRandomGenerator::global();
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const Cardinal candidate = (maxUID == 0 ? 0 : random->bounded(maxUID)) + 1;
        // The existence check is reset at the end of each draw, so the next draw can bind a new
        // candidate.
        TStatementResetter resetter(existsStmt.get());
        existsStmt->BindCardinal(1, candidate);
        if (existsStmt->Step())
            return candidate;
    }
    return 0;
}
