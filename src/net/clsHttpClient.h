#pragma once
// One HTTP GET on libcurl: the client the download workers use. One object per request; it is
// created, used and destroyed on one thread (a worker's), so it needs no locks.
//
// What it offers: a time-out for every wait (connecting, and no data arriving), a user agent, a
// heartbeat called on the requesting thread at a fixed interval that can stop the transfer, a
// cap on the body, the status code and reason phrase, the header lines of the last response
// (status line first) and the body. Redirections are never followed here: the caller decides.
// Socket-level failures are reported with Windows Sockets error codes.

#include "LocalText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class THttpClient {
public:
    // Called at the heartbeat interval while the transfer runs; returning true stops it (the
    // request then fails with the socket error 10053).
    using THeartbeat = std::function<bool()>;

    // Windows Sockets codes this client reports.
    static constexpr int WSAECONNABORTED = 10053; // stopped by the heartbeat
    static constexpr int WSAETIMEDOUT = 10060;
    static constexpr int WSAECONNREFUSED = 10061;
    static constexpr int WSAHOST_NOT_FOUND = 11001;
    static constexpr int WSAECONNRESET = 10054;
    static constexpr int WSAENETUNREACH = 10051;
    static constexpr int WSAENOTCONN = 10057; // every other connection failure

    THttpClient();
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    // Bounds the connection set-up and every wait for response data (no data for that long ends
    // the transfer with 10060). Values below 1000 count as 1000.
    void SetTimeoutMS(int ms) { FTimeoutMS = ms; }
    void SetUserAgent(const QString& agent) { FUserAgent = agent; }
    void SetHeartbeat(int intervalMS, THeartbeat handler);
    // Largest body kept; a larger one ends the transfer and BodyTooLarge() turns true.
    // 0 = no cap.
    void SetMaxBodySize(std::int64_t bytes) { FMaxBodySize = bytes; }

    // Performs GET on `url`. True when a complete response was read. A response whose first
    // line is not an HTTP status line (a stream server answering with its own protocol line)
    // is not read further: ResultCode() is 0 and the lines received so far start Document().
    bool Get(const QString& url);

    // Non-zero when the request failed at the socket level (Windows Sockets code).
    int SocketErrorCode() const { return FSocketError; }
    QString SocketErrorText() const { return FSocketErrorText.English(); }
    // The same in English and in the program's language.
    const TLocalText& SocketErrorLocalText() const { return FSocketErrorText; }
    // Status code (0 when no status line was read) and reason phrase of the last response.
    int ResultCode() const { return FResultCode; }
    const QString& ResultString() const { return FResultString; }
    // The header lines of the last response: the status line, then one "Name: value" per line.
    const QStringList& Headers() const { return FHeaders; }
    const QByteArray& Document() const { return FDocument; }
    // The body went over the cap set with SetMaxBodySize.
    bool BodyTooLarge() const { return FBodyTooLarge; }

private:
    struct TCallbacks;
    friend struct TCallbacks;
    void Reset();
    void HeaderLine(const QByteArray& line);
    bool AppendBody(const char* data, std::size_t size);

    int FTimeoutMS = 12000;
    QString FUserAgent;
    int FHeartbeatIntervalMS = 1500;
    THeartbeat FHeartbeat;
    std::int64_t FMaxBodySize = 0;

    int FSocketError = 0;
    TLocalText FSocketErrorText;
    int FResultCode = 0;
    QString FResultString;
    QStringList FHeaders;
    QByteArray FDocument;
    bool FBodyTooLarge = false;

    // Transfer state.
    bool FInResponse = false;     // a status line was read and its header block is not over
    bool FNonHttp = false;        // the first line was not an HTTP status line
    bool FStoppedNonHttp = false; // the transfer was ended on purpose after such a line
    bool FHeartbeatStop = false;
    std::int64_t FHeaderBytes = 0;
    std::uint32_t FLastBeat = 0;
};
