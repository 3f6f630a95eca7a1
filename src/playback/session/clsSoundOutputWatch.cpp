/*
 * Reports whether the sound output can be opened, polling only while watched. SetWatched starts
 * one probe at once and a PollMs timer. Each probe calls BASS_OutputAvailable on a detached
 * thread, which posts its answer to the message window. WindowProc handles both timer ticks and
 * answers on the window's thread. FProbing keeps at most one probe in flight. An answer that
 * arrives after unwatching, or that matches FAvailable, emits nothing.
 */
#include "clsSoundOutputWatch.h"

#include "bassApi.h"
#include "gfLogEx.h"

#include <system_error>
#include <thread>

namespace {

constexpr UINT PollTimerID = 1;
// A probe's answer: wParam 1 when the output opens, else 0.
constexpr UINT WM_SOUND_OUTPUT_PROBE = WM_USER + 320;

} // namespace

TSoundOutputWatch::TSoundOutputWatch() {
    FWindow = std::make_unique<TMessageWindow>(
        [this](UINT msg, WPARAM wParam, LPARAM lParam) { return WindowProc(msg, wParam, lParam); });
}

TSoundOutputWatch::~TSoundOutputWatch() {
    FWindow.reset(); // answers still on their way are not delivered
}

void TSoundOutputWatch::SetWatched(bool watched) {
    FWatched = watched;
    // Reset on every call, so the first positive answer of a new watch always differs and emits
    // Changed.
    FAvailable = false;
    if (!watched) {
        FWindow->KillTimer(PollTimerID);
        return;
    }
    Probe();
    if (!FWindow->SetTimer(PollTimerID, PollMs))
        Log(QStringLiteral("TSoundOutputWatch: Could not create a timer"), lvWarning);
}

void TSoundOutputWatch::Probe() {
    if (FProbing)
        return;
    const HWND window = FWindow->Handle();
    try {
        std::thread([window] {
            const bool available = BASS_OutputAvailable(ProbeTimeoutMs) != BASS_FALSE;
            PostMessage(window, WM_SOUND_OUTPUT_PROBE, available ? 1 : 0, 0);
        }).detach();
        // Set only once the thread exists; if creation throws, the flag stays false and a later
        // tick can retry.
        FProbing = true;
    } catch (const std::system_error& e) { // no thread now: the next tick tries again
        LogException(e);
    }
}

LRESULT TSoundOutputWatch::WindowProc(UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_TIMER:
        if (FWatched)
            Probe();
        break;
    case WM_SOUND_OUTPUT_PROBE: {
        // Cleared even when the watch has ended, so a later SetWatched(true) is not blocked by a
        // stale probe.
        FProbing = false;
        const bool available = wParam != 0;
        if (!FWatched || available == FAvailable)
            break;
        FAvailable = available;
        Q_EMIT Changed();
        break;
    }
    default:
        break;
    }
    return 0;
}
