#pragma once
// Text files of the program: UTF-8 (with or without byte-order mark), UTF-16 with a byte-order
// mark, and legacy files in Windows-1252, which is what bytes that are not valid UTF-8 are
// taken to be.

#include <QByteArray>
#include <QString>

enum class TTextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

struct TDecodedText {
    QString Text;
    TTextEncoding Encoding = TTextEncoding::Utf8;
};

// Decodes file content: a UTF-16 or UTF-8 byte-order mark decides; otherwise valid UTF-8 is read
// as such and anything else as Windows-1252. The byte-order mark is not part of the text.
TDecodedText DecodeText(const QByteArray& bytes);

// Encodes text for a file, with the byte-order mark the encoding calls for. Windows1252 is
// never written: text read in it is written back as UTF-8.
QByteArray EncodeText(const QString& text, TTextEncoding encoding);

// Windows-1252 to Unicode; the five unassigned bytes map to the C1 controls of the same value.
QString DecodeWindows1252(const QByteArray& bytes);

// Texts that come from outside without a stated encoding (stream titles, server status lines):
// valid UTF-8 is read as such and anything else as Windows-1252, so that Latin-1 and
// Windows-1252 texts keep their accents and quotes. No byte-order mark is looked for.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes);
