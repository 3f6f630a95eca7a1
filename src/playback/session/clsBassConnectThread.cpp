/*
 * Runs one connection attempt for a network stream on a worker thread and hands the resulting
 * stream handle to the player window in a packet. ExecuteTask opens the stream, polls buffering
 * through RunBufferingProgress when asked to, and keeps the handle in FStreamHandle. FillMsgPacket
 * then moves the handle into a TBassMsgPacket. The last holder frees the stream: the thread if no
 * packet took it, the packet if nobody called TakeStreamHandle. BassDownloadProc runs on the audio
 * library's thread and only posts the server's status text.
 */
#include "clsBassConnectThread.h"

#include "TextEncoding.h"
#include "bassApi.h"
#include "clsOptions.h"
#include "glbBassUtil.h"

#include <chrono>
#include <cstring>
#include <thread>

// ---- TBassMsgPacket -----------------------------------------------------------------------

TBassMsgPacket::~TBassMsgPacket() {
    if (FStreamHandle != 0)
        BASS_StreamFreeLater(FStreamHandle);
}

Cardinal TBassMsgPacket::TakeStreamHandle() {
    const Cardinal handle = FStreamHandle;
    // Zeroing the field is what stops the destructor from freeing a stream that the caller now
    // owns.
    FStreamHandle = 0;
    return handle;
}

// ---- Download callback --------------------------------------------------------------------

void BassDownloadProc(const void* buffer, std::uint32_t length, void* user) {
    // Only a call that has a buffer and a length of zero is used, and QByteArray reads that buffer
    // up to its first zero byte.
    if (buffer == nullptr || length != 0)
        return;
    // The window handle arrives as the integer that ExecuteTask put into `user`.
    const auto window = HWND(reinterpret_cast<std::uintptr_t>(user));
    auto status = std::make_unique<TStatusCallback>(
        DecodeUtf8OrWindows1252(QByteArray(static_cast<const char*>(buffer))));
    PostOwned(window, WM_THREAD_BASSCONNECT, BassConnectStatusWParam, status);
}

// ---- Progress -----------------------------------------------------------------------------

void RunBufferingProgress(const std::function<std::uint64_t(Cardinal mode)>& position,
                          const std::function<void(Cardinal percent)>& report,
                          const std::function<void()>& sleep10ms,
                          const std::function<bool()>& aborted) {
    int n = 0;
    for (;;) {
        if (aborted && aborted())
            return;
        // Only the low 32 bits of the end are kept, so a -1 from the library reads as 0xFFFFFFFF.
        const auto end = std::uint32_t(position(BASS_FILEPOS_END));
        if (end == 0xFFFFFFFFu || end == 0) // nothing to measure
            return;
        const auto downloaded = std::int64_t(position(BASS_FILEPOS_DOWNLOAD));
        const auto current = std::int64_t(position(BASS_FILEPOS_CURRENT));
        const std::int64_t filled = downloaded - current;
        // Example: end 1000, downloaded 900 and current 100 give a fill of 800, which is 80
        // percent; that is reported and ends the loop. A fill of 600 gives 60 percent and another
        // round after 10 ms.
        const auto percent = Cardinal(std::int32_t(filled * 100 / std::int64_t(end)));
        report(percent);
        ++n;
        // The stream is handed on as soon as the buffer passed the mark (or the count ran
        // out), without a further pause.
        if (percent > 75 || n > 100)
            return;
        sleep10ms();
    }
}

// ---- TBassConnectThread -------------------------------------------------------------------

TBassConnectThread::TBassConnectThread(HWND aPostHandle, Cardinal aSessionID, Cardinal aAttemptID,
                                       const QString& aLocation, bool indicateProgress,
                                       TAttemptAbort abort)
    : TMiniThread(aPostHandle, aSessionID, aAttemptID, aLocation),
      FBassOptions(std::make_unique<TBassOptions>()), FShowProgress(indicateProgress),
      FAbort(std::move(abort)) {
    FBassOptions->Assign(RadioOptions().BassOptions());
}

TBassConnectThread::~TBassConnectThread() {
    if (FStreamHandle != 0) // no packet took it
        BASS_StreamFreeLater(FStreamHandle);
}

void TBassConnectThread::ExecuteTask(TResultInfo& result) {
    FBassErrorCode = 0;
    // The lambda holds its own reference to the flag, so it can be passed on to
    // RunBufferingProgress independently of FAbort.
    const auto aborted = [abort = FAbort] { return abort && abort->load(); };
    if (aborted()) { // superseded before it began: no connection at all
        result.SetAs(trBassError, BASS_ERROR_ABORTED, QString(), QString());
        return;
    }
    LoadPendingBassPlugins();
    const QString location = Location();
    // The window handle goes in as the callback's user value; BassDownloadProc turns it back into
    // an HWND.
    FStreamHandle = BASS_StreamCreateURLAbortable(
        location.utf16(), 0, BassStreamFlags(*FBassOptions), &BassDownloadProc,
        reinterpret_cast<void*>(std::uintptr_t(PostHandle())), FAbort.get());
    if (FStreamHandle == 0) {
        result.SetAs(trBassError, BASS_ErrorGetCode(), QString(), QString());
        // Kept for the packet, where FailedUnreachable uses it to tell a network failure from a
        // server's answer.
        FUnreachable = BASS_ErrorUnreachable() != BASS_FALSE;
        return;
    }
    result.SetAs(trOK, 0, QString(), QString());
    if (!FShowProgress)
        return;
    const HSTREAM stream = FStreamHandle;
    const HWND window = PostHandle();
    RunBufferingProgress(
        [stream](Cardinal mode) { return BASS_StreamGetFilePosition(stream, mode); },
        [window](Cardinal percent) {
            PostMessage(window, WM_THREAD_BASSCONNECT, BassConnectProgressWParam, LPARAM(percent));
        },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }, aborted);
    // An abort during the wait overrides the earlier trOK. The stream is freed and FStreamHandle
    // is cleared, so the packet carries no stream.
    if (aborted()) { // superseded while waiting: the stream goes, off this attempt's owner
        BASS_StreamFreeLater(FStreamHandle);
        FStreamHandle = 0;
        result.SetAs(trBassError, BASS_ERROR_ABORTED, QString(), QString());
    }
}

std::unique_ptr<TThreadMsgPacket> TBassConnectThread::CreateMsgPacket() {
    return std::make_unique<TBassMsgPacket>(SessionID(), AttemptID());
}

// Only a TBassMsgPacket takes the stream; with any other packet the handle stays here and the
// destructor frees it.
void TBassConnectThread::FillMsgPacket(TThreadMsgPacket& packet) {
    TMiniThread::FillMsgPacket(packet);
    if (auto* bass = dynamic_cast<TBassMsgPacket*>(&packet)) {
        bass->FStreamHandle = FStreamHandle;
        FStreamHandle = 0; // the packet owns it now
        bass->FUnreachable = FUnreachable;
    }
}
