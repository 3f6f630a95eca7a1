/*
 * Identifies a stream's container from its first bytes and finds frame boundaries in buffered
 * audio, so a recording can be cut and restarted without re-encoding. DetectRecordFormat picks the
 * format. A TFrameScanner for that format then learns the header that each file must start with
 * (LearnHeader), locks onto the first pair of consecutive frames (Sync), and measures each
 * following frame (FrameAt). For Ogg it also tracks new header pages as pages pass (NoteFrame,
 * IsHeaderFrame). Sync records the first MPEG or ADTS frame's fixed header bits, and MpegAt and
 * AdtsAt then reject frames that differ from them.
 */
#include "glbRecordFormats.h"

#include "bassFrameHeaders.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

using uchar = unsigned char;

std::size_t MpegLength(const uchar* p) {
    return MpegFrameLength(p, 4);
}

std::size_t AdtsLength(const uchar* p) {
    return AdtsFrameLength(p, 7);
}

// Reads the 64-bit little-endian granule position at bytes 6–13 of an Ogg page header; e.g. bytes
// 01 00 00 00 00 00 00 00 give 1.
std::uint64_t OggGranule(const uchar* page) {
    std::uint64_t g = 0;
    for (int i = 7; i >= 0; --i)
        g = (g << 8) | page[6 + i];
    return g;
}

// The first packet's first bytes of an Ogg page (its segment table skipped).
const uchar* OggBody(const uchar* page) {
    // 27 is the fixed page header size and byte 26 the segment count; the caller must have checked
    // that both lie inside the buffer.
    return page + 27 + page[26];
}

// CRC-8 with polynomial 0x07, initial value 0 and no reflection, worked most significant bit
// first, as FLAC frame headers use.
std::uint8_t Crc8(const uchar* p, std::size_t n) {
    std::uint8_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
            crc = std::uint8_t((crc & 0x80) ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

// The length of a FLAC frame header at `p` whose CRC-8 checks; 0 when it is none, SIZE_MAX
// when more bytes are needed.
std::size_t FlacHeaderLength(const uchar* p, std::size_t n) {
    if (n < 2)
        return SIZE_MAX;
    // A FLAC frame starts with the sync 0xFFF8 plus one blocking-strategy bit, so 0xFF is followed
    // by 0xF8 or 0xF9.
    if (p[0] != 0xFF || (p[1] & 0xFE) != 0xF8)
        return 0;
    if (n < 5)
        return SIZE_MAX;
    const int blockSize = p[2] >> 4, rate = p[2] & 0xF, channels = p[3] >> 4,
              bits = (p[3] >> 1) & 7;
    // Reserved codes reject false syncs: block size 0, sample rate 15, channel assignments above
    // 10, sample sizes 3 and 7, and the reserved bit after them.
    if (blockSize == 0 || rate == 15 || channels > 10 || bits == 3 || bits == 7 || (p[3] & 1))
        return 0;
    // The coded frame or sample number: UTF-8-like, one to seven bytes.
    std::size_t at = 4;
    int extra = 0;
    if ((p[at] & 0x80) == 0)
        extra = 0;
    else if ((p[at] & 0xE0) == 0xC0)
        extra = 1;
    else if ((p[at] & 0xF0) == 0xE0)
        extra = 2;
    else if ((p[at] & 0xF8) == 0xF0)
        extra = 3;
    else if ((p[at] & 0xFC) == 0xF8)
        extra = 4;
    else if ((p[at] & 0xFE) == 0xFC)
        extra = 5;
    else if (p[at] == 0xFE)
        extra = 6;
    else
        return 0;
    // E.g. a first byte of 0xE2 matches 1110xxxx, so extra = 2, the number fills bytes 4–6 and at
    // becomes 7.
    at += 1 + extra;
    // Block size codes 6 and 7 append an 8- or 16-bit block size, and rate codes 12 and 13–14 an
    // 8- or 16-bit sample rate.
    if (blockSize == 6)
        at += 1;
    else if (blockSize == 7)
        at += 2;
    if (rate == 12)
        at += 1;
    else if (rate == 13 || rate == 14)
        at += 2;
    if (n < at + 1)
        return SIZE_MAX;
    // The byte after the header is its CRC-8; e.g. with at = 7, bytes 0–6 are checked against byte
    // 7 and the length returned is 8.
    return Crc8(p, at) == p[at] ? at + 1 : 0;
}

} // namespace

QString RecordFormatExtension(TRecordFormat format) {
    switch (format) {
    case TRecordFormat::rfMp3:
        return QStringLiteral(".mp3");
    case TRecordFormat::rfMp2:
        return QStringLiteral(".mp2");
    case TRecordFormat::rfAac:
        return QStringLiteral(".aac");
    case TRecordFormat::rfVorbis:
        return QStringLiteral(".ogg");
    case TRecordFormat::rfOpus:
        return QStringLiteral(".opus");
    case TRecordFormat::rfOggFlac:
        return QStringLiteral(".oga");
    case TRecordFormat::rfFlac:
        return QStringLiteral(".flac");
    case TRecordFormat::rfNone:
        break;
    }
    return {};
}

QString RecordFormatName(TRecordFormat format) {
    switch (format) {
    case TRecordFormat::rfMp3:
        return QStringLiteral("MP3");
    case TRecordFormat::rfMp2:
        return QStringLiteral("MPEG layer II");
    case TRecordFormat::rfAac:
        return QStringLiteral("AAC");
    case TRecordFormat::rfVorbis:
        return QStringLiteral("Ogg Vorbis");
    case TRecordFormat::rfOpus:
        return QStringLiteral("Opus");
    case TRecordFormat::rfOggFlac:
        return QStringLiteral("Ogg FLAC");
    case TRecordFormat::rfFlac:
        return QStringLiteral("FLAC");
    case TRecordFormat::rfNone:
        break;
    }
    return QStringLiteral("unknown");
}

TRecordFormat DetectRecordFormat(const std::string& head) {
    const auto* p = reinterpret_cast<const uchar*>(head.data());
    const std::size_t n = head.size();
    if (n >= 4 && std::memcmp(p, "fLaC", 4) == 0)
        return TRecordFormat::rfFlac;
    // For Ogg, the segment table and at least 8 body bytes must be present before the first packet
    // is matched; an Ogg stream of any other codec gives rfNone.
    if (n >= 27 + 1 && std::memcmp(p, "OggS", 4) == 0 && n >= std::size_t(27 + p[26] + 8)) {
        const uchar* body = OggBody(p);
        const std::size_t left = n - std::size_t(body - p);
        if (left >= 7 && std::memcmp(body, "\x01vorbis", 7) == 0)
            return TRecordFormat::rfVorbis;
        if (left >= 8 && std::memcmp(body, "OpusHead", 8) == 0)
            return TRecordFormat::rfOpus;
        if (left >= 5 && std::memcmp(body,
                                     "\x7F"
                                     "FLAC",
                                     5) == 0)
            return TRecordFormat::rfOggFlac;
        return TRecordFormat::rfNone;
    }
    // MPEG audio (after an ID3v2 tag, if any) or ADTS: two frames in a row.
    std::size_t start = 0;
    // An ID3v2 tag's size is a syncsafe integer of 7 bits per byte in bytes 6–9, plus the 10-byte
    // header; e.g. 00 00 02 01 gives 257 + 10 = 267.
    if (n >= 10 && std::memcmp(p, "ID3", 3) == 0)
        start = 10 + ((std::size_t(p[6] & 0x7F) << 21) | (std::size_t(p[7] & 0x7F) << 14) |
                      (std::size_t(p[8] & 0x7F) << 7) | std::size_t(p[9] & 0x7F));
    // Only the first 8192 positions after the tag are tried. A candidate counts only when a valid
    // header also starts at its computed length, inside the buffer.
    for (std::size_t at = start; at + 8 < n && at < start + 8192; ++at) {
        if (std::size_t len = MpegLength(p + at); len && at + len + 4 <= n) {
            const uchar* next = p + at + len;
            // Both MPEG headers must agree in byte 1 apart from its last bit. Bits 1–2 of that
            // byte are the layer, where 1 means Layer III; any other value becomes rfMp2.
            if (MpegLength(next) && (next[1] & 0xFE) == (p[at + 1] & 0xFE))
                return ((p[at + 1] >> 1) & 3) == 1 ? TRecordFormat::rfMp3 : TRecordFormat::rfMp2;
        }
        // ADTS also needs a second valid header right after the first, with its 7 header bytes in
        // the buffer.
        if (std::size_t len = AdtsLength(p + at); len && at + len + 7 <= n)
            if (AdtsLength(p + at + len))
                return TRecordFormat::rfAac;
    }
    return TRecordFormat::rfNone;
}

void TFrameScanner::LearnHeader(const std::string& head) {
    FFileHeader.clear();
    FHeaderComplete = false;
    const auto* p = reinterpret_cast<const uchar*>(head.data());
    const std::size_t n = head.size();
    if (FFormat == TRecordFormat::rfFlac) {
        // "fLaC", then metadata blocks until the one flagged last.
        std::size_t at = 4;
        // Each metadata block header is one byte (top bit: last block) and a 24-bit length. If the
        // head stops inside a block, no header is kept and HeaderComplete stays false.
        while (at + 4 <= n) {
            const bool last = p[at] & 0x80;
            const std::size_t len =
                (std::size_t(p[at + 1]) << 16) | (std::size_t(p[at + 2]) << 8) | p[at + 3];
            if (at + 4 + len > n)
                return;
            at += 4 + len;
            if (last) {
                FFileHeader = head.substr(0, at);
                FHeaderComplete = true;
                return;
            }
        }
        return;
    }
    if (FFormat == TRecordFormat::rfVorbis || FFormat == TRecordFormat::rfOpus ||
        FFormat == TRecordFormat::rfOggFlac) {
        // The pages before the first that ends audio (granule position above 0).
        std::size_t at = 0;
        for (;;) {
            std::size_t len = OggAt(p + at, n - at);
            if (len == 0 || len == kNeedMore)
                return;
            // A granule of 0 (header pages) or all ones (no packet ends on the page) counts as
            // header. The first page with any other granule starts the audio, and everything
            // before it becomes the file header. A head holding only header pages ends at
            // kNeedMore and keeps none.
            if (OggGranule(p + at) != 0 && OggGranule(p + at) != ~std::uint64_t(0)) {
                FFileHeader = head.substr(0, at);
                FHeaderComplete = at > 0;
                return;
            }
            at += len;
        }
    }
    FHeaderComplete = true; // MPEG and ADTS frames stand alone
}

bool TFrameScanner::IsHeaderFrame(const char* frame, std::size_t length) const {
    switch (FFormat) {
    case TRecordFormat::rfVorbis:
    case TRecordFormat::rfOpus:
    case TRecordFormat::rfOggFlac:
        // A page counts as a repeated header only if its granule is 0 and its bytes appear
        // verbatim inside the current file header.
        return length >= 27 && OggGranule(reinterpret_cast<const uchar*>(frame)) == 0 &&
               FFileHeader.find(std::string_view(frame, length)) != std::string::npos;
    default:
        return false;
    }
}

void TFrameScanner::NoteFrame(const char* frame, std::size_t length) {
    if ((FFormat != TRecordFormat::rfVorbis && FFormat != TRecordFormat::rfOpus &&
         FFormat != TRecordFormat::rfOggFlac) ||
        length < 27)
        return;
    const auto* p = reinterpret_cast<const uchar*>(frame);
    const bool firstPage = p[5] & 0x02; // beginning of a logical stream
    if (firstPage) {
        FNextHeader.assign(frame, length);
        FCollecting = true;
    } else if (FCollecting && OggGranule(p) == 0) {
        FNextHeader.append(frame, length);
    } else if (FCollecting) {
        FCollecting = false;
        if (FNextHeader != FFileHeader)
            FFileHeader = std::move(FNextHeader);
        FNextHeader.clear();
    }
}

std::size_t TFrameScanner::MpegAt(const uchar* p, std::size_t n) {
    if (n < 4)
        return kNeedMore;
    const std::size_t len = MpegLength(p);
    if (len == 0)
        return 0;
    // Once Sync has set the reference, byte 1 (apart from its last bit) and the sample-rate bits
    // of byte 2 must match it; e.g. a switch from 44.1 to 48 kHz counts as no frame.
    if (FHaveRef && ((p[1] & 0xFE) != (FRef[1] & 0xFE) || (p[2] & 0x0C) != (FRef[2] & 0x0C)))
        return 0;
    return len;
}

std::size_t TFrameScanner::AdtsAt(const uchar* p, std::size_t n) {
    if (n < 7)
        return kNeedMore;
    const std::size_t len = AdtsLength(p);
    if (len == 0)
        return 0;
    // The bits masked by 0x3C in ADTS byte 2 are the sampling frequency index, which must stay
    // that of the first frame.
    if (FHaveRef && (p[2] & 0x3C) != (FRef[2] & 0x3C))
        return 0;
    return len;
}

std::size_t TFrameScanner::OggAt(const uchar* p, std::size_t n) const {
    if (n < 27)
        return n >= 4 && std::memcmp(p, "OggS", 4) != 0 ? 0 : kNeedMore;
    // Byte 4 is the stream structure version, which must be 0.
    if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0)
        return 0;
    const std::size_t segments = p[26];
    if (n < 27 + segments)
        return kNeedMore;
    // A page's length is its 27-byte header, the segment table and the sum of the lacing values;
    // e.g. segments 255 and 10 give 27 + 2 + 265 = 294.
    std::size_t len = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i)
        len += p[27 + i];
    return len;
}

std::size_t TFrameScanner::FlacAt(const uchar* p, std::size_t n) const {
    const std::size_t header = FlacHeaderLength(p, n);
    if (header == 0)
        return 0;
    if (header == SIZE_MAX)
        return kNeedMore;
    // A frame ends where the next one's header starts.
    constexpr std::size_t kLongest = 1 << 20;
    // The next sync is searched from 8 bytes past this header. A candidate whose header is cut off
    // by the end of the data asks for more instead of being skipped.
    for (std::size_t at = header + 8; at + 1 < n && at < kLongest; ++at) {
        if (p[at] != 0xFF || (p[at + 1] & 0xFE) != 0xF8)
            continue;
        const std::size_t next = FlacHeaderLength(p + at, n - at);
        if (next == SIZE_MAX)
            return kNeedMore;
        if (next != 0)
            return at;
    }
    // Once 1 MiB of data is held without a following header, the position is rejected; with less,
    // more data may still bring one.
    return n >= kLongest ? 0 : kNeedMore;
}

std::size_t TFrameScanner::FrameAt(const char* data, std::size_t size, std::size_t at) {
    const auto* p = reinterpret_cast<const uchar*>(data) + at;
    const std::size_t n = size - at;
    switch (FFormat) {
    case TRecordFormat::rfMp3:
    case TRecordFormat::rfMp2:
        return MpegAt(p, n);
    case TRecordFormat::rfAac:
        return AdtsAt(p, n);
    case TRecordFormat::rfVorbis:
    case TRecordFormat::rfOpus:
    case TRecordFormat::rfOggFlac:
        return OggAt(p, n);
    case TRecordFormat::rfFlac:
        return FlacAt(p, n);
    case TRecordFormat::rfNone:
        break;
    }
    return 0;
}

// Each position is tried as a frame whose successor, at exactly its length, is also a frame. Where
// either cannot be told yet, the search stops with kNeedMore, so the caller can retry from there
// with more data.
std::size_t TFrameScanner::Sync(const char* data, std::size_t size, std::size_t from) {
    for (std::size_t at = from; at < size; ++at) {
        const std::size_t len = FrameAt(data, size, at);
        if (len == kNeedMore)
            return kNeedMore;
        if (len == 0)
            continue;
        // A frame that reaches the end of the data has no successor to check yet.
        if (at + len >= size)
            return kNeedMore;
        const std::size_t next = FrameAt(data, size, at + len);
        if (next == kNeedMore)
            return kNeedMore;
        if (next == 0)
            continue;
        // The first synced MPEG or ADTS frame's first three header bytes become the reference that
        // MpegAt and AdtsAt compare against from then on; FLAC keeps none.
        if (!FHaveRef && FFormat != TRecordFormat::rfFlac) {
            std::memcpy(FRef, data + at, 3);
            FHaveRef = true;
        }
        return at;
    }
    // Reached only when every position from `from` on was rejected.
    return kNone;
}
