/*
 * Splits an ICY stream body into audio and metadata texts, and builds the tag texts and header
 * lookups around it. Feed is a state machine whose state (FUntilMeta, FExpectLength, FInMeta,
 * FMetaLeft, FMeta) persists between calls, so a chunk may end anywhere: inside audio, on the
 * length byte, or inside a metadata block. Audio runs of FInterval bytes alternate with one length
 * byte and its metadata block.
 */
#include "bassIcy.h"

#include <algorithm>
#include <cctype>

namespace bassimpl {

// Replaces the whole state, so the audio byte count and any half-read metadata block are dropped
// too.
void TIcyDemuxer::Reset(std::size_t metaInterval) {
    *this = TIcyDemuxer(metaInterval);
}

void TIcyDemuxer::Feed(const char* data, std::size_t length, std::string& audio,
                       std::vector<TMeta>& metas) {
    if (FInterval == 0) {
        audio.append(data, length);
        FAudioBytes += length;
        return;
    }
    std::size_t i = 0;
    while (i < length) {
        if (FExpectLength) {
            // The length byte counts 16-byte units: a byte of 2 means 32 bytes of text follow, and
            // at most 255 * 16 = 4080.
            FMetaLeft = static_cast<unsigned char>(data[i++]) * 16u;
            FExpectLength = false;
            FMeta.clear();
            FInMeta = FMetaLeft > 0;
            // A zero length means no block, so the next audio run starts right away.
            if (!FInMeta)
                FUntilMeta = FInterval;
            continue;
        }
        if (FInMeta) {
            // A block split across calls is collected in FMeta until FMetaLeft reaches zero.
            std::size_t n = std::min(FMetaLeft, length - i);
            FMeta.append(data + i, n);
            i += n;
            FMetaLeft -= n;
            if (FMetaLeft == 0) {
                FInMeta = false;
                FUntilMeta = FInterval;
                // Cutting at the first NUL drops the padding; a block of only NULs becomes empty
                // and is not reported.
                std::size_t end = FMeta.find('\0');
                if (end != std::string::npos)
                    FMeta.resize(end);
                if (!FMeta.empty())
                    metas.push_back({FMeta, FAudioBytes});
            }
            continue;
        }
        std::size_t n = std::min(FUntilMeta, length - i);
        audio.append(data + i, n);
        FAudioBytes += n;
        i += n;
        FUntilMeta -= n;
        // After exactly FInterval audio bytes, the next byte is a length byte.
        if (FUntilMeta == 0)
            FExpectLength = true;
    }
}

std::string BuildIcyMetaText(const std::string& title, const std::string& url) {
    std::string text = "StreamTitle='" + title + "';";
    if (!url.empty())
        text += "StreamUrl='" + url + "';";
    return text;
}

// For {"a", "b"} this gives "a\0b\0\0"; an empty list gives a single "\0".
std::string JoinTagList(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& t : texts) {
        joined += t;
        joined += '\0';
    }
    joined += '\0';
    return joined;
}

static bool StartsWithNoCase(const std::string& s, const char* prefix) {
    // Only `s` is lowered, so `prefix` must be given in lower case.
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

std::vector<std::string> HeaderTexts(const THeaderList& headers, bool icyOnly) {
    std::vector<std::string> texts;
    for (const auto& [name, value] : headers)
        if (!icyOnly || StartsWithNoCase(name, "icy-"))
            texts.push_back(name + ": " + value);
    return texts;
}

std::string HeaderValue(const THeaderList& headers, const std::string& name) {
    // The first header whose name matches is returned; later duplicates are ignored.
    for (const auto& [n, v] : headers)
        if (n.size() == name.size() &&
            std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return v;
    return {};
}

} // namespace bassimpl
