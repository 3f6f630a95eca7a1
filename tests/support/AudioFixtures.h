#pragma once
// Audio files made by the test build (ffmpeg, see tests/support/CMakeLists.txt): four seconds
// of a 440 Hz tone, louder on the left (0.8 of full scale) than on the right (0.2), in several
// formats, and three seconds of silence.
//   "tone.mp3" (128 kbit/s), "tone.aac" (ADTS), "tone.ogg" (Vorbis), "tone.opus" (Ogg Opus),
//   "tone.flac", "tone.wma" (ASF), "silence.mp3"

#include <string>

namespace testsupport {

// The full path of a fixture file.
std::string FixturePath(const std::string& name);
// The contents of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

} // namespace testsupport
