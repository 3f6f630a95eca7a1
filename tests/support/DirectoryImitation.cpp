/*
 * Serves the station directory's JSON interface to tests from in-memory station lists. Answer is
 * the single route handler. Under FMutex it first applies the misbehaviour a test has set up
 * (silence, failure statuses), then sends the path to Search, ByUuid, Changed, All or the click
 * lookup. Each of those filters FStations or FChanges and uses the shared Sorted and Page helpers,
 * and Json wraps the result and applies any mid-body cut. FStations holds the current version of
 * each station, while FChanges is a feed that SetStations restarts and Change extends.
 */
#include "DirectoryImitation.h"

#include "CurlTrust.h"
#include "clsDirectoryServers.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>

namespace testsupport {

namespace {

// A missing key and a key with an empty value both give an empty string, and every caller treats
// that as "no filter".
QString Value(const QUrlQuery& q, const char* key) {
    return q.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// Falls back when the key is missing or its value is not an integer, so limit=abc behaves like no
// limit at all.
int IntValue(const QUrlQuery& q, const char* key, int fallback) {
    bool ok = false;
    const int v = Value(q, key).toInt(&ok);
    return ok ? v : fallback;
}

// An empty needle matches every object. Otherwise this is a case-insensitive substring test, so
// name=radio matches "Radio Ünïcødé 東京 🎵". A missing field reads as empty text and matches only an
// empty needle.
bool Contains(const QJsonObject& o, const char* field, const QString& needle) {
    return needle.isEmpty() ||
           o.value(QLatin1String(field)).toString().contains(needle, Qt::CaseInsensitive);
}

// Negative values clamp to 0, so limit=-5 gives an empty page, and a missing limit allows up to
// 100000 entries. Example: offset=2&limit=3 on 7 entries returns entries 2, 3 and 4, and offset=9
// returns an empty array.
QJsonArray Page(const QJsonArray& list, const QUrlQuery& q) {
    const int offset = std::max(0, IntValue(q, "offset", 0));
    const int limit = std::max(0, IntValue(q, "limit", 100000));
    QJsonArray page;
    for (int i = offset; i < list.size() && page.size() < limit; ++i)
        page.append(list[i]);
    return page;
}

// Sorts by the field named in `order`, "name" by default, ascending unless reverse=true. Values
// compare numerically when the left one is a JSON number and otherwise as case-insensitive text,
// so a missing field sorts as empty text. stable_sort keeps equal entries, such as a repeated
// station, in their input order.
QJsonArray Sorted(QJsonArray list, const QUrlQuery& q) {
    const QString order = Value(q, "order").isEmpty() ? QStringLiteral("name") : Value(q, "order");
    const bool reverse = Value(q, "reverse") == QLatin1String("true");
    std::vector<QJsonValue> v(list.begin(), list.end());
    std::stable_sort(v.begin(), v.end(), [&](const QJsonValue& a, const QJsonValue& b) {
        const QJsonValue x = a.toObject().value(order), y = b.toObject().value(order);
        const bool less = x.isDouble()
                              ? x.toDouble() < y.toDouble()
                              : x.toString().compare(y.toString(), Qt::CaseInsensitive) < 0;
        const bool greater = x.isDouble()
                                 ? x.toDouble() > y.toDouble()
                                 : x.toString().compare(y.toString(), Qt::CaseInsensitive) > 0;
        // Reversing returns `greater` instead of negating `less`, so equal values still compare
        // false, as the sort's strict ordering requires.
        return reverse ? greater : less;
    });
    QJsonArray out;
    for (const auto& e : v)
        out.append(e);
    return out;
}

// Everything after the first '?' is the query, and a path without '?' gives an empty query.
QUrlQuery QueryOf(const HttpRequest& r) {
    const std::size_t mark = r.Path.find('?');
    return QUrlQuery(mark == std::string::npos ? QString()
                                               : QString::fromStdString(r.Path.substr(mark + 1)));
}

} // namespace

// The pool is emptied before the trust changes, so the test starts without server state left over
// from an earlier test.
DirectoryTrustScope::DirectoryTrustScope(const TestCertificates& certificates,
                                         const QString& authorityFile) {
    TDirectoryServerPool::Instance().Reset();
    QFile f(authorityFile);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray::fromStdString(certificates.AuthorityPem));
    f.close();
    SetExtraTrustedCaFile(authorityFile);
}

// Undoes the constructor in reverse order: the extra authority is cleared first, then the pool is
// emptied again.
DirectoryTrustScope::~DirectoryTrustScope() {
    SetExtraTrustedCaFile(QString());
    TDirectoryServerPool::Instance().Reset();
}

// Zero-pads the number to 12 digits as the last group, e.g. 7 becomes
// "00000000-0000-4000-8000-000000000007".
QString DirectoryUuid(int number) {
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0'));
}

QJsonObject DirectoryStationJson(const QString& uuid, const QString& name, const QString& url,
                                 const QString& tags, const QString& countryCode, int votes,
                                 int bitrate) {
    // A uuid that parses entirely as an integer is expanded through DirectoryUuid, and any other
    // text is kept as given.
    bool number = false;
    const int n = uuid.toInt(&number);
    QJsonObject o;
    // Each call makes a new random changeuuid, so two objects built from the same arguments still
    // differ in this field.
    o[QStringLiteral("changeuuid")] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    o[QStringLiteral("stationuuid")] = number ? DirectoryUuid(n) : uuid;
    // These fields are sent as JSON null rather than left out, so a reader sees the key with no
    // value.
    o[QStringLiteral("serveruuid")] = QJsonValue();
    o[QStringLiteral("name")] = name;
    o[QStringLiteral("url")] = url;
    o[QStringLiteral("url_resolved")] = url;
    o[QStringLiteral("homepage")] = QStringLiteral("https://example.org/");
    o[QStringLiteral("favicon")] = QString();
    o[QStringLiteral("tags")] = tags;
    o[QStringLiteral("country")] = QString();
    o[QStringLiteral("countrycode")] = countryCode;
    o[QStringLiteral("iso_3166_2")] = QJsonValue();
    o[QStringLiteral("state")] = QString();
    o[QStringLiteral("language")] = QStringLiteral("english");
    o[QStringLiteral("languagecodes")] = QStringLiteral("en");
    o[QStringLiteral("votes")] = votes;
    o[QStringLiteral("lastchangetime")] = QStringLiteral("2026-11-02 10:00:00");
    o[QStringLiteral("lastchangetime_iso8601")] = QStringLiteral("2026-11-02T10:00:00Z");
    o[QStringLiteral("codec")] = QStringLiteral("MP3");
    o[QStringLiteral("bitrate")] = bitrate;
    o[QStringLiteral("hls")] = 0;
    o[QStringLiteral("lastcheckok")] = 1;
    o[QStringLiteral("clickcount")] = 0;
    o[QStringLiteral("clicktrend")] = 0;
    o[QStringLiteral("has_extended_info")] = false;
    return o;
}

// The order of the entries is part of the data. Uuid 1 appears first and again as the sixth entry,
// each copy with its own changeuuid. Station 2 has its name and the other text fields emptied and
// bitrate 0.
QJsonArray SampleDirectoryStations() {
    QJsonArray a;
    a.append(DirectoryStationJson(QStringLiteral("1"), QStringLiteral("Radio Ünïcødé 東京 🎵"),
                                  QStringLiteral("https://stream.example.org/jp.mp3"),
                                  QStringLiteral("jpop,anime"), QStringLiteral("JP"), 900));
    QJsonObject empty = DirectoryStationJson(QStringLiteral("2"), QString(),
                                             QStringLiteral("http://empty.example.org/live"));
    for (const char* key : {"homepage", "tags", "countrycode", "language", "codec"})
        empty[QLatin1String(key)] = QString();
    empty[QStringLiteral("bitrate")] = 0;
    a.append(empty);
    QString longTags;
    // Each piece embeds the length reached so far, which keeps the tags distinct. The loop stops
    // at the first length of 2000 or more.
    while (longTags.size() < 2000)
        longTags += QStringLiteral("verylongtag%1,").arg(longTags.size());
    a.append(DirectoryStationJson(QStringLiteral("3"), QStringLiteral("Many Tags FM"),
                                  QStringLiteral("https://tags.example.org/aac"), longTags,
                                  QStringLiteral("DE"), 50));
    QJsonObject script = DirectoryStationJson(QStringLiteral("4"), QStringLiteral("Script"),
                                              QStringLiteral("javascript:alert(1)"));
    script[QStringLiteral("url_resolved")] = QStringLiteral("javascript:alert(1)");
    a.append(script);
    QJsonObject ftp = DirectoryStationJson(QStringLiteral("5"), QStringLiteral("Old FTP"),
                                           QStringLiteral("ftp://files.example.org/a.mp3"));
    ftp[QStringLiteral("url_resolved")] = QStringLiteral("ftp://files.example.org/a.mp3");
    a.append(ftp);
    a.append(DirectoryStationJson(QStringLiteral("1"), QStringLiteral("Radio Ünïcødé 東京 🎵"),
                                  QStringLiteral("https://stream.example.org/jp.mp3"),
                                  QStringLiteral("jpop,anime"), QStringLiteral("JP"), 900));
    QJsonObject text = DirectoryStationJson(QStringLiteral("6"), QStringLiteral("Text Numbers"),
                                            QStringLiteral("http://text.example.org/ogg"),
                                            QStringLiteral("jazz"), QStringLiteral("fr"));
    // These numbers are stored as JSON strings. Search reads them through toVariant().toInt(), so
    // "96" still counts as bitrate 96 and "0" as a failed check.
    text[QStringLiteral("bitrate")] = QStringLiteral("96");
    text[QStringLiteral("votes")] = QStringLiteral("12");
    text[QStringLiteral("lastcheckok")] = QStringLiteral("0");
    text[QStringLiteral("url_resolved")] = QStringLiteral("http://text.example.org/ogg?resolved");
    a.append(text);
    // Here url is not an address but url_resolved is, so only the resolved field points to a
    // stream.
    QJsonObject resolvedOnly = DirectoryStationJson(
        QStringLiteral("7"), QStringLiteral("Resolved Only"), QStringLiteral("not an address"));
    resolvedOnly[QStringLiteral("url_resolved")] = QStringLiteral("https://r.example.org/s");
    resolvedOnly[QStringLiteral("favicon")] = QStringLiteral("javascript:void(0)");
    a.append(resolvedOnly);
    return a;
}

DirectoryImitation::DirectoryImitation() = default;
DirectoryImitation::~DirectoryImitation() {
    Stop();
}

// The HTTP server has to start first because the TLS front is given its port. The "/" prefix route
// sends every path to Answer.
bool DirectoryImitation::Start(const TlsIdentity& identity) {
    if (!FServer.Start())
        return false;
    FServer.RoutePrefix("/", [this](const HttpRequest& r) { return Answer(r); });
    return FFront.Start(FServer.Port(), identity);
}

// The TLS front stops before the server it forwards to.
void DirectoryImitation::Stop() {
    FFront.Stop();
    FServer.Stop();
}

QString DirectoryImitation::BaseUrl() const {
    return QString::fromStdString(FFront.Url(""));
}

// Both lists restart, with one feed entry per station. A changeuuid from before this call is then
// no longer found, and Changed returns the whole new feed for it.
void DirectoryImitation::SetStations(const QJsonArray& stations) {
    std::lock_guard lock(FMutex);
    FStations = stations;
    FChanges = stations;
}

// Matches by comparing the stationuuid JSON values and replaces every match. When nothing matches,
// nothing changes, and FChanges is never touched.
void DirectoryImitation::Revise(const QJsonObject& station) {
    std::lock_guard lock(FMutex);
    const QJsonValue uuid = station.value(QStringLiteral("stationuuid"));
    for (int i = 0; i < FStations.size(); ++i)
        if (FStations[i].toObject().value(QStringLiteral("stationuuid")) == uuid)
            FStations[i] = station;
}

// Matches by stationuuid as text and replaces every match, or appends the station when there is
// none. The feed always gets the new version, so LastChangeUuid returns `change` right afterwards.
QString DirectoryImitation::Change(QJsonObject station) {
    std::lock_guard lock(FMutex);
    const QString change = QUuid::createUuid().toString(QUuid::WithoutBraces);
    station[QStringLiteral("changeuuid")] = change;
    const QString uuid = station.value(QStringLiteral("stationuuid")).toString();
    bool found = false;
    for (int i = 0; i < FStations.size(); ++i)
        if (FStations[i].toObject().value(QStringLiteral("stationuuid")).toString() == uuid) {
            FStations[i] = station;
            found = true;
        }
    if (!found)
        FStations.append(station);
    FChanges.append(station);
    return change;
}

QJsonArray DirectoryImitation::Stations() const {
    std::lock_guard lock(FMutex);
    return FStations;
}

// An empty feed gives an empty string.
QString DirectoryImitation::LastChangeUuid() const {
    std::lock_guard lock(FMutex);
    return FChanges.isEmpty()
               ? QString()
               : FChanges.last().toObject().value(QStringLiteral("changeuuid")).toString();
}

// Answer uses up these counters one request at a time, and a count of 0 turns failing off.
void DirectoryImitation::FailNext(int count, int status, const std::string& retryAfter) {
    std::lock_guard lock(FMutex);
    FFailCount = count;
    FFailStatus = status;
    FRetryAfter = retryAfter;
}

// Also cancels a pending SilenceAfter countdown, so only `silent` decides from now on.
void DirectoryImitation::SetSilent(bool silent) {
    std::lock_guard lock(FMutex);
    FSilent = silent;
    FSilenceCountdown = -1;
}

// Example: with 2, Answer counts 2→1 and 1→0 while answering the next two requests. The third
// request finds 0 and turns silence on for good.
void DirectoryImitation::SilenceAfter(int answered) {
    std::lock_guard lock(FMutex);
    FSilenceCountdown = answered;
}

// Example: with fromRequest 2, the next Json answer counts 2→1 and is whole. The one after reaches
// 0 and is cut. A bytes value of 0 disables the cut whatever the countdown is.
void DirectoryImitation::DropAnswersAfter(std::size_t bytes, int fromRequest) {
    std::lock_guard lock(FMutex);
    FDropAfter = bytes;
    FDropCountdown = fromRequest;
}

// An unknown uuid gives 0.
int DirectoryImitation::Clicks(const QString& stationUuid) const {
    std::lock_guard lock(FMutex);
    const auto it = FClicks.find(stationUuid);
    return it == FClicks.end() ? 0 : it->second;
}

// Counts requests whose path, query included, starts with the prefix. An empty prefix counts every
// request.
int DirectoryImitation::RequestCount(const std::string& pathPrefix) const {
    int n = 0;
    for (const HttpRequest& r : FServer.Requests())
        if (r.Path.compare(0, pathPrefix.size(), pathPrefix) == 0)
            ++n;
    return n;
}

// Only answers built here take part in cutting, so 404s, failures and silent requests neither get
// cut nor advance FDropCountdown.
HttpResponse DirectoryImitation::Json(const QByteArray& body) {
    HttpResponse r = HttpResponse::Ok(body.toStdString(), "application/json");
    std::lock_guard lock(FMutex);
    // The cut point is at most half the body, so part of the body is always withheld. Example: a
    // 1000-byte body with FDropAfter 4096 is closed after 500 bytes.
    if (FDropAfter > 0 && FDropCountdown > 0 && --FDropCountdown == 0) {
        r.Mode = HttpResponse::Delivery::CloseMidBody;
        r.CloseAfter = std::min(FDropAfter, r.Body.size() / 2);
        // Resetting the countdown to 1 makes the next decrement reach 0 again, so every later
        // answer is cut too.
        FDropCountdown = 1; // every later answer too
    }
    return r;
}

// The checks run in a fixed order: silence first, so silent requests do not use up FFailCount,
// then the injected failures, then the routes.
HttpResponse DirectoryImitation::Answer(const HttpRequest& request) {
    {
        std::lock_guard lock(FMutex);
        if (FSilenceCountdown == 0)
            FSilent = true;
        else if (FSilenceCountdown > 0)
            --FSilenceCountdown;
        if (FSilent) {
            HttpResponse r;
            r.Mode = HttpResponse::Delivery::Silent;
            return r;
        }
        if (FFailCount > 0) {
            --FFailCount;
            HttpResponse r = HttpResponse::Status(
                FFailStatus, FFailStatus == 429 ? "Too Many Requests" : "Service Unavailable");
            if (!FRetryAfter.empty())
                r.Headers.emplace_back("Retry-After", FRetryAfter);
            return r;
        }
    }
    // The path without its query is matched exactly, so "/json/stations" does not catch
    // "/json/stations/search".
    const std::string path = request.Path.substr(0, request.Path.find('?'));
    const QUrlQuery q = QueryOf(request);
    auto doc = [](const QJsonArray& a) { return QJsonDocument(a).toJson(QJsonDocument::Compact); };
    if (path == "/json/stations/search")
        return Json(doc(Search(q)));
    if (path == "/json/stations/byuuid")
        return Json(doc(ByUuid(q)));
    if (path == "/json/stations/changed")
        return Json(doc(Changed(q)));
    if (path == "/json/stations")
        return Json(doc(All(q)));
    // rfind at position 0 is a starts-with test. substr(10) drops the 10 characters of
    // "/json/url/", leaving the uuid.
    if (path.rfind("/json/url/", 0) == 0) {
        const QString uuid = QString::fromStdString(path.substr(10));
        QJsonObject answer;
        {
            std::lock_guard lock(FMutex);
            for (const QJsonValue& v : FStations) {
                const QJsonObject o = v.toObject();
                if (o.value(QStringLiteral("stationuuid")).toString() == uuid) {
                    // A click is counted only for a known station, and only once because of the
                    // break, even when the uuid is listed twice.
                    ++FClicks[uuid];
                    answer[QStringLiteral("ok")] = QStringLiteral("true");
                    answer[QStringLiteral("message")] = QStringLiteral("retrieved station url");
                    answer[QStringLiteral("stationuuid")] = uuid;
                    answer[QStringLiteral("name")] = o.value(QStringLiteral("name"));
                    answer[QStringLiteral("url")] = o.value(QStringLiteral("url"));
                    break;
                }
            }
        }
        // No match leaves `answer` empty, and an "ok":"false" answer is built instead of a 404.
        if (answer.isEmpty()) {
            answer[QStringLiteral("ok")] = QStringLiteral("false");
            answer[QStringLiteral("message")] =
                QStringLiteral("did not find station with matching id");
        }
        return Json(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    }
    return HttpResponse::Status(404, "Not Found");
}

// The name, tag and language filters are case-insensitive substrings. The countrycode and codec
// filters need a case-insensitive exact match. Numeric fields go through QVariant, so text numbers
// count. Example: bitrateMin=100 hides station 6 ("96"), and hidebroken=true hides it too ("0").
// The hits are sorted, then paged.
QJsonArray DirectoryImitation::Search(const QUrlQuery& q) const {
    const QString name = Value(q, "name"), tag = Value(q, "tag"), code = Value(q, "countrycode"),
                  language = Value(q, "language"), codec = Value(q, "codec");
    const int minBitrate = IntValue(q, "bitrateMin", 0);
    const bool hideBroken = Value(q, "hidebroken") == QLatin1String("true");
    QJsonArray hits;
    std::lock_guard lock(FMutex);
    for (const QJsonValue& v : FStations) {
        const QJsonObject o = v.toObject();
        if (!Contains(o, "name", name) || !Contains(o, "tags", tag) ||
            !Contains(o, "language", language))
            continue;
        if (!code.isEmpty() &&
            o.value(QStringLiteral("countrycode")).toString().compare(code, Qt::CaseInsensitive))
            continue;
        if (!codec.isEmpty() &&
            o.value(QStringLiteral("codec")).toString().compare(codec, Qt::CaseInsensitive))
            continue;
        if (o.value(QStringLiteral("bitrate")).toVariant().toInt() < minBitrate)
            continue;
        if (hideBroken && o.value(QStringLiteral("lastcheckok")).toVariant().toInt() == 0)
            continue;
        hits.append(o);
    }
    return Page(Sorted(hits, q), q);
}

// Uuids are comma-separated, and empty parts are skipped. Hits come in FStations order, not the
// order asked for, and a station listed twice in FStations is returned twice.
QJsonArray DirectoryImitation::ByUuid(const QUrlQuery& q) const {
    const QStringList uuids = Value(q, "uuids").split(QLatin1Char(','), Qt::SkipEmptyParts);
    QJsonArray hits;
    std::lock_guard lock(FMutex);
    for (const QJsonValue& v : FStations)
        if (uuids.contains(v.toObject().value(QStringLiteral("stationuuid")).toString()))
            hits.append(v);
    return Page(hits, q);
}

// The feed resumes after the last entry with the given changeuuid. An unknown or empty one starts
// from the beginning.
QJsonArray DirectoryImitation::Changed(const QUrlQuery& q) const {
    const QString last = Value(q, "lastchangeuuid");
    std::lock_guard lock(FMutex);
    int start = 0;
    for (int i = 0; i < FChanges.size(); ++i)
        if (FChanges[i].toObject().value(QStringLiteral("changeuuid")).toString() == last)
            start = i + 1;
    QJsonArray after;
    for (int i = start; i < FChanges.size(); ++i)
        after.append(FChanges[i]);
    // Only the limit is passed on, so an offset in the request has no effect on the feed. A
    // missing limit falls back to 100000.
    QUrlQuery limitOnly;
    limitOnly.addQueryItem(QStringLiteral("limit"), Value(q, "limit"));
    return Page(after, limitOnly);
}

// The whole list is sorted and then paged, with the same order, reverse, offset and limit as
// Search.
QJsonArray DirectoryImitation::All(const QUrlQuery& q) const {
    std::lock_guard lock(FMutex);
    return Page(Sorted(FStations, q), q);
}

} // namespace testsupport
