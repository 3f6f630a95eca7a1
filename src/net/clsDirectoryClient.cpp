/*
 * Runs each directory request on a detached worker thread and hands the answer back to the main
 * thread through a message window. Start records a job (its cancel flag and handler) under a new
 * number. The worker works on copies of the settings, path and flag, calls DirectoryGet, parses
 * the body and posts a heap-allocated reply. HandleMessage takes ownership of that reply and calls
 * the job's handler once. Cancelling sets the shared flag and drops the job's entry, so a reply
 * that still arrives finds no entry and is discarded.
 */
#include "clsDirectoryClient.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <thread>

namespace {

constexpr UINT WM_DIRECTORY_REPLY = WM_USER + 310;

// Station requests must answer with a JSON array and click requests with a JSON object. Start
// picks one of these as the body check, so a 2xx page of any other shape counts as a failed
// server.
bool IsJsonArray(const QByteArray& body) {
    return QJsonDocument::fromJson(body).isArray();
}

bool IsJsonObject(const QByteArray& body) {
    return QJsonDocument::fromJson(body).isObject();
}

} // namespace

TDirectoryClient::TDirectoryClient(TDirectorySettings settings)
    : FSettings(std::move(settings)),
      FWindow([this](UINT msg, WPARAM w, LPARAM l) { return HandleMessage(msg, w, l); }) {}

TDirectoryClient::~TDirectoryClient() {
    CancelAll();
}

QString TDirectoryClient::LastServer() {
    return TDirectoryServerPool::Instance().LastServer();
}

quint32 TDirectoryClient::Search(const TDirectorySearch& search, THandler handler) {
    return Start(DirectoryPaths::Search(search), TKind::Stations, std::move(handler));
}

quint32 TDirectoryClient::ByUuid(const QStringList& uuids, THandler handler) {
    return Start(DirectoryPaths::ByUuid(uuids), TKind::Stations, std::move(handler));
}

quint32 TDirectoryClient::Changed(const QString& lastChangeUuid, int limit, THandler handler) {
    return Start(DirectoryPaths::Changed(lastChangeUuid, limit), TKind::Stations,
                 std::move(handler));
}

quint32 TDirectoryClient::AllStations(int offset, int limit, THandler handler) {
    return Start(DirectoryPaths::AllStations(offset, limit), TKind::Stations, std::move(handler));
}

// A uuid that fails IsDirectoryUuid starts no job and gets 0. Job numbers start at 1, so 0 tells
// the caller that nothing was sent.
quint32 TDirectoryClient::CountClick(const QString& stationUuid, THandler handler) {
    if (!IsDirectoryUuid(stationUuid))
        return 0;
    return Start(DirectoryPaths::Click(stationUuid), TKind::Click, std::move(handler));
}

void TDirectoryClient::Cancel(quint32 job) {
    const auto it = FJobs.find(job);
    if (it == FJobs.end())
        return;
    *it->second.CancelFlag = true;
    FJobs.erase(it);
}

void TDirectoryClient::CancelAll() {
    for (auto& [id, job] : FJobs)
        *job.CancelFlag = true;
    FJobs.clear();
}

quint32 TDirectoryClient::Start(const QString& path, TKind kind, THandler handler) {
    const quint32 id = FNextJob++;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    FJobs[id] = TJob{flag, std::move(handler)};
    const HWND window = FWindow.Handle();
    // The worker owns copies of everything it uses; it ends on its own and posts one reply.
    std::thread([settings = FSettings, path, kind, flag, window, id] {
        auto reply = std::make_unique<TDirectoryReply>();
        reply->Job = id;
        const TDirectoryResponse r = DirectoryGet(
            settings, path, *flag, kind == TKind::Stations ? IsJsonArray : IsJsonObject);
        reply->Server = r.Server;
        // Checked again here because the flag may turn true after DirectoryGet has returned; a
        // cancelled worker posts nothing.
        reply->Cancelled = r.Cancelled || *flag;
        if (r.Ok && kind == TKind::Stations) {
            QString error;
            reply->Ok = ParseDirectoryStations(r.Body, reply->Result, &error);
            reply->Error = error;
        } else if (r.Ok) {
            reply->Ok = ParseDirectoryClickAnswer(r.Body, &reply->ClickUrl);
            if (!reply->Ok)
                reply->Error = QCoreApplication::translate(
                    "TNetwork", "The station directory did not count the click");
        } else
            reply->Error = r.Error;
        if (!reply->Cancelled)
            PostOwned(window, WM_DIRECTORY_REPLY, 0, reply);
    }).detach();
    return id;
}

LRESULT TDirectoryClient::HandleMessage(UINT msg, WPARAM /*wParam*/, LPARAM lParam) {
    if (msg != WM_DIRECTORY_REPLY)
        return 0;
    const std::unique_ptr<TDirectoryReply> reply = AdoptLParam<TDirectoryReply>(lParam);
    const auto it = FJobs.find(reply->Job);
    if (it == FJobs.end())
        return 0; // cancelled meanwhile
    // The handler is moved out and the entry erased before the call, so the handler may start or
    // cancel jobs on this client without touching an entry that is still in use.
    const THandler handler = std::move(it->second.Handler);
    FJobs.erase(it);
    if (handler)
        handler(*reply);
    return 0;
}
