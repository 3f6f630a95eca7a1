/*
 * Reads a station catalogue from XML with pugixml and writes the stations into the TRadioDB file
 * named by SqliteFilename. Execute loads and checks the document, opens the database, attaches a
 * station writer and runs ProcessDocument inside one transaction in bulk-write mode. The
 * distribution import walks the stations element, builds a TStation from each station element,
 * filters it through AcceptStation and hands it to ImportStation. A scope guard drops the writer,
 * database, document and UID generators however Execute ends, and parse errors are reported by
 * line and column, recomputed from the file's text.
 */
#include "clsXMLExchange.h"

#include "clsRadioDB.h"
#include "clsStation.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <pugixml.hpp>
#include <strings.h>

namespace {

// Element names are compared without regard to ASCII letter case.
bool NameIs(const pugi::xml_node& node, const char* name) {
    // strcasecmp folds only ASCII letters, so "Station" and "STATION" match, but names with other
    // letters must be equal byte for byte.
    return ::strcasecmp(node.name(), name) == 0;
}

pugi::xml_node FirstChildElement(const pugi::xml_node& parent, const char* name) {
    // Text, comment and other non-element nodes are skipped. With no match a null node comes back,
    // which tests false.
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && NameIs(child, name))
            return child;
    return pugi::xml_node();
}

bool IsControl(char16_t c) {
    // Covers the C0 controls, DEL and the C1 range, for example TAB (0x09) and NEL (0x85).
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// An attribute's value without surrounding white space; missing counts as empty.
QString AttributeValue(const pugi::xml_node& element, const char* name) {
    const char* raw = element.attribute(name).value();
    return *raw ? QString::fromUtf8(raw).trimmed() : QString();
}

// A descriptive text: control characters (which only character references or a sloppy writer
// can put there) become blanks, so that no name or field carries a line break or a TAB into
// menus and the search text.
QString AttributeText(const pugi::xml_node& element, const char* name) {
    QString value = AttributeValue(element, name);
    bool changed = false;
    for (QChar& c : value) {
        if (IsControl(c.unicode())) {
            c = QLatin1Char(' ');
            changed = true;
        }
    }
    // Trimming again drops the blanks that replaced controls at either end: "Pop" followed by
    // U+0001 becomes "Pop " and then "Pop", while "Jazz<TAB>Blues" becomes "Jazz Blues".
    return changed ? value.trimmed() : value;
}

// The parser's text as UTF-8, the form its error offsets count in.
QByteArray ParserBuffer(const QString& filename, pugi::xml_encoding encoding) {
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray raw = file.readAll();
    QStringConverter::Encoding from;
    switch (encoding) {
    case pugi::encoding_utf16_le:
        from = QStringConverter::Utf16LE;
        break;
    case pugi::encoding_utf16_be:
        from = QStringConverter::Utf16BE;
        break;
    case pugi::encoding_utf32_le:
        from = QStringConverter::Utf32LE;
        break;
    case pugi::encoding_utf32_be:
        from = QStringConverter::Utf32BE;
        break;
    case pugi::encoding_latin1:
        from = QStringConverter::Latin1;
        break;
    default:
        // UTF-8, and any other encoding not listed, is returned byte for byte.
        return raw;
    }
    QStringDecoder decoder(from, QStringConverter::Flag::Stateless);
    return QString(decoder(raw)).toUtf8();
}

// Line and position in the line (both 1-based, counted in characters) of a byte offset into
// UTF-8 text.
void LineAndColumn(const QByteArray& text, qsizetype offset, int& line, int& column) {
    line = 1;
    column = 1;
    const qsizetype end = std::min(offset, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) { // not a continuation byte
            ++column;
        }
    }
}

} // namespace

QString StationAttributeName(TStationField field) {
    // The array is indexed by field, so its entries follow the order of TStationField and there
    // must be exactly StationFieldCount of them.
    static const char* const names[StationFieldCount] = {
        "uid",       "name",       "website",    "tagline",    "genre",     "network",
        "language",  "region",     "country",    "area",       "city",      "rating",
        "usermode",  "isfavorite", "status",     "memo",       "dateadded", "datelastplayed",
        "playcount", "playtime",   "lastvolume", "sourcecount"};
    return QString::fromLatin1(names[field]);
}

QString UserModeName(TUserMode mode) {
    static const char* const names[] = {"builtin", "updated", "edited", "added"};
    return QString::fromLatin1(names[mode]);
}

QString StationStatusName(TStationStatus status) {
    // Every status other than ssHidden is written as "normal".
    return status == ssHidden ? QStringLiteral("hidden") : QStringLiteral("normal");
}

// ---------------------------------------------------------------------------------------------
// TXMLExchange

TXMLExchange::~TXMLExchange() = default;

bool TXMLExchange::AcceptStation(const TStation& station) {
    // Hidden stations are dropped before the handler is asked. Otherwise the handler receives
    // accept set to true, and its answer decides.
    if (SkipHiddenStations && station.Status() == ssHidden)
        return false;
    bool accept = true;
    if (OnAcceptStation)
        OnAcceptStation(this, station, accept);
    return accept;
}

// ---------------------------------------------------------------------------------------------
// TXmlImport

TXmlImport::TXmlImport() = default;
TXmlImport::~TXmlImport() = default;

bool TXmlImport::AcceptStation(const TStation& station) {
    // A station without any source is rejected before the base checks run, so the handler never
    // sees it.
    if (station.Sources().Count() == 0)
        return false;
    return TXMLExchange::AcceptStation(station);
}

void TXmlImport::LoadDocument() {
    FXmlDoc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        FXmlDoc->load_file(QFile::encodeName(XMLFilename).constData(), pugi::parse_default);
    // A document without any element loads as empty; the root check reports it.
    if (result || result.status == pugi::status_no_document_element)
        return;
    int line = 0;
    int column = 0;
    // File-not-found, I/O and out-of-memory failures have no position in the text, so line and
    // column stay 0 for them.
    if (result.status != pugi::status_file_not_found && result.status != pugi::status_io_error &&
        result.status != pugi::status_out_of_memory)
        LineAndColumn(ParserBuffer(XMLFilename, result.encoding), result.offset, line, column);
    // The first arg call fills %1 and %2, and the later calls fill %3 to %6 in turn.
    throw EXmlError(TLocalText("TCatalogue",
                               "(%1) Error while loading XML document %2 :: Code: %3  Line: "
                               "%4  LinePos: %5 :: Reason: %6")
                        .arg(ClassName(), XMLFilename)
                        .arg(int(result.status))
                        .arg(line)
                        .arg(column)
                        .arg(QString::fromUtf8(result.description())));
}

void TXmlImport::CheckRootElement(const pugi::xml_node& root) {
    if (!root)
        throw EXmlError(
            TLocalText("TCatalogue",
                       "(%1) Unassigned root element in file %2. The XML document is empty.")
                .arg(ClassName(), XMLFilename));
    const QString name = QString::fromUtf8(root.name());
    if (name.compare(RootElementName(), Qt::CaseInsensitive) != 0)
        throw EXmlError(
            TLocalText("TCatalogue", "(%1) Invalid root element \"%2\" in file %3. Expected: %4")
                .arg(ClassName(), name, XMLFilename, RootElementName()));
}

void TXmlImport::Execute() {
    FImportTimeStamp = Now();
    FTotalStationsCount = 0;
    FImportedStationsCount = 0;
    // Fresh generators are made for each run, so station and source UIDs both start again at 1.
    FStationUIDGen = std::make_unique<TUIDGen>();
    FSourceUIDGen = std::make_unique<TUIDGen>();
    struct TCleanup {
        TXmlImport* self;
        // The guard runs on return and on any exception. The writer pointer taken from the
        // database is cleared before the database is destroyed.
        ~TCleanup() {
            self->FStationWriter = nullptr;
            self->FRDB.reset(); // closing discards a transaction that was not committed
            self->FXmlDoc.reset();
            self->FStationUIDGen.reset();
            self->FSourceUIDGen.reset();
        }
    } cleanup{this};

    LoadDocument();
    CheckRootElement(FXmlDoc->document_element());

    FRDB = std::make_unique<TRadioDB>();
    // The document is loaded and checked before the database is opened, so a bad file raises an
    // error without touching the database.
    FRDB->DBOpen(SqliteFilename, false);
    FStationWriter = FRDB->Writer().AttachWriter<TDistribRadioDBStationWriter>();
    // The transaction is opened before bulk writing starts, and the single Commit at the end
    // covers every station that ProcessDocument wrote.
    FRDB->StartTransaction();
    FRDB->BeginBulkWrite();
    ProcessDocument();
    // The tables of our own are filled at the commit: without the document in memory beside them.
    FXmlDoc.reset();
    FRDB->Commit();
}

void TXmlImport::ImportStation(std::unique_ptr<TStation>& station) {
    // Only stations that passed AcceptStation reach this point. Their rows go out as main data,
    // cache and sources, in that order.
    ++FImportedStationsCount;
    FStationWriter->StationMain(*station);
    FStationWriter->StationCache(*station);
    FStationWriter->StationSources(*station);
    // The handler receives the pointer itself and may move the station out; whatever is left is
    // freed by the reset.
    if (OnImportStation)
        OnImportStation(this, station);
    station.reset();
}

// ---------------------------------------------------------------------------------------------
// TXmlDistributionDBImport

void TXmlDistributionDBImport::Execute() {
    // Whatever the caller set, this import leaves out error, user and history data and assigns new
    // UIDs.
    IncludeErrorData = false;
    IncludeUserData = false;
    IncludeHistoryData = false;
    PreserveUIDs = false;
    TXmlImport::Execute();
}

void TXmlDistributionDBImport::ProcessDocument() {
    const pugi::xml_node stations = FirstChildElement(Document().document_element(), "stations");
    if (!stations)
        throw EXmlError(TLocalText("TCatalogue",
                                   "(%1) Could not find required element \"%2\". The file "
                                   "appears to be empty or is damaged.")
                            .arg(ClassName(), QStringLiteral("stations")));
    // The total counts every child element, while processed counts only station elements; when
    // other elements are present, the last progress call reports less than the total.
    Integer total = 0;
    for (pugi::xml_node child = stations.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            ++total;
    SetTotalStationsCount(total);

    Integer processed = 0;
    for (pugi::xml_node child = stations.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !NameIs(child, "station"))
            continue;
        ImportStationElement(child);
        // A station element counts as processed even when ImportStationElement skips or rejects
        // it.
        ++processed;
        if (OnProgress)
            OnProgress(this, processed, total);
    }
}

void TXmlDistributionDBImport::ImportStationElement(const pugi::xml_node& element) {
    const QString name = AttributeText(element, "name");
    // An element without a name or without a sources element is dropped before a UID is drawn, so
    // it uses none. Stations rejected later by AcceptStation still use theirs.
    if (name.isEmpty())
        return;
    const pugi::xml_node sources = FirstChildElement(element, "sources");
    if (!sources)
        return;

    auto station = std::make_unique<TStation>(NextStationUID());
    station->SetName(name);
    station->SetWebsite(AttributeText(element, "website"));
    station->SetNetwork(AttributeText(element, "network"));
    station->SetTagline(AttributeText(element, "tagline"));
    station->SetGenre(AttributeText(element, "genre"));
    station->SetCountry(AttributeText(element, "country"));
    station->SetCity(AttributeText(element, "city"));
    station->SetArea(AttributeText(element, "area"));
    station->SetRegion(AttributeText(element, "region"));
    station->SetLanguage(AttributeText(element, "language"));
    station->SetUserMode(umBuiltIn);
    const QString status = AttributeValue(element, "status");
    // Only "hidden", in any letter case, hides the station; a missing or unknown status gives
    // ssNormal.
    if (status.compare(StationStatusName(ssHidden), Qt::CaseInsensitive) == 0)
        station->SetStatus(ssHidden);
    else
        station->SetStatus(ssNormal);
    // Every station of one run gets the same added date, the time Execute started.
    station->SetDateAdded(ImportTimeStamp());

    for (pugi::xml_node source = sources.first_child(); source; source = source.next_sibling()) {
        if (source.type() != pugi::node_element || !NameIs(source, "source"))
            continue;
        const QString location = AttributeValue(source, "location");
        // Locations that IsStreamUrl refuses are left out and draw no source UID. A station whose
        // sources all fail ends with none, and AcceptStation then rejects it.
        if (!IsStreamUrl(location))
            continue;
        bool ok = false;
        // A missing or non-numeric bitrate, such as "128k", becomes 0.
        Integer bitrate = AttributeValue(source, "bitrate").toInt(&ok);
        if (!ok)
            bitrate = 0;
        station->Sources().DirectAdd(NextSourceUID(), location, bitrate, 0);
    }

    if (!AcceptStation(*station))
        return;
    ImportStation(station);
}
