#pragma once
// The requests the program makes to the community station directory, as paths with their
// query (to be put after a server's base address). Every list request carries a limit.
// Threading: plain values and pure functions, any thread.

#include <QString>
#include <QStringList>

enum class TDirectoryOrder { Votes, Clicks, Name };

struct TDirectorySearch {
    QString Text; // name or free text
    QString Tag;
    QString CountryCode; // two letters; other text is sent as a country name
    QString Language;
    QString Codec;
    int MinBitrate = 0; // kbit/s; 0 = any
    TDirectoryOrder Order = TDirectoryOrder::Votes;
    bool HideBroken = true;
    int Offset = 0;
    int Limit = 200;

    bool IsEmpty() const;
};

namespace DirectoryPaths {
constexpr int MaxLimit = 1000; // the most stations asked for in one request
constexpr int MaxUuidsPerRequest = 100;

// /json/stations/search?...; votes and clicks come in descending order, names ascending.
QString Search(const TDirectorySearch& search);
// /json/stations/byuuid?uuids=a,b,... (the uuids that are well-formed, at most 100).
QString ByUuid(const QStringList& uuids);
// /json/stations/changed?lastchangeuuid=...&limit=...; without a uuid the oldest kept change
// comes first.
QString Changed(const QString& lastChangeUuid, int limit);
// /json/stations?order=name&...: a page of the whole list.
QString AllStations(int offset, int limit);
// /json/url/<uuid>: counts a click for the station.
QString Click(const QString& stationUuid);
} // namespace DirectoryPaths
