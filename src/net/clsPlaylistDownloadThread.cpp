/*
 * Sets up HTTP downloads of playlists and saves a received response for diagnosis. The constructor
 * caps the body size at the configured playlist limit, and CreateMsgPacket gives the thread a
 * playlist packet carrying its session and attempt IDs. MakeSafeFileName turns a station name into
 * a file-name part. SaveDiagnosticResponseTo writes the packet's headers and body as two files
 * named from the station UID and that part. Both save functions catch every exception and report
 * failure as false.
 */
#include "clsPlaylistDownloadThread.h"

#include "clsConfig.h"
#include "clsOptions.h"
#include "clsStation.h"
#include "glbText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TPlaylistDownloadThread::TPlaylistDownloadThread(HWND aPostHandle, Cardinal aSessionID,
                                                 Cardinal aAttemptID, const QString& aLocation)
    : THttpThread(aPostHandle, aSessionID, aAttemptID, aLocation) {
    // The settings are copied, changed and written back, so every other value keeps what
    // THttpThread set.
    THttpSettings settings = Settings();
    settings.MaxBodySize = MaxPlaylistSizeFromOptions();
    SetSettings(settings);
}

std::int64_t TPlaylistDownloadThread::MaxPlaylistSizeFromOptions() {
    // Widening to 64 bits before multiplying keeps large option values from overflowing; 512 KiB
    // gives 524288 bytes.
    return std::int64_t(RadioOptions().Network()->MaxExpectedPlaylistSize()) * 1024;
}

std::unique_ptr<TThreadMsgPacket> TPlaylistDownloadThread::CreateMsgPacket() {
    return std::make_unique<TPlaylistMsgPacket>(SessionID(), AttemptID());
}

namespace {

bool IsUnsafeFileNameChar(QChar c) {
    static const QString unsafe = QStringLiteral("\"*/:<>?\\|");
    // Control characters below 0x20 and DEL are unsafe as well as the listed reserved characters.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || unsafe.contains(c);
}

// At most `n` UTF-16 units of `s`, never splitting a surrogate pair.
QString LeftChars(const QString& s, qsizetype n) {
    if (s.size() <= n)
        return s;
    // A cut right after a high surrogate would split a pair, so one unit fewer is kept: for "ab"
    // plus an emoji (4 units) and n 3, the result is "ab".
    if (n > 0 && s[n - 1].isHighSurrogate())
        --n;
    return s.left(n);
}

} // namespace

QString MakeSafeFileName(const QString& text, QChar replacement) {
    // A control character as replacement would itself be unsafe, so "_" is used instead.
    if (replacement.unicode() < 0x20)
        replacement = u'_';
    QString s = TrimBlanks(LeftChars(text, 127));
    for (QChar& c : s) {
        if (IsUnsafeFileNameChar(c))
            c = replacement;
    }
    qsizetype first = 0;
    qsizetype last = s.size();
    // Replacement characters are stripped from both ends: "<Radio>" becomes "_Radio_" and then
    // "Radio".
    while (first < last && s[first] == replacement)
        ++first;
    while (last > first && s[last - 1] == replacement)
        --last;
    s = TrimBlanks(s.mid(first, last - first));
    if (s.size() > 255)
        s = LeftChars(s, 254);
    return s;
}

bool SaveDiagnosticResponseTo(const QString& folder, Cardinal uid, const QString& stationName,
                              const THttpMsgPacket& packet) {
    try {
        if (folder.isEmpty())
            return false;
        // The UID is zero-padded to five digits: 42 gives "00042 - ".
        const QString prefix = QStringLiteral("%1 - ").arg(uid, 5, 10, QLatin1Char('0'));
        QString safe = MakeSafeFileName(stationName, u'_');
        // Keep the longer of the two names within the 255 bytes a file name may have here.
        const int maxBytes = 255 - int(sizeof(".header") - 1);
        // The name is shortened one UTF-16 unit at a time but measured in UTF-8 bytes, since
        // non-ASCII characters take 2 to 4 bytes; trimming again keeps a blank from ending the
        // name.
        while (!safe.isEmpty() && (prefix + safe).toUtf8().size() > maxBytes)
            safe = TrimBlanks(LeftChars(safe, safe.size() - 1));
        const QString base = prefix + safe;

        const QDir dir(folder);
        // The folder is normalised the same way as the target's absolutePath so the two compare
        // equal only for a file directly inside it.
        const QString dirPath = QFileInfo(dir.absolutePath()).absoluteFilePath();
        auto write = [&](const QString& ext, const QByteArray& data) {
            const QString path = dir.absoluteFilePath(base + ext);
            // The name holds no separator, but make sure: nothing lands outside the folder.
            if (QFileInfo(path).absolutePath() != dirPath)
                return false;
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            // A short write counts as failure.
            return f.write(data) == data.size();
        };
        QByteArray headers;
        for (const QString& line : packet.Headers())
            headers += line.toLatin1() + '\n';
        // Both writes run even when the first fails, so the body can still be saved.
        const bool headerOk = write(QStringLiteral(".header"), headers);
        const bool bodyOk = write(QStringLiteral(".body"), packet.Document());
        return headerOk && bodyOk;
    } catch (...) {
        return false;
    }
}

bool SaveDiagnosticResponse(const TStation& station, const THttpMsgPacket& packet) {
    try {
        return SaveDiagnosticResponseTo(RadioConfig().EffectiveLogDir(), station.UID(),
                                        station.Name(), packet);
    } catch (...) {
        return false;
    }
}
