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
