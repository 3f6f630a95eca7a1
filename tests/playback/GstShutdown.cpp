// After the last test of the program, GStreamer is shut down when it was started, so that its
// leak tracer (GST_TRACERS=leaks) reports every object still alive.

#include <gst/gst.h>
#include <gtest/gtest.h>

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
