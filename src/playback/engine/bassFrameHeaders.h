#pragma once
// Frame headers of the compressed formats the engine recognises by their bytes: MPEG audio
// (layers II and III) and ADTS (AAC). Used to confirm a stream's announced format and to cut
// recordings at frame boundaries.

#include <cstddef>

// The length of the MPEG audio frame whose header starts at `p` (`n` bytes available); 0 when
// no valid header starts there.
std::size_t MpegFrameLength(const unsigned char* p, std::size_t n);
// The length of the ADTS frame whose header starts at `p` (`n` bytes available); 0 when none.
std::size_t AdtsFrameLength(const unsigned char* p, std::size_t n);
