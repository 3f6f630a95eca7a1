#pragma once
// A loopback imitation of the community station directory's JSON interface, behind the
// loopback TLS front: station search, stations by uuid, the change feed, pages of the whole
// list and the click counter, answered from stations the test sets. Each instance is one
// server; a test starts several and makes them misbehave (refuse, answer 5xx/429 first, stay
// silent, drop the connection in the middle of an answer).
// Threading: every public method may be called from any thread.

#include "LoopbackHttpServer.h"
#include "LoopbackTlsFront.h"
#include "TestCertificates.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class DirectoryImitation {
public:
    DirectoryImitation();
    ~DirectoryImitation();
    DirectoryImitation(const DirectoryImitation&) = delete;
    DirectoryImitation& operator=(const DirectoryImitation&) = delete;

    bool Start(const TlsIdentity& identity);
    void Stop();
    // "https://127.0.0.1:<port>"
    QString BaseUrl() const;

    // The directory's stations (JSON objects as the directory sends them); every one also
    // becomes an entry of the change feed, in this order.
    void SetStations(const QJsonArray& stations);
    // Replaces a station without an entry in the change feed (as when its change has aged out).
    void Revise(const QJsonObject& station);
    // A station changed (or was added): its new version gets a fresh changeuuid and goes to the
    // end of the change feed. Returns the new changeuuid.
    QString Change(QJsonObject station);
    QJsonArray Stations() const;
    // The changeuuid of the newest entry of the feed.
    QString LastChangeUuid() const;

    // The next `count` requests get `status` (with Retry-After when not empty).
    void FailNext(int count, int status, const std::string& retryAfter = {});
    // From now on requests are read and never answered.
    void SetSilent(bool silent);
    // The next `answered` requests are answered, every later one is not (until SetSilent).
    void SilenceAfter(int answered);
    // Answers are cut after this many bytes of the body (0: whole answers); from the
    // `fromRequest`-th request counted from now on (1 = the next one).
    void DropAnswersAfter(std::size_t bytes, int fromRequest = 1);

    // Clicks counted per station uuid, and every request's path with its query.
    int Clicks(const QString& stationUuid) const;
    std::vector<HttpRequest> Requests() const { return FServer.Requests(); }
    int RequestCount(const std::string& pathPrefix) const;

private:
    HttpResponse Answer(const HttpRequest& request);
    HttpResponse Json(const QByteArray& body);
    QJsonArray Search(const QUrlQuery& q) const;
    QJsonArray ByUuid(const QUrlQuery& q) const;
    QJsonArray Changed(const QUrlQuery& q) const;
    QJsonArray All(const QUrlQuery& q) const;

    LoopbackHttpServer FServer;
    LoopbackTlsFront FFront;
    mutable std::mutex FMutex;
    QJsonArray FStations;
    QJsonArray FChanges;
    std::map<QString, int> FClicks;
    int FFailCount = 0;
    int FFailStatus = 503;
    std::string FRetryAfter;
    bool FSilent = false;
    int FSilenceCountdown = -1;
    std::size_t FDropAfter = 0;
    int FDropCountdown = 0;
};

// For one test: the process trusts the test authority (its certificate written to
// `authorityFile`) and the directory servers' shared state starts empty; both undone at the end.
class DirectoryTrustScope {
public:
    DirectoryTrustScope(const TestCertificates& certificates, const QString& authorityFile);
    ~DirectoryTrustScope();
    DirectoryTrustScope(const DirectoryTrustScope&) = delete;
    DirectoryTrustScope& operator=(const DirectoryTrustScope&) = delete;
};

// A station object as the directory sends it. `uuid` may be a short number: it is made into a
// full uuid ("00000000-0000-4000-8000-<number>").
QJsonObject DirectoryStationJson(const QString& uuid, const QString& name, const QString& url,
                                 const QString& tags = {}, const QString& countryCode = {},
                                 int votes = 0, int bitrate = 128);
QString DirectoryUuid(int number);

// Realistic answers: unicode names, empty fields, a 2,000-character tag list, javascript: and
// ftp: addresses, a repeated station, numbers given as text, a station with only url_resolved.
QJsonArray SampleDirectoryStations();

} // namespace testsupport
