/*
 * Finds and remembers the directory's servers. DiscoverDirectoryServers asks a resolver for SRV
 * records and falls back to reverse-resolved addresses of one shared host name. It turns each
 * result into an https base address and shuffles the list. ParseDirectoryServerList checks a
 * user's comma-separated list instead. TDirectoryServerPool is a process-wide, mutex-guarded store
 * of the discovered list, each server's embargo time and the last server that answered, used from
 * worker threads and the main thread.
 */
#include "clsDirectoryServers.h"

#include <QDnsLookup>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <random>

namespace {

class TSystemResolver final : public TDirectoryResolver {
public:
    QList<TSrvTarget> LookupSrv(const QString& name) override {
        // QDnsLookup answers through the event loop of the thread it lives on: a local loop
        // here, bounded by a timer so that a silent DNS server cannot hold the worker.
        QDnsLookup lookup(QDnsLookup::SRV, name);
        QEventLoop loop;
        QObject::connect(&lookup, &QDnsLookup::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        lookup.lookup();
        // A quit that comes before exec starts does not end the loop. A lookup that has already
        // finished must therefore skip the loop, or the worker would sit out the whole 10 s timer.
        if (!lookup.isFinished())
            loop.exec();
        QList<TSrvTarget> targets;
        if (!lookup.isFinished() || lookup.error() != QDnsLookup::NoError) {
            lookup.abort();
            return targets;
        }
        for (const QDnsServiceRecord& r : lookup.serviceRecords()) {
            QString host = r.target();
            // DNS target names may end in a dot, which is removed here. An SRV port of 0 is taken
            // as 443.
            if (host.endsWith(QLatin1Char('.')))
                host.chop(1);
            if (!host.isEmpty())
                targets.append({host, r.port() == 0 ? 443 : int(r.port())});
        }
        return targets;
    }

    QStringList LookupAddresses(const QString& host) override {
        QStringList list;
        for (const QHostAddress& a : QHostInfo::fromName(host).addresses())
            list.append(a.toString());
        return list;
    }

    QString ReverseLookup(const QString& address) override {
        // Given a literal address, the system resolver looks its name up.
        const QHostInfo info = QHostInfo::fromName(address);
        // A returned name equal to the given address means no name was found, and that gives an
        // empty result.
        if (info.error() != QHostInfo::NoError || info.hostName() == address)
            return QString();
        return info.hostName();
    }
};

QString BaseAddress(const QString& host, int port) {
    QString h = host.trimmed().toLower();
    if (h.endsWith(QLatin1Char('.')))
        h.chop(1);
    if (h.isEmpty())
        return QString();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(h);
    if (port != 443)
        url.setPort(port);
    return url.isValid() && !url.host().isEmpty() ? url.toString() : QString();
}

} // namespace

std::shared_ptr<TDirectoryResolver> SystemDirectoryResolver() {
    return std::make_shared<TSystemResolver>();
}

QStringList DiscoverDirectoryServers(TDirectoryResolver& resolver) {
    QStringList servers;
    for (const auto& target : resolver.LookupSrv(DirectoryDiscovery::SrvName)) {
        const QString base = BaseAddress(target.Host, target.Port);
        if (!base.isEmpty() && !servers.contains(base))
            servers.append(base);
    }
    if (servers.isEmpty()) {
        // TLS needs names: an address that resolves to no name is of no use.
        for (const QString& address : resolver.LookupAddresses(DirectoryDiscovery::AllHost)) {
            const QString base = BaseAddress(resolver.ReverseLookup(address), 443);
            if (!base.isEmpty() && !servers.contains(base))
                servers.append(base);
        }
    }
    // Each discovery returns the servers in a new random order, which DirectoryGet keeps among the
    // servers that are free.
    std::shuffle(servers.begin(), servers.end(), std::random_device{});
    return servers;
}

QStringList ParseDirectoryServerList(const QString& text) {
    QStringList servers;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString s = part.trimmed();
        while (s.endsWith(QLatin1Char('/')))
            s.chop(1);
        const QUrl url(s, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
            !url.path().isEmpty() || url.hasQuery() || url.hasFragment() ||
            (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
            continue;
        if (!servers.contains(s))
            servers.append(s);
    }
    return servers;
}

TDirectoryServerPool& TDirectoryServerPool::Instance() {
    // Never destroyed: a worker still finishing its request at exit may use it.
    static auto* pool = new TDirectoryServerPool;
    return *pool;
}

QStringList TDirectoryServerPool::Discovered() const {
    const std::lock_guard lock(FMutex);
    return FDiscovered;
}

void TDirectoryServerPool::SetDiscovered(const QStringList& servers) {
    const std::lock_guard lock(FMutex);
    FDiscovered = servers;
}

void TDirectoryServerPool::Embargo(const QString& server, TClock::time_point until) {
    const std::lock_guard lock(FMutex);
    // The later of the stored and the new time is kept, so a short wait never cuts a longer one
    // short. A server seen for the first time starts at the zero time point, which any real time
    // exceeds.
    auto& at = FEmbargo[server];
    at = std::max(at, until);
}

TDirectoryServerPool::TClock::time_point
TDirectoryServerPool::AvailableAt(const QString& server) const {
    const std::lock_guard lock(FMutex);
    const auto it = FEmbargo.find(server);
    // The zero time point means no embargo: it lies before any current time, so callers treat the
    // server as free.
    return it == FEmbargo.end() ? TClock::time_point() : it->second;
}

QString TDirectoryServerPool::LastServer() const {
    const std::lock_guard lock(FMutex);
    return FLastServer;
}

void TDirectoryServerPool::SetLastServer(const QString& server) {
    const std::lock_guard lock(FMutex);
    FLastServer = server;
}

void TDirectoryServerPool::Reset() {
    const std::lock_guard lock(FMutex);
    FDiscovered.clear();
    FEmbargo.clear();
    FLastServer.clear();
}
