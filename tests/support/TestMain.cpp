// The one test main: every test program runs inside a Qt application object, so posted
// messages, timers and the main thread behave as in the player. Programs that test widgets are
// built with QUORVANEL_TEST_WIDGETS and get a QApplication (offscreen in CTest).

#include <gtest/gtest.h>

#ifdef QUORVANEL_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#if defined(QUORVANEL_TEST_WIDGETS) && defined(__SANITIZE_ADDRESS__)
// The leak suppressions (tests/support/lsan.supp) name functions inside GLib and the desktop
// libraries, built without frame pointers: only the full unwinder sees them. Options given in
// ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=16";
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef QUORVANEL_TEST_WIDGETS
    // Without a display (test discovery at build time, a bare terminal) widgets draw offscreen
    // instead of aborting; an explicit QT_QPA_PLATFORM always wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
