#pragma once
// One request to the community station directory, tried on its servers in turn: a server that
// cannot be reached, answers 5xx or 429, or sends a body the caller cannot use is left for the
// next one; Retry-After is honoured (the server is not asked again before then, and when every
// server failed, one that asked for a short wait is tried once more after it).
// Threading: DirectoryGet blocks and runs on a worker thread; the settings are made on the main
// thread (FromOptions) and copied to the worker.

#include "clsDirectoryServers.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

struct TDirectorySettings {
    QStringList Servers; // the user's servers; empty: discovery through Resolver
    std::shared_ptr<TDirectoryResolver> Resolver;
    int TimeoutMS = 12000;      // connecting and each wait for data
    int MaxRetryWaitMS = 10000; // longer Retry-After waits are not sat out
    std::int64_t MaxBodySize = 64 * 1024 * 1024;
    QString UserAgent = DefaultUserAgent();

    static QString DefaultUserAgent(); // "QuorvanelRadio/<version>"
    // The DirectoryServers setting, the Network time-out, the system resolver (main thread).
    static TDirectorySettings FromOptions();
};

struct TDirectoryResponse {
    bool Ok = false;
    bool Cancelled = false;
    QString Server; // base address of the server that answered (Ok) or was tried last
    int Status = 0;
    QByteArray Body;
    QString Error; // why it failed, for the user (the last server's failure)
};

// Accepts or rejects a 2xx body (a captive portal's page is not the directory's JSON).
using TDirectoryBodyCheck = std::function<bool(const QByteArray& body)>;

// GET `pathAndQuery` on the servers until one answers usefully. `cancel` stops it soon after it
// turns true, between servers and within a transfer.
TDirectoryResponse DirectoryGet(const TDirectorySettings& settings, const QString& pathAndQuery,
                                const std::atomic<bool>& cancel,
                                const TDirectoryBodyCheck& check = {});

// Seconds of a Retry-After header value (delay seconds or an HTTP date); -1 when unusable.
int ParseRetryAfter(const QString& value, const QDateTime& now);
