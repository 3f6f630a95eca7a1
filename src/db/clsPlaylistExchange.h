#pragma once
// Favourite stations out to a playlist file and playlist files into the catalogue.
// Export: the favourites in the order of the Favorites menu, each with its sources in order of
// reliability (fewer errors first, then the higher bit rate), one entry per station (its best
// source) unless all sources are asked for. Import: each entry's address becomes a station
// named after the entry's title (else after the address); neighbouring entries with the same
// title become one station with several sources; an address the catalogue knows reuses its
// station; only http and https addresses are taken. A file that is too large, binary or holds
// too many entries is refused whole, and a failed import changes nothing.
// Threading: main thread only, like the catalogue.

#include "clsPlaylistWriter.h"
#include "glbDecl.h"

#include <QString>

#include <vector>

class TRadioDB;

// A playlist file that cannot be imported or exported; the message is for the user.
QR_DECLARE_EXCEPTION(EPlaylistExchangeError, ERadioError)

struct TFavoritesExportResult {
    int Stations = 0;
    int Entries = 0;
};

// The favourites' entries, in menu order (`order` is the Favorites menu's selection method).
std::vector<TPlaylistEntry> FavoriteEntries(TRadioDB& db, THistoryPreference order, bool allSources,
                                            int* stations = nullptr);
// Writes the favourites to `filename` in the format its extension names (M3U, PLS, XSPF);
// the file is replaced only once it is written whole.
TFavoritesExportResult ExportFavorites(TRadioDB& db, const QString& filename,
                                       THistoryPreference order, bool allSources);

struct TStationImportResult {
    int Added = 0;   // new stations
    int Reused = 0;  // stations the catalogue already had
    int Skipped = 0; // entries left out: not http or https, or an address too long
};

class TPlaylistImporter {
public:
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
    static constexpr int MaxEntries = 10000;
    static constexpr int MaxNameLength = 200;
    static constexpr int MaxLocationLength = 2048;

    // Reads the file; raises EPlaylistExchangeError when it cannot be read or is refused.
    void Load(const QString& filename);
    const std::vector<TPlaylistEntry>& Entries() const { return FEntries; }
    int Skipped() const { return FSkipped; }
    // Stores the entries in one transaction (all or nothing), marking the stations favourites
    // when asked.
    TStationImportResult Store(TRadioDB& db, bool makeFavorites);

private:
    std::vector<TPlaylistEntry> FEntries;
    int FSkipped = 0;
};

// Load, then Store.
TStationImportResult ImportStations(TRadioDB& db, const QString& filename, bool makeFavorites);
