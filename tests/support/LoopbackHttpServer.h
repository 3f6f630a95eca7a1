#pragma once
// A scripted HTTP server on 127.0.0.1 for tests: canned responses (any status line or none,
// headers, bodies delivered whole, one byte at a time, cut off, endlessly, or never), redirect
// chains, a record of every request, and ICY radio streams with interleaved metadata whose
// title the test changes while the stream runs.
// Threading: one accepting thread plus one thread per connection, all stopped and joined by
// Stop(). Every public method may be called from any thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

using HeaderFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string Method;
    std::string Path; // with the query
    std::string Version;
    HeaderFields Headers;
    // The value of header `name` (case-insensitive); empty when absent.
    std::string Header(const std::string& name) const;
};

struct HttpResponse {
    enum class Delivery {
        Whole,        // the body at once, then the connection closes
        Trickle,      // one byte every TrickleDelayMs
        CloseMidBody, // CloseAfter bytes of the body, then the connection closes
        Endless,      // the body repeated until the client or the server stops
        Silent        // the request is read and nothing is ever sent
    };

    // Without CRLF. Empty: no status line and no headers, the body starts at once.
    std::string StatusLine = "HTTP/1.0 200 OK";
    HeaderFields Headers;
    std::string Body;
    Delivery Mode = Delivery::Whole;
    int TrickleDelayMs = 10;
    std::size_t CloseAfter = 0;
    std::size_t BytesPerSecond = 0; // Endless: pace (0 = as fast as the client reads)

    static HttpResponse Ok(std::string body, const std::string& contentType);
    static HttpResponse Status(int code, const std::string& reason);
    static HttpResponse Redirect(int code, const std::string& location);
};

struct IcyStream {
    std::string StatusLine = "ICY 200 OK"; // or "HTTP/1.0 200 OK"
    std::string ContentType = "audio/mpeg";
    std::string Name = "Loopback Radio";
    int Bitrate = 128;                  // icy-br
    HeaderFields ExtraHeaders;          // sent after the usual ones
    std::string Audio;                  // the audio data served
    bool Loop = true;                   // false: the audio once, then the connection closes
    std::size_t MetaInterval = 8192;    // 0: no metadata
    std::size_t BurstBytes = 32768;     // sent at once, like a server's initial burst
    std::size_t BytesPerSecond = 16000; // then this pace
    int DropAfterMs = 0;                // > 0: the connection is closed after this long
    int PauseAfterMs = 0;               // with PauseForMs: when the server stalls,
    int PauseForMs = 0;                 // and for how long it sends nothing
};

// An endless radio stream of the "tone.mp3" fixture, with metadata every `metaInterval` bytes.
IcyStream ToneStream(const std::string& name = "Loopback Radio", std::size_t metaInterval = 8192);

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer(); // Stop()
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Listens on an ephemeral port of 127.0.0.1. False when that fails.
    bool Start();
    // Listens on `port` of 127.0.0.1: a server that went away comes back where it was, with
    // its routes. False when the port is taken.
    bool Start(std::uint16_t port);
    // Closes every connection and joins every thread.
    void Stop();

    std::uint16_t Port() const { return FPort; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

    // Requests for `path` (without the query) get `response`; unknown paths get a 404.
    void Route(const std::string& path, HttpResponse response);
    // Requests whose path (without the query) starts with `prefix` get what `handler` makes of
    // them, unless a fixed route matches; the handler runs on the connection's thread.
    using Handler = std::function<HttpResponse(const HttpRequest& request)>;
    void RoutePrefix(const std::string& prefix, Handler handler);
    void RouteIcy(const std::string& path, IcyStream stream);
    // The metadata text the ICY stream at `path` sends from its next metadata block on.
    void SetIcyMetadata(const std::string& path, const std::string& text);
    // Sets the metadata to "StreamTitle='<title>';StreamUrl='';".
    void SetIcyTitle(const std::string& path, const std::string& title);

    std::vector<HttpRequest> Requests() const;
    // Connections accepted so far, and those still open.
    int ConnectionsAccepted() const { return FAccepted.load(); }
    int ConnectionsOpen() const { return FOpen.load(); }
    // The most connections open at the same time since the start or the last reset (which
    // starts again from those open now).
    int ConnectionsOpenPeak() const { return FOpenPeak.load(); }
    void ResetConnectionsOpenPeak() { FOpenPeak = FOpen.load(); }

private:
    struct IcyRoute {
        IcyStream Stream;
        std::string Metadata;
        std::uint64_t MetadataVersion = 0;
    };

    void AcceptLoop();
    void Serve(int fd);
    void ServeResponse(int fd, const HttpResponse& response);
    void ServeIcy(int fd, const std::string& path);
    bool SendAll(int fd, const char* data, std::size_t size);
    bool SleepUnlessStopped(int ms);
    bool WaitForPeerOrStop(int fd, int ms);

    int FListen = -1;
    std::uint16_t FPort = 0;
    std::atomic<bool> FStop{false};
    std::thread FAcceptThread;
    mutable std::mutex FMutex;
    std::condition_variable FStopped;
    std::map<std::string, HttpResponse> FRoutes;
    std::vector<std::pair<std::string, Handler>> FPrefixRoutes;
    std::map<std::string, IcyRoute> FIcyRoutes;
    std::vector<HttpRequest> FRequests;
    std::vector<std::thread> FConnections;
    std::vector<int> FConnectionFds;
    std::atomic<int> FAccepted{0};
    std::atomic<int> FOpen{0};
    std::atomic<int> FOpenPeak{0};
};

// A port of 127.0.0.1 that nothing listens on (connections to it are refused).
std::uint16_t UnusedLoopbackPort();

// A minimal blocking GET to 127.0.0.1:port; returns the status code, or 0 when no response
// came. `headers` are added to the request; the body is stored in `body` when given.
int LoopbackGet(std::uint16_t port, const std::string& pathAndQuery,
                const HeaderFields& headers = {}, std::string* body = nullptr);

} // namespace testsupport
