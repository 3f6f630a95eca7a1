/*
 * Turns playlist bytes into a list of stream entries. Every loader clears the current entry,
 * stores the bytes and calls ReadPlaylist. List-based readers decode the text, split it into lines
 * and hand them to their format's ParseLines, which passes each candidate address through
 * AcceptLocation and AddItem; Next then walks that list. M3U takes titles from #EXTINF lines, PLS
 * and WSX go through an in-memory INI file, and ASX/WAX try an XML parse first and fall back to
 * scanning text. Rejected addresses are counted in FSkippedCount.
 */
#include "clsPlaylistReader.h"

#include "IniFile.h"
#include "TextEncoding.h"
#include "glbDecl.h"
#include "glbPlaylist.h"
#include "glbText.h"

#include <QFile>
#include <QIODevice>

#include <pugixml.hpp>

#include <algorithm>

// ---- TPlaylistReader -----------------------------------------------------------------------

void TPlaylistReader::LoadFromFile(const QString& filename) {
    QFile file(filename);
    // The error message carries the file name and Qt's own error text.
    if (!file.open(QIODevice::ReadOnly))
        throw EFilesystemError(
            TLocalText("TNetwork", "TPlaylistReader.LoadFromFile: Cannot open %1: %2")
                .arg(filename, file.errorString()));
    const QByteArray data = file.readAll();
    file.close();
    LoadFromBytes(data, filename);
}

void TPlaylistReader::LoadFromStream(QIODevice& stm, const QString& aPlaylistOrigin) {
    // Sequential devices cannot seek, so they are read from their current position.
    if (!stm.isSequential())
        stm.seek(0);
    LoadFromBytes(stm.readAll(), aPlaylistOrigin);
}

void TPlaylistReader::LoadFromBytes(const QByteArray& data, const QString& aPlaylistOrigin) {
    ClearEntry();
    FPlaylistOrigin = aPlaylistOrigin;
    FData = data;
    ReadPlaylist();
    // FData is only needed during ReadPlaylist; clearing it frees the buffer.
    FData.clear(); // parsed completely; the list holds what was found
}

void TPlaylistReader::ClearEntry() {
    FLocation.clear();
    FTitle.clear();
    FBitrate = 0;
}

// ---- TListBasedPlaylistReader ---------------------------------------------------------------

void TListBasedPlaylistReader::ReadPlaylist() {
    // Resetting here keeps a second load from appending to the first list.
    FResultList.clear();
    FSkippedCount = 0;
    FCurListIndex = -1;
    // UTF-8 or UTF-16 by byte-order mark; otherwise UTF-8 when valid, else Windows-1252.
    ParseLines(SplitPlaylistLines(DecodeText(FData).Text));
}

bool TListBasedPlaylistReader::Next() {
    ClearEntry();
    // The index stops at the list size, so calls past the end keep returning false; from -1 the
    // first call yields index 0.
    if (FCurListIndex < static_cast<qsizetype>(FResultList.size()))
        ++FCurListIndex;
    if (FCurListIndex >= static_cast<qsizetype>(FResultList.size()))
        return false;
    const TPlayListItem& item = FResultList[static_cast<std::size_t>(FCurListIndex)];
    FLocation = item.Location();
    FTitle = item.Title();
    FBitrate = item.Bitrate();
    return true;
}

void TListBasedPlaylistReader::AddItem(const QString& aLocation, const QString& aTitle,
                                       int aBitrate) {
    FResultList.emplace_back(aLocation, aTitle, aBitrate);
}

bool TListBasedPlaylistReader::AcceptLocation(const QString& location, bool strayText) {
    if (IsStreamUrl(location))
        return true;
    if (location.isEmpty())
        return false;
    // For an entry's address, any non-empty rejected value counts as skipped; for stray text, only
    // one that starts with a scheme such as "file:" does, so comments and junk lines are not
    // counted.
    if (strayText) {
        // "scheme:" at the start: a letter, then letters, digits, "+", "-" or "."
        qsizetype i = 0;
        if (!location[0].isLetter() || location[0].unicode() > 127)
            return false;
        while (++i < location.size()) {
            const QChar c = location[i];
            if (c == u':')
                break;
            if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.'))
                return false;
        }
        // No colon was found, so the text is not an address and is not counted.
        if (i >= location.size())
            return false;
    }
    ++FSkippedCount;
    return false;
}

// ---- M3U ------------------------------------------------------------------------------------

void TM3UPlaylistReader::ParseLines(const QStringList& lines) {
    static const QString extinf = QStringLiteral("#EXTINF:");
    QString pendingTitle;
    for (const QString& raw : lines) {
        const QString line = TrimBlanks(raw);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            // The prefix matches in any case, and the title is what follows the first comma:
            // "#EXTINF:-1,Jazz FM" gives "Jazz FM". Without a comma the whole rest is used.
            if (StartsTextCI(line, extinf)) {
                QString title = line.mid(extinf.size());
                const qsizetype comma = title.indexOf(u',');
                if (comma >= 0)
                    title = title.mid(comma + 1);
                pendingTitle = title;
            }
            continue;
        }
        if (AcceptLocation(line) && line[0] != u'\\') {
            // The pending title goes to the next added address only, then is cleared so it is not
            // reused.
            AddItem(line, pendingTitle, 0);
            pendingTitle.clear();
        }
    }
}

// ---- PLS ------------------------------------------------------------------------------------

namespace {

// The entry number of a key "File<n>" (decimal, no leading zeros or sign), or 0.
std::int64_t FileKeyNumber(const QString& key) {
    static const QString file = QStringLiteral("File");
    // "File" alone and keys with more than 10 digits are rejected, which keeps n below 10^10 and
    // the sum from overflowing; "file12" gives 12.
    if (!StartsTextCI(key, file) || key.size() == file.size() || key.size() > file.size() + 10)
        return 0;
    const QString digits = key.mid(file.size());
    // A leading zero is rejected, so "File01" never stands for entry 1 beside "File1".
    if (digits[0] == u'0')
        return 0;
    std::int64_t n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

void TPlsPlaylistReader::ParseLines(const QStringList& lines) {
    static const QString section = QStringLiteral("playlist");
    const TMemIniFile ini(lines);
    // A missing NumberOfEntries reads as 0 and takes the bare-list path below.
    const std::int32_t count = ini.ReadInteger(section, QStringLiteral("NumberOfEntries"), 0);
    if (count > 0) {
        // Entries 1..count in number order; numbers without a File key are skipped. Only the
        // keys present are visited, so a huge declared count costs nothing.
        std::vector<std::int64_t> numbers;
        for (const QString& key : ini.ReadSection(section)) {
            const std::int64_t n = FileKeyNumber(key);
            // Numbers above the declared count are ignored: count 2 with File1 and File3 yields
            // only entry 1.
            if (n >= 1 && n <= count)
                numbers.push_back(n);
        }
        std::sort(numbers.begin(), numbers.end());
        // After sorting, std::unique leaves each number once, so no entry is added twice.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (const std::int64_t n : numbers) {
            const QString num = QString::number(n);
            const QString file =
                TrimBlanks(ini.ReadString(section, QStringLiteral("File") + num, QString()));
            const QString title =
                TrimBlanks(ini.ReadString(section, QStringLiteral("Title") + num, QString()));
            if (AcceptLocation(file))
                AddItem(file, title, 0);
        }
        return;
    }
    // A negative count yields no entries.
    if (count < 0)
        return;
    // No count: a bare list of addresses, of which only the first is taken.
    static const QString file1 = QStringLiteral("File1=");
    // The "File1=" prefix, if present, is stripped, and the first line accepted as an address ends
    // the loop.
    for (const QString& raw : lines) {
        QString line = TrimBlanks(raw);
        if (StartsTextCI(line, file1))
            line = TrimBlanks(line.mid(file1.size()));
        if (AcceptLocation(line, true)) {
            AddItem(line, QString(), 0);
            return;
        }
    }
}

// ---- WSX ------------------------------------------------------------------------------------

void TWsxPlaylistReader::ParseLines(const QStringList& lines) {
    static const QString section = QStringLiteral("Reference");
    const TMemIniFile ini(lines);
    // Every key in the section is tried as an address, whatever its name.
    for (const QString& key : ini.ReadSection(section)) {
        const QString value = ini.ReadString(section, key, QString());
        if (AcceptLocation(value))
            AddItem(value, QString(), 0);
    }
}

// ---- ASX and WAX ----------------------------------------------------------------------------

namespace {

bool NameIs(const char* name, const char* expected) {
    // The comparison ignores case, so "REF" and "Ref" both match.
    return QString::fromUtf8(name).compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// Visits the elements below the document element in document order, but climbs back only one
// level: after an element nested two or more levels deep, the walk ends where its parent has
// no next sibling.
template <class AcceptFn, class AddFn>
void ParseXmlTree(const pugi::xml_node& root, AcceptFn accept, AddFn add) {
    auto firstChildElement = [](const pugi::xml_node& n) {
        pugi::xml_node c = n.first_child();
        while (c && c.type() != pugi::node_element)
            c = c.next_sibling();
        return c;
    };
    auto nextSiblingElement = [](const pugi::xml_node& n) {
        pugi::xml_node s = n.next_sibling();
        while (s && s.type() != pugi::node_element)
            s = s.next_sibling();
        return s;
    };
    pugi::xml_node node = firstChildElement(root);
    while (node) {
        if (NameIs(node.name(), "ref")) {
            // Every href attribute of a ref element is tried, matched without regard to case.
            for (const pugi::xml_attribute& attr : node.attributes()) {
                if (!NameIs(attr.name(), "href"))
                    continue;
                const QString value = TrimBlanks(QString::fromUtf8(attr.value()));
                if (accept(value))
                    add(value);
            }
        }
        // The walk goes to a child first, then to a sibling, then to the parent's next sibling.
        pugi::xml_node next = firstChildElement(node);
        if (!next)
            next = nextSiblingElement(node);
        // Example: in <asx><entry><ref/></entry><entry>…, the ref has no child and no sibling, so
        // the walk continues with the second entry.
        if (!next && node.parent() && node.parent().type() == pugi::node_element)
            next = nextSiblingElement(node.parent());
        node = next;
    }
}

} // namespace

void TAsxPlaylistReader::ParseLines(const QStringList& lines) {
    // The lines were already decoded to text, so they are rejoined and re-encoded as UTF-8, and
    // pugixml is told that encoding explicitly.
    const QString text = lines.join(QStringLiteral("\r\n"));
    const QByteArray utf8 = text.toUtf8();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(utf8.constData(), static_cast<std::size_t>(utf8.size()),
                        pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node root = doc.document_element();
    // Without a document element the content is not treated as XML and is read line by line.
    if (!root) {
        ParseRefLines(lines);
        return;
    }
    // A document whose root is not asx yields no entries.
    if (!NameIs(root.name(), "asx"))
        return;
    // When a root was found but the parse reported an error, the raw text is scanned for ref tags
    // instead of walking the tree.
    if (parsed)
        ParseXmlTree(
            root, [this](const QString& href) { return AcceptLocation(href); },
            [this](const QString& href) { AddItem(href, QString(), 0); });
    else
        ParseRefText(text);
}

void TAsxPlaylistReader::ParseRefText(const QString& text) {
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype lt = text.indexOf(u'<', pos);
        if (lt < 0)
            break;
        pos = lt + 1;
        if (QStringView(text).sliced(pos).left(3).compare(QLatin1String("ref"),
                                                          Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype open = text.indexOf(u'"', pos);
        if (open < 0)
            continue; // no value follows; look for the next "<"
        pos = open + 1;
        const qsizetype close = text.indexOf(u'"', pos);
        if (close < 0)
            continue;
        const QString value = TrimBlanks(text.mid(pos, close - pos));
        if (AcceptLocation(value)) {
            AddItem(value, QString(), 0);
            // Only an accepted value moves the search past its closing quote; otherwise the search
            // resumes just after the opening quote.
            pos = close + 1;
        }
    }
}

void TAsxPlaylistReader::ParseRefLines(const QStringList& lines) {
    for (const QString& raw : lines) {
        const QString line = TrimBlanks(raw);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (AcceptLocation(line, true)) {
            AddItem(line, QString(), 0);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 2 && eq <= 8) {
            const QString value = TrimLeftText(line.mid(eq + 1));
            if (AcceptLocation(value, true))
                AddItem(value, QString(), 0);
        }
    }
}
