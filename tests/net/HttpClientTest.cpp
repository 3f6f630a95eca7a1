// The libcurl client on its own: failures that need no server.

#include "QStringPrinter.h"
#include "clsHttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A loopback port on which nothing listens.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    ::close(fd);
    return ntohs(addr.sin_port);
}
} // namespace

TEST(HttpClient, SocketLevelFailuresGetWinsockCodes) {
    const struct {
        QString url;
        int code;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:%1/x.pls").arg(ClosedPort()),
         THttpClient::WSAECONNREFUSED},
        // Only HTTP and HTTPS are ever fetched.
        {QStringLiteral("file:///etc/passwd"), THttpClient::WSAENOTCONN},
        {QStringLiteral("ftp://127.0.0.1/x"), THttpClient::WSAENOTCONN},
        // A favicon address built from a web site that was only a path.
        {QStringLiteral("http:///favicon.ico"), THttpClient::WSAHOST_NOT_FOUND},
        {QStringLiteral("https://:443/x"), THttpClient::WSAHOST_NOT_FOUND},
    };
    for (const auto& c : cases) {
        THttpClient cli;
        cli.SetTimeoutMS(3000);
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_FALSE(cli.Get(c.url));
        EXPECT_EQ(cli.SocketErrorCode(), c.code);
        EXPECT_FALSE(cli.SocketErrorText().isEmpty());
        EXPECT_EQ(cli.ResultCode(), 0);
        EXPECT_TRUE(cli.Headers().isEmpty());
        EXPECT_TRUE(cli.Document().isEmpty());
    }
}
