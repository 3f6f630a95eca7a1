#pragma once
// Hidden message windows on Qt's event loop: a handle names a receiver that lives on the main
// thread; any thread may post (message, wParam, lParam) to it without blocking.
// Threading: TMessageWindow objects are created, used and destroyed on the main thread only;
// PostMessage and PostOwned may be called from any thread.

#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

using HWND = std::uint32_t; // 0 names no window
using UINT = std::uint32_t;
using WPARAM = quintptr;
using LPARAM = qintptr;
using LRESULT = qintptr;

constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_TIMER = 0x0113; // delivered to the handler with the timer id in wParam

// The message numbers of the program are defined beside their owners, from WM_USER up: the
// front's WM_RADIO_INTERNAL (clsRadioFront.h), the packets the workers post to the window that
// started them (WM_THREAD_PLAYLIST, WM_THREAD_FAVICON and WM_THREAD_BASSCONNECT beside their
// threads), the station directory's replies (clsDirectoryClient.cpp) and the log dispatcher's
// packets (gfLogEx.cpp). Numbers that reach the same window differ.

using TMessageHandler = std::function<LRESULT(UINT msg, WPARAM wParam, LPARAM lParam)>;

class TMessageWindowPrivate;

class TMessageWindow {
public:
    explicit TMessageWindow(TMessageHandler handler);
    ~TMessageWindow(); // messages still queued for this window are not delivered any more
    TMessageWindow(const TMessageWindow&) = delete;
    TMessageWindow& operator=(const TMessageWindow&) = delete;

    HWND Handle() const;

    // Window timers by id: (re)starts timer `id` with the period `ms`; returns false when the
    // timer could not be created. Each tick calls the handler with WM_TIMER and wParam = id.
    bool SetTimer(UINT id, UINT ms);
    // Stops timer `id`; returns false when no such timer runs.
    bool KillTimer(UINT id);

private:
    std::unique_ptr<TMessageWindowPrivate> d;
};

// Queues a message for the window; never blocks. Returns false when no window has that handle
// (never created, or destroyed). Messages from one thread to one window arrive in posting order.
bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

// As PostMessage; when the message cannot be delivered after all (the window is destroyed while
// the message waits in the queue, or the program ends first) `disposeIfUndelivered` runs. When
// the post itself fails it does not run: the caller still owns what it meant to hand over.
bool PostMessageEx(HWND window, UINT msg, WPARAM wParam, LPARAM lParam,
                   std::function<void()> disposeIfUndelivered);

// Calls the window's handler at once and returns its result; main thread only. Returns 0 when
// no window has that handle.
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

// What happens to an exception that escapes a message handler: by default it is written to the
// Qt warning log; the main window installs its own application-wide handler.
using TMessageExceptionHandler = std::function<void(const std::exception& e)>;
void SetMessageExceptionHandler(TMessageExceptionHandler handler);

// Whether a window with this handle exists now.
bool IsWindow(HWND window);

// Posts an object whose ownership moves to the receiver. On success `object` is released and
// the receiver must take it back with AdoptLParam; on failure `object` still owns it and frees
// it as usual.
template <class T>
bool PostOwned(HWND window, UINT msg, WPARAM wParam, std::unique_ptr<T>& object) {
    T* raw = object.get();
    if (!PostMessageEx(window, msg, wParam, reinterpret_cast<LPARAM>(raw), [raw] { delete raw; }))
        return false;
    (void)object.release();
    return true;
}

// Takes ownership of an object that arrived in lParam through PostOwned.
template <class T>
std::unique_ptr<T> AdoptLParam(LPARAM lParam) {
    return std::unique_ptr<T>(reinterpret_cast<T*>(lParam));
}

// The 32-bit millisecond tick count since an arbitrary start; wraps after about 49.7 days.
std::uint32_t GetTickCount();
// Tests only: shifts the tick count by `offset` so that a wrap can be provoked.
void SetTickCountOffsetForTesting(std::uint32_t offset);

// Atomic process-wide counter: each call returns the counter's next value (1 for the first).
class TAtomicCounter {
public:
    std::uint32_t Next();
    std::uint32_t Current() const;

private:
    std::atomic<std::uint32_t> FValue{0};
};
