/*
 * Keeps precomputed counts for browsing stations by the genre, country and language columns: each
 * value a station has, how many visible stations have each value and each spelling of it, each two
 * values of different facets and each three values, one of each facet. Stations waiting to be
 * counted again sit in qr_facet_pending; WorkOff takes each out of the counts and adds it back
 * with its current fields, or rebuilds everything when more than RebuildFrom are waiting. Values
 * reads how many stations each value of one facet has beside the choices in the others from one
 * value, pair or triple lookup, and Stations lists the stations matching all choices in name
 * order.
 */
#include "clsBrowseFacetTable.h"

#include "MessageWindow.h"
#include "clsOwnTables.h"
#include "clsUIDList.h"
#include "gfLogEx.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace {

// Pending stations are read this many at a time, each batch starting after the last UID of the one
// before.
constexpr int BatchSize = 4096;
// Name under which the tables' version is kept; Create stores Version under it.
const char* const FamilyName = "browsefacets";
// Station rows narrowed by a second and third chosen value (0: no choice).
const char* const AlsoChosen2 =
    "(?2 = 0 OR EXISTS (SELECT 1 FROM [qr_facet_station] b WHERE b.[vid] = ?2 AND b.[suid] = "
    "a.[suid]))";
// Binding 0 to ?2 or ?3 turns that test off, so one statement serves one, two or three choices;
// Stations pads the chosen ids with zeros for it.
const char* const AlsoChosen3 =
    "(?3 = 0 OR EXISTS (SELECT 1 FROM [qr_facet_station] c WHERE c.[vid] = ?3 AND c.[suid] = "
    "a.[suid]))";
// Kept as text because Create makes this index and Rebuild drops it while appending station rows
// and makes it again afterwards.
const char* const StationIndex =
    "CREATE INDEX [ix_qr_facet_station_suid] ON [qr_facet_station] ([suid], [facet]);";
// Fewer stations than the catalogue's count divided by this are sorted by name after they are
// read; more are picked from the name index, which reads every station in name order.
constexpr qint64 SortedBelowShare = 32;

// Calls `pair(a, b)` for every two values of a station in different facets (both ways round)
// and `triple(a, b, other)` for every three, a < b, once with each value as the other.
template <typename Pair, typename Triple>
void ForEachCombination(const std::vector<qint64> (&ids)[BrowseFacetCount], Pair&& pair,
                        Triple&& triple) {
    // Pairs are counted in both directions, so a lookup by either value finds the other; e.g.
    // genre id 5 and country id 9 give rows (5, 9) and (9, 5).
    for (int f = 0; f < BrowseFacetCount; ++f)
        for (int g = f + 1; g < BrowseFacetCount; ++g)
            for (qint64 a : ids[f])
                for (qint64 b : ids[g]) {
                    pair(a, b);
                    pair(b, a);
                }
    // Triples take one value from each of the first three facets; a station with values g, c and l
    // gives three rows, keyed by each two of them in order and the remaining one as `other`.
    for (qint64 a : ids[0])
        for (qint64 b : ids[1])
            for (qint64 c : ids[2]) {
                // With the two key ids sorted, a lookup by any two chosen values, sorted, finds
                // the row whose `other` is a value of the third facet.
                triple(std::min(a, b), std::max(a, b), c);
                triple(std::min(a, c), std::max(a, c), b);
                triple(std::min(b, c), std::max(b, c), a);
            }
}

// Binds a pair's or a triple's value numbers to the statement's first parameters.
template <std::size_t N>
void BindKey(TSQLiteStatement& statement, const std::array<qint64, N>& key) {
    // SQLite parameters are numbered from 1, hence i + 1.
    for (std::size_t i = 0; i < N; ++i)
        statement.BindInt64(int(i) + 1, key[i]);
}

// Adds `count` stations to the row of `key` (the statement's last parameter is the count).
template <std::size_t N>
void AddCount(TSQLiteStatement& add, const std::array<qint64, N>& key, int count) {
    BindKey(add, key);
    // The count follows the key: parameter 3 for a pair, 4 for a triple, as FStmtAddPair and
    // FStmtAddTriple expect.
    add.BindInteger(int(N) + 1, count);
    add.Execute();
}

// Writes the counts in key order, so that each table's rows are appended at its end; the map is
// emptied first to keep the peak low.
template <std::size_t N, typename Map>
void AddCountsInKeyOrder(TSQLiteStatement& add, Map& counts) {
    // std::array compares element by element, so after sorting the rows run by first id, then
    // second, then third, the order of the tables' primary keys.
    std::vector<std::pair<std::array<qint64, N>, int>> rows(counts.begin(), counts.end());
    counts = {};
    std::sort(rows.begin(), rows.end());
    for (const auto& [key, count] : rows)
        AddCount(add, key, count);
}

// Mixes each id into the running hash with an xor, a multiply and an add, so the same ids in
// another order, e.g. (5, 9) and (9, 5), hash differently.
struct TKeyHash {
    template <std::size_t N>
    std::size_t operator()(const std::array<qint64, N>& key) const {
        std::size_t h = 0;
        for (qint64 v : key)
            h = (h ^ std::size_t(v)) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
        return h;
    }
};

} // namespace

// The base table is writable only when the database is; FWritable decides below whether the write
// statements are prepared.
TBrowseFacetTable::TBrowseFacetTable(TSQLiteDatabase* db, bool create)
    : TOwnTable(db, "TBrowseFacetTable", !db->IsReadOnly(),
                {QStringLiteral("qr_facet"),
                 QStringLiteral("qr_facet_pending"),
                 {{"stations", "[suid], [status], [genre], [country], [language]"}},
                 {QStringLiteral("stations"), QStringLiteral("qr_facet_station")}}) {
    // An equal stored version is used as it is; an older one is replaced by Create when creating
    // is allowed and the table writable; any other case leaves the table unavailable with no
    // statement prepared.
    const Integer version = OwnTableVersion(db, QLatin1String(FamilyName));
    if (version == Version) {
        FAvailable = true;
    } else if (version < Version && create && FWritable) {
        Create();
        FAvailable = true;
    }
    if (!FAvailable)
        return;
    const auto prepare = [this](const QString& sql) { return PrepareStatement(sql); };
    PreparePending();
    // Counts at most RebuildFrom + 1 pending rows, enough for WorkOff to tell whether more than
    // RebuildFrom wait without counting them all.
    FStmtCountPending =
        prepare(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM [qr_facet_pending] LIMIT %1);")
                    .arg(RebuildFrom + 1));
    FStmtValuesOf = prepare(
        QStringLiteral("SELECT [vid], [key], [stations] FROM [qr_facet_value] WHERE [facet] = ?;"));
    FStmtSpellingsOf = prepare(QStringLiteral(
        "SELECT s.[vid], s.[spelling], s.[stations] FROM [qr_facet_spelling] s JOIN "
        "[qr_facet_value] v ON v.[vid] = s.[vid] WHERE v.[facet] = ? AND s.[stations] > 0;"));
    // Facet -1 holds only the row with vid 1, the number of visible stations.
    FStmtAll =
        prepare(QStringLiteral("SELECT [stations] FROM [qr_facet_value] WHERE [facet] = -1;"));
    FStmtFindValue = prepare(
        QStringLiteral("SELECT [vid] FROM [qr_facet_value] WHERE [facet] = ? AND [key] = ?;"));
    FStmtValueCount =
        prepare(QStringLiteral("SELECT [stations] FROM [qr_facet_value] WHERE [vid] = ?;"));
    FStmtPairCount = prepare(
        QStringLiteral("SELECT [stations] FROM [qr_facet_pair] WHERE [vid] = ? AND [other] = ?;"));
    FStmtTripleCount = prepare(
        QStringLiteral("SELECT [stations] FROM [qr_facet_triple] WHERE [vid1] = ? AND [vid2] = ? "
                       "AND [other] = ?;"));
    FStmtPairsOf =
        prepare(QStringLiteral("SELECT [other], [stations] FROM [qr_facet_pair] WHERE [vid] = ?;"));
    FStmtTriplesOf = prepare(QStringLiteral(
        "SELECT [other], [stations] FROM [qr_facet_triple] WHERE [vid1] = ? AND [vid2] = ?;"));
    // The chosen value's stations without sorting by name; Stations uses it when many stations
    // match.
    FStmtNarrowedUIDs =
        prepare(QStringLiteral(
                    "SELECT a.[suid] FROM [qr_facet_station] a WHERE a.[vid] = ?1 AND %1 AND %2;")
                    .arg(QLatin1String(AlsoChosen2), QLatin1String(AlsoChosen3)));
    // Every station in the order of the name index (its collation, then the UID).
    FStmtByName = prepare(QStringLiteral("SELECT [suid] FROM [stations] ORDER BY [name], [suid];"));
    // The name column's own collation orders as TBrowseIndex's stations are added.
    FStmtNarrowedStations =
        prepare(QStringLiteral("SELECT a.[suid] FROM [qr_facet_station] a JOIN [stations] s ON "
                               "s.[suid] = a.[suid] WHERE a.[vid] = ?1 AND %1 AND %2 ORDER BY "
                               "s.[name], s.[suid];")
                    .arg(QLatin1String(AlsoChosen2), QLatin1String(AlsoChosen3)));
    // Every visible station in name order, used when nothing is chosen.
    FStmtAllStations = prepare(QStringLiteral(
        "SELECT [suid] FROM [stations] WHERE ( [status] = 0 ) ORDER BY [name], [suid];"));
    // On a read-only table the write statements stay unprepared.
    if (!FWritable)
        return;
    // The LEFT JOIN keeps pending UIDs whose station row is gone; their status test is NULL, read
    // by ColumnInteger as 0, so WorkOff only removes them.
    FStmtPending = prepare(
        QStringLiteral(
            "SELECT p.[suid], (s.[status] = 0), s.[genre], s.[country], s.[language] FROM "
            "[qr_facet_pending] p LEFT JOIN [stations] s ON s.[suid] = p.[suid] WHERE p.[suid] > ? "
            "ORDER BY p.[suid] LIMIT %1;")
            .arg(BatchSize));
    FStmtClearPending = prepare(QStringLiteral("DELETE FROM [qr_facet_pending];"));
    FStmtStationValues = prepare(QStringLiteral(
        "SELECT [vid], [spelling], [facet] FROM [qr_facet_station] WHERE [suid] = ?;"));
    FStmtDecValue = prepare(
        QStringLiteral("UPDATE [qr_facet_value] SET [stations] = [stations] - 1 WHERE [vid] = ?;"));
    FStmtDecSpelling = prepare(
        QStringLiteral("UPDATE [qr_facet_spelling] SET [stations] = [stations] - 1 WHERE [vid] = "
                       "? AND [spelling] = ?;"));
    FStmtRemoveStation =
        prepare(QStringLiteral("DELETE FROM [qr_facet_station] WHERE [suid] = ?;"));
    FStmtNewValue = prepare(QStringLiteral(
        "INSERT INTO [qr_facet_value] ([vid], [facet], [key], [stations]) VALUES (?, ?, ?, ?);"));
    FStmtMaxValue = prepare(QStringLiteral("SELECT MAX([vid]) FROM [qr_facet_value];"));
    FStmtIncValue = prepare(
        QStringLiteral("UPDATE [qr_facet_value] SET [stations] = [stations] + ? WHERE [vid] = ?;"));
    // A new spelling starts at the given count, an existing one grows by it; AddStation passes 1,
    // Rebuild the whole count.
    FStmtIncSpelling = prepare(QStringLiteral(
        "INSERT INTO [qr_facet_spelling] ([vid], [spelling], [stations]) VALUES (?, ?, ?) ON "
        "CONFLICT ([vid], [spelling]) DO UPDATE SET [stations] = [stations] + "
        "excluded.[stations];"));
    // A station already linked to a value is not linked twice.
    FStmtAddStation =
        prepare(QStringLiteral("INSERT OR IGNORE INTO [qr_facet_station] ([vid], [suid], [facet], "
                               "[spelling]) VALUES (?, ?, ?, ?);"));
    // RemoveStation passes negative counts here through CountCombinations with step -1.
    FStmtAddPair = prepare(QStringLiteral(
        "INSERT INTO [qr_facet_pair] ([vid], [other], [stations]) VALUES (?, ?, ?) ON CONFLICT "
        "([vid], [other]) DO UPDATE SET [stations] = [stations] + excluded.[stations];"));
    FStmtAddTriple = prepare(QStringLiteral(
        "INSERT INTO [qr_facet_triple] ([vid1], [vid2], [other], [stations]) VALUES (?, ?, ?, ?) "
        "ON CONFLICT ([vid1], [vid2], [other]) DO UPDATE SET [stations] = [stations] + "
        "excluded.[stations];"));
    // Deletes a row only once its count has reached 0 or below, so combinations still held by a
    // station stay.
    FStmtDropPair = prepare(QStringLiteral(
        "DELETE FROM [qr_facet_pair] WHERE [vid] = ? AND [other] = ? AND [stations] <= 0;"));
    FStmtDropTriple =
        prepare(QStringLiteral("DELETE FROM [qr_facet_triple] WHERE [vid1] = ? AND [vid2] = ? AND "
                               "[other] = ? AND [stations] <= 0;"));
}

TBrowseFacetTable::~TBrowseFacetTable() = default;

void TBrowseFacetTable::Create() {
    // The new tables and the version are written in one transaction, the version last.
    RunInTransaction(FDB, [this] {
        // Earlier tables of the family are dropped first, so Create can replace an older version.
        for (const char* table : {"qr_facet_value", "qr_facet_spelling", "qr_facet_station",
                                  "qr_facet_pair", "qr_facet_triple", "qr_facet_pending"})
            FDB->ExecSQL(QStringLiteral("DROP TABLE IF EXISTS [%1];").arg(QLatin1String(table)));
        FDB->ExecSQL(QStringLiteral(
            "CREATE TABLE [qr_facet_value] ([vid] INTEGER PRIMARY KEY NOT NULL, [facet] INTEGER "
            "NOT NULL, [key] TEXT NOT NULL, [stations] INTEGER NOT NULL, UNIQUE ([facet], "
            "[key]));"));
        FDB->ExecSQL(QStringLiteral(
            "CREATE TABLE [qr_facet_spelling] ([vid] INTEGER NOT NULL, [spelling] TEXT NOT NULL, "
            "[stations] INTEGER NOT NULL, PRIMARY KEY ([vid], [spelling])) WITHOUT ROWID;"));
        FDB->ExecSQL(QStringLiteral(
            "CREATE TABLE [qr_facet_station] ([vid] INTEGER NOT NULL, [suid] INTEGER NOT NULL, "
            "[facet] INTEGER NOT NULL, [spelling] TEXT NOT NULL, PRIMARY KEY ([vid], [suid])) "
            "WITHOUT ROWID;"));
        FDB->ExecSQL(QLatin1String(StationIndex));
        // Stations with both values; [vid] and [other] of different facets.
        FDB->ExecSQL(QStringLiteral(
            "CREATE TABLE [qr_facet_pair] ([vid] INTEGER NOT NULL, [other] INTEGER NOT NULL, "
            "[stations] INTEGER NOT NULL, PRIMARY KEY ([vid], [other])) WITHOUT ROWID;"));
        // Stations with all three values, one of each facet; [vid1] < [vid2].
        FDB->ExecSQL(QStringLiteral(
            "CREATE TABLE [qr_facet_triple] ([vid1] INTEGER NOT NULL, [vid2] INTEGER NOT NULL, "
            "[other] INTEGER NOT NULL, [stations] INTEGER NOT NULL, PRIMARY KEY ([vid1], [vid2], "
            "[other])) WITHOUT ROWID;"));
        FDB->ExecSQL(QStringLiteral(
            "CREATE TABLE [qr_facet_pending] ([suid] INTEGER PRIMARY KEY NOT NULL);"));
        // The number of visible stations, as a value of no facet.
        FDB->ExecSQL(QStringLiteral("INSERT INTO [qr_facet_value] ([vid], [facet], [key], "
                                    "[stations]) VALUES (1, -1, '', 0);"));
        MakeNotingTriggers(FDB, FNoting);
        // Every station is queued, so the first WorkOff fills the counts, by a rebuild when more
        // than RebuildFrom stations exist.
        FDB->ExecSQL(QStringLiteral(
            "INSERT INTO [qr_facet_pending] ([suid]) SELECT [suid] FROM [stations];"));
        SetOwnTableVersion(FDB, QLatin1String(FamilyName), Version);
    });
}

// Values whose keys are equal are merged, the first spelling kept, so a field never gives one
// value twice.
std::vector<TBrowseFacetTable::TValue> TBrowseFacetTable::FieldValues(const QString& text) {
    std::vector<TValue> values;
    for (const QString& value : SplitBrowseValues(text)) {
        const QString key = BrowseValueKey(value);
        if (std::none_of(values.begin(), values.end(),
                         [&key](const TValue& v) { return v.Key == key; }))
            values.push_back({key, value});
    }
    // A field with no values gets the empty value, so each visible station has a value in every
    // facet and takes part in pairs and triples; Values lists it last as the stations without a
    // value.
    if (values.empty())
        values.push_back({QString(), QString()}); // the empty value
    return values;
}

void TBrowseFacetTable::WorkOff() {
    // Past RebuildFrom waiting stations, everything is counted again from scratch instead of
    // station by station.
    if (SelectInteger(FStmtCountPending) > RebuildFrom) {
        Rebuild();
        return;
    }
    struct TRow {
        qint64 UID;
        bool Visible;
        QString Fields[BrowseFacetCount];
    };
    std::vector<TRow> rows;
    // Starts below every UID; each batch asks for UIDs above the last one read, so no UID is seen
    // twice.
    qint64 last = std::numeric_limits<qint64>::min();
    for (;;) {
        rows.clear();
        FStmtPending->BindInt64(1, last);
        // The whole batch is read before any change, so the pending query is not stepping while
        // the facet tables are written.
        ForEachRow(FStmtPending, [&rows](TSQLiteStatement* s) {
            rows.push_back({s->ColumnInt64(0),
                            s->ColumnInteger(1) != 0,
                            {s->ColumnText(2), s->ColumnText(3), s->ColumnText(4)}});
        });
        if (rows.empty())
            break;
        for (const TRow& row : rows) {
            // Each station is first taken out with its old values; only a visible one is added
            // back with its current fields, so a hidden or deleted station just drops out.
            RemoveStation(row.UID);
            if (row.Visible)
                AddStation(row.UID, row.Fields);
        }
        last = rows.back().UID;
    }
    FStmtClearPending->Execute();
    // Spellings and values whose count fell to 0 are deleted; the total row, of facet -1, stays
    // even at 0.
    FDB->ExecSQL(QStringLiteral("DELETE FROM [qr_facet_spelling] WHERE [stations] <= 0;"));
    FDB->ExecSQL(
        QStringLiteral("DELETE FROM [qr_facet_value] WHERE [stations] <= 0 AND [facet] >= 0;"));
}

void TBrowseFacetTable::RemoveStation(qint64 uid) {
    // Reads the station's links with value id, spelling and facet; ids are grouped by facet for
    // the combinations, and a facet outside 0..BrowseFacetCount-1 is counted down but takes no
    // part in them.
    std::vector<std::pair<qint64, QString>> values;
    TStationIDs ids;
    FStmtStationValues->BindInt64(1, uid);
    ForEachRow(FStmtStationValues, [&values, &ids](TSQLiteStatement* s) {
        values.emplace_back(s->ColumnInt64(0), s->ColumnText(1));
        const int facet = s->ColumnInteger(2);
        if (facet >= 0 && facet < BrowseFacetCount)
            ids[facet].push_back(s->ColumnInt64(0));
    });
    // A station that was never added has no links, and nothing is counted down, not even the
    // total.
    if (values.empty())
        return;
    // Combinations are counted down from the ids just read, before the links are deleted.
    CountCombinations(ids, -1);
    for (const auto& [vid, spelling] : values) {
        FStmtDecValue->BindInt64(1, vid);
        FStmtDecValue->Execute();
        FStmtDecSpelling->BindInt64(1, vid);
        FStmtDecSpelling->BindText(2, spelling);
        FStmtDecSpelling->Execute();
    }
    FStmtRemoveStation->BindInt64(1, uid);
    FStmtRemoveStation->Execute();
    // vid 1 is the total row; it drops once per removed station, as AddStation raises it once.
    FStmtDecValue->BindInt64(1, 1); // the number of visible stations
    FStmtDecValue->Execute();
}

// Finds a value's id, or makes the value with 0 stations, leaving the counting to the caller.
qint64 TBrowseFacetTable::ValueID(int facet, const QString& key) {
    FStmtFindValue->BindInteger(1, facet);
    FStmtFindValue->BindText(2, key);
    {
        // The resetter resets the find statement when the block ends, on the early return too, so
        // it can be bound again.
        TStatementResetter resetter(FStmtFindValue);
        if (FStmtFindValue->Step())
            return FStmtFindValue->ColumnInt64(0);
    }
    // New ids are the largest plus one; with the total row as vid 1, the first value gets 2.
    const qint64 vid = SelectInteger(FStmtMaxValue) + 1;
    FStmtNewValue->BindInt64(1, vid);
    FStmtNewValue->BindInteger(2, facet);
    FStmtNewValue->BindText(3, key);
    FStmtNewValue->BindInteger(4, 0);
    FStmtNewValue->Execute();
    return vid;
}

void TBrowseFacetTable::AddStation(qint64 uid, const QString (&fields)[BrowseFacetCount]) {
    TStationIDs ids;
    for (int f = 0; f < BrowseFacetCount; ++f) {
        // Each value raises its count and its spelling's count by 1 and links the station; e.g. a
        // genre field giving two values adds two links.
        for (const TValue& value : FieldValues(fields[f])) {
            const qint64 vid = ValueID(f, value.Key);
            ids[f].push_back(vid);
            FStmtIncValue->BindInteger(1, 1);
            FStmtIncValue->BindInt64(2, vid);
            FStmtIncValue->Execute();
            FStmtIncSpelling->BindInt64(1, vid);
            FStmtIncSpelling->BindText(2, value.Spelling);
            FStmtIncSpelling->BindInteger(3, 1);
            FStmtIncSpelling->Execute();
            FStmtAddStation->BindInt64(1, vid);
            FStmtAddStation->BindInt64(2, uid);
            FStmtAddStation->BindInteger(3, f);
            FStmtAddStation->BindText(4, value.Spelling);
            FStmtAddStation->Execute();
        }
    }
    // The total counts stations, not values, so it rises once.
    FStmtIncValue->BindInteger(1, 1);
    FStmtIncValue->BindInt64(2, 1);
    FStmtIncValue->Execute();
    // Pairs and triples are counted last, from the ids gathered for every facet.
    CountCombinations(ids, 1);
}

void TBrowseFacetTable::CountCombinations(const TStationIDs& ids, int step) {
    ForEachCombination(
        ids,
        [this, step](qint64 a, qint64 b) {
            const std::array<qint64, 2> key{a, b};
            AddCount(*FStmtAddPair, key, step);
            // When counting down, rows that reached 0 are deleted, so the pair and triple tables
            // keep only combinations some station has.
            if (step < 0) {
                BindKey(*FStmtDropPair, key);
                FStmtDropPair->Execute();
            }
        },
        [this, step](qint64 a, qint64 b, qint64 other) {
            const std::array<qint64, 3> key{a, b, other};
            AddCount(*FStmtAddTriple, key, step);
            if (step < 0) {
                BindKey(*FStmtDropTriple, key);
                FStmtDropTriple->Execute();
            }
        });
}

void TBrowseFacetTable::Rebuild() {
    // Reads every visible station once, counts everything in memory, then writes each table in key
    // order; the total row is kept and set at the end.
    const std::uint32_t started = GetTickCount();
    FDB->ExecSQL(QStringLiteral("DELETE FROM [qr_facet_station];"));
    FDB->ExecSQL(QStringLiteral("DELETE FROM [qr_facet_spelling];"));
    FDB->ExecSQL(QStringLiteral("DELETE FROM [qr_facet_pair];"));
    FDB->ExecSQL(QStringLiteral("DELETE FROM [qr_facet_triple];"));
    // Facet -1, the total row, is kept.
    FDB->ExecSQL(QStringLiteral("DELETE FROM [qr_facet_value] WHERE [facet] >= 0;"));
    // Per facet: the parsed values of each field text met (value id and spelling) and the id of
    // each compared form; the station count of each value and spelling.
    QHash<QString, std::vector<std::pair<qint64, int>>> parsed[BrowseFacetCount];
    QHash<QString, qint64> ids[BrowseFacetCount];
    // Value ids are handed out from 2 in order of first meeting, so keys[vid - 2] describes vid;
    // e.g. the first key met gets 2 and is keys[0].
    std::vector<std::pair<int, QString>> keys; // by vid - 2: facet and compared form
    std::vector<int> valueStations;
    QHash<QPair<qint64, QString>, int> spellingOf;
    std::vector<std::pair<qint64, QString>> spellings; // value id and spelling
    std::vector<int> spellingStations;
    std::unordered_map<std::array<qint64, 2>, int, TKeyHash> pairs;
    std::unordered_map<std::array<qint64, 3>, int, TKeyHash> triples;
    // The station rows, written in key order once all are known.
    struct TStationRow {
        qint64 VID;
        qint64 UID;
        int Facet;
        int Spelling;
    };
    std::vector<TStationRow> stationRows;
    int stations = 0;
    const auto rows = PrepareAdHoc(QStringLiteral(
        "SELECT [suid], [genre], [country], [language] FROM [stations] WHERE ( [status] = 0 );"));
    ForEachRow(rows.get(), [&](TSQLiteStatement* s) {
        const qint64 uid = s->ColumnInt64(0);
        ++stations;
        TStationIDs stationIDs;
        for (int f = 0; f < BrowseFacetCount; ++f) {
            const QString text = s->ColumnText(1 + f);
            // Field texts repeat across stations, so each facet caches the parsed values of every
            // text met and splits each text once.
            auto known = parsed[f].find(text);
            if (known == parsed[f].end()) {
                std::vector<std::pair<qint64, int>> values;
                for (const TValue& value : FieldValues(text)) {
                    auto id = ids[f].find(value.Key);
                    if (id == ids[f].end()) {
                        id = ids[f].insert(value.Key, qint64(keys.size()) + 2);
                        keys.emplace_back(f, value.Key);
                        valueStations.push_back(0);
                    }
                    // Spellings are numbered in order of first meeting, separately for each value
                    // id.
                    const auto spellingKey = qMakePair(id.value(), value.Spelling);
                    auto spelling = spellingOf.find(spellingKey);
                    if (spelling == spellingOf.end()) {
                        spelling = spellingOf.insert(spellingKey, int(spellings.size()));
                        spellings.emplace_back(id.value(), value.Spelling);
                        spellingStations.push_back(0);
                    }
                    values.emplace_back(id.value(), spelling.value());
                }
                known = parsed[f].insert(text, values);
            }
            // Cached and freshly parsed values are counted the same way: once per station and
            // value.
            for (const auto& [vid, spelling] : known.value()) {
                stationIDs[f].push_back(vid);
                ++valueStations[std::size_t(vid - 2)];
                ++spellingStations[std::size_t(spelling)];
                stationRows.push_back({vid, uid, f, spelling});
            }
        }
        // The same combinations as CountCombinations, counted in memory.
        ForEachCombination(
            stationIDs,
            [&pairs](qint64 a, qint64 b) {
                ++pairs[{a, b}];
            },
            [&triples](qint64 a, qint64 b, qint64 other) {
                ++triples[{a, b, other}];
            });
    });
    // Appended in key order, with the index by station made afterwards in one sort.
    std::sort(stationRows.begin(), stationRows.end(),
              [](const TStationRow& a, const TStationRow& b) {
                  // Sorted by value, then UID, the primary key order of qr_facet_station.
                  return a.VID != b.VID ? a.VID < b.VID : a.UID < b.UID;
              });
    // The index by station is dropped while the rows go in and made once afterwards, instead of
    // being updated for every row.
    FDB->ExecSQL(QStringLiteral("DROP INDEX IF EXISTS [ix_qr_facet_station_suid];"));
    for (const TStationRow& row : stationRows) {
        FStmtAddStation->BindInt64(1, row.VID);
        FStmtAddStation->BindInt64(2, row.UID);
        FStmtAddStation->BindInteger(3, row.Facet);
        FStmtAddStation->BindText(4, spellings[std::size_t(row.Spelling)].second);
        FStmtAddStation->Execute();
    }
    // Frees the station rows before the remaining writes.
    stationRows = {};
    FDB->ExecSQL(QLatin1String(StationIndex));
    // Value rows go in with their final counts, id i + 2 as handed out above.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FStmtNewValue->BindInt64(1, qint64(i) + 2);
        FStmtNewValue->BindInteger(2, keys[i].first);
        FStmtNewValue->BindText(3, keys[i].second);
        FStmtNewValue->BindInteger(4, valueStations[i]);
        FStmtNewValue->Execute();
    }
    // All spellings were deleted above, so the upsert only inserts here.
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        FStmtIncSpelling->BindInt64(1, spellings[i].first);
        FStmtIncSpelling->BindText(2, spellings[i].second);
        FStmtIncSpelling->BindInteger(3, spellingStations[i]);
        FStmtIncSpelling->Execute();
    }
    AddCountsInKeyOrder<2>(*FStmtAddPair, pairs);
    AddCountsInKeyOrder<3>(*FStmtAddTriple, triples);
    // The total row gets the number of visible stations read.
    FDB->ExecSQL(QStringLiteral("UPDATE [qr_facet_value] SET [stations] = %1 WHERE [facet] = -1;")
                     .arg(stations));
    // The queue is emptied, as its stations are now counted with the rest.
    FStmtClearPending->Execute();
    LogFmt(
        QStringLiteral("%s: browsing tables rebuilt for %d stations in %d ms"),
        {ClassName(), static_cast<qint64>(stations), static_cast<qint64>(GetTickCount() - started)},
        lvNotice);
}

// Turns the filter's choices into value ids, 0 for facets not chosen and for `except`; false when
// a chosen value is not in the table, and the callers then return an empty result.
bool TBrowseFacetTable::ChosenIDs(const TBrowseFilter& filter, int except,
                                  qint64 (&ids)[BrowseFacetCount]) {
    for (int f = 0; f < BrowseFacetCount; ++f) {
        ids[f] = 0;
        const auto& chosen = filter[TBrowseFacet(f)];
        if (f == except || !chosen)
            continue;
        FStmtFindValue->BindInteger(1, f);
        FStmtFindValue->BindText(2, BrowseValueKey(*chosen));
        // Made inside the loop, so the find statement is reset after each facet, also on the early
        // return.
        TStatementResetter resetter(FStmtFindValue);
        if (!FStmtFindValue->Step())
            return false;
        ids[f] = FStmtFindValue->ColumnInt64(0);
    }
    return true;
}

// With no choice the counts come from the value rows; with one, from that value's pairs; with two,
// from the triples keyed by the sorted ids; e.g. country 9 and language 4 chosen, genre listed:
// triples (4, 9, g) give each genre g's count.
TBrowseFacetCounts TBrowseFacetTable::Values(TBrowseFacet facet, const TBrowseFilter& filter,
                                             TBrowseOrder order) {
    TBrowseFacetCounts result;
    qint64 ids[BrowseFacetCount];
    // The listed facet's own choice is left out, so its other values still show.
    if (!ChosenIDs(filter, int(facet), ids))
        return result;
    std::vector<qint64> chosen;
    for (qint64 id : ids)
        if (id != 0)
            chosen.push_back(id);
    // Sorted so two ids match a triple's key order, vid1 < vid2.
    std::sort(chosen.begin(), chosen.end());
    struct TValueRow {
        QString Key;
        QString Shown;
        int Best = -1; // the station count of the shown spelling
        Integer Count = 0;
    };
    // Every value of the facet gets an entry; with choices, its count stays 0 unless a pair or
    // triple row names it.
    QHash<qint64, TValueRow> values;
    FStmtValuesOf->BindInteger(1, int(facet));
    ForEachRow(FStmtValuesOf, [&](TSQLiteStatement* s) {
        TValueRow& row = values[s->ColumnInt64(0)];
        row.Key = s->ColumnText(1);
        if (chosen.empty())
            row.Count = s->ColumnInteger(2);
    });
    if (chosen.empty()) {
        result.Stations = SelectInteger(FStmtAll);
    } else {
        // The facet's values beside one choice, or beside the two choices of the other facets;
        // the pairs of one choice also hold the values of the third facet, which are not ours.
        result.Stations = ChosenCount(chosen);
        TSQLiteStatement* statement = chosen.size() == 1 ? FStmtPairsOf : FStmtTriplesOf;
        for (std::size_t i = 0; i < chosen.size(); ++i)
            statement->BindInt64(int(i) + 1, chosen[i]);
        ForEachRow(statement, [&](TSQLiteStatement* s) {
            const auto row = values.find(s->ColumnInt64(0));
            if (row != values.end())
                row->Count = s->ColumnInteger(1);
        });
    }
    // Shown as most stations spell it; a tie goes to the spelling that sorts first.
    FStmtSpellingsOf->BindInteger(1, int(facet));
    ForEachRow(FStmtSpellingsOf, [&](TSQLiteStatement* s) {
        const auto row = values.find(s->ColumnInt64(0));
        if (row == values.end())
            return;
        const int count = s->ColumnInteger(2);
        const QString spelling = s->ColumnText(1);
        // Best starts at -1, so the first spelling read always wins; only spellings with stations
        // are read.
        if (count > row->Best || (count == row->Best && spelling < row->Shown)) {
            row->Best = count;
            row->Shown = spelling;
        }
    });
    std::vector<const TValueRow*> listed;
    Integer none = 0;
    for (const TValueRow& row : values) {
        // Values without stations beside the choices are left out.
        if (row.Count <= 0)
            continue;
        // The empty key is the entry for stations without a value; it goes last, after the sorted
        // values.
        if (row.Key.isEmpty())
            none = row.Count;
        else
            listed.push_back(&row);
    }
    // By count, most first with ties by key, otherwise by key alone; keys the locale-aware compare
    // finds equal fall back to plain order, so the sort is strict.
    std::sort(listed.begin(), listed.end(), [order](const TValueRow* a, const TValueRow* b) {
        if (order == TBrowseOrder::boByCount && a->Count != b->Count)
            return a->Count > b->Count;
        const int c = QString::localeAwareCompare(a->Key, b->Key);
        return c != 0 ? c < 0 : a->Key < b->Key;
    });
    result.Values.reserve(listed.size() + 1);
    for (const TValueRow* row : listed)
        result.Values.push_back({row->Shown, row->Count});
    if (none > 0)
        result.Values.push_back({QString(), none});
    return result;
}

// One chosen id reads its value row, two the pair row, three the triple row; the result is never
// below 0.
Integer TBrowseFacetTable::ChosenCount(const std::vector<qint64>& chosen) {
    // A triple is kept as its two smallest ids and the largest.
    TSQLiteStatement* statement = chosen.size() == 1   ? FStmtValueCount
                                  : chosen.size() == 2 ? FStmtPairCount
                                                       : FStmtTripleCount;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        statement->BindInt64(int(i) + 1, chosen[i]);
    return std::max<Integer>(SelectInteger(statement), 0);
}

void TBrowseFacetTable::Stations(const TBrowseFilter& filter, TUIDList& list) {
    qint64 ids[BrowseFacetCount];
    // A chosen value the table lacks gives an empty list.
    if (!ChosenIDs(filter, -1, ids))
        return;
    std::vector<qint64> chosen;
    for (qint64 id : ids)
        if (id != 0)
            chosen.push_back(id);
    const auto add = [&list](TSQLiteStatement* s) { list.Add(s->ColumnCardinal(0)); };
    if (chosen.empty()) {
        ForEachRow(FStmtAllStations, add);
        return;
    }
    std::sort(chosen.begin(), chosen.end());
    const qint64 count = ChosenCount(chosen);
    if (count == 0)
        return;
    // Few matches are read joined and ordered by name: e.g. 1000 matches among 40000 visible
    // stations gives 32000 < 40000, sorted; 2000 matches gives 64000, so the name index is walked.
    const bool sorted = count * SortedBelowShare < qint64(SelectInteger(FStmtAll));
    // Padded with zeros so the unused ?2 and ?3 tests are off; ?1 is the smallest chosen id.
    chosen.resize(BrowseFacetCount, 0);
    TSQLiteStatement* statement = sorted ? FStmtNarrowedStations : FStmtNarrowedUIDs;
    for (int i = 0; i < BrowseFacetCount; ++i)
        statement->BindInt64(i + 1, chosen[std::size_t(i)]);
    if (sorted) {
        ForEachRow(statement, add);
        return;
    }
    // Many: the stations found (ascending UIDs) picked out of the name index.
    std::vector<qint64> found;
    // count comes from the value, pair or triple row, so it is the number of rows to expect.
    found.reserve(std::size_t(count));
    ForEachRow(statement, [&found](TSQLiteStatement* s) { found.push_back(s->ColumnInt64(0)); });
    if (found.empty())
        return;
    const qint64 first = found.front();
    const qint64 span = found.back() - first + 1;
    std::vector<bool> marked;
    // For a span of up to 2^26 UIDs a bit vector marks the matches for direct lookup; a wider span
    // falls back to binary search in the ascending `found`.
    if (span <= (qint64(1) << 26)) {
        marked.assign(std::size_t(span), false);
        for (qint64 uid : found)
            marked[std::size_t(uid - first)] = true;
    }
    // Walks every station in name order and keeps the matches, so the list comes out in the same
    // order as the sorted query's.
    ForEachRow(FStmtByName, [&](TSQLiteStatement* s) {
        const qint64 uid = s->ColumnInt64(0);
        const bool in =
            marked.empty() ? std::binary_search(found.begin(), found.end(), uid)
                           : uid >= first && uid < first + span && marked[std::size_t(uid - first)];
        if (in)
            list.Add(Cardinal(uid));
    });
}
