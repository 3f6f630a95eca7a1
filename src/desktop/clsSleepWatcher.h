#pragma once
// Suspend and resume, as logind announces them on the system bus (PrepareForSleep): before the
// computer sleeps, playback stops the way the Stop command stops it, so a recording is closed
// complete; after it wakes, the station that was playing (or connecting) plays again. While
// awake, a delay lock gives the stop its moment before the computer goes to sleep.
// Threading: main thread only.

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <optional>

class TRadioFront;

class TSleepWatcher : public QObject {
    Q_OBJECT
public:
    explicit TSleepWatcher(TRadioFront& front, QDBusConnection bus = QDBusConnection::systemBus());
    ~TSleepWatcher() override;

    // Whether the signal is listened to (false without a system bus).
    bool Listening() const { return FListening; }
    // Whether the delay lock is held.
    bool HoldsDelayLock() const { return FLock.isValid(); }
    // Whether the station is to play again after waking.
    bool ResumesAfterWake() const { return FResume.has_value(); }

private Q_SLOTS:
    void PrepareForSleep(bool sleeping);

private:
    struct TResume {
        quint32 StationUID = 0; // 0: an address played directly
        QString Location;       // its address then
    };

    void TakeDelayLock();
    void Sleeping();
    void Woken();

    TRadioFront& FFront;
    QDBusConnection FBus;
    bool FListening = false;
    QDBusUnixFileDescriptor FLock;
    std::optional<TResume> FResume;
};
