/*
 * Emulates window handles and messages on Qt's event loop. Each TMessageWindow registers a private
 * QObject receiver under a fresh numeric handle in a process-wide registry. PostMessageEx looks
 * the handle up under the registry mutex and posts a TMessageEvent, whose delivery through event()
 * calls the handler, while SendMessage calls the handler directly. Window timers map window timer
 * ids to Qt timer ids, and exceptions escaping a handler go to one replaceable handler.
 * GetTickCount and TAtomicCounter are small timing and counting helpers.
 */
#include "MessageWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QThread>
#include <QTimerEvent>

#include <mutex>
#include <time.h>

namespace {

// Registered once during static initialisation, so every TMessageEvent shares one type that
// event() and removePostedEvents can match.
const QEvent::Type MessageEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// A posted message; whatever it carries is disposed of when it is destroyed undelivered.
class TMessageEvent : public QEvent {
public:
    TMessageEvent(UINT msg, WPARAM wParam, LPARAM lParam, std::function<void()> dispose)
        : QEvent(MessageEventType), Msg(msg), WParam(wParam), LParam(lParam),
          Dispose(std::move(dispose)) {}
    // Qt deletes the event both after delivery and when it is dropped. event() clears Dispose
    // before delivery, so only an undelivered event disposes of its payload.
    ~TMessageEvent() override {
        if (Dispose)
            Dispose();
    }

    const UINT Msg;
    const WPARAM WParam;
    const LPARAM LParam;
    std::function<void()> Dispose;
};

// The registry and its mutex are never destroyed: a worker still running while the process
// ends may post after static destruction has begun, and must then find an empty registry.
std::mutex& RegistryMutexRef() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
QHash<HWND, QObject*>& Registry() {
    static auto* registry = new QHash<HWND, QObject*>;
    return *registry;
}
// Starts at 0, so the first window gets handle 1; the constructor skips 0 and handles still
// registered.
HWND NextHandle = 0; // guarded by RegistryMutexRef()

std::mutex ExceptionHandlerMutex;
TMessageExceptionHandler& ExceptionHandler() {
    static TMessageExceptionHandler handler;
    return handler;
}

// The handler is copied under the lock and called outside it, so a handler that itself calls
// SetMessageExceptionHandler does not relock the non-recursive mutex.
void ReportException(const std::exception& e) {
    TMessageExceptionHandler handler;
    {
        std::lock_guard lock(ExceptionHandlerMutex);
        handler = ExceptionHandler();
    }
    if (handler)
        handler(e);
    else
        qWarning("Unhandled exception in a message handler: %s", e.what());
}

// Added to every tick value; the sum wraps modulo 2^32 just as the tick count does.
std::atomic<std::uint32_t> TickOffset{0};

} // namespace

// The receiver object on the main thread.
class TMessageWindowPrivate : public QObject {
public:
    explicit TMessageWindowPrivate(TMessageHandler handler) : Handler(std::move(handler)) {}

    // Depth counts nested calls, so the destructor can tell whether it runs inside this handler.
    // When the handler throws, the exception is reported and the call returns 0.
    LRESULT Call(UINT msg, WPARAM wParam, LPARAM lParam) {
        if (Closed)
            return 0;
        ++Depth;
        LRESULT result = 0;
        try {
            result = Handler(msg, wParam, lParam);
        } catch (const std::exception& e) {
            ReportException(e);
        }
        --Depth;
        return result;
    }

    bool event(QEvent* e) override {
        if (e->type() == MessageEventType) {
            auto* me = static_cast<TMessageEvent*>(e);
            if (Closed)
                return true;       // the event's destructor disposes of what it carries
            // Clearing Dispose before the handler runs means the event's destructor no longer
            // frees lParam, even when the handler throws.
            me->Dispose = nullptr; // from here on the handler owns lParam
            Call(me->Msg, me->WParam, me->LParam);
            return true;
        }
        return QObject::event(e);
    }

    // Finds the window timer id by scanning for the Qt timer id; a tick whose Qt id is no longer
    // mapped is ignored.
    void timerEvent(QTimerEvent* e) override {
        for (auto it = Timers.cbegin(); it != Timers.cend(); ++it) {
            if (it.value() == e->timerId()) {
                Call(WM_TIMER, it.key(), 0);
                return;
            }
        }
    }

    HWND Handle = 0;
    TMessageHandler Handler;
    QHash<UINT, int> Timers; // window timer id -> Qt timer id
    bool Closed = false;
    int Depth = 0;
};

TMessageWindow::TMessageWindow(TMessageHandler handler)
    : d(std::make_unique<TMessageWindowPrivate>(std::move(handler))) {
    std::lock_guard lock(RegistryMutexRef());
    // Increments until the value is non-zero and unregistered; e.g. after 0xFFFFFFFF, ++ gives 0,
    // which is skipped, then 1, which is skipped again if a window still holds it.
    do {
        d->Handle = ++NextHandle;
    } while (d->Handle == 0 || Registry().contains(d->Handle));
    Registry().insert(d->Handle, d.get());
}

// Removing the handle first makes new posts fail. Closed then stops delivery, and
// removePostedEvents deletes the events still queued so that their Dispose runs.
TMessageWindow::~TMessageWindow() {
    {
        std::lock_guard lock(RegistryMutexRef());
        Registry().remove(d->Handle);
    }
    d->Closed = true;
    for (int qtId : std::as_const(d->Timers))
        d->killTimer(qtId);
    d->Timers.clear();
    // Messages still queued are dropped; their events dispose of what they carry.
    QCoreApplication::removePostedEvents(d.get(), MessageEventType);
    // Inside a handler call the receiver is still on the stack, so ownership is released and Qt
    // deletes it once control returns to the event loop.
    if (d->Depth > 0)
        d.release()->deleteLater(); // destroyed from inside its own handler
}

HWND TMessageWindow::Handle() const {
    return d->Handle;
}

bool TMessageWindow::SetTimer(UINT id, UINT ms) {
    // Stopping any timer with this id first keeps one id mapped to at most one Qt timer.
    // startTimer returns 0 when it cannot start a timer.
    KillTimer(id);
    const int qtId = d->startTimer(static_cast<int>(ms), Qt::PreciseTimer);
    if (qtId == 0)
        return false;
    d->Timers.insert(id, qtId);
    return true;
}

bool TMessageWindow::KillTimer(UINT id) {
    auto it = d->Timers.find(id);
    if (it == d->Timers.end())
        return false;
    d->killTimer(it.value());
    d->Timers.erase(it);
    return true;
}

bool PostMessageEx(HWND window, UINT msg, WPARAM wParam, LPARAM lParam,
                   std::function<void()> disposeIfUndelivered) {
    if (window == 0)
        return false;
    // The lock is held across postEvent. A post therefore either fails the lookup or lands in the
    // queue before the destructor's removePostedEvents clears it.
    std::lock_guard lock(RegistryMutexRef());
    QObject* receiver = Registry().value(window, nullptr);
    // Without a QCoreApplication no event can be queued, so the post fails and the caller keeps
    // ownership.
    if (receiver == nullptr || QCoreApplication::instance() == nullptr)
        return false;
    QCoreApplication::postEvent(
        receiver, new TMessageEvent(msg, wParam, lParam, std::move(disposeIfUndelivered)));
    return true;
}

bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PostMessageEx(window, msg, wParam, lParam, nullptr);
}

// The lock covers only the lookup; the call runs unlocked, so the handler can post, send or create
// windows without relocking the mutex.
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    Q_ASSERT(QCoreApplication::instance() == nullptr ||
             QThread::currentThread() == QCoreApplication::instance()->thread());
    TMessageWindowPrivate* receiver;
    {
        std::lock_guard lock(RegistryMutexRef());
        receiver = static_cast<TMessageWindowPrivate*>(Registry().value(window, nullptr));
    }
    return receiver != nullptr ? receiver->Call(msg, wParam, lParam) : 0;
}

bool IsWindow(HWND window) {
    std::lock_guard lock(RegistryMutexRef());
    return Registry().contains(window);
}

void SetMessageExceptionHandler(TMessageExceptionHandler handler) {
    std::lock_guard lock(ExceptionHandlerMutex);
    ExceptionHandler() = std::move(handler);
}

// CLOCK_MONOTONIC milliseconds truncated to 32 bits; e.g. 4,294,967,296 ms reads as 0 and
// 4,294,967,297 as 1.
std::uint32_t GetTickCount() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms) + TickOffset.load(std::memory_order_relaxed);
}

void SetTickCountOffsetForTesting(std::uint32_t offset) {
    TickOffset.store(offset, std::memory_order_relaxed);
}

// fetch_add returns the old value, so adding 1 yields the new one: the first call returns 1, and
// Current returns 0 before any call. Relaxed ordering keeps values distinct but orders no other
// memory.
std::uint32_t TAtomicCounter::Next() {
    return FValue.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint32_t TAtomicCounter::Current() const {
    return FValue.load(std::memory_order_relaxed);
}
