#include "LoopbackTlsFront.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace testsupport {

namespace {

int LoopbackSocket() {
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

sockaddr_in LoopbackAddress(std::uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    return addr;
}

// Parses the certificate and key from in-memory PEM. Returns false when either fails to parse or
// load, or when the key does not match the certificate. The local objects are freed in every case.
bool UseIdentity(SSL_CTX* ctx, const TlsIdentity& identity) {
    BIO* certBio = BIO_new_mem_buf(identity.CertificatePem.data(),
                                   static_cast<int>(identity.CertificatePem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    BIO* keyBio = BIO_new_mem_buf(identity.KeyPem.data(), static_cast<int>(identity.KeyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    const bool ok = cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 &&
                    SSL_CTX_use_PrivateKey(ctx, key) == 1 && SSL_CTX_check_private_key(ctx) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

// Sends all of `data` to the plain side.
bool SendAll(int fd, const char* data, std::size_t size) {
    // Has no stop check; when a send is stuck, Stop's shutdown of the socket is what makes it
    // fail.
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

LoopbackTlsFront::~LoopbackTlsFront() {
    Stop();
}

bool LoopbackTlsFront::Start(std::uint16_t backendPort, const TlsIdentity& identity) {
    // Stopping first lets Start run again, releasing the previous context, socket and threads.
    Stop();
    FStop = false;
    FBackendPort = backendPort;
    FContext = SSL_CTX_new(TLS_server_method());
    if (!FContext || !UseIdentity(FContext, identity)) {
        // Stop also frees a context that was created but could not take the identity.
        Stop();
        return false;
    }
    FListen = LoopbackSocket();
    sockaddr_in addr = LoopbackAddress(0);
    socklen_t len = sizeof addr;
    if (FListen < 0 || ::bind(FListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 ||
        ::listen(FListen, 64) < 0 ||
        ::getsockname(FListen, reinterpret_cast<sockaddr*>(&addr), &len) < 0) {
        Stop();
        return false;
    }
    FPort = ntohs(addr.sin_port);
    FAcceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

void LoopbackTlsFront::Stop() {
    // A plain store rather than exchange, so Stop can run repeatedly and each later call finds
    // nothing left to release.
    FStop = true;
    if (FAcceptThread.joinable())
        FAcceptThread.join();
    std::vector<std::thread> relays;
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        for (int fd : FSockets)
            ::shutdown(fd, SHUT_RDWR); // wakes a relay blocked in a read or a write
        relays.swap(FRelays);
    }
    for (std::thread& t : relays)
        t.join();
    if (FListen >= 0)
        ::close(FListen);
    FListen = -1;
    if (FContext)
        SSL_CTX_free(FContext);
    FContext = nullptr;
}

std::string LoopbackTlsFront::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(FPort) + path;
}

void LoopbackTlsFront::AcceptLoop() {
    while (!FStop) {
        pollfd p{FListen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(FListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const std::lock_guard<std::mutex> lock(FMutex);
        FSockets.push_back(fd);
        FRelays.emplace_back([this, fd] { Relay(fd); });
    }
}

void LoopbackTlsFront::Relay(int fd) {
    // A peer that hangs up makes a write raise SIGPIPE in the writing thread: keep it pending
    // here instead, so that the write fails with EPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    // Without this limit, a client that stalls mid-handshake or mid-record would block SSL_accept
    // or SSL_read indefinitely.
    timeval timeout{5, 0}; // a client that stalls mid-handshake or mid-record
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    int backend = -1;
    SSL* ssl = SSL_new(FContext);
    auto finish = [&] {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        // Clears the OpenSSL error queue of this thread, left by a failed handshake, read or
        // write.
        ERR_clear_error();
        const std::lock_guard<std::mutex> lock(FMutex);
        // Each descriptor leaves FSockets before it is closed, so Stop never shuts down a number
        // already reused.
        for (int s : {fd, backend}) {
            if (s < 0)
                continue;
            FSockets.erase(std::remove(FSockets.begin(), FSockets.end(), s), FSockets.end());
            ::close(s);
        }
    };
    // After a failed handshake the session is freed and set to null, so finish sends no shutdown
    // for a session that never opened.
    if (!ssl || SSL_set_fd(ssl, fd) != 1 || SSL_accept(ssl) != 1) {
        ++FFailed;
        SSL_free(ssl);
        ssl = nullptr;
        finish();
        return;
    }
    ++FCompleted;

    // The backend connects only after a completed handshake, and is registered at once so Stop can
    // shut it down too.
    backend = LoopbackSocket();
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        if (backend >= 0)
            FSockets.push_back(backend);
    }
    const sockaddr_in addr = LoopbackAddress(FBackendPort);
    if (backend < 0 ||
        ::connect(backend, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        finish();
        return;
    }
    int one = 1;
    ::setsockopt(backend, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    char buffer[16384];
    while (!FStop) {
        // Decrypted bytes already buffered in the SSL object do not show on the socket, so they
        // are read without polling.
        bool clientReady = SSL_pending(ssl) > 0;
        bool backendReady = false;
        if (!clientReady) {
            pollfd p[2] = {{fd, POLLIN, 0}, {backend, POLLIN, 0}};
            if (::poll(p, 2, 50) < 0)
                break;
            // Hang-up and error count as ready, so the next read reports the close and ends the
            // loop.
            clientReady = (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
            backendReady = (p[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        }
        if (clientReady) {
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0 || !SendAll(backend, buffer, static_cast<std::size_t>(n)))
                break;
        }
        if (backendReady) {
            const ssize_t n = ::recv(backend, buffer, sizeof buffer, 0);
            // A short SSL_write counts as failure and ends the relay.
            if (n <= 0 || SSL_write(ssl, buffer, static_cast<int>(n)) != n)
                break;
        }
    }
    finish();
}

} // namespace testsupport
