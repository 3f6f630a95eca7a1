#pragma once
// Whether the sound output can be opened again, for a player waiting for it after the sound
// server went away: while watched, asks the audio library twice a second, each time on a
// short-lived thread of its own (a server that is gone answers at once, one that hangs is given
// up after ProbeTimeoutMs), and reports the answer on the main thread.
// Threading: main thread only; the probing threads only post to the watch's message window.

#include "MessageWindow.h"
#include "clsResourceWatch.h"

#include <memory>

class TSoundOutputWatch final : public TResourceWatch {
    Q_OBJECT
public:
    static constexpr UINT PollMs = 500;
    static constexpr int ProbeTimeoutMs = 1000;

    TSoundOutputWatch();
    ~TSoundOutputWatch() override; // a probe still running posts into the void
    // The last probe found the output; false from the start of each watch until one does.
    bool Available() const override { return FAvailable; }
    void SetWatched(bool watched) override;
    bool Watched() const { return FWatched; }

private:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    void Probe();

    std::unique_ptr<TMessageWindow> FWindow;
    bool FWatched = false;
    bool FProbing = false; // a probe runs; at most one at a time
    bool FAvailable = false;
};
