#pragma once
// The main window with the desktop integration on the private bus, a loopback radio server with
// streams "/a" to "/d" (the first three in the catalogue) and a short sleep-timer clock.

#include "DesktopTestSupport.h"
#include "LoopbackHttpServer.h"
#include "MainWindowSupport.h"
#include "clsDesktopIntegration.h"

#include <memory>

namespace desktoptest {

class DesktopTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The integration for Form(), created on first use.
    TDesktopIntegration& Desktop();
    QString Url(const char* path) const { return QString::fromStdString(FServer.Url(path)); }
    // The catalogue with "Loopback A", "B" and "C" (UIDs 1, 2, 3) on the server's streams.
    void MakeLoopbackCatalogue();
    // The name of the current session's station; empty without one.
    QString CurrentStationName();

    TSleepTimerClock FClock{400, 200, 20}; // a "minute" of 0.4 s, a fade of 0.2 s
    testsupport::LoopbackHttpServer FServer;
    std::unique_ptr<TDesktopIntegration> FDesktop;
};

} // namespace desktoptest
