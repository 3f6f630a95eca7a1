/*
 * Runs a one-shot worker and reports its outcome. Start hands the worker to a detached thread.
 * Execute times and runs the task, and DeliverResult turns the outcome into one packet posted to
 * the worker's window. Exceptions from CheckParameters or ExecuteTask are caught and stored in the
 * result, so a failed task still produces a packet. SessionID, AttemptID and Location can each be
 * set only while still 0 or empty, and the worker is owned first by the caller's unique_ptr, then
 * by its thread, which deletes it after Execute returns.
 */
#include "clsMiniThread.h"

#include <system_error>
#include <thread>

namespace {

// Records the exception being handled.
void RecordCurrentException(TResultInfo& result) {
    // The bare throw rethrows the exception being handled so it can be sorted by type here; this
    // must only be called from inside a catch block, because with no active exception a bare throw
    // calls std::terminate.
    try {
        throw;
    } catch (const Exception& e) {
        result.SetAs(e);
    } catch (const std::exception& e) {
        result.SetAs(e);
    } catch (...) {
        result.SetAs(trException, -1, QStringLiteral("Exception (unknown): no message"), QString());
    }
}

} // namespace

QString ThreadTypeDisplayName(TThreadType value) {
    // The order must follow TThreadType: ttPlaylist, ttBassConnect, ttFavIcon.
    static constexpr std::array<const char*, 3> names = {"Playlist download", "BASS connect",
                                                         "Favicon download"};
    return NameFromTable(names, value);
}

TMiniThread::TMiniThread(HWND aPostHandle, Cardinal aSessionID, Cardinal aAttemptID,
                         const QString& aLocation)
    : FPostHandle(aPostHandle), FLocation(aLocation), FSessionID(aSessionID),
      FAttemptID(aAttemptID) {}

void TMiniThread::SetSessionID(Cardinal value) {
    // Any nonzero ID counts as assigned: setting 5 and then 7 throws, while setting 0 leaves the
    // field open for a later assignment.
    if (FSessionID != 0)
        throw ERadioThreadError(
            QStringLiteral("%1: Attempt to reassign SessionID").arg(ClassName()));
    FSessionID = value;
}

void TMiniThread::SetAttemptID(Cardinal value) {
    if (FAttemptID != 0)
        throw ERadioThreadError(
            QStringLiteral("%1: Attempt to reassign AttemptID").arg(ClassName()));
    FAttemptID = value;
}

void TMiniThread::SetLocation(const QString& value) {
    if (!FLocation.isEmpty())
        throw ERadioThreadError(
            QStringLiteral("%1: Attempt to reassign Location").arg(ClassName()));
    FLocation = value;
}

void TMiniThread::Start(std::unique_ptr<TMiniThread> worker) {
    if (!worker)
        return;
    // The lambda captures a raw pointer because the thread outlives this call; `worker` keeps
    // ownership until the thread is known to exist.
    TMiniThread* raw = worker.get();
    try {
        std::thread([raw] {
            try {
                raw->Execute();
            } catch (...) {
                // Only a descendant's CreateMsgPacket can get here; the thread must not take the
                // process down with it.
            }
            // This delete is the only place a started worker is freed, and it runs even when
            // Execute throws.
            delete raw;
        }).detach();
    } catch (const std::system_error& e) {
        // Equal start and stop ticks make the packet report 0 elapsed milliseconds.
        raw->FStartTick = raw->FStopTick = GetTickCount();
        TResultInfo result;
        result.SetAs(trSystemError, e.code().value(),
                     QStringLiteral("%1: Cannot start the thread: %2")
                         .arg(raw->ClassName(), QString::fromLocal8Bit(e.what())),
                     QString());
        raw->DeliverResult(result);
        return; // `worker` frees it
    }
    (void)worker.release(); // the thread owns it now
}

void TMiniThread::CheckParameters() {
    const char* missing = nullptr;
    if (FLocation.isEmpty())
        missing = "Location";
    else if (FSessionID == 0)
        missing = "SessionID";
    else if (FAttemptID == 0)
        missing = "AttemptID";
    // The checks stop at the first gap, so with both Location and SessionID missing only Location
    // is reported.
    if (missing != nullptr)
        throw ERadioThreadError(
            QStringLiteral("%1: %2. (This is a bug in the program)")
                .arg(ClassName(), QLatin1String(missing) + QStringLiteral(" not specified")));
}

void TMiniThread::FillMsgPacket(TThreadMsgPacket& /*packet*/) {}

void TMiniThread::Execute() {
    FStartTick = GetTickCount();
    TResultInfo result;
    try {
        // CheckParameters runs inside the try, so a missing parameter becomes a failed result in
        // the packet instead of escaping the thread.
        CheckParameters();
        ExecuteTask(result);
    } catch (...) {
        RecordCurrentException(result);
    }
    // The stop tick must be set before DeliverResult, which computes the elapsed time from it.
    FStopTick = GetTickCount();
    DeliverResult(result);
}

void TMiniThread::DeliverResult(const TResultInfo& result) {
    std::unique_ptr<TThreadMsgPacket> packet = CreateMsgPacket();
    // When a descendant returns no packet, nothing is posted.
    if (!packet)
        return;
    try {
        packet->FLocation = FLocation;
        packet->SetResultInfo(result);
        // Example: start 0xFFFFFF00 and stop 0x00000100 give 0x200, which is 512 ms.
        packet->FElapsedTicks = FStopTick - FStartTick; // unsigned: right across a wrap
        FillMsgPacket(*packet);
    } catch (...) {
        // A failure while filling the packet overwrites the copied task result, and the packet is
        // still posted.
        RecordCurrentException(packet->ResultInfo());
    }
    PostPacket(std::move(packet));
}

bool TMiniThread::PostPacket(std::unique_ptr<TThreadMsgPacket> packet) {
    return PostOwned(FPostHandle, GetMessageID(), ThreadMsgPacketWParam, packet);
    // On failure `packet` still owns the packet and frees it here.
}
