#pragma once
// Settings of the player's own that go beyond the classic option groups: desktop integration
// (notifications, sleep timer), recording and the songs heard. They live in a section of their own,
// written after all the other groups, so an options file from before them loads unchanged.
// Threading: main thread, like every option group.

#include "clsSettings.h"
#include "glbDecl.h"

#include <QString>

#include <algorithm>

class TExtraOptions final : public TOptions {
    Q_OBJECT
    // Desktop notifications when the stream title changes.
    Q_PROPERTY(bool Notifications READ Notifications WRITE SetNotifications)
    // The sleep timer's last choice in minutes: 0 (off), 15, 30, 60 or 90.
    Q_PROPERTY(int SleepTimerMinutes READ SleepTimerMinutes WRITE SetSleepTimerMinutes)
    // Where recordings go; empty means the music folder's "Quorvanel Radio" folder.
    Q_PROPERTY(QString RecordingFolder READ RecordingFolder WRITE SetRecordingFolder)
    // A recording stops by itself when the disk has less than this many MiB free.
    Q_PROPERTY(
        int RecordingDiskReserveMB READ RecordingDiskReserveMB WRITE SetRecordingDiskReserveMB)
    // Keep the first and last song of a recording (marked " (partial)") instead of dropping them.
    Q_PROPERTY(bool RecordingKeepPartial READ RecordingKeepPartial WRITE SetRecordingKeepPartial)
    // Songs heard are kept this many days (liked ones for ever).
    Q_PROPERTY(int SongsHeardDays READ SongsHeardDays WRITE SetSongsHeardDays)
    // At most this many songs heard are kept; the oldest that are not liked go first.
    Q_PROPERTY(int SongsHeardMaxEntries READ SongsHeardMaxEntries WRITE SetSongsHeardMaxEntries)
    // The web search of "Search the Web": "%s" stands for the words searched for.
    Q_PROPERTY(QString SongSearchAddress READ SongSearchAddress WRITE SetSongSearchAddress)
    // The wake-up alarm: on or off, its time ("hh:mm"), the days it rings on (ISO numbers, 1
    // Monday to 7 Sunday, comma-separated; empty: once), the station (0: the last played), the
    // volume it rises to (percent) over the ramp (minutes), the snooze (minutes), keeping the
    // computer awake while it is set, and when it was set (a once alarm rings the first time
    // after that).
    Q_PROPERTY(bool AlarmEnabled READ AlarmEnabled WRITE SetAlarmEnabled)
    Q_PROPERTY(QString AlarmTime READ AlarmTime WRITE SetAlarmTime)
    Q_PROPERTY(QString AlarmDays READ AlarmDays WRITE SetAlarmDays)
    Q_PROPERTY(int AlarmStation READ AlarmStation WRITE SetAlarmStation)
    Q_PROPERTY(int AlarmVolume READ AlarmVolume WRITE SetAlarmVolume)
    Q_PROPERTY(int AlarmRampMinutes READ AlarmRampMinutes WRITE SetAlarmRampMinutes)
    Q_PROPERTY(int AlarmSnoozeMinutes READ AlarmSnoozeMinutes WRITE SetAlarmSnoozeMinutes)
    Q_PROPERTY(bool AlarmKeepAwake READ AlarmKeepAwake WRITE SetAlarmKeepAwake)
    Q_PROPERTY(QString AlarmSetAt READ AlarmSetAt WRITE SetAlarmSetAt)
    // The equalizer: on or off, one setting for all stations or one per station, the setting
    // used for all (or stations without their own), the user's presets and the stations' own
    // settings, in the equalizer's text form.
    Q_PROPERTY(bool EqualizerEnabled READ EqualizerEnabled WRITE SetEqualizerEnabled)
    Q_PROPERTY(bool EqualizerPerStation READ EqualizerPerStation WRITE SetEqualizerPerStation)
    Q_PROPERTY(QString EqualizerSetting READ EqualizerSetting WRITE SetEqualizerSetting)
    Q_PROPERTY(QString EqualizerPresets READ EqualizerPresets WRITE SetEqualizerPresets)
    Q_PROPERTY(QString EqualizerStations READ EqualizerStations WRITE SetEqualizerStations)
    // Browse Stations lists genres, countries and languages by name instead of by count.
    Q_PROPERTY(bool BrowseSortByName READ BrowseSortByName WRITE SetBrowseSortByName)
    // The Preferences page shown last (its name); the window opens on it.
    Q_PROPERTY(QString PreferencesPage READ PreferencesPage WRITE SetPreferencesPage)
    // Base addresses of the station directory's servers, separated by commas; empty: found
    // through the DNS.
    Q_PROPERTY(QString DirectoryServers READ DirectoryServers WRITE SetDirectoryServers)
    // The directory server that answered last (shown in Preferences).
    Q_PROPERTY(QString DirectoryLastServer READ DirectoryLastServer WRITE SetDirectoryLastServer)
    // When the catalogue was last brought up to date from the directory (ISO 8601, local time).
    Q_PROPERTY(QString DirectoryLastUpdate READ DirectoryLastUpdate WRITE SetDirectoryLastUpdate)
    // Updates also add the directory's stations the catalogue does not have.
    Q_PROPERTY(bool DirectoryAddNew READ DirectoryAddNew WRITE SetDirectoryAddNew)
    // The language of the user interface: empty follows the desktop, "English" keeps the
    // program's own texts, else a code such as "de" or "pt_BR" (from the next start).
    Q_PROPERTY(QString Language READ Language WRITE SetLanguage)
public:
    explicit TExtraOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    bool Notifications() const { return FNotifications; }
    void SetNotifications(bool v) { FNotifications = v; }
    Integer SleepTimerMinutes() const { return FSleepTimerMinutes; }
    void SetSleepTimerMinutes(Integer v); // one of 0, 15, 30, 60, 90; others become 0
    QString RecordingFolder() const { return FRecordingFolder; }
    void SetRecordingFolder(const QString& v) { FRecordingFolder = v; }
    Integer RecordingDiskReserveMB() const { return FRecordingDiskReserveMB; }
    void SetRecordingDiskReserveMB(Integer v); // 0 to 1048576
    bool RecordingKeepPartial() const { return FRecordingKeepPartial; }
    void SetRecordingKeepPartial(bool v) { FRecordingKeepPartial = v; }
    Integer SongsHeardDays() const { return FSongsHeardDays; }
    void SetSongsHeardDays(Integer v); // 1 to 36500
    Integer SongsHeardMaxEntries() const { return FSongsHeardMaxEntries; }
    void SetSongsHeardMaxEntries(Integer v); // 100 to 1000000
    QString SongSearchAddress() const { return FSongSearchAddress; }
    void SetSongSearchAddress(const QString& v); // empty: the default
    static QString DefaultSongSearchAddress();
    bool AlarmEnabled() const { return FAlarmEnabled; }
    void SetAlarmEnabled(bool v) { FAlarmEnabled = v; }
    QString AlarmTime() const { return FAlarmTime; }
    void SetAlarmTime(const QString& v) { FAlarmTime = v; }
    QString AlarmDays() const { return FAlarmDays; }
    void SetAlarmDays(const QString& v) { FAlarmDays = v; }
    Integer AlarmStation() const { return FAlarmStation; }
    void SetAlarmStation(Integer v) { FAlarmStation = v; }
    Integer AlarmVolume() const { return FAlarmVolume; }
    void SetAlarmVolume(Integer v) { FAlarmVolume = std::clamp(v, 1, 100); }
    Integer AlarmRampMinutes() const { return FAlarmRampMinutes; }
    void SetAlarmRampMinutes(Integer v) { FAlarmRampMinutes = std::clamp(v, 0, 10); }
    Integer AlarmSnoozeMinutes() const { return FAlarmSnoozeMinutes; }
    void SetAlarmSnoozeMinutes(Integer v) { FAlarmSnoozeMinutes = std::clamp(v, 1, 60); }
    bool AlarmKeepAwake() const { return FAlarmKeepAwake; }
    void SetAlarmKeepAwake(bool v) { FAlarmKeepAwake = v; }
    QString AlarmSetAt() const { return FAlarmSetAt; }
    void SetAlarmSetAt(const QString& v) { FAlarmSetAt = v; }
    bool EqualizerEnabled() const { return FEqualizerEnabled; }
    void SetEqualizerEnabled(bool v) { FEqualizerEnabled = v; }
    bool EqualizerPerStation() const { return FEqualizerPerStation; }
    void SetEqualizerPerStation(bool v) { FEqualizerPerStation = v; }
    QString EqualizerSetting() const { return FEqualizerSetting; }
    void SetEqualizerSetting(const QString& v) { FEqualizerSetting = v; }
    QString EqualizerPresets() const { return FEqualizerPresets; }
    void SetEqualizerPresets(const QString& v) { FEqualizerPresets = v; }
    QString EqualizerStations() const { return FEqualizerStations; }
    void SetEqualizerStations(const QString& v) { FEqualizerStations = v; }
    bool BrowseSortByName() const { return FBrowseSortByName; }
    void SetBrowseSortByName(bool v) { FBrowseSortByName = v; }
    QString PreferencesPage() const { return FPreferencesPage; }
    void SetPreferencesPage(const QString& v) { FPreferencesPage = v; }
    QString DirectoryServers() const { return FDirectoryServers; }
    void SetDirectoryServers(const QString& v) { FDirectoryServers = v; }
    QString DirectoryLastServer() const { return FDirectoryLastServer; }
    void SetDirectoryLastServer(const QString& v) { FDirectoryLastServer = v; }
    QString DirectoryLastUpdate() const { return FDirectoryLastUpdate; }
    void SetDirectoryLastUpdate(const QString& v) { FDirectoryLastUpdate = v; }
    bool DirectoryAddNew() const { return FDirectoryAddNew; }
    void SetDirectoryAddNew(bool v) { FDirectoryAddNew = v; }
    QString Language() const { return FLanguage; }
    void SetLanguage(const QString& v) { FLanguage = v.trimmed(); }

private:
    bool FNotifications = true;
    Integer FSleepTimerMinutes = 0;
    QString FRecordingFolder;
    Integer FRecordingDiskReserveMB = 500;
    bool FRecordingKeepPartial = true;
    Integer FSongsHeardDays = 90;
    Integer FSongsHeardMaxEntries = 50000;
    QString FSongSearchAddress;
    bool FAlarmEnabled = false;
    QString FAlarmTime;
    QString FAlarmDays;
    Integer FAlarmStation = 0;
    Integer FAlarmVolume = 50;
    Integer FAlarmRampMinutes = 2;
    Integer FAlarmSnoozeMinutes = 9;
    bool FAlarmKeepAwake = false;
    QString FAlarmSetAt;
    bool FEqualizerEnabled = false;
    bool FEqualizerPerStation = false;
    QString FEqualizerSetting;
    QString FEqualizerPresets;
    QString FEqualizerStations;
    bool FBrowseSortByName = false;
    QString FPreferencesPage;
    QString FDirectoryServers;
    QString FDirectoryLastServer;
    QString FDirectoryLastUpdate;
    bool FDirectoryAddNew = false;
    QString FLanguage;
};
