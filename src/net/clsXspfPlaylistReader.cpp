/*
 * Parses XSPF text with pugixml and passes each accepted track location to the reader's list
 * through AddItem. Element names are matched by their local part in any letter case, so prefixed
 * or oddly cased documents still read. ParseLines joins the lines with LF before parsing, since
 * the XML parser needs the whole document at once.
 */
#include "clsXspfPlaylistReader.h"

#include "glbDecl.h"

#include <pugixml.hpp>

#include <cstring>

namespace {

// The element's name without a namespace prefix, compared ignoring case.
bool LocalNameIs(const pugi::xml_node& node, const char* expected) {
    if (node.type() != pugi::node_element)
        return false;
    const char* name = node.name();
    // Only the part after the last colon is compared, so "xspf:track" matches "track".
    if (const char* colon = std::strrchr(name, ':'))
        name = colon + 1;
    return QString::fromUtf8(name).compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

pugi::xml_node ChildNamed(const pugi::xml_node& parent, const char* name) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (LocalNameIs(c, name))
            return c;
    // A null node: pugixml gives it null children and empty text, so callers can chain calls on it
    // without checks.
    return {};
}

QString TextOf(const pugi::xml_node& node) {
    return TrimBlanks(QString::fromUtf8(node.child_value()));
}

} // namespace

void TXspfPlaylistReader::ParseLines(const QStringList& lines) {
    const QByteArray utf8 = lines.join(u'\n').toUtf8();
    pugi::xml_document doc;
    doc.load_buffer(utf8.constData(), static_cast<std::size_t>(utf8.size()), pugi::parse_default,
                    pugi::encoding_utf8);
    // what was read before a fault in the document still counts
    const pugi::xml_node root = doc.document_element();
    if (!LocalNameIs(root, "playlist"))
        return;
    const pugi::xml_node trackList = ChildNamed(root, "trackList");
    for (pugi::xml_node track = trackList.first_child(); track; track = track.next_sibling()) {
        if (!LocalNameIs(track, "track"))
            continue;
        // The first <title> names every location of the track; a track without one gets an empty
        // title.
        const QString title = TextOf(ChildNamed(track, "title"));
        for (pugi::xml_node c = track.first_child(); c; c = c.next_sibling())
            if (LocalNameIs(c, "location")) {
                const QString location = TextOf(c);
                if (AcceptLocation(location))
                    AddItem(location, title, 0);
            }
    }
}
