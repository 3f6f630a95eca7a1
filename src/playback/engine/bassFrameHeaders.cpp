#include "bassFrameHeaders.h"

// Whether an MPEG audio frame header starts at `p` (`n` bytes available), and its length.
std::size_t MpegFrameLength(const unsigned char* p, std::size_t n) {
    if (n < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return 0;
    const int version = (p[1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (p[1] >> 1) & 3;   // 1: layer III, 2: layer II
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    if (version == 1 || (layer != 1 && layer != 2) || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3)
        return 0;
    static const int kbpsV1L3[] = {0,   32,  40,  48,  56,  64,  80, 96,
                                   112, 128, 160, 192, 224, 256, 320};
    static const int kbpsV1L2[] = {0,   32,  48,  56,  64,  80,  96, 112,
                                   128, 160, 192, 224, 256, 320, 384};
    static const int kbpsV2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int rates[] = {44100, 48000, 32000};
    const int kbps =
        version == 3 ? (layer == 1 ? kbpsV1L3 : kbpsV1L2)[bitrateIndex] : kbpsV2[bitrateIndex];
    int rate = rates[rateIndex];
    if (version == 2)
        rate /= 2;
    else if (version == 0)
        rate /= 4;
    const int samples = (version != 3 && layer == 1) ? 576 : 1152;
    const int padding = (p[2] >> 1) & 1;
    return std::size_t(samples / 8 * kbps * 1000 / rate + padding);
}

// Whether an ADTS (AAC) frame header starts at `p`, and its length.
std::size_t AdtsFrameLength(const unsigned char* p, std::size_t n) {
    if (n < 7 || p[0] != 0xFF || (p[1] & 0xF6) != 0xF0 || ((p[2] >> 2) & 0xF) > 12)
        return 0;
    const std::size_t length =
        (std::size_t(p[3] & 3) << 11) | (std::size_t(p[4]) << 3) | (p[5] >> 5);
    return length >= 7 ? length : 0;
}
