#pragma once
// Stations for tests, made from a table row: a name, sources given as plain addresses or in
// full, and the few other fields tests look at.

#include "clsStation.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace testsupport {

struct TSourceRow {
    Cardinal UID = 0; // 0: not stored
    QString Location{};
    Integer ErrorCount = 0;
    Integer Bitrate = 128;
    bool ReportedFailing = false;
};

struct TStationRow {
    Cardinal UID = 0;
    QString Name{};
    // Sources at these addresses (128 kbit/s), numbered from FirstSourceUID on (0: not stored).
    QStringList Locations{};
    Cardinal FirstSourceUID = 0;
    // Sources in full, after those of Locations.
    std::vector<TSourceRow> Sources{};
    Cardinal PreferredSource = 0;
    QString Website{};
    QString Genre{};
    QString Country{};
    QString City{};
    QString Network{};
    QString Region{};
    QString Area{};
    QString Language{};
    QString Tagline{};
    bool Favorite = false;
    TDateTime LastPlayed = 0; // 0: never played; otherwise played once, at that time
};

std::unique_ptr<TStation> MakeStation(const TStationRow& row);

} // namespace testsupport
