/*
 * Gives the extra option group its defaults and keeps setter input in range. Listed values snap to
 * a choice, numbers are clamped and a blank search address falls back to the default.
 */
#include "clsExtraOptions.h"

#include <algorithm>

void TExtraOptions::Reset() {
    FNotifications = true;
    FSleepTimerMinutes = 0;
    FRecordingFolder.clear();
    FRecordingDiskReserveMB = 500;
    FRecordingKeepPartial = true;
    FSongsHeardDays = 90;
    FSongsHeardMaxEntries = 50000;
    // Reset also fills the fields that have no in-class default: the search address, the alarm
    // time and the alarm days.
    FSongSearchAddress = DefaultSongSearchAddress();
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
    FBrowseSortByName = false;
    FPreferencesPage.clear();
    FDirectoryServers.clear();
    FDirectoryLastServer.clear();
    FDirectoryLastUpdate.clear();
    FDirectoryAddNew = false;
    FLanguage.clear();
}

void TExtraOptions::SetSleepTimerMinutes(Integer v) {
    constexpr Integer choices[] = {0, 15, 30, 60, 90};
    // Only the listed choices survive: 45 becomes 0, while 30 stays 30.
    FSleepTimerMinutes =
        std::find(std::begin(choices), std::end(choices), v) != std::end(choices) ? v : 0;
}

void TExtraOptions::SetRecordingDiskReserveMB(Integer v) {
    FRecordingDiskReserveMB = std::clamp(v, 0, 1048576);
}

void TExtraOptions::SetSongsHeardDays(Integer v) {
    // For example, 0 becomes 1 and 50000 becomes 36500.
    FSongsHeardDays = std::clamp(v, 1, 36500);
}

void TExtraOptions::SetSongsHeardMaxEntries(Integer v) {
    FSongsHeardMaxEntries = std::clamp(v, 100, 1000000);
}

void TExtraOptions::SetSongSearchAddress(const QString& v) {
    // The text is trimmed first, so an address of only spaces also restores the default.
    FSongSearchAddress = v.trimmed().isEmpty() ? DefaultSongSearchAddress() : v.trimmed();
}

QString TExtraOptions::DefaultSongSearchAddress() {
    return QStringLiteral("https://duckduckgo.com/?q=%s");
}
