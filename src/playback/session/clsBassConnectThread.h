#pragma once
// The worker that opens one network audio stream, waits a little for its buffer when asked to,
// and posts the stream handle to the player's message window; the status text of the server
// reaches the player from the library's download callback.
// Threading: created and configured on the main thread, then runs on a thread of its own (see
// clsMiniThread.h). The download callback runs on a thread of the audio library and only posts.

#include "clsMiniThread.h"

#include <atomic>
#include <functional>
#include <memory>

class TBassOptions;

// Ends a connect attempt early: the session that asked for the attempt sets it, without
// waiting, once the attempt is superseded (Stop, another address, another station); the worker
// then stops at its next step, frees what it opened and posts a packet without a stream.
using TAttemptAbort = std::shared_ptr<std::atomic<bool>>;

// The packets of a stream connection and the stream's later notices, posted to the window that
// started the connection (the player's).
constexpr UINT WM_THREAD_BASSCONNECT = WM_USER + 302;

// wParam values of WM_THREAD_BASSCONNECT besides the packet (1).
constexpr WPARAM BassConnectProgressWParam = 2; // lParam: buffering progress in percent
constexpr WPARAM BassConnectStatusWParam = 3;   // lParam: a TStatusCallback (owned)
constexpr WPARAM BassStreamEndedWParam = 4;     // lParam: a TStreamEndNotice (owned)
constexpr WPARAM BassMetaTagsWParam = 5;        // lParam: a TMetaTags (owned)

// The packet of a stream connection. It owns the stream it carries until somebody takes it:
// a packet that is dropped, ignored or never delivered frees its stream (on a thread of the
// audio library, so the main thread does not wait for it), so no stream is left downloading
// without an owner.
class TBassMsgPacket : public TThreadMsgPacket {
public:
    // A packet that already carries a stream (which it then owns) is for tests and replays.
    TBassMsgPacket(Cardinal aSessionID, Cardinal aAttemptID, Cardinal aStreamHandle = 0)
        : TThreadMsgPacket(aSessionID, aAttemptID), FStreamHandle(aStreamHandle) {}
    ~TBassMsgPacket() override; // frees a stream nobody took
    TThreadType ThreadType() const override { return ttBassConnect; }

    Cardinal StreamHandle() const { return FStreamHandle; }
    // Hands the stream over: returns it, and the packet no longer frees it.
    Cardinal TakeStreamHandle();
    // The attempt failed because no server could be reached at all (BASS_ErrorUnreachable).
    bool Unreachable() const { return FUnreachable; }
    void SetUnreachable(bool value) { FUnreachable = value; }

private:
    friend class TBassConnectThread;
    Cardinal FStreamHandle = 0;
    bool FUnreachable = false;
};

// One status text of the server (the status line and headers of its response), from the
// library's download callback to the player.
class TStatusCallback {
public:
    explicit TStatusCallback(const QString& aStatusMsg) : FStatusMsg(aStatusMsg) {}
    const QString& StatusMsg() const { return FStatusMsg; }

private:
    QString FStatusMsg;
};

// A playing stream stopped for good (it ended, failed, or lost its connection), from the
// library's end sync to the player.
struct TStreamEndNotice {
    Cardinal StreamHandle = 0;
    Cardinal Reason = 0; // one of the library's BASS_ENDSTALL_* reasons
};

class TBassConnectThread : public TMiniThread {
public:
    // Takes a private copy of the program's current audio options. `abort` (may be null) ends
    // the attempt early when set.
    TBassConnectThread(HWND aPostHandle, Cardinal aSessionID, Cardinal aAttemptID,
                       const QString& aLocation, bool indicateProgress,
                       TAttemptAbort abort = nullptr);
    ~TBassConnectThread() override;

    QString ClassName() const override { return QStringLiteral("TBassConnectThread"); }

protected:
    UINT GetMessageID() const override { return WM_THREAD_BASSCONNECT; }
    void ExecuteTask(TResultInfo& result) override;
    std::unique_ptr<TThreadMsgPacket> CreateMsgPacket() override;
    void FillMsgPacket(TThreadMsgPacket& packet) override;

private:
    Cardinal FStreamHandle = 0;
    Integer FBassErrorCode = 0;
    bool FUnreachable = false;
    std::unique_ptr<TBassOptions> FBassOptions;
    bool FShowProgress;
    TAttemptAbort FAbort;
};

// The worker's own wait for the buffer: reads the end (mode 2), downloaded (1) and current (0)
// positions through `position`, reports the filled share in percent through `report` every
// 10 ms (`sleep10ms`, between two reports), and ends when the share exceeds 75, after 101
// reports, when the end reads -1, when it reads 0, or (before a round) when `aborted` says so.
void RunBufferingProgress(const std::function<std::uint64_t(Cardinal mode)>& position,
                          const std::function<void(Cardinal percent)>& report,
                          const std::function<void()>& sleep10ms,
                          const std::function<bool()>& aborted = {});

// The library's download callback: posts the first status text to the window in `user`.
void BassDownloadProc(const void* buffer, std::uint32_t length, void* user);
