#pragma once
// Recognising and reading playlist documents that a stream address may return (M3U, PLS,
// ASX), and telling HLS media playlists apart from them.
// Threading: pure functions.

#include <string>
#include <vector>

namespace bassimpl {

enum class TDocumentKind {
    dkMedia,    // anything else: handed to the decoder
    dkPlaylist, // a list of stream addresses
    dkHls       // an HTTP live streaming playlist: played as a stream
};

// Judges a response by the first bytes of its body (up to 1 KB are looked at).
TDocumentKind ClassifyDocument(const std::string& head);

// The stream addresses of a playlist document, in order, read with the program's playlist
// readers (the format is judged by the content). A plain list whose lines are all relative to
// the playlist's own address is resolved against `baseUrl`. Empty when nothing usable is in it.
std::vector<std::string> ReadPlaylistEntries(const std::string& document,
                                             const std::string& baseUrl);

} // namespace bassimpl
