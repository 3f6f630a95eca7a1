#pragma once
// Milestones of opening and playing a stream (connected, first response and body bytes,
// pipeline built, caps known, first buffers, preroll, play), written to GStreamer's debug log
// under the category "qvstream", so that they share one clock with GStreamer's own messages
// (GST_DEBUG=qvstream:4,...).
// Threading: any thread.

#include <gst/gst.h>

namespace bassimpl {

GstDebugCategory* TraceCategory();

} // namespace bassimpl

#define BASS_TRACE(...) GST_CAT_INFO(::bassimpl::TraceCategory(), __VA_ARGS__)
