#pragma once
// Tells the station directory that one of its stations is being listened to: once per play,
// after the sound has started (so it never delays the start), on a worker thread. Stations that
// did not come from the directory are not reported.
// Threading: main thread only.

#include "clsDirectoryClient.h"

#include <functional>
#include <memory>

class TStation;

class TDirectoryClickCounter {
public:
    using TSettingsSource = std::function<TDirectorySettings()>;

    explicit TDirectoryClickCounter(TSettingsSource settings = &TDirectorySettings::FromOptions);

    // The station's sound has started. True when a click was sent for it now.
    bool PlaybackStarted(TStation& station);

    // The counter of the program's player.
    static TDirectoryClickCounter& Instance();

private:
    TSettingsSource FSettings;
    std::unique_ptr<TDirectoryClient> FClient;
};
