#pragma once
// One running player per user: the first process listens on a local socket named after the main
// window's class name and the user id; a later process hands its request over the socket and
// ends. Starts that happen together take turns through a lock file beside the socket, so that
// exactly one of them listens. Requests are text lines starting with a command word: "activate",
// and "open <address>" (a stream address or a playlist file's absolute path to play); each line
// is answered "ok". The socket is the system's own (a Unix-domain stream socket watched by the
// event loop), so that a player at rest needs no networking library for it.
// Threading: main thread only.

#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

// The socket name: "QuorvanelRadioMainWindow-<user id>", inside $XDG_RUNTIME_DIR when that is
// set (a folder only the user can enter), otherwise a bare name (see SocketPath).
QString SingleInstanceServerName();

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(const QString& serverName = SingleInstanceServerName(),
                             QObject* parent = nullptr);
    ~TSingleInstance() override;

    enum class TStartResult {
        HandedOver, // a running instance took the request: this process ends
        Listening,  // this is the running instance now
        Alone       // no instance answered and listening failed: the program runs on without
    };
    // The start of a process: under the lock file (waiting for other starts to finish theirs),
    // hands `openLocations` to a running instance, or else listens.
    TStartResult Start(int timeoutMs = 2000, const QStringList& openLocations = {});
    // The lock file that makes starts take turns: the socket's path with ".lock" added, in the
    // user's runtime folder when the socket name is not a path.
    QString LockFileName() const;

    // Asks a running instance to play `openLocations` (each an "open" request; a location with
    // a line break is not sent) and to bring its window to the front. True when one answered;
    // the caller then ends. Waits at most `timeoutMs`.
    bool ActivatePreviousInstance(int timeoutMs = 2000, const QStringList& openLocations = {});
    // Starts listening; a socket file left by a process that ended without removing it is
    // removed first, never one that an instance still answers on. False when listening failed
    // (the program runs on without it).
    bool Listen();
    bool IsListening() const;
    // While the program cannot play yet (its window is being built, a first-run dialog is
    // open), "open" requests are held instead of signalled.
    void HoldOpenRequests();
    // Ends the holding; the requests held, oldest first (at most MaxHeldRequests, the latest).
    QStringList ReleaseOpenRequests();
    static constexpr int MaxHeldRequests = 16;
    const QString& ServerName() const { return FServerName; }
    // The socket file of the name: the name itself when it is a path, else the name in the
    // temporary folder.
    QString SocketPath() const;

Q_SIGNALS:
    // Another start asked this instance to restore, raise and activate its window.
    void ActivateRequested();
    // Another start asked this instance to play a stream address or playlist file.
    void OpenRequested(const QString& location);
    // A request with a command word this version does not know (word, argument).
    void UnknownRequest(const QString& command, const QString& argument);

private:
    class TConnection;
    void AcceptConnections();
    void HandleLine(const QString& line);
    void StopListening();

    QString FServerName;
    int FListener = -1;
    QSocketNotifier* FAcceptNotifier = nullptr;
    bool FHolding = false;
    QStringList FHeld;
};
