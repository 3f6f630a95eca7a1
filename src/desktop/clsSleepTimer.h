#pragma once
// The sleep timer: after the chosen number of minutes playback stops by itself. During the last
// seconds the stream's volume fades out; after the stop it is restored for the next play, and
// cancelling restores it at once. The clock's units are injectable so that tests run it in
// milliseconds.
// Threading: main thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

struct TSleepTimerClock {
    int MinuteMs = 60000; // one minute
    int FadeMs = 10000;   // the fade before the stop
    int FadeStepMs = 250; // how often the fade lowers the volume
};

class TSleepTimer : public QObject {
    Q_OBJECT
public:
    // The choices offered, in minutes; 0 is off.
    static const QList<int>& Choices();

    explicit TSleepTimer(TSleepTimerClock clock = {}, QObject* parent = nullptr);

    // Starts (or restarts) the timer for `minutes`; 0 cancels it.
    void Start(int minutes);
    // Stops the timer; a fade in progress is undone.
    void Cancel();

    bool IsActive() const { return FMinutes > 0; }
    // The running choice; 0 when off.
    int Minutes() const { return FMinutes; }
    // Milliseconds until playback stops; 0 when off.
    qint64 RemainingMs() const;
    // The remaining time as "m:ss" (or "h:mm:ss" from an hour on).
    QString RemainingText() const;

    // The stream's volume as a factor of its normal volume (1.0 normal, 0.0 silent).
    std::function<void(double factor)> OnFade;
    // The time is up: stop playback.
    std::function<void()> OnExpired;

Q_SIGNALS:
    // The choice changed (started, cancelled or run out).
    void Changed(int minutes);

private:
    void Tick();
    void Finish(bool expired);

    TSleepTimerClock FClock;
    int FMinutes = 0;
    qint64 FDurationMs = 0;
    bool FFading = false;
    QElapsedTimer FElapsed;
    QTimer FTimer;
};
