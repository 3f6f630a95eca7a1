/*
 * Builds the request paths for the station directory: each function fills a TQuery, whose values
 * are percent-encoded, and then appends it after "?" to a fixed path. Free text has its whitespace
 * collapsed and is left out when blank. Counts are clamped, and uuids are checked and lower-cased
 * before they are sent.
 */
#include "glbDirectoryQuery.h"

#include "glbDirectoryStation.h"

#include <QUrl>

#include <algorithm>

namespace {

int Limit(int limit) {
    // E.g. 0 becomes 1 and 5000 becomes MaxLimit (1000).
    return std::clamp(limit, 1, DirectoryPaths::MaxLimit);
}

// A query whose values are percent-encoded in full: '&', '=', '+', '%' and '#' in a value never
// end it or change its meaning.
class TQuery {
public:
    void Item(const QString& key, const QString& value) {
        // Only the value is encoded; the keys are fixed literals here. "rock & roll" goes out as
        // "rock%20%26%20roll".
        FText += (FText.isEmpty() ? QString() : QStringLiteral("&")) + key + QLatin1Char('=') +
                 QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    const QString& Text() const { return FText; }

private:
    QString FText;
};

QString WithQuery(const QString& path, const TQuery& query) {
    return path + QLatin1Char('?') + query.Text();
}

void Add(TQuery& q, const QString& key, const QString& value) {
    // simplified() trims the value and collapses inner runs of whitespace, so "  hard   rock "
    // sends "hard rock"; a blank value adds no item.
    const QString v = value.simplified();
    if (!v.isEmpty())
        q.Item(key, v);
}

} // namespace

bool TDirectorySearch::IsEmpty() const {
    // Order, HideBroken, Offset and Limit do not count, so a search that sets only those is empty.
    return Text.trimmed().isEmpty() && Tag.trimmed().isEmpty() && CountryCode.trimmed().isEmpty() &&
           Language.trimmed().isEmpty() && Codec.trimmed().isEmpty() && MinBitrate <= 0;
}

QString DirectoryPaths::Search(const TDirectorySearch& s) {
    TQuery q;
    Add(q, QStringLiteral("name"), s.Text);
    Add(q, QStringLiteral("tag"), s.Tag);
    const QString country = s.CountryCode.trimmed();
    // Exactly two characters are taken as a code: "de" sends countrycode=DE, "Germany" sends
    // country=Germany, and an empty field sends neither.
    if (country.size() == 2)
        Add(q, QStringLiteral("countrycode"), country.toUpper());
    else
        Add(q, QStringLiteral("country"), country);
    Add(q, QStringLiteral("language"), s.Language);
    Add(q, QStringLiteral("codec"), s.Codec);
    if (s.MinBitrate > 0)
        q.Item(QStringLiteral("bitrateMin"),
               QString::number(std::min(s.MinBitrate, DirectoryLimits::Bitrate)));
    switch (s.Order) {
    case TDirectoryOrder::Votes:
        q.Item(QStringLiteral("order"), QStringLiteral("votes"));
        q.Item(QStringLiteral("reverse"), QStringLiteral("true"));
        break;
    case TDirectoryOrder::Clicks:
        q.Item(QStringLiteral("order"), QStringLiteral("clickcount"));
        q.Item(QStringLiteral("reverse"), QStringLiteral("true"));
        break;
    case TDirectoryOrder::Name:
        q.Item(QStringLiteral("order"), QStringLiteral("name"));
        q.Item(QStringLiteral("reverse"), QStringLiteral("false"));
        break;
    }
    if (s.HideBroken)
        q.Item(QStringLiteral("hidebroken"), QStringLiteral("true"));
    // A negative offset starts at 0.
    q.Item(QStringLiteral("offset"), QString::number(std::max(0, s.Offset)));
    q.Item(QStringLiteral("limit"), QString::number(Limit(s.Limit)));
    return WithQuery(QStringLiteral("/json/stations/search"), q);
}

QString DirectoryPaths::ByUuid(const QStringList& uuids) {
    QStringList valid;
    for (const QString& u : uuids)
        if (IsDirectoryUuid(u) && valid.size() < MaxUuidsPerRequest)
            valid.append(u.toLower());
    TQuery q;
    q.Item(QStringLiteral("uuids"), valid.join(QLatin1Char(',')));
    // The limit matches the number of uuids kept but is at least 1, so an empty list sends limit=1
    // with an empty uuids value.
    q.Item(QStringLiteral("limit"), QString::number(std::max<qsizetype>(1, valid.size())));
    return WithQuery(QStringLiteral("/json/stations/byuuid"), q);
}

QString DirectoryPaths::Changed(const QString& lastChangeUuid, int limit) {
    TQuery q;
    // A malformed or empty uuid leaves the parameter out, so the answer starts with the oldest
    // kept change.
    if (IsDirectoryUuid(lastChangeUuid))
        q.Item(QStringLiteral("lastchangeuuid"), lastChangeUuid.toLower());
    q.Item(QStringLiteral("limit"), QString::number(Limit(limit)));
    return WithQuery(QStringLiteral("/json/stations/changed"), q);
}

QString DirectoryPaths::AllStations(int offset, int limit) {
    TQuery q;
    q.Item(QStringLiteral("order"), QStringLiteral("name"));
    q.Item(QStringLiteral("reverse"), QStringLiteral("false"));
    q.Item(QStringLiteral("offset"), QString::number(std::max(0, offset)));
    q.Item(QStringLiteral("limit"), QString::number(Limit(limit)));
    return WithQuery(QStringLiteral("/json/stations"), q);
}

QString DirectoryPaths::Click(const QString& stationUuid) {
    return QStringLiteral("/json/url/") +
           (IsDirectoryUuid(stationUuid) ? stationUuid.toLower() : QString());
}
