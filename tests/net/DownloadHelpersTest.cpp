// Favicon addresses, image types, safe file names and diagnostic copies of responses.

#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsFaviconDownloadThread.h"
#include "clsPlaylistDownloadThread.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// In each case shown, the icon is asked for over http at the root of the site's host, dropping
// port, user info, path and query; input without a host gives an empty host, and empty input gives
// an empty string.
TEST(GetFaviconURL, KeepsOnlyTheHost) {
    const struct {
        const char* site;
        const char* icon;
    } cases[] = {
        {"https://h:8443/about", "http://h/favicon.ico"},
        {"http://user:pw@www.example.org/radio?x=1", "http://www.example.org/favicon.ico"},
        {"www.example.org/jazz", "http://www.example.org/favicon.ico"},
        {"/only/a/path", "http:///favicon.ico"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFaviconURL(QString::fromUtf8(c.site)), QString::fromUtf8(c.icon)) << c.site;
}

// The byte and stream versions must agree case by case; the stream version rewinds before reading
// and afterwards sits after at most eight bytes.
TEST(GetGraphicClass, LeadingBytesDecide) {
    const struct {
        QByteArray data;
        TGraphicClass cls; // gcNone: no match
    } cases[] = {
        {"BM\x36\x00", gcBitmap},
        {QByteArray("\x89PNG\r\n\x1A\n\x00", 9), gcPng},
        {"\x89PNG\r\n\x1A", gcNone}, // 7 of the 8 bytes
        {"GIF89a", gcGif},
        {"\xFF\xD8\xFF\xE0", gcJpeg},
        {QByteArray("\x00\x00\x01\x00\x01\x00", 6), gcIcon},
        {QByteArray("\x00\x00\x02\x00", 4), gcNone}, // a cursor, not an icon
        {"<html><body>Not found", gcNone},
        {"B", gcNone},
        {"", gcNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.toHex().toStdString());
        TGraphicClass cls = gcNone;
        EXPECT_EQ(GetGraphicClassFromBytes(c.data, cls), c.cls != gcNone);
        EXPECT_EQ(cls, c.cls);

        QByteArray copy = c.data;
        QBuffer stream(&copy);
        stream.open(QIODevice::ReadOnly);
        stream.seek(copy.size()); // rewound before reading
        cls = gcNone;
        EXPECT_EQ(GetGraphicClassFromStream(stream, cls), c.cls != gcNone);
        EXPECT_EQ(cls, c.cls);
        EXPECT_EQ(stream.pos(), std::min<qint64>(8, copy.size()));
    }
    // Format names are lowercase tokens, and gcNone has none.
    EXPECT_EQ(GraphicClassFormat(gcIcon), "ico");
    EXPECT_EQ(GraphicClassFormat(gcJpeg), "jpeg");
    EXPECT_TRUE(GraphicClassFormat(gcNone).isEmpty());
}

// Characters that no file name may hold become the replacement, replacements and spaces at either
// end are trimmed, non-ASCII text is kept, and the result is cut to 127 characters.
TEST(MakeSafeFileName, ReplacesWhatNoFileNameMayHold) {
    const struct {
        QString text;
        QChar replacement;
        QString expected;
    } cases[] = {
        {"Jazz: FM/1", u'_', "Jazz_ FM_1"},
        {"a*b?c\"d<e>f|g\\h", u'-', "a-b-c-d-e-f-g-h"},
        {"//Radio//", u'_', "Radio"},
        {"  ??  x  ", u'_', "x"},
        {"tab\tin", QChar(9), "tab_in"}, // a control character as replacement becomes "_"
        {QString("nul") + QChar(0) + "/../x", u'_', "nul__.._x"},
        {"..", u'_', ".."},
        {QString::fromUtf8("Caf\xC3\xA9 \xE4\xB8\xAD"), u'_',
         QString::fromUtf8("Caf\xC3\xA9 \xE4\xB8\xAD")},
        {QString(200, u'x'), u'_', QString(127, u'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeSafeFileName(c.text, c.replacement), c.expected) << c.text.toStdString();
}

// Files are named from the number padded to at least five digits, a dash and the safe station
// name; .header holds one header per line and .body holds the raw bytes, NUL and 0xFF included.
TEST(SaveDiagnosticResponse, WritesHeadersAndBodyIntoTheFolderOnly) {
    testsupport::TempDir root;
    ASSERT_TRUE(QDir(root.Path()).mkdir("log"));
    const QString log = root.File("log") + "/";

    TPlaylistMsgPacket packet(1, 1);
    packet.Headers() = QStringList{"HTTP/1.0 200 OK", "Content-Type: audio/x-scpls"};
    packet.Document() = QByteArray("[playlist]\r\n\x00\xFF", 14);

    ASSERT_TRUE(SaveDiagnosticResponseTo(log, 42, "Jazz: FM/1", packet));
    QFile header(log + "00042 - Jazz_ FM_1.header");
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    EXPECT_EQ(header.readAll(), "HTTP/1.0 200 OK\nContent-Type: audio/x-scpls\n");
    QFile body(log + "00042 - Jazz_ FM_1.body");
    ASSERT_TRUE(body.open(QIODevice::ReadOnly));
    EXPECT_EQ(body.readAll(), packet.Document());

    // An existing copy is overwritten.
    packet.Document() = "short";
    ASSERT_TRUE(SaveDiagnosticResponseTo(log, 42, "Jazz: FM/1", packet));
    body.close();
    ASSERT_TRUE(body.open(QIODevice::ReadOnly));
    EXPECT_EQ(body.readAll(), "short");

    // Whatever the station is called, the copies land in the log folder and nowhere else.
    const QString hostile[] = {"../../escaped",
                               "..",
                               "/etc/passwd",
                               QString("a") + QChar(0) + "/../../b",
                               QString(300, QChar(0x4E2D)),
                               "",
                               "123456"};
    for (const QString& name : hostile)
        EXPECT_TRUE(SaveDiagnosticResponseTo(log, 1234567, name, packet)) << name.toStdString();
    EXPECT_EQ(QDir(root.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"log"});
    const QStringList written = QDir(log).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 2 + 2 * qsizetype(std::size(hostile)));
    for (const QString& f : written)
        EXPECT_TRUE(f.startsWith("00042 - ") || f.startsWith("1234567 - ")) << f.toStdString();

    // No folder, or one that does not exist: nothing written, nothing raised.
    EXPECT_FALSE(SaveDiagnosticResponseTo(QString(), 1, "x", packet));
    EXPECT_FALSE(SaveDiagnosticResponseTo(root.File("missing") + "/", 1, "x", packet));
}
