/*
 * Maps playlist file extensions to a kind, writes entries as M3U, PLS or XSPF in UTF-8, and
 * creates the matching reader for a kind. Every title and location passes through OneLine, so no
 * value can break the line-based formats, and XSPF text is also escaped by XmlText. Six kinds can
 * be read but only three written: WritePlaylist returns an empty array for the others, the same
 * three that CanWritePlaylistKind accepts.
 */
#include "clsPlaylistWriter.h"

#include "clsPlaylistReader.h"
#include "clsXspfPlaylistReader.h"

#include <QFileInfo>

namespace {

// One line of text: control characters (line breaks included) become spaces, ends trimmed.
QString OneLine(const QString& text) {
    QString out = text;
    // "Jazz\nFM" becomes "Jazz FM", so an embedded line break cannot start a new entry.
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return out.trimmed();
}

// Escapes &, <, > and " for element text; "&" is always escaped, so existing entities are escaped
// again, e.g. "&amp;" becomes "&amp;amp;".
QString XmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : OneLine(text)) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        default:
            // characters that XML 1.0 does not allow are left out
            if (c.unicode() != 0xfffe && c.unicode() != 0xffff)
                out += c;
        }
    }
    return out;
}

} // namespace

TPlaylistFileKind PlaylistFileKind(const QString& filename) {
    // The suffix after the last dot is lowercased, so "List.M3U8" gives M3u, and a name without an
    // extension gives Unknown.
    const QString ext = QFileInfo(filename).suffix().toLower();
    if (ext == QLatin1String("m3u") || ext == QLatin1String("m3u8"))
        return TPlaylistFileKind::M3u;
    if (ext == QLatin1String("pls"))
        return TPlaylistFileKind::Pls;
    if (ext == QLatin1String("xspf"))
        return TPlaylistFileKind::Xspf;
    if (ext == QLatin1String("asx"))
        return TPlaylistFileKind::Asx;
    if (ext == QLatin1String("wax"))
        return TPlaylistFileKind::Wax;
    if (ext == QLatin1String("wsx"))
        return TPlaylistFileKind::Wsx;
    return TPlaylistFileKind::Unknown;
}

bool CanWritePlaylistKind(TPlaylistFileKind kind) {
    return kind == TPlaylistFileKind::M3u || kind == TPlaylistFileKind::Pls ||
           kind == TPlaylistFileKind::Xspf;
}

QByteArray WritePlaylist(TPlaylistFileKind kind, const std::vector<TPlaylistEntry>& entries) {
    QString out;
    switch (kind) {
    case TPlaylistFileKind::M3u:
        out = QStringLiteral("#EXTM3U\n");
        for (const TPlaylistEntry& e : entries)
            out += QStringLiteral("#EXTINF:-1,") + OneLine(e.Title) + u'\n' + OneLine(e.Location) +
                   u'\n';
        break;
    case TPlaylistFileKind::Pls: {
        out = QStringLiteral("[playlist]\n");
        // Entries are numbered from 1, and the final n is written as NumberOfEntries, so an empty
        // list gives NumberOfEntries=0.
        int n = 0;
        for (const TPlaylistEntry& e : entries) {
            const QString num = QString::number(++n);
            out += QStringLiteral("File") + num + u'=' + OneLine(e.Location) + u'\n';
            out += QStringLiteral("Title") + num + u'=' + OneLine(e.Title) + u'\n';
            out += QStringLiteral("Length") + num + QStringLiteral("=-1\n");
        }
        out += QStringLiteral("NumberOfEntries=%1\nVersion=2\n").arg(n);
        break;
    }
    case TPlaylistFileKind::Xspf:
        out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\n"
                             "  <trackList>\n");
        for (const TPlaylistEntry& e : entries) {
            out += QStringLiteral("    <track>\n");
            out += QStringLiteral("      <location>") + XmlText(e.Location) +
                   QStringLiteral("</location>\n");
            // The title element is left out when the title is empty after OneLine.
            if (!OneLine(e.Title).isEmpty())
                out += QStringLiteral("      <title>") + XmlText(e.Title) +
                       QStringLiteral("</title>\n");
            out += QStringLiteral("    </track>\n");
        }
        out += QStringLiteral("  </trackList>\n</playlist>\n");
        break;
    default:
        // Kinds that cannot be written give an empty byte array.
        return {};
    }
    return out.toUtf8();
}

std::unique_ptr<TListBasedPlaylistReader> CreatePlaylistFileReader(TPlaylistFileKind kind) {
    switch (kind) {
    case TPlaylistFileKind::M3u:
        return std::make_unique<TM3UPlaylistReader>();
    case TPlaylistFileKind::Pls:
        return std::make_unique<TPlsPlaylistReader>();
    case TPlaylistFileKind::Xspf:
        return std::make_unique<TXspfPlaylistReader>();
    case TPlaylistFileKind::Asx:
        return std::make_unique<TAsxPlaylistReader>();
    case TPlaylistFileKind::Wax:
        return std::make_unique<TWaxPlaylistReader>();
    case TPlaylistFileKind::Wsx:
        return std::make_unique<TWsxPlaylistReader>();
    // Unknown yields nullptr, which callers must check before use.
    case TPlaylistFileKind::Unknown:
        break;
    }
    return nullptr;
}
