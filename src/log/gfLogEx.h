#pragma once
// Logging: Log, LogFmt, LogBoolean and LogException may be called from any thread. Each call
// becomes a packet that the dispatcher hands, on the main thread, to every receiver in turn:
// at once when the caller is the main thread, through a posted message otherwise. Without a
// dispatcher (logging switched off, or before the first receiver) the calls do nothing.
// Threading: the logging functions on any thread; receivers and the dispatcher on the main
// thread only.

#include "MessageWindow.h"
#include "glbDecl.h"
#include "glbLogDecl.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <exception>
#include <memory>
#include <vector>

// "debug", "notice", "warning", "error".
QString LogLevelName(TLogLevel level);

// One message on its way to the receivers.
class TLogMsgPacket {
public:
    // Takes the next process-wide serial number (1 for the first packet).
    TLogMsgPacket(TLogLevel level, const QString& text, const QString& filter = {},
                  const QDateTime& timestamp = QDateTime::currentDateTime());
    // A copy with the same serial number and values.
    static std::unique_ptr<TLogMsgPacket> CreateFrom(const TLogMsgPacket& packet);

    Integer ID() const { return FID; }
    TLogLevel Level() const { return FLevel; }
    void SetLevel(TLogLevel level) { FLevel = level; }
    QDateTime Timestamp() const { return FTimestamp; }
    void SetTimestamp(const QDateTime& timestamp) { FTimestamp = timestamp; }
    QString Text() const { return FText; }
    void SetText(const QString& text) { FText = text; }
    QString Filter() const { return FFilter; }
    void SetFilter(const QString& filter) { FFilter = filter; }

private:
    TLogMsgPacket() = default;

    TLogLevel FLevel = lvDebug;
    Integer FID = 0;
    QDateTime FTimestamp;
    QString FText;
    QString FFilter;
};

class TLogFormatter {
public:
    virtual ~TLogFormatter() = default;
    virtual QString FormatText(const TLogMsgPacket& packet) const = 0;
};

// The message text as it is.
class TNullFormatter : public TLogFormatter {
public:
    QString FormatText(const TLogMsgPacket& packet) const override { return packet.Text(); }
};

// The base of all receivers. A receiver that raises on four packets in a row switches itself
// off for the rest of the run.
class TLogReceiver {
public:
    TLogReceiver();
    virtual ~TLogReceiver();
    TLogReceiver(const TLogReceiver&) = delete;
    TLogReceiver& operator=(const TLogReceiver&) = delete;

    Integer ID() const { return FRcvID; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    TLogLevel MinLevel() const { return FMinLevel; }
    void SetMinLevel(TLogLevel level);
    bool Initialized() const { return FInitialized; }
    bool Finalized() const { return FFinalized; }
    const TLogFormatter& Formatter() const { return *FFormatter; }
    // Replaces the formatter; none installs a TNullFormatter.
    void SetFormatter(std::unique_ptr<TLogFormatter> formatter);
    int FilterCount() const { return static_cast<int>(FFilters.size()); }
    void AddFilter(const QString& filter);
    void ClearFilters() { FFilters.clear(); }
    int ConsecutiveExceptions() const { return FConsecutiveExceptions; }
    QString LastExceptionMsg() const { return FLastExceptionMsg; }

    // Once each.
    void Initialize();
    void Finalize();
    // Receives the packet when AcceptsPacket; never raises.
    void ReceiveMsgPacket(const TLogMsgPacket& packet);

protected:
    virtual void DoInitializeReceiver() {}
    virtual void DoFinalizeReceiver() {}
    virtual bool AcceptsPacket(const TLogMsgPacket* packet) const;
    virtual void DoReceivePacket(const TLogMsgPacket& packet) = 0;
    virtual void EnabledChanged() {}
    virtual void MinLevelChanged() {}

    TLogLevel FMinLevel = lvDebug;

private:
    bool FEnabled = true;
    QStringList FFilters;
    Integer FRcvID;
    bool FInitialized = false;
    int FConsecutiveExceptions = 0;
    QString FLastExceptionMsg;
    std::unique_ptr<TLogFormatter> FFormatter;
    bool FFinalized = false;
};

// Hands packets to the receivers on the main thread; owns the receivers.
class TLogDispatcher {
public:
    TLogDispatcher();
    // Destroys the window (packets still queued are dropped) and finalises and frees every
    // receiver.
    ~TLogDispatcher();
    TLogDispatcher(const TLogDispatcher&) = delete;
    TLogDispatcher& operator=(const TLogDispatcher&) = delete;

    HWND WindowHandle() const;
    int ReceiverCount() const { return static_cast<int>(FReceivers.size()); }
    TLogReceiver* Receiver(int index) const {
        return FReceivers.at(static_cast<std::size_t>(index)).get();
    }
    bool Contains(const TLogReceiver* receiver) const;

    // Takes ownership; a receiver already in the list is not added twice.
    void AddReceiver(std::unique_ptr<TLogReceiver> receiver);
    // Finalises and frees the receiver.
    void RemoveReceiver(TLogReceiver* receiver);
    void ActivateAllReceivers();
    void DeactivateAllReceivers();
    void FinalizeAllReceivers();
    // Every receiver, in the order they were added, gets the packet.
    void DispatchPacket(const TLogMsgPacket& packet);

private:
    std::unique_ptr<TMessageWindow> FWindow;
    std::vector<std::unique_ptr<TLogReceiver>> FReceivers;
};

// The dispatcher, or none (main thread).
TLogDispatcher* LogDispatcher();
// Creates the dispatcher if there is none, initialises the receiver and adds it; returns it
// (owned by the dispatcher). When anything fails the receiver is freed and the error raised.
TLogReceiver* AddLogReceiver(std::unique_ptr<TLogReceiver> receiver);
template <class T>
T* AddLogReceiver(std::unique_ptr<T> receiver) {
    return static_cast<T*>(AddLogReceiver(std::unique_ptr<TLogReceiver>(std::move(receiver))));
}
// Removes and frees the receiver when a dispatcher exists.
void RemoveLogReceiver(TLogReceiver* receiver);
// Frees the dispatcher and with it every receiver (program end, main thread).
void FreeLogDispatcher();

void Log(const QString& text, TLogLevel level = lvDebug, const QString& filter = {});
// Formats with Format (src/platform/Format.h), e.g. LogFmt("Status: %s", {text}, lvDebug).
void LogFmt(const QString& format, const QVariantList& args, TLogLevel level = lvDebug,
            const QString& filter = {});
// "%s? %s" with the caption and "True" or "False".
void LogBoolean(const QString& caption, bool value, TLogLevel level = lvDebug,
                const QString& filter = {});
// "Exception [%s]: %s" with the error's class name and message, at lvError.
void LogException(const std::exception& e, const QString& filter = {});
