#include "DesktopFixture.h"

#include "AudioFixtures.h"
#include "EventLoop.h"

namespace desktoptest {

namespace {

testsupport::IcyStream ToneStream(const std::string& name) {
    testsupport::IcyStream stream;
    stream.Name = name;
    stream.Audio = testsupport::ReadFileBytes(testsupport::FixturePath("tone.mp3"));
    stream.MetaInterval = 4096;
    return stream;
}

} // namespace

void DesktopTest::SetUp() {
    MainWindowTest::SetUp();
    ASSERT_FALSE(PrivateBusAddress().empty()) << "no private session bus (dbus-daemon)";
    FEnv.Set("XDG_CACHE_HOME", FRoot + QStringLiteral("home/.cache"));
    for (const char* path : {"/a", "/b", "/c", "/d"})
        FServer.RouteIcy(path, ToneStream(std::string("Radio ") + path));
    ASSERT_TRUE(FServer.Start());
}

void DesktopTest::TearDown() {
    FDesktop.reset();
    MainWindowTest::TearDown();
}

TDesktopIntegration& DesktopTest::Desktop() {
    if (!FDesktop)
        FDesktop = std::make_unique<TDesktopIntegration>(Form(), Config(), FClock);
    return *FDesktop;
}

void DesktopTest::MakeLoopbackCatalogue() {
    MakeCatalogue({{1, QStringLiteral("Loopback A"), {Url("/a")}},
                   {2, QStringLiteral("Loopback B"), {Url("/b")}},
                   {3, QStringLiteral("Loopback C"), {Url("/c")}}});
}

bool DesktopTest::WaitForState(TRadioPlayerState state, int ms) {
    return testsupport::WaitUntil([&] { return Form().RadioPlayer().State() == state; }, ms);
}

bool DesktopTest::PlayAndWait(Cardinal uid) {
    Form().PlayStationByUID(uid, true);
    return testsupport::WaitUntil(
        [&] {
            TRadioSession* session = Form().RadioPlayer().CurrentSession();
            return Form().RadioPlayer().State() == rpsPlaying && session &&
                   session->Station().UID() == uid;
        },
        15000);
}

QString DesktopTest::CurrentStationName() {
    TRadioSession* session = Form().RadioPlayer().CurrentSession();
    return session ? session->Station().Name() : QString();
}

} // namespace desktoptest
