#include "clsDirectoryClickCounter.h"

#include "clsDirectoryStationRecord.h"

TDirectoryClickCounter::TDirectoryClickCounter(TSettingsSource settings)
    : FSettings(std::move(settings)) {}

TDirectoryClickCounter& TDirectoryClickCounter::Instance() {
    static TDirectoryClickCounter counter;
    return counter;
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
