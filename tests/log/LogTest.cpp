/*
 * Tests for the logging functions, driven only through their public calls. AddLogReceiver or
 * InitLogging creates the global dispatcher, which hands each packet to every receiver whose
 * level, filter and enabled state accept it. Messages logged on the main thread arrive before Log
 * returns; messages from other threads are queued and arrive later. The file receiver holds lines
 * until a flush threshold is reached, and the visual receiver keeps every packet for a window that
 * can connect later. The fixture's TearDown calls ShutdownLogging after every test, so no test
 * inherits another's dispatcher or receivers, and ShutdownLogging must tolerate being called
 * twice.
 */
#include "clsConfig.h"
#include "clsOptions.h"
#include "glbLogging.h"

#include "EnvironmentScope.h"
#include "EventLoop.h"
#include "FileUtil.h"
#include "QStringPrinter.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

// The lines of a log file: byte-order mark checked and removed, CR LF line ends checked.
QStringList LogLines(const QString& path) {
    // The checks use EXPECT rather than ASSERT, so the lines are still returned and the calling
    // test can report more failures.
    QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << path.toStdString();
    bytes.remove(0, 3);
    // A file holding only the byte-order mark gives an empty list rather than a list with one
    // empty string.
    if (bytes.isEmpty())
        return {};
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // The final CR LF is dropped so that the split adds no empty last entry: "a\r\nb\r\n" becomes
    // "a\r\nb", which gives {"a", "b"}. A lone "\n" inside a message stays within its entry.
    bytes.chop(2);
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

// Records what it receives; `failWhen` decides which packets make it raise.
class TRecordingReceiver : public TLogReceiver {
public:
    // When FailWhen is unset, the receiver never fails.
    std::function<bool(const TLogMsgPacket&)> FailWhen;
    QStringList Texts;
    int EnabledChanges = 0;

protected:
    // A throw here means the text is not recorded, so Texts holds exactly the packets that were
    // taken; the dispatcher counts the exception.
    void DoReceivePacket(const TLogMsgPacket& packet) override {
        if (FailWhen && FailWhen(packet))
            throw ERadioError(QStringLiteral("cannot take ") + packet.Text());
        Texts << packet.Text();
    }
    void EnabledChanged() override { ++EnabledChanges; }
};

// Stands in for the activity log window.
class TFakeLogWindow : public IVisualLogWindow {
public:
    QStringList Rows;
    TLogLevel FLevel = lvDebug;
    int Updates = 0;
    // Rises on BeginUpdate and falls on EndUpdate, so zero means every update bracket the receiver
    // opened was closed.
    int OpenBrackets = 0;
    std::function<void()> OnChange;

    void AddPacket(const TLogMsgPacket& packet) override { Rows << packet.Text(); }
    void ClearDisplay() override { Rows.clear(); }
    void BeginUpdate() override { ++OpenBrackets; }
    void EndUpdate() override {
        --OpenBrackets;
        ++Updates;
    }
    TLogLevel Level() const override { return FLevel; }
    // Calls the handler the receiver installed, the way a real window reports a level the user
    // picked.
    void SetLevel(TLogLevel level) override {
        FLevel = level;
        if (OnChange)
            OnChange();
    }
    void SetOnLogLevelChange(std::function<void()> handler) override {
        OnChange = std::move(handler);
    }
    // Throws so that GiveFocus can be shown to swallow the window's error.
    void FocusList() override { throw ERadioError(QStringLiteral("no focus")); }
};

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { ShutdownLogging(); }
    testsupport::TempDir FDir;
};

} // namespace

TEST_F(LogTest, WithoutADispatcherLoggingDoesNothing) {
    EXPECT_EQ(LogDispatcher(), nullptr);
    Log(QStringLiteral("nobody listens"));
    // With no dispatcher, even a format whose arguments do not match it is never processed.
    LogFmt(QStringLiteral("%d"), {QStringLiteral("not even checked")});
    std::thread([] { Log(QStringLiteral("from a thread")); }).join();
    EXPECT_EQ(LogDispatcher(), nullptr);
}

TEST_F(LogTest, MainThreadMessagesArriveBeforeLogReturns) {
    auto* receiver = AddLogReceiver(std::make_unique<TRecordingReceiver>());
    ASSERT_NE(LogDispatcher(), nullptr);
    EXPECT_TRUE(receiver->Initialized());
    Log(QStringLiteral("plain"), lvNotice);
    LogFmt(QStringLiteral("Status: %s (%d)"), {QStringLiteral("ok"), 3});
    // Boolean entries are written as "name? True" or "name? False".
    LogBoolean(QStringLiteral("PortableMode"), false);
    LogBoolean(QStringLiteral("ReadOnlyDBAccess"), true);
    LogException(ERadioDBError(QStringLiteral("TRadioDB.GetDBReader: Database is not open")));
    LogException(std::runtime_error("plain failure"));
    EXPECT_EQ(
        receiver->Texts,
        (QStringList{"plain", "Status: ok (3)", "PortableMode? False", "ReadOnlyDBAccess? True",
                     "Exception [ERadioDBError]: TRadioDB.GetDBReader: Database is not open",
                     "Exception [std::runtime_error]: plain failure"}));
    EXPECT_EQ(LogLevelName(lvDebug) + LogLevelName(lvNotice) + LogLevelName(lvWarning) +
                  LogLevelName(lvError),
              QStringLiteral("debugnoticewarningerror"));
}

TEST_F(LogTest, ReceiversChooseByLevelFilterAndState) {
    auto* all = AddLogReceiver(std::make_unique<TRecordingReceiver>());
    auto* warnings = AddLogReceiver(std::make_unique<TRecordingReceiver>());
    warnings->SetMinLevel(lvWarning);
    auto* filtered = AddLogReceiver(std::make_unique<TRecordingReceiver>());
    filtered->AddFilter(QStringLiteral("Net"));
    // Filters compare without regard to case, so the second call adds nothing and the count stays
    // at 1.
    filtered->AddFilter(QStringLiteral("net"));
    EXPECT_EQ(filtered->FilterCount(), 1);
    auto* off = AddLogReceiver(std::make_unique<TRecordingReceiver>());
    off->SetEnabled(false);
    EXPECT_EQ(off->EnabledChanges, 1);
    EXPECT_EQ(LogDispatcher()->ReceiverCount(), 4);

    Log(QStringLiteral("debug"), lvDebug);
    // The filter "NET" matches the receiver's "Net". "debug" has no filter and "error" has filter
    // "db", so the filtered receiver takes neither.
    Log(QStringLiteral("net warning"), lvWarning, QStringLiteral("NET"));
    Log(QStringLiteral("error"), lvError, QStringLiteral("db"));
    EXPECT_EQ(all->Texts, (QStringList{"debug", "net warning", "error"}));
    EXPECT_EQ(warnings->Texts, (QStringList{"net warning", "error"}));
    EXPECT_EQ(filtered->Texts, QStringList{"net warning"});
    EXPECT_TRUE(off->Texts.isEmpty());

    // This re-enables the receiver that was switched off; the deactivate call after it silences
    // all four.
    LogDispatcher()->ActivateAllReceivers();
    Log(QStringLiteral("again"));
    EXPECT_EQ(off->Texts, QStringList{"again"});
    LogDispatcher()->DeactivateAllReceivers();
    Log(QStringLiteral("unheard"));
    EXPECT_EQ(all->Texts.last(), QStringLiteral("again"));

    RemoveLogReceiver(all);
    EXPECT_EQ(LogDispatcher()->ReceiverCount(), 3);
}

// Rule: the fourth failure in a row disables a receiver, and any success resets the count. "From
// the fifth on": 1 to 4 are taken, 5 to 8 fail, so 4 are received. "Every other time": never two
// failures in a row, so the 6 even numbers are taken. "Three in a row": 2 to 4 fail, 5 resets the
// count, so 1 and 5 to 12 make 9.
TEST_F(LogTest, AReceiverThatKeepsFailingIsSwitchedOff) {
    const struct {
        const char* what;
        std::function<bool(int)> fails; // by message number, from 1
        int received;                   // of 12 messages
        bool enabledAfter;
    } cases[] = {
        {"fails always", [](int) { return true; }, 0, false},
        {"fails from the fifth on", [](int n) { return n >= 5; }, 4, false},
        {"fails every other time", [](int n) { return n % 2 == 1; }, 6, true},
        {"fails three in a row", [](int n) { return n >= 2 && n <= 4; }, 9, true},
    };
    for (const auto& c : cases) {
        auto* receiver = AddLogReceiver(std::make_unique<TRecordingReceiver>());
        // Each message's text is its number, so the case decides by number.
        receiver->FailWhen = [&c](const TLogMsgPacket& p) { return c.fails(p.Text().toInt()); };
        for (int i = 1; i <= 12; ++i)
            Log(QString::number(i));
        EXPECT_EQ(receiver->Texts.size(), c.received) << c.what;
        EXPECT_EQ(receiver->Enabled(), c.enabledAfter) << c.what;
        EXPECT_EQ(receiver->EnabledChanges, 0) << c.what;
        // Removed so that the next case starts with a fresh receiver and a zero failure count.
        RemoveLogReceiver(receiver);
    }
    // the fourth failure in a row is the one that switches it off
    auto* receiver = AddLogReceiver(std::make_unique<TRecordingReceiver>());
    receiver->FailWhen = [](const TLogMsgPacket&) { return true; };
    for (int i = 1; i <= 3; ++i)
        Log(QString::number(i));
    EXPECT_TRUE(receiver->Enabled());
    EXPECT_EQ(receiver->ConsecutiveExceptions(), 3);
    Log(QStringLiteral("4"));
    EXPECT_FALSE(receiver->Enabled());
    EXPECT_EQ(receiver->LastExceptionMsg(), QStringLiteral("cannot take 4"));
}

TEST_F(LogTest, PacketsCarrySerialNumbers) {
    const TLogMsgPacket first(lvNotice, QStringLiteral("a"));
    const TLogMsgPacket second(lvError, QStringLiteral("b"), QStringLiteral("f"));
    // IDs grow with each packet created, and receivers get growing IDs too; CreateFrom keeps the
    // ID, text, filter, level and timestamp of its source.
    EXPECT_GT(second.ID(), first.ID());
    const auto copy = TLogMsgPacket::CreateFrom(second);
    EXPECT_EQ(copy->ID(), second.ID());
    EXPECT_EQ(copy->Text(), QStringLiteral("b"));
    EXPECT_EQ(copy->Filter(), QStringLiteral("f"));
    EXPECT_EQ(copy->Level(), lvError);
    EXPECT_EQ(copy->Timestamp(), second.Timestamp());
    TRecordingReceiver a;
    TRecordingReceiver b;
    EXPECT_GT(b.ID(), a.ID());
}

TEST_F(LogTest, FileLinesReachTheFileInGroups) {
    const QString path = FDir.File(QStringLiteral("radio.log"));
    auto receiver = std::make_unique<TTextFileLogReceiver>(path, true);
    // With a threshold of 25, nothing is written until 25 lines are pending; Messages() holds the
    // pending lines.
    receiver->SetFlushThreshold(25);
    auto* file = AddLogReceiver(std::move(receiver));
    // Adding the receiver creates the file holding only the byte-order mark.
    EXPECT_EQ(ReadAll(path), QByteArray("\xEF\xBB\xBF")); // created empty
    for (int i = 1; i <= 24; ++i)
        Log(QStringLiteral("line %1").arg(i));
    EXPECT_TRUE(LogLines(path).isEmpty()); // the 24th is not yet in the file
    EXPECT_EQ(file->Messages().size(), 24);
    Log(QStringLiteral("line 25 with \u00e9"));
    QStringList lines = LogLines(path);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines.first(), QStringLiteral("line 1"));
    EXPECT_EQ(lines.last(), QStringLiteral("line 25 with \u00e9"));

    Log(QStringLiteral("two\nlines"));
    EXPECT_EQ(LogLines(path).size(), 25);
    // A threshold of 0 is raised to 1, which at once flushes the pending "two\nlines".
    file->SetFlushThreshold(0); // becomes 1 and flushes at once
    EXPECT_EQ(file->FlushThreshold(), 1);
    EXPECT_EQ(LogLines(path).mid(25), (QStringList{"two\nlines"}));
    Log(QStringLiteral("immediate"));
    EXPECT_EQ(LogLines(path).last(), QStringLiteral("immediate"));

    file->SetFlushThreshold(100);
    Log(QStringLiteral("at the end"));
    // Shutting down writes the line still held under the threshold of 100.
    ShutdownLogging(); // finalising writes what is left
    EXPECT_EQ(LogLines(path).last(), QStringLiteral("at the end"));
}

TEST_F(LogTest, WriteFailuresKeepTheLinesForTheNextAttempt) {
    const QString path = FDir.File(QStringLiteral("radio.log"));
    auto* file = AddLogReceiver(std::make_unique<TTextFileLogReceiver>(path, true));
    // With a threshold of 2, "one" waits, and "two" triggers the write that then fails.
    file->SetFlushThreshold(2);
    Log(QStringLiteral("one"));
    // the file is replaced by a folder: appending fails
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    Log(QStringLiteral("two"));
    // One failure leaves the receiver enabled and keeps both lines in Messages() for the next
    // write.
    EXPECT_EQ(file->ConsecutiveExceptions(), 1);
    EXPECT_TRUE(file->LastExceptionMsg().contains(path));
    EXPECT_EQ(file->Messages(), (QStringList{"one", "two"}));
    ASSERT_TRUE(QDir().rmdir(path));
    // With the folder gone, this line triggers a write of all three pending lines, and the failure
    // count returns to 0.
    Log(QStringLiteral("three"));
    EXPECT_EQ(file->ConsecutiveExceptions(), 0);
    EXPECT_EQ(LogLines(path), (QStringList{"one", "two", "three"}));
}

TEST_F(LogTest, MessagesFromOtherThreadsArriveInOrder) {
    const QString path = FDir.File(QStringLiteral("threads.log"));
    auto* file = AddLogReceiver(std::make_unique<TTextFileLogReceiver>(path, true));
    file->SetFlushThreshold(25);
    constexpr int Threads = 4;
    // 4 threads × 300 lines, plus "main", make 1201 lines in all.
    constexpr int PerThread = 300;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < PerThread; ++i)
                LogFmt(QStringLiteral("t%d %d"), {t, i}, lvDebug);
        });
    Log(QStringLiteral("main"));
    for (auto& w : workers)
        w.join();
    // Other threads' packets are handled later, so the test waits until every line is either
    // written or still pending.
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return LogLines(path).size() + file->Messages().size() == Threads * PerThread + 1; },
        20000));
    ShutdownLogging();
    const QStringList lines = LogLines(path);
    ASSERT_EQ(lines.size(), Threads * PerThread + 1);
    std::vector<int> next(Threads, 0);
    for (const QString& line : lines) {
        if (line == QLatin1String("main"))
            continue;
        // "t2 17" becomes "2 17" and then {"2", "17"}.
        const QStringList parts = line.mid(1).split(QLatin1Char(' '));
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const int t = parts[0].toInt();
        // Only each thread's own order is checked: its numbers run 0, 1, 2 and so on. How the
        // threads interleave is not checked.
        EXPECT_EQ(parts[1].toInt(), next[t]) << line.toStdString();
        next[t] = parts[1].toInt() + 1;
    }
}

TEST_F(LogTest, PacketsStillQueuedAtTheEndAreDropped) {
    auto* receiver = AddLogReceiver(std::make_unique<TRecordingReceiver>());
    std::thread([] {
        for (int i = 0; i < 50; ++i)
            Log(QStringLiteral("late"));
    }).join();
    // Packets logged from another thread are queued, not delivered during the Log call.
    EXPECT_TRUE(receiver->Texts.isEmpty()); // queued, not yet handled
    ShutdownLogging();
    // Shutdown discards the queued packets; pumping events afterwards must not hand them to the
    // freed receiver, and a later Log call does nothing.
    testsupport::PumpEvents(20); // nothing is delivered to the freed receiver
    Log(QStringLiteral("after the end"));
}

TEST_F(LogTest, VisualReceiverFeedsTheWindow) {
    TRadioOptions options;
    auto* visual = AddLogReceiver(std::make_unique<TVisualLogReceiver>(&options));
    // The visual receiver starts disabled, yet once enabled it stores every level; 1000 messages
    // give a count of 1000.
    EXPECT_FALSE(visual->Enabled());
    visual->SetEnabled(true);
    const TLogLevel levels[] = {lvDebug, lvNotice, lvWarning, lvError};
    for (int i = 0; i < 1000; ++i)
        Log(QString::number(i), levels[i % 4]);
    EXPECT_EQ(visual->Count(), 1000);

    TFakeLogWindow window;
    options.Debug()->SetVisualLogLevel(lvWarning);
    visual->Connect(&window);
    EXPECT_TRUE(visual->Connected());
    // With the display level at warning, only i % 4 == 2 or 3 is shown: 500 rows, starting with
    // "2".
    ASSERT_EQ(window.Rows.size(), 500);
    EXPECT_EQ(window.Rows.first(), QStringLiteral("2"));
    EXPECT_EQ(window.OpenBrackets, 0);
    Log(QStringLiteral("late debug"), lvDebug);
    Log(QStringLiteral("late error"), lvError);
    EXPECT_EQ(window.Rows.last(), QStringLiteral("late error"));

    // lowering the level in the window shows the earlier low-level messages as well
    window.SetLevel(lvDebug); // the window stores the option itself; here the receiver does
    visual->SetDisplayLogLevel(lvDebug);
    // Lowering the level rebuilds the rows in logging order: 1000 stored plus 2 late ones make
    // 1002, and "late debug" sits at index 1000.
    EXPECT_EQ(window.Rows.size(), 1002);
    EXPECT_EQ(window.Rows[1000], QStringLiteral("late debug"));

    // a new minimum level becomes the display level; everything is still received
    visual->SetMinLevel(lvError);
    // The minimum stays at debug, so everything is still stored; the new value becomes the display
    // level instead. The window then shows 250 errors plus "late error", making 251.
    EXPECT_EQ(visual->MinLevel(), lvDebug);
    EXPECT_EQ(options.Debug()->VisualLogLevel(), lvError);
    EXPECT_EQ(window.Rows.size(), 251);
    Log(QStringLiteral("still stored"), lvDebug);
    EXPECT_EQ(visual->Count(), 1003);

    visual->GiveFocus(); // the window's error is ignored
    visual->Disconnect();
    // Disconnecting removes the handler the receiver gave the window.
    EXPECT_FALSE(window.OnChange);
    Log(QStringLiteral("while closed"), lvError);
    TFakeLogWindow reopened;
    visual->Connect(&reopened);
    // Packets stored while no window is connected appear on reconnect: the 251 error rows plus
    // "while closed" make 252.
    EXPECT_EQ(reopened.Rows.last(), QStringLiteral("while closed"));
    EXPECT_EQ(reopened.Rows.size(), 252);
    visual->Disconnect(); // as the window does when it is destroyed
}

namespace {

class LoggingStartTest : public LogTest {
protected:
    // The home folder is redirected into the temporary folder so that the config's paths land
    // there.
    void SetUp() override { FEnv.UseHome(FDir.Path()); }

    // Writes a dummy executable and master.config next to it, points the environment's ExePath at
    // that executable, then initialises the config and creates its log folder.
    std::unique_ptr<TRadioConfig> Config(const QByteArray& masterConfig) {
        const QString exe = FDir.File(QStringLiteral("opt/quorvanel-radio"));
        WriteAll(exe, "#!/bin/sh\n");
        WriteAll(FDir.File(QStringLiteral("opt/master.config")), masterConfig);
        TAppEnvironment env;
        env.Arguments.emplace();
        env.Folders.ExePath = exe;
        auto config = std::make_unique<TRadioConfig>(env, &FOptions);
        config->Initialize();
        config->EnsureLogDirExists();
        return config;
    }

    testsupport::EnvironmentScope FEnv;
    TRadioOptions FOptions;
    QStringList FErrors;
    // Collects each error InitLogging reports, rather than failing the test.
    TLogErrorHandler FOnError = [this](const std::exception& e) { FErrors << e.what(); };
};

} // namespace

TEST_F(LoggingStartTest, LoggingOffCreatesNothing) {
    auto config = Config("[radiomasterconfig]\nenablelog=0\n");
    // With enablelog=0, InitLogging returns null and creates neither a dispatcher nor a log file.
    EXPECT_EQ(InitLogging(*config, FOnError), nullptr);
    EXPECT_EQ(LogDispatcher(), nullptr);
    Log(QStringLiteral("ignored"), lvError);
    EXPECT_FALSE(QFileInfo::exists(config->EffectiveLogFilename()));
    EXPECT_TRUE(FErrors.isEmpty());
}

TEST_F(LoggingStartTest, StartUpWritesTheApplicationState) {
    auto config = Config("[radiomasterconfig]\nenablelog=1\n");
    TVisualLogReceiver* visual = InitLogging(*config, FOnError);
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(FErrors.isEmpty());
    ASSERT_NE(FileLogReceiver(), nullptr);
    // Defaults: a flush threshold of 25, and the file overwrites the previous run's log.
    EXPECT_EQ(FileLogReceiver()->FlushThreshold(), 25);
    EXPECT_TRUE(FileLogReceiver()->OverwriteExisting());
    // Start-up logs 28 entries: a notice, then the application state at debug level, ending with
    // ReadOnlyDBAccess at index 27.
    ASSERT_GE(visual->Count(), 28);
    EXPECT_EQ(visual->Entry(0).Text(), QStringLiteral("Debug log activated"));
    EXPECT_EQ(visual->Entry(0).Level(), lvNotice);
    EXPECT_EQ(visual->Entry(1).Text(), QStringLiteral("Application state:"));
    EXPECT_EQ(visual->Entry(2).Text(), "MasterConfigFilename: " + config->MasterConfigFilename());
    EXPECT_EQ(visual->Entry(27).Text(), QStringLiteral("ReadOnlyDBAccess? False"));
    EXPECT_EQ(visual->Entry(27).Level(), lvDebug);
    ShutdownLogging();
    const QStringList lines = LogLines(config->EffectiveLogFilename());
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[26], QStringLiteral("PortableMode? False"));
}

TEST_F(LoggingStartTest, SessionAndDiagnosticSwitches) {
    {
        auto config = Config("[radiomasterconfig]\nenablelog=1\ndiagnosticlog=1\nsessionlog=0\n");
        WriteAll(config->EffectiveLogFilename(), "\xEF\xBB\xBFold run\r\n");
        InitLogging(*config, FOnError);
        // diagnosticlog=1 sets the threshold to 1, so each line is written at once. With
        // sessionlog=0 the old run's line is kept rather than overwritten.
        EXPECT_EQ(FileLogReceiver()->FlushThreshold(), 1);
        // every line is in the file as soon as Log returns; the old run stays
        const QStringList lines = LogLines(config->EffectiveLogFilename());
        EXPECT_EQ(lines.first(), QStringLiteral("old run"));
        EXPECT_EQ(lines[1], QStringLiteral("Debug log activated"));
        ShutdownLogging();
    }
    // The default settings overwrite the file again, so the old run and the previous session are
    // gone.
    auto config = Config("[radiomasterconfig]\nenablelog=1\n");
    InitLogging(*config, FOnError);
    ShutdownLogging();
    EXPECT_EQ(LogLines(config->EffectiveLogFilename()).first(),
              QStringLiteral("Debug log activated"));
}

TEST_F(LoggingStartTest, AnUnwritableLogFolderLeavesTheWindowLog) {
    auto config = Config("[radiomasterconfig]\nenablelog=1\n");
    QDir(config->EffectiveLogDir()).removeRecursively();
    // The log folder's path, without its final separator, is made a plain file, so the log file
    // cannot be created inside it.
    WriteAll(config->EffectiveLogDir().chopped(1), "a file where the log folder should be");
    TVisualLogReceiver* visual = InitLogging(*config, FOnError);
    // The failure is reported once through the handler, the file receiver is dropped, and only the
    // visual receiver stays in the dispatcher.
    ASSERT_EQ(FErrors.size(), 1);
    EXPECT_TRUE(FErrors[0].startsWith(QStringLiteral("Cannot create file \"") +
                                      config->EffectiveLogFilename()));
    EXPECT_EQ(FileLogReceiver(), nullptr);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(LogDispatcher()->ReceiverCount(), 1);
    Log(QStringLiteral("still shown"), lvError);
    EXPECT_EQ(visual->Entry(visual->Count() - 1).Text(), QStringLiteral("still shown"));
}
