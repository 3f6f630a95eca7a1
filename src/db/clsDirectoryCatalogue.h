#pragma once
// The catalogue's link to the community station directory, kept in tables of our own beside the
// specified ones (an older program opening the file ignores them): which directory station a
// catalogue station is, the directory's own fields (check state, votes, clicks, codec, HLS), and
// the last change of the change feed that was applied.
// Each batch of directory stations is applied in one transaction: a failure or a cancel between
// batches leaves the catalogue as after the last complete batch. Stations are linked by stream
// address (exactly, then by the resolved address); linked stations that the user has not edited
// or added get the directory's name, tags, web site and new addresses. Stations the user added or
// edited, favourites, ratings and history are never written here.
// Threading: main thread, like the catalogue's other writers.

#include "glbDecl.h"
#include "glbDirectoryStation.h"

#include <QString>

#include <memory>

class TSQLiteDatabase;
class TSQLiteStatement;
class TSourceList;

struct TDirectoryBatchResult {
    int Linked = 0;    // stations linked to a catalogue station for the first time
    int Updated = 0;   // catalogue stations whose fields or addresses changed
    int Added = 0;     // directory stations added to the catalogue
    int Unlinked = 0;  // directory stations without a catalogue station
    int Protected = 0; // linked stations left alone because the user added or edited them
};

class TDirectoryCatalogue {
public:
    explicit TDirectoryCatalogue(TSQLiteDatabase* db);
    ~TDirectoryCatalogue();
    TDirectoryCatalogue(const TDirectoryCatalogue&) = delete;
    TDirectoryCatalogue& operator=(const TDirectoryCatalogue&) = delete;

    // Creates the tables of our own when they are missing.
    static void EnsureTables(TSQLiteDatabase* db);

    // Applies one batch in one transaction; `addNew`: stations not in the catalogue are added.
    // `lastChangeUuid` (when not empty) is stored in the same transaction.
    TDirectoryBatchResult ApplyBatch(const QList<TDirectoryStation>& stations, bool addNew,
                                     const QString& lastChangeUuid = {});

    QString LastChangeUuid() const;
    // The directory uuid of a catalogue station; empty when it is not linked.
    QString StationUuidOf(Cardinal suid) const;
    // The directory uuids of the favourites linked to a directory station.
    QStringList FavouriteUuids() const;
    // Whether the directory reported the station's stream as failing at its last check.
    bool IsFailing(Cardinal suid) const;
    // Marks the station's sources whose address the directory gave for a station it reported
    // failing at its last check. Does nothing when the catalogue has no directory tables.
    static void MarkReportedFailing(TSQLiteDatabase* db, Cardinal suid, TSourceList& sources);

private:
    void ApplyOne(const TDirectoryStation& s, bool addNew, TDirectoryBatchResult& result);
    Cardinal FindByAddress(const QString& address) const;
    enum class TUpdate { Same, Changed, Protected };
    TUpdate UpdateStation(Cardinal suid, const TDirectoryStation& s);
    Cardinal AddStation(const TDirectoryStation& s);
    void AddSources(Cardinal suid, const TDirectoryStation& s);

    TSQLiteDatabase* FDB;
    std::unique_ptr<TSQLiteStatement> FLinkOf, FFindSource, FStation, FUpdateStation, FUpdateCache,
        FAddSource, FMaxSource, FMaxStation, FUpsertLink, FSetState, FGetState, FAddMain, FAddUser,
        FAddHistory, FFailing, FUuidOf, FAddAddress, FDropAddresses;
};
