#include "uiSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray ActivateCommand = "activate";
const QByteArray OpenCommand = "open";
const QByteArray Acknowledge = "ok\n";
constexpr qint64 MaxRequestLength = 4096;

using TClock = std::chrono::steady_clock;

// The socket address of `path`; false when the path does not fit.
bool SocketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Milliseconds left until `deadline`, at least 0.
int LeftMs(TClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
    return int(std::max<decltype(left)>(left, 0));
}

// Waits until the socket is ready for `events` or the deadline passes.
bool WaitFor(int fd, short events, TClock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, LeftMs(deadline));
        if (n > 0)
            return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// A connection to the socket at `path` within the time given; -1 when nobody answers there.
int ConnectTo(const QString& path, TClock::time_point deadline) {
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return -1;
    const int fd = NewSocket();
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    // A listener whose queue is full takes the connection once it accepts.
    if ((errno == EINPROGRESS || errno == EAGAIN) && WaitFor(fd, POLLOUT, deadline)) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

bool WriteAll(int fd, const QByteArray& data, TClock::time_point deadline) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n < 0 && errno == EAGAIN && WaitFor(fd, POLLOUT, deadline))
            continue;
        else
            return false;
    }
    return true;
}

} // namespace

// One connection of a later start: its lines are answered and handled as they come.
class TSingleInstance::TConnection : public QObject {
public:
    TConnection(TSingleInstance& owner, int fd)
        : QObject(&owner), FOwner(owner), FSocket(fd),
          FNotifier(new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this)) {
        connect(FNotifier, &QSocketNotifier::activated, this, &TConnection::Read);
    }
    ~TConnection() override { ::close(FSocket); }

private:
    void Read() {
        char chunk[1024];
        bool ended = false;
        // At most a few requests' worth at a time: the rest waits for the next turn of the
        // event loop, and a peer that never stops sending is dropped below.
        while (FBuffer.size() <= 4 * MaxRequestLength) {
            const ssize_t n = ::recv(FSocket, chunk, sizeof chunk, 0);
            if (n > 0) {
                FBuffer.append(chunk, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            ended = n == 0 || errno != EAGAIN;
            break;
        }
        // Handling a line may end this instance (or this connection): nothing of it is used
        // after that.
        QPointer<TConnection> alive(this);
        qsizetype end;
        while (alive && (end = FBuffer.indexOf('\n')) >= 0) {
            if (end >= MaxRequestLength)
                break;
            const QString line = QString::fromUtf8(FBuffer.left(end)).trimmed();
            FBuffer.remove(0, end + 1);
            ::send(FSocket, Acknowledge.constData(), size_t(Acknowledge.size()),
                   MSG_NOSIGNAL | MSG_DONTWAIT);
            FOwner.HandleLine(line);
        }
        if (!alive)
            return;
        if (ended || FBuffer.size() > MaxRequestLength) { // gone, or not one of ours
            FNotifier->setEnabled(false);
            deleteLater();
        }
    }

    TSingleInstance& FOwner;
    int FSocket;
    QSocketNotifier* FNotifier;
    QByteArray FBuffer;
};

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
    StopListening(); // removes the socket file
}

QString TSingleInstance::SocketPath() const {
    if (QDir::isAbsolutePath(FServerName))
        return FServerName;
    return QDir(QDir::tempPath()).filePath(FServerName);
}

bool TSingleInstance::ActivatePreviousInstance(int timeoutMs, const QStringList& openLocations) {
    const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
    const int fd = ConnectTo(SocketPath(), deadline);
    if (fd < 0)
        return false;
    QByteArray request;
    for (const QString& location : openLocations) {
        const QByteArray line = OpenCommand + ' ' + location.trimmed().toUtf8() + '\n';
        if (!location.contains(QLatin1Char('\n')) && !location.contains(QLatin1Char('\r')) &&
            line.size() <= MaxRequestLength)
            request += line;
    }
    request += ActivateCommand + '\n';
    if (!WriteAll(fd, request, deadline)) {
        ::close(fd);
        return false;
    }
    // The answer says the request was taken; a first instance that ends meanwhile still counts
    // as found, so this process ends either way once it connected.
    const qint64 answers = Acknowledge.size() * request.count('\n');
    qint64 answered = 0;
    char chunk[256];
    while (answered < answers && WaitFor(fd, POLLIN, deadline)) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n > 0)
            answered += n;
        else if (!(n < 0 && (errno == EINTR || errno == EAGAIN)))
            break;
    }
    ::close(fd);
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
    if (FListener >= 0)
        return true;
    const QString path = SocketPath();
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return false;
    // An instance that answers on the name keeps it (binding anew would put a new socket in the
    // place of its socket).
    const int probe = ConnectTo(path, TClock::now() + std::chrono::milliseconds(500));
    if (probe >= 0) {
        ::close(probe);
        return false;
    }
    const int fd = NewSocket();
    if (fd < 0)
        return false;
    const auto bound = [&] {
        return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    };
    // Nothing answers on a file in the way: it was left by a process that ended without
    // cleaning up.
    if (!bound() && !(errno == EADDRINUSE && ::unlink(address.sun_path) == 0 && bound())) {
        ::close(fd);
        return false;
    }
    // Only the user may connect; set before anyone can.
    if (::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(fd, 16) != 0) {
        ::unlink(address.sun_path);
        ::close(fd);
        return false;
    }
    FListener = fd;
    FAcceptNotifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(FAcceptNotifier, &QSocketNotifier::activated, this,
            &TSingleInstance::AcceptConnections);
    return true;
}

void TSingleInstance::StopListening() {
    if (FListener < 0)
        return;
    delete FAcceptNotifier;
    FAcceptNotifier = nullptr;
    sockaddr_un address;
    if (SocketAddress(SocketPath(), address))
        ::unlink(address.sun_path);
    ::close(FListener);
    FListener = -1;
}

bool TSingleInstance::IsListening() const {
    return FListener >= 0;
}

void TSingleInstance::AcceptConnections() {
    for (;;) {
        const int fd = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0)
            new TConnection(*this, fd);
        else if (errno != EINTR)
            return;
    }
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
