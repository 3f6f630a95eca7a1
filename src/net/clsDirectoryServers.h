#pragma once
// Which servers of the community station directory to ask. The list comes either from the
// user (the DirectoryServers setting: base addresses, for private mirrors) or from the DNS:
// the SRV record _api._tcp.radio-browser.info, else the addresses of all.api.radio-browser.info
// and the names they resolve back to. Discovered servers are shuffled so that the load spreads.
// The pool remembers servers that asked to be left alone for a while (429/503 Retry-After).
// Threading: a resolver may be called from several workers at once; TDirectoryServerPool is
// thread-safe.

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

// The DNS questions discovery asks; tests give their own answers.
class TDirectoryResolver {
public:
    struct TSrvTarget {
        QString Host;
        int Port = 443;
    };
    virtual ~TDirectoryResolver() = default;
    // Targets of an SRV record; empty when there is none (or the lookup failed).
    virtual QList<TSrvTarget> LookupSrv(const QString& name) = 0;
    // Addresses of a host name; empty when it does not resolve.
    virtual QStringList LookupAddresses(const QString& host) = 0;
    // The name an address resolves back to; empty when none.
    virtual QString ReverseLookup(const QString& address) = 0;
};

// The system's DNS (QDnsLookup for SRV, the system resolver for the rest). Blocks: call it on a
// worker thread.
std::shared_ptr<TDirectoryResolver> SystemDirectoryResolver();

namespace DirectoryDiscovery {
inline const QString SrvName = QStringLiteral("_api._tcp.radio-browser.info");
inline const QString AllHost = QStringLiteral("all.api.radio-browser.info");
} // namespace DirectoryDiscovery

// Base addresses ("https://host" or "https://host:port") of the servers the resolver finds,
// shuffled; empty when none.
QStringList DiscoverDirectoryServers(TDirectoryResolver& resolver);

// The user's list: comma separated base addresses; entries that are not http/https addresses
// without path, query or user name are left out, and so are repeats. A trailing '/' goes.
QStringList ParseDirectoryServerList(const QString& text);

class TDirectoryServerPool {
public:
    using TClock = std::chrono::steady_clock;

    static TDirectoryServerPool& Instance();

    // The servers found by the last discovery (empty before one).
    QStringList Discovered() const;
    void SetDiscovered(const QStringList& servers);

    // A server answered 429 or 503 with Retry-After: not asked again before `until`.
    void Embargo(const QString& server, TClock::time_point until);
    // When the server may be asked again (a past time point when it may be asked now).
    TClock::time_point AvailableAt(const QString& server) const;

    // The server that answered the last successful request.
    QString LastServer() const;
    void SetLastServer(const QString& server);

    // Forgets everything (tests).
    void Reset();

private:
    mutable std::mutex FMutex;
    QStringList FDiscovered;
    std::map<QString, TClock::time_point> FEmbargo;
    QString FLastServer;
};
