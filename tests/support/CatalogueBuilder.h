#pragma once
// Catalogues for tests: an empty catalogue file generated as the program makes one, and
// stations stored into it from a table, with the writer the import uses (main row, search
// cache, sources, user data, history).

#include "StationMaker.h"

#include <vector>

class QString;
class TRadioDB;

namespace testsupport {

// Generates an empty catalogue at `filename`.
void GenerateCatalogue(const QString& filename);
// Stores the station into the open catalogue.
void StoreStation(TRadioDB& db, const TStation& station);
// Stores the stations of the table into the open catalogue, in one transaction.
void StoreStations(TRadioDB& db, const std::vector<TStationRow>& rows);
// Generates a catalogue at `filename` holding the stations of the table.
void BuildCatalogue(const QString& filename, const std::vector<TStationRow>& rows);

} // namespace testsupport
