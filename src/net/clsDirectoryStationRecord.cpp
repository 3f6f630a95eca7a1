/*
 * Builds a catalogue station record from a directory station: the constructor fills the TStation
 * fields through its setters, using the country and genre helpers, and adds each stream address as
 * a source.
 */
#include "clsDirectoryStationRecord.h"

#include <QLocale>

QString DirectoryCountryName(const TDirectoryStation& station) {
    if (!station.CountryCode.isEmpty()) {
        const QLocale::Territory t = QLocale::codeToTerritory(station.CountryCode);
        if (t != QLocale::AnyTerritory)
            return QLocale::territoryToString(t);
    }
    return station.Country;
}

QString DirectoryGenre(const TDirectoryStation& station) {
    return station.Tags.join(QStringLiteral(", "));
}

TDirectoryStationRecord::TDirectoryStationRecord(const TDirectoryStation& station)
    : TStation(0), FDirectory(station) {
    // A station without a name is shown by its first stream address, or by an empty name when
    // there is none.
    SetName(station.Name.isEmpty() ? station.StreamAddresses().value(0) : station.Name);
    SetWebsite(station.Homepage);
    SetGenre(DirectoryGenre(station));
    SetCountry(DirectoryCountryName(station));
    SetArea(station.State);
    SetLanguage(station.Language);
    SetUserMode(umAdded);
    for (const QString& address : station.StreamAddresses())
        Sources().DirectAdd(0, address, station.Bitrate, station.LastCheckOk ? 0 : 1);
}
