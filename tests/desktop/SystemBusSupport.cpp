#include "SystemBusSupport.h"

#include "DesktopTestSupport.h"

#include <QFileInfo>

#ifdef __SANITIZE_ADDRESS__
// The leak suppressions (tests/support/lsan.supp) name functions inside GLib and the D-Bus
// libraries, built without frame pointers: only the full unwinder sees them. Options given in
// ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=16";
}
#endif

namespace desktoptest {

namespace {

PrivateBus& Bus() {
    static PrivateBus bus("DBUS_SYSTEM_BUS_ADDRESS");
    return bus;
}
// Started while the program loads, before main creates the application object.
const bool BusStarted = !Bus().Address().empty();

// The Debian interpreter, which has the D-Bus and GLib modules the stand-ins use.
QString Python() {
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
               ? QStringLiteral("/usr/bin/python3")
               : QStringLiteral("python3");
}

} // namespace

const std::string& PrivateSystemBusAddress() {
    (void)BusStarted;
    return Bus().Address();
}

StandInService::StandInService(const QString& script, const QStringList& args)
    : FProcess(std::make_unique<QProcess>()) {
    const QString path = QStringLiteral(QUORVANEL_TEST_SCRIPTS "/") + script;
    FProcess->setProcessChannelMode(QProcess::SeparateChannels);
    FProcess->start(Python(),
                    QStringList{path, QString::fromStdString(PrivateSystemBusAddress())} + args);
    if (!FProcess->waitForStarted(5000)) {
        FProblem = QStringLiteral("could not start ") + path;
        return;
    }
    // "ready" once the name is owned; anything else is the reason it failed.
    while (FProcess->waitForReadyRead(10000) || FProcess->canReadLine()) {
        if (!FProcess->canReadLine())
            continue;
        if (QString::fromUtf8(FProcess->readLine()).trimmed() == QStringLiteral("ready")) {
            FReady = true;
            return;
        }
    }
    FProblem = QString::fromUtf8(FProcess->readAllStandardError());
}

StandInService::~StandInService() {
    if (FProcess->state() == QProcess::NotRunning)
        return;
    FProcess->closeWriteChannel(); // the service ends with its input
    if (!FProcess->waitForFinished(3000)) {
        FProcess->kill();
        FProcess->waitForFinished(2000);
    }
}

void StandInService::Command(const QString& line) {
    FProcess->write((line + QLatin1Char('\n')).toUtf8());
    FProcess->waitForBytesWritten(2000);
}

} // namespace desktoptest
