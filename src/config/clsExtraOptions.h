#pragma once
// Settings of the player's own that go beyond the classic option groups: desktop integration
// (notifications, sleep timer), recording and the songs heard. They live in a section of their own,
// written after all the other groups, so an options file from before them loads unchanged.
// Threading: main thread, like every option group.

#include "clsSettings.h"
#include "glbDecl.h"

#include <QString>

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

private:
    bool FNotifications = true;
    Integer FSleepTimerMinutes = 0;
    QString FRecordingFolder;
    Integer FRecordingDiskReserveMB = 500;
    bool FRecordingKeepPartial = true;
    Integer FSongsHeardDays = 90;
    Integer FSongsHeardMaxEntries = 50000;
    QString FSongSearchAddress;
};
