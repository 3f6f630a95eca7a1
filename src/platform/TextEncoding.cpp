/*
 * Converts between file bytes and text. A byte-order mark at the start picks UTF-16 LE, UTF-16 BE
 * or UTF-8; without a mark, the bytes are tried as UTF-8 and fall back to Windows-1252 when they
 * are not valid. DecodeText reports which encoding it took, and EncodeText writes that mark again,
 * so a file that is read and saved keeps its mark. Windows-1252 input is saved back as UTF-8.
 */
#include "TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Compares the bytes as unsigned values, so a prefix byte such as 0xFF matches the signed char the
// array holds. Input shorter than the prefix never matches.
bool StartsWith(const QByteArray& bytes, std::initializer_list<unsigned char> prefix) {
    if (bytes.size() < static_cast<qsizetype>(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    return true;
}

// The byte-order mark is taken off by the caller: a second one that follows it is text
// (U+FEFF) and must survive, so the decoders are told not to drop a leading mark themselves.
constexpr QStringConverter::Flags DecoderFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString DecodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, DecoderFlags);
    return decoder.decode(bytes);
}

} // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString result;
    // Every byte gives exactly one UTF-16 unit, so the reserved size is the final length.
    result.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Only 0x80..0x9F differ from Latin-1. Byte 0x85 reads entry 5 of the table, while a byte
        // such as 0xE9 becomes U+00E9 directly.
        if (b >= 0x80 && b <= 0x9F)
            result.append(QChar(Cp1252High[b - 0x80]));
        else
            result.append(QChar(static_cast<char16_t>(b)));
    }
    return result;
}

QString DecodeUtf8OrWindows1252(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, DecoderFlags);
    QString text = utf8.decode(bytes);
    // hasError covers the whole input, so one invalid sequence anywhere sends all of the bytes
    // through Windows-1252.
    return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

TDecodedText DecodeText(const QByteArray& bytes) {
    // The marks are tested before any UTF-8 attempt and are cut off before decoding: two bytes for
    // UTF-16, three for UTF-8.
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return {DecodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)),
                TTextEncoding::Utf16LE};
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return {DecodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)),
                TTextEncoding::Utf16BE};
    const bool bom = StartsWith(bytes, {0xEF, 0xBB, 0xBF});
    const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, DecoderFlags);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return {text, bom ? TTextEncoding::Utf8Bom : TTextEncoding::Utf8};
    // The fallback decodes the body, so a UTF-8 mark followed by invalid bytes is dropped and the
    // result is reported as Windows-1252.
    return {DecodeWindows1252(body.toByteArray()), TTextEncoding::Windows1252};
}

QByteArray EncodeText(const QString& text, TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Utf16LE: {
        QStringEncoder enc(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return QByteArray("\xFF\xFE", 2) + QByteArray(enc.encode(text));
    }
    case TTextEncoding::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return QByteArray("\xFE\xFF", 2) + QByteArray(enc.encode(text));
    }
    case TTextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8();
    case TTextEncoding::Utf8:
    case TTextEncoding::Windows1252:
        break;
    }
    return text.toUtf8();
}
