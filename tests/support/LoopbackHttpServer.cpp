#include "LoopbackHttpServer.h"

#include "AudioFixtures.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <strings.h>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// Listens on `port` of 127.0.0.1, or on an ephemeral port when it is 0 (then set to it).
int ListenOnLoopback(std::uint16_t& port) {
    // SOCK_CLOEXEC keeps the descriptor from being inherited across exec.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    socklen_t len = sizeof addr;
    // getsockname reads back the port the kernel chose when `port` was 0. If any step fails, the
    // socket is closed and the result is -1.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || ::listen(fd, 64) < 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) < 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// Strips spaces, tabs and line ends from both ends; an all-blank string gives an empty one.
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

} // namespace

IcyStream ToneStream(const std::string& name, std::size_t metaInterval) {
    IcyStream stream;
    stream.Name = name;
    stream.Audio = ReadFileBytes(FixturePath("tone.mp3"));
    stream.MetaInterval = metaInterval;
    return stream;
}

std::string HttpRequest::Header(const std::string& name) const {
    // Returns the first matching header, so a repeated header yields its earliest value.
    for (const auto& [n, v] : Headers)
        if (::strcasecmp(n.c_str(), name.c_str()) == 0)
            return v;
    return {};
}

HttpResponse HttpResponse::Ok(std::string body, const std::string& contentType) {
    HttpResponse r;
    r.StatusLine = "HTTP/1.0 200 OK";
    r.Headers = {{"Content-Type", contentType}, {"Content-Length", std::to_string(body.size())}};
    r.Body = std::move(body);
    return r;
}

HttpResponse HttpResponse::Status(int code, const std::string& reason) {
    HttpResponse r;
    r.StatusLine = "HTTP/1.0 " + std::to_string(code) + " " + reason;
    // Content-Length is the size of the small HTML page; "Not Found" gives a 35-byte body.
    r.Body = "<html><body>" + reason + "</body></html>";
    r.Headers = {{"Content-Type", "text/html"}, {"Content-Length", std::to_string(r.Body.size())}};
    return r;
}

HttpResponse HttpResponse::Redirect(int code, const std::string& location) {
    HttpResponse r;
    // The reason phrase is "Moved" whatever the code, and there is no body, so Content-Length is
    // 0.
    r.StatusLine = "HTTP/1.0 " + std::to_string(code) + " Moved";
    r.Headers = {{"Location", location}, {"Content-Length", "0"}};
    return r;
}

LoopbackHttpServer::LoopbackHttpServer() = default;

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

bool LoopbackHttpServer::Start() {
    return Start(0);
}

bool LoopbackHttpServer::Start(std::uint16_t port) {
    FPort = port;
    FListen = ListenOnLoopback(FPort);
    if (FListen < 0)
        return false;
    // FStop is cleared before the accept thread starts, so a server stopped earlier can start
    // again with its routes kept.
    FStop = false;
    FAcceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

void LoopbackHttpServer::Stop() {
    // exchange makes a second Stop return at once.
    if (FStop.exchange(true))
        return;
    // Wakes connection threads sleeping in SleepUnlessStopped, so they see FStop without waiting
    // out their timeout.
    FStopped.notify_all();
    // The accept thread is joined first, so no new thread or descriptor joins the lists once they
    // are taken.
    if (FAcceptThread.joinable())
        FAcceptThread.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(FMutex);
        // shutdown makes blocked reads return and sends fail; each socket is still closed by its
        // own thread.
        for (int fd : FConnectionFds)
            ::shutdown(fd, SHUT_RDWR);
        threads.swap(FConnections);
    }
    // Threads are joined outside the lock because each connection thread takes FMutex as it
    // finishes.
    for (auto& t : threads)
        t.join();
    if (FListen >= 0)
        ::close(FListen);
    FListen = -1;
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(FPort) + path;
}

void LoopbackHttpServer::Route(const std::string& path, HttpResponse response) {
    std::lock_guard lock(FMutex);
    // A later Route for the same path replaces the earlier response.
    FRoutes[path] = std::move(response);
}

void LoopbackHttpServer::RoutePrefix(const std::string& prefix, Handler handler) {
    std::lock_guard lock(FMutex);
    // Prefixes are tried in the order they were added, and the first match wins.
    FPrefixRoutes.emplace_back(prefix, std::move(handler));
}

void LoopbackHttpServer::RouteIcy(const std::string& path, IcyStream stream) {
    std::lock_guard lock(FMutex);
    // Only the stream is replaced; metadata set earlier for this path is kept.
    FIcyRoutes[path].Stream = std::move(stream);
}

void LoopbackHttpServer::SetIcyMetadata(const std::string& path, const std::string& text) {
    std::lock_guard lock(FMutex);
    IcyRoute& route = FIcyRoutes[path];
    route.Metadata = text;
    // The version, not the text, tells ServeIcy to send a block, so setting the same text again
    // sends it once more.
    ++route.MetadataVersion;
}

void LoopbackHttpServer::SetIcyTitle(const std::string& path, const std::string& title) {
    SetIcyMetadata(path, "StreamTitle='" + title + "';StreamUrl='';");
}

std::vector<HttpRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(FMutex);
    // Returns a copy, so the caller can read it while connections keep adding requests.
    return FRequests;
}

void LoopbackHttpServer::AcceptLoop() {
    while (!FStop) {
        // The 50 ms poll timeout lets the loop notice FStop instead of blocking in accept.
        pollfd p{FListen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int fd = ::accept4(FListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ++FAccepted;
        const int open = ++FOpen;
        int peak = FOpenPeak.load();
        // Raises the peak to `open` unless another thread already set it higher. A failed
        // compare_exchange reloads `peak`, so open 3 with peak 2 stores 3.
        while (open > peak && !FOpenPeak.compare_exchange_weak(peak, open)) {
        }
        std::lock_guard lock(FMutex);
        FConnectionFds.push_back(fd);
        FConnections.emplace_back([this, fd] {
            Serve(fd);
            {
                std::lock_guard inner(FMutex);
                // The descriptor leaves FConnectionFds before it is closed, so Stop never shuts
                // down a number already reused for another socket.
                FConnectionFds.erase(std::remove(FConnectionFds.begin(), FConnectionFds.end(), fd),
                                     FConnectionFds.end());
            }
            ::close(fd);
            --FOpen;
        });
    }
}

bool LoopbackHttpServer::SendAll(int fd, const char* data, std::size_t size) {
    // Each wait for room lasts at most 50 ms, so a client that stops reading cannot hold the
    // thread past Stop. MSG_NOSIGNAL turns a closed peer into a failed send instead of SIGPIPE.
    while (size > 0 && !FStop) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    // False when the peer failed or Stop came before everything went out.
    return size == 0;
}

bool LoopbackHttpServer::SleepUnlessStopped(int ms) {
    std::unique_lock lock(FMutex);
    // True after sleeping the full time, false as soon as FStop is set.
    return !FStopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return FStop.load(); });
}

bool LoopbackHttpServer::WaitForPeerOrStop(int fd, int ms) {
    // True while the peer keeps the connection open.
    pollfd p{fd, POLLIN, 0};
    // A zero-byte peek on a readable socket means the peer closed or failed; MSG_PEEK leaves any
    // data unread.
    if (::poll(&p, 1, ms) > 0) {
        char c;
        if (::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
            return false;
    }
    return !FStop;
}

void LoopbackHttpServer::Serve(int fd) {
    std::string raw;
    char buffer[4096];
    // Reads only up to the blank line, never a request body. Past 64 KiB without one, or when the
    // peer closes, the connection ends without a response.
    while (raw.find("\r\n\r\n") == std::string::npos && !FStop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        raw.append(buffer, std::size_t(n));
        if (raw.size() > 64 * 1024)
            return;
    }
    if (FStop)
        return;
    HttpRequest request;
    std::size_t lineEnd = raw.find("\r\n");
    std::string first = raw.substr(0, lineEnd);
    // "GET /a?b HTTP/1.1" gives method GET, path "/a?b" and version HTTP/1.1. With one space, "GET
    // /a" has an empty version and the path runs to the end.
    std::size_t s1 = first.find(' '), s2 = first.rfind(' ');
    request.Method = first.substr(0, s1);
    request.Path = s1 == s2 ? first.substr(s1 + 1) : first.substr(s1 + 1, s2 - s1 - 1);
    request.Version = s1 == s2 ? std::string() : first.substr(s2 + 1);
    std::size_t pos = lineEnd + 2;
    // Header parsing stops at the first empty line; lines without a colon are skipped and values
    // are trimmed.
    while (pos < raw.size()) {
        std::size_t end = raw.find("\r\n", pos);
        if (end == std::string::npos || end == pos)
            break;
        std::string line = raw.substr(pos, end - pos);
        std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.Headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        pos = end + 2;
    }
    // Routes match the path without its query, so "/a?b" looks up "/a".
    std::string path = request.Path.substr(0, request.Path.find('?'));
    HttpResponse response;
    bool icy = false;
    Handler handler;
    {
        std::lock_guard lock(FMutex);
        // Every request is recorded before routing, including those answered with 404.
        FRequests.push_back(request);
        // count avoids creating an entry. An entry made only by SetIcyMetadata has no audio, so it
        // does not turn the path into a stream.
        if (FIcyRoutes.count(path) && !FIcyRoutes[path].Stream.Audio.empty())
            icy = true;
        else if (auto it = FRoutes.find(path); it != FRoutes.end())
            response = it->second;
        else {
            response = HttpResponse::Status(404, "Not Found");
            for (const auto& [prefix, h] : FPrefixRoutes)
                if (path.compare(0, prefix.size(), prefix) == 0) {
                    handler = h;
                    break;
                }
        }
    }
    // The handler runs after the lock is released, so it may itself call Route or other locking
    // methods.
    if (handler)
        response = handler(request);
    if (icy)
        ServeIcy(fd, path);
    else
        ServeResponse(fd, response);
}

void LoopbackHttpServer::ServeResponse(int fd, const HttpResponse& r) {
    using Delivery = HttpResponse::Delivery;
    // Sends nothing and holds the connection until the client leaves or Stop runs.
    if (r.Mode == Delivery::Silent) {
        while (WaitForPeerOrStop(fd, 50)) {
        }
        return;
    }
    // With an empty StatusLine, neither status nor headers are sent, so the body is the first byte
    // the client sees.
    if (!r.StatusLine.empty()) {
        std::string head = r.StatusLine + "\r\n";
        for (const auto& [n, v] : r.Headers)
            head += n + ": " + v + "\r\n";
        head += "\r\n";
        if (!SendAll(fd, head.data(), head.size()))
            return;
    }
    switch (r.Mode) {
    case Delivery::Whole:
        SendAll(fd, r.Body.data(), r.Body.size());
        break;
    case Delivery::Trickle:
        for (char c : r.Body)
            if (!SendAll(fd, &c, 1) || !SleepUnlessStopped(r.TrickleDelayMs))
                break;
        break;
    case Delivery::CloseMidBody:
        SendAll(fd, r.Body.data(), std::min(r.CloseAfter, r.Body.size()));
        break;
    case Delivery::Endless: {
        // An empty body would repeat nothing forever, so the connection ends at once.
        if (r.Body.empty())
            break;
        auto start = Clock::now();
        std::size_t sent = 0;
        while (!FStop) {
            if (r.BytesPerSecond) {
                // Allowed is Body.size() + BytesPerSecond·t. For a 1000-byte body at 500 B/s,
                // copies start while sent is below it: two go out at once and the third after 2 s.
                auto allowed =
                    std::size_t(std::chrono::duration<double>(Clock::now() - start).count() *
                                double(r.BytesPerSecond)) +
                    r.Body.size();
                if (sent >= allowed) {
                    if (!SleepUnlessStopped(10))
                        break;
                    continue;
                }
            }
            if (!SendAll(fd, r.Body.data(), r.Body.size()))
                break;
            sent += r.Body.size();
        }
        break;
    }
    case Delivery::Silent:
        break;
    }
}

void LoopbackHttpServer::ServeIcy(int fd, const std::string& path) {
    IcyStream stream;
    {
        std::lock_guard lock(FMutex);
        // The stream is copied under the lock, so a later RouteIcy leaves a running connection
        // alone; metadata is looked up fresh at each block.
        stream = FIcyRoutes[path].Stream;
    }
    std::string head = stream.StatusLine + "\r\n";
    head += "Content-Type: " + stream.ContentType + "\r\n";
    head += "icy-name: " + stream.Name + "\r\n";
    head += "icy-br: " + std::to_string(stream.Bitrate) + "\r\n";
    // icy-metaint is announced only when metadata blocks will follow.
    if (stream.MetaInterval)
        head += "icy-metaint: " + std::to_string(stream.MetaInterval) + "\r\n";
    for (const auto& [n, v] : stream.ExtraHeaders)
        head += n + ": " + v + "\r\n";
    head += "\r\n";
    if (!SendAll(fd, head.data(), head.size()))
        return;

    auto start = Clock::now();
    std::size_t audioPos = 0; // position in stream.Audio
    std::size_t untilMeta = stream.MetaInterval;
    std::size_t sent = 0; // audio bytes sent
    std::uint64_t sentVersion = 0;
    while (!FStop) {
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (stream.DropAfterMs > 0 && elapsed * 1000 >= stream.DropAfterMs)
            return;
        if (stream.PauseForMs > 0 && elapsed * 1000 >= stream.PauseAfterMs) {
            // A stall: nothing for a while, then the pace goes on without catching up.
            if (!SleepUnlessStopped(stream.PauseForMs))
                return;
            // Moving the start past the pause keeps the pace from catching up on the missed bytes.
            // Clearing PauseForMs on this copy makes the stall happen once.
            start += std::chrono::milliseconds(stream.PauseForMs);
            stream.PauseForMs = 0;
            continue;
        }
        // The burst comes first, then the pace: with 32768 bytes and 16000 B/s, 40768 bytes are
        // allowed at 0.5 s.
        std::size_t allowed =
            stream.BurstBytes + std::size_t(elapsed * double(stream.BytesPerSecond));
        if (sent >= allowed) {
            if (!SleepUnlessStopped(10))
                return;
            continue;
        }
        if (audioPos == stream.Audio.size()) {
            if (!stream.Loop)
                return;
            audioPos = 0;
        }
        // Chunks are at most 4096 bytes and never cross a metadata point, so a block lands exactly
        // every MetaInterval audio bytes.
        std::size_t n =
            std::min({allowed - sent, stream.Audio.size() - audioPos, std::size_t(4096)});
        if (stream.MetaInterval)
            n = std::min(n, untilMeta);
        if (!SendAll(fd, stream.Audio.data() + audioPos, n))
            return;
        audioPos += n;
        sent += n;
        if (!stream.MetaInterval)
            continue;
        untilMeta -= n;
        if (untilMeta > 0)
            continue;
        untilMeta = stream.MetaInterval;
        // A single zero byte is the empty block sent while the text is unchanged.
        std::string block(1, '\0');
        {
            std::lock_guard lock(FMutex);
            const IcyRoute& route = FIcyRoutes[path];
            if (route.MetadataVersion != sentVersion && !route.Metadata.empty()) {
                // Length goes in 16-byte units and the text is zero-padded: 40 bytes gives 3
                // units, a 49-byte block starting with byte 3.
                std::size_t units = (route.Metadata.size() + 15) / 16;
                block.assign(1, char(units));
                block += route.Metadata;
                block.resize(1 + units * 16, '\0');
                sentVersion = route.MetadataVersion;
            }
        }
        if (!SendAll(fd, block.data(), block.size()))
            return;
    }
}

std::uint16_t UnusedLoopbackPort() {
    // Binds an ephemeral port and closes it again, so that number is free at that moment; 0 when
    // binding failed.
    std::uint16_t port = 0;
    int fd = ListenOnLoopback(port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

int LoopbackGet(std::uint16_t port, const std::string& pathAndQuery, const HeaderFields& headers,
                std::string* body) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    // Each recv waits at most 5 s.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) {
        ::close(fd);
        return 0;
    }
    std::string request = "GET " + pathAndQuery + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    for (const auto& [n, v] : headers)
        request += n + ": " + v + "\r\n";
    request += "\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string response;
    char buffer[4096];
    ssize_t n;
    // Reads until the server closes the connection.
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        response.append(buffer, std::size_t(n));
    ::close(fd);
    std::size_t sp = response.find(' ');
    if (sp == std::string::npos)
        return 0;
    if (body) {
        std::size_t end = response.find("\r\n\r\n");
        *body = end == std::string::npos ? std::string() : response.substr(end + 4);
    }
    // The status is the number after the first space: "HTTP/1.0 404 Not Found" gives 404.
    return std::atoi(response.c_str() + sp + 1);
}

} // namespace testsupport
