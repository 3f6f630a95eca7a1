#pragma once
// Settings of the player's own that go beyond the classic option groups: desktop integration
// (notifications, sleep timer) and recording. They live in a section of their own, written
// after all the other groups, so an options file from before them loads unchanged.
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
    // Base addresses of the station directory's servers, separated by commas; empty: found
    // through the DNS.
    Q_PROPERTY(QString DirectoryServers READ DirectoryServers WRITE SetDirectoryServers)
    // The directory server that answered last (shown in Preferences).
    Q_PROPERTY(QString DirectoryLastServer READ DirectoryLastServer WRITE SetDirectoryLastServer)
    // When the catalogue was last brought up to date from the directory (ISO 8601, local time).
    Q_PROPERTY(QString DirectoryLastUpdate READ DirectoryLastUpdate WRITE SetDirectoryLastUpdate)
    // Updates also add the directory's stations the catalogue does not have.
    Q_PROPERTY(bool DirectoryAddNew READ DirectoryAddNew WRITE SetDirectoryAddNew)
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
    QString DirectoryServers() const { return FDirectoryServers; }
    void SetDirectoryServers(const QString& v) { FDirectoryServers = v; }
    QString DirectoryLastServer() const { return FDirectoryLastServer; }
    void SetDirectoryLastServer(const QString& v) { FDirectoryLastServer = v; }
    QString DirectoryLastUpdate() const { return FDirectoryLastUpdate; }
    void SetDirectoryLastUpdate(const QString& v) { FDirectoryLastUpdate = v; }
    bool DirectoryAddNew() const { return FDirectoryAddNew; }
    void SetDirectoryAddNew(bool v) { FDirectoryAddNew = v; }

private:
    bool FNotifications = true;
    Integer FSleepTimerMinutes = 0;
    QString FRecordingFolder;
    Integer FRecordingDiskReserveMB = 500;
    bool FRecordingKeepPartial = true;
    QString FDirectoryServers;
    QString FDirectoryLastServer;
    QString FDirectoryLastUpdate;
    bool FDirectoryAddNew = false;
};
