#pragma once
// A TLS front for a loopback server in tests: listens on an ephemeral port of 127.0.0.1,
// completes the handshake with a given certificate and key, and relays the decrypted bytes to a
// plain server on 127.0.0.1 (a LoopbackHttpServer, say) and its answers back. One front per
// certificate: an https address of the front reaches every route of the server behind it.
// Threading: one accepting thread plus one relay thread per connection, all stopped and joined
// by Stop(). Every public method may be called from any thread.

#include "TestCertificates.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace testsupport {

class LoopbackTlsFront {
public:
    LoopbackTlsFront() = default;
    ~LoopbackTlsFront(); // Stop()
    LoopbackTlsFront(const LoopbackTlsFront&) = delete;
    LoopbackTlsFront& operator=(const LoopbackTlsFront&) = delete;

    // Relays to 127.0.0.1:backendPort with `identity` as the server's certificate. False when
    // the identity cannot be used or no port can be had.
    bool Start(std::uint16_t backendPort, const TlsIdentity& identity);
    void Stop();

    std::uint16_t Port() const { return FPort; }
    // "https://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

    // Connections whose handshake completed, and those whose handshake failed (a client that
    // rejected the certificate, for example).
    int HandshakesCompleted() const { return FCompleted.load(); }
    int HandshakesFailed() const { return FFailed.load(); }

private:
    void AcceptLoop();
    void Relay(int fd);

    ssl_ctx_st* FContext = nullptr;
    int FListen = -1;
    std::uint16_t FPort = 0;
    std::uint16_t FBackendPort = 0;
    std::atomic<bool> FStop{false};
    std::thread FAcceptThread;
    std::mutex FMutex;
    std::vector<std::thread> FRelays;
    std::vector<int> FSockets; // open sockets of the relays, shut down by Stop()
    std::atomic<int> FCompleted{0};
    std::atomic<int> FFailed{0};
};

} // namespace testsupport
