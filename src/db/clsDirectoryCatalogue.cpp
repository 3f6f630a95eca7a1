/*
 * Keeps the catalogue in step with the community station directory. Every statement is prepared
 * once in the constructor, after EnsureTables has created the directory tables they read.
 * ApplyBatch runs ApplyOne for each directory station inside one transaction. ApplyOne finds the
 * catalogue station by its stored link or by stream address, then either updates it
 * (UpdateStation, then AddSources), adds it (AddStation), or leaves it unlinked. After that it
 * replaces the station's directory addresses and upserts the link row. Each reused statement is
 * wrapped in a TStatementResetter, so it can be bound again on the next call.
 */
#include "clsDirectoryCatalogue.h"

#include "clsDirectoryStationRecord.h"
#include "clsSource.h"
#include "clsSqlite.h"
#include "glbDateTime.h"

#include <QSet>

#include <sqlite3.h>

namespace {

const QString LastChangeKey = QStringLiteral("lastchangeuuid");

} // namespace

// IF NOT EXISTS makes this safe to call on every open. The suid index serves the lookups by
// catalogue station in StationUuidOf, IsFailing and MarkReportedFailing.
void TDirectoryCatalogue::EnsureTables(TSQLiteDatabase* db) {
    db->ExecSQL(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS [qr_directory_station] ([stationuuid] TEXT PRIMARY KEY NOT "
        "NULL, [suid] INTEGER, [changeuuid] TEXT, [lastcheckok] INTEGER, [votes] INTEGER, "
        "[clickcount] INTEGER, [codec] TEXT, [bitrate] INTEGER, [hls] INTEGER, [favicon] TEXT, "
        "[lastchangetime] TEXT);"));
    db->ExecSQL(QStringLiteral("CREATE INDEX IF NOT EXISTS [ix_qr_directory_station_suid] ON "
                               "[qr_directory_station] ([suid]);"));
    db->ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS [qr_directory_state] ([key] TEXT "
                               "PRIMARY KEY NOT NULL, [value] TEXT);"));
    // The stream addresses the directory gave for each linked station.
    db->ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS [qr_directory_source] ([location] "
                               "TEXT PRIMARY KEY NOT NULL, [stationuuid] TEXT NOT NULL);"));
}

void TDirectoryCatalogue::MarkReportedFailing(TSQLiteDatabase* db, Cardinal suid,
                                              TSourceList& sources) {
    // With no sources, nothing needs marking and the database is not queried.
    if (sources.Count() == 0)
        return;
    {
        auto exists = db->Prepare(QStringLiteral(
            "SELECT COUNT(*) FROM [sqlite_master] WHERE [type] = 'table' AND [name] IN "
            "('qr_directory_source', 'qr_directory_station');"));
        // Both tables must exist (a count of exactly 2), because a catalogue never opened through
        // this class has neither and the join below would fail to prepare.
        if (!exists->Step() || exists->ColumnInteger(0) != 2)
            return;
    }
    auto failing = db->Prepare(QStringLiteral(
        "SELECT a.[location] FROM [qr_directory_source] a JOIN [qr_directory_station] d ON "
        "d.[stationuuid] = a.[stationuuid] WHERE d.[suid] = ? AND d.[lastcheckok] = 0;"));
    failing->BindCardinal(1, suid);
    QSet<QString> addresses;
    while (failing->Step())
        addresses.insert(failing->ColumnText(0));
    // Every source is set, both true and false, so a flag left over from an earlier check is
    // cleared when its address is no longer reported failing.
    for (Integer i = 0; i < sources.Count(); ++i)
        sources[i].SetReportedFailing(addresses.contains(sources[i].Location()));
}

TDirectoryCatalogue::TDirectoryCatalogue(TSQLiteDatabase* db) : FDB(db) {
    // The tables must exist before the prepares below, since preparing a statement on a missing
    // table fails.
    EnsureTables(db);
    auto prepare = [db](const char* sql) { return db->Prepare(QString::fromUtf8(sql)); };
    FLinkOf = prepare("SELECT [suid] FROM [qr_directory_station] WHERE [stationuuid] = ?;");
    FUuidOf = prepare("SELECT [stationuuid] FROM [qr_directory_station] WHERE [suid] = ?;");
    FFailing = prepare("SELECT [lastcheckok] FROM [qr_directory_station] WHERE [suid] = ?;");
    FDropAddresses = prepare("DELETE FROM [qr_directory_source] WHERE [stationuuid] = ?;");
    FAddAddress = prepare("INSERT OR REPLACE INTO [qr_directory_source] ([location], "
                          "[stationuuid]) VALUES (?, ?);");
    FFindSource = prepare("SELECT [suid] FROM [sources] WHERE [location] = ? LIMIT 1;");
    FStation = prepare("SELECT [name], [genre], [url], [usermode], [tagline], [region], "
                       "[country], [language], [network], [city], [area] FROM [stations] "
                       "WHERE [suid] = ?;");
    FUpdateStation = prepare("UPDATE [stations] SET [name] = ?, [genre] = ?, [url] = ?, "
                             "[usermode] = ? WHERE [suid] = ?;");
    FUpdateCache = prepare("INSERT OR REPLACE INTO [cache] ([suid], [cachedata]) VALUES (?, ?);");
    FAddSource = prepare("INSERT OR IGNORE INTO [sources] ([srcuid], [suid], [location], "
                         "[bitrate], [errcount], [result], [errcode]) VALUES (?, ?, ?, ?, 0, 0, "
                         "0);");
    FMaxSource = prepare("SELECT COALESCE(MAX([srcuid]), 0) FROM [sources];");
    FMaxStation = prepare("SELECT COALESCE(MAX([suid]), 0) FROM [stations];");
    FUpsertLink = prepare(
        "INSERT OR REPLACE INTO [qr_directory_station] ([stationuuid], [suid], [changeuuid], "
        "[lastcheckok], [votes], [clickcount], [codec], [bitrate], [hls], [favicon], "
        "[lastchangetime]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    FSetState = prepare("INSERT OR REPLACE INTO [qr_directory_state] ([key], [value]) VALUES "
                        "(?, ?);");
    FGetState = prepare("SELECT [value] FROM [qr_directory_state] WHERE [key] = ?;");
    FAddMain = prepare("INSERT INTO [stations] ([suid], [name], [url], [tagline], [genre], "
                       "[region], [country], [language], [network], [city], [area], [status], "
                       "[usermode], [dateadded]) VALUES (?, ?, ?, '', ?, '', ?, ?, '', '', ?, "
                       "?, ?, ?);");
    FAddUser = prepare("INSERT OR IGNORE INTO [user] ([suid], [memo], [rating], [isfavorite]) "
                       "VALUES (?, '', 0, 0);");
    FAddHistory = prepare("INSERT OR IGNORE INTO [history] ([suid], [lastplayed], [playcount], "
                          "[playtime], [lastvolume]) VALUES (?, 0, 0, 0, 0);");
}

TDirectoryCatalogue::~TDirectoryCatalogue() = default;

QString TDirectoryCatalogue::LastChangeUuid() const {
    TStatementResetter reset(FGetState.get());
    FGetState->BindText(1, LastChangeKey);
    // Empty when no change has been stored yet.
    return FGetState->Step() ? FGetState->ColumnText(0) : QString();
}

QString TDirectoryCatalogue::StationUuidOf(Cardinal suid) const {
    TStatementResetter reset(FUuidOf.get());
    FUuidOf->BindCardinal(1, suid);
    return FUuidOf->Step() ? FUuidOf->ColumnText(0) : QString();
}

QStringList TDirectoryCatalogue::FavouriteUuids() const {
    auto query = FDB->Prepare(QStringLiteral(
        "SELECT d.[stationuuid] FROM [qr_directory_station] d JOIN [user] u ON u.[suid] = "
        "d.[suid] WHERE u.[isfavorite] <> 0 ORDER BY d.[suid];"));
    QStringList uuids;
    while (query->Step())
        uuids << query->ColumnText(0);
    return uuids;
}

bool TDirectoryCatalogue::IsFailing(Cardinal suid) const {
    TStatementResetter reset(FFailing.get());
    FFailing->BindCardinal(1, suid);
    // False when the station has no link row. A link counts as failing only when its stored check
    // result is 0.
    return FFailing->Step() && FFailing->ColumnInteger(0) == 0;
}

Cardinal TDirectoryCatalogue::FindByAddress(const QString& address) const {
    // An empty address never matches, so a directory station without a URL cannot be linked by
    // address.
    if (address.isEmpty())
        return 0;
    TStatementResetter reset(FFindSource.get());
    FFindSource->BindText(1, address);
    return FFindSource->Step() ? FFindSource->ColumnCardinal(0) : 0;
}

TDirectoryBatchResult TDirectoryCatalogue::ApplyBatch(const QList<TDirectoryStation>& stations,
                                                      bool addNew, const QString& lastChangeUuid) {
    TDirectoryBatchResult result;
    RunInTransaction(FDB, [&] {
        for (const TDirectoryStation& s : stations)
            ApplyOne(s, addNew, result);
        if (!lastChangeUuid.isEmpty()) {
            TStatementResetter reset(FSetState.get());
            FSetState->BindText(1, LastChangeKey);
            FSetState->BindText(2, lastChangeUuid);
            FSetState->Execute();
        }
    });
    return result;
}

void TDirectoryCatalogue::ApplyOne(const TDirectoryStation& s, bool addNew,
                                   TDirectoryBatchResult& result) {
    Cardinal suid = 0;
    {
        TStatementResetter reset(FLinkOf.get());
        FLinkOf->BindText(1, s.StationUuid);
        // A link row whose suid is NULL was stored for a station left unlinked earlier, so it is
        // looked up by address again.
        if (FLinkOf->Step() && !FLinkOf->ColumnIsNull(0))
            suid = FLinkOf->ColumnCardinal(0);
    }
    bool fresh = false;
    if (suid == 0) {
        // The given address first, then the resolved one.
        suid = FindByAddress(s.Url);
        if (suid == 0)
            suid = FindByAddress(s.UrlResolved);
        // fresh marks a link found by address in this call, not one already stored, and only such
        // links count as Linked.
        fresh = suid != 0;
    }
    // Example: with no link, no matching address and addNew false, suid stays 0 and the station
    // counts as Unlinked. Its link row is still written below with a NULL suid.
    if (suid == 0 && addNew) {
        suid = AddStation(s);
        ++result.Added;
    } else if (suid != 0) {
        if (fresh)
            ++result.Linked;
        switch (UpdateStation(suid, s)) {
        case TUpdate::Changed:
            ++result.Updated;
            break;
        case TUpdate::Protected:
            ++result.Protected;
            break;
        case TUpdate::Same:
            break;
        }
    } else
        ++result.Unlinked;
    // Old addresses are deleted before the new ones go in, so an address the directory no longer
    // lists is dropped.
    if (suid != 0) {
        // The addresses the directory gives now replace those it gave before.
        TStatementResetter resetDrop(FDropAddresses.get());
        FDropAddresses->BindText(1, s.StationUuid);
        FDropAddresses->Execute();
        for (const QString& address : s.StreamAddresses()) {
            TStatementResetter reset(FAddAddress.get());
            FAddAddress->BindText(1, address);
            FAddAddress->BindText(2, s.StationUuid);
            FAddAddress->Execute();
        }
    }

    // The link row is written in every case, linked or not, so the directory's check state, votes
    // and change id are kept for each station seen.
    TStatementResetter reset(FUpsertLink.get());
    FUpsertLink->BindText(1, s.StationUuid);
    if (suid != 0)
        FUpsertLink->BindCardinal(2, suid);
    else
        FUpsertLink->BindNull(2);
    FUpsertLink->BindText(3, s.ChangeUuid);
    FUpsertLink->BindInteger(4, s.LastCheckOk ? 1 : 0);
    FUpsertLink->BindInteger(5, s.Votes);
    FUpsertLink->BindInteger(6, s.ClickCount);
    FUpsertLink->BindText(7, s.Codec);
    FUpsertLink->BindInteger(8, s.Bitrate);
    FUpsertLink->BindInteger(9, s.Hls ? 1 : 0);
    FUpsertLink->BindText(10, s.Favicon);
    FUpsertLink->BindText(11, s.LastChangeTime);
    FUpsertLink->Execute();
}

TDirectoryCatalogue::TUpdate TDirectoryCatalogue::UpdateStation(Cardinal suid,
                                                                const TDirectoryStation& s) {
    TStation current(suid);
    Integer mode = umBuiltIn;
    {
        TStatementResetter reset(FStation.get());
        FStation->BindCardinal(1, suid);
        // A link pointing at a station row that no longer exists is reported as Same, and nothing
        // is written.
        if (!FStation->Step())
            return TUpdate::Same;
        current.SetName(FStation->ColumnText(0));
        current.SetGenre(FStation->ColumnText(1));
        current.SetWebsite(FStation->ColumnText(2));
        mode = FStation->ColumnInteger(3);
        current.SetTagline(FStation->ColumnText(4));
        current.SetRegion(FStation->ColumnText(5));
        current.SetCountry(FStation->ColumnText(6));
        current.SetLanguage(FStation->ColumnText(7));
        current.SetNetwork(FStation->ColumnText(8));
        current.SetCity(FStation->ColumnText(9));
        current.SetArea(FStation->ColumnText(10));
    }
    // What the user added or edited stays as the user left it.
    if (mode == umAdded || mode == umEdited)
        return TUpdate::Protected;
    // An empty directory field keeps the catalogue's value, so a sparse directory record never
    // blanks a field.
    const QString name = s.Name.isEmpty() ? current.Name() : s.Name;
    const QString genre = s.Tags.isEmpty() ? current.Genre() : DirectoryGenre(s);
    const QString website = s.Homepage.isEmpty() ? current.Website() : s.Homepage;
    bool changed = false;
    if (name != current.Name() || genre != current.Genre() || website != current.Website()) {
        current.SetName(name);
        current.SetGenre(genre);
        current.SetWebsite(website);
        TStatementResetter reset(FUpdateStation.get());
        FUpdateStation->BindText(1, name);
        FUpdateStation->BindText(2, genre);
        FUpdateStation->BindText(3, website);
        // The station is marked umUpdated, and the cached text is rebuilt from the new values so
        // that the cache matches the row.
        FUpdateStation->BindInteger(4, umUpdated);
        FUpdateStation->BindCardinal(5, suid);
        FUpdateStation->Execute();
        TStatementResetter resetCache(FUpdateCache.get());
        FUpdateCache->BindCardinal(1, suid);
        FUpdateCache->BindText(2, current.CacheText());
        FUpdateCache->Execute();
        changed = true;
    }
    // The engine's total change counter shows whether AddSources inserted any row. Ignored inserts
    // and skipped addresses leave it as it was.
    const int before = sqlite3_total_changes(FDB->Handle());
    AddSources(suid, s);
    changed = changed || sqlite3_total_changes(FDB->Handle()) != before;
    return changed ? TUpdate::Changed : TUpdate::Same;
}

void TDirectoryCatalogue::AddSources(Cardinal suid, const TDirectoryStation& s) {
    for (const QString& address : s.StreamAddresses()) {
        // An address already in [sources], under any station, is skipped. A duplicate within one
        // list is skipped the second time, because the first one is then present.
        if (FindByAddress(address) != 0)
            continue;
        // The new srcuid is one past the current largest: with a largest of 41, the next source
        // gets 42, and with an empty table it gets 1. It is read again for each address.
        Cardinal next = 0;
        {
            TStatementResetter reset(FMaxSource.get());
            FMaxSource->Step();
            next = FMaxSource->ColumnCardinal(0) + 1;
        }
        TStatementResetter reset(FAddSource.get());
        FAddSource->BindCardinal(1, next);
        FAddSource->BindCardinal(2, suid);
        FAddSource->BindText(3, address);
        FAddSource->BindInteger(4, s.Bitrate);
        FAddSource->Execute();
    }
}

Cardinal TDirectoryCatalogue::AddStation(const TDirectoryStation& s) {
    TDirectoryStationRecord record(s);
    Cardinal suid = 0;
    {
        TStatementResetter reset(FMaxStation.get());
        FMaxStation->Step();
        // The new station takes one past the largest suid, so an empty [stations] table gives 1.
        suid = FMaxStation->ColumnCardinal(0) + 1;
    }
    {
        TStatementResetter reset(FAddMain.get());
        FAddMain->BindCardinal(1, suid);
        FAddMain->BindText(2, record.Name());
        FAddMain->BindText(3, record.Website());
        FAddMain->BindText(4, record.Genre());
        FAddMain->BindText(5, record.Country());
        FAddMain->BindText(6, record.Language());
        FAddMain->BindText(7, record.Area());
        FAddMain->BindInteger(8, ssNormal);
        FAddMain->BindInteger(9, umUpdated);
        FAddMain->BindDouble(10, Now());
        FAddMain->Execute();
    }
    // The UID is set before CacheText is built, so the cached text carries the new station's
    // number.
    record.SetUID(suid);
    // Each new station gets a default [user] row and a default [history] row, both with zero
    // values.
    for (TSQLiteStatement* st : {FAddUser.get(), FAddHistory.get()}) {
        TStatementResetter r(st);
        st->BindCardinal(1, suid);
        st->Execute();
    }
    TStatementResetter reset(FUpdateCache.get());
    FUpdateCache->BindCardinal(1, suid);
    FUpdateCache->BindText(2, record.CacheText());
    FUpdateCache->Execute();
    AddSources(suid, s);
    return suid;
}
