/*
 * Tests TMessageWindow, which gives a handler callback a handle that PostMessage, SendMessage,
 * PostOwned, timers and IsWindow accept, plus the GetTickCount wrap-around and TAtomicCounter.
 * Posted messages reach the handler on the QCoreApplication thread while the test waits, so
 * results are checked only after WaitUntil or PumpEvents. With PostOwned, a successful post
 * empties the caller's pointer. The receiver then takes the object back with AdoptLParam, or the
 * window frees it when it is destroyed.
 */
#include "MessageWindow.h"
#include "EventLoop.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using testsupport::PumpEvents;
using testsupport::WaitUntil;

namespace {

// Values above WM_USER are the range for private messages, so WM_TEST cannot be mistaken for
// WM_TIMER or another system message.
constexpr UINT WM_TEST = WM_USER + 1;

// Each instance raises the shared counter and lowers it when destroyed, so a test can tell whether
// owned objects were freed.
struct TCounted {
    explicit TCounted(std::atomic<int>& alive) : Alive(alive) { ++Alive; }
    ~TCounted() { --Alive; }
    std::atomic<int>& Alive;
};

} // namespace

// With 8 senders posting 500 messages each, order is checked only within a sender, because threads
// interleave. wParam selects the sender's list, and lParam is its sequence number.
TEST(MessageWindow, PostsFromManyThreadsArriveInOrderPerSenderOnTheMainThread) {
    constexpr int Senders = 8;
    constexpr int PerSender = 500;
    std::vector<std::vector<int>> received(Senders);
    bool allOnMainThread = true;
    TMessageWindow window([&](UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        allOnMainThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
        if (msg == WM_TEST)
            received[wParam].push_back(static_cast<int>(lParam));
        return 0;
    });
    const HWND handle = window.Handle();
    std::vector<std::thread> threads;
    for (int s = 0; s < Senders; ++s)
        threads.emplace_back([handle, s] {
            for (int i = 0; i < PerSender; ++i)
                EXPECT_TRUE(PostMessage(handle, WM_TEST, s, i));
        });
    for (auto& t : threads)
        t.join();
    // The senders have already finished, so the handler runs only while the main thread waits
    // here, and every list must reach 500.
    ASSERT_TRUE(WaitUntil([&] {
        for (const auto& r : received)
            if (r.size() < PerSender)
                return false;
        return true;
    }));
    EXPECT_TRUE(allOnMainThread);
    for (const auto& r : received) {
        ASSERT_EQ(r.size(), static_cast<size_t>(PerSender));
        for (int i = 0; i < PerSender; ++i)
            ASSERT_EQ(r[i], i);
    }
}

// After the window's scope ends the handle is invalid, and posting to it or to a null handle
// fails.
TEST(MessageWindow, PostingToAWindowThatIsGoneFailsAndTheSenderKeepsItsObject) {
    std::atomic<int> alive{0};
    HWND handle;
    {
        TMessageWindow window([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
        handle = window.Handle();
        EXPECT_TRUE(IsWindow(handle));
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(PostMessage(handle, WM_TEST, 0, 0));
    EXPECT_FALSE(PostMessage(0, WM_TEST, 0, 0));
    auto object = std::make_unique<TCounted>(alive);
    // A failed PostOwned leaves ownership with the caller, so the object is still held and freed
    // here, bringing the count back to 0.
    EXPECT_FALSE(PostOwned(handle, WM_TEST, 1, object));
    EXPECT_NE(object, nullptr); // still ours
    object.reset();
    EXPECT_EQ(alive, 0);
}

TEST(MessageWindow, OwnedObjectsReachTheReceiverOrAreFreedWhenTheWindowCloses) {
    std::atomic<int> alive{0};
    int delivered = 0;
    {
        TMessageWindow window([&](UINT msg, WPARAM, LPARAM lParam) -> LRESULT {
            if (msg == WM_TEST) {
                // The adopted pointer goes out of scope at the end of the branch, so the delivered
                // object is freed in the handler.
                auto object = AdoptLParam<TCounted>(lParam);
                ++delivered;
            }
            return 0;
        });
        auto first = std::make_unique<TCounted>(alive);
        ASSERT_TRUE(PostOwned(window.Handle(), WM_TEST, 1, first));
        EXPECT_EQ(first, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return delivered == 1; }));
        // Queued but never delivered: the window closes first.
        std::thread sender([h = window.Handle(), &alive] {
            for (int i = 0; i < 10; ++i) {
                auto object = std::make_unique<TCounted>(alive);
                EXPECT_TRUE(PostOwned(h, WM_TEST, 1, object));
            }
        });
        sender.join();
        // All ten objects are still alive, because nothing pumps the main thread between posting
        // and the end of the block. The window's destructor must free them, which the final count
        // of 0 checks.
        EXPECT_EQ(alive, 10);
    }
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(alive, 0);
}

// SendMessage runs the handler at once and returns its result, 40 + 2. A null handle returns 0
// without calling it.
TEST(MessageWindow, SendCallsTheHandlerAtOnce) {
    TMessageWindow window([](UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        return msg == WM_TEST ? static_cast<LRESULT>(wParam) + lParam : -1;
    });
    EXPECT_EQ(SendMessage(window.Handle(), WM_TEST, 40, 2), 42);
    EXPECT_EQ(SendMessage(0, WM_TEST, 40, 2), 0);
}

TEST(MessageWindow, TimersTickUntilKilledAndCanBeSetAgain) {
    int ticks1 = 0, ticks2 = 0;
    TMessageWindow window([&](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
        if (msg == WM_TIMER)
            (wParam == 1 ? ticks1 : ticks2)++;
        return 0;
    });
    ASSERT_TRUE(window.SetTimer(1, 10));
    ASSERT_TRUE(window.SetTimer(2, 10));
    ASSERT_TRUE(WaitUntil([&] { return ticks1 >= 3 && ticks2 >= 3; }));
    EXPECT_TRUE(window.KillTimer(1));
    // A second KillTimer for the same id returns false, since that timer no longer exists.
    EXPECT_FALSE(window.KillTimer(1));
    const int stopped = ticks1;
    PumpEvents(60);
    EXPECT_EQ(ticks1, stopped);
    ASSERT_TRUE(window.SetTimer(1, 10)); // re-set
    ASSERT_TRUE(WaitUntil([&] { return ticks1 > stopped; }));
    // Calling SetTimer on an id that is already running succeeds.
    EXPECT_TRUE(window.SetTimer(2, 20)); // re-set while running replaces the period
}

TEST(MessageWindow, AWindowMayBeDestroyedFromItsOwnHandler) {
    std::unique_ptr<TMessageWindow> window;
    int calls = 0;
    window = std::make_unique<TMessageWindow>([&](UINT, WPARAM, LPARAM) -> LRESULT {
        ++calls;
        // Resetting the pointer destroys the window inside its own handler, so the second queued
        // message is never delivered and calls stays at 1.
        window.reset();
        return 0;
    });
    const HWND handle = window->Handle();
    ASSERT_TRUE(PostMessage(handle, WM_TEST, 0, 0));
    ASSERT_TRUE(PostMessage(handle, WM_TEST, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return window == nullptr; }));
    PumpEvents(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsWindow(handle));
}

TEST(MessageWindow, AnExceptionInAHandlerIsReportedAndDoesNotEndTheLoop) {
    QString reported;
    // The handler receives exceptions thrown by message handlers. It is cleared at the end so
    // later tests do not write to this test's local string.
    SetMessageExceptionHandler([&](const std::exception& e) { reported = e.what(); });
    int calls = 0;
    TMessageWindow window([&](UINT, WPARAM wParam, LPARAM) -> LRESULT {
        ++calls;
        if (wParam == 1)
            throw std::runtime_error("boom");
        return 0;
    });
    PostMessage(window.Handle(), WM_TEST, 1, 0);
    PostMessage(window.Handle(), WM_TEST, 2, 0);
    EXPECT_TRUE(WaitUntil([&] { return calls == 2; }));
    EXPECT_EQ(reported, QStringLiteral("boom"));
    SetMessageExceptionHandler(nullptr);
}

// The offset puts the counter about 5 ms before the 32-bit limit, so the 20 ms sleep crosses it.
// Unsigned subtraction still yields the elapsed time, at least 20 and far below 2^31.
TEST(TickCount, WrapsAsAnUnsigned32BitCounter) {
    const std::uint32_t before = GetTickCount();
    SetTickCountOffsetForTesting(0xFFFFFFFFu - before - 5);
    const std::uint32_t nearEnd = GetTickCount();
    QThread::msleep(20);
    const std::uint32_t after = GetTickCount();
    SetTickCountOffsetForTesting(0);
    EXPECT_LT(after, nearEnd); // wrapped
    EXPECT_GE(after - nearEnd, 20u);
    EXPECT_LT(after - nearEnd, 0x80000000u); // a true, small difference
}

// Four threads each take 10000 values, and every value from 1 to 40000 must appear exactly once.
// seen has 40001 entries so a value can index it directly, and Current must equal the last value
// handed out.
TEST(AtomicCounter, HandsOutEachValueOnceAcrossThreads) {
    TAtomicCounter counter;
    std::vector<std::vector<std::uint32_t>> got(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10000; ++i)
                got[t].push_back(counter.Next());
        });
    for (auto& t : threads)
        t.join();
    std::vector<bool> seen(40001, false);
    for (const auto& g : got)
        for (auto v : g) {
            ASSERT_GE(v, 1u);
            ASSERT_LE(v, 40000u);
            ASSERT_FALSE(seen[v]);
            seen[v] = true;
        }
    EXPECT_EQ(counter.Current(), 40000u);
}
