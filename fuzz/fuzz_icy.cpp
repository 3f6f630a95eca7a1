// Fuzz target: the splitter of a stream body with interleaved ICY metadata. Input: two bytes of
// metadata interval, one byte that sets the sizes of the pieces the body arrives in, the body.
// The pieces must not matter, and the result must match a plain walk through the body.

#include "FuzzSupport.h"
#include "bassIcy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using bassimpl::TIcyDemuxer;

namespace {

struct TSplit {
    std::string Audio;
    std::vector<TIcyDemuxer::TMeta> Metas;
};

// The body as the protocol defines it, walked byte by byte.
TSplit Walk(const std::string& body, std::size_t interval) {
    TSplit out;
    if (interval == 0) {
        out.Audio = body;
        return out;
    }
    std::size_t i = 0;
    while (i < body.size()) {
        const std::size_t audio = std::min(interval, body.size() - i);
        out.Audio.append(body, i, audio);
        i += audio;
        if (audio < interval || i >= body.size())
            break;
        const std::size_t length = static_cast<unsigned char>(body[i++]) * 16u;
        if (i + length > body.size())
            break; // the block is not complete yet
        std::string text = body.substr(i, length);
        i += length;
        text.resize(std::min(text.size(), text.find('\0')));
        if (!text.empty())
            out.Metas.push_back({text, out.Audio.size()});
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    // Small intervals reach the metadata often; the largest real ones are a few ten thousand.
    const std::size_t interval = (data[0] | (data[1] << 8)) % 4097;
    const std::size_t piece = 1 + data[2] % 64;
    const std::string body(reinterpret_cast<const char*>(data + 3), size - 3);

    TSplit whole;
    TIcyDemuxer once(interval);
    once.Feed(body.data(), body.size(), whole.Audio, whole.Metas);

    TSplit pieces;
    TIcyDemuxer demuxer;
    demuxer.Reset(interval);
    for (std::size_t i = 0, n = piece; i < body.size(); i += n, n = n % 7 + piece) {
        const std::size_t length = std::min(n, body.size() - i);
        demuxer.Feed(body.data() + i, length, pieces.Audio, pieces.Metas);
    }

    const TSplit expected = Walk(body, interval);
    for (const TSplit* got : {&whole, &pieces}) {
        FUZZ_CHECK(got->Audio == expected.Audio, "audio bytes differ");
        FUZZ_CHECK(got->Metas.size() == expected.Metas.size(), "metadata blocks differ in number");
        for (std::size_t m = 0; m < expected.Metas.size(); ++m) {
            FUZZ_CHECK(got->Metas[m].Text == expected.Metas[m].Text, "metadata text differs");
            FUZZ_CHECK(got->Metas[m].AudioOffset == expected.Metas[m].AudioOffset,
                       "metadata offset differs");
        }
    }
    FUZZ_CHECK(once.AudioBytes() == expected.Audio.size(), "audio count wrong");
    FUZZ_CHECK(demuxer.AudioBytes() == expected.Audio.size(), "audio count wrong in pieces");
    return 0;
}
