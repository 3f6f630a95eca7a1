#pragma once
// Download of a playlist file for a session source, and the diagnostic copy of the response.
// Threading: the thread runs as THttpThread says; SaveDiagnosticResponse and MakeSafeFileName
// run on the main thread (any thread would do: they share nothing).

#include "clsHttpThread.h"

class TStation;

// The packet of a playlist download, posted to the window that started it (the player's).
constexpr UINT WM_THREAD_PLAYLIST = WM_USER + 301;

class TPlaylistMsgPacket : public THttpMsgPacket {
public:
    using THttpMsgPacket::THttpMsgPacket;
    TThreadType ThreadType() const override { return ttPlaylist; }
};

// Redirections are not followed: a 3xx ends the task with trRedirectionNotHandled, code 3, and
// the packet carries the response's headers so that the session can follow it itself.
// The body is capped at the MaxExpectedPlaylistSize option (KiB).
class TPlaylistDownloadThread : public THttpThread {
public:
    TPlaylistDownloadThread(HWND aPostHandle, Cardinal aSessionID, Cardinal aAttemptID,
                            const QString& aLocation);
    QString ClassName() const override { return QStringLiteral("TPlaylistDownloadThread"); }

    // The body cap of playlist downloads: the MaxExpectedPlaylistSize option, in KiB.
    static std::int64_t MaxPlaylistSizeFromOptions();

protected:
    UINT GetMessageID() const override { return WM_THREAD_PLAYLIST; }
    std::unique_ptr<TThreadMsgPacket> CreateMsgPacket() override;
};

// A text usable as a file name: at most 127 characters, trimmed; the characters
// " * / : < > ? \ | and control characters replaced by `replacement` (by "_" when it is a
// control character itself); the replacement character removed from both ends.
QString MakeSafeFileName(const QString& text, QChar replacement);

// Writes the packet's headers (one per line) and body into `folder` as
// "<uid, 5 digits> - <safe station name>.header" and ".body". Never raises; never writes
// outside `folder`. Returns whether both files were written.
bool SaveDiagnosticResponseTo(const QString& folder, Cardinal uid, const QString& stationName,
                              const THttpMsgPacket& packet);
// The same, into the configuration's log folder.
bool SaveDiagnosticResponse(const TStation& station, const THttpMsgPacket& packet);
