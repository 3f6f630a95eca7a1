/*
 * Moves stations between the catalogue and playlist files. Export gathers the favorites in the
 * chosen order, keeps each station's best source or all of its sources, and writes the file in a
 * single replace. Import takes two steps on a TPlaylistImporter. Load reads and checks the file
 * and keeps the web addresses with cleaned titles, counting the rest as skipped. Store then turns
 * runs of entries with the same title into stations inside one transaction, reusing any station
 * that already has one of the addresses.
 */
#include "clsPlaylistExchange.h"

#include "clsPlaylistReader.h"
#include "clsRadioDB.h"
#include "clsStation.h"
#include "clsStationStub.h"
#include "gfLogEx.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace {

bool IsWebAddress(const QString& location) {
    return location.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// A name as the catalogue keeps it: one line without control characters, of bounded length.
QString CleanName(const QString& text) {
    QString out = text;
    // Control characters become spaces, and simplified() then trims and collapses runs, so
    // "a\tb\n" becomes "a b"; the length cap applies after that.
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    out = out.simplified();
    if (out.size() > TPlaylistImporter::MaxNameLength)
        out.truncate(TPlaylistImporter::MaxNameLength);
    return out;
}

// UTF-16 text carries zero bytes; so does nothing else a playlist could be.
bool LooksBinary(const QByteArray& data) {
    // A byte-order mark exempts UTF-16 text from the zero-byte test; any other data holding a zero
    // byte is refused.
    if (data.startsWith("\xff\xfe") || data.startsWith("\xfe\xff"))
        return false;
    return data.contains('\0');
}

} // namespace

// ---- Export --------------------------------------------------------------------------------

std::vector<TPlaylistEntry> FavoriteEntries(TRadioDB& db, THistoryPreference order, bool allSources,
                                            int* stations) {
    TRadioDBReader& reader = db.Reader();
    TStationStubList stubs;
    // The largest Integer as the limit asks for every favorite.
    reader.Auxiliary().FavoritesMenu(stubs, order, std::numeric_limits<Integer>::max());
    std::vector<TPlaylistEntry> entries;
    int count = 0;
    for (Integer i = 0; i < stubs.Count(); ++i) {
        std::unique_ptr<TStation> station;
        // Favorites that cannot be loaded completely, or that have no sources, are left out and
        // not counted.
        if (!reader.Stations().StationComplete(stubs[i].UID(), true, station) || !station)
            continue;
        std::vector<const TSource*> sources;
        for (Integer s = 0; s < station->Sources().Count(); ++s)
            sources.push_back(&station->Sources()[s]);
        if (sources.empty())
            continue;
        // Fewest errors come first, then highest bitrate, and stable_sort keeps the stored order
        // among equals. Sources with errors/bitrate 2/128, 0/64 and 0/320 become 0/320, 0/64,
        // 2/128; without allSources, only 0/320 is kept.
        std::stable_sort(sources.begin(), sources.end(), [](const TSource* a, const TSource* b) {
            if (a->ErrorCount() != b->ErrorCount())
                return a->ErrorCount() < b->ErrorCount();
            return a->Bitrate() > b->Bitrate();
        });
        if (!allSources)
            sources.resize(1);
        for (const TSource* source : sources)
            entries.push_back({station->Name(), source->Location()});
        ++count;
    }
    // This counts stations, which can be fewer than the entries when allSources is set.
    if (stations)
        *stations = count;
    return entries;
}

TFavoritesExportResult ExportFavorites(TRadioDB& db, const QString& filename,
                                       THistoryPreference order, bool allSources) {
    // The kind is checked before the catalogue is read, so a bad name costs no work.
    const TPlaylistFileKind kind = PlaylistFileKind(filename);
    if (!CanWritePlaylistKind(kind))
        throw EPlaylistExchangeError(QCoreApplication::translate(
            "TPlaylistImporter", "Choose a file name ending in .m3u, .m3u8, .pls or .xspf"));
    TFavoritesExportResult result;
    const std::vector<TPlaylistEntry> entries =
        FavoriteEntries(db, order, allSources, &result.Stations);
    result.Entries = int(entries.size());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any earlier file as it was.
    QSaveFile file(filename);
    const QByteArray data = WritePlaylist(kind, entries);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw EPlaylistExchangeError(
            QCoreApplication::translate("TPlaylistImporter", "Cannot write %1: %2")
                .arg(filename, file.errorString()));
    return result;
}

// ---- Import --------------------------------------------------------------------------------

void TPlaylistImporter::Load(const QString& filename) {
    // Reset first, so a load that throws leaves no entries from an earlier file.
    FEntries.clear();
    FSkipped = 0;
    const TPlaylistFileKind kind = PlaylistFileKind(filename);
    auto reader = CreatePlaylistFileReader(kind);
    if (!reader)
        throw EPlaylistExchangeError(
            QCoreApplication::translate(
                "TPlaylistImporter",
                "%1 is not a playlist file: choose an M3U, PLS, XSPF, ASX, WAX or WSX "
                "file")
                .arg(filename));
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly))
        throw EPlaylistExchangeError(
            QCoreApplication::translate("TPlaylistImporter", "Cannot read %1: %2")
                .arg(filename, file.errorString()));
    if (file.size() > MaxFileBytes)
        throw EPlaylistExchangeError(
            QCoreApplication::translate(
                "TPlaylistImporter",
                "%1 is too large for a playlist (%2 MB; at most %3 MB are read)")
                .arg(filename)
                .arg(double(file.size()) / (1024 * 1024), 0, 'f', 1)
                .arg(MaxFileBytes / (1024 * 1024)));
    // Reading one byte past the limit catches a file larger than the size checked above, without
    // reading more than needed.
    const QByteArray data = file.read(MaxFileBytes + 1);
    if (data.size() > MaxFileBytes)
        throw EPlaylistExchangeError(
            QCoreApplication::translate("TPlaylistImporter",
                                        "%1 is too large for a playlist (at most %2 MB are read)")
                .arg(filename)
                .arg(MaxFileBytes / (1024 * 1024)));
    if (LooksBinary(data))
        throw EPlaylistExchangeError(
            QCoreApplication::translate("TPlaylistImporter",
                                        "%1 is not a playlist: it holds binary data")
                .arg(filename));
    reader->LoadFromBytes(data, filename);
    const std::vector<TPlayListItem>& items = reader->Items();
    if (qsizetype(items.size()) > MaxEntries)
        throw EPlaylistExchangeError(
            QCoreApplication::translate(
                "TPlaylistImporter",
                "%1 holds %2 entries, more than the %3 that can be imported at once")
                .arg(filename)
                .arg(items.size())
                .arg(MaxEntries));
    // Skipped starts with what the reader itself rejected and grows by each entry refused below.
    FSkipped = reader->SkippedCount();
    for (const TPlayListItem& item : items) {
        const QString location = item.Location().trimmed();
        // Only http or https addresses are kept, within MaxLocationLength and without spaces or
        // control characters.
        if (!IsWebAddress(location) || location.size() > MaxLocationLength ||
            location.contains(QRegularExpression(QStringLiteral("[\\x00-\\x20\\x7f]")))) {
            ++FSkipped;
            continue;
        }
        FEntries.push_back({CleanName(item.Title()), location});
    }
    // Raised only when the file held nothing at all. When every entry was refused, Load returns
    // normally and Store reports the skipped count.
    if (FEntries.empty() && FSkipped == 0)
        throw EPlaylistExchangeError(
            QCoreApplication::translate("TPlaylistImporter",
                                        "No station addresses were found in %1")
                .arg(filename));
}

TStationImportResult TPlaylistImporter::Store(TRadioDB& db, bool makeFavorites) {
    TStationImportResult result;
    // Skipped is reported even when there is nothing to store.
    result.Skipped = FSkipped;
    if (FEntries.empty())
        return result;
    TRadioDBReader& reader = db.Reader();
    TRadioDBWriter& writer = db.Writer();
    auto* editWriter = writer.AttachWriter<TRadioDBStationEditWriter>();
    try {
        // Every station goes in one transaction, so a failure stores none of them; the edit writer
        // is detached on both paths.
        RunInTransaction(db.Connection(), [&] {
            std::size_t i = 0;
            while (i < FEntries.size()) {
                // neighbours with the same title are the sources of one station
                std::size_t end = i + 1;
                // Entries without a title are never grouped: [Jazz u1, Jazz u2, "" u3, "" u4]
                // gives one station with u1 and u2, plus two single stations.
                if (!FEntries[i].Title.isEmpty())
                    while (end < FEntries.size() && FEntries[end].Title == FEntries[i].Title)
                        ++end;
                Cardinal known = 0;
                // The first location already known as a source decides the match. The whole group
                // then counts once as reused, and its other locations are not added to that
                // station.
                for (std::size_t k = i; k < end && known == 0; ++k) {
                    Cardinal srcuid = 0;
                    reader.Search().StationUIDFromSourceLocation(FEntries[k].Location, known,
                                                                 srcuid);
                }
                if (known != 0) {
                    ++result.Reused;
                    std::unique_ptr<TStation> station;
                    // Reuse only sets the favorite flag, and writes only when the flag was not set
                    // already.
                    if (makeFavorites && reader.Stations().StationComplete(known, false, station) &&
                        station && !station->UserInfo().IsFavorite()) {
                        station->UserInfo().SetIsFavorite(true);
                        writer.Station().UserInfo(*station);
                    }
                } else {
                    TStation station(0);
                    station.SetName(FEntries[i].Title.isEmpty() ? FEntries[i].Location
                                                                : FEntries[i].Title);
                    QStringList seen;
                    // Locations repeated within a group, in any letter case, become one source.
                    for (std::size_t k = i; k < end; ++k)
                        if (!seen.contains(FEntries[k].Location, Qt::CaseInsensitive)) {
                            seen << FEntries[k].Location;
                            station.Sources().DirectAdd(0, FEntries[k].Location, 0, 0);
                        }
                    station.UserInfo().SetIsFavorite(makeFavorites);
                    editWriter->AddStation(station);
                    ++result.Added;
                }
                i = end;
            }
        });
    } catch (...) {
        writer.DetachWriter(editWriter);
        throw;
    }
    writer.DetachWriter(editWriter);
    Log(QStringLiteral("Imported stations: %1 added, %2 reused, %3 skipped")
            .arg(result.Added)
            .arg(result.Reused)
            .arg(result.Skipped),
        lvNotice);
    return result;
}

TStationImportResult ImportStations(TRadioDB& db, const QString& filename, bool makeFavorites) {
    TPlaylistImporter importer;
    // Load throws before the catalogue is touched, so a file it rejects changes nothing.
    importer.Load(filename);
    return importer.Store(db, makeFavorites);
}
