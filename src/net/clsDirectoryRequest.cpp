/*
 * Performs one GET against the directory's servers and moves to the next server when one fails.
 * DirectoryGet takes the user's server list, or else the discovered list cached in the shared
 * pool, and puts embargoed servers last. It tries each server with a fresh HTTP client until one
 * gives a complete 2xx body that the caller's check accepts. A 429 or 5xx answer embargoes that
 * server for every request in the process, and one server with a short enough wait is tried once
 * more at the end.
 */
#include "clsDirectoryRequest.h"

#include "clsHttpClient.h"
#include "clsOptions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <condition_variable>
#include <thread>

namespace {

using TClock = TDirectoryServerPool::TClock;

constexpr int HeartbeatMS = 100;
constexpr int DefaultBackoffMS = 1000; // a 5xx without Retry-After

QString HeaderValue(const QStringList& headers, const QString& name) {
    // The first entry is skipped. From the second on, the name before the first colon is compared
    // without regard to case, so "retry-after: 120" gives "120".
    for (int i = 1; i < headers.size(); ++i) {
        const QString& line = headers[i];
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

// Sleeps up to `ms`, waking early when cancelled; false when cancelled.
bool Wait(int ms, const std::atomic<bool>& cancel) {
    const auto end = TClock::now() + std::chrono::milliseconds(ms);
    while (TClock::now() < end) {
        if (cancel)
            return false;
        // Sleeps in steps of at most 50 ms, so cancelling ends the wait within about one step.
        // With ms 0 the loop does not run and only the flag decides the result.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(50, ms)));
    }
    return !cancel;
}

QStringList ServersToAsk(const TDirectorySettings& settings, QString& error) {
    // A user's list always wins. Discovery runs only when the pool holds no servers yet and a
    // resolver is present, and its result is cached for later requests.
    if (!settings.Servers.isEmpty())
        return settings.Servers; // in the user's order
    TDirectoryServerPool& pool = TDirectoryServerPool::Instance();
    QStringList servers = pool.Discovered();
    if (servers.isEmpty() && settings.Resolver) {
        servers = DiscoverDirectoryServers(*settings.Resolver);
        pool.SetDiscovered(servers);
    }
    // An empty list leaves DirectoryGet's loop with nothing to try, so this text becomes the
    // response's error.
    if (servers.isEmpty())
        error = QCoreApplication::translate(
            "TNetwork", "No server of the station directory could be found (is the computer "
                        "connected to the internet?)");
    return servers;
}

} // namespace

QString TDirectorySettings::DefaultUserAgent() {
    return QStringLiteral("QuorvanelRadio/" QUORVANEL_VERSION);
}

TDirectorySettings TDirectorySettings::FromOptions() {
    TDirectorySettings s;
    s.Servers = ParseDirectoryServerList(RadioOptions().Extras()->DirectoryServers());
    s.Resolver = SystemDirectoryResolver();
    const qint64 timeout = qint64(RadioOptions().Network()->TimeoutSec()) * 1000;
    // Computed in 64 bits and clamped to 1–120 s: 0 seconds gives 1000 ms, and 300 seconds gives
    // 120000.
    s.TimeoutMS = int(std::clamp<qint64>(timeout, 1000, 120000));
    return s;
}

int ParseRetryAfter(const QString& value, const QDateTime& now) {
    const QString v = value.trimmed();
    if (v.isEmpty())
        return -1;
    bool ok = false;
    const qint64 seconds = v.toLongLong(&ok);
    if (ok)
        return seconds < 0 ? -1 : int(std::min<qint64>(seconds, 24 * 3600));
    // An HTTP date: "Sun, 06 Nov 1994 08:49:37 GMT".
    QString text = v;
    text.remove(QStringLiteral(" GMT"));
    // The C locale lets the English day and month names parse whatever the user's locale is. The
    // parsed time is taken as UTC, and a past date gives 0; with now at 08:49:07 on the same day,
    // 08:49:37 gives 30.
    const QDateTime at = QLocale::c().toDateTime(text, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!at.isValid())
        return -1;
    const QDateTime utc(at.date(), at.time(), Qt::UTC);
    return int(std::clamp<qint64>(now.secsTo(utc), 0, 24 * 3600));
}

TDirectoryResponse DirectoryGet(const TDirectorySettings& settings, const QString& pathAndQuery,
                                const std::atomic<bool>& cancel, const TDirectoryBodyCheck& check) {
    TDirectoryResponse r;
    TDirectoryServerPool& pool = TDirectoryServerPool::Instance();
    QStringList servers = ServersToAsk(settings, r.Error);
    // Servers still asked to wait go last, in the order they become free.
    const auto now = TClock::now();
    // A server with no embargo reports the zero time point, so taking the max with now makes every
    // free server compare equal. The stable sort keeps free servers in their given order and puts
    // embargoed ones after them, earliest free first.
    std::stable_sort(servers.begin(), servers.end(), [&](const QString& a, const QString& b) {
        return std::max(pool.AvailableAt(a), now) < std::max(pool.AvailableAt(b), now);
    });

    QString retryServer; // the server worth one more try after all failed, and when
    TClock::time_point retryAt = TClock::time_point::max();
    auto tryServer = [&](const QString& server) -> bool {
        r.Server = server;
        THttpClient client;
        client.SetTimeoutMS(settings.TimeoutMS);
        client.SetUserAgent(settings.UserAgent);
        client.SetMaxBodySize(settings.MaxBodySize);
        client.SetHeartbeat(HeartbeatMS, [&cancel] { return cancel.load(); });
        const bool complete = client.Get(server + pathAndQuery);
        r.Status = client.ResultCode();
        if (cancel) {
            r.Cancelled = true;
            return false;
        }
        if (client.SocketErrorCode() != 0) {
            r.Error = QStringLiteral("%1: %2").arg(server, client.SocketErrorLocalText().Shown());
            return false;
        }
        // Checked before the completeness test, so such a status embargoes the server even when
        // the body was cut off. Without Retry-After the wait is 1 s. Retry-After 5 gives 5000 ms,
        // which is within the default 10000, so the server becomes the retry candidate if it frees
        // up first.
        if (r.Status == 429 || (r.Status >= 500 && r.Status <= 599)) {
            int waitMS = DefaultBackoffMS;
            const int seconds = ParseRetryAfter(HeaderValue(client.Headers(), "Retry-After"),
                                                QDateTime::currentDateTimeUtc());
            if (seconds >= 0)
                waitMS = seconds * 1000;
            const auto until = TClock::now() + std::chrono::milliseconds(waitMS);
            pool.Embargo(server, until);
            if (waitMS <= settings.MaxRetryWaitMS && until < retryAt) {
                retryServer = server;
                retryAt = until;
            }
            r.Error = QStringLiteral("%1: HTTP %2 %3")
                          .arg(server)
                          .arg(r.Status)
                          .arg(client.ResultString());
            return false;
        }
        if (!complete || client.BodyTooLarge()) {
            r.Error = QStringLiteral("%1: the answer was cut off").arg(server);
            return false;
        }
        if (r.Status < 200 || r.Status > 299) {
            r.Error = QStringLiteral("%1: HTTP %2 %3")
                          .arg(server)
                          .arg(r.Status)
                          .arg(client.ResultString());
            return false;
        }
        if (check && !check(client.Document())) {
            r.Error = QStringLiteral("%1: the answer is not the station directory's").arg(server);
            return false;
        }
        r.Body = client.Document();
        r.Ok = true;
        return true;
    };

    for (const QString& server : servers) {
        if (cancel) {
            r.Cancelled = true;
            return r;
        }
        const auto available = pool.AvailableAt(server);
        // An embargoed server is not asked now, but it may become the retry candidate under the
        // same rule as a 429 answer.
        if (available > TClock::now()) {
            // Still asked to wait: a later chance if it frees up soon enough.
            if (available - TClock::now() <= std::chrono::milliseconds(settings.MaxRetryWaitMS) &&
                available < retryAt) {
                retryServer = server;
                retryAt = available;
            }
            continue;
        }
        if (tryServer(server)) {
            pool.SetLastServer(server);
            return r;
        }
        if (r.Cancelled)
            return r;
    }
    // Reached only when every server failed. It waits until the candidate frees up, then tries it
    // once, and that attempt's failure becomes the response's error.
    if (!retryServer.isEmpty()) {
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(retryAt - TClock::now());
        if (!Wait(int(std::max<qint64>(0, wait.count())), cancel)) {
            r.Cancelled = true;
            return r;
        }
        if (tryServer(retryServer)) {
            pool.SetLastServer(retryServer);
            return r;
        }
    }
    r.Body.clear();
    return r;
}
