#pragma once
// The questions a catalogue browser asks: counts of stations, favourites, rated and hidden
// stations and sources, and the distinct genres, regions, countries, networks and languages.
// Hidden stations are counted and listed like visible ones (except by Hidden itself).
// Threading: main thread only.

#include "clsBrowseIndex.h"
#include "clsRadioDBReader.h"

#include <memory>
#include <optional>
#include <vector>

class TBrowseFacetTable;

class TRadioDBCountsReader : public TBaseDBReader {
public:
    explicit TRadioDBCountsReader(TSQLiteDatabase* db);

    Integer Stations() { return SelectInteger(FStmtCountStations); }
    Integer Favorites() { return SelectInteger(FStmtCountFavorites); }
    Integer Rated(Integer rating);
    Integer Hidden() { return SelectInteger(FStmtCountHidden); }
    Integer Sources() { return SelectInteger(FStmtCountSources); }
    Integer SourcesFor(Cardinal stationUID);
    Integer DistinctGenres() { return SelectInteger(FStmtCountDistinctGenres); }
    Integer DistinctNetworks() { return SelectInteger(FStmtCountDistinctNetworks); }
    Integer DistinctCountries() { return SelectInteger(FStmtCountDistinctCountries); }
    Integer SourcesWithPermanentErrors() { return SelectInteger(FStmtCountSourcesWithPermErrors); }

private:
    TSQLiteStatement* FStmtCountStations;
    TSQLiteStatement* FStmtCountFavorites;
    TSQLiteStatement* FStmtCountRated;
    TSQLiteStatement* FStmtCountHidden;
    TSQLiteStatement* FStmtCountSources;
    TSQLiteStatement* FStmtCountSourcesFor;
    TSQLiteStatement* FStmtCountDistinctGenres;
    TSQLiteStatement* FStmtCountDistinctNetworks;
    TSQLiteStatement* FStmtCountDistinctCountries;
    TSQLiteStatement* FStmtCountSourcesWithPermErrors;
};

// Each operation replaces the contents of `list` with the distinct values (compared without
// regard to ASCII case; an empty value is listed once). With `sorted` the list comes back sorted
// without regard to case, otherwise in the engine's order.
class TRadioDBDistinctReader : public TBaseDBReader {
public:
    explicit TRadioDBDistinctReader(TSQLiteDatabase* db);

    void Genres(QStringList& list, bool sorted = false) { Fill(FStmtDistinctGenres, list, sorted); }
    void Regions(QStringList& list, bool sorted = false) {
        Fill(FStmtDistinctRegions, list, sorted);
    }
    void Countries(QStringList& list, bool sorted = false) {
        Fill(FStmtDistinctCountries, list, sorted);
    }
    void Networks(QStringList& list, bool sorted = false) {
        Fill(FStmtDistinctNetworks, list, sorted);
    }
    void Languages(QStringList& list, bool sorted = false) {
        Fill(FStmtDistinctLanguages, list, sorted);
    }
    // The countries of the stations in `region` (matched without regard to ASCII case).
    void CountriesFor(const QString& region, QStringList& list, bool sorted = false);

private:
    static void Fill(TSQLiteStatement* statement, QStringList& list, bool sorted);

    TSQLiteStatement* FStmtDistinctGenres;
    TSQLiteStatement* FStmtDistinctRegions;
    TSQLiteStatement* FStmtDistinctCountries;
    TSQLiteStatement* FStmtDistinctNetworks;
    TSQLiteStatement* FStmtDistinctLanguages;
    TSQLiteStatement* FStmtDistinctCountriesFor;
};

// Browsing the visible stations by their single genres, countries and languages: each facet's
// values with station counts, narrowed by the values chosen in the other facets, and the
// stations that carry every chosen value. Answered from the catalogue's browsing tables
// (TBrowseFacetTable) where they are up to date; otherwise the values are read into memory the
// first time they are asked for and again after Reload (when the catalogue changed). Attached
// on demand.
class TRadioDBFacetReader : public TBaseDBReader {
public:
    explicit TRadioDBFacetReader(TSQLiteDatabase* db);
    ~TRadioDBFacetReader() override;

    // Reads the stations' values anew.
    void Reload();
    // The values of `facet` among the stations that match the other facets' chosen values
    // (the facet's own choice is ignored).
    TBrowseFacetCounts Values(TBrowseFacet facet, const TBrowseFilter& filter,
                              TBrowseOrder order = TBrowseOrder::boByName);
    // Appends the UIDs of the stations that carry every chosen value, ordered by name.
    void Stations(const TBrowseFilter& filter, TUIDList& list);
    // Appends those stations themselves (their main rows), ordered by name: one by one through
    // `stations`, or, from `scanFrom` stations on, in one pass over the table, which is faster
    // for many.
    void StationList(const TBrowseFilter& filter, TStationDBReader& stations,
                     std::vector<std::unique_ptr<TStation>>& list, int scanFrom = 800);

private:
    const TBrowseIndex& Index();

    std::unique_ptr<TBrowseFacetTable> FTable;
    TSQLiteStatement* FStmtRows;
    TSQLiteStatement* FStmtMainRows;
    std::unique_ptr<TBrowseIndex> FIndex;
};
