#include "uiSingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

const QByteArray ActivateCommand = "activate";
const QByteArray OpenCommand = "open";
const QByteArray Acknowledge = "ok\n";
constexpr qint64 MaxRequestLength = 4096;

} // namespace

QString SingleInstanceServerName() {
    const QString name = QStringLiteral("QuorvanelRadioMainWindow-%1").arg(::getuid());
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QDir(runtimeDir).exists())
        return QDir(runtimeDir).filePath(name);
    return name;
}

TSingleInstance::TSingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent), FServerName(serverName) {}

TSingleInstance::~TSingleInstance() {
    if (FServer)
        FServer->close(); // removes the socket file
}

bool TSingleInstance::ActivatePreviousInstance(int timeoutMs, const QStringList& openLocations) {
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray request;
    for (const QString& location : openLocations) {
        const QByteArray line = OpenCommand + ' ' + location.trimmed().toUtf8() + '\n';
        if (!location.contains(QLatin1Char('\n')) && !location.contains(QLatin1Char('\r')) &&
            line.size() <= MaxRequestLength)
            request += line;
    }
    request += ActivateCommand + '\n';
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer says the request was taken; a first instance that ends meanwhile still counts
    // as found, so this process ends either way once it connected.
    const qint64 answers = Acknowledge.size() * request.count('\n');
    while (socket.bytesAvailable() < answers && socket.waitForReadyRead(timeoutMs)) {
    }
    socket.disconnectFromServer();
    return true;
}

QString TSingleInstance::LockFileName() const {
    if (QDir::isAbsolutePath(FServerName))
        return FServerName + QStringLiteral(".lock");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(FServerName + QStringLiteral(".lock"));
}

TSingleInstance::TStartResult TSingleInstance::Start(int timeoutMs,
                                                     const QStringList& openLocations) {
    // Held from the look for a running instance until this one listens: a start that comes at
    // the same moment waits here and then finds this one. A lock left by a process that ended
    // is taken over (its process is gone); a live holder is never thought stale.
    QLockFile lock(LockFileName());
    lock.setStaleLockTime(0);
    const bool locked = lock.tryLock(std::max(30000, 5 * timeoutMs));
    if (ActivatePreviousInstance(timeoutMs, openLocations))
        return TStartResult::HandedOver;
    if (Listen())
        return TStartResult::Listening;
    // Without the lock (a folder that cannot hold it), another start may have won meanwhile.
    if (!locked && ActivatePreviousInstance(timeoutMs, openLocations))
        return TStartResult::HandedOver;
    return TStartResult::Alone;
}

bool TSingleInstance::Listen() {
    if (FServer)
        return FServer->isListening();
    // An instance that answers on the name keeps it (listening with access options would put a
    // new socket in the place of its socket).
    QLocalSocket probe;
    probe.connectToServer(FServerName);
    if (probe.waitForConnected(500)) {
        probe.abort();
        return false;
    }
    auto server = std::make_unique<QLocalServer>(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(FServerName)) {
        // Nothing answers on the socket file in the way: it was left by a process that ended
        // without cleaning up.
        QLocalServer::removeServer(FServerName);
        if (!server->listen(FServerName))
            return false;
    }
    FServer = server.release();
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection())
            ServeConnection(socket);
    });
    return true;
}

bool TSingleInstance::IsListening() const {
    return FServer && FServer->isListening();
}

void TSingleInstance::ServeConnection(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        while (socket->canReadLine()) {
            const QString line = QString::fromUtf8(socket->readLine(MaxRequestLength)).trimmed();
            socket->write(Acknowledge);
            HandleLine(line);
        }
        if (socket->bytesAvailable() > MaxRequestLength)
            socket->abort(); // not one of ours
    });
}

void TSingleInstance::HoldOpenRequests() {
    FHolding = true;
}

QStringList TSingleInstance::ReleaseOpenRequests() {
    FHolding = false;
    return std::exchange(FHeld, {});
}

void TSingleInstance::HandleLine(const QString& line) {
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString command = space < 0 ? line : line.left(space);
    const QString argument = space < 0 ? QString() : line.mid(space + 1).trimmed();
    if (command == QLatin1String(ActivateCommand))
        Q_EMIT ActivateRequested();
    else if (command == QLatin1String(OpenCommand) && !argument.isEmpty() && FHolding) {
        FHeld.append(argument);
        if (FHeld.size() > MaxHeldRequests)
            FHeld.removeFirst();
    } else if (command == QLatin1String(OpenCommand) && !argument.isEmpty())
        Q_EMIT OpenRequested(argument);
    else if (!command.isEmpty())
        Q_EMIT UnknownRequest(command, argument);
}
