#pragma once
// Reads what can still be read from a damaged catalogue file: table by table, row by row in
// rowid order, stepping past rows and pages the engine reports as damaged. A file whose header
// is unreadable is read through a copy with a new header. Nothing is written to the damaged
// file.
// Threading: any one thread at a time (it opens a connection of its own).

#include "clsSongsHeardStore.h"
#include "glbDecl.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

// A [stations] row as stored.
struct TSalvagedStation {
    Cardinal UID = 0;
    QString Name, Website, Tagline, Genre, Region, Country, Language, Network, City, Area;
    Integer Status = 0;
    Integer UserMode = 0;
    double DateAdded = 0;
};

// A [sources] row as stored.
struct TSalvagedSource {
    Cardinal UID = 0;
    Cardinal StationUID = 0;
    QString Location;
    Integer Bitrate = 0;
    Integer ErrorCount = 0;
    Integer Result = 0;
    Integer ErrorCode = 0;
};

// A [user] row: the user's note, rating and favourite flag of a station.
struct TSalvagedUserRow {
    Cardinal StationUID = 0;
    QString Memo;
    Integer Rating = 0;
    Integer IsFavorite = 0;
};

// A [history] row.
struct TSalvagedHistoryRow {
    Cardinal StationUID = 0;
    double LastPlayed = 0;
    Integer PlayCount = 0;
    Integer PlayTime = 0;
    Integer LastVolume = 0;
};

// The rows of a table read column by column: NULL, an integer or a text each.
struct TSalvagedRows {
    QStringList Columns;
    std::vector<QVariantList> Rows;
};

// How the reading of one table went.
struct TSalvageTableReport {
    QString Table;
    bool Found = false;         // the table is named in the file's schema
    Integer RowsRead = 0;       // rows read whole
    Integer DamagedRegions = 0; // places where reading failed and went on past the damage
};

struct TSalvagedCatalogue {
    // Every readable station and source row, built-in ones too: they tell which station a
    // favourite or a history row belonged to.
    std::vector<TSalvagedStation> Stations;
    std::vector<TSalvagedSource> Sources;
    std::vector<TSalvagedUserRow> User;
    std::vector<TSalvagedHistoryRow> History;
    std::vector<TSongHeard> Songs;
    // The links of stations to the community directory ([qr_directory_station], its first two
    // columns the directory's station id and the station UID) and of their stream addresses
    // ([qr_directory_source]: address, directory station id).
    TSalvagedRows DirectoryStations;
    TSalvagedRows DirectorySources;
    Cardinal LastStationUID = 0;
    // False when the file could not be read as a database at all.
    bool Opened = false;
    // The file's own header was unreadable: it was read through a copy with a new header.
    bool HeaderRebuilt = false;
    std::vector<TSalvageTableReport> Tables;
};

class TCatalogueSalvager {
public:
    // Rows fetched per range query.
    static constexpr int RowsPerQuery = 256;
    // Past a damaged place, start rowids are tried at most this far apart: a readable stretch of
    // fewer rowids between two damaged ones may be passed over.
    static constexpr qint64 MaxProbeStep = 32;
    // A damaged stretch longer than this many rowids ends the table: what lies beyond is taken
    // as gone (when the table's largest rowid cannot be read to tell where it ends).
    static constexpr qint64 MaxFailingRowids = 100000;

    // Reads the file at `filename` (opened read-only); never raises for damage in the file.
    static TSalvagedCatalogue Read(const QString& filename);
};
