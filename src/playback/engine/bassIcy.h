#pragma once
// ICY (Shoutcast/Icecast) metadata: splitting a body into audio and metadata blocks, and the
// texts the tag functions return.
// Threading: plain values; each object is used by one thread at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bassimpl {

using THeaderList = std::vector<std::pair<std::string, std::string>>;

// Splits a body with interleaved metadata (every `metaInterval` audio bytes a length byte n and
// n * 16 bytes of text padded with NULs). Interval 0: everything is audio.
class TIcyDemuxer {
public:
    struct TMeta {
        std::string Text;          // without the NUL padding
        std::uint64_t AudioOffset; // audio bytes that came before it
    };

    explicit TIcyDemuxer(std::size_t metaInterval = 0)
        : FInterval(metaInterval), FUntilMeta(metaInterval) {}
    void Reset(std::size_t metaInterval);
    // Appends the audio of `data` to `audio` and each completed non-empty metadata text to
    // `metas`.
    void Feed(const char* data, std::size_t length, std::string& audio, std::vector<TMeta>& metas);
    std::uint64_t AudioBytes() const { return FAudioBytes; }

private:
    std::size_t FInterval;
    std::size_t FUntilMeta; // audio bytes left before the next length byte
    bool FInMeta = false;
    bool FExpectLength = false;
    std::size_t FMetaLeft = 0;
    std::string FMeta;
    std::uint64_t FAudioBytes = 0;
};

// "StreamTitle='<title>';" plus "StreamUrl='<url>';" when a url is given: the form a server
// sends, rebuilt for sources that deliver only the parsed title.
std::string BuildIcyMetaText(const std::string& title, const std::string& url = {});

// The texts of a tag list: each zero-terminated, the list ended by an empty text.
std::string JoinTagList(const std::vector<std::string>& texts);

// "Name: value" texts of the headers; `icyOnly` keeps only names starting with "icy-".
std::vector<std::string> HeaderTexts(const THeaderList& headers, bool icyOnly);

// The value of header `name` (case-insensitive), empty when absent.
std::string HeaderValue(const THeaderList& headers, const std::string& name);

} // namespace bassimpl
