// Fuzz target: the detection of a text file's encoding. Whatever the bytes, the decoded text
// must be what the detected encoding says, and writing it back must read the same again.

#include "FuzzSupport.h"
#include "TextEncoding.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>

namespace {

bool StartsWith(const QByteArray& bytes, const char* prefix, qsizetype n) {
    return bytes.size() >= n && bytes.left(n) == QByteArray(prefix, n);
}

bool IsValidUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzsupport::Bytes(data, size);
    const TDecodedText decoded = DecodeText(bytes);

    // The encoding follows from the byte-order mark, else from whether the bytes are UTF-8.
    const bool le = StartsWith(bytes, "\xFF\xFE", 2);
    const bool be = !le && StartsWith(bytes, "\xFE\xFF", 2);
    const bool bom8 = !le && !be && StartsWith(bytes, "\xEF\xBB\xBF", 3);
    const QByteArray body = bom8 ? bytes.mid(3) : bytes;
    if (le)
        FUZZ_CHECK(decoded.Encoding == TTextEncoding::Utf16LE, "UTF-16LE mark not honoured");
    else if (be)
        FUZZ_CHECK(decoded.Encoding == TTextEncoding::Utf16BE, "UTF-16BE mark not honoured");
    else if (!IsValidUtf8(body))
        FUZZ_CHECK(decoded.Encoding == TTextEncoding::Windows1252, "invalid UTF-8 taken as UTF-8");
    else
        FUZZ_CHECK(decoded.Encoding == (bom8 ? TTextEncoding::Utf8Bom : TTextEncoding::Utf8),
                   "valid UTF-8 not taken as UTF-8");

    switch (decoded.Encoding) {
    case TTextEncoding::Utf8:
    case TTextEncoding::Utf8Bom:
        // Valid UTF-8 comes back byte for byte.
        FUZZ_CHECK(EncodeText(decoded.Text, decoded.Encoding) == bytes, "UTF-8 not kept");
        break;
    case TTextEncoding::Windows1252: {
        // One character per byte, and the text written back is UTF-8 that reads the same.
        FUZZ_CHECK(decoded.Text.size() == body.size(), "Windows-1252 lost or made characters");
        FUZZ_CHECK(decoded.Text == DecodeWindows1252(body), "Windows-1252 decoded differently");
        const TDecodedText again = DecodeText(EncodeText(decoded.Text, decoded.Encoding));
        FUZZ_CHECK(again.Encoding == TTextEncoding::Utf8, "rewritten Windows-1252 text not UTF-8");
        FUZZ_CHECK(again.Text == decoded.Text, "rewritten Windows-1252 text reads otherwise");
        break;
    }
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
        // At most one character per two bytes; writing and reading again is stable.
        FUZZ_CHECK(decoded.Text.size() <= (bytes.size() - 2 + 1) / 2, "UTF-16 made characters");
        const TDecodedText again = DecodeText(EncodeText(decoded.Text, decoded.Encoding));
        FUZZ_CHECK(again.Encoding == decoded.Encoding, "UTF-16 mark not written back");
        FUZZ_CHECK(again.Text == decoded.Text, "UTF-16 text not stable");
        break;
    }
    }
    return 0;
}
