#include "clsRadioDBWriter.h"

#include "clsResultInfo.h"
#include "clsStation.h"
#include "clsUIDList.h"

// ---------------------------------------------------------------------------------------------
// TRadioDBHeaderWriter

TRadioDBHeaderWriter::TRadioDBHeaderWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBHeaderWriter") {
    FStmtHeaderLineInsertFmt =
        PrepareStatement(QStringLiteral("INSERT OR REPLACE INTO [radio] ( [key], [value] ) "
                                        "VALUES (?, ?);"));
}

void TRadioDBHeaderWriter::SetValueOf(THeaderKey key, const QString& value) {
    TStatementResetter resetter(FStmtHeaderLineInsertFmt);
    FStmtHeaderLineInsertFmt->BindText(1, HeaderKeyName(key));
    FStmtHeaderLineInsertFmt->BindText(2, value);
    FStmtHeaderLineInsertFmt->Step();
}

void TRadioDBHeaderWriter::SetValueOf(THeaderKey key, Integer value) {
    TStatementResetter resetter(FStmtHeaderLineInsertFmt);
    FStmtHeaderLineInsertFmt->BindText(1, HeaderKeyName(key));
    FStmtHeaderLineInsertFmt->BindInteger(2, value);
    FStmtHeaderLineInsertFmt->Step();
}

void TRadioDBHeaderWriter::DBVersion() {
    SetValueOf(hkDBVersion, CurrentDBVersion.ShortText());
}

void TRadioDBHeaderWriter::LastPlayedStationUID(Integer uid) {
    SetValueOf(hkLastStationUID, uid);
}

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
    const TUserStationInfo& info = station.UserInfo();
    s->BindCardinal(1, station.UID());
    s->BindText(2, info.Memo());
    s->BindInteger(3, info.Rating());
    s->BindInteger(4, FavoriteFlagValue(info.IsFavorite()));
    s->Execute();
}

// The same for the station's history and five placeholders.
void WriteHistory(TSQLiteStatement* s, const TStation& station) {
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
    FStmtInsertUserInfoFmt = PrepareStatement(
        QStringLiteral("INSERT OR REPLACE INTO [user] ( [suid], [memo], [rating], [isfavorite] ) "
                       "VALUES ( ?, ?, ?, ? );"));
    FStmtInsertHistoryFmt = PrepareStatement(
        QStringLiteral("INSERT OR REPLACE INTO [history] ( [suid], [lastplayed], [playcount], "
                       "[playtime], [lastvolume] ) VALUES ( ?, ?, ?, ?, ? );"));
    FStmtUpdateSourceErrorFmt = PrepareStatement(
        QStringLiteral("UPDATE [sources] SET errcount=?, result=?, errcode=? WHERE [srcuid] = ?;"));
}

void TRadioDBStationWriter::UserInfo(const TStation& station) {
    WriteUserInfo(FStmtInsertUserInfoFmt, station);
}

void TRadioDBStationWriter::History(const TStation& station) {
    WriteHistory(FStmtInsertHistoryFmt, station);
}

void TRadioDBStationWriter::SourceError(const TSource& source, const TResultInfo& resultInfo) {
    TSQLiteStatement* s = FStmtUpdateSourceErrorFmt;
    TStatementResetter resetter(s);
    s->BindInteger(1, source.ErrorCount());
    s->BindInteger(2, TaskResultToInteger(resultInfo.TaskResult()));
    s->BindInteger(3, resultInfo.ErrorCode());
    s->BindCardinal(4, source.UID());
    s->Step();
}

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

void TRadioDBDropWriter::DropFor(TSQLiteStatement* statement, Cardinal uid) {
    TStatementResetter resetter(statement);
    statement->BindCardinal(1, uid);
    statement->Step();
}

void TRadioDBDropWriter::StationComplete(Cardinal uid) {
    RunInTransaction(FDB, [&] {
        StationSources(uid);
        StationUserInfo(uid);
        StationHistory(uid);
        StationCache(uid);
        StationMain(uid);
    });
}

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
    FStmtDropSourcesWithPermErrors = PrepareStatement(
        QStringLiteral("DELETE FROM [sources] WHERE [result] IN (1, 2, 3, 4, 5);"));
    FStmtDropExtraTable = PrepareStatement(QStringLiteral("DROP TABLE IF EXISTS [extra];"));
}

// ---------------------------------------------------------------------------------------------
// TDistribRadioDBStationWriter

TDistribRadioDBStationWriter::TDistribRadioDBStationWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TDistribRadioDBStationWriter") {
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

void TDistribRadioDBStationWriter::StationComplete(const TStation& station) {
    RunInTransaction(FDB, [&] {
        StationMain(station);
        StationSources(station);
        StationUserInfo(station);
        StationHistory(station);
        StationCache(station);
    });
}
