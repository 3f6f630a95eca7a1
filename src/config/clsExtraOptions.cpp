#include "clsExtraOptions.h"

#include <algorithm>

void TExtraOptions::Reset() {
    FNotifications = true;
    FSleepTimerMinutes = 0;
    FRecordingFolder.clear();
    FRecordingDiskReserveMB = 500;
    FRecordingKeepPartial = true;
    FDirectoryServers.clear();
    FDirectoryLastServer.clear();
    FDirectoryLastUpdate.clear();
    FDirectoryAddNew = false;
}

void TExtraOptions::SetSleepTimerMinutes(Integer v) {
    constexpr Integer choices[] = {0, 15, 30, 60, 90};
    FSleepTimerMinutes =
        std::find(std::begin(choices), std::end(choices), v) != std::end(choices) ? v : 0;
}

void TExtraOptions::SetRecordingDiskReserveMB(Integer v) {
    FRecordingDiskReserveMB = std::clamp(v, 0, 1048576);
}
