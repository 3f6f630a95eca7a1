/*
 * Tells a downloaded document apart as a media stream, an HLS list or a playlist, and pulls the
 * stream addresses out of M3U, PLS and ASX playlists. Decisions are made on a lowercased, trimmed
 * copy. Entries are taken from the original text, so their case survives. Relative entries are
 * resolved against the playlist's own address, while entries that already name a stream scheme are
 * kept as written.
 */
#include "bassPlaylist.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <cctype>

namespace bassimpl {

// Lowercases byte by byte through unsigned char, so bytes above 0x7F never reach tolower as
// negative values. The length and offsets stay those of the input.
static std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

static std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// Case-insensitive prefix test; rfind(scheme, 0) == 0 is a starts-with check.
static bool IsStreamAddress(const std::string& line) {
    std::string l = Lower(line);
    for (const char* scheme : {"http://", "https://", "mms://", "mmsh://", "rtsp://", "icyx://"})
        if (l.rfind(scheme, 0) == 0)
            return true;
    return false;
}

TDocumentKind ClassifyDocument(const std::string& head) {
    std::string body = head.substr(0, 1024);
    if (body.rfind("\xEF\xBB\xBF", 0) == 0)
        body.erase(0, 3);
    std::string start = Lower(Trim(body));
    if (start.rfind("#extm3u", 0) == 0)
        return start.find("#ext-x-") != std::string::npos ? TDocumentKind::dkHls
                                                          : TDocumentKind::dkPlaylist;
    if (start.rfind("[playlist]", 0) == 0 || start.rfind("<asx", 0) == 0)
        return TDocumentKind::dkPlaylist;
    // A bare list of addresses, as some servers return for ".m3u" links.
    if (IsStreamAddress(Trim(start.substr(0, start.find('\n')))))
        return TDocumentKind::dkPlaylist;
    return TDocumentKind::dkMedia;
}

static std::string Resolve(const std::string& entry, const std::string& baseUrl) {
    QUrl base(QString::fromStdString(baseUrl));
    QUrl rel(QString::fromStdString(entry));
    if (rel.isRelative() && !IsStreamAddress(entry))
        return base.resolved(rel).toString().toStdString();
    return entry;
}

// Returns the entries in document order, trimmed and resolved; blank values are skipped, and a
// document with no entries gives an empty list.
std::vector<std::string> ReadPlaylistEntries(const std::string& document,
                                             const std::string& baseUrl) {
    std::vector<std::string> entries;
    std::string lower = Lower(document);
    auto add = [&](const std::string& raw) {
        std::string e = Trim(raw);
        if (!e.empty())
            entries.push_back(Resolve(e, baseUrl));
    };
    if (Trim(lower).rfind("<asx", 0) == 0) {
        // <ref href="..."/> and <entryref href="..."/>, in document order.
        std::size_t pos = 0;
        // Finds every "href" in the lowercased copy, then the next quote of either kind and the
        // matching closing quote. Offsets from the copy index the original because lowercasing
        // keeps lengths. The value is cut from the original, so its case survives.
        while ((pos = lower.find("href", pos)) != std::string::npos) {
            std::size_t q = lower.find_first_of("\"'", pos);
            if (q == std::string::npos)
                break;
            std::size_t end = lower.find(document[q], q + 1);
            if (end == std::string::npos)
                break;
            add(document.substr(q + 1, end - q - 1));
            pos = end + 1;
        }
        return entries;
    }
    bool pls = Trim(lower).rfind("[playlist]", 0) == 0;
    std::size_t pos = 0;
    // The bound pos <= size also reads a last line that has no newline. Setting pos to size + 1
    // ends the loop after that line. Trim removes the '\r' of CRLF lines.
    while (pos <= document.size()) {
        std::size_t nl = document.find('\n', pos);
        std::string line = Trim(document.substr(pos, nl == std::string::npos ? nl : nl - pos));
        pos = nl == std::string::npos ? document.size() + 1 : nl + 1;
        if (pls) {
            std::string l = Lower(line);
            std::size_t eq = l.find('=');
            if (l.rfind("file", 0) == 0 && eq != std::string::npos)
                add(line.substr(eq + 1));
        } else if (!line.empty() && line[0] != '#') {
            add(line);
        }
    }
    return entries;
}

} // namespace bassimpl
