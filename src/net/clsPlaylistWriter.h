#pragma once
// Writing playlists: a list of titled stream addresses as extended M3U, PLS (version 2) or XSPF,
// and telling playlist files apart by their names' extensions. What is written reads back
// through the playlist readers with the same addresses and titles.
// Threading: plain functions, usable from any thread.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class TListBasedPlaylistReader;

enum class TPlaylistFileKind { Unknown, M3u, Pls, Xspf, Asx, Wax, Wsx };

struct TPlaylistEntry {
    QString Title;
    QString Location;
};

// By the file name's extension (ignoring case): .m3u and .m3u8, .pls, .xspf, .asx, .wax, .wsx.
TPlaylistFileKind PlaylistFileKind(const QString& filename);
// Whether playlists of this kind can be written (M3U, PLS, XSPF).
bool CanWritePlaylistKind(TPlaylistFileKind kind);
// The file's text in UTF-8; an empty result for a kind that cannot be written. Line breaks and
// other control characters inside titles become spaces.
QByteArray WritePlaylist(TPlaylistFileKind kind, const std::vector<TPlaylistEntry>& entries);
// A reader for the kind, or none for Unknown.
std::unique_ptr<TListBasedPlaylistReader> CreatePlaylistFileReader(TPlaylistFileKind kind);
