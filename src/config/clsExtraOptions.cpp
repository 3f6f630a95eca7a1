#include "clsExtraOptions.h"

#include <algorithm>

void TExtraOptions::Reset() {
    FNotifications = true;
    FSleepTimerMinutes = 0;
    FRecordingFolder.clear();
    FRecordingDiskReserveMB = 500;
    FRecordingKeepPartial = true;
    FAlarmEnabled = false;
    FAlarmTime = QStringLiteral("07:00");
    FAlarmDays = QStringLiteral("1,2,3,4,5");
    FAlarmStation = 0;
    FAlarmVolume = 50;
    FAlarmRampMinutes = 2;
    FAlarmSnoozeMinutes = 9;
    FAlarmKeepAwake = false;
    FAlarmSetAt.clear();
    FEqualizerEnabled = false;
    FEqualizerPerStation = false;
    FEqualizerSetting.clear();
    FEqualizerPresets.clear();
    FEqualizerStations.clear();
}

void TExtraOptions::SetSleepTimerMinutes(Integer v) {
    constexpr Integer choices[] = {0, 15, 30, 60, 90};
    FSleepTimerMinutes =
        std::find(std::begin(choices), std::end(choices), v) != std::end(choices) ? v : 0;
}

void TExtraOptions::SetRecordingDiskReserveMB(Integer v) {
    FRecordingDiskReserveMB = std::clamp(v, 0, 1048576);
}
