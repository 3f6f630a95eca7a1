/*
 * Collects each log packet the dispatcher hands to this receiver into three parallel lists, which
 * the capture reads and clears. Registration happens at construction and the dispatcher is freed
 * at destruction.
 */
#include "LogCapture.h"

#include "gfLogEx.h"

#include <memory>

namespace testsupport {

class LogCapture::Collector : public TLogReceiver {
public:
    QStringList Lines;
    QStringList Texts;
    QList<TLogLevel> Levels;

protected:
    // All three lists grow together, so index i in each one refers to the same message.
    void DoReceivePacket(const TLogMsgPacket& packet) override {
        Lines << LogLevelName(packet.Level()) + QStringLiteral(": ") + packet.Text();
        Texts << packet.Text();
        Levels << packet.Level();
    }
};

// Keeps the pointer AddLogReceiver returns, so the capture can read the collected lists later.
LogCapture::LogCapture() : FReceiver(AddLogReceiver(std::make_unique<Collector>())) {}

LogCapture::~LogCapture() {
    FreeLogDispatcher();
}

const QStringList& LogCapture::Lines() const {
    return FReceiver->Lines;
}

const QStringList& LogCapture::Texts() const {
    return FReceiver->Texts;
}

const QList<TLogLevel>& LogCapture::Levels() const {
    return FReceiver->Levels;
}

void LogCapture::Clear() {
    FReceiver->Lines.clear();
    FReceiver->Texts.clear();
    FReceiver->Levels.clear();
}

} // namespace testsupport
