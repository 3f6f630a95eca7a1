#pragma once
// GStreamer's start: done once, on the first stream or output probe rather than at the library's
// initialisation, so that a program that has not played holds none of the registry or plugins.
// Threading: any thread.

namespace bassimpl {

// Starts GStreamer and sets the decoder preferences; later calls return at once.
void EnsureGStreamer();

} // namespace bassimpl
