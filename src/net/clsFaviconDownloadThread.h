#pragma once
// Download of a station's web-site icon, its address, and the image type of the downloaded
// bytes. Threading: the thread runs as THttpThread says; the functions are pure (any thread).

#include "clsHttpThread.h"

class QIODevice;

// The packet of a station-icon download, posted to the window that started it (the player's).
constexpr UINT WM_THREAD_FAVICON = WM_USER + 303;

class TFaviconMsgPacket : public THttpMsgPacket {
public:
    // Favicon packets always carry attempt 1.
    explicit TFaviconMsgPacket(Cardinal aSessionID) : THttpMsgPacket(aSessionID, 1) {}
    TThreadType ThreadType() const override { return ttFavIcon; }
};

// Follows up to 10 redirections itself; the body is capped at 1 MiB.
class TFaviconDownloadThread : public THttpThread {
public:
    TFaviconDownloadThread(HWND aPostHandle, Cardinal aSessionID, const QString& aLocation);
    QString ClassName() const override { return QStringLiteral("TFaviconDownloadThread"); }

    bool HandleRedirects() const { return FHandleRedirects; }
    void SetHandleRedirects(bool value) { FHandleRedirects = value; }

    static constexpr std::int64_t MaxIconSize = 1024 * 1024;

protected:
    UINT GetMessageID() const override { return WM_THREAD_FAVICON; }
    std::unique_ptr<TThreadMsgPacket> CreateMsgPacket() override;
};

// "http://" + the host of the web site address + "/favicon.ico"; empty for an empty address.
QString GetFaviconURL(const QString& websiteURL);

// Image types recognised by their leading bytes.
enum TGraphicClass { gcNone, gcBitmap, gcPng, gcGif, gcJpeg, gcIcon };

// The format name Qt's image readers use for the class: "bmp", "png", "gif", "jpeg", "ico";
// empty for gcNone.
QByteArray GraphicClassFormat(TGraphicClass cls);

// The image class of the stream's content, tested on its first 8 bytes (BMP, PNG, GIF, JPEG,
// icon, in that order). False for an empty stream or no match. The stream is rewound first and
// left after the bytes read.
bool GetGraphicClassFromStream(QIODevice& stream, TGraphicClass& cls);
// The same for bytes held in memory.
bool GetGraphicClassFromBytes(const QByteArray& data, TGraphicClass& cls);
