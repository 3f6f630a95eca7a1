/*
 * Sets up a THttpThread for station icons, with redirections followed and the body capped at
 * MaxIconSize. It builds the icon address from a web site's host, and recognises downloaded bytes
 * by their leading signatures so that GraphicClassFormat can give Qt's readers the matching format
 * name.
 */
#include "clsFaviconDownloadThread.h"

#include <QIODevice>

TFaviconDownloadThread::TFaviconDownloadThread(HWND aPostHandle, Cardinal aSessionID,
                                               const QString& aLocation)
    : THttpThread(aPostHandle, aSessionID, 1, aLocation) {
    FHandleRedirects = true;
    // Settings() is the copy taken from the Network options; only the body cap changes, so the
    // time limits and the user agent stay.
    THttpSettings settings = Settings();
    settings.MaxBodySize = MaxIconSize;
    SetSettings(settings);
}

std::unique_ptr<TThreadMsgPacket> TFaviconDownloadThread::CreateMsgPacket() {
    return std::make_unique<TFaviconMsgPacket>(SessionID());
}

QString GetFaviconURL(const QString& websiteURL) {
    if (websiteURL.isEmpty())
        return QString();
    // Only the host of the parsed address is kept, and the scheme is always http.
    return QStringLiteral("http://") + ParseURL(websiteURL).Host + QStringLiteral("/favicon.ico");
}

QByteArray GraphicClassFormat(TGraphicClass cls) {
    switch (cls) {
    case gcBitmap:
        return QByteArrayLiteral("bmp");
    case gcPng:
        return QByteArrayLiteral("png");
    case gcGif:
        return QByteArrayLiteral("gif");
    case gcJpeg:
        return QByteArrayLiteral("jpeg");
    case gcIcon:
        return QByteArrayLiteral("ico");
    case gcNone:
        break;
    }
    return QByteArray();
}

bool GetGraphicClassFromBytes(const QByteArray& data, TGraphicClass& cls) {
    static const struct {
        QByteArray signature;
        TGraphicClass cls;
    } signatures[] = {
        {QByteArrayLiteral("BM"), gcBitmap},
        {QByteArrayLiteral("\x89PNG\r\n\x1A\n"), gcPng},
        {QByteArrayLiteral("GIF"), gcGif},
        {QByteArrayLiteral("\xFF\xD8"), gcJpeg},
        {QByteArray("\x00\x00\x01\x00", 4), gcIcon},
    };
    // Only the first 8 bytes are compared; the first matching prefix in table order wins, and cls
    // is left untouched when none matches.
    const QByteArray head = data.left(8);
    for (const auto& s : signatures) {
        if (head.startsWith(s.signature)) {
            cls = s.cls;
            return true;
        }
    }
    return false;
}

bool GetGraphicClassFromStream(QIODevice& stream, TGraphicClass& cls) {
    if (!stream.isSequential() && stream.size() == 0)
        return false;
    if (!stream.isSequential())
        stream.seek(0);
    const QByteArray head = stream.read(8);
    if (head.isEmpty())
        return false;
    return GetGraphicClassFromBytes(head, cls);
}
