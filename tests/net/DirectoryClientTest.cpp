// The station directory's client: reading its JSON (outside input), the requests it makes,
// finding servers, and talking to loopback imitations of the directory over HTTPS, with
// servers that refuse, answer 503 or 429 first, stay silent or drop the connection.

#include "DirectoryImitation.h"
#include "EventLoop.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "TestCertificates.h"

#include "CurlTrust.h"
#include "clsDirectoryClickCounter.h"
#include "clsDirectoryClient.h"
#include "clsDirectoryStationRecord.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using testsupport::DirectoryImitation;
using testsupport::DirectoryStationJson;
using testsupport::DirectoryUuid;
using testsupport::TestCertificates;

namespace {

// Parses the shared sample document and fails the calling test if parsing reports failure; the
// result is returned even then, so later lookups in it just come back empty.
TDirectoryParseResult ParseSample() {
    TDirectoryParseResult r;
    const QByteArray json = QJsonDocument(testsupport::SampleDirectoryStations()).toJson();
    EXPECT_TRUE(ParseDirectoryStations(json, r));
    return r;
}

// Linear search by the uuid that DirectoryUuid derives from a number; returns nullptr when that
// station was dropped or never parsed, so callers check with ASSERT_TRUE before using it.
const TDirectoryStation* Find(const TDirectoryParseResult& r, int number) {
    for (const auto& s : r.Stations)
        if (s.StationUuid == DirectoryUuid(number))
            return &s;
    return nullptr;
}

} // namespace

// Kept, dropped and repeated stations are counted separately: here 5 are kept, 2 are dropped and 1
// is counted as repeated.
TEST(DirectoryParserTest, KeepsUsableStationsAndCapsTheirFields) {
    const TDirectoryParseResult r = ParseSample();
    QStringList uuids;
    for (const auto& s : r.Stations)
        uuids.append(s.StationUuid);
    // javascript: and ftp: stations are dropped, the repeated one is left out.
    EXPECT_EQ(uuids, QStringList({DirectoryUuid(1), DirectoryUuid(2), DirectoryUuid(3),
                                  DirectoryUuid(6), DirectoryUuid(7)}));
    EXPECT_EQ(r.Dropped, 2);
    EXPECT_EQ(r.Repeated, 1);

    // Non-ASCII names, including characters outside the basic plane that take surrogate pairs,
    // must survive parsing unchanged.
    const TDirectoryStation* unicode = Find(r, 1);
    ASSERT_TRUE(unicode);
    EXPECT_EQ(unicode->Name, QStringLiteral("Radio Ünïcødé 東京 🎵"));
    EXPECT_EQ(unicode->Tags, QStringList({"jpop", "anime"}));
    EXPECT_EQ(unicode->CountryCode, "JP");
    EXPECT_EQ(unicode->Votes, 900);

    const TDirectoryStation* empty = Find(r, 2);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Name.isEmpty());
    EXPECT_TRUE(empty->Tags.isEmpty());
    EXPECT_TRUE(empty->Homepage.isEmpty());

    // Tags are capped in two ways: by the number of tags and by the length of their comma-joined
    // text.
    const TDirectoryStation* tags = Find(r, 3);
    ASSERT_TRUE(tags);
    EXPECT_FALSE(tags->Tags.isEmpty());
    EXPECT_LE(tags->Tags.size(), DirectoryLimits::TagCount);
    EXPECT_LE(tags->Tags.join(QStringLiteral(", ")).size(), DirectoryLimits::Tags);

    // StreamAddresses puts the resolved address first and the plain url second.
    const TDirectoryStation* text = Find(r, 6);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Bitrate, 96);
    EXPECT_EQ(text->Votes, 12);
    EXPECT_FALSE(text->LastCheckOk);
    EXPECT_EQ(text->CountryCode, "FR");
    EXPECT_EQ(text->StreamAddresses(),
              QStringList({"http://text.example.org/ogg?resolved", "http://text.example.org/ogg"}));

    // A station with only a resolved address and no url still counts as usable, with that one
    // address.
    const TDirectoryStation* resolved = Find(r, 7);
    ASSERT_TRUE(resolved);
    EXPECT_TRUE(resolved->Url.isEmpty());
    EXPECT_TRUE(resolved->Favicon.isEmpty());
    EXPECT_EQ(resolved->StreamAddresses(), QStringList({"https://r.example.org/s"}));
}

// Each over-long text is cut to its limit. When the cut would fall between the two halves of a
// surrogate pair, the whole pair is dropped: Name-1 letters plus two emoji (four UTF-16 units) cut
// at Name would keep a lone high surrogate, so the name ends at Name-1.
TEST(DirectoryParserTest, CutsOverlongTextWithoutSplittingCharacters) {
    QJsonObject o = DirectoryStationJson("9", QString(500, QChar(u'a')) + QStringLiteral("🎵"),
                                         "http://a.example.org/");
    o["name"] = QString(DirectoryLimits::Name - 1, QChar(u'a')) + QStringLiteral("🎵🎵");
    o["codec"] = QString(100, QChar(u'c'));
    // Out-of-range numbers are clamped: a huge bitrate becomes DirectoryLimits::Bitrate and
    // negative votes become 0; a full country name given as countrycode is not kept as a code.
    o["bitrate"] = 1e300;
    o["votes"] = -5;
    o["countrycode"] = "Germany";
    TDirectoryParseResult r;
    ASSERT_TRUE(ParseDirectoryStations(QJsonDocument(QJsonArray{o}).toJson(), r));
    ASSERT_EQ(r.Stations.size(), 1);
    const TDirectoryStation& s = r.Stations[0];
    EXPECT_EQ(s.Name.size(), DirectoryLimits::Name - 1);
    EXPECT_FALSE(s.Name.back().isHighSurrogate());
    EXPECT_EQ(s.Codec.size(), DirectoryLimits::Codec);
    EXPECT_EQ(s.Bitrate, DirectoryLimits::Bitrate);
    EXPECT_EQ(s.Votes, 0);
    EXPECT_TRUE(s.CountryCode.isEmpty());
}

// Anything that is not a JSON array fails with an error text, including HTML pages, truncated
// arrays and objects wrapping a list; an array is accepted even when none of its elements is
// usable.
TEST(DirectoryParserTest, RejectsDocumentsThatAreNoStationList) {
    for (const char* doc : {"", "{}", "[", "null", "\"x\"", "<html><body>Login</body></html>",
                            "[1,2", "{\"stations\":[]}"}) {
        TDirectoryParseResult r;
        QString error;
        EXPECT_FALSE(ParseDirectoryStations(doc, r, &error)) << doc;
        EXPECT_FALSE(error.isEmpty()) << doc;
    }
    TDirectoryParseResult r;
    // Six elements, none of them a usable station object, give an empty list with Dropped at 6.
    EXPECT_TRUE(ParseDirectoryStations("[1, \"x\", null, [], {}, {\"stationuuid\": 5}]", r));
    EXPECT_TRUE(r.Stations.isEmpty());
    EXPECT_EQ(r.Dropped, 6);
}

// Only http and https addresses with a host are taken, whatever the case of the scheme; other
// schemes, missing hosts, scheme-relative addresses and whitespace inside the address are refused.
TEST(DirectoryParserTest, StreamAddresses) {
    const struct {
        const char* Address;
        bool Usable;
    } cases[] = {
        {"http://a.example.org/live", true},
        {"HTTPS://a.example.org:8443/x?y=1", true},
        {"https://[::1]:8000/", true},
        {"javascript:alert(1)", false},
        {"ftp://a.example.org/x.mp3", false},
        {"file:///etc/passwd", false},
        {"data:audio/mp3;base64,AAAA", false},
        {"http://", false},
        {"http:///path", false},
        {"//a.example.org/x", false},
        {"http://a.example.org/with space", false},
        {"http://a.example.org/\ttab", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDirectoryStreamAddress(QString::fromUtf8(c.Address)), c.Usable) << c.Address;
    // Length is capped as well: an address longer than DirectoryLimits::Address is refused.
    EXPECT_FALSE(IsDirectoryStreamAddress("http://a.example.org/" +
                                          QString(DirectoryLimits::Address, QChar(u'x'))));
}

// ok may be the string "true" or a boolean; a click answer can succeed while its url is refused
// and left empty, and ok set to "false" or a top level that is no object makes it fail.
TEST(DirectoryParserTest, ClickAnswer) {
    QString url;
    EXPECT_TRUE(ParseDirectoryClickAnswer(
        R"({"ok":"true","message":"retrieved station url","url":"http://a.example.org/x"})", &url));
    EXPECT_EQ(url, "http://a.example.org/x");
    EXPECT_TRUE(ParseDirectoryClickAnswer(R"({"ok":true,"url":"javascript:x"})", &url));
    EXPECT_TRUE(url.isEmpty());
    EXPECT_FALSE(ParseDirectoryClickAnswer(R"({"ok":"false","message":"no station"})"));
    EXPECT_FALSE(ParseDirectoryClickAnswer("[]"));
}

// A directory record is no stored station, so its UID is 0; the country code FR becomes the
// country name, and each stream address becomes one source in StreamAddresses order, the first
// carrying the station's bitrate.
TEST(DirectoryParserTest, StationRecordCarriesTheDirectoryFields) {
    const TDirectoryParseResult r = ParseSample();
    TDirectoryStationRecord record(*Find(r, 6));
    EXPECT_EQ(record.UID(), 0u);
    EXPECT_EQ(record.Name(), "Text Numbers");
    EXPECT_EQ(record.Country(), "France");
    EXPECT_EQ(record.Genre(), "jazz");
    ASSERT_EQ(record.Sources().Count(), 2);
    EXPECT_EQ(record.Sources()[0].Location(), "http://text.example.org/ogg?resolved");
    EXPECT_EQ(record.Sources()[1].Location(), "http://text.example.org/ogg");
    EXPECT_EQ(record.Sources()[0].Bitrate(), 96);
    EXPECT_EQ(record.Directory().StationUuid, DirectoryUuid(6));

    // With an empty name, the record uses its stream address as its name.
    TDirectoryStationRecord nameless(*Find(r, 2));
    EXPECT_EQ(nameless.Name(), "http://empty.example.org/live");
}

// Every value is percent-encoded, so reserved characters in the text come back intact; the country
// code is uppercased, Clicks ordering sends order=clickcount with reverse=true, and a limit above
// DirectoryPaths::MaxLimit is lowered to it.
TEST(DirectoryQueryTest, EveryListRequestHasALimitAndValuesStayValues) {
    TDirectorySearch s;
    s.Text = QStringLiteral("rock & roll=1+2#x %41 Ü");
    s.Tag = "jazz";
    s.CountryCode = "de";
    s.MinBitrate = 128;
    s.Order = TDirectoryOrder::Clicks;
    s.Offset = 200;
    s.Limit = 5000;
    const QString path = DirectoryPaths::Search(s);
    ASSERT_TRUE(path.startsWith("/json/stations/search?"));
    const QUrlQuery q(path.mid(path.indexOf('?') + 1));
    EXPECT_EQ(q.queryItemValue("name", QUrl::FullyDecoded),
              QStringLiteral("rock & roll=1+2#x %41 Ü"));
    EXPECT_EQ(q.queryItemValue("tag"), "jazz");
    EXPECT_EQ(q.queryItemValue("countrycode"), "DE");
    EXPECT_EQ(q.queryItemValue("bitrateMin"), "128");
    EXPECT_EQ(q.queryItemValue("order"), "clickcount");
    EXPECT_EQ(q.queryItemValue("reverse"), "true");
    EXPECT_EQ(q.queryItemValue("offset"), "200");
    EXPECT_EQ(q.queryItemValue("limit"), QString::number(DirectoryPaths::MaxLimit));
    // Fields left unset produce no query item at all.
    EXPECT_FALSE(q.hasQueryItem("language"));

    // With empty settings, a zero limit or a limit that is too large, each path still carries a
    // limit between 1 and MaxLimit.
    for (const QString& p :
         {DirectoryPaths::Search({}), DirectoryPaths::ByUuid({DirectoryUuid(1)}),
          DirectoryPaths::Changed(QString(), 100000), DirectoryPaths::AllStations(0, 0)}) {
        const QUrlQuery query(p.mid(p.indexOf('?') + 1));
        const int limit = query.queryItemValue("limit").toInt();
        EXPECT_GE(limit, 1) << p.toStdString();
        EXPECT_LE(limit, DirectoryPaths::MaxLimit) << p.toStdString();
    }
    // Only well-formed uuids reach a path.
    EXPECT_EQ(DirectoryPaths::ByUuid({"x,y", DirectoryUuid(2).toUpper(), "../../etc"}),
              "/json/stations/byuuid?uuids=" + DirectoryUuid(2) + "&limit=1");
    // A malformed uuid leaves the click path without an id, and a malformed change marker is left
    // out, keeping only the limit.
    EXPECT_EQ(DirectoryPaths::Click("../admin"), "/json/url/");
    EXPECT_EQ(DirectoryPaths::Changed("' OR 1", 10), "/json/stations/changed?limit=10");
}

// Only http or https addresses with a host and no user info or path are kept; spaces and a
// trailing slash are trimmed, duplicates and empty entries are removed, and the first-seen order
// is kept.
TEST(DirectoryServersTest, UserListKeepsOnlyBaseAddresses) {
    EXPECT_EQ(ParseDirectoryServerList(" https://127.0.0.1:8443/ , http://mirror.example.org,"
                                       "ftp://x.example.org, https://u:p@h.example.org,"
                                       "https://h.example.org/path, https://127.0.0.1:8443,,"),
              QStringList({"https://127.0.0.1:8443", "http://mirror.example.org"}));
    EXPECT_TRUE(ParseDirectoryServerList("").isEmpty());
}

namespace {

// Answers lookups from its public fields and records each question as type plus name in Asked, so
// a test can check which lookups discovery made.
class FakeResolver : public TDirectoryResolver {
public:
    QList<TSrvTarget> Srv;
    QStringList Addresses;
    std::map<QString, QString> Names;
    QStringList Asked;

    QList<TSrvTarget> LookupSrv(const QString& name) override {
        Asked.append("SRV " + name);
        return Srv;
    }
    QStringList LookupAddresses(const QString& host) override {
        Asked.append("A " + host);
        return Addresses;
    }
    // An address without an entry in Names gives an empty name, as a failed reverse lookup would.
    QString ReverseLookup(const QString& address) override {
        Asked.append("PTR " + address);
        const auto it = Names.find(address);
        return it == Names.end() ? QString() : it->second;
    }
};

// Sorts a copy, so comparisons do not depend on the order discovery returns servers in.
QStringList Sorted(QStringList l) {
    l.sort();
    return l;
}

} // namespace

// SRV targets become https base addresses with the trailing dot removed, port 443 left out and
// duplicates merged, and when SRV answers no address lookup is made. Without SRV answers, each
// address is looked up in reverse and addresses without a name are skipped; with neither, the list
// is empty.
TEST(DirectoryServersTest, DiscoveryThroughSrvThenAddressesThenNothing) {
    FakeResolver srv;
    srv.Srv = {{"de1.api.radio-browser.info.", 443},
               {"nl1.api.radio-browser.info", 8443},
               {"de1.api.radio-browser.info", 443}};
    EXPECT_EQ(Sorted(DiscoverDirectoryServers(srv)),
              QStringList({"https://de1.api.radio-browser.info",
                           "https://nl1.api.radio-browser.info:8443"}));
    EXPECT_EQ(srv.Asked, QStringList({"SRV _api._tcp.radio-browser.info"}));

    FakeResolver addresses;
    addresses.Addresses = {"192.0.2.1", "192.0.2.2", "192.0.2.3"};
    addresses.Names = {{"192.0.2.1", "at1.api.radio-browser.info"},
                       {"192.0.2.3", "fi1.api.radio-browser.info"}};
    EXPECT_EQ(
        Sorted(DiscoverDirectoryServers(addresses)),
        QStringList({"https://at1.api.radio-browser.info", "https://fi1.api.radio-browser.info"}));
    EXPECT_TRUE(addresses.Asked.contains("A all.api.radio-browser.info"));

    FakeResolver nothing;
    EXPECT_TRUE(DiscoverDirectoryServers(nothing).isEmpty());
}

// Retry-After is read either as seconds or as an HTTP date relative to now; a past date gives 0,
// invalid or negative values give -1, and long waits are capped at one day (86400 s).
TEST(DirectoryServersTest, RetryAfterValues) {
    const QDateTime now(QDate(2026, 12, 13), QTime(20, 0, 0), Qt::UTC);
    EXPECT_EQ(ParseRetryAfter("120", now), 120);
    EXPECT_EQ(ParseRetryAfter(" 0 ", now), 0);
    EXPECT_EQ(ParseRetryAfter("Sun, 13 Dec 2026 20:00:30 GMT", now), 30);
    EXPECT_EQ(ParseRetryAfter("Sun, 13 Dec 2026 19:00:00 GMT", now), 0);
    EXPECT_EQ(ParseRetryAfter("-3", now), -1);
    EXPECT_EQ(ParseRetryAfter("soon", now), -1);
    EXPECT_EQ(ParseRetryAfter("", now), -1);
    EXPECT_EQ(ParseRetryAfter("99999999", now), 24 * 3600);
}

namespace {

// Loopback imitations of the directory behind TLS, trusted through the test authority.
class DirectoryClientTest : public ::testing::Test {
protected:
    // The certificate set is made once for the whole suite and shared by every test;
    // TearDownTestSuite frees it.
    static void SetUpTestSuite() { Certificates = new TestCertificates(TestCertificates::Make()); }
    static void TearDownTestSuite() {
        delete Certificates;
        Certificates = nullptr;
    }

    // Each test installs trust in the test authority through a file in its own temporary folder,
    // then starts two imitations on the loopback certificate, each serving the sample stations.
    void SetUp() override {
        trust = std::make_unique<testsupport::DirectoryTrustScope>(
            *Certificates, FDir.File(QStringLiteral("authority.pem")));
        for (auto* d : {&FFirst, &FSecond}) {
            ASSERT_TRUE(d->Start(Certificates->Loopback));
            d->SetStations(testsupport::SampleDirectoryStations());
        }
    }
    // Ends the trust set up for this test, before the next test's SetUp makes a new scope.
    void TearDown() override { trust.reset(); }

    // An address on a loopback port nothing listens on, so connecting to it is refused.
    static QString Refusing() {
        return QStringLiteral("https://127.0.0.1:%1").arg(testsupport::UnusedLoopbackPort());
    }

    // Short timeouts and retry waits keep the failure cases within the waits the tests allow.
    TDirectorySettings Settings(const QStringList& servers) const {
        TDirectorySettings s;
        s.Servers = servers;
        s.TimeoutMS = 1000;
        s.MaxRetryWaitMS = 3000;
        return s;
    }

    // Runs one request and returns its reply.
    std::optional<TDirectoryReply>
    Run(TDirectoryClient& client,
        const std::function<quint32(TDirectoryClient&, TDirectoryClient::THandler)>& start) {
        // The handler stores the reply in a local that the wait checks; after up to 60 s without a
        // reply the test fails and an empty optional is returned.
        std::optional<TDirectoryReply> reply;
        start(client, [&](const TDirectoryReply& r) { reply = r; });
        EXPECT_TRUE(testsupport::WaitUntil([&] { return reply.has_value(); }, 60000));
        return reply;
    }

    // Each call makes a fresh client, so only the shared server pool and LastServer carry over
    // between searches.
    std::optional<TDirectoryReply> Search(const QStringList& servers, TDirectorySearch s = {}) {
        TDirectoryClient client(Settings(servers));
        return Run(client, [&](TDirectoryClient& c, auto h) { return c.Search(s, h); });
    }

    static TestCertificates* Certificates;
    std::unique_ptr<testsupport::DirectoryTrustScope> trust;
    testsupport::TempDir FDir;
    DirectoryImitation FFirst;
    DirectoryImitation FSecond;
};

// Static member storage; it is null outside the suite's lifetime.
TestCertificates* DirectoryClientTest::Certificates = nullptr;

QStringList Names(const TDirectoryReply& r) {
    QStringList names;
    for (const auto& s : r.Result.Stations)
        names.append(s.Name);
    return names;
}

} // namespace

// The imitation must receive exactly one request, carrying the client's User-Agent and a limit,
// and the reply counts the sample's repeated station.
TEST_F(DirectoryClientTest, SearchSendsTheQueryAndReadsTheAnswer) {
    TDirectorySearch s;
    s.Text = QStringLiteral("ünïcødé");
    const auto r = Search({FFirst.BaseUrl()}, s);
    ASSERT_TRUE(r && r->Ok) << (r ? r->Error.toStdString() : "");
    EXPECT_EQ(Names(*r), QStringList({QStringLiteral("Radio Ünïcødé 東京 🎵")}));
    EXPECT_EQ(r->Result.Repeated, 1);
    EXPECT_EQ(r->Server, FFirst.BaseUrl());
    EXPECT_EQ(TDirectoryClient::LastServer(), FFirst.BaseUrl());

    const auto requests = FFirst.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("User-Agent"), "QuorvanelRadio/" QUORVANEL_VERSION);
    EXPECT_NE(requests[0].Path.find("limit="), std::string::npos);

    // Order and paging as asked; the broken station (lastcheckok 0) is hidden, and a page may
    // come back shorter when it held addresses the player does not take.
    s = {};
    s.Order = TDirectoryOrder::Name;
    s.Offset = 1;
    s.Limit = 2;
    const auto page = Search({FFirst.BaseUrl()}, s);
    ASSERT_TRUE(page && page->Ok);
    EXPECT_EQ(Names(*page), QStringList({"Many Tags FM"}));
    EXPECT_EQ(page->Result.Dropped, 1); // "Old FTP"
}

// Each case puts a broken server between a refusing one and FFirst; the search must end on FFirst
// with the sample's four visible stations, and the broken server must have been asked at least
// once. The pool is reset first, so one case's penalties do not reorder the next.
TEST_F(DirectoryClientTest, FailsOverPastRefusingFailingAndSilentServers) {
    const struct {
        const char* Case;
        std::function<void(DirectoryImitation&)> Break;
    } cases[] = {
        {"503 without Retry-After", [](DirectoryImitation& d) { d.FailNext(100, 503); }},
        {"429 with a long Retry-After",
         [](DirectoryImitation& d) { d.FailNext(100, 429, "3600"); }},
        {"silent", [](DirectoryImitation& d) { d.SetSilent(true); }},
        {"dropped mid-answer", [](DirectoryImitation& d) { d.DropAnswersAfter(100); }},
        {"not the directory",
         [](DirectoryImitation& d) { d.FailNext(100, 200); }}, // an HTML page with status 200
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TDirectoryServerPool::Instance().Reset();
        DirectoryImitation broken;
        ASSERT_TRUE(broken.Start(Certificates->Loopback));
        broken.SetStations(testsupport::SampleDirectoryStations());
        c.Break(broken);
        const auto r = Search({Refusing(), broken.BaseUrl(), FFirst.BaseUrl()});
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Ok) << r->Error.toStdString();
        EXPECT_EQ(r->Server, FFirst.BaseUrl());
        EXPECT_EQ(r->Result.Stations.size(), 4);
        EXPECT_GE(broken.RequestCount("/json/stations/search"), 1);
    }
}

// With Retry-After 1, the same server is asked a second time and then answers, so it sees two
// search requests in all.
TEST_F(DirectoryClientTest, ServerAnswering503ThenOkIsAskedAgainAfterItsRetryAfter) {
    FFirst.FailNext(1, 503, "1");
    const auto r = Search({Refusing(), FFirst.BaseUrl()});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Ok) << r->Error.toStdString();
    EXPECT_EQ(r->Server, FFirst.BaseUrl());
    EXPECT_EQ(FFirst.RequestCount("/json/stations/search"), 2);

    // A server still within its Retry-After is asked after the others.
    FFirst.FailNext(1, 429, "60");
    ASSERT_TRUE(Search({FFirst.BaseUrl(), FSecond.BaseUrl()}).value().Ok);
    ASSERT_TRUE(Search({FFirst.BaseUrl(), FSecond.BaseUrl()}).value().Ok);
    EXPECT_EQ(FFirst.RequestCount("/json/stations/search"), 3);
    EXPECT_EQ(FSecond.RequestCount("/json/stations/search"), 2);
}

// When every server fails, the reply is not ok, holds no stations, and its error names the HTTP
// status.
TEST_F(DirectoryClientTest, NoServerReachableGivesAClearMessage) {
    FFirst.FailNext(100, 500);
    auto r = Search({Refusing(), FFirst.BaseUrl()});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ok);
    EXPECT_TRUE(r->Result.Stations.isEmpty());
    EXPECT_TRUE(r->Error.contains("HTTP 500")) << r->Error.toStdString();

    r = Search({Refusing()});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ok);
    EXPECT_FALSE(r->Error.isEmpty());

    // No servers of one's own and nothing found in the DNS.
    TDirectorySettings s = Settings({});
    s.Resolver = std::make_shared<FakeResolver>();
    TDirectoryClient client(s);
    r = Run(client, [](TDirectoryClient& c, auto h) { return c.Search({}, h); });
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ok);
    EXPECT_TRUE(r->Error.contains("No server")) << r->Error.toStdString();
}

// A server whose certificate does not come from the test authority fails the handshake, so no HTTP
// request ever reaches it.
TEST_F(DirectoryClientTest, CertificatesAreChecked) {
    DirectoryImitation untrusted;
    ASSERT_TRUE(untrusted.Start(Certificates->Untrusted));
    untrusted.SetStations(testsupport::SampleDirectoryStations());
    const auto r = Search({untrusted.BaseUrl()});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ok);
    EXPECT_EQ(untrusted.RequestCount("/"), 0);
}

// ByUuid returns only known stations, so uuid 99 is absent; Changed with the last change marker
// returns only the station changed since; CountClick returns the stream url and counts one click,
// while a malformed uuid starts no job and returns 0.
TEST_F(DirectoryClientTest, ByUuidChangedAndClicks) {
    TDirectoryClient client(Settings({FFirst.BaseUrl()}));
    auto r = Run(client, [](TDirectoryClient& c, auto h) {
        return c.ByUuid({DirectoryUuid(3), DirectoryUuid(7), DirectoryUuid(99)}, h);
    });
    ASSERT_TRUE(r && r->Ok);
    EXPECT_EQ(Names(*r), QStringList({"Many Tags FM", "Resolved Only"}));

    const QString last = FFirst.LastChangeUuid();
    QJsonObject changed =
        DirectoryStationJson("3", "Many Tags FM (new)", "https://tags.example.org/new");
    FFirst.Change(changed);
    r = Run(client, [&](TDirectoryClient& c, auto h) { return c.Changed(last, 1000, h); });
    ASSERT_TRUE(r && r->Ok);
    EXPECT_EQ(Names(*r), QStringList({"Many Tags FM (new)"}));

    r = Run(client, [](TDirectoryClient& c, auto h) { return c.CountClick(DirectoryUuid(1), h); });
    ASSERT_TRUE(r && r->Ok);
    EXPECT_EQ(r->ClickUrl, "https://stream.example.org/jp.mp3");
    EXPECT_EQ(FFirst.Clicks(DirectoryUuid(1)), 1);
    EXPECT_EQ(client.CountClick("not-a-uuid"), 0u);
}

// The silent server holds the request open under a 60 s timeout, so the job is still running when
// Cancel is called; after Cancel the job is no longer running, and its handler is never called
// even while a second search on the same client completes.
TEST_F(DirectoryClientTest, CancelledJobsNeverReply) {
    FFirst.SetSilent(true);
    TDirectorySettings s = Settings({FFirst.BaseUrl()});
    s.TimeoutMS = 60000;
    TDirectoryClient client(s);
    bool called = false;
    const quint32 job = client.Search({}, [&](const TDirectoryReply&) { called = true; });
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FFirst.RequestCount("/") == 1; }, 30000));
    client.Cancel(job);
    EXPECT_FALSE(client.IsRunning(job));
    // A second query runs while the first is being stopped.
    FFirst.SetSilent(false);
    std::optional<TDirectoryReply> second;
    client.Search({}, [&](const TDirectoryReply& r) { second = r; });
    ASSERT_TRUE(testsupport::WaitUntil([&] { return second.has_value(); }, 30000));
    EXPECT_TRUE(second->Ok);
    EXPECT_FALSE(called);
}

// Only directory records count clicks, so a catalogue station with the same address returns false.
// The first PlaybackStarted for a record counts a click and returns true, and starting the same
// record again does not; a new record for the same station counts again, so the server sees two
// click requests for that uuid.
TEST_F(DirectoryClientTest, ClickCountedOncePerPlayOfADirectoryStation) {
    // Settings come from the callback, here pointing at FFirst.
    TDirectoryClickCounter counter([this] { return Settings({FFirst.BaseUrl()}); });
    TStation catalogueStation(12);
    catalogueStation.Sources().DirectAdd(1, "https://stream.example.org/jp.mp3", 128, 0);
    EXPECT_FALSE(counter.PlaybackStarted(catalogueStation));

    TDirectoryParseResult r = ParseSample();
    TDirectoryStationRecord play(*Find(r, 1));
    EXPECT_TRUE(counter.PlaybackStarted(play));
    EXPECT_FALSE(counter.PlaybackStarted(play)); // the same play started again (reconnect)
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return FFirst.Clicks(DirectoryUuid(1)) == 1; }, 30000));

    TDirectoryStationRecord nextPlay(*Find(r, 1));
    EXPECT_TRUE(counter.PlaybackStarted(nextPlay));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return FFirst.Clicks(DirectoryUuid(1)) == 2; }, 30000));
    EXPECT_EQ(FFirst.RequestCount("/json/url/"), 2);
    EXPECT_EQ(FFirst.RequestCount("/json/url/" + DirectoryUuid(1).toStdString()), 2);
}
