/*
 * Turns the directory's JSON answers into TDirectoryStation values. ParseDirectoryStations walks
 * the array and hands each object to ReadStation, which fills the fields through Text, Number,
 * Address and Uuid. These helpers accept loosely typed JSON, cut text with Capped, and replace
 * anything unusable with an empty value or a fallback. Entries without a uuid or a usable address
 * are dropped, and later repeats of a uuid are skipped; both are only counted.
 */
#include "glbDirectoryStation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

// Cuts to `max` characters without splitting a surrogate pair; blanks and control characters
// at either end go.
QString Capped(const QString& value, int max) {
    QString s = value.trimmed();
    // Control characters are removed anywhere in the value, not only at its ends.
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    if (s.size() > max) {
        s.truncate(max);
        // Cutting can leave half of a surrogate pair: with max 3, "ab" plus an emoji (four UTF-16
        // units) cuts to "ab" and a lone high surrogate, which is then chopped to "ab".
        if (!s.isEmpty() && s.back().isHighSurrogate())
            s.chop(1);
    }
    return s;
}

QString Text(const QJsonObject& o, const char* key, int max) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return Capped(v.toString(), max);
    if (v.isDouble())
        return Capped(QString::number(v.toDouble()), max);
    return QString();
}

// Numbers may come as numbers, as text or as booleans; anything else counts as `fallback`.
qint64 Number(const QJsonObject& o, const char* key, qint64 fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    double d = 0;
    if (v.isDouble())
        d = v.toDouble();
    else if (v.isBool())
        return v.toBool() ? 1 : 0;
    else if (v.isString()) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return 0;
        bool ok = false;
        d = s.toDouble(&ok);
        if (!ok)
            return fallback;
    } else
        return fallback;
    // NaN is the only value that is unequal to itself.
    if (!(d == d)) // NaN
        return fallback;
    // Infinities and huge values clamp to ±1e15, which lies well inside qint64, so the cast cannot
    // overflow.
    return qint64(std::clamp(d, -1e15, 1e15));
}

int Bounded(qint64 v, int max) {
    // Negative counts become 0; a bitrate of 250000 becomes 100000.
    return int(std::clamp<qint64>(v, 0, max));
}

QString Address(const QJsonObject& o, const char* key) {
    // The cap is one character over the limit, so an over-long address stays over-long and
    // IsDirectoryStreamAddress rejects it, rather than accepting a cut-down address.
    const QString s = Text(o, key, DirectoryLimits::Address + 1);
    return IsDirectoryStreamAddress(s) ? s : QString();
}

QStringList SplitTags(const QString& text) {
    QStringList tags;
    int length = 0;
    QSet<QString> seen;
    for (const QString& raw : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString tag = raw.simplified();
        // Duplicates are found ignoring case, so "Rock" after "rock" is skipped and the first
        // spelling is kept.
        if (tag.isEmpty() || seen.contains(tag.toCaseFolded()))
            continue;
        if (tags.size() >= DirectoryLimits::TagCount)
            break;
        // A tag that would push the total past DirectoryLimits::Tags is skipped, but later,
        // shorter tags may still fit. Each kept tag adds two more characters for a ", " separator.
        if (length + tag.size() > DirectoryLimits::Tags)
            continue;
        seen.insert(tag.toCaseFolded());
        length += tag.size() + 2;
        tags.append(tag);
    }
    return tags;
}

QString Uuid(const QJsonObject& o, const char* key) {
    // Upper-case hex digits are lower-cased first, so the same station sent in either case
    // compares equal.
    const QString s = Text(o, key, 64).toLower();
    return IsDirectoryUuid(s) ? s : QString();
}

bool ReadStation(const QJsonObject& o, TDirectoryStation& s) {
    s.StationUuid = Uuid(o, "stationuuid");
    if (s.StationUuid.isEmpty())
        return false;
    s.Url = Address(o, "url");
    s.UrlResolved = Address(o, "url_resolved");
    if (s.Url.isEmpty() && s.UrlResolved.isEmpty())
        return false;
    s.ChangeUuid = Uuid(o, "changeuuid");
    s.Name = Text(o, "name", DirectoryLimits::Name);
    s.Homepage = Address(o, "homepage");
    s.Favicon = Address(o, "favicon");
    s.Tags = SplitTags(Text(o, "tags", 100000));
    // The regex keeps only two letters after upper-casing: "de" becomes "DE", while "DEU" becomes
    // empty.
    const QString code = Text(o, "countrycode", 8).toUpper();
    static const QRegularExpression twoLetters(QStringLiteral("^[A-Z]{2}$"));
    s.CountryCode = twoLetters.match(code).hasMatch() ? code : QString();
    s.Country = Text(o, "country", DirectoryLimits::Place);
    s.State = Text(o, "state", DirectoryLimits::Place);
    s.Language = Text(o, "language", DirectoryLimits::Language);
    s.LanguageCodes = Text(o, "languagecodes", DirectoryLimits::Language);
    s.Codec = Text(o, "codec", DirectoryLimits::Codec);
    s.Bitrate = Bounded(Number(o, "bitrate", 0), DirectoryLimits::Bitrate);
    s.Hls = Number(o, "hls", 0) != 0;
    // A missing or unreadable lastcheckok counts as passed, since its fallback is 1.
    s.LastCheckOk = Number(o, "lastcheckok", 1) != 0;
    s.Votes = Bounded(Number(o, "votes", 0), std::numeric_limits<int>::max());
    s.ClickCount = Bounded(Number(o, "clickcount", 0), std::numeric_limits<int>::max());
    s.LastChangeTime = Text(o, "lastchangetime_iso8601", 40);
    return true;
}

} // namespace

QStringList TDirectoryStation::StreamAddresses() const {
    QStringList list;
    if (!UrlResolved.isEmpty())
        list.append(UrlResolved);
    // When both addresses are the same, it is listed only once.
    if (!Url.isEmpty() && Url != UrlResolved)
        list.append(Url);
    return list;
}

bool IsDirectoryStreamAddress(const QString& address) {
    if (address.isEmpty() || address.size() > DirectoryLimits::Address)
        return false;
    for (QChar c : address)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    // StrictMode makes QUrl reject addresses that it would otherwise tolerate or fix up.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool IsDirectoryUuid(const QString& text) {
    static const QRegularExpression uuid(QStringLiteral(
        "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return uuid.match(text).hasMatch();
}

bool ParseDirectoryStations(const QByteArray& json, TDirectoryParseResult& result, QString* error) {
    // The result is reset first, so a failed parse leaves no stations behind from an earlier call.
    result = TDirectoryParseResult();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isArray()) {
        if (error)
            *error =
                parseError.error != QJsonParseError::NoError
                    ? QCoreApplication::translate("TNetwork", "Not a JSON document: %1 at byte %2")
                          .arg(parseError.errorString())
                          .arg(parseError.offset)
                    : QCoreApplication::translate("TNetwork",
                                                  "The answer is not a list of stations");
        return false;
    }
    const QJsonArray array = doc.array();
    QSet<QString> seen;
    result.Stations.reserve(array.size());
    for (const QJsonValue& v : array) {
        TDirectoryStation s;
        if (!v.isObject() || !ReadStation(v.toObject(), s)) {
            ++result.Dropped;
            continue;
        }
        // seen holds lower-cased uuids, so repeats are found whatever case they were sent in.
        if (seen.contains(s.StationUuid)) {
            ++result.Repeated;
            continue;
        }
        seen.insert(s.StationUuid);
        result.Stations.append(std::move(s));
    }
    return true;
}

bool ParseDirectoryClickAnswer(const QByteArray& json, QString* url) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    // "ok" goes through Number, so true, "true", "TRUE" and any non-zero number count as ok, while
    // a missing field counts as not ok.
    if (Number(o, "ok", 0) == 0)
        return false;
    if (url) {
        const QString address = Text(o, "url", DirectoryLimits::Address + 1);
        *url = IsDirectoryStreamAddress(address) ? address : QString();
    }
    return true;
}
