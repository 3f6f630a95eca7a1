#pragma once
// The questions a catalogue browser asks: counts of stations, favourites, rated and hidden
// stations and sources, and the distinct genres, regions, countries, networks and languages.
// Hidden stations are counted and listed like visible ones (except by Hidden itself).
// Threading: main thread only.

#include "clsRadioDBReader.h"

#include <optional>
#include <vector>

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

class TUIDList;

// The three facets a browser narrows the catalogue by.
enum class TBrowseFacet { bfGenre, bfCountry, bfLanguage };
constexpr int BrowseFacetCount = 3;

// The chosen value of each facet; no value: the facet does not narrow.
struct TBrowseFilter {
    std::optional<QString> Values[BrowseFacetCount];
    std::optional<QString>& operator[](TBrowseFacet facet) { return Values[int(facet)]; }
    const std::optional<QString>& operator[](TBrowseFacet facet) const {
        return Values[int(facet)];
    }
};

// One value of a facet and how many stations have it.
struct TBrowseValueCount {
    QString Value;
    Integer Count = 0;
    bool operator==(const TBrowseValueCount&) const = default;
};

// Browsing the visible stations by genre, country and language: each facet's distinct values
// with station counts, narrowed by the values chosen in the other facets, and the stations that
// match all chosen values. Values compare without regard to ASCII case, like the columns.
// Attached on demand.
class TRadioDBFacetReader : public TBaseDBReader {
public:
    explicit TRadioDBFacetReader(TSQLiteDatabase* db);

    // The values of `facet` among the stations that match the other facets' chosen values
    // (the facet's own choice is ignored), sorted without regard to case; an empty value is
    // listed like any other.
    std::vector<TBrowseValueCount> Values(TBrowseFacet facet, const TBrowseFilter& filter);
    // Appends the UIDs of the stations that match every chosen value, ordered by name.
    void Stations(const TBrowseFilter& filter, TUIDList& list);

private:
    static void BindFilter(TSQLiteStatement* statement, const TBrowseFilter& filter,
                           std::optional<TBrowseFacet> ignored);

    TSQLiteStatement* FStmtValues[BrowseFacetCount];
    TSQLiteStatement* FStmtStations;
};
