/*
 * Checks how typed search text becomes an SQL LIKE pattern, then runs the catalogue facade's
 * finder over ten fixed stations in basic and advanced mode, covering matches, reported columns,
 * operator rules, events, errors, hostile input and logging. FinderTest stores the stations in one
 * transaction, resets the search options before and after each test, and routes every reported
 * station into found, which Find sorts so that cases compare sets. SearchReaderTest reuses the
 * same stations for the search reader's cache searches and its exact source-location lookup.
 */
#include "DbTestSupport.h"
#include "LogCapture.h"
#include "clsOptions.h"
#include "clsSearchDBReader.h"
#include "gfLogEx.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(SearchPattern, ConvertsUserTextToLikePatterns) {
    const struct {
        const char* Text;
        bool Wildcards;
        const char* Pattern;
    } cases[] = {
        {"rock", true, "%rock%"},
        {"rock*", true, "%rock%"},
        {"*rock", true, "%rock%"},
        {"r?ck", true, "%r_ck%"},
        {"r*ck", true, "%r%ck%"},
        {"100%", true, "%100\\%"}, // only the last character is looked at
        {"%", true, "%\\%"},
        {"50_50", true, "%50\\_50%"},
        {"a\\b", true, "%a\\\\b%"},
        {"\\", true, "%\\\\%"},
        {"*", true, "%"},
        {"", true, ""},
        {"rock", false, "rock"},
        {"r*ck?", false, "r%ck_"},
        {"100%", false, "100\\%"},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LikePatternFromSearchText(QString::fromUtf8(c.Text), c.Wildcards),
                  QString::fromUtf8(c.Pattern))
            << c.Text << " wildcards " << c.Wildcards;
    // A NUL character is refused with EExpressionError rather than turned into a pattern.
    EXPECT_THROW(
        LikePatternFromSearchText(QStringLiteral("ro") + QChar(u'\0') + QStringLiteral("ck"), true),
        EExpressionError);
}

// One row per station; Hidden becomes ssHidden, which every finder search leaves out.
struct TStationRow {
    Cardinal UID;
    const char* Name;
    const char* Genre;
    const char* Country;
    bool Hidden;
};

// A handful of stations whose search texts overlap in known ways.
const TStationRow Stations[] = {
    {1, "Classic Rock FM", "Classic Rock", "Germany", false},
    {2, "Hidden Rock", "Classic Rock", "Germany", true},
    {3, "Rock One", "rock", "United States", false},
    {4, "Jazz Cafe", "Jazz", "France", false},
    {5, "Smooth Jazz Rock", "ROCK", "France", false},
    {6, "50_50 Radio", "Talk", "Italy", false},
    {7, "50x50 Radio", "Talk", "Italy", false},
    {8, "Back\\slash", "Folk", "Ireland", false},
    {9, "Pop Hits 100%", "", "", false},
    {10, "Hits 100% Pop", "", "", false},
};

class FinderTest : public dbtest::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        rdb.StartTransaction();
        for (const TStationRow& row : Stations) {
            auto station =
                testsupport::MakeStation({row.UID,
                                          QString::fromUtf8(row.Name),
                                          {QStringLiteral("http://host/%1").arg(row.UID)},
                                          row.UID});
            station->SetGenre(QString::fromUtf8(row.Genre));
            station->SetCountry(QString::fromUtf8(row.Country));
            station->SetStatus(row.Hidden ? ssHidden : ssNormal);
            Store(*station);
        }
        rdb.Commit();
        // The search options are reset here and in TearDown, so a default operator or other
        // setting changed by one test does not carry into the next.
        RadioOptions().Search()->Reset();
        finder = &rdb.Reader().Finder(); // the facade's own finder
        finder->SetOnRecordFound(
            [this](const void*, const TStation& station) { found.push_back(station.UID()); });
    }
    void TearDown() override { RadioOptions().Search()->Reset(); }

    // Clears found, runs one search and sorts the UIDs, so expectations need not follow the
    // finder's row order.
    std::vector<Cardinal> Find(TSearchMode mode, const QString& pattern) {
        found.clear();
        finder->FindStation(mode, pattern);
        std::sort(found.begin(), found.end());
        return found;
    }

    TFinderDBReader* finder = nullptr;
    std::vector<Cardinal> found;
};

using U = std::vector<Cardinal>;

// Basic mode takes the whole text as one substring with * and ? as wildcards, ignores letter case
// and skips hidden stations: "jazz rock" matches only "Smooth Jazz Rock", and "50_50" takes _
// literally, giving only 6, while "50?50" matches 6 and 7.
TEST_F(FinderTest, BasicSearchMatchesThePatternAsOnePieceOfVisibleStations) {
    const struct {
        const char* Pattern;
        U Expected;
    } cases[] = {
        {"rock", {1, 3, 5}}, // 2 is hidden
        {"ROCK", {1, 3, 5}},
        {"classic rock", {1}},
        {"jazz rock", {5}}, // spaces are literal
        {"rock jazz", {}},
        {"50_50", {6}},
        {"50?50", {6, 7}},
        {"r*k f", {1}},
        {"\\", {8}},
        {"100%", {9}}, // no wildcard after a percent sign: the text must end
                       // with it
        {"100", {9, 10}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find(smBasic, QString::fromUtf8(c.Pattern)), c.Expected) << c.Pattern;
}

// Station 20 has no sources; the callback records the eleven reported columns and the address of
// each object it receives.
TEST_F(FinderTest, ReportsTheListedColumnsInOneReusedStation) {
    auto station = testsupport::MakeStation({20, QStringLiteral("Full Station")});
    station->SetWebsite(QStringLiteral("http://full.example"));
    station->SetTagline(QStringLiteral("the tagline"));
    station->SetGenre(QStringLiteral("the genre"));
    station->SetRegion(QStringLiteral("the region"));
    station->SetCountry(QStringLiteral("the country"));
    station->SetLanguage(QStringLiteral("the language"));
    station->SetNetwork(QStringLiteral("the network"));
    station->SetCity(QStringLiteral("the city"));
    station->SetArea(QStringLiteral("the area"));
    station->UserInfo().SetMemo(QStringLiteral("memo text"));
    Store(*station);

    QStringList seen;
    QSet<const TStation*> objects;
    finder->SetOnRecordFound([&](const void* sender, const TStation& s) {
        EXPECT_EQ(sender, finder);
        objects.insert(&s);
        seen << QStringList{QString::number(s.UID()),
                            s.Name(),
                            s.Website(),
                            s.Tagline(),
                            s.Genre(),
                            s.Region(),
                            s.Country(),
                            s.Language(),
                            s.Network(),
                            s.City(),
                            s.Area()}
                    .join(QLatin1Char('|'));
    });
    finder->FindStation(smBasic, QStringLiteral("memo text")); // the memo is searched, not shown
    EXPECT_EQ(seen, QStringList{QStringLiteral("20|Full Station|http://full.example|the tagline|"
                                               "the genre|the region|the country|the language|"
                                               "the network|the city|the area")});
    seen.clear();
    // "a" matches several stations, yet every call receives the same TStation object, so a
    // callback must copy whatever it keeps.
    finder->FindStation(smBasic, QStringLiteral("a"));
    EXPECT_GT(seen.size(), 5);
    EXPECT_EQ(objects.size(), 1);
}

// Without auto wildcards, a qualified term must equal the whole value in any letter case:
// genre:rock takes 3 ("rock") and 5 ("ROCK") but not 1 ("Classic Rock"); with them it also takes
// 1. co:usa and plain usa both find station 3 in United States.
TEST_F(FinderTest, QualifiedTermsGetWildcardsOnlyWhenAsked) {
    const struct {
        const char* Expression;
        bool AutoWildcards;
        U Expected;
    } cases[] = {
        {"genre:rock", false, {3, 5}}, // whole value, any letter case
        {"genre:rock", true, {1, 3, 5}}, {"genre:\"classic rock\"", false, {1}},
        {"g:roc?", false, {3, 5}},       {"g:roc", false, {}},
        {"rock", false, {1, 3, 5}}, // unqualified terms always get wildcards
        {"co:usa", false, {3}},          {"usa", false, {3}},
        {"country:fr*", false, {4, 5}},  {"n:jazz", true, {4, 5}},
    };
    for (const auto& c : cases) {
        finder->SetAutoWildcards(c.AutoWildcards);
        EXPECT_EQ(Find(smAdvanced, QString::fromUtf8(c.Expression)), c.Expected)
            << c.Expression << " auto wildcards " << c.AutoWildcards;
    }
}

TEST_F(FinderTest, AdvancedSearchCombinesTermsWithTheOperators) {
    const struct {
        const char* Expression;
        TDefaultOperator Op;
        U Expected;
    } cases[] = {
        {"jazz rock", TDefaultOperator::opAND, {5}},
        {"jazz rock", TDefaultOperator::opOR, {1, 3, 4, 5}},
        {"nothing OR rock", TDefaultOperator::opAND, {1, 3, 5}}, // hidden 2 stays hidden
        {"rock NOT jazz", TDefaultOperator::opAND, {1, 3}},
        {"rock NOT jazz", TDefaultOperator::opOR, {1, 3, 5, 6, 7, 8, 9, 10}},
        {"(france OR italy) NOT radio", TDefaultOperator::opAND, {4, 5}},
        {"rock or 50?50", TDefaultOperator::opAND, {1, 3, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        // The default operator joins terms written side by side. Under OR, "rock NOT jazz" is rock
        // OR NOT jazz: every visible station except 4, which matches jazz but not rock. "(france
        // OR italy) NOT radio" is 4, 5, 6, 7 less the Radio stations 6 and 7.
        RadioOptions().Search()->SetDefaultOperator(c.Op);
        EXPECT_EQ(Find(smAdvanced, QString::fromUtf8(c.Expression)), c.Expected) << c.Expression;
    }
}

// Stations 1 to 10 above; "rock" matches 1, 3, 5; "jazz" 4, 5; "france" 4, 5; "pop" 9, 10.
TEST_F(FinderTest, XorSelectsStationsThatMatchExactlyOneOperand) {
    const struct {
        const char* Expression;
        U Expected;
    } cases[] = {
        {"rock XOR jazz", {1, 3, 4}},
        {"jazz xor rock", {1, 3, 4}},
        {"rock XOR rock", {}},
        {"rock XOR nothing", {1, 3, 5}},
        {"rock XOR jazz XOR france", {1, 3, 5}},    // (rock XOR jazz) XOR france
        {"rock OR pop XOR jazz", {1, 3, 4, 9, 10}}, // (rock OR pop) XOR jazz
        {"rock XOR jazz OR pop", {1, 3, 4, 9, 10}}, // (rock XOR jazz) OR pop
        {"rock XOR jazz france", {1, 3, 4}},        // AND binds tighter
        {"NOT rock XOR NOT jazz", {1, 3, 4}},
        {"(rock XOR jazz) NOT france", {1, 3}},
        {"pop OR (rock XOR jazz)", {1, 3, 4, 9, 10}},
        {"g:rock XOR country:france", {3, 4}},
    };
    // "rock XOR nothing" keeps all of rock; "NOT rock XOR NOT jazz" equals rock XOR jazz; g:rock
    // without wildcards is {3, 5}, against country:france {4, 5}, giving 3 and 4.
    for (const auto& c : cases) {
        EXPECT_EQ(Find(smAdvanced, QString::fromUtf8(c.Expression)), c.Expected) << c.Expression;
    }
    TExprParser parser;
    parser.SetExpression(QStringLiteral("rock XOR jazz"));
    // FormalExpression quotes each term and keeps XOR as the operator word.
    EXPECT_EQ(parser.FormalExpression(), QStringLiteral("\"rock\" XOR \"jazz\""));
}

// OnBeforeSearch and OnAfterSearch fire around each search with the finder as sender; "jazz"
// reports two rows, stations 4 and 5.
TEST_F(FinderTest, EventsSurroundEverySearchAlsoAFailedOne) {
    QStringList events;
    finder->SetOnBeforeSearch([&](const void* sender) {
        EXPECT_EQ(sender, finder);
        events << QStringLiteral("before");
    });
    finder->SetOnAfterSearch([&](const void* sender) {
        EXPECT_EQ(sender, finder);
        events << QStringLiteral("after");
    });
    finder->SetOnRecordFound(
        [&](const void*, const TStation&) { events << QStringLiteral("row"); });

    finder->FindStation(smBasic, QStringLiteral("jazz"));
    EXPECT_EQ(events, (QStringList{"before", "row", "row", "after"}));

    const struct {
        const char* Expression;
        const char* Message; // a part of the error's message
    } failing[] = {
        {"rock foo:bar", "Qualifier [foo] does not refer to a searchable column"},
        {"rock AND", "syntax error"},
        {"(rock", "syntax error"},
        {"rock XOR", "syntax error"},
        {"()", "syntax error"},
    };
    // Each failing expression throws an EGFException holding the listed message part, and the
    // after event still fires.
    for (const auto& f : failing) {
        events.clear();
        try {
            finder->FindStation(smAdvanced, QString::fromUtf8(f.Expression));
            ADD_FAILURE() << f.Expression << ": no error";
        } catch (const EGFException& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(f.Message)))
                << e.Message().toStdString();
        }
        EXPECT_EQ(events, (QStringList{"before", "after"})) << f.Expression;
    }
    // The finder stays usable.
    events.clear();
    finder->FindStation(smAdvanced, QStringLiteral("jazz"));
    EXPECT_EQ(events, (QStringList{"before", "row", "row", "after"}));
}

TEST_F(FinderTest, HostileTextOnlySearchesAndLeavesTheCatalogueAlone) {
    // Counts the rows of six tables and joins the schema SQL, so a dropped, added or altered table
    // or a changed row count shows up.
    auto snapshot = [this] {
        QStringList rows;
        for (const char* table : {"stations", "cache", "sources", "user", "history", "radio"})
            rows << QString::number(dbtest::ScalarInt(
                Conn(), QStringLiteral("SELECT COUNT(*) FROM [%1];").arg(QLatin1String(table))));
        rows << dbtest::Scalar(Conn(),
                               QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master;"));
        return rows;
    };
    // A station whose name looks like SQL: typed SQL is searched for as text.
    Store(*testsupport::MakeStation({30, QStringLiteral("It's x' OR '1'='1")}));
    const QStringList before = snapshot();

    // Ten thousand nested parentheses, around one term and around an XOR, must fail with an error
    // instead of running.
    const QString nested = QString(10000, QLatin1Char('(')) + QStringLiteral("rock") +
                           QString(10000, QLatin1Char(')'));
    const QString nestedXor = QString(10000, QLatin1Char('(')) + QStringLiteral("rock XOR jazz") +
                              QString(10000, QLatin1Char(')'));
    // One word of 2^20 letters and 2^19 one-letter words, both refused in the modes listed below.
    const QString megaWord(1 << 20, QLatin1Char('a'));
    QString megaWords;
    for (int i = 0; i < (1 << 19); ++i)
        megaWords += QStringLiteral("a ");

    const struct {
        TSearchMode Mode;
        QString Text;
        bool MustFail; // with a clear error; otherwise it finds Expected
        U Expected;
    } cases[] = {
        {smBasic, QStringLiteral("'); DROP TABLE stations; --"), false, {}},
        {smAdvanced, QStringLiteral("'); DROP TABLE stations; --"), true, {}},
        {smAdvanced, QStringLiteral("name:x) OR 1=1 --"), true, {}},
        {smBasic, QStringLiteral("' OR 1=1 --"), false, {}},
        {smBasic, QStringLiteral("x' OR '1'='1"), false, {30}},
        {smAdvanced, QStringLiteral("\"x' OR '1'='1\""), false, {30}},
        {smAdvanced, QStringLiteral("x' OR '1'='1"), false, {30}},
        {smAdvanced, QStringLiteral("name]);DELETE:rock"), true, {}},
        {smAdvanced, QStringLiteral("g:rock UNION SELECT suid FROM user"), false, {}},
        {smAdvanced, nested, true, {}},
        {smAdvanced, nestedXor, true, {}},
        {smBasic, megaWord, true, {}},
        {smAdvanced, megaWord, true, {}},
        {smAdvanced, megaWords, true, {}},
        {smBasic, QStringLiteral("rock") + QChar(u'\0') + QStringLiteral("xyz"), true, {}},
        {smAdvanced, QStringLiteral("rock") + QChar(u'\0'), true, {}},
        {smBasic, QStringLiteral("\x01\x02\x1b[2J\r\n"), false, {}},
        {smAdvanced, QStringLiteral("rock \x7f"), false, {}},
    };
    // Each case either finds exactly Expected or, when MustFail, throws an EGFException with a
    // non-empty message; either way the snapshot must be unchanged. Only the first 40 characters
    // go into failure output.
    for (const auto& c : cases) {
        const std::string shown = c.Text.left(40).toStdString();
        try {
            EXPECT_EQ(Find(c.Mode, c.Text), c.Expected) << shown;
            EXPECT_FALSE(c.MustFail) << shown << ": no error";
        } catch (const EGFException& e) {
            EXPECT_TRUE(c.MustFail) << shown << ": " << e.Message().toStdString();
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_EQ(snapshot(), before) << shown;
    }
    // Both readers are still usable afterwards.
    EXPECT_EQ(Find(smBasic, QStringLiteral("jazz")), (U{4, 5}));
}

TEST_F(FinderTest, LogsTheSearchTimeAlsoAfterAnErrorAndTheAdvancedStatement) {
    // LogCapture collects log lines while it lives; a basic search logs one timing line matching
    // the pattern.
    testsupport::LogCapture capture;
    const testsupport::LogCapture* log = &capture;
    const QRegularExpression timing(
        QStringLiteral("^notice: TFinderDBReader: search time \\d+ ms$"));

    finder->FindStation(smBasic, QStringLiteral("jazz"));
    ASSERT_EQ(log->Lines().size(), 1);
    EXPECT_TRUE(timing.match(log->Lines()[0]).hasMatch()) << log->Lines()[0].toStdString();

    capture.Clear();
    // An advanced search logs three lines: the expression, with g:rock written as genre:"rock" and
    // usa as "United States"; the statement joining stations with cache and ending in the
    // visible-only filter [status] = 0; and the timing.
    finder->FindStation(smAdvanced, QStringLiteral("g:rock xor usa"));
    ASSERT_EQ(log->Lines().size(), 3);
    EXPECT_EQ(log->Lines()[0],
              QStringLiteral("notice: expression: genre:\"rock\" XOR \"United States\""));
    EXPECT_TRUE(log->Lines()[1].startsWith(
        QStringLiteral("notice: sql: SELECT [suid], [name], [url], [tagline], [genre], [region], "
                       "[country], [language], [network], [city], [area] FROM [stations]  INNER "
                       "JOIN [cache] USING ( [suid] )  WHERE ")));
    EXPECT_TRUE(log->Lines()[1].endsWith(QStringLiteral("  AND ( [status] = 0 );")));
    EXPECT_TRUE(timing.match(log->Lines()[2]).hasMatch()) << log->Lines()[2].toStdString();

    // After an error, the timing line is still the last one logged.
    for (const char* failing : {"foo:bar", "rock AND"}) {
        capture.Clear();
        EXPECT_THROW(finder->FindStation(smAdvanced, QString::fromUtf8(failing)), EGFException);
        ASSERT_FALSE(log->Lines().isEmpty()) << failing;
        EXPECT_TRUE(timing.match(log->Lines().last()).hasMatch()) << failing;
    }
}

// Same ten stations, used here with the search reader instead of the finder.
class SearchReaderTest : public FinderTest {};

// Typed _ and % act as LIKE wildcards here, so "50_50" and "50%50" both find 6 and 7.
// CacheSimpleAsUIDList includes hidden station 2, and the NotHidden variant leaves it out.
TEST_F(SearchReaderTest, CacheSearchesLetTypedWildcardsThroughAndSeeHiddenStations) {
    TSearchDBReader& search = rdb.Reader().Search();
    const struct {
        const char* Pattern;
        U All;
        U Visible;
    } cases[] = {
        {"rock", {1, 2, 3, 5}, {1, 3, 5}},
        {"50_50", {6, 7}, {6, 7}},
        {"50%50", {6, 7}, {6, 7}},
        {"hidden", {2}, {}},
        {"zzz", {}, {}},
    };
    for (const auto& c : cases) {
        TUIDList all;
        all.Add(99); // appended to, not replaced
        search.CacheSimpleAsUIDList(QString::fromUtf8(c.Pattern), all);
        // Skips the 99 added first, which must still be at the front.
        U got(all.begin() + 1, all.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.All) << c.Pattern;
        TUIDList visible;
        search.CacheSimpleNotHiddenAsUIDList(QString::fromUtf8(c.Pattern), visible);
        got = U(visible.begin(), visible.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.Visible) << c.Pattern;
    }
}

// The location lookup is exact and case-sensitive, with no LIKE wildcards and no prefix match; an
// unknown or empty location sets both outputs to 0, and they start at 77 to show that they are
// written.
TEST_F(SearchReaderTest, SourceLocationMatchesExactlyWithLetterCase) {
    TSearchDBReader& search = rdb.Reader().Search();
    Store(
        *testsupport::MakeStation({40,
                                   QStringLiteral("Two Sources"),
                                   {QStringLiteral("http://two/a"), QStringLiteral("http://two/B")},
                                   40}));
    const struct {
        const char* Location;
        Cardinal Suid;
        Cardinal Srcuid;
    } cases[] = {
        {"http://host/4", 4, 4},
        {"http://two/B", 40, 41},
        {"HTTP://HOST/4", 0, 0},
        {"http://two/b", 0, 0},
        {"http://host/", 0, 0},
        {"http://host/%", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        Cardinal suid = 77, srcuid = 77;
        search.StationUIDFromSourceLocation(QString::fromUtf8(c.Location), suid, srcuid);
        EXPECT_EQ(suid, c.Suid) << c.Location;
        EXPECT_EQ(srcuid, c.Srcuid) << c.Location;
    }
}

} // namespace
