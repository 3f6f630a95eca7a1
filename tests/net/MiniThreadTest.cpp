/*
 * Tests the worker-thread base class through a test worker whose task and packet filling can be
 * scripted. Each worker is started with the static Start, and the packets it posts are collected
 * by a message window on the main thread. Two atomic counters track live packets and live workers.
 * The fixture's TearDown waits for the worker count to reach zero and then requires that no packet
 * remain, so every test must let its packets be adopted, freed or dropped with their queue. The
 * cases are many workers at once, missing identifiers, set-once setters, tick wrap-around,
 * exceptions in the task or the fill, and posts to a destroyed window.
 */
#include "EventLoop.h"
#include "clsMiniThread.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <vector>

using testsupport::PumpEvents;
using testsupport::WaitUntil;

namespace {

// The test worker's packets.
constexpr UINT WM_TEST_PACKET = WM_USER + 1;

// Raised in each packet constructor and lowered in each destructor; it is read on the main thread
// while other threads may change it, hence atomic.
std::atomic<int> PacketsAlive{0};
// Counts TTestThread objects still alive; TearDown and the destroyed-window test poll it to learn
// that every worker has freed itself.
std::atomic<int> WorkersAlive{0};

// Packet made by the test worker; its extra fields copy the worker's state during FillMsgPacket,
// so the test can see what happened on the worker thread.
class TTestPacket : public TThreadMsgPacket {
public:
    TTestPacket(Cardinal session, Cardinal attempt) : TThreadMsgPacket(session, attempt) {
        ++PacketsAlive;
    }
    ~TTestPacket() override { --PacketsAlive; }
    // TOtherPacket reports ttPlaylist instead, which lets the adoption test tell the two classes
    // apart.
    TThreadType ThreadType() const override { return ttFavIcon; }

    // Stays false when the base class skips the task, as the missing-parameter test expects.
    bool TaskRan = false;
    // Set in FillMsgPacket, so a true value shows the fill ran even after a failed task.
    bool Filled = false;
    // Copies of the base class's tick fields, so ElapsedTicks can be checked against StopTick -
    // StartTick.
    Cardinal StartTick = 0;
    Cardinal StopTick = 0;
};

// Never made by TTestThread; it is used only to hand AdoptPacket<TTestPacket> a packet of the
// wrong class.
class TOtherPacket : public TThreadMsgPacket {
public:
    TOtherPacket(Cardinal session, Cardinal attempt) : TThreadMsgPacket(session, attempt) {
        ++PacketsAlive;
    }
    ~TOtherPacket() override { --PacketsAlive; }
    TThreadType ThreadType() const override { return ttPlaylist; }
};

// The kind of test worker: what its task and its packet filling do.
struct TBehaviour {
    // Either callback may be empty. An empty Task leaves the result at its default, which the
    // many-workers test expects to be trOK; an empty Fill adds nothing.
    std::function<void(TResultInfo&)> Task;
    std::function<void(TTestPacket&)> Fill;
};

// Worker whose message number, packet class and fill are fixed for the tests, while TBehaviour
// decides what the task and the extra fill do.
class TTestThread : public TMiniThread {
public:
    TTestThread(HWND window, Cardinal session, Cardinal attempt, const QString& location,
                TBehaviour behaviour = {})
        : TMiniThread(window, session, attempt, location), FBehaviour(std::move(behaviour)) {
        ++WorkersAlive;
    }
    ~TTestThread() override { --WorkersAlive; }
    QString ClassName() const override { return QStringLiteral("TTestThread"); }

protected:
    // The message number the base class posts the packet with; TReceiver adopts only this number.
    UINT GetMessageID() const override { return WM_TEST_PACKET; }
    // FTaskRan is set before the scripted task runs, so it stays true even when that task throws.
    void ExecuteTask(TResultInfo& result) override {
        FTaskRan = true;
        if (FBehaviour.Task)
            FBehaviour.Task(result);
    }
    // The base class gets its packet from here, so each one it sends counts in PacketsAlive.
    std::unique_ptr<TThreadMsgPacket> CreateMsgPacket() override {
        return std::make_unique<TTestPacket>(SessionID(), AttemptID());
    }
    void FillMsgPacket(TThreadMsgPacket& packet) override {
        // The base fields are filled first; the exception test still finds the location in the
        // packet when the scripted Fill throws.
        TMiniThread::FillMsgPacket(packet);
        // The cast relies on CreateMsgPacket above producing a TTestPacket.
        auto& p = static_cast<TTestPacket&>(packet);
        p.TaskRan = FTaskRan;
        p.Filled = true;
        // FStartTick and FStopTick come from the base class, since TTestThread declares neither.
        p.StartTick = FStartTick;
        p.StopTick = FStopTick;
        if (FBehaviour.Fill)
            FBehaviour.Fill(p);
    }

private:
    TBehaviour FBehaviour;
    bool FTaskRan = false;
};

// A message window on the main thread that keeps every packet it receives.
class TReceiver {
public:
    TReceiver()
        : FWindow(std::make_unique<TMessageWindow>([this](UINT msg, WPARAM wParam, LPARAM lParam) {
              // Runs for every message the window gets; &= means one call on another thread clears
              // the flag for good.
              OnMainThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
              // Only packet posts with the expected wParam are adopted into Packets; any other
              // message is answered with 0 and dropped.
              if (msg == WM_TEST_PACKET && wParam == ThreadMsgPacketWParam)
                  Packets.push_back(AdoptPacket<TTestPacket>(lParam));
              return LRESULT(0);
          })) {}
    HWND Handle() const { return FWindow->Handle(); }
    // The second destroyed-window case expects this to free a packet still waiting in the window's
    // queue.
    void Destroy() { FWindow.reset(); }
    // Waits for `count` packets; then briefly for any surplus.
    bool WaitFor(std::size_t count) {
        // ok is false only when WaitUntil gives up before the count is reached.
        const bool ok = WaitUntil([&] { return Packets.size() >= count; }, 60000);
        // The extra pumping gives a doubled packet time to arrive, so the exact-size checks that
        // follow can catch it.
        PumpEvents(50);
        return ok;
    }

    std::vector<std::unique_ptr<TTestPacket>> Packets;
    // Starts true and can only be cleared by the window callback.
    bool OnMainThread = true;

private:
    std::unique_ptr<TMessageWindow> FWindow;
};

// Start takes ownership of the worker; it runs on its own thread and frees itself, which
// WorkersAlive shows.
void StartWorker(HWND window, Cardinal session, Cardinal attempt, const QString& location,
                 TBehaviour behaviour = {}) {
    TMiniThread::Start(
        std::make_unique<TTestThread>(window, session, attempt, location, std::move(behaviour)));
}

// Restores the real tick count when a test ends.
struct TTickOffsetGuard {
    // An offset of 0 restores the real counter; the destructor also runs when an ASSERT ends the
    // test early.
    ~TTickOffsetGuard() { SetTickCountOffsetForTesting(0); }
};

class MiniThread : public ::testing::Test {
protected:
    // PacketsAlive is checked only after every worker is gone, because a running worker may still
    // hold its packet.
    void TearDown() override {
        // Every worker frees itself, and every packet is freed by whoever holds it last.
        EXPECT_TRUE(WaitUntil([] { return WorkersAlive == 0; }, 10000));
        EXPECT_EQ(PacketsAlive, 0);
    }
};

} // namespace

TEST_F(MiniThread, ManyWorkersEachDeliverExactlyOnePacket) {
    constexpr Cardinal Workers = 200;
    {
        // The inner scope destroys the receiver and its adopted packets before TearDown counts
        // PacketsAlive.
        TReceiver receiver;
        for (Cardinal attempt = 1; attempt <= Workers; ++attempt)
            StartWorker(receiver.Handle(), 7, attempt, QStringLiteral("http://h/%1").arg(attempt),
                        {[attempt](TResultInfo& r) {
                             // Even attempts end with HTTP error 404 and odd ones keep the
                             // default; so attempt 4 must report trHttpError and attempt 3 trOK.
                             if (attempt % 2 == 0)
                                 r.SetAs(trHttpError, 404, QString(), QString());
                         },
                         {}});
        ASSERT_TRUE(receiver.WaitFor(Workers));
        EXPECT_EQ(receiver.Packets.size(), Workers); // none doubled
        EXPECT_TRUE(receiver.OnMainThread);
        // Counts packets per attempt: a lost packet shows as fewer than 200 keys, and a doubled
        // one as a count of 2.
        std::map<Cardinal, int> seen;
        for (const auto& p : receiver.Packets) {
            ASSERT_NE(p, nullptr);
            ++seen[p->AttemptID()];
            EXPECT_EQ(p->SessionID(), 7u);
            EXPECT_EQ(p->ThreadType(), ttFavIcon);
            // The address is rebuilt from the packet's own attempt, so a packet carrying another
            // worker's address fails.
            EXPECT_EQ(p->Location(), QStringLiteral("http://h/%1").arg(p->AttemptID()));
            EXPECT_TRUE(p->TaskRan);
            EXPECT_EQ(p->ResultInfo().TaskResult(), p->AttemptID() % 2 == 0 ? trHttpError : trOK);
            EXPECT_EQ(p->ElapsedTicks(), p->StopTick - p->StartTick);
        }
        EXPECT_EQ(seen.size(), Workers); // none lost
        for (const auto& [attempt, count] : seen)
            EXPECT_EQ(count, 1) << attempt;
    }
}

TEST_F(MiniThread, MissingParametersAreReportedInThePacketAndTheTaskIsSkipped) {
    const struct {
        const char* location;
        Cardinal session, attempt;
        const char* missing;
    } cases[] = {
        {"", 3, 4, "Location"},          {"", 0, 0, "Location"}, // the address is tested first
        {"http://h", 0, 4, "SessionID"}, {"http://h", 0, 0, "SessionID"},
        {"http://h", 3, 0, "AttemptID"},
    };
    TReceiver receiver;
    for (const auto& c : cases) {
        receiver.Packets.clear();
        // No behaviour is given; TaskRan staying false proves ExecuteTask was never called.
        StartWorker(receiver.Handle(), c.session, c.attempt, QString::fromLatin1(c.location));
        ASSERT_TRUE(receiver.WaitFor(1));
        ASSERT_EQ(receiver.Packets.size(), 1u);
        const TTestPacket& p = *receiver.Packets.front();
        EXPECT_FALSE(p.TaskRan);
        EXPECT_TRUE(p.Filled);
        EXPECT_EQ(p.ResultInfo().TaskResult(), trException);
        EXPECT_EQ(p.ResultInfo().ErrorCode(), -1);
        EXPECT_EQ(p.ResultInfo().ErrorMessage(),
                  QStringLiteral("Exception ERadioThreadError: TTestThread: %1 not specified. "
                                 "(This is a bug in the program)")
                      .arg(QLatin1String(c.missing)));
        // The packet still carries the values it was given, even an empty address or a zero
        // session.
        EXPECT_EQ(p.Location(), QString::fromLatin1(c.location));
        EXPECT_EQ(p.SessionID(), c.session);
    }
}

TEST_F(MiniThread, IdentifiersAndAddressAreSetOnce) {
    // Zero identifiers and an empty address count as not set, so each setter below may fill them
    // once.
    TTestThread fresh(0, 0, 0, QString());
    fresh.SetSessionID(5);
    fresh.SetAttemptID(6);
    fresh.SetLocation(QStringLiteral("http://h"));
    EXPECT_EQ(fresh.SessionID(), 5u);
    EXPECT_EQ(fresh.AttemptID(), 6u);
    EXPECT_EQ(fresh.Location(), QStringLiteral("http://h"));

    // Values given to the constructor count as set; the case that assigns SessionID 1 to this
    // worker shows that even the same value is refused.
    TTestThread preset(0, 1, 2, QStringLiteral("http://a"));
    const struct {
        std::function<void(TTestThread&)> assign;
        const char* what;
    } cases[] = {
        {[](TTestThread& t) { t.SetSessionID(1); }, "SessionID"},
        {[](TTestThread& t) { t.SetAttemptID(9); }, "AttemptID"},
        {[](TTestThread& t) { t.SetLocation(QStringLiteral("http://b")); }, "Location"},
    };
    for (TTestThread* t : {&fresh, &preset}) {
        for (const auto& c : cases) {
            try {
                c.assign(*t);
                // Reached only if the setter did not throw.
                ADD_FAILURE() << "no error re-assigning " << c.what;
            } catch (const ERadioThreadError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("TTestThread: Attempt to reassign %1")
                                           .arg(QLatin1String(c.what)));
            }
        }
    }
    // The refused assignments leave the constructor's values unchanged.
    EXPECT_EQ(preset.SessionID(), 1u);
    EXPECT_EQ(preset.AttemptID(), 2u);
    EXPECT_EQ(preset.Location(), QStringLiteral("http://a"));
}

TEST_F(MiniThread, ElapsedTicksAcrossATickCounterWrap) {
    TTickOffsetGuard guard;
    // The offset is cleared first, so GetTickCount below returns the real count when the new
    // offset is computed.
    SetTickCountOffsetForTesting(0);
    // The counter now stands 40 ms before its wrap.
    SetTickCountOffsetForTesting(0xFFFFFFFFu - 40u - GetTickCount());
    TReceiver receiver;
    StartWorker(receiver.Handle(), 1, 1, QStringLiteral("http://h"),
                {[](TResultInfo&) {
                     // The loop ends once the reading drops below 2^31, which is only possible
                     // after the wrap.
                     while (GetTickCount() > 0x80000000u) // until the counter has wrapped
                         QThread::msleep(1);
                 },
                 {}});
    ASSERT_TRUE(receiver.WaitFor(1));
    const TTestPacket& p = *receiver.Packets.front();
    // A start tick in the upper half and a stop tick in the lower half prove the wrap fell between
    // them.
    EXPECT_GT(p.StartTick, 0x80000000u);
    EXPECT_LT(p.StopTick, 0x80000000u);
    EXPECT_EQ(p.ElapsedTicks(), p.StopTick - p.StartTick);
    // With StartTick 0xFFFFFFE0 and StopTick 0x10, this gives 0x10 + 0x100000000 - 0xFFFFFFE0 =
    // 0x30, the 48 ticks that passed.
    EXPECT_EQ(std::uint64_t(p.ElapsedTicks()),
              std::uint64_t(p.StopTick) + 0x100000000ull - std::uint64_t(p.StartTick));
    EXPECT_LT(p.ElapsedTicks(), 0x80000000u); // a true, small difference
}

TEST_F(MiniThread, ExceptionsAreRecordedAndThePacketIsStillPosted) {
    // The expected message is "Exception <class>: <text>"; a std::runtime_error is named by its
    // std::exception base, and a thrown int as (unknown) with no message.
    const struct {
        TBehaviour behaviour;
        const char* message;
    } cases[] = {
        {{[](TResultInfo&) { throw ERadioError(QStringLiteral("task failed")); }, {}},
         "Exception ERadioError: task failed"},
        {{[](TResultInfo& r) { // a partial result is replaced by the exception
              // The 500 result set here must not survive; the expected result is trException with
              // code -1.
              r.SetAs(trHttpError, 500, QString(), QString());
              throw std::runtime_error("plain");
          },
          {}},
         "Exception std::exception: plain"},
        {{{}, [](TTestPacket&) { throw EXmlError(QStringLiteral("fill failed")); }},
         "Exception EXmlError: fill failed"},
        {{[](TResultInfo&) { throw 42; }, {}}, "Exception (unknown): no message"},
    };
    TReceiver receiver;
    for (const auto& c : cases) {
        receiver.Packets.clear();
        // c is const, so its behaviour is copied into the by-value parameter and the case table
        // stays intact.
        StartWorker(receiver.Handle(), 2, 3, QStringLiteral("http://h/x"), c.behaviour);
        ASSERT_TRUE(receiver.WaitFor(1));
        ASSERT_EQ(receiver.Packets.size(), 1u);
        const TTestPacket& p = *receiver.Packets.front();
        EXPECT_EQ(p.ResultInfo().TaskResult(), trException);
        EXPECT_EQ(p.ResultInfo().ErrorCode(), -1);
        EXPECT_EQ(p.ResultInfo().ErrorMessage(), QString::fromLatin1(c.message));
        EXPECT_EQ(p.Location(), QStringLiteral("http://h/x"));
        EXPECT_TRUE(p.Filled); // after a failed task the packet is filled all the same
    }
}

TEST_F(MiniThread, APacketForAWindowThatIsGoneIsFreed) {
    // The window is gone before the worker posts: the post fails and the worker frees it.
    {
        TReceiver receiver;
        // The handle is kept after the window is destroyed, so the worker posts to a window that
        // no longer exists.
        const HWND handle = receiver.Handle();
        receiver.Destroy();
        StartWorker(handle, 1, 1, QStringLiteral("http://h"));
        EXPECT_TRUE(WaitUntil([] { return WorkersAlive == 0 && PacketsAlive == 0; }));
    }
    // The window goes while the packet waits in its queue: the queue frees it.
    {
        TReceiver receiver;
        StartWorker(receiver.Handle(), 1, 1, QStringLiteral("http://h"));
        // Sleeping instead of pumping keeps the main loop from delivering the packet while the
        // worker finishes.
        while (WorkersAlive != 0) // without running the event loop: the packet stays queued
            QThread::msleep(1);
        // The worker is gone, and the single packet left alive is the one in the queue.
        EXPECT_EQ(PacketsAlive, 1);
        receiver.Destroy();
        EXPECT_EQ(PacketsAlive, 0);
        // The pumping afterwards shows that nothing is delivered late from the destroyed window.
        PumpEvents(20);
        EXPECT_TRUE(receiver.Packets.empty());
    }
}

TEST_F(MiniThread, ReceiverAdoptsPacketsOfTheExpectedClassOnly) {
    std::unique_ptr<TThreadMsgPacket> sent = std::make_unique<TOtherPacket>(1, 2);
    // release hands ownership to the raw LPARAM, as a real post does.
    const auto lParam = reinterpret_cast<LPARAM>(sent.release());
    EXPECT_EQ(PacketsAlive, 1);
    EXPECT_EQ(AdoptPacket<TTestPacket>(lParam), nullptr); // wrong class: freed, not leaked
    EXPECT_EQ(PacketsAlive, 0);

    std::unique_ptr<TThreadMsgPacket> again = std::make_unique<TOtherPacket>(1, 2);
    // Without a template argument AdoptPacket accepts any packet class; p frees it at the end of
    // the test, before TearDown counts.
    const auto p = AdoptPacket(reinterpret_cast<LPARAM>(again.release()));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ThreadType(), ttPlaylist);
    EXPECT_EQ(ThreadTypeDisplayName(p->ThreadType()), QStringLiteral("Playlist download"));
    EXPECT_EQ(ThreadTypeDisplayName(ttBassConnect), QStringLiteral("BASS connect"));
    EXPECT_EQ(ThreadTypeDisplayName(ttFavIcon), QStringLiteral("Favicon download"));
}
