/*
 * Adds to the main-window fixture a check for the private session bus, a cache folder under the
 * test root, and a loopback server with tone streams on "/a" to "/d". The desktop integration is
 * built on first use from the form's front end, the form, the configuration and the short clock.
 */
#include "DesktopFixture.h"

#include "EventLoop.h"

namespace desktoptest {

void DesktopTest::SetUp() {
    MainWindowTest::SetUp();
    ASSERT_FALSE(PrivateBusAddress().empty()) << "no private session bus (dbus-daemon)";
    FEnv.Set("XDG_CACHE_HOME", FRoot + QStringLiteral("home/.cache"));
    for (const char* path : {"/a", "/b", "/c", "/d"})
        FServer.RouteIcy(path, testsupport::ToneStream(std::string("Radio ") + path, 4096));
    ASSERT_TRUE(FServer.Start());
}

void DesktopTest::TearDown() {
    // It was built from Form() and Config(), so it is destroyed before the base teardown runs.
    FDesktop.reset();
    MainWindowTest::TearDown();
}

TDesktopIntegration& DesktopTest::Desktop() {
    if (!FDesktop)
        FDesktop = std::make_unique<TDesktopIntegration>(Form().Front(), Form(), Config(), FClock);
    return *FDesktop;
}

void DesktopTest::MakeLoopbackCatalogue() {
    MakeCatalogue({{1, QStringLiteral("Loopback A"), {Url("/a")}},
                   {2, QStringLiteral("Loopback B"), {Url("/b")}},
                   {3, QStringLiteral("Loopback C"), {Url("/c")}}});
}

QString DesktopTest::CurrentStationName() {
    TRadioSession* session = Form().Front().Player().CurrentSession();
    return session ? session->Station().Name() : QString();
}

} // namespace desktoptest
