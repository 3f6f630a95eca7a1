// After the last test of the program, GStreamer is shut down when it was started, so that its
// leak tracer (GST_TRACERS=leaks) reports every object still alive.

#include <gst/gst.h>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// LeakSanitizer's suppressions (tests/support/lsan.supp) name functions inside GLib and
// GStreamer, which are built without frame pointers: only the full unwinder sees them. Options
// given in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=16";
}
#endif

namespace {

class GstShutdown : public ::testing::Environment {
public:
    void TearDown() override {
        if (gst_is_initialized())
            gst_deinit();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new GstShutdown);

} // namespace

// Run only by the check of the leak tracer run itself (see CMakeLists.txt): an element that is
// never released must make that run fail.
TEST(GstLeakCheck, DISABLED_LeavesAnElementAlive) {
    ASSERT_TRUE(gst_init_check(nullptr, nullptr, nullptr));
    gst_object_ref_sink(gst_element_factory_make("fakesink", "left-alive-on-purpose"));
}
