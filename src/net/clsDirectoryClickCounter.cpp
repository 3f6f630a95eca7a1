#include "clsDirectoryClickCounter.h"

#include "clsDirectoryStationRecord.h"

TDirectoryClickCounter::TDirectoryClickCounter(TSettingsSource settings)
    : FSettings(std::move(settings)) {}

TDirectoryClickCounter& TDirectoryClickCounter::Instance() {
    // Never destroyed: its message window must not outlive the application object's end in a
    // static destructor.
    static auto* counter = new TDirectoryClickCounter;
    return *counter;
}

bool TDirectoryClickCounter::PlaybackStarted(TStation& station) {
    auto* record = dynamic_cast<TDirectoryStationRecord*>(&station);
    if (!record || record->ClickCounted())
        return false;
    record->SetClickCounted();
    if (!FClient)
        FClient = std::make_unique<TDirectoryClient>(FSettings());
    else
        FClient->SetSettings(FSettings());
    return FClient->CountClick(record->Directory().StationUuid) != 0;
}
