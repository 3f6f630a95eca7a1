#pragma once
// The worker that fetches one document over HTTP: a GET for its location, redirections
// followed only when the thread is told to, a time-out for every wait, an overall time limit
// for the whole task, a cap on the body. The outcome goes into the packet's result, and the
// headers and body of the last response into the packet itself.
// Threading: configured on the main thread before Start; ExecuteTask, the heartbeat and
// FillMsgPacket run on the worker thread. The packet belongs to the receiver once posted.

#include "clsMiniThread.h"
#include "glbHttpUtils.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <memory>

class THttpClient;

// The packet of an HTTP download: the body and the header lines of the last response.
class THttpMsgPacket : public TThreadMsgPacket {
public:
    using TThreadMsgPacket::TThreadMsgPacket;

    // The body of the last response (possibly partial or empty after a failure).
    const QByteArray& Document() const { return FDocument; }
    QByteArray& Document() { return FDocument; }
    // The status line, then one "Name: value" line per header, of the last response.
    const QStringList& Headers() const { return FHeaders; }
    QStringList& Headers() { return FHeaders; }

private:
    QByteArray FDocument;
    QStringList FHeaders;
};

// The network settings a download thread copies when it is created.
struct THttpSettings {
    Cardinal MaxDownloadTimeMS = 12000; // whole task, from the moment the thread runs
    Integer TimeoutMS = 12000;          // each wait for response data
    QString UserAgent;
    std::int64_t MaxBodySize = 0; // 0 = no cap

    // The current values of the Network options (main thread only).
    static THttpSettings FromOptions();
};

// Error codes of trRedirectionNotHandled.
constexpr Integer RedirectTooMany = 1;     // 10 redirections already followed
constexpr Integer RedirectNoLocation = 2;  // 3xx without a usable "Location:" header
constexpr Integer RedirectNotFollowed = 3; // this thread does not follow redirections
constexpr Integer MaxFollowedRedirects = 10;

class THttpThread : public TMiniThread {
public:
    // Copies the Network options (time limits, user agent); redirections are not followed.
    THttpThread(HWND aPostHandle, Cardinal aSessionID, Cardinal aAttemptID,
                const QString& aLocation);
    ~THttpThread() override;

    // Before Start only: replace the copied settings (the body cap is set by each kind).
    void SetSettings(const THttpSettings& settings) { FSettings = settings; }
    const THttpSettings& Settings() const { return FSettings; }
    Integer RedirectCount() const { return FRedirectCount; }

protected:
    void ExecuteTask(TResultInfo& result) override;
    void FillMsgPacket(TThreadMsgPacket& packet) override;

    bool FHandleRedirects = false;

private:
    bool HttpGet(const QString& url);
    bool HandleHeartbeat() const; // true: stop the transfer
    Integer GetRedirectError() const;

    std::unique_ptr<THttpClient> FCli;
    THttpSettings FSettings;
    Integer FRedirectCount = 0;
};
