// Fuzz target: the reader of the station directory's JSON station lists. Whatever arrives, the
// stations it keeps must hold to what the rest of the program relies on: a well-formed uuid, at
// least one http/https address, every field within its cap, no uuid twice, and the counts adding
// up. Reading the same document again gives the same stations.

#include "FuzzSupport.h"
#include "glbDirectoryStation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json = fuzzsupport::Bytes(data, size);
    TDirectoryParseResult r;
    QString error;
    const bool ok = ParseDirectoryStations(json, r, &error);
    FUZZ_CHECK(ok || r.Stations.isEmpty(), "stations from a rejected document");
    FUZZ_CHECK(ok || !error.isEmpty(), "a rejected document without a reason");
    if (!ok)
        return 0;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    FUZZ_CHECK(doc.isArray(), "accepted a document that is not a list");
    FUZZ_CHECK(r.Stations.size() + r.Dropped + r.Repeated == doc.array().size(),
               "entries lost or counted twice");

    QSet<QString> uuids;
    for (const TDirectoryStation& s : r.Stations) {
        FUZZ_CHECK(IsDirectoryUuid(s.StationUuid), "station without a well-formed uuid");
        FUZZ_CHECK(!uuids.contains(s.StationUuid), "uuid kept twice");
        uuids.insert(s.StationUuid);
        FUZZ_CHECK(s.ChangeUuid.isEmpty() || IsDirectoryUuid(s.ChangeUuid), "bad change uuid");
        FUZZ_CHECK(!s.StreamAddresses().isEmpty(), "station without an address");
        for (const QString& a : {s.Url, s.UrlResolved, s.Homepage, s.Favicon})
            FUZZ_CHECK(a.isEmpty() || IsDirectoryStreamAddress(a), "unchecked address kept");
        FUZZ_CHECK(s.Name.size() <= DirectoryLimits::Name, "name over its cap");
        FUZZ_CHECK(s.Tags.size() <= DirectoryLimits::TagCount, "too many tags");
        qsizetype tagLength = 0;
        for (const QString& t : s.Tags) {
            FUZZ_CHECK(!t.isEmpty(), "empty tag");
            FUZZ_CHECK(!t.contains(QLatin1Char(',')), "tag with a comma");
            tagLength += t.size();
        }
        FUZZ_CHECK(tagLength <= DirectoryLimits::Tags, "tags over their cap");
        FUZZ_CHECK(s.CountryCode.isEmpty() || s.CountryCode.size() == 2, "bad country code");
        FUZZ_CHECK(s.State.size() <= DirectoryLimits::Place, "state over its cap");
        FUZZ_CHECK(s.Country.size() <= DirectoryLimits::Place, "country over its cap");
        FUZZ_CHECK(s.Language.size() <= DirectoryLimits::Language, "language over its cap");
        FUZZ_CHECK(s.Codec.size() <= DirectoryLimits::Codec, "codec over its cap");
        FUZZ_CHECK(s.Bitrate >= 0 && s.Bitrate <= DirectoryLimits::Bitrate,
                   "bit rate out of range");
        FUZZ_CHECK(s.Votes >= 0 && s.ClickCount >= 0, "negative count");
    }

    TDirectoryParseResult again;
    FUZZ_CHECK(ParseDirectoryStations(json, again), "second reading failed");
    FUZZ_CHECK(again.Stations == r.Stations, "second reading differs");
    return 0;
}
