/*
 * Answers the catalogue browser's questions. The counts and distinct-value readers prepare each
 * query once and bind only the parameters per call. The facet reader answers from
 * TBrowseFacetTable whenever that table reports itself current. Otherwise it uses an in-memory
 * TBrowseIndex, which it builds on first use from the visible stations in name order and drops
 * again on Reload. StationList turns the matching UIDs into stations in name order, either looking
 * them up one by one or reading the whole table once, depending on how many there are.
 */
#include "clsRadioDBBrowsing.h"

#include "clsBrowseFacetTable.h"

#include "clsStation.h"
#include "clsUIDList.h"

#include <QHash>

#include <algorithm>
#include <numeric>

// ---------------------------------------------------------------------------------------------
// TRadioDBCountsReader

TRadioDBCountsReader::TRadioDBCountsReader(TSQLiteDatabase* db)
    : TBaseDBReader(db, "TRadioDBCountsReader") {
    FStmtCountStations = PrepareStatement(QStringLiteral("SELECT COUNT (*) FROM [stations];"));
    FStmtCountFavorites = PrepareStatement(
        QStringLiteral("SELECT COUNT (*) FROM [user] WHERE ( [isfavorite] = 1 );"));
    FStmtCountRated =
        PrepareStatement(QStringLiteral("SELECT COUNT (*) FROM [user] WHERE ( [rating] = ? );"));
    FStmtCountHidden = PrepareStatement(
        QStringLiteral("SELECT COUNT (*) FROM [stations] WHERE ( [status] > 0 );"));
    FStmtCountSources = PrepareStatement(QStringLiteral("SELECT COUNT (*) FROM [sources];"));
    FStmtCountSourcesFor =
        PrepareStatement(QStringLiteral("SELECT COUNT (*) FROM [sources] WHERE ( [suid] = ? );"));
    FStmtCountDistinctGenres =
        PrepareStatement(QStringLiteral("SELECT COUNT( DISTINCT [genre] ) FROM [stations];"));
    FStmtCountDistinctNetworks =
        PrepareStatement(QStringLiteral("SELECT COUNT( DISTINCT [network] ) FROM [stations];"));
    FStmtCountDistinctCountries =
        PrepareStatement(QStringLiteral("SELECT COUNT( DISTINCT [country] ) FROM [stations];"));
    FStmtCountSourcesWithPermErrors = PrepareStatement(
        QStringLiteral("SELECT COUNT (*) FROM [sources] WHERE ( [result] in (1, 2, 3, 4, 5 ));"));
}

// The new rating replaces the previous binding on the shared statement; SelectInteger then steps
// it and returns -1 only when no row comes back.
Integer TRadioDBCountsReader::Rated(Integer rating) {
    FStmtCountRated->BindInteger(1, rating);
    return SelectInteger(FStmtCountRated);
}

Integer TRadioDBCountsReader::SourcesFor(Cardinal stationUID) {
    FStmtCountSourcesFor->BindCardinal(1, stationUID);
    return SelectInteger(FStmtCountSourcesFor);
}

// ---------------------------------------------------------------------------------------------
// TRadioDBDistinctReader

TRadioDBDistinctReader::TRadioDBDistinctReader(TSQLiteDatabase* db)
    : TBaseDBReader(db, "TRadioDBDistinctReader") {
    FStmtDistinctGenres =
        PrepareStatement(QStringLiteral("SELECT DISTINCT [genre] from [stations];"));
    FStmtDistinctRegions =
        PrepareStatement(QStringLiteral("SELECT DISTINCT [region] from [stations];"));
    FStmtDistinctCountries =
        PrepareStatement(QStringLiteral("SELECT DISTINCT [country] from [stations];"));
    FStmtDistinctNetworks =
        PrepareStatement(QStringLiteral("SELECT DISTINCT [network] from [stations];"));
    FStmtDistinctLanguages =
        PrepareStatement(QStringLiteral("SELECT DISTINCT [language] from [stations];"));
    FStmtDistinctCountriesFor = PrepareStatement(
        QStringLiteral("SELECT DISTINCT [country] from [stations] WHERE ( [region] = ? );"));
}

void TRadioDBDistinctReader::CountriesFor(const QString& region, QStringList& list, bool sorted) {
    FStmtDistinctCountriesFor->BindText(1, region);
    Fill(FStmtDistinctCountriesFor, list, sorted);
}

// The list is cleared first, so every call replaces its contents rather than appending. The
// reserve is only an initial capacity and does not limit the number of values.
void TRadioDBDistinctReader::Fill(TSQLiteStatement* statement, QStringList& list, bool sorted) {
    list.clear();
    list.reserve(250);
    ForEachRow(statement, [&](TSQLiteStatement* s) { list << s->ColumnText(0); });
    if (sorted)
        list.sort(Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------------------------
// TRadioDBFacetReader

TRadioDBFacetReader::TRadioDBFacetReader(TSQLiteDatabase* db)
    : TBaseDBReader(db, "TRadioDBFacetReader"),
      FTable(std::make_unique<TBrowseFacetTable>(db, false)) {
    // Read in the table's order and sorted here: ordering by name in the query walks the name
    // index and looks up every row, several times slower on a large catalogue.
    FStmtRows = PrepareStatement(
        QStringLiteral("SELECT [suid], [name], [genre], [country], [language] FROM [stations] "
                       "WHERE ( [status] = 0 );"));
    // This uses the same status filter as FStmtRows, so the scan sees exactly the stations the
    // browse results can name. Its columns come from MainRowColumns with suid first, which is why
    // StationList reads the main row from column 1.
    FStmtMainRows =
        PrepareStatement(QStringLiteral("SELECT [suid], %1 FROM [stations] WHERE ( [status] = 0 );")
                             .arg(TStationDBReader::MainRowColumns()));
}

TRadioDBFacetReader::~TRadioDBFacetReader() = default;

// Only the in-memory index is dropped; the next call that needs it rebuilds it from the table.
// Answers given by TBrowseFacetTable are not affected.
void TRadioDBFacetReader::Reload() {
    FIndex.reset();
}

namespace {

// The order of the name column's NOCASE collation: code points, with the ASCII capitals read
// as small letters.
int CompareNoCase(const QString& a, const QString& b) {
    // Worked example: 'B' (0x42) maps to 'b' (0x62), so "Bob" and "bob" compare equal. '_' (0x5F)
    // stays below 'a', so "_x" sorts before "Ax". The remapping moves U+E000..U+FFFF down to
    // 0xD800..0xF7FF and the surrogates up to 0xF800..0xFFFF, so characters above U+FFFF sort
    // last, as code points do.
    const auto unit = [](char16_t u) -> int {
        if (u >= u'A' && u <= u'Z')
            return u + (u'a' - u'A');
        // UTF-16 units in code-point order: surrogates (above U+FFFF) after U+E000..U+FFFF.
        if (u >= 0xD800 && u <= 0xDFFF)
            return u + 0x2000;
        if (u >= 0xE000)
            return u - 0x800;
        return u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = unit(a[i].unicode()) - unit(b[i].unicode());
        if (d != 0)
            return d;
    }
    // With one name a prefix of the other, the shorter sorts first; for example, "Rock" comes
    // before "Rock FM".
    return int(a.size() - b.size());
}

} // namespace

const TBrowseIndex& TRadioDBFacetReader::Index() {
    // The index is built at most once between Reloads; later calls reuse it.
    if (!FIndex) {
        struct TRow {
            Cardinal UID;
            QString Name;
            QString Fields[BrowseFacetCount];
        };
        std::vector<TRow> rows;
        ForEachRow(FStmtRows, [&](TSQLiteStatement* s) {
            rows.push_back({s->ColumnCardinal(0),
                            s->ColumnText(1),
                            {s->ColumnText(2), s->ColumnText(3), s->ColumnText(4)}});
        });
        // Only positions are sorted, not the rows with their strings. Equal names are ordered by
        // UID, which makes the order total and the same on every build.
        std::vector<std::size_t> order(rows.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
            const int c = CompareNoCase(rows[a].Name, rows[b].Name);
            return c != 0 ? c < 0 : rows[a].UID < rows[b].UID;
        });
        auto index = std::make_unique<TBrowseIndex>();
        for (std::size_t i : order) {
            const TRow& row = rows[i];
            // Rows are added in name order, so the index returns station lists already sorted by
            // name. The field order here, genre, country and language, follows the SELECT columns,
            // and Finish comes after the last Add.
            index->Add(row.UID, row.Fields[0], row.Fields[1], row.Fields[2]);
        }
        index->Finish();
        FIndex = std::move(index);
    }
    return *FIndex;
}

TBrowseFacetCounts TRadioDBFacetReader::Values(TBrowseFacet facet, const TBrowseFilter& filter,
                                               TBrowseOrder order) {
    // The persistent table is preferred while it is current. Only when it is not does the
    // in-memory index get built, which costs a read of every visible station.
    if (FTable->Current())
        return FTable->Values(facet, filter, order);
    return Index().Values(facet, filter, order);
}

void TRadioDBFacetReader::Stations(const TBrowseFilter& filter, TUIDList& list) {
    if (FTable->Current())
        FTable->Stations(filter, list);
    else
        Index().Stations(filter, list);
}

void TRadioDBFacetReader::StationList(const TBrowseFilter& filter, TStationDBReader& stations,
                                      std::vector<std::unique_ptr<TStation>>& list, int scanFrom) {
    TUIDList uids;
    Stations(filter, uids);
    // With the default `scanFrom` of 800, 799 matches are looked up one by one and 800 or more
    // trigger the single scan.
    if (uids.Count() < scanFrom) {
        stations.StationListFromUIDs(uids, list);
        return;
    }
    // Each UID gets its slot in name order. The scan reads rows in the table's own order, and the
    // slots put each station back in the filtered order.
    QHash<Cardinal, int> position;
    position.reserve(uids.Count());
    for (Cardinal uid : uids)
        position.insert(uid, int(position.size()));
    std::vector<std::unique_ptr<TStation>> placed(std::size_t(uids.Count()));
    ForEachRow(FStmtMainRows, [&](TSQLiteStatement* s) {
        const Cardinal uid = s->ColumnCardinal(0);
        const auto at = position.constFind(uid);
        // A row whose UID is not among the matches is passed over without being read.
        if (at == position.constEnd())
            return;
        auto station = std::make_unique<TStation>(uid);
        TStationDBReader::ReadMainRow(s, 1, *station);
        placed[std::size_t(*at)] = std::move(station);
    });
    // Slots that no row filled stay null and are skipped, just as the one-by-one path skips UIDs
    // that have no station row.
    for (auto& station : placed)
        if (station)
            list.push_back(std::move(station));
}
