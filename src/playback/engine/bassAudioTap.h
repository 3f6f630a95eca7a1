#pragma once
// A second listener on a stream's download: receives the audio exactly as it arrived (ICY
// metadata removed), the metadata texts with their places in the audio, and the end of the
// download. Used to keep what is playing on disk.
// Threading: the download thread calls every method; implementations only copy and post.

#include "bassApi.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace bassimpl {

class TAudioTap {
public:
    virtual ~TAudioTap() = default;
    // Once, first: the audio from the start of the download (up to kTapHeadBytes), so that the
    // format and its header pages are known however late the tap comes.
    virtual void Head(const std::string& head) = 0;
    // A metadata text that came after `audioOffset` bytes of audio; delivered before the audio
    // that follows it.
    virtual void Meta(const std::string& text, std::uint64_t audioOffset) = 0;
    // Audio received, starting at `offset` bytes from the start of the download.
    virtual void Audio(const char* data, std::size_t length, std::uint64_t offset) = 0;
    // The download ended (0 when complete, else an error code of the library); nothing follows.
    virtual void Ended(int code) = 0;
};

// Audio from the start of a download that is kept for a tap set later.
constexpr std::size_t kTapHeadBytes = 64 * 1024;

} // namespace bassimpl

// Our own: from now on `tap` also receives the stream's download (null removes it). Fails with
// BASS_ERROR_HANDLE for an unknown stream and BASS_ERROR_NOTAVAIL for a stream that is not an
// HTTP download of its own (e.g. HLS, played through GStreamer's sources).
BOOL BASS_StreamSetAudioTap(HSTREAM handle, std::shared_ptr<bassimpl::TAudioTap> tap);
