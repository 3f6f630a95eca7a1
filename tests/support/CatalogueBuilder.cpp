/*
 * Builds test catalogues by generating an empty catalogue file and then storing stations through
 * TRadioDB's writer. StoreStation attaches a station writer for one station and detaches it on
 * success and on any exception. StoreStations stores a whole table inside one transaction, which
 * is rolled back and the exception rethrown if any row fails, so a failure commits none of the
 * table. BuildCatalogue runs generate, open, store and close in that order.
 */
#include "CatalogueBuilder.h"

#include "clsDatabaseGenerator.h"
#include "clsRadioDB.h"
#include "clsRadioDBWriter.h"

namespace testsupport {

void GenerateCatalogue(const QString& filename) {
    TDatabaseGenerator(filename).CreateNewDatabase(false);
}

void StoreStation(TRadioDB& db, const TStation& station) {
    TRadioDBWriter& writer = db.Writer();
    auto* stationWriter = writer.AttachWriter<TDistribRadioDBStationWriter>();
    try {
        stationWriter->StationComplete(station);
    } catch (...) {
        writer.DetachWriter(stationWriter);
        throw;
    }
    writer.DetachWriter(stationWriter);
}

void StoreStations(TRadioDB& db, const std::vector<TStationRow>& rows) {
    db.StartTransaction();
    try {
        for (const TStationRow& row : rows)
            StoreStation(db, *MakeStation(row));
    } catch (...) {
        db.Rollback();
        throw;
    }
    db.Commit();
}

void BuildCatalogue(const QString& filename, const std::vector<TStationRow>& rows) {
    GenerateCatalogue(filename);
    TRadioDB db;
    db.DBOpen(filename, false);
    StoreStations(db, rows);
    db.DBClose();
}

} // namespace testsupport
