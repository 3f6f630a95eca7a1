#pragma once
// Carries what was read from a damaged catalogue into a freshly built one: stations and sources
// the user added, edited or updated from the directory, then favourites, ratings, notes, play
// history, songs heard and the last played station, all in one transaction. A station of the
// shipped list is found again by its UID when the new catalogue numbers the shipped stations
// as the old one did, else by one of its source addresses or its unique name.
// Threading: main thread only, like the connection it is given.

#include "glbDecl.h"

#include <QString>

struct TSalvagedCatalogue;
class TSQLiteDatabase;

// What was written, by kind.
struct TSalvageCounts {
    Integer StationsAdded = 0;   // stations the user added
    Integer StationsChanged = 0; // shipped stations the user edited or the directory updated
    Integer Sources = 0;         // sources of those stations
    Integer Favorites = 0;
    Integer Ratings = 0;
    Integer Notes = 0;
    Integer HistoryRows = 0;
    Integer SongsHeard = 0;
    Integer DirectoryLinks = 0; // stations linked to the community directory
    // Rows whose station could not be found in the new catalogue (or that failed to write).
    Integer Unplaced = 0;

    QString Summary() const;
};

class TSalvageWriter {
public:
    explicit TSalvageWriter(TSQLiteDatabase* db) : FDB(db) {}
    // Writes `salvaged` into the connection's catalogue; raises (and writes nothing) only when
    // the transaction as a whole fails.
    TSalvageCounts Write(const TSalvagedCatalogue& salvaged);

private:
    TSQLiteDatabase* FDB;
};
