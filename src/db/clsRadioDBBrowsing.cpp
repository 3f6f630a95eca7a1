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

TRadioDBFacetReader::TRadioDBFacetReader(TSQLiteDatabase* db)
    : TBaseDBReader(db, "TRadioDBFacetReader") {
    FStmtRows = PrepareStatement(
        QStringLiteral("SELECT [suid], [genre], [country], [language] FROM [stations] "
                       "WHERE ( [status] = 0 ) ORDER BY [name], [suid];"));
}

TRadioDBFacetReader::~TRadioDBFacetReader() = default;

void TRadioDBFacetReader::Reload() {
    FIndex.reset();
}

const TBrowseIndex& TRadioDBFacetReader::Index() {
    if (!FIndex) {
        auto index = std::make_unique<TBrowseIndex>();
        ForEachRow(FStmtRows, [&](TSQLiteStatement* s) {
            index->Add(s->ColumnCardinal(0), s->ColumnText(1), s->ColumnText(2), s->ColumnText(3));
        });
        index->Finish();
        FIndex = std::move(index);
    }
    return *FIndex;
}

TBrowseFacetCounts TRadioDBFacetReader::Values(TBrowseFacet facet, const TBrowseFilter& filter,
                                               TBrowseOrder order) {
    return Index().Values(facet, filter, order);
}

void TRadioDBFacetReader::Stations(const TBrowseFilter& filter, TUIDList& list) {
    Index().Stations(filter, list);
}
