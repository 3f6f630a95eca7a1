/*
 * Tells from a response's first bytes whether it is media, a playlist, or an HLS playlist. It
 * reads playlist entries with the program's playlist readers, choosing the format from the content
 * rather than the address. When the M3U reader finds nothing, a line-by-line fallback takes over.
 * That fallback resolves relative lines against the playlist's own address.
 */
#include "bassPlaylist.h"

#include "clsPlaylistReader.h"
#include "glbDecl.h"
#include "glbPlaylist.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cctype>

namespace bassimpl {

// Lowers byte by byte, so only single-byte letters change.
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

static bool IsStreamAddress(const std::string& line) {
    return IsStreamUrl(QString::fromStdString(line));
}

TDocumentKind ClassifyDocument(const std::string& head) {
    // Only the first 1024 bytes are judged; a UTF-8 byte order mark is removed so the marker tests
    // can look at offset 0.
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

// The format of a playlist document, judged by its content (the address may say nothing).
static TPlaylistFormat FormatFromContent(const std::string& lower) {
    const std::string start = Trim(lower);
    if (start.rfind("[playlist]", 0) == 0)
        return plPls;
    if (start.rfind("<asx", 0) == 0)
        return plAsx;
    // Anything that is neither PLS nor ASX is read as M3U, including the bare address lists
    // ClassifyDocument accepts.
    return plM3u;
}

// Lines of a plain list that name a stream relative to the playlist's own address: the
// readers skip them, but some servers write nothing else.
static std::vector<std::string> RelativeEntries(const std::string& document,
                                                const std::string& baseUrl) {
    std::vector<std::string> entries;
    std::size_t pos = 0;
    while (pos < document.size()) {
        std::size_t nl = document.find('\n', pos);
        if (nl == std::string::npos)
            nl = document.size();
        // Trim also removes a trailing '\r', so CRLF documents give clean lines.
        const std::string line = Trim(document.substr(pos, nl - pos));
        pos = nl + 1;
        // Blank lines and lines starting with '#' (M3U directives and comments) are skipped.
        if (!line.empty() && line[0] != '#')
            entries.push_back(Resolve(line, baseUrl));
    }
    return entries;
}

std::vector<std::string> ReadPlaylistEntries(const std::string& document,
                                             const std::string& baseUrl) {
    // The format is judged on the lowered first 1 KB, the same window ClassifyDocument uses.
    const TPlaylistFormat format = FormatFromContent(Lower(document.substr(0, 1024)));
    std::vector<std::string> entries;
    // When no reader exists for the format, the entries stay empty.
    if (auto reader = CreatePlaylistReader(format)) {
        reader->LoadFromBytes(QByteArray::fromStdString(document), QString::fromStdString(baseUrl));
        while (reader->Next())
            entries.push_back(reader->Location().toStdString());
    }
    // The fallback runs only for M3U and only when the reader yielded nothing.
    if (entries.empty() && format == plM3u)
        return RelativeEntries(document, baseUrl);
    return entries;
}

} // namespace bassimpl
