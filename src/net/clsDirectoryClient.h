#pragma once
// The program's client of the community station directory: searches, stations by uuid, the
// change feed, pages of the whole list and the click counter, each on a worker thread of its
// own that downloads, checks and reads the answer, then posts it back. Nothing is sent unless
// one of these is called.
// Threading: TDirectoryClient lives on the main thread, and so do the reply handlers; the
// workers touch only their copied settings and the cancel flag they share with the client.

#include "MessageWindow.h"
#include "clsDirectoryRequest.h"
#include "glbDirectoryQuery.h"
#include "glbDirectoryStation.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

struct TDirectoryReply {
    quint32 Job = 0;
    bool Ok = false;
    bool Cancelled = false;
    QString Server; // the server that answered, or was tried last
    QString Error;  // for the user when not Ok
    TDirectoryParseResult Result;
    QString ClickUrl; // the click counter's current address, when it gave one
};

class TDirectoryClient {
public:
    using THandler = std::function<void(const TDirectoryReply& reply)>;

    explicit TDirectoryClient(TDirectorySettings settings);
    ~TDirectoryClient(); // cancels every job; their replies are dropped
    TDirectoryClient(const TDirectoryClient&) = delete;
    TDirectoryClient& operator=(const TDirectoryClient&) = delete;

    const TDirectorySettings& Settings() const { return FSettings; }
    void SetSettings(const TDirectorySettings& settings) { FSettings = settings; }

    // Each starts a job and returns its number; `handler` gets exactly one reply on the main
    // thread unless the job is cancelled first.
    quint32 Search(const TDirectorySearch& search, THandler handler);
    quint32 ByUuid(const QStringList& uuids, THandler handler);
    quint32 Changed(const QString& lastChangeUuid, int limit, THandler handler);
    quint32 AllStations(int offset, int limit, THandler handler);
    quint32 CountClick(const QString& stationUuid, THandler handler = {});

    // Stops the job; its handler is not called.
    void Cancel(quint32 job);
    void CancelAll();
    bool IsRunning(quint32 job) const { return FJobs.count(job) != 0; }
    int RunningCount() const { return int(FJobs.size()); }

    // The server of the last successful request of any client in this process.
    static QString LastServer();

private:
    struct TJob {
        std::shared_ptr<std::atomic<bool>> CancelFlag;
        THandler Handler;
    };
    enum class TKind { Stations, Click };

    quint32 Start(const QString& path, TKind kind, THandler handler);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    TDirectorySettings FSettings;
    TMessageWindow FWindow;
    std::map<quint32, TJob> FJobs;
    quint32 FNextJob = 1;
};
