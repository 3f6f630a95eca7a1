/*
 * Carries the user's data salvaged from an old catalogue file into a freshly built catalogue, in
 * one transaction. TSalvageRun first works out which station of the new catalogue each old station
 * UID stands for, and caches each answer. It tries, in turn, the same UID with the same name, a
 * shared source address, a unique name, and unchanged numbering; TNewCatalogue answers these
 * lookups. It then writes in a fixed order: edited or updated shipped stations, stations the user
 * added (under fresh UIDs past the new maxima), user and history rows, search texts, songs heard,
 * directory links and the last played station. Each station goes into its own savepoint, so a
 * failing station is counted as unplaced instead of undoing the others.
 */
#include "clsSalvageWriter.h"

#include "clsCatalogueSalvager.h"
#include "clsDirectoryCatalogue.h"
#include "clsRadioDBReader.h"
#include "clsRadioDBWriter.h"
#include "clsSongsHeardStore.h"
#include "clsSqlite.h"
#include "clsStation.h"

#include <QStringList>

#include <memory>
#include <set>
#include <sqlite3.h>
#include <unordered_map>

namespace {

// Questions asked of the new catalogue while the old rows find their stations.
class TNewCatalogue {
public:
    // All five statements are prepared once here and rebound on every call.
    explicit TNewCatalogue(TSQLiteDatabase* db) {
        FNameOf = db->Prepare(QStringLiteral("SELECT [name] FROM [stations] WHERE [suid] = ?;"));
        FByLocation =
            db->Prepare(QStringLiteral("SELECT [suid] FROM [sources] WHERE [location] = ?;"));
        // LIMIT 2 is enough to tell one match from several, which is all ByUniqueName needs.
        FByName =
            db->Prepare(QStringLiteral("SELECT [suid] FROM [stations] WHERE [name] = ? LIMIT 2;"));
        // COALESCE turns the NULL that MAX gives on an empty table into 0, so the first fresh UID
        // is then 1.
        FMaxStation =
            db->Prepare(QStringLiteral("SELECT COALESCE(MAX([suid]), 0) FROM [stations];"));
        FMaxSource =
            db->Prepare(QStringLiteral("SELECT COALESCE(MAX([srcuid]), 0) FROM [sources];"));
    }

    // The name of the station, or a null string when there is none.
    QString NameOf(Cardinal uid) {
        TStatementResetter resetter(FNameOf.get());
        FNameOf->BindCardinal(1, uid);
        return FNameOf->Step() ? FNameOf->ColumnText(0) : QString();
    }
    // Returns the station of the first row SQLite returns for that address, or 0 when no source
    // has it.
    Cardinal ByLocation(const QString& location) {
        TStatementResetter resetter(FByLocation.get());
        FByLocation->BindText(1, location);
        return FByLocation->Step() ? FByLocation->ColumnCardinal(0) : 0;
    }
    // The one station of that name (letter case ignored), or 0.
    Cardinal ByUniqueName(const QString& name) {
        TStatementResetter resetter(FByName.get());
        FByName->BindText(1, name);
        if (!FByName->Step())
            return 0;
        // A second row means the name is shared, which counts as no match.
        const Cardinal uid = FByName->ColumnCardinal(0);
        return FByName->Step() ? 0 : uid;
    }
    Cardinal MaxStationUID() { return Max(FMaxStation.get()); }
    Cardinal MaxSourceUID() { return Max(FMaxSource.get()); }

private:
    static Cardinal Max(TSQLiteStatement* stmt) {
        TStatementResetter resetter(stmt);
        return stmt->Step() ? stmt->ColumnCardinal(0) : 0;
    }

    std::unique_ptr<TSQLiteStatement> FNameOf, FByLocation, FByName, FMaxStation, FMaxSource;
};

// Runs `work` so that a failure undoes only its own changes; false when it failed.
template <typename F>
bool InSavepoint(TSQLiteDatabase* db, F&& work) {
    // SAVEPOINT and RELEASE share the name [salvage], so each call opens and closes its own
    // savepoint before the next one starts.
    db->ExecSQL(QStringLiteral("SAVEPOINT [salvage];"));
    try {
        work();
        db->ExecSQL(QStringLiteral("RELEASE [salvage];"));
        return true;
    } catch (const ESQLiteError&) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE is still needed to
        // remove it from the stack.
        db->ExecSQL(QStringLiteral("ROLLBACK TO [salvage];"));
        db->ExecSQL(QStringLiteral("RELEASE [salvage];"));
        return false;
    }
}

class TSalvageRun {
public:
    // The maps point into `salvaged`, which must outlive the run. Each old station's sources keep
    // the order in which they were read, and FindShipped and WriteSources try them in that order.
    TSalvageRun(TSQLiteDatabase* db, const TSalvagedCatalogue& salvaged)
        : FDB(db), FOld(salvaged), FNew(db) {
        for (const TSalvagedStation& s : salvaged.Stations)
            FOldStations.emplace(s.UID, &s);
        for (const TSalvagedSource& s : salvaged.Sources)
            FOldSources[s.StationUID].push_back(&s);
        FInsertMain = db->Prepare(QStringLiteral(
            "INSERT INTO [stations] ([suid], [name], [url], [tagline], [genre], [region], "
            "[country], [language], [network], [city], [area], [status], [usermode], "
            "[dateadded]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"));
        FUpdateMain = db->Prepare(QStringLiteral(
            "UPDATE [stations] SET [name] = ?, [url] = ?, [tagline] = ?, [genre] = ?, "
            "[region] = ?, [country] = ?, [language] = ?, [network] = ?, [city] = ?, [area] = "
            "?, [status] = ?, [usermode] = ?, [dateadded] = ? WHERE [suid] = ?;"));
        FDeleteSources = db->Prepare(QStringLiteral("DELETE FROM [sources] WHERE [suid] = ?;"));
        FInsertSource = db->Prepare(QStringLiteral(
            "INSERT INTO [sources] ([srcuid], [suid], [location], [bitrate], [errcount], "
            "[result], [errcode]) VALUES (?, ?, ?, ?, ?, ?, ?);"));
        FWriteUser = db->Prepare(QStringLiteral(
            "INSERT OR REPLACE INTO [user] ([suid], [memo], [rating], [isfavorite]) VALUES (?, "
            "?, ?, ?);"));
        FWriteHistory = db->Prepare(QStringLiteral(
            "INSERT OR REPLACE INTO [history] ([suid], [lastplayed], [playcount], [playtime], "
            "[lastvolume]) VALUES (?, ?, ?, ?, ?);"));
        FWriteCache = db->Prepare(
            QStringLiteral("INSERT OR REPLACE INTO [cache] ([suid], [cachedata]) VALUES (?, ?);"));
        // FindShipped reads FUIDsKept, so it must be set before any Map call. Fresh UIDs start one
        // past the new maxima: a largest station UID of 1200 gives the first added station 1201.
        FUIDsKept = ShippedUIDsKept();
        FNextStation = FNew.MaxStationUID() + 1;
        FNextSource = FNew.MaxSourceUID() + 1;
    }

    TSalvageCounts Run() {
        // Changed shipped stations first: their stations are still found by the shipped names.
        for (const TSalvagedStation& s : FOld.Stations)
            if (s.UserMode == umEdited || s.UserMode == umUpdated)
                ChangeShipped(s);
        // Added stations get their new UIDs here, which FMap then returns for them.
        for (const TSalvagedStation& s : FOld.Stations)
            if (s.UserMode == umAdded)
                AddStation(s);
        // User and history rows come after AddStation because only then does Map know an added
        // station's new UID. Search texts come after WriteUser because they include the notes.
        for (const TSalvagedUserRow& u : FOld.User)
            WriteUser(u);
        for (const TSalvagedHistoryRow& h : FOld.History)
            WriteHistory(h);
        // The set holds each UID once, so a station that was both changed and given a note is
        // rebuilt once, from its final rows.
        for (Cardinal uid : FSearchTextStale)
            WriteSearchText(uid);
        WriteSongs();
        WriteDirectoryLinks();
        // When the last played station cannot be placed, the header keeps its value; Map(0) also
        // gives 0.
        if (const Cardinal last = Map(FOld.LastStationUID))
            TRadioDBHeaderWriter(FDB).LastPlayedStationUID(Integer(last));
        return FCounts;
    }

private:
    // Whether the new catalogue numbers the shipped stations as the old one did: every shipped
    // station read from the old file has its name under the same UID in the new one.
    bool ShippedUIDsKept() {
        int compared = 0;
        int different = 0;
        // A built-in station whose UID is absent from the new catalogue counts as different.
        // Example: three built-in stations, two matching and one missing, give compared 2 and
        // different 1, so the result is false. With no built-in station read, compared stays 0 and
        // the answer is also false.
        for (const TSalvagedStation& s : FOld.Stations) {
            if (s.UserMode != umBuiltIn)
                continue;
            const QString name = FNew.NameOf(s.UID);
            if (name.isNull()) {
                ++different;
                continue;
            }
            ++compared;
            if (name.compare(s.Name, Qt::CaseInsensitive) != 0)
                ++different;
        }
        return compared > 0 && different == 0;
    }

    // The station of the new catalogue that an old station UID stands for, or 0.
    Cardinal Map(Cardinal oldUID) {
        if (oldUID == 0)
            return 0;
        // Results of 0 are cached too, so a station that cannot be placed is searched for only
        // once.
        if (const auto it = FMap.find(oldUID); it != FMap.end())
            return it->second;
        const Cardinal found = FindShipped(oldUID);
        FMap.emplace(oldUID, found);
        return found;
    }

    // The first test that hits wins. An old UID with no station row read from the old file (old is
    // null) can still be placed by its sources or by the kept numbering.
    Cardinal FindShipped(Cardinal oldUID) {
        const auto station = FOldStations.find(oldUID);
        const TSalvagedStation* old = station != FOldStations.end() ? station->second : nullptr;
        if (old && old->UserMode == umAdded)
            return 0; // added stations are mapped when they are written
        if (old && FNew.NameOf(oldUID).compare(old->Name, Qt::CaseInsensitive) == 0)
            return oldUID;
        if (const auto sources = FOldSources.find(oldUID); sources != FOldSources.end())
            for (const TSalvagedSource* source : sources->second)
                if (const Cardinal uid = FNew.ByLocation(source->Location))
                    return uid;
        if (old)
            if (const Cardinal uid = FNew.ByUniqueName(old->Name))
                return uid;
        // The station's own row is gone: its UID still holds when the numbering is the same.
        if (FUIDsKept && !FNew.NameOf(oldUID).isNull())
            return oldUID;
        return 0;
    }

    // Binds ten texts, status, user mode and date added to thirteen consecutive parameters from
    // `first`. With first 1 (the UPDATE) they take 1 to 13 and the UID takes 14. With first 2 (the
    // INSERT) the UID takes 1 and they take 2 to 14.
    void BindMainFields(TSQLiteStatement* stmt, int first, const TSalvagedStation& s) {
        const QString* texts[] = {&s.Name,    &s.Website,  &s.Tagline, &s.Genre, &s.Region,
                                  &s.Country, &s.Language, &s.Network, &s.City,  &s.Area};
        int index = first;
        for (const QString* text : texts)
            stmt->BindText(index++, *text);
        stmt->BindInteger(index++, s.Status);
        stmt->BindInteger(index++, s.UserMode);
        stmt->BindDouble(index, s.DateAdded);
    }

    // Writes the old sources of a station under new source UIDs; an address that another
    // station of the new catalogue already has stays with that one.
    void WriteSources(Cardinal oldUID, Cardinal newUID) {
        const auto sources = FOldSources.find(oldUID);
        if (sources == FOldSources.end())
            return;
        for (const TSalvagedSource* source : sources->second) {
            // This also skips an address repeated among this station's own old sources, because
            // its first copy has already been inserted.
            if (FNew.ByLocation(source->Location) != 0)
                continue;
            TStatementResetter resetter(FInsertSource.get());
            FInsertSource->BindCardinal(1, FNextSource);
            FInsertSource->BindCardinal(2, newUID);
            FInsertSource->BindText(3, source->Location);
            FInsertSource->BindInteger(4, source->Bitrate);
            FInsertSource->BindInteger(5, source->ErrorCount);
            FInsertSource->BindInteger(6, source->Result);
            FInsertSource->BindInteger(7, source->ErrorCode);
            FInsertSource->Step();
            ++FNextSource;
            ++FCounts.Sources;
        }
    }

    void ChangeShipped(const TSalvagedStation& s) {
        const Cardinal uid = Map(s.UID);
        if (uid == 0) {
            ++FCounts.Unplaced;
            return;
        }
        // The old main fields, including the edited or updated user mode and the date added,
        // overwrite the mapped station's row.
        const bool done = InSavepoint(FDB, [&] {
            {
                TStatementResetter resetter(FUpdateMain.get());
                BindMainFields(FUpdateMain.get(), 1, s);
                FUpdateMain->BindCardinal(14, uid);
                FUpdateMain->Step();
            }
            // The sources the user had replace the shipped ones, when any were read.
            if (FOldSources.count(s.UID) != 0) {
                TStatementResetter resetter(FDeleteSources.get());
                FDeleteSources->BindCardinal(1, uid);
                FDeleteSources->Step();
                WriteSources(s.UID, uid);
            }
        });
        // After a failure the station stays as shipped and is not added to the search-text set.
        if (!done) {
            ++FCounts.Unplaced;
            return;
        }
        ++FCounts.StationsChanged;
        FSearchTextStale.insert(uid);
    }

    void AddStation(const TSalvagedStation& s) {
        // The UID is taken up front, but FNextStation advances only on success, so a failed
        // station's UID goes to the next added one.
        const Cardinal uid = FNextStation;
        const Integer sourcesBefore = FCounts.Sources;
        const Cardinal nextSourceBefore = FNextSource;
        const bool done = InSavepoint(FDB, [&] {
            {
                TStatementResetter resetter(FInsertMain.get());
                FInsertMain->BindCardinal(1, uid);
                BindMainFields(FInsertMain.get(), 2, s);
                FInsertMain->Step();
            }
            WriteSources(s.UID, uid);
        });
        // The rolled-back source rows give back their UIDs and counts, so both are wound back.
        // FMap records 0, so later rows for this station find no station.
        if (!done) {
            FCounts.Sources = sourcesBefore;
            FNextSource = nextSourceBefore;
            ++FCounts.Unplaced;
            FMap[s.UID] = 0;
            return;
        }
        ++FNextStation;
        ++FCounts.StationsAdded;
        // Assigning through [] overwrites an entry that Map may already have cached, which emplace
        // would not do.
        FMap[s.UID] = uid;
        FSearchTextStale.insert(uid);
    }

    // Not run in a savepoint: an SQL error here leaves Run.
    void WriteUser(const TSalvagedUserRow& u) {
        const Cardinal uid = Map(u.StationUID);
        if (uid == 0) {
            ++FCounts.Unplaced;
            return;
        }
        // INSERT OR REPLACE overwrites any user row the new catalogue already had for the station.
        TStatementResetter resetter(FWriteUser.get());
        FWriteUser->BindCardinal(1, uid);
        FWriteUser->BindText(2, u.Memo);
        FWriteUser->BindInteger(3, u.Rating);
        // Any positive flag is stored as 1, and zero or a negative flag as 0.
        FWriteUser->BindInteger(4, u.IsFavorite > 0 ? 1 : 0);
        FWriteUser->Step();
        FCounts.Favorites += u.IsFavorite > 0 ? 1 : 0;
        FCounts.Ratings += u.Rating != 0 ? 1 : 0;
        // A note changes the station's search text, which the later WriteSearchText pass rebuilds.
        if (!u.Memo.isEmpty()) {
            ++FCounts.Notes;
            FSearchTextStale.insert(uid);
        }
    }

    void WriteHistory(const TSalvagedHistoryRow& h) {
        const Cardinal uid = Map(h.StationUID);
        if (uid == 0) {
            ++FCounts.Unplaced;
            return;
        }
        // Replaces any history row already present for the station.
        TStatementResetter resetter(FWriteHistory.get());
        FWriteHistory->BindCardinal(1, uid);
        FWriteHistory->BindDouble(2, h.LastPlayed);
        FWriteHistory->BindInteger(3, h.PlayCount);
        FWriteHistory->BindInteger(4, h.PlayTime);
        FWriteHistory->BindInteger(5, h.LastVolume);
        FWriteHistory->Step();
        ++FCounts.HistoryRows;
    }

    // The search text holds the station's texts and the user's note.
    void WriteSearchText(Cardinal uid) {
        // The reader is created on first use, only when some search text needs rebuilding.
        if (!FStationReader)
            FStationReader = std::make_unique<TStationDBReader>(FDB);
        std::unique_ptr<TStation> station;
        // A station whose main row cannot be read gets no search text.
        if (!FStationReader->StationMain(uid, station) || !station)
            return;
        // Loading the user row before CacheText is what puts the note into the text.
        FStationReader->UserInfo(*station);
        TStatementResetter resetter(FWriteCache.get());
        FWriteCache->BindCardinal(1, uid);
        FWriteCache->BindText(2, station->CacheText());
        FWriteCache->Step();
    }

    void WriteSongs() {
        // With no songs, the songs table is not created.
        if (FOld.Songs.empty())
            return;
        TSongsHeardStore store(FDB, false); // creates the table
        auto insert = FDB->Prepare(QStringLiteral(
            "INSERT OR IGNORE INTO [songsheard] ([id], [heardon], [suid], [stationname], "
            "[title], [artist], [song], [liked]) VALUES (?, ?, ?, ?, ?, ?, ?, ?);"));
        for (const TSongHeard& song : FOld.Songs) {
            TStatementResetter resetter(insert.get());
            insert->BindInt64(1, song.Id);
            insert->BindInt64(2, song.HeardOnMs);
            // A song whose station cannot be placed is still kept, with station UID 0. INSERT OR
            // IGNORE skips an id that is already present.
            insert->BindCardinal(3, Map(song.StationUID));
            insert->BindText(4, song.StationName);
            insert->BindText(5, song.Title);
            insert->BindText(6, song.Artist);
            insert->BindText(7, song.Song);
            insert->BindInteger(8, song.Liked ? 1 : 0);
            insert->Step();
            ++FCounts.SongsHeard;
        }
    }

    // The links of carried-over stations to the community directory, with their addresses.
    // The directory's change position is not carried over: the next update from the directory
    // looks at every station again.
    void WriteDirectoryLinks() {
        const TSalvagedRows& stations = FOld.DirectoryStations;
        if (stations.Rows.empty())
            return;
        TDirectoryCatalogue::EnsureTables(FDB);
        auto insertStation = PrepareInsert(QStringLiteral("qr_directory_station"), stations);
        std::set<QString> linked;
        // Each row is taken by value, so column 1 (the old station UID) can be rewritten with the
        // new one without touching the salvaged data. Column 0 is the key that source rows refer
        // to in their column 1.
        for (QVariantList values : stations.Rows) {
            const Cardinal uid = Map(Cardinal(values.value(1).toLongLong()));
            if (uid == 0)
                continue;
            values[1] = qint64(uid);
            // Only links actually inserted are remembered, so source rows are written only for
            // links written in this run.
            if (InsertRow(insertStation.get(), values)) {
                linked.insert(values.at(0).toString());
                ++FCounts.DirectoryLinks;
            }
        }
        const TSalvagedRows& sources = FOld.DirectorySources;
        // When there are no station rows the function has already returned, so no source rows are
        // written then.
        if (sources.Rows.empty())
            return;
        auto insertSource = PrepareInsert(QStringLiteral("qr_directory_source"), sources);
        for (const QVariantList& values : sources.Rows)
            if (linked.count(values.value(1).toString()) != 0)
                InsertRow(insertSource.get(), values);
    }

    // Example: columns {id, suid} give "INSERT OR IGNORE INTO [qr_directory_station] ([id],
    // [suid]) VALUES (?, ?);". This follows the salvaged column order, which InsertRow binds by
    // position.
    std::unique_ptr<TSQLiteStatement> PrepareInsert(const QString& table,
                                                    const TSalvagedRows& rows) {
        QStringList columns;
        QStringList parameters;
        for (const QString& column : rows.Columns) {
            columns << u'[' + column + u']';
            parameters << QStringLiteral("?");
        }
        return FDB->Prepare(QStringLiteral("INSERT OR IGNORE INTO [%1] (%2) VALUES (%3);")
                                .arg(table, columns.join(QStringLiteral(", ")),
                                     parameters.join(QStringLiteral(", "))),
                            false);
    }

    // Writes one row; false when it was already there.
    bool InsertRow(TSQLiteStatement* insert, const QVariantList& values) {
        TStatementResetter resetter(insert);
        // A null binds as NULL, a 64-bit integer as an integer, and every other type as its text
        // form.
        for (int i = 0; i < int(values.size()); ++i) {
            const QVariant& value = values.at(i);
            if (value.isNull())
                insert->BindNull(i + 1);
            else if (value.typeId() == QMetaType::LongLong)
                insert->BindInt64(i + 1, value.toLongLong());
            else
                insert->BindText(i + 1, value.toString());
        }
        insert->Step();
        // sqlite3_changes counts the rows changed by the latest statement on this connection, and
        // a conflict ignored by OR IGNORE leaves it at 0.
        return sqlite3_changes(FDB->Handle()) > 0;
    }

    TSQLiteDatabase* FDB;
    const TSalvagedCatalogue& FOld;
    TNewCatalogue FNew;
    // Old station UID to its salvaged row; the pointers point into FOld.
    std::unordered_map<Cardinal, const TSalvagedStation*> FOldStations;
    std::unordered_map<Cardinal, std::vector<const TSalvagedSource*>> FOldSources;
    // Old station UID to new station UID. An entry of 0 means the station could not be placed.
    std::unordered_map<Cardinal, Cardinal> FMap;
    // Stations whose cache row must be rebuilt once all their other rows are written.
    std::set<Cardinal> FSearchTextStale;
    std::unique_ptr<TStationDBReader> FStationReader;
    std::unique_ptr<TSQLiteStatement> FInsertMain, FUpdateMain, FDeleteSources, FInsertSource,
        FWriteUser, FWriteHistory, FWriteCache;
    // Overwritten in the constructor before any use; the same holds for both next-UID counters.
    bool FUIDsKept = false;
    Cardinal FNextStation = 1;
    Cardinal FNextSource = 1;
    TSalvageCounts FCounts;
};

} // namespace

// Ten counts in a fixed order. %10 is Unplaced, which counts stations and rows that found no
// station in the new catalogue.
QString TSalvageCounts::Summary() const {
    return QStringLiteral("%1 favourites, %2 ratings, %3 notes, %4 play-history rows, %5 songs "
                          "heard, %6 stations added by the user, %7 stations edited or updated, "
                          "%8 of their sources, %9 links to the directory; %10 rows without a "
                          "station in the new catalogue")
        .arg(Favorites)
        .arg(Ratings)
        .arg(Notes)
        .arg(HistoryRows)
        .arg(SongsHeard)
        .arg(StationsAdded)
        .arg(StationsChanged)
        .arg(Sources)
        .arg(DirectoryLinks)
        .arg(Unplaced);
}

// The whole run, statement preparation included, happens inside the transaction's work. `counts`
// keeps its defaults unless Run returns.
TSalvageCounts TSalvageWriter::Write(const TSalvagedCatalogue& salvaged) {
    TSalvageCounts counts;
    RunInTransaction(FDB, [&] {
        TSalvageRun run(FDB, salvaged);
        counts = run.Run();
    });
    return counts;
}
