// Detection of a text file's encoding and writing the text back.

#include "TextEncoding.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

TEST(TextEncoding, DetectsTheEncodingAndKeepsEveryCharacter) {
    const struct {
        const char* Case;
        QByteArray Bytes;
        TTextEncoding Encoding;
        QString Text;
    } cases[] = {
        {"plain UTF-8", QByteArray("caf\xC3\xA9 \xE2\x82\xAC"), TTextEncoding::Utf8,
         QStringLiteral(u"café €")},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBFok"), TTextEncoding::Utf8Bom, QStringLiteral("ok")},
        // A second mark is a character of the text, not a second mark.
        {"UTF-8 mark twice", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFok"), TTextEncoding::Utf8Bom,
         QStringLiteral(u"\uFEFFok")},
        {"UTF-16LE mark twice", QByteArray("\xFF\xFE\xFF\xFEo\x00", 6), TTextEncoding::Utf16LE,
         QStringLiteral(u"\uFEFFo")},
        {"UTF-16BE", QByteArray("\xFE\xFF\x00o\x00k", 6), TTextEncoding::Utf16BE,
         QStringLiteral("ok")},
        {"Windows-1252", QByteArray("caf\xE9 \x80 \x93q\x94 \x81"), TTextEncoding::Windows1252,
         QStringLiteral(u"café € “q” \u0081")},
        {"mark, then invalid UTF-8", QByteArray("\xEF\xBB\xBF\xE9t\xE9"),
         TTextEncoding::Windows1252, QStringLiteral(u"été")},
        {"empty", QByteArray(), TTextEncoding::Utf8, QString()},
    };
    for (const auto& c : cases) {
        const TDecodedText decoded = DecodeText(c.Bytes);
        EXPECT_EQ(decoded.Encoding, c.Encoding) << c.Case;
        EXPECT_EQ(decoded.Text, c.Text) << c.Case;
        // Written back and read again, nothing changes; Windows-1252 is written as UTF-8.
        const QByteArray written = EncodeText(decoded.Text, decoded.Encoding);
        if (c.Encoding != TTextEncoding::Windows1252) {
            EXPECT_EQ(written, c.Bytes) << c.Case;
        }
        EXPECT_EQ(DecodeText(written).Text, c.Text) << c.Case;
    }
}

TEST(TextEncoding, OutsideTextsAreUtf8WhenValidElseWindows1252) {
    const struct {
        const char* Case;
        QByteArray Bytes;
        QString Text;
    } cases[] = {
        {"UTF-8", QByteArray("Caf\xC3\xA9 \xC3\xBC \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"),
         QStringLiteral(u"Café ü € “q”")},
        {"Latin-1", QByteArray("Caf\xE9 M\xFCller"), QStringLiteral(u"Café Müller")},
        {"Windows-1252", QByteArray("\x93Quoted\x94 \x80 5"), QStringLiteral(u"“Quoted” € 5")},
        // A cut-off UTF-8 sequence makes the whole text Windows-1252.
        {"invalid UTF-8", QByteArray("\xC3\xA9 and \xE2\x82"), QStringLiteral(u"Ã© and â‚")},
        // A byte-order mark is not taken off: such a title is text like any other.
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBFok"), QStringLiteral(u"\uFEFFok")},
        {"Windows-1252 mark look-alike", QByteArray("\xFF\xFEok"), QStringLiteral(u"ÿþok")},
        {"empty", QByteArray(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8OrWindows1252(c.Bytes), c.Text) << c.Case;
}
