#pragma once
// XSPF playlists (XML Shareable Playlist Format): every <location> of every <track> in the
// playlist's <trackList> becomes an entry titled with the track's <title>. Read as tolerantly as
// the other formats: a document that is not an XSPF playlist yields no entries.
// Threading: as every playlist reader, created, used and freed by one thread.

#include "clsPlaylistReader.h"

class TXspfPlaylistReader : public TListBasedPlaylistReader {
protected:
    void ParseLines(const QStringList& lines) override;
};
