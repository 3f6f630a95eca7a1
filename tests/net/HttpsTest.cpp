// HTTPS end to end: playlist and favicon downloads through a loopback TLS front whose
// certificates are made for the test, redirections between http and https, and certificates
// that must be refused (expired, for another host, from an unknown authority, or from the test
// authority when nothing told the process to trust it, as in the program).

#include "EventLoop.h"
#include "LoopbackHttpServer.h"
#include "LoopbackTlsFront.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "TestCertificates.h"

#include "CurlTrust.h"
#include "clsFaviconDownloadThread.h"
#include "clsPlaylistDownloadThread.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::HttpResponse;
using testsupport::LoopbackHttpServer;
using testsupport::LoopbackTlsFront;
using testsupport::TestCertificates;

namespace {

// Six fixed bytes served as /favicon.ico; every download is compared with them byte for byte.
const QByteArray Icon("\x00\x00\x01\x00\x01\x00", 6);

// A TLS front forwards to the plain loopback server, so every request FServer records came through
// a completed handshake or a plain http hop.
class HttpsTest : public ::testing::Test {
protected:
    // The certificates are made once for the suite and shared by all its tests; TearDownTestSuite
    // frees them.
    static void SetUpTestSuite() { Certificates = new TestCertificates(TestCertificates::Make()); }
    static void TearDownTestSuite() {
        delete Certificates;
        Certificates = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(FServer.Start());
        // FTrusted presents the Loopback identity and forwards to FServer's port.
        ASSERT_TRUE(FTrusted.Start(FServer.Port(), Certificates->Loopback));
        // The test authority is written to a file in the temporary directory and handed to
        // SetExtraTrustedCaFile, so the Loopback certificate verifies.
        const QString caFile = FDir.File(QStringLiteral("authority.pem"));
        QFile f(caFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(Certificates->AuthorityPem));
        f.close();
        SetExtraTrustedCaFile(caFile);
        FServer.Route("/list.m3u", HttpResponse::Ok("#EXTM3U\nhttp://h/a\n", "audio/x-mpegurl"));
        FServer.Route("/favicon.ico", HttpResponse::Ok(Icon.toStdString(), "image/x-icon"));
    }
    // The extra trust is cleared after each test, so no later test starts with it set; the last
    // test checks that it is empty.
    void TearDown() override { SetExtraTrustedCaFile(QString()); }

    // No user agent is set here; these tests check only transport and certificates.
    static THttpSettings Settings() {
        THttpSettings s;
        s.MaxDownloadTimeMS = 5000;
        s.TimeoutMS = 3000;
        s.MaxBodySize = 1024 * 1024;
        return s;
    }

    std::unique_ptr<THttpMsgPacket> RunPlaylist(const std::string& url) {
        auto t = std::make_unique<TPlaylistDownloadThread>(FWindow.Handle(), 7, 3,
                                                           QString::fromStdString(url));
        t->SetSettings(Settings());
        return Run(std::move(t));
    }
    std::unique_ptr<THttpMsgPacket> RunFavicon(const std::string& url) {
        auto t = std::make_unique<TFaviconDownloadThread>(FWindow.Handle(), 9,
                                                          QString::fromStdString(url));
        t->SetSettings(Settings());
        return Run(std::move(t));
    }

    // Starts the worker and returns the one packet it posts.
    std::unique_ptr<THttpMsgPacket> Run(std::unique_ptr<TMiniThread> worker) {
        // Cleared so a packet from an earlier run in the same test is not counted.
        FPosted.clear();
        TMiniThread::Start(std::move(worker));
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !FPosted.empty(); }, 30000));
        testsupport::PumpEvents(50);
        EXPECT_EQ(FPosted.size(), 1u);
        if (FPosted.empty())
            return nullptr;
        // This fixture stores bare packets, without message id or WPARAM.
        auto* http = dynamic_cast<THttpMsgPacket*>(FPosted[0].get());
        EXPECT_NE(http, nullptr);
        if (!http)
            return nullptr;
        (void)FPosted[0].release();
        // Released from FPosted just above, so the returned pointer is the packet's only owner.
        return std::unique_ptr<THttpMsgPacket>(http);
    }

    static TestCertificates* Certificates;
    testsupport::TempDir FDir;
    LoopbackHttpServer FServer;
    LoopbackTlsFront FTrusted;
    std::vector<std::unique_ptr<TThreadMsgPacket>> FPosted;
    // The callback ignores the message id and WPARAM and keeps only the packet.
    TMessageWindow FWindow{[this](UINT, WPARAM, LPARAM l) -> LRESULT {
        FPosted.push_back(AdoptLParam<TThreadMsgPacket>(l));
        return 0;
    }};
};

// Set in SetUpTestSuite and reset to null after the suite.
TestCertificates* HttpsTest::Certificates = nullptr;

} // namespace

TEST_F(HttpsTest, PlaylistAndFaviconDownloadOverHttps) {
    auto p = RunPlaylist(FTrusted.Url("/list.m3u"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trOK) << p->ResultInfo().ErrorMessage().toStdString();
    EXPECT_EQ(p->Document(), "#EXTM3U\nhttp://h/a\n");
    EXPECT_EQ(p->Headers().value(0), "HTTP/1.0 200 OK");

    p = RunFavicon(FTrusted.Url("/favicon.ico"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ResultInfo().TaskResult(), trOK) << p->ResultInfo().ErrorMessage().toStdString();
    EXPECT_EQ(p->Document(), Icon);

    // One request per download reaching the server, and one completed handshake each.
    EXPECT_EQ(FServer.Requests().size(), 2u);
    EXPECT_EQ(FTrusted.HandshakesCompleted(), 2);
    EXPECT_EQ(FTrusted.HandshakesFailed(), 0);
}

// The authorities are read once and shared by every connection: workers that connect at the
// same moment each verify the server against them.
TEST_F(HttpsTest, ConnectionsAtOnceShareTheAuthorities) {
    // Six workers are started before any waiting, so their connections overlap; attempts 1 to 6
    // tell them apart.
    constexpr int workers = 6;
    FPosted.clear();
    for (int i = 0; i < workers; ++i) {
        auto t = std::make_unique<TPlaylistDownloadThread>(
            FWindow.Handle(), 7, Cardinal(i + 1),
            QString::fromStdString(FTrusted.Url("/list.m3u")));
        t->SetSettings(Settings());
        TMiniThread::Start(std::move(t));
    }
    // ASSERT, since the loop below checks every packet; packets may arrive in any order, so all
    // are checked alike.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FPosted.size() == workers; }, 30000));
    for (const auto& posted : FPosted) {
        auto* p = dynamic_cast<THttpMsgPacket*>(posted.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ResultInfo().TaskResult(), trOK)
            << p->ResultInfo().ErrorMessage().toStdString();
        EXPECT_EQ(p->Document(), "#EXTM3U\nhttp://h/a\n");
    }
    EXPECT_EQ(FTrusted.HandshakesFailed(), 0);
}

TEST_F(HttpsTest, RedirectionsBetweenHttpAndHttps) {
    // A second front on the same server, presenting the expired certificate.
    LoopbackTlsFront expired;
    ASSERT_TRUE(expired.Start(FServer.Port(), Certificates->Expired));
    // Base addresses with an empty path; the plain server's routes are reachable both directly and
    // through FTrusted.
    const std::string plain = FServer.Url("");
    const std::string secure = FTrusted.Url("");
    FServer.Route("/to-https", HttpResponse::Redirect(301, secure + "/to-http"));
    FServer.Route("/to-http", HttpResponse::Redirect(302, plain + "/favicon.ico"));
    FServer.Route("/to-https-icon", HttpResponse::Redirect(302, secure + "/favicon.ico"));
    FServer.Route("/to-expired", HttpResponse::Redirect(302, expired.Url("/favicon.ico")));

    const struct {
        std::string Start;
        TTaskResult Result;
        std::size_t Requests; // that reached the server
    } cases[] = {
        {plain + "/to-https", trOK, 3},            // http -> https -> http
        {secure + "/to-http", trOK, 2},            // https -> http
        {plain + "/to-https-icon", trOK, 2},       // http -> https
        {secure + "/to-https-icon", trOK, 2},      // https -> https
        {plain + "/to-expired", trSocketError, 1}, // the certificate is checked after a hop too
    };
    for (const auto& c : cases) {
        const std::size_t before = FServer.Requests().size();
        auto p = RunFavicon(c.Start);
        ASSERT_TRUE(p) << c.Start;
        EXPECT_EQ(p->ResultInfo().TaskResult(), c.Result)
            << c.Start << ": " << p->ResultInfo().ErrorMessage().toStdString();
        if (c.Result == trOK) {
            EXPECT_EQ(p->Document(), Icon) << c.Start;
        }
        // Hops over plain http and through a front both reach FServer; in the expired case only
        // /to-expired arrives, because the handshake with the expired front fails.
        EXPECT_EQ(FServer.Requests().size() - before, c.Requests) << c.Start;
    }
    // No handshake with the expired front may succeed.
    EXPECT_EQ(expired.HandshakesCompleted(), 0);
}

TEST_F(HttpsTest, CertificatesThatMustBeRefusedFailWithAClearError) {
    const struct {
        const char* Case;
        const testsupport::TlsIdentity* Identity;
        bool TrustTestAuthority;
        const char* Message; // a part of the error text
    } cases[] = {
        {"expired", &Certificates->Expired, true, "expired"},
        {"another host", &Certificates->OtherHost, true, "subject name"},
        {"unknown authority", &Certificates->Untrusted, true, "unable to get local issuer"},
        // What the program sees: it never adds the test authority.
        {"authority not added", &Certificates->Loopback, false, "unable to get local issuer"},
    };
    for (const auto& c : cases) {
        // For the last case the extra trust is removed, as in the program; TearDown removes it
        // again anyway.
        if (!c.TrustTestAuthority)
            SetExtraTrustedCaFile(QString());
        // A fresh front per case, stopped at the end of each iteration.
        LoopbackTlsFront front;
        ASSERT_TRUE(front.Start(FServer.Port(), *c.Identity)) << c.Case;
        // Both worker kinds, so each front sees at least two handshakes.
        for (bool favicon : {false, true}) {
            auto p = favicon ? RunFavicon(front.Url("/favicon.ico"))
                             : RunPlaylist(front.Url("/list.m3u"));
            ASSERT_TRUE(p) << c.Case;
            EXPECT_EQ(p->ResultInfo().TaskResult(), trSocketError) << c.Case;
            EXPECT_NE(p->ResultInfo().ErrorCode(), 0) << c.Case;
            EXPECT_TRUE(p->ResultInfo().ErrorMessage().contains(QLatin1String(c.Message)))
                << c.Case << ": " << p->ResultInfo().ErrorMessage().toStdString();
            EXPECT_TRUE(p->Document().isEmpty()) << c.Case;
        }
        // Every refusal happens before the HTTP request is sent, so the server must see none.
        EXPECT_TRUE(FServer.Requests().empty()) << c.Case << ": a request got through";
        // The host name is checked by the client after the handshake; the others fail in it.
        EXPECT_GE(front.HandshakesCompleted() + front.HandshakesFailed(), 2) << c.Case;
    }
}

// The extra trust is for the tests alone: no source of the program calls the setter.
TEST(HttpsTrust, TheProgramNeverAddsATrustedAuthority) {
    // Scans the program's sources for any caller of the setter.
    QStringList callers;
    QDirIterator it(QStringLiteral(QUORVANEL_SOURCE_DIR "/src"), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The CurlTrust header and source define the setter themselves; comparing the base name
        // skips both.
        if (QFileInfo(path).baseName() == QLatin1String("CurlTrust"))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // A plain text search, so a mention of the name in a comment also counts as a caller.
        if (f.readAll().contains("SetExtraTrustedCaFile"))
            callers << path;
    }
    EXPECT_TRUE(callers.isEmpty()) << callers.join(QLatin1String(", ")).toStdString();
    // The trust must also be empty at run time, which relies on HttpsTest clearing it in TearDown.
    EXPECT_TRUE(ExtraTrustedCaFile().isEmpty());
}
