/*
 * Bridges the download thread to a TRecordWriter on the main thread. TRecorderTap queues head,
 * metadata, audio and end events under a mutex, and posts one queued Drain until the queue is
 * taken. Drain allows at most one DrainNow per kDrainMs, using a single-shot timer for the
 * remainder; DrainNow replays the events in order into the writer. Start, Follow and Stop go
 * through Attach, Detach and EndWriter. Detach clears the tap's receiver before unhooking it and
 * drains what is left, and EndWriter moves the finished writer's files into FDone.
 */
#include "clsStreamRecorder.h"

#include "bassAudioTap.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <mutex>
#include <vector>

// Queues what the download thread hands over and posts one drain at a time.
class TRecorderTap final : public bassimpl::TAudioTap {
public:
    struct TEvent {
        enum Kind { Head, Meta, Audio, Ended } Type;
        std::string Data;
        std::uint64_t Offset = 0;
        int Code = 0;
    };

    explicit TRecorderTap(TStreamRecorder* receiver) : FReceiver(receiver) {}

    void Head(const std::string& head) override { Push({TEvent::Head, head, 0, 0}); }
    void Meta(const std::string& text, std::uint64_t offset) override {
        Push({TEvent::Meta, text, offset, 0});
    }
    void Audio(const char* data, std::size_t length, std::uint64_t offset) override {
        std::lock_guard lock(FMutex);
        // Audio that continues the last queued audio event is appended to it, so a burst of small
        // blocks becomes one writer call; e.g. a queued event at offset 1000 holding 500 bytes
        // takes a new block at offset 1500.
        if (!FEvents.empty() && FEvents.back().Type == TEvent::Audio &&
            FEvents.back().Offset + FEvents.back().Data.size() == offset) {
            FEvents.back().Data.append(data, length);
            return; // a drain is posted already
        }
        FEvents.push_back({TEvent::Audio, std::string(data, length), offset, 0});
        PostLocked();
    }
    void Ended(int code) override { Push({TEvent::Ended, {}, 0, code}); }

    std::vector<TEvent> Take() {
        std::lock_guard lock(FMutex);
        // FPosted is cleared under the same lock as the swap, so the first event pushed after this
        // take posts a fresh drain and no event is left without one.
        FPosted = false;
        return std::exchange(FEvents, {});
    }
    void Detach() {
        std::lock_guard lock(FMutex);
        FReceiver = nullptr;
    }

private:
    void Push(TEvent event) {
        std::lock_guard lock(FMutex);
        FEvents.push_back(std::move(event));
        PostLocked();
    }
    void PostLocked() {
        // Only one drain is in flight at a time, and none is posted once Detach has cleared the
        // receiver.
        if (FPosted || !FReceiver)
            return;
        FPosted = true;
        TStreamRecorder* receiver = FReceiver;
        // The lambda keeps the tap's raw pointer only to compare it with FTap in Drain, so a drain
        // posted by a tap that has since been replaced does nothing.
        QMetaObject::invokeMethod(
            receiver, [receiver, this] { receiver->Drain(this); }, Qt::QueuedConnection);
    }

    std::mutex FMutex;
    TStreamRecorder* FReceiver; // null once detached (under FMutex)
    std::vector<TEvent> FEvents;
    bool FPosted = false;
};

namespace {

// What goes wrong while recording is told to the listener only, in the program's language.
QString Tr(const char* text) {
    return QCoreApplication::translate("TRecording", text);
}
constexpr int kDrainMs = 200;
} // namespace

// The single-shot timer runs one deferred DrainNow when a Drain came too soon after the last one.
TStreamRecorder::TStreamRecorder(QObject* parent) : QObject(parent), FDrainTimer(new QTimer(this)) {
    FDrainTimer->setSingleShot(true);
    connect(FDrainTimer, &QTimer::timeout, this, [this] { DrainNow(); });
}

TStreamRecorder::~TStreamRecorder() {
    Detach();
    EndWriter();
}

bool TStreamRecorder::Start(HSTREAM handle, const QString& station) {
    // Stopping first closes a running recording's file; FDone is then cleared, so Files() lists
    // only the new recording.
    Stop();
    FStation = station;
    FMessage.clear();
    FDone.clear();
    FActive = Attach(handle);
    Q_EMIT Changed();
    return FActive;
}

bool TStreamRecorder::Follow(HSTREAM handle) {
    if (!FActive)
        return false;
    if (handle == FHandle)
        return true;
    // The old stream's writer is finished and its files kept in FDone, and a fresh writer is made,
    // so the new stream's head starts a new file; a failed Attach leaves its refusal as the
    // message.
    Detach();
    EndWriter();
    FActive = Attach(handle);
    if (FActive)
        FMessage.clear();
    Q_EMIT Changed();
    return FActive;
}

void TStreamRecorder::Stop() {
    Detach();
    EndWriter();
    if (FActive) {
        FActive = false;
        Q_EMIT Changed();
    }
}

bool TStreamRecorder::Attach(HSTREAM handle) {
    FHandle = handle;
    // Each attached stream gets its own writer and tap, and the writer exists before the tap can
    // post its first drain.
    FWriter = std::make_unique<TRecordWriter>(FSettings, FStation, FFreeSpace);
    FTap = std::make_shared<TRecorderTap>(this);
    if (!BASS_StreamSetAudioTap(handle, FTap)) {
        // On refusal the tap is detached before it is dropped, so nothing it may still post
        // reaches this object.
        FTap->Detach();
        FTap.reset();
        FWriter.reset();
        FHandle = 0;
        FMessage = Tr("This stream's format cannot be recorded without re-encoding");
        return false;
    }
    return true;
}

void TStreamRecorder::Detach() {
    if (!FTap)
        return;
    // The receiver is cleared before the tap is unhooked, so no new drain is posted while it is
    // being removed.
    FTap->Detach();
    BASS_StreamSetAudioTap(FHandle, nullptr); // fails quietly for a stream already freed
    // Whatever the download handed over before goes to the file.
    DrainNow();
    FTap.reset();
    FHandle = 0;
}

void TStreamRecorder::EndWriter() {
    if (!FWriter)
        return;
    FWriter->Finish();
    // FDone gathers the complete files of every stream, so Files() covers the whole recording
    // across reconnects.
    FDone << FWriter->Files();
    FWriter.reset();
}

void TStreamRecorder::Drain(TRecorderTap* tap) {
    // A drain posted by a replaced tap, or one that arrives once the writer is gone, is dropped.
    if (tap != FTap.get() || !FWriter)
        return;
    // Posted on the first event after a drain; later ones gather until the next.
    if (FLastDrain.isValid() && FLastDrain.elapsed() < kDrainMs) {
        // E.g. a Drain 150 ms after the last drain starts the timer for 50 ms. A timer that is
        // already running is left as it is, so one DrainNow covers everything queued meanwhile.
        if (!FDrainTimer->isActive())
            FDrainTimer->start(int(kDrainMs - FLastDrain.elapsed()));
        return;
    }
    DrainNow();
}

void TStreamRecorder::DrainNow() {
    FDrainTimer->stop();
    // The interval restarts even when there is nothing to take, so Drain's throttle counts from
    // the latest attempt.
    FLastDrain.start();
    TRecorderTap* tap = FTap.get();
    if (!tap || !FWriter)
        return;
    bool ended = false;
    int endCode = 0;
    // Events are replayed in the order the download produced them. The loop stops at the first
    // event that makes the writer fail, and the rest of that batch is discarded.
    for (auto& e : tap->Take()) {
        switch (e.Type) {
        case TRecorderTap::TEvent::Head:
            FWriter->Begin(e.Data);
            break;
        case TRecorderTap::TEvent::Meta:
            FWriter->Title(StreamTitleFromMeta(e.Data), e.Offset);
            break;
        case TRecorderTap::TEvent::Audio:
            FWriter->Audio(e.Data.data(), e.Data.size(), e.Offset);
            break;
        case TRecorderTap::TEvent::Ended:
            ended = true;
            endCode = e.Code;
            break;
        }
        if (FWriter->Failed())
            break;
    }
    // A write fault ends the whole recording. The tap is unhooked without a final drain, the
    // writer's complete files are kept through EndWriter, and its error becomes the message.
    if (FWriter->Failed()) {
        FMessage = FWriter->Error();
        FTap->Detach();
        BASS_StreamSetAudioTap(FHandle, nullptr);
        FTap.reset();
        FHandle = 0;
        EndWriter();
        FActive = false;
    } else if (ended) {
        // The stream broke off: its file is closed; the recording waits for the next stream.
        FWriter->Finish();
        if (endCode != BASS_ERROR_UNKNOWN) // not stopped by the player itself
            FMessage = Tr("The stream broke off; recording goes on when it reconnects");
    }
    // Changed is emitted after every drain, which also reports the growth of the current file's
    // size.
    Q_EMIT Changed();
}

QString TStreamRecorder::CurrentFile() const {
    return FWriter ? FWriter->CurrentFile() : QString();
}

qint64 TStreamRecorder::CurrentSize() const {
    return FWriter ? FWriter->CurrentSize() : 0;
}

QStringList TStreamRecorder::Files() const {
    // Earlier streams' files come first and then the current writer's, which keeps the recording's
    // order.
    QStringList files = FDone;
    if (FWriter)
        files << FWriter->Files();
    return files;
}
