/*
 * Runs one GET through a libcurl easy handle whose callbacks feed the THttpClient object: Header
 * turns header lines into status, reason and header list, Write stores the body under the cap, and
 * Progress calls the heartbeat. Reset clears the results at the start of each Get, so only the
 * last request's outcome is visible. A reply whose first line is not an HTTP status line is kept
 * as raw text and the transfer is ended on purpose, which Get reports as false without a socket
 * error. After a failed transfer, libcurl's error code is mapped to a Windows Sockets code.
 */
#include "clsHttpClient.h"

#include "CurlGlobal.h"
#include "CurlTrust.h"
#include "MessageWindow.h"

#include "glbHttpUtils.h"

#include <curl/curl.h>

#include <cerrno>
#include <chrono>
#include <mutex>

namespace {

// Header blocks larger than this end the transfer like an oversized body.
constexpr std::int64_t MaxHeaderBytes = 256 * 1024;

bool StartsWithHttp(const QByteArray& line) {
    return line.size() >= 5 && line.left(5).toUpper() == "HTTP/";
}

// Strips any run of trailing CR and LF bytes: "HTTP/1.1 200 OK\r\n" becomes "HTTP/1.1 200 OK", and
// a bare "\r\n" becomes empty, the end-of-headers marker.
QByteArray WithoutLineEnd(const QByteArray& raw) {
    qsizetype n = raw.size();
    while (n > 0 && (raw[n - 1] == '\n' || raw[n - 1] == '\r'))
        --n;
    return raw.left(n);
}

} // namespace

// Static functions with libcurl's C callback signatures; userdata is the THttpClient that Get
// passes as HEADERDATA, WRITEDATA and XFERINFODATA, and being a friend they reach its private
// state.
struct THttpClient::TCallbacks {
    static size_t Header(char* buffer, size_t size, size_t count, void* userdata) {
        auto* self = static_cast<THttpClient*>(userdata);
        const size_t n = size * count;
        // The count spans every header block of the transfer, interim responses included, because
        // only Reset clears it. Returning 0 makes libcurl abort with a write error, which Get then
        // treats as the body-too-large case.
        self->FHeaderBytes += static_cast<std::int64_t>(n);
        if (self->FHeaderBytes > MaxHeaderBytes) {
            self->FBodyTooLarge = true;
            return 0;
        }
        const QByteArray raw(buffer, static_cast<qsizetype>(n));
        const QByteArray line = WithoutLineEnd(raw);
        // Until the reply has been judged non-HTTP, a status line always goes to HeaderLine; once
        // it has, even a later line starting with HTTP/ stays raw text.
        if (!self->FNonHttp && StartsWithHttp(line)) {
            self->HeaderLine(line);
            return n;
        }
        // A line that is not a status line, arriving before any response began and before any
        // header was kept, marks the reply as non-HTTP; every later line then takes this branch.
        if (self->FNonHttp || (!self->FInResponse && self->FHeaders.isEmpty())) {
            // Not an HTTP response: keep what was said and stop at the end of its header block.
            self->FNonHttp = true;
            self->FResultCode = 0;
            self->FResultString.clear();
            self->FDocument.append(raw);
            // The raw line, line end included, goes into the document. An empty line ends the
            // block, and so does reaching the body cap, so an endless run of lines still stops.
            if (line.isEmpty() ||
                (self->FMaxBodySize > 0 && self->FDocument.size() >= self->FMaxBodySize)) {
                self->FStoppedNonHttp = true;
                return 0;
            }
            return n;
        }
        // Header lines after a status line, and the blank line closing its block, are handled by
        // HeaderLine.
        self->HeaderLine(line);
        return n;
    }

    static size_t Write(char* data, size_t size, size_t count, void* userdata) {
        auto* self = static_cast<THttpClient*>(userdata);
        const size_t n = size * count;
        if (!self->FNonHttp && self->FHeaders.isEmpty()) {
            // Body without any status line before it (an HTTP/0.9 style answer, or a server
            // that speaks another protocol): the first chunk is enough to tell what it is.
            self->FNonHttp = true;
            self->FResultCode = 0;
            self->FResultString.clear();
        }
        // False means the cap was reached; returning 0 then aborts the transfer with a write
        // error.
        if (!self->AppendBody(data, n))
            return 0;
        // Only the first chunk of a non-HTTP body is kept: the transfer is stopped right after
        // storing it.
        if (self->FNonHttp) {
            self->FStoppedNonHttp = true;
            return 0;
        }
        return n;
    }

    static int Progress(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* self = static_cast<THttpClient*>(userdata);
        // A non-zero return from libcurl's transfer-info callback aborts with
        // CURLE_ABORTED_BY_CALLBACK; without a handler the transfer is never stopped here.
        if (!self->FHeartbeat)
            return 0;
        const std::uint32_t now = GetTickCount();
        // Unsigned subtraction stays right across the tick counter's wrap: with FLastBeat
        // 0xFFFFFF00 and now 0x100, the difference is 0x200, that is 512 ms.
        if (now - self->FLastBeat < static_cast<std::uint32_t>(self->FHeartbeatIntervalMS))
            return 0;
        self->FLastBeat = now;
        bool stop = false;
        // An exception must not pass through libcurl's C frames, so it is caught and taken as a
        // stop request; FHeartbeatStop lets Get report 10053 rather than 10057.
        try {
            stop = self->FHeartbeat();
        } catch (...) {
            stop = true;
        }
        if (stop)
            self->FHeartbeatStop = true;
        return stop ? 1 : 0;
    }
};

THttpClient::THttpClient() {
    EnsureCurlGlobalInit();
}

THttpClient::~THttpClient() = default;

void THttpClient::SetHeartbeat(int intervalMS, THeartbeat handler) {
    // A non-positive interval becomes 1 ms, so the handler runs at nearly every progress call.
    FHeartbeatIntervalMS = intervalMS > 0 ? intervalMS : 1;
    FHeartbeat = std::move(handler);
}

// Only results and transfer state are cleared; the time-out, agent, heartbeat and cap set by the
// caller stay.
void THttpClient::Reset() {
    FSocketError = 0;
    FSocketErrorText = TLocalText();
    FResultCode = 0;
    FResultString.clear();
    FHeaders.clear();
    FDocument.clear();
    FBodyTooLarge = false;
    FInResponse = false;
    FNonHttp = false;
    FStoppedNonHttp = false;
    FHeartbeatStop = false;
    FHeaderBytes = 0;
}

void THttpClient::HeaderLine(const QByteArray& line) {
    const QString text = QString::fromLatin1(line);
    if (StartsWithHttp(line)) {
        // A new response begins (an interim 1xx, or the final one): keep only its headers.
        FHeaders = QStringList{text};
        FInResponse = true;
        FResultCode = 0;
        FResultString.clear();
        // "HTTP/1.1 404 Not Found" gives code 404 and reason "Not Found"; "HTTP/1.1 204" gives 204
        // and an empty reason; a non-numeric code leaves 0.
        const qsizetype sp = text.indexOf(u' ');
        if (sp >= 0) {
            const QString rest = text.mid(sp + 1);
            const qsizetype sp2 = rest.indexOf(u' ');
            bool ok = false;
            const int code = (sp2 < 0 ? rest : rest.left(sp2)).toInt(&ok);
            FResultCode = ok ? code : 0;
            if (sp2 >= 0)
                FResultString = rest.mid(sp2 + 1).trimmed();
        }
        return;
    }
    // The blank line only ends the current block; the headers stay until another status line
    // replaces them.
    if (line.isEmpty()) {
        FInResponse = false;
        return;
    }
    FHeaders.append(text);
}

bool THttpClient::AppendBody(const char* data, std::size_t size) {
    // Only the bytes up to the cap are kept: with a cap of 100, 90 already stored and 30 arriving,
    // 10 are appended and the call fails.
    if (FMaxBodySize > 0 && FDocument.size() + static_cast<std::int64_t>(size) > FMaxBodySize) {
        FDocument.append(data, static_cast<qsizetype>(FMaxBodySize - FDocument.size()));
        FBodyTooLarge = true;
        return false;
    }
    FDocument.append(data, static_cast<qsizetype>(size));
    return true;
}

bool THttpClient::Get(const QString& url) {
    Reset();
    // libcurl reads "http:///x" as host "x"; an address without a host names no server.
    const TUrlParts parts = ParseURL(url);
    if (parts.Host.isEmpty() && (parts.Proto == u"http" || parts.Proto == u"https")) {
        FSocketError = WSAHOST_NOT_FOUND;
        FSocketErrorText = TLocalText("TNetwork", "No host name in the address");
        return false;
    }
    CURL* h = curl_easy_init();
    if (!h) {
        FSocketError = WSAENOTCONN;
        FSocketErrorText = TLocalText("TNetwork", "Out of memory");
        return false;
    }
    // The handle is cleaned up on every return path below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(h, &curl_easy_cleanup);

    // libcurl writes its message into errbuf during the transfer, so it must live until the result
    // is read; it stays empty unless libcurl stores a message.
    char errbuf[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray agent = FUserAgent.toUtf8();
    // Time-outs below one second are raised to 1000 ms. The value bounds connecting and, rounded
    // up to whole seconds, the stall detection: 2500 ms allows 3 seconds below 1 byte per second
    // before CURLE_OPERATION_TIMEDOUT.
    const long timeoutMS = FTimeoutMS < 1000 ? 1000 : FTimeoutMS;

    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(h, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The 3xx response itself is what Get returns; ExecuteTask decides whether to follow it.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // never a proxy from the environment
    ApplyCurlTrust(h); // peer and host name verified against the trusted authorities
    // A bare body without a status line is accepted so that it reaches Write, where it is
    // classified as non-HTTP.
    curl_easy_setopt(h, CURLOPT_HTTP09_ALLOWED, 1L);
    if (!agent.isEmpty())
        curl_easy_setopt(h, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMS);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, (timeoutMS + 999) / 1000);
    // With a cap, libcurl also refuses a body whose announced length is over it, ending with
    // CURLE_FILESIZE_EXCEEDED.
    if (FMaxBodySize > 0)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(FMaxBodySize));
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &TCallbacks::Header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &TCallbacks::Write);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    // libcurl calls no progress callback unless this is turned off; the heartbeat depends on it.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &TCallbacks::Progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);

    // The first heartbeat interval counts from here, not from an earlier Get.
    FLastBeat = GetTickCount();
    const CURLcode rc = curl_easy_perform(h);
    if (rc == CURLE_OK)
        return !FNonHttp || !FStoppedNonHttp;

    long osErrno = 0;
    curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &osErrno);
    // libcurl's detailed message is preferred, and the generic text of the code is the fallback.
    const QString text =
        errbuf[0] ? QString::fromUtf8(errbuf) : QString::fromUtf8(curl_easy_strerror(rc));
    int code = 0;
    switch (rc) {
    // A write error caused by the cap or by the deliberate non-HTTP stop is not a socket failure:
    // code stays 0, and the caller reads BodyTooLarge or ResultCode instead.
    case CURLE_WRITE_ERROR:
        if (!FBodyTooLarge && !FStoppedNonHttp)
            code = WSAENOTCONN;
        break;
    case CURLE_FILESIZE_EXCEEDED:
        FBodyTooLarge = true;
        break;
    case CURLE_PARTIAL_FILE:       // closed before the announced end of the body
    case CURLE_WEIRD_SERVER_REPLY: // a malformed response: judged by its status
        break;
    case CURLE_OPERATION_TIMEDOUT:
        code = WSAETIMEDOUT;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        code = WSAHOST_NOT_FOUND;
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        code = FHeartbeatStop ? WSAECONNABORTED : WSAENOTCONN;
        break;
    case CURLE_COULDNT_CONNECT:
        // The errno of the failed connect picks the closest Windows Sockets code.
        if (osErrno == ECONNREFUSED)
            code = WSAECONNREFUSED;
        else if (osErrno == ENETUNREACH || osErrno == EHOSTUNREACH)
            code = WSAENETUNREACH;
        else if (osErrno == ETIMEDOUT)
            code = WSAETIMEDOUT;
        else
            code = WSAENOTCONN;
        break;
    case CURLE_GOT_NOTHING:
        code = WSAECONNRESET;
        break;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        code = (osErrno == ECONNRESET || osErrno == EPIPE) ? WSAECONNRESET : WSAENOTCONN;
        break;
    default:
        code = WSAENOTCONN;
        break;
    }
    // With code 0 the socket error stays empty, so the caller judges the failure by the status and
    // by BodyTooLarge.
    if (code != 0) {
        FSocketError = code;
        FSocketErrorText = TLocalText(text);
    }
    return false;
}
