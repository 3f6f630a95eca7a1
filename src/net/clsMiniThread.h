#pragma once
// The common base of the short-lived workers (playlist download, stream connection, station
// icon download) and the packet each of them posts when its task is done.
// Threading: a worker is created and configured on the main thread, then runs on a thread of
// its own, posts exactly one packet to its window and frees itself. Nobody waits for it, asks it
// to stop or touches it after Start. The packet's receiver runs on the main thread.

#include "MessageWindow.h"
#include "clsResultInfo.h"

#include <memory>

enum TThreadType { ttPlaylist, ttBassConnect, ttFavIcon };

// "Playlist download", "BASS connect", "Favicon download"
QString ThreadTypeDisplayName(TThreadType value);

// What a worker posts: wParam 1, lParam the packet. Ownership moves to the receiver, which takes
// it back with AdoptPacket and frees it also when it ignores it.
class TThreadMsgPacket {
public:
    TThreadMsgPacket(Cardinal aSessionID, Cardinal aAttemptID)
        : FSessionID(aSessionID), FAttemptID(aAttemptID) {}
    virtual ~TThreadMsgPacket() = default;
    TThreadMsgPacket(const TThreadMsgPacket&) = delete;
    TThreadMsgPacket& operator=(const TThreadMsgPacket&) = delete;

    virtual TThreadType ThreadType() const = 0;

    Cardinal ElapsedTicks() const { return FElapsedTicks; } // milliseconds the work took
    Cardinal SessionID() const { return FSessionID; }
    Cardinal AttemptID() const { return FAttemptID; }
    const QString& Location() const { return FLocation; }
    TResultInfo& ResultInfo() { return FResultInfo; }
    const TResultInfo& ResultInfo() const { return FResultInfo; }
    // Copies `value` into the packet's own result.
    void SetResultInfo(const TResultInfo& value) { FResultInfo.Assign(value); }

private:
    friend class TMiniThread;
    Cardinal FElapsedTicks = 0;
    Cardinal FSessionID;
    Cardinal FAttemptID;
    QString FLocation;
    TResultInfo FResultInfo;
};

// wParam of a posted packet.
constexpr WPARAM ThreadMsgPacketWParam = 1;

// Takes over the packet that arrived in lParam. Returns it as `P`; when it is of another class
// it is freed and nullptr is returned.
template <class P = TThreadMsgPacket>
std::unique_ptr<P> AdoptPacket(LPARAM lParam) {
    std::unique_ptr<TThreadMsgPacket> packet = AdoptLParam<TThreadMsgPacket>(lParam);
    if (auto* typed = dynamic_cast<P*>(packet.get())) {
        (void)packet.release();
        return std::unique_ptr<P>(typed);
    }
    return nullptr;
}

class TMiniThread {
public:
    // The worker is not running yet: the creator may set further parameters, then calls Start.
    TMiniThread(HWND aPostHandle, Cardinal aSessionID, Cardinal aAttemptID,
                const QString& aLocation);
    virtual ~TMiniThread() = default;
    TMiniThread(const TMiniThread&) = delete;
    TMiniThread& operator=(const TMiniThread&) = delete;

    // Runs the worker on a thread of its own; it frees itself once its packet is posted. When no
    // thread can be created the packet is posted from here, with trSystemError, so the receiver
    // still gets exactly one packet.
    static void Start(std::unique_ptr<TMiniThread> worker);

    virtual QString ClassName() const = 0;

    HWND PostHandle() const { return FPostHandle; }
    // Each may be assigned only while it still holds its empty value (0 or ""); otherwise
    // ERadioThreadError "<class>: Attempt to reassign SessionID" (AttemptID, Location).
    Cardinal SessionID() const { return FSessionID; }
    void SetSessionID(Cardinal value);
    Cardinal AttemptID() const { return FAttemptID; }
    void SetAttemptID(Cardinal value);
    const QString& Location() const { return FLocation; }
    void SetLocation(const QString& value);

protected:
    // The window message this kind of worker posts.
    virtual UINT GetMessageID() const = 0;
    // Performs the task (on the worker thread) and records its outcome in `result`. Anything it
    // throws is recorded as trException.
    virtual void ExecuteTask(TResultInfo& result) = 0;
    // The packet of this kind of worker, carrying SessionID and AttemptID.
    virtual std::unique_ptr<TThreadMsgPacket> CreateMsgPacket() = 0;
    // Copies the task's own results into the packet; overrides call the inherited one first.
    virtual void FillMsgPacket(TThreadMsgPacket& packet);
    // Raises ERadioThreadError "<class>: <what> not specified. (This is a bug in the program)"
    // for an empty Location, then SessionID 0, then AttemptID 0.
    virtual void CheckParameters();

    // Posts the packet with wParam 1; when the window is gone the packet is freed here.
    bool PostPacket(std::unique_ptr<TThreadMsgPacket> packet);

    Cardinal FStartTick = 0; // tick count when the work began
    Cardinal FStopTick = 0;  // tick count when the work ended
    Integer FInternalErrorCode = 0;

private:
    void Execute();
    void DeliverResult(const TResultInfo& result);

    HWND FPostHandle;
    QString FLocation;
    Cardinal FSessionID;
    Cardinal FAttemptID;
};
