/*
 * Builds a TStation from a TStationRow. The address-only sources come first and the full
 * TSourceRow entries after them, in table order, followed by the descriptive fields, the favorite
 * flag and a single play in the history when a time is given.
 */
#include "StationMaker.h"

namespace testsupport {

std::unique_ptr<TStation> MakeStation(const TStationRow& row) {
    auto station = std::make_unique<TStation>(row.UID);
    station->SetName(row.Name);
    TSourceList& sources = station->Sources();
    Cardinal sourceUID = row.FirstSourceUID;
    // With FirstSourceUID = 5 and three locations, the UIDs are 5, 6 and 7. With FirstSourceUID =
    // 0, each one gets UID 0, not stored. All of them get bitrate 128 and error count 0.
    for (const QString& location : row.Locations)
        sources.DirectAdd(sourceUID ? sourceUID++ : 0, location, 128, 0);
    for (const TSourceRow& source : row.Sources) {
        sources.DirectAdd(source.UID, source.Location, source.Bitrate, source.ErrorCount);
        if (source.ReportedFailing)
            sources[sources.Count() - 1].SetReportedFailing(true);
    }
    station->SetPreferredSource(row.PreferredSource);
    station->SetWebsite(row.Website);
    station->SetGenre(row.Genre);
    station->SetCountry(row.Country);
    station->SetCity(row.City);
    station->SetNetwork(row.Network);
    station->SetRegion(row.Region);
    station->SetArea(row.Area);
    station->SetLanguage(row.Language);
    station->SetTagline(row.Tagline);
    if (row.Favorite)
        station->UserInfo().SetIsFavorite(true);
    // A LastPlayed of 0 or below leaves the history untouched. Any positive time records exactly
    // one play at that time.
    if (row.LastPlayed > 0) {
        station->History().SetLastPlayed(row.LastPlayed);
        station->History().SetPlayCount(1);
    }
    return station;
}

} // namespace testsupport
