/*
 * Writes the catalogue: header key/value lines; a station's user data, history and source errors;
 * removal of stations and their dependent rows; maintenance deletions; full inserts of new
 * stations; and edits of stored ones. Each writer prepares its fixed statements once in its
 * constructor through PrepareStatement, then binds and steps them per call, with a
 * TStatementResetter resetting the statement when the call leaves. Operations that touch several
 * rows run inside RunInTransaction on the shared connection. The edit writer owns a station writer
 * and a full-insert writer on the same connection, uses them for favourites and for new stations,
 * and writes main-row, cache and source changes itself.
 */
#include "clsRadioDBWriter.h"

#include "clsResultInfo.h"
#include "clsStation.h"
#include "clsUIDList.h"

// ---------------------------------------------------------------------------------------------
// TRadioDBHeaderWriter

TRadioDBHeaderWriter::TRadioDBHeaderWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBHeaderWriter") {
    // INSERT OR REPLACE replaces any row it conflicts with, so one statement serves both the first
    // write of a key and later ones.
    FStmtHeaderLineInsertFmt =
        PrepareStatement(QStringLiteral("INSERT OR REPLACE INTO [radio] ( [key], [value] ) "
                                        "VALUES (?, ?);"));
}

// Binds the key's stored name and the text value, then steps once; the resetter clears the
// statement when the call leaves, also when Step raises.
void TRadioDBHeaderWriter::SetValueOf(THeaderKey key, const QString& value) {
    TStatementResetter resetter(FStmtHeaderLineInsertFmt);
    FStmtHeaderLineInsertFmt->BindText(1, HeaderKeyName(key));
    FStmtHeaderLineInsertFmt->BindText(2, value);
    FStmtHeaderLineInsertFmt->Step();
}

// The value is bound as an integer rather than as text.
void TRadioDBHeaderWriter::SetValueOf(THeaderKey key, Integer value) {
    TStatementResetter resetter(FStmtHeaderLineInsertFmt);
    FStmtHeaderLineInsertFmt->BindText(1, HeaderKeyName(key));
    FStmtHeaderLineInsertFmt->BindInteger(2, value);
    FStmtHeaderLineInsertFmt->Step();
}

void TRadioDBHeaderWriter::DBVersion() {
    SetValueOf(hkDBVersion, CurrentDBVersion.ShortText());
}

// Writing 0 gives the same state that WriteDefaultValues sets.
void TRadioDBHeaderWriter::LastPlayedStationUID(Integer uid) {
    SetValueOf(hkLastStationUID, uid);
}

// Now is read once before the loop, so the created and updated dates get identical text. Every
// header key goes through the switch inside one transaction.
void TRadioDBHeaderWriter::WriteDefaultValues() {
    const QString now = DateTimeToHeaderStr(Now());
    RunInTransaction(FDB, [&] {
        for (THeaderKey key : AllHeaderKeys()) {
            switch (key) {
            case hkDatabaseID:
                SetValueOf(key, QString::fromUtf16(DefaultDatabaseID));
                break;
            case hkDateCreated:
            case hkDateUpdated:
                SetValueOf(key, now);
                break;
            case hkDBVersion:
                DBVersion();
                break;
            case hkNote:
                SetValueOf(key, QString::fromUtf16(DefaultDatabaseNote));
                break;
            case hkLastStationUID:
                // The explicit Integer(0) selects the integer overload of SetValueOf.
                SetValueOf(key, Integer(0));
                break;
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Shared bindings of the user and history rows

namespace {

// Binds the station's user data to the four placeholders of `s` and runs it once.
void WriteUserInfo(TSQLiteStatement* s, const TStation& station) {
    // The placeholders must be in the order suid, memo, rating, favourite flag; both the replacing
    // statement and the plain-insert statement list them this way.
    const TUserStationInfo& info = station.UserInfo();
    s->BindCardinal(1, station.UID());
    s->BindText(2, info.Memo());
    s->BindInteger(3, info.Rating());
    s->BindInteger(4, FavoriteFlagValue(info.IsFavorite()));
    s->Execute();
}

// The same for the station's history and five placeholders.
void WriteHistory(TSQLiteStatement* s, const TStation& station) {
    // The placeholders are suid, last played, play count, play time and last volume; the volume is
    // stored in its packed integer form.
    const TStationHistory& history = station.History();
    s->BindCardinal(1, station.UID());
    s->BindDouble(2, history.LastPlayed());
    s->BindInteger(3, history.PlayCount());
    s->BindInteger(4, history.PlayTime());
    s->BindCardinal(5, history.LastVolume().Packed());
    s->Execute();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TRadioDBStationWriter

TRadioDBStationWriter::TRadioDBStationWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBStationWriter") {
    // The user and history rows are written whole from the station object, replacing any
    // conflicting row.
    FStmtInsertUserInfoFmt = PrepareStatement(
        QStringLiteral("INSERT OR REPLACE INTO [user] ( [suid], [memo], [rating], [isfavorite] ) "
                       "VALUES ( ?, ?, ?, ? );"));
    FStmtInsertHistoryFmt = PrepareStatement(
        QStringLiteral("INSERT OR REPLACE INTO [history] ( [suid], [lastplayed], [playcount], "
                       "[playtime], [lastvolume] ) VALUES ( ?, ?, ?, ?, ? );"));
    // Only the three error columns change, and the row is found by the source's own UID alone.
    FStmtUpdateSourceErrorFmt = PrepareStatement(
        QStringLiteral("UPDATE [sources] SET errcount=?, result=?, errcode=? WHERE [srcuid] = ?;"));
}

void TRadioDBStationWriter::UserInfo(const TStation& station) {
    WriteUserInfo(FStmtInsertUserInfoFmt, station);
}

void TRadioDBStationWriter::History(const TStation& station) {
    WriteHistory(FStmtInsertHistoryFmt, station);
}

// Copies the source's error count and the result and code of the last task into its row; a UID
// with no row updates nothing.
void TRadioDBStationWriter::SourceError(const TSource& source, const TResultInfo& resultInfo) {
    TSQLiteStatement* s = FStmtUpdateSourceErrorFmt;
    TStatementResetter resetter(s);
    s->BindInteger(1, source.ErrorCount());
    s->BindInteger(2, TaskResultToInteger(resultInfo.TaskResult()));
    s->BindInteger(3, resultInfo.ErrorCode());
    s->BindCardinal(4, source.UID());
    s->Step();
}

// Only a station already stored may be changed. Each changed field marks only the first table
// group that contains it. Any number of changes in one group therefore lead to a single row write,
// and that write takes the whole user or history row from the station, not just the changed
// fields.
void TRadioDBStationWriter::StationChanges(const TStation& station, TStationFields changedFields) {
    if (!station.StoredInDB())
        throw ERadioDBError(QStringLiteral("TRadioDBStationWriter.StationChanges: Station has "
                                           "not yet been stored in the database."));
    const auto& groups = FieldTableGroups();
    std::array<bool, FieldTableGroupCount> marked{};
    for (int f = 0; f < StationFieldCount; ++f) {
        if (!changedFields.Contains(TStationField(f)))
            continue;
        for (int g = 0; g < FieldTableGroupCount; ++g) {
            if (groups[std::size_t(g)].Contains(TStationField(f))) {
                marked[std::size_t(g)] = true;
                break;
            }
        }
    }
    RunInTransaction(FDB, [&] {
        // Main-row and source fields have no writing operation and are passed over.
        if (marked[std::size_t(ftgUser)])
            UserInfo(station);
        if (marked[std::size_t(ftgHistory)])
            History(station);
    });
}

// ---------------------------------------------------------------------------------------------
// TRadioDBDropWriter

TRadioDBDropWriter::TRadioDBDropWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBDropWriter") {
    // Each drop statement removes one table's rows for one station UID, while the two clear
    // statements below empty the user and history tables for all stations.
    FStmtDropStationMainFmt =
        PrepareStatement(QStringLiteral("DELETE FROM [stations] WHERE [suid] = ?;"));
    FStmtDropStationSourcesFmt =
        PrepareStatement(QStringLiteral("DELETE FROM [sources] WHERE [suid] = ?;"));
    FStmtDropStationUserFmt =
        PrepareStatement(QStringLiteral("DELETE FROM [user] WHERE [suid] = ?;"));
    FStmtDropStationHistoryFmt =
        PrepareStatement(QStringLiteral("DELETE FROM [history] WHERE [suid] = ?;"));
    FStmtDropStationCacheFmt =
        PrepareStatement(QStringLiteral("DELETE FROM [cache] WHERE [suid] = ?;"));
    FStmtClearUserData = PrepareStatement(QStringLiteral("DELETE FROM [user];"));
    FStmtClearHistoryData = PrepareStatement(QStringLiteral("DELETE FROM [history];"));
}

// Binds `uid` to the single placeholder and steps once; a UID with no rows deletes nothing.
void TRadioDBDropWriter::DropFor(TSQLiteStatement* statement, Cardinal uid) {
    TStatementResetter resetter(statement);
    statement->BindCardinal(1, uid);
    statement->Step();
}

// Dependent rows go first and the main row last, all five deletions within one transaction.
void TRadioDBDropWriter::StationComplete(Cardinal uid) {
    RunInTransaction(FDB, [&] {
        StationSources(uid);
        StationUserInfo(uid);
        StationHistory(uid);
        StationCache(uid);
        StationMain(uid);
    });
}

// Every UID of the list, duplicates included, goes through StationComplete, so a repeated UID
// finds no rows left. Each StationComplete opens its own RunInTransaction inside this one.
void TRadioDBDropWriter::StationsFromUIDList(const TUIDList& uidList) {
    RunInTransaction(FDB, [&] {
        for (Cardinal uid : uidList)
            StationComplete(uid);
    });
}

// ---------------------------------------------------------------------------------------------
// TRadioDBMaintenanceWriter

TRadioDBMaintenanceWriter::TRadioDBMaintenanceWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBMaintenanceWriter") {
    // Removes every source row, of all stations at once, whose stored result is one of the listed
    // codes. IF EXISTS lets the table drop succeed when [extra] is already gone.
    FStmtDropSourcesWithPermErrors = PrepareStatement(
        QStringLiteral("DELETE FROM [sources] WHERE [result] IN (1, 2, 3, 4, 5);"));
    FStmtDropExtraTable = PrepareStatement(QStringLiteral("DROP TABLE IF EXISTS [extra];"));
}

// ---------------------------------------------------------------------------------------------
// TDistribRadioDBStationWriter

TDistribRadioDBStationWriter::TDistribRadioDBStationWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TDistribRadioDBStationWriter") {
    // Plain INSERT statements, unlike the station writer's replacing ones; the main-row columns
    // after [suid] follow the same order as MainRowColumns.
    FStmtDistribDBWriteStationMain = PrepareStatement(QStringLiteral(
        "INSERT INTO [stations] ( [suid], [name], [url], [tagline], [genre], [region], "
        "[country], [language], [network], [city], [area], [status], [usermode], [dateadded] ) "
        "VALUES ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? );"));
    FStmtDistribDBWriteStationUserInfo = PrepareStatement(
        QStringLiteral("INSERT INTO [user] ( [suid], [memo], [rating], [isfavorite] ) VALUES ( "
                       "?, ?, ?, ? );"));
    FStmtDistribDBWriteStationHistory = PrepareStatement(
        QStringLiteral("INSERT INTO [history] ( [suid], [lastplayed], [playcount], [playtime], "
                       "[lastvolume] ) VALUES ( ?, ?, ?, ?, ? );"));
    FStmtDistribDBWriteStationCache = PrepareStatement(
        QStringLiteral("INSERT INTO [cache] ( [suid], [cachedata] ) VALUES ( ?, ? );"));
    FStmtDistribDBWriteSource = PrepareStatement(QStringLiteral(
        "INSERT INTO [sources] ( [srcuid], [suid], [location], [bitrate], [errcount], [result], "
        "[errcode] ) VALUES ( ?, ?, ?, ?, ?, ?, ? );"));
}

// Binds the UID, then the thirteen main-row columns in the INSERT's order; status and user mode go
// in as their integer values and the date added as a double.
void TDistribRadioDBStationWriter::StationMain(const TStation& station) {
    TSQLiteStatement* s = FStmtDistribDBWriteStationMain;
    TStatementResetter resetter(s);
    s->BindCardinal(1, station.UID());
    s->BindText(2, station.Name());
    s->BindText(3, station.Website());
    s->BindText(4, station.Tagline());
    s->BindText(5, station.Genre());
    s->BindText(6, station.Region());
    s->BindText(7, station.Country());
    s->BindText(8, station.Language());
    s->BindText(9, station.Network());
    s->BindText(10, station.City());
    s->BindText(11, station.Area());
    s->BindInteger(12, Integer(station.Status()));
    s->BindInteger(13, Integer(station.UserMode()));
    s->BindDouble(14, station.DateAdded());
    s->Step();
}

// Writes one row per source in list order, each owned by the station's UID. Error count, result
// and code are written as 0, trOK and 0, whatever the source object holds. The resetter lives
// inside the loop body, so the statement is reset before each next binding.
void TDistribRadioDBStationWriter::StationSources(const TStation& station) {
    TSQLiteStatement* s = FStmtDistribDBWriteSource;
    const TSourceList& sources = station.Sources();
    for (Integer i = 0; i < sources.Count(); ++i) {
        const TSource& source = sources[i];
        TStatementResetter resetter(s);
        s->BindCardinal(1, source.UID());
        s->BindCardinal(2, station.UID());
        s->BindText(3, source.Location());
        s->BindInteger(4, source.Bitrate());
        s->BindInteger(5, 0);
        s->BindInteger(6, TaskResultToInteger(trOK));
        s->BindInteger(7, 0);
        s->Step();
    }
}

void TDistribRadioDBStationWriter::StationUserInfo(const TStation& station) {
    WriteUserInfo(FStmtDistribDBWriteStationUserInfo, station);
}

void TDistribRadioDBStationWriter::StationHistory(const TStation& station) {
    WriteHistory(FStmtDistribDBWriteStationHistory, station);
}

void TDistribRadioDBStationWriter::StationCache(const TStation& station) {
    TSQLiteStatement* s = FStmtDistribDBWriteStationCache;
    TStatementResetter resetter(s);
    s->BindCardinal(1, station.UID());
    s->BindText(2, station.CacheText());
    s->Step();
}

// Writes the main row first, then sources, user data, history and cache, all in one transaction.
void TDistribRadioDBStationWriter::StationComplete(const TStation& station) {
    RunInTransaction(FDB, [&] {
        StationMain(station);
        StationSources(station);
        StationUserInfo(station);
        StationHistory(station);
        StationCache(station);
    });
}

// ---------------------------------------------------------------------------------------------
// TRadioDBStationEditWriter

namespace {

// The main-row fields a user edits.
constexpr TStationField EditableMainFields[] = {sfName,    sfWebsite,  sfTagline, sfGenre,
                                                sfNetwork, sfLanguage, sfRegion,  sfCountry,
                                                sfArea,    sfCity};

// Gives the text of one editable main-row field. Any field not matched, including fields outside
// EditableMainFields, falls to the default and yields the city, so only the listed fields give
// their own text.
const QString& MainFieldText(const TStation& station, TStationField field) {
    switch (field) {
    case sfName:
        return station.Name();
    case sfWebsite:
        return station.Website();
    case sfTagline:
        return station.Tagline();
    case sfGenre:
        return station.Genre();
    case sfNetwork:
        return station.Network();
    case sfLanguage:
        return station.Language();
    case sfRegion:
        return station.Region();
    case sfCountry:
        return station.Country();
    case sfArea:
        return station.Area();
    default:
        return station.City();
    }
}

// Two lists are equal only with the same length and, position by position, the same UID, location
// and bitrate. Error counts are not compared, and the same sources in another order count as
// different.
bool SameSources(const TSourceList& a, const TSourceList& b) {
    if (a.Count() != b.Count())
        return false;
    for (Integer i = 0; i < a.Count(); ++i)
        if (a[i].UID() != b[i].UID() || a[i].Location() != b[i].Location() ||
            a[i].Bitrate() != b[i].Bitrate())
            return false;
    return true;
}

} // namespace

// The owned station writer and full-insert writer share this connection but prepare their own
// statements.
TRadioDBStationEditWriter::TRadioDBStationEditWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBStationEditWriter"),
      FStationWriter(std::make_unique<TRadioDBStationWriter>(db)),
      FDistribWriter(std::make_unique<TDistribRadioDBStationWriter>(db)) {
    // COALESCE turns an empty table into 0, so the first UID handed out is 1.
    FStmtMaxStationUID =
        PrepareStatement(QStringLiteral("SELECT COALESCE( MAX( [suid] ), 0 ) FROM [stations];"));
    FStmtMaxSourceUID =
        PrepareStatement(QStringLiteral("SELECT COALESCE( MAX( [srcuid] ), 0 ) FROM [sources];"));
    FStmtUpdateStationMain = PrepareStatement(QStringLiteral(
        "UPDATE [stations] SET [name] = ?, [url] = ?, [tagline] = ?, [genre] = ?, [region] = ?, "
        "[country] = ?, [language] = ?, [network] = ?, [city] = ?, [area] = ?, [usermode] = ? "
        "WHERE [suid] = ?;"));
    FStmtReplaceCache = PrepareStatement(
        QStringLiteral("INSERT OR REPLACE INTO [cache] ( [suid], [cachedata] ) VALUES ( ?, ? );"));
    // The SQL itself writes result and error code 0 for new and updated sources. Updates and
    // deletes match both the source UID and the station UID, so a source of another station is
    // never touched.
    FStmtInsertSource = PrepareStatement(QStringLiteral(
        "INSERT INTO [sources] ( [srcuid], [suid], [location], [bitrate], [errcount], [result], "
        "[errcode] ) VALUES ( ?, ?, ?, ?, ?, 0, 0 );"));
    FStmtUpdateSource = PrepareStatement(QStringLiteral(
        "UPDATE [sources] SET [location] = ?, [bitrate] = ?, [errcount] = ?, [result] = 0, "
        "[errcode] = 0 WHERE [srcuid] = ? AND [suid] = ?;"));
    FStmtDeleteSource = PrepareStatement(
        QStringLiteral("DELETE FROM [sources] WHERE [srcuid] = ? AND [suid] = ?;"));
}

TRadioDBStationEditWriter::~TRadioDBStationEditWriter() = default;

// Gives one above the largest stored station UID: with UIDs 3, 8 and 41 stored it returns 42, and
// with none it returns 1.
Cardinal TRadioDBStationEditWriter::NextStationUID() {
    return Cardinal(SelectInteger(FStmtMaxStationUID)) + 1;
}

Cardinal TRadioDBStationEditWriter::NextSourceUID() {
    return Cardinal(SelectInteger(FStmtMaxSourceUID)) + 1;
}

// Compares the ten editable main fields, the favourite flag and the source lists; memo, rating and
// history are not compared. Any source difference is reported through the sfSourceCount flag
// alone.
TStationFields TRadioDBStationEditWriter::ChangedFields(const TStation& stored,
                                                        const TStation& edited) {
    TStationFields changed;
    for (TStationField field : EditableMainFields)
        if (MainFieldText(stored, field) != MainFieldText(edited, field))
            changed.Include(field);
    if (stored.UserInfo().IsFavorite() != edited.UserInfo().IsFavorite())
        changed.Include(sfIsFavorite);
    if (!SameSources(stored.Sources(), edited.Sources()))
        changed.Include(sfSourceCount);
    return changed;
}

// Refuses a station that is already stored. The new station UID and the first source UID are taken
// inside the same transaction that writes the rows.
Cardinal TRadioDBStationEditWriter::AddStation(TStation& station) {
    if (station.StoredInDB())
        throw ERadioDBError(
            QStringLiteral("TRadioDBStationEditWriter.AddStation: Station is already stored."));
    RunInTransaction(FDB, [&] {
        const Cardinal uid = NextStationUID();
        Cardinal srcuid = NextSourceUID();
        // A fresh copy is written instead of the caller's object. It gets user mode umAdded,
        // status ssNormal and the current time, and only the text fields, user data and sources
        // are copied over, so the caller's history is not copied.
        TStation stored(uid);
        stored.SetName(station.Name());
        stored.SetWebsite(station.Website());
        stored.SetTagline(station.Tagline());
        stored.SetGenre(station.Genre());
        stored.SetNetwork(station.Network());
        stored.SetLanguage(station.Language());
        stored.SetRegion(station.Region());
        stored.SetCountry(station.Country());
        stored.SetArea(station.Area());
        stored.SetCity(station.City());
        stored.SetUserMode(umAdded);
        stored.SetStatus(ssNormal);
        stored.SetDateAdded(Now());
        stored.UserInfo().SetIsFavorite(station.UserInfo().IsFavorite());
        stored.UserInfo().SetMemo(station.UserInfo().Memo());
        stored.UserInfo().SetRating(station.UserInfo().Rating());
        // Sources are numbered on from the next free source UID: with a largest stored source UID
        // of 90 and three sources, they get 91, 92 and 93.
        for (Integer i = 0; i < station.Sources().Count(); ++i) {
            const TSource& source = station.Sources()[i];
            stored.Sources().DirectAdd(srcuid++, source.Location(), source.Bitrate(), 0);
        }
        FDistribWriter->StationComplete(stored);
        // The caller's station becomes the stored one.
        station.SetUID(uid);
        station.SetUserMode(umAdded);
        station.SetDateAdded(stored.DateAdded());
        // The caller's sources are replaced so they carry the stored UIDs; this happens only after
        // StationComplete has returned.
        station.Sources().Clear();
        for (Integer i = 0; i < stored.Sources().Count(); ++i) {
            const TSource& source = stored.Sources()[i];
            station.Sources().DirectAdd(source.UID(), source.Location(), source.Bitrate(), 0);
        }
    });
    return station.UID();
}

// Throws when the stored station is not in the database or when the two UIDs differ, with the same
// message in both cases. Returns false, writing nothing, when ChangedFields finds no difference.
bool TRadioDBStationEditWriter::StationEdit(const TStation& stored, TStation& edited) {
    if (!stored.StoredInDB() || stored.UID() != edited.UID())
        throw ERadioDBError(QStringLiteral("TRadioDBStationEditWriter.StationEdit: Station has "
                                           "not yet been stored in the database."));
    const TStationFields changed = ChangedFields(stored, edited);
    if (changed.IsEmpty())
        return false;
    bool mainChanged = false;
    for (TStationField field : EditableMainFields)
        mainChanged = mainChanged || changed.Contains(field);
    RunInTransaction(FDB, [&] {
        if (mainChanged) {
            // A built-in or updated station becomes edited once its main row changes, while other
            // modes, such as added, stay as they are. The mode is set on `edited` before
            // UpdateMain binds it, and the cache is rewritten with every main-row change.
            if (edited.UserMode() == umBuiltIn || edited.UserMode() == umUpdated)
                edited.SetUserMode(umEdited);
            UpdateMain(edited);
            UpdateCache(edited);
        }
        // The favourite goes through the station writer, which writes the whole user row from
        // `edited`, memo and rating included.
        if (changed.Contains(sfIsFavorite))
            FStationWriter->StationChanges(edited, {sfIsFavorite});
        if (changed.Contains(sfSourceCount))
            WriteSources(stored, edited);
    });
    return true;
}

// Rewrites the ten text fields and the user mode, found by UID; status and date added keep their
// stored values. The bind order follows the SQL, not EditableMainFields.
void TRadioDBStationEditWriter::UpdateMain(const TStation& station) {
    TSQLiteStatement* s = FStmtUpdateStationMain;
    TStatementResetter resetter(s);
    s->BindText(1, station.Name());
    s->BindText(2, station.Website());
    s->BindText(3, station.Tagline());
    s->BindText(4, station.Genre());
    s->BindText(5, station.Region());
    s->BindText(6, station.Country());
    s->BindText(7, station.Language());
    s->BindText(8, station.Network());
    s->BindText(9, station.City());
    s->BindText(10, station.Area());
    s->BindInteger(11, Integer(station.UserMode()));
    s->BindCardinal(12, station.UID());
    s->Step();
}

// Writes the station's cache text, replacing any conflicting row.
void TRadioDBStationEditWriter::UpdateCache(const TStation& station) {
    TStatementResetter resetter(FStmtReplaceCache);
    FStmtReplaceCache->BindCardinal(1, station.UID());
    FStmtReplaceCache->BindText(2, station.CacheText());
    FStmtReplaceCache->Step();
}

// Binds the source's own UID and error count; result and error code come as 0 from the SQL.
void TRadioDBStationEditWriter::InsertSource(Cardinal stationUID, const TSource& source) {
    TSQLiteStatement* s = FStmtInsertSource;
    TStatementResetter resetter(s);
    s->BindCardinal(1, source.UID());
    s->BindCardinal(2, stationUID);
    s->BindText(3, source.Location());
    s->BindInteger(4, source.Bitrate());
    s->BindInteger(5, source.ErrorCount());
    s->Step();
}

// Brings this station's source rows in line with the edited list, then replaces the edited list
// with the written sources. `edited` thus ends with the UIDs and error counts now in the file.
void TRadioDBStationEditWriter::WriteSources(const TStation& stored, TStation& edited) {
    const Cardinal suid = stored.UID();
    const TSourceList& before = stored.Sources();
    TSourceList& after = edited.Sources();
    // Finds a stored source by UID; UID 0 marks a new source and never matches.
    auto storedSource = [&](Cardinal uid) -> const TSource* {
        for (Integer i = 0; uid != 0 && i < before.Count(); ++i)
            if (before[i].UID() == uid)
                return &before[i];
        return nullptr;
    };
    auto remove = [&](Cardinal uid) {
        TStatementResetter resetter(FStmtDeleteSource);
        FStmtDeleteSource->BindCardinal(1, uid);
        FStmtDeleteSource->BindCardinal(2, suid);
        FStmtDeleteSource->Step();
    };
    // Sources are read back in the order of their UIDs. When the kept sources still ascend and
    // new ones only follow them, the rows are changed in place; otherwise every source is
    // numbered anew in its new place.
    bool inPlace = true;
    bool seenNew = false;
    Cardinal last = 0;
    // With stored UIDs 5, 7 and 9, an edited list 5, 9, 0 stays in place. Each of 9, 5
    // (descending), 5, 0, 9 (new before kept), 5, 5 (duplicate) or an unknown UID 6 clears
    // inPlace.
    for (Integer i = 0; i < after.Count(); ++i) {
        const Cardinal uid = after[i].UID();
        if (uid == 0) {
            seenNew = true;
            continue;
        }
        if (!storedSource(uid) || uid <= last || seenNew)
            inPlace = false;
        last = uid;
    }
    // New UIDs are taken before the deletions, so that no UID of this station's old sources
    // comes back for another address.
    Cardinal next = NextSourceUID();
    // Deletions first, so that an address moved from one source to another stays unique.
    for (Integer i = 0; i < before.Count(); ++i) {
        // A stored source is deleted when no edited source has its UID; when the rows are
        // renumbered, every stored source is deleted.
        bool kept = false;
        for (Integer j = 0; j < after.Count(); ++j)
            kept = kept || after[j].UID() == before[i].UID();
        if (!kept || !inPlace)
            remove(before[i].UID());
    }
    std::vector<std::unique_ptr<TSource>> result;
    for (Integer i = 0; i < after.Count(); ++i) {
        const TSource& source = after[i];
        const TSource* old = storedSource(source.UID());
        // An address counts as kept only when the UID is a stored one and its location is
        // unchanged.
        const bool sameAddress = old && old->Location() == source.Location();
        // A new address starts without errors.
        const Integer errors = sameAddress ? old->ErrorCount() : 0;
        // A kept source keeps its UID only in place; new or renumbered sources take consecutive
        // UIDs from `next`. For example, with a largest source UID of 11 and two new sources, they
        // get 12 and 13.
        auto written = std::make_unique<TSource>(old && inPlace ? source.UID() : next++);
        written->SetLocation(source.Location());
        written->SetBitrate(source.Bitrate());
        written->SetErrorCount(errors);
        // New or renumbered sources are inserted. A kept source in place is updated only when its
        // location or bitrate changed, and that update also resets its result and error code; an
        // unchanged one is left alone.
        if (!old || !inPlace) {
            InsertSource(suid, *written);
        } else if (!sameAddress || old->Bitrate() != source.Bitrate()) {
            TStatementResetter resetter(FStmtUpdateSource);
            FStmtUpdateSource->BindText(1, source.Location());
            FStmtUpdateSource->BindInteger(2, source.Bitrate());
            FStmtUpdateSource->BindInteger(3, errors);
            FStmtUpdateSource->BindCardinal(4, source.UID());
            FStmtUpdateSource->BindCardinal(5, suid);
            FStmtUpdateSource->Step();
        }
        result.push_back(std::move(written));
    }
    // The written objects replace the edited ones, so any other state held by the edited sources
    // is not carried over.
    after.Clear();
    for (auto& source : result)
        after.DirectAdd(std::move(source));
}
