#pragma once
// Songs heard: the stream titles the player showed, kept in a table of their own in the
// station catalogue ([songsheard]; a program that does not know it ignores it). A title that the
// same station repeats within ten minutes stays one entry; liked entries outlive the retention
// limits. Also the split of "Artist - Song" titles and the CSV and text forms of a list.
// Threading: main thread only, like the catalogue connection it borrows.

#include "glbDecl.h"

#include <QString>

#include <vector>

class TSQLiteDatabase;

struct TSongHeard {
    qint64 Id = 0;
    qint64 HeardOnMs = 0; // milliseconds since 1970-01-01 UTC
    Cardinal StationUID = 0;
    QString StationName;
    QString Title; // as the station sent it
    QString Artist;
    QString Song;
    bool Liked = false;
};

// "Artist - Song" split at the first " - " (both sides trimmed, neither empty); any other title
// is all song.
void SplitSongTitle(const QString& title, QString& artist, QString& song);

// Whether a stream title names a song: not empty and not just the station's name.
bool IsSongTitle(const QString& title, const QString& stationName);

class TSongsHeardStore {
public:
    static constexpr qint64 RepeatWindowMs = 10 * 60 * 1000;

    // Creates the table when it is missing (unless `readOnly`; then Available() tells whether
    // there is one to read).
    TSongsHeardStore(TSQLiteDatabase* db, bool readOnly);

    bool Available() const { return FAvailable; }
    bool CanWrite() const { return FAvailable && !FReadOnly; }

    // Records a title heard now; returns the entry's id (the earlier one when the station sent
    // the same title within ten minutes), or 0 when the title is no song.
    qint64 Record(Cardinal stationUID, const QString& stationName, const QString& title,
                  qint64 nowMs);
    // Newest first; stationUID 0 means every station.
    std::vector<TSongHeard> Entries(Cardinal stationUID = 0, bool likedOnly = false) const;
    std::vector<TSongHeard> EntriesById(const std::vector<qint64>& ids) const;
    void SetLiked(const std::vector<qint64>& ids, bool liked);
    void Delete(const std::vector<qint64>& ids);
    // Removes every entry that is not liked.
    void ClearUnliked();
    // Removes entries that are not liked: those older than `maxAgeDays`, then the oldest until at
    // most `maxEntries` remain (as far as unliked entries allow). Returns how many went.
    qint64 Prune(qint64 nowMs, int maxAgeDays, int maxEntries);
    qint64 Count() const;

private:
    TSQLiteDatabase* FDB;
    bool FReadOnly;
    bool FAvailable = false;
};

// The lines as CSV (RFC 4180: comma-separated, CRLF line ends, fields with commas, quotes or
// line breaks quoted, quotes doubled) with a header line; times in local time.
QByteArray SongsToCsv(const std::vector<TSongHeard>& songs);
// The lines as plain text, one per song: time, station, "Artist - Song"; tab-separated, line
// breaks inside a title become spaces.
QString SongsToText(const std::vector<TSongHeard>& songs);
// The time of an entry as shown and exported: "yyyy-MM-dd HH:mm:ss" in local time.
QString SongTimeText(qint64 heardOnMs);
