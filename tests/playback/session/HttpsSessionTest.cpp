// Stations with HTTPS addresses, played by the radio player: an ICY stream behind a trusted
// loopback TLS front plays with its titles and status texts; a playlist behind one is read and
// its stream plays; one behind an expired certificate,
// one for another host and one from an unknown authority each fail with the reason in their
// result, and the session goes on to the next address.

#include "EventLoop.h"
#include "LoopbackTlsFront.h"
#include "PlaybackTestUtil.h"
#include "TempDir.h"
#include "TestCertificates.h"

#include "CurlTrust.h"
#include "MessageWindow.h"
#include "clsRadioPlayer.h"
#include "clsVolumeLink.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace playbacktest;

namespace {

// Fixture for the HTTPS tests. One plain loopback HTTP server serves both the ICY stream and the
// playlist. The TLS fronts a test starts sit in front of it, each with its own certificate. The
// player's events are collected as text for the assertions.
class HttpsSessionTest : public BassTest {
protected:
    void SetUp() override {
        BassTest::SetUp();
        ASSERT_TRUE(Server.Start());
        Server.RouteIcy("/live", ToneStream());
        // The playlist served here names the server's plain /live address. A playlist read over
        // HTTPS therefore leads to a stream fetched without TLS, which is why the HTTPS test
        // expects the current source to be Server.Url("/live").
        Server.Route("/list.pls",
                     testsupport::HttpResponse::Ok("[playlist]\nNumberOfEntries=1\nFile1=" +
                                                       Server.Url("/live") + "\nTitle1=Live\n",
                                                   "audio/x-scpls"));
        // The authority is written to a file in the temporary directory and handed to
        // SetExtraTrustedCaFile. With it, the Loopback certificate verifies, while the Untrusted
        // one fails with "unable to get local issuer".
        const QString caFile = Dir.File(QStringLiteral("authority.pem"));
        QFile f(caFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(Certificates.AuthorityPem));
        f.close();
        SetExtraTrustedCaFile(caFile);
        Player = std::make_unique<TRadioPlayer>();
        Player->OnMetaTags = [this](TRadioPlayer&, const TMetaTags& tags) {
            Titles << tags.StreamTitle();
        };
        Player->OnConnectStatus = [this](TRadioPlayer&, const TLocalText& text) {
            Statuses << text.English();
        };
        Player->VolumeControl().SetUILink(&Link);
        // Each result is recorded as location, result name and error message, separated by spaces,
        // so the tests can match a prefix such as "<address> Socket error " and search the rest
        // for the reason.
        Player->OnSourceResult = [this](TRadioSession&, TSessionSource& node) {
            Results << node.Location() + QLatin1Char(' ') + node.ResultInfo().ResultName() +
                           QLatin1Char(' ') + node.ResultInfo().ErrorMessage();
        };
    }
    // The player is destroyed first. The extra authority is then cleared so it does not reach
    // later tests, the audio library is freed, and the server that the fronts forward to is
    // stopped last.
    void TearDown() override {
        Player.reset();
        SetExtraTrustedCaFile(QString());
        BassTest::TearDown();
        Server.Stop();
    }

    testsupport::TestCertificates Certificates = testsupport::TestCertificates::Make();
    testsupport::TempDir Dir;
    testsupport::LoopbackHttpServer Server;
    TestVolumeLink Link;
    std::unique_ptr<TRadioPlayer> Player;
    QStringList Results;
    QStringList Statuses;
    QStringList Titles;
};

} // namespace

TEST_F(HttpsSessionTest, RefusedCertificatesLeadToTheNextAddress) {
    // All four fronts forward to the same server port and differ only in the certificate they
    // present, so the certificate is the only thing that decides each attempt.
    testsupport::LoopbackTlsFront expired, otherHost, unknown, trusted;
    ASSERT_TRUE(expired.Start(Server.Port(), Certificates.Expired));
    ASSERT_TRUE(otherHost.Start(Server.Port(), Certificates.OtherHost));
    ASSERT_TRUE(unknown.Start(Server.Port(), Certificates.Untrusted));
    ASSERT_TRUE(trusted.Start(Server.Port(), Certificates.Loopback));
    const struct {
        QString Address;
        const char* Reason; // a part of the error text
    } refused[] = {
        {Q(expired.Url("/list.pls")), "expired"},
        {Q(otherHost.Url("/list.pls")), "subject name"},
        {Q(unknown.Url("/list.pls")), "unable to get local issuer"},
    };
    // Tried in order of bit rate: the refused ones first.
    Player->NewRadioSession(MakeStation({.UID = 100,
                                         .Name = "Secure",
                                         .Sources = {{1, refused[0].Address, 0, 320},
                                                     {2, refused[1].Address, 0, 256},
                                                     {3, refused[2].Address, 0, 192},
                                                     {4, Q(trusted.Url("/list.pls")), 0, 128}}}),
                            true);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Player->State() == rpsPlaying; }, 20000))
        << Results.join(QLatin1String(" | ")).toStdString();
    // Five results: three refused playlists, the trusted playlist, and the stream listed inside
    // that playlist, which is tried as a source of its own.
    ASSERT_EQ(Results.size(), 5) << Results.join(QLatin1String(" | ")).toStdString();
    for (int i = 0; i < 3; ++i) {
        // A refused TLS handshake is reported under the result name "Socket error", and the
        // verifier's message follows it.
        EXPECT_TRUE(Results[i].startsWith(refused[i].Address + QLatin1String(" Socket error ")))
            << Results[i].toStdString();
        EXPECT_TRUE(Results[i].contains(QLatin1String(refused[i].Reason)))
            << Results[i].toStdString();
    }
    EXPECT_TRUE(Results[3].startsWith(Q(trusted.Url("/list.pls")) + QLatin1String(" OK")))
        << Results[3].toStdString();
    // The two requests the server sees are the playlist, passed on by the trusted front, and the
    // stream fetched directly from the server. The refused fronts never forward anything.
    EXPECT_EQ(Player->CurrentSession()->CurrentSource()->Location(), Q(Server.Url("/live")));
    // Only the trusted front passed a request on.
    EXPECT_EQ(Server.Requests().size(), 2u);
}

TEST_F(HttpsSessionTest, IcyStreamPlaysWithItsTitles) {
    testsupport::LoopbackTlsFront front;
    // This front presents the loopback certificate, which the authority trusted in SetUp verifies.
    ASSERT_TRUE(front.Start(Server.Port(), Certificates.Loopback));
    // The title is set before playing, so the first metadata block of the stream already carries
    // it.
    Server.SetIcyTitle("/live", "Secure Artist - First");
    const QString address = Q(front.Url("/live"));
    Player->NewRadioSession(
        MakeStation({.UID = 100, .Name = "Secure", .Sources = {{1, address, 0, 128}}}), true);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Player->State() == rpsPlaying; }, 15000))
        << Results.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(Player->CurrentSession()->CurrentSource()->Location(), address);
    EXPECT_TRUE(Statuses.contains(QStringLiteral("ICY 200 OK")))
        << Statuses.join(QLatin1String("|")).toStdString();
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return Titles.contains(QStringLiteral("Secure Artist - First")); }, 10000))
        << Titles.join(QLatin1String("|")).toStdString();
    // A title change reaches the listener through the encrypted connection too.
    Server.SetIcyTitle("/live", "Secure Artist - Second");
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return Titles.contains(QStringLiteral("Secure Artist - Second")); }, 10000))
        << Titles.join(QLatin1String("|")).toStdString();
    // Exactly one handshake shows that the title change came over the existing encrypted
    // connection, without any reconnect.
    EXPECT_EQ(front.HandshakesCompleted(), 1);
    EXPECT_EQ(front.HandshakesFailed(), 0);
}
