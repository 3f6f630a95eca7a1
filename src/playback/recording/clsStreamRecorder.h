#pragma once
// Records the playing stream: taps its download (bassAudioTap) and feeds a TRecordWriter on
// the main thread; follows the station's next stream after a reconnect (a new file).
// Threading: main thread; the tap, on the download thread, only queues and posts.

#include "bassApi.h"
#include "clsRecordWriter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;
class TRecorderTap;

class TStreamRecorder : public QObject {
    Q_OBJECT
public:
    explicit TStreamRecorder(QObject* parent = nullptr);
    ~TStreamRecorder() override; // Stop()

    void SetSettings(const TRecorderSettings& settings) { FSettings = settings; }
    // Tests: how free space is measured (default: the file system's).
    void SetFreeSpaceFunction(TFreeSpaceFunc f) { FFreeSpace = std::move(f); }

    // Starts recording stream `handle` of `station`. False when it cannot be (Message() says
    // why); nothing is written then.
    bool Start(HSTREAM handle, const QString& station);
    // The station's stream was replaced (a reconnect): the recording goes on in a new file.
    bool Follow(HSTREAM handle);
    // Closes the current file cleanly and ends the recording. The message stays.
    void Stop();

    bool Active() const { return FActive; }
    HSTREAM Stream() const { return FHandle; }
    QString Station() const { return FStation; }
    // What the readout shows: the last fault or refusal; empty while all is well.
    QString Message() const { return FMessage; }
    QString CurrentFile() const;
    qint64 CurrentSize() const;
    // Every complete file of this recording (full paths).
    QStringList Files() const;

Q_SIGNALS:
    // The state, the current file, its size or the message changed.
    void Changed();

private:
    friend class TRecorderTap;
    // Takes what the tap queued, at most every kDrainMs (what arrives in between waits).
    void Drain(TRecorderTap* tap);
    void DrainNow();
    bool Attach(HSTREAM handle);
    void Detach();
    void EndWriter();

    TRecorderSettings FSettings;
    TFreeSpaceFunc FFreeSpace;
    bool FActive = false;
    HSTREAM FHandle = 0;
    QString FStation;
    QString FMessage;
    std::shared_ptr<TRecorderTap> FTap;
    std::unique_ptr<TRecordWriter> FWriter;
    QStringList FDone; // files of earlier streams of this recording
    QTimer* FDrainTimer;
    QElapsedTimer FLastDrain;
};
