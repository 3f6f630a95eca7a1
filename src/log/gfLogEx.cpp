/*
 * Turns log calls from any thread into packets and delivers them on the main thread to the
 * receivers that one dispatcher owns. AddLogReceiver creates the dispatcher lazily and publishes
 * its window handle. Log reads that handle, dispatches at once on the main thread and otherwise
 * posts the packet to the window, whose handler adopts and dispatches it. FreeLogDispatcher clears
 * the handle before deleting, so later log calls return at once.
 */
#include "gfLogEx.h"

#include "Format.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

// The log packets other threads post to the dispatcher's window.
constexpr UINT WM_LOG_PACKET = WM_USER + 4000;

TAtomicCounter PacketSerial;
TAtomicCounter ReceiverSerial;

// The dispatcher (main thread) and its window handle (read by every thread).
TLogDispatcher* GDispatcher = nullptr;
// Zero while there is no dispatcher; every log function checks it first.
std::atomic<HWND> GDispatcherWindow{0};

bool OnMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application instance no thread counts as the main one, so Log posts.
    return app && QThread::currentThread() == app->thread();
}

} // namespace

QString LogLevelName(TLogLevel level) {
    switch (level) {
    case lvDebug:
        return QStringLiteral("debug");
    case lvNotice:
        return QStringLiteral("notice");
    case lvWarning:
        return QStringLiteral("warning");
    case lvError:
        return QStringLiteral("error");
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------
// TLogMsgPacket

TLogMsgPacket::TLogMsgPacket(TLogLevel level, const QString& text, const QString& filter,
                             const QDateTime& timestamp)
    : FLevel(level), FID(static_cast<Integer>(PacketSerial.Next())), FTimestamp(timestamp),
      FText(text), FFilter(filter) {}

std::unique_ptr<TLogMsgPacket> TLogMsgPacket::CreateFrom(const TLogMsgPacket& packet) {
    // The private default constructor takes no serial number, so the copy keeps the original's ID.
    std::unique_ptr<TLogMsgPacket> copy(new TLogMsgPacket());
    *copy = packet;
    return copy;
}

// ---------------------------------------------------------------------------------------------
// TLogReceiver

TLogReceiver::TLogReceiver()
    : FRcvID(static_cast<Integer>(ReceiverSerial.Next())),
      FFormatter(std::make_unique<TNullFormatter>()) {}

TLogReceiver::~TLogReceiver() = default;

void TLogReceiver::SetEnabled(bool enabled) {
    if (FEnabled == enabled)
        return;
    FEnabled = enabled;
    EnabledChanged();
}

void TLogReceiver::SetMinLevel(TLogLevel level) {
    if (FMinLevel == level)
        return;
    FMinLevel = level;
    MinLevelChanged();
}

void TLogReceiver::SetFormatter(std::unique_ptr<TLogFormatter> formatter) {
    // A null formatter is replaced so that Formatter() always has an object to return.
    FFormatter = formatter ? std::move(formatter) : std::make_unique<TNullFormatter>();
}

void TLogReceiver::AddFilter(const QString& filter) {
    if (!FFilters.contains(filter, Qt::CaseInsensitive))
        FFilters.append(filter);
}

void TLogReceiver::Initialize() {
    if (FInitialized)
        return;
    DoInitializeReceiver();
    // Set only after success, so an initialisation that throws leaves the receiver rejecting
    // packets, and a later call tries again.
    FInitialized = true;
}

void TLogReceiver::Finalize() {
    if (FFinalized)
        return;
    try {
        DoFinalizeReceiver();
    } catch (...) {
        // Marked finished and disabled even when finalisation throws, so it never runs twice.
        FFinalized = true;
        FEnabled = false;
        throw;
    }
    FFinalized = true;
    FEnabled = false;
}

bool TLogReceiver::AcceptsPacket(const TLogMsgPacket* packet) const {
    // An empty filter list accepts every packet; otherwise the packet's filter must match one
    // entry, ignoring case.
    return FEnabled && FInitialized && packet && packet->Level() >= FMinLevel &&
           (FFilters.isEmpty() || FFilters.contains(packet->Filter(), Qt::CaseInsensitive));
}

void TLogReceiver::ReceiveMsgPacket(const TLogMsgPacket& packet) {
    if (!AcceptsPacket(&packet))
        return;
    try {
        DoReceivePacket(packet);
        FConsecutiveExceptions = 0;
        return;
    } catch (const std::exception& e) {
        FLastExceptionMsg = ExceptionMessage(e);
    } catch (...) {
        FLastExceptionMsg = QStringLiteral("Unknown error");
    }
    ++FConsecutiveExceptions;
    // Three failures in a row keep it enabled and the fourth disables it; a success in between
    // resets the count. SetEnabled does not reset the count, so after re-enabling, the next
    // failure disables it again.
    if (FConsecutiveExceptions > 3)
        FEnabled = false; // directly: no EnabledChanged
}

// ---------------------------------------------------------------------------------------------
// TLogDispatcher

TLogDispatcher::TLogDispatcher()
    : FWindow(std::make_unique<TMessageWindow>([this](UINT msg, WPARAM wParam, LPARAM lParam) {
          // Only posts from Log, marked by wParam 1, carry an owned packet; other messages are
          // left unhandled.
          if (msg != WM_LOG_PACKET || wParam != 1)
              return LRESULT(0);
          // Adopted before dispatching, so the packet is freed when the handler returns.
          const std::unique_ptr<TLogMsgPacket> packet = AdoptLParam<TLogMsgPacket>(lParam);
          DispatchPacket(*packet);
          return LRESULT(1);
      })) {}

TLogDispatcher::~TLogDispatcher() {
    // The window goes first, so queued packets cannot reach receivers that are being finalised.
    FWindow.reset();
    for (auto& receiver : FReceivers) {
        try {
            receiver->Finalize();
        } catch (...) {
            // the receiver goes all the same
        }
    }
    FReceivers.clear();
}

HWND TLogDispatcher::WindowHandle() const {
    return FWindow ? FWindow->Handle() : 0;
}

bool TLogDispatcher::Contains(const TLogReceiver* receiver) const {
    return std::any_of(FReceivers.begin(), FReceivers.end(),
                       [receiver](const auto& r) { return r.get() == receiver; });
}

void TLogDispatcher::AddReceiver(std::unique_ptr<TLogReceiver> receiver) {
    // For a receiver already listed, the caller's pointer and the list's point to the same object,
    // so it is released rather than deleted a second time.
    if (!receiver || Contains(receiver.get())) {
        (void)receiver.release(); // already owned by the list
        return;
    }
    FReceivers.push_back(std::move(receiver));
}

void TLogDispatcher::RemoveReceiver(TLogReceiver* receiver) {
    const auto it = std::find_if(FReceivers.begin(), FReceivers.end(),
                                 [receiver](const auto& r) { return r.get() == receiver; });
    if (it == FReceivers.end())
        return;
    // Taken out of the list before finalising; `owned` frees it even when Finalize throws.
    std::unique_ptr<TLogReceiver> owned = std::move(*it);
    FReceivers.erase(it);
    try {
        owned->Finalize();
    } catch (...) {
        // removed and freed all the same
    }
}

void TLogDispatcher::ActivateAllReceivers() {
    for (auto& receiver : FReceivers)
        receiver->SetEnabled(true);
}

void TLogDispatcher::DeactivateAllReceivers() {
    for (auto& receiver : FReceivers)
        receiver->SetEnabled(false);
}

void TLogDispatcher::FinalizeAllReceivers() {
    for (auto& receiver : FReceivers) {
        try {
            receiver->Finalize();
        } catch (...) {
            // the others are finalised all the same
        }
    }
}

// The size is read again each round, so a receiver added during dispatch also gets this packet.
void TLogDispatcher::DispatchPacket(const TLogMsgPacket& packet) {
    // by index: a receiver may be removed while the packet travels
    for (std::size_t i = 0; i < FReceivers.size(); ++i)
        FReceivers[i]->ReceiveMsgPacket(packet);
}

// ---------------------------------------------------------------------------------------------
// Process-wide functions

TLogDispatcher* LogDispatcher() {
    return GDispatcher;
}

TLogReceiver* AddLogReceiver(std::unique_ptr<TLogReceiver> receiver) {
    if (!GDispatcher) {
        GDispatcher = new TLogDispatcher();
        // Publishing the handle is what lets Log start delivering.
        GDispatcherWindow.store(GDispatcher->WindowHandle());
    }
    TLogReceiver* raw = receiver.get();
    if (GDispatcher->Contains(raw)) {
        (void)receiver.release();
        return raw;
    }
    receiver->Initialize(); // on failure the unique_ptr frees it
    GDispatcher->AddReceiver(std::move(receiver));
    return raw;
}

void RemoveLogReceiver(TLogReceiver* receiver) {
    if (GDispatcher)
        GDispatcher->RemoveReceiver(receiver);
}

void FreeLogDispatcher() {
    // Cleared before the delete, so from now on log calls on other threads return without posting.
    GDispatcherWindow.store(0);
    delete GDispatcher;
    GDispatcher = nullptr;
}

void Log(const QString& text, TLogLevel level, const QString& filter) {
    const HWND window = GDispatcherWindow.load();
    if (window == 0)
        return;
    auto packet = std::make_unique<TLogMsgPacket>(level, text, filter);
    // On the main thread the packet is delivered at once and freed at the end of this scope.
    if (OnMainThread()) {
        if (GDispatcher)
            GDispatcher->DispatchPacket(*packet);
        return;
    }
    PostOwned(window, WM_LOG_PACKET, 1, packet); // dropped when the window has gone meanwhile
}

void LogFmt(const QString& format, const QVariantList& args, TLogLevel level,
            const QString& filter) {
    // Checked here as well so that nothing is formatted while logging is off.
    if (GDispatcherWindow.load() == 0)
        return;
    Log(Format(format, args), level, filter);
}

void LogBoolean(const QString& caption, bool value, TLogLevel level, const QString& filter) {
    // For example, "Ready" and true give "Ready? True".
    LogFmt(QStringLiteral("%s? %s"),
           {caption, value ? QStringLiteral("True") : QStringLiteral("False")}, level, filter);
}

void LogException(const std::exception& e, const QString& filter) {
    LogFmt(QStringLiteral("Exception [%s]: %s"), {ExceptionClassName(e), ExceptionMessage(e)},
           lvError, filter);
}
