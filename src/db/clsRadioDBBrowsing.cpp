#include "clsRadioDBBrowsing.h"

#include "clsUIDList.h"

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

void TRadioDBDistinctReader::Fill(TSQLiteStatement* statement, QStringList& list, bool sorted) {
    list.clear();
    list.reserve(250);
    ForEachRow(statement, [&](TSQLiteStatement* s) { list << s->ColumnText(0); });
    if (sorted)
        list.sort(Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------------------------
// TRadioDBFacetReader

namespace {

// Every facet narrows through a pair of parameters: a flag (0: no choice) and the value.
const QString FacetCondition = QStringLiteral(
    "( [status] = 0 ) AND ( ? = 0 OR [genre] = ? ) AND ( ? = 0 OR [country] = ? ) AND "
    "( ? = 0 OR [language] = ? )");

} // namespace

TRadioDBFacetReader::TRadioDBFacetReader(TSQLiteDatabase* db)
    : TBaseDBReader(db, "TRadioDBFacetReader") {
    static const char* const columns[BrowseFacetCount] = {"genre", "country", "language"};
    for (int facet = 0; facet < BrowseFacetCount; ++facet) {
        const QString column = QString::fromLatin1(columns[facet]);
        FStmtValues[facet] = PrepareStatement(
            QStringLiteral("SELECT COALESCE( [%1], '' ), COUNT (*) FROM [stations] WHERE %2 "
                           "GROUP BY COALESCE( [%1], '' ) COLLATE NOCASE "
                           "ORDER BY COALESCE( [%1], '' ) COLLATE NOCASE;")
                .arg(column, FacetCondition));
    }
    FStmtStations = PrepareStatement(
        QStringLiteral("SELECT [suid] FROM [stations] WHERE %1 ORDER BY [name], [suid];")
            .arg(FacetCondition));
}

void TRadioDBFacetReader::BindFilter(TSQLiteStatement* statement, const TBrowseFilter& filter,
                                     std::optional<TBrowseFacet> ignored) {
    for (int facet = 0; facet < BrowseFacetCount; ++facet) {
        const auto& value = filter.Values[facet];
        const bool narrows = value.has_value() && (!ignored || int(*ignored) != facet);
        statement->BindInteger(2 * facet + 1, narrows ? 1 : 0);
        statement->BindText(2 * facet + 2, narrows ? *value : QString());
    }
}

std::vector<TBrowseValueCount> TRadioDBFacetReader::Values(TBrowseFacet facet,
                                                           const TBrowseFilter& filter) {
    TSQLiteStatement* statement = FStmtValues[int(facet)];
    std::vector<TBrowseValueCount> result;
    TStatementResetter resetter(statement);
    BindFilter(statement, filter, facet);
    while (statement->Step())
        result.push_back({statement->ColumnText(0), statement->ColumnInteger(1)});
    return result;
}

void TRadioDBFacetReader::Stations(const TBrowseFilter& filter, TUIDList& list) {
    TStatementResetter resetter(FStmtStations);
    BindFilter(FStmtStations, filter, std::nullopt);
    while (FStmtStations->Step())
        list.Add(FStmtStations->ColumnCardinal(0));
}
