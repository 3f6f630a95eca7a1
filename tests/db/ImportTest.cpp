// Importing the XML station list into a freshly generated catalogue.

#include "DbTestSupport.h"

#include "clsUIDList.h"
#include "clsXMLExchange.h"

#include <QFile>
#include <algorithm>

using namespace dbtest;

namespace {

class ImportTest : public ::testing::Test {
protected:
    // Each test gets a freshly generated, empty catalogue in its own temporary folder.
    void SetUp() override {
        catalogue = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
        GenerateCatalogue(catalogue);
    }

    // Replaces any earlier file of that name, so a test can write several documents, and returns
    // the full path.
    QString WriteXml(const QByteArray& content, const QString& name = QStringLiteral("list.xml")) {
        const QString file = dir.File(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return file;
    }

    // Runs an import of `xml` with the given set-up; returns the error message ("" on success).
    QString Import(const QString& xml,
                   const std::function<void(TXmlDistributionDBImport&)>& setup = {}) {
        // A new importer for each call, so its counters start from zero. The progress list,
        // however, keeps growing across calls within one test.
        importer = std::make_unique<TXmlDistributionDBImport>();
        importer->XMLFilename = xml;
        importer->SqliteFilename = catalogue;
        // Also checks that the importer passes itself as the sender.
        importer->OnProgress = [this](const void* sender, Integer current, Integer max) {
            EXPECT_EQ(sender, importer.get());
            progress.emplace_back(current, max);
        };
        // The set-up runs after the defaults, so it can change options or add handlers before
        // Execute.
        if (setup)
            setup(*importer);
        try {
            importer->Execute();
        } catch (const Exception& e) {
            // A failure becomes "class :: message" so that one string comparison checks both;
            // success gives an empty string.
            return e.ClassName() + QStringLiteral(" :: ") + e.Message();
        }
        return QString();
    }

    // Opens the catalogue for looking at the result.
    TRadioDB& Open() {
        // Opens read-only once and reuses the facade. A test that imports again after looking
        // closes rdb first.
        if (!rdb.IsOpen())
            rdb.DBOpen(catalogue, true);
        return rdb;
    }
    Integer StationCount() { return Open().Reader().Counts().Stations(); }

    testsupport::TempDir dir;
    QString catalogue;
    std::unique_ptr<TXmlDistributionDBImport> importer;
    std::vector<std::pair<Integer, Integer>> progress;
    TRadioDB rdb;
};

// Element names match whatever their letter case. Only the first station list and the first
// sources element of each station are read, and within it only source elements. Ftp addresses are
// dropped, while the others are kept.
const QByteArray RulesDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<QUORVANELRADIO>
  <Stations>
    <station name="  One  " genre=" Jazz " country="Norway" website="http://one.example">
      <sources>
        <source location="ftp://one/a" bitrate="64"/>
        <source location="  HTTP://one/stream  " bitrate="128"/>
        <other location="http://one/ignored"/>
      </sources>
      <sources><source location="http://one/second-sources-ignored"/></sources>
    </station>
    <note>counted for progress, otherwise ignored</note>
    <station name="Only ftp"><sources><source location="ftp://two/a"/></sources></station>
    <station name="   "><sources><source location="http://nameless/a"/></sources></station>
    <station name="No sources element"/>
    <station name="Hidden" status="Hidden"><sources>
      <source location="mms://hidden/a" bitrate="abc"/></sources></station>
    <comment/>
    <station name="Secure" status="bogus" tagline="t"><sources>
      <source location="https://secure/a"/><source location="http://secure/b" bitrate=" 96 "/>
    </sources></station>
  </Stations>
  <stations><station name="Second list ignored"><sources><source location="http://x/y"/></sources></station></stations>
</QUORVANELRADIO>
)";

TEST_F(ImportTest, RulesOfTheStationList) {
    const TDateTime before = Now();
    ASSERT_EQ(Import(WriteXml(RulesDocument)), QString());
    const TDateTime after = Now();

    // Eight child elements of the list, six of them stations.
    EXPECT_EQ(importer->TotalStationsCount(), 8);
    // Progress fires once per station element, counting 1 to 6. The maximum is the total of all
    // eight children, so the last call is (6, 8).
    ASSERT_EQ(progress.size(), 6u);
    for (std::size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], std::make_pair(Integer(i + 1), 8));
    EXPECT_EQ(importer->ImportedStationsCount(), 3);
    EXPECT_EQ(StationCount(), 3);

    // UIDs: One 1, Only ftp 2 (rejected: a gap), Hidden 3, Secure 4. Nameless and source-less
    // elements use none. Source UIDs count the kept addresses only.
    TUIDList uids;
    Open().Reader().Stations().AllStationUIDs(uids);
    std::vector<Cardinal> sorted(uids.begin(), uids.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<Cardinal>{1, 3, 4}));

    std::unique_ptr<TStation> one;
    ASSERT_TRUE(Open().Reader().Stations().StationComplete(1, true, one));
    EXPECT_EQ(one->Name(), QStringLiteral("One"));
    EXPECT_EQ(one->Genre(), QStringLiteral("Jazz"));
    EXPECT_EQ(one->Website(), QStringLiteral("http://one.example"));
    EXPECT_EQ(one->UserMode(), umBuiltIn);
    EXPECT_EQ(one->Status(), ssNormal);
    EXPECT_GE(one->DateAdded(), before);
    EXPECT_LE(one->DateAdded(), after);
    ASSERT_EQ(one->Sources().Count(), 1);
    EXPECT_EQ(one->Sources()[0].UID(), 1u);
    // The ftp address is dropped, and the kept address is trimmed but keeps its letter case.
    EXPECT_EQ(one->Sources()[0].Location(), QStringLiteral("HTTP://one/stream"));
    EXPECT_EQ(one->Sources()[0].Bitrate(), 128);

    std::unique_ptr<TStation> hidden;
    ASSERT_TRUE(Open().Reader().Stations().StationComplete(3, true, hidden));
    EXPECT_EQ(hidden->Status(), ssHidden);
    EXPECT_EQ(hidden->DateAdded(), one->DateAdded()); // one instant for the whole import
    ASSERT_EQ(hidden->Sources().Count(), 1);
    // Hidden's source gets UID 2 because One kept a single source. The bitrate "abc" is not a
    // number and is stored as 0.
    EXPECT_EQ(hidden->Sources()[0].UID(), 2u);
    EXPECT_EQ(hidden->Sources()[0].Bitrate(), 0);

    std::unique_ptr<TStation> secure;
    ASSERT_TRUE(Open().Reader().Stations().StationComplete(4, true, secure));
    // An unknown status value gives a normal station.
    EXPECT_EQ(secure->Status(), ssNormal);
    ASSERT_EQ(secure->Sources().Count(), 2);
    EXPECT_EQ(secure->Sources()[0].Location(), QStringLiteral("https://secure/a"));
    // Secure's https source takes UID 3 and the second takes 4; the bitrate " 96 " is trimmed to
    // 96.
    EXPECT_EQ(secure->Sources()[1].UID(), 4u);
    EXPECT_EQ(secure->Sources()[1].Bitrate(), 96);

    // Search text rows, no user or history rows.
    TSQLiteDatabase* db = Open().Connection();
    // The search text joins the trimmed name, website, genre and country with tabs.
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT [cachedata] FROM [cache] WHERE [suid] = 1;")),
              QStringLiteral("One\thttp://one.example\tJazz\tNorway"));
    EXPECT_EQ(ScalarInt(db, QStringLiteral("SELECT COUNT(*) FROM [cache];")), 3);
    EXPECT_EQ(ScalarInt(db, QStringLiteral("SELECT COUNT(*) FROM [user];")), 0);
    EXPECT_EQ(ScalarInt(db, QStringLiteral("SELECT COUNT(*) FROM [history];")), 0);
}

TEST_F(ImportTest, StationsCanBeVetoedOrKept) {
    std::vector<std::unique_ptr<TStation>> kept;
    ASSERT_EQ(Import(WriteXml(RulesDocument),
                     [&](TXmlDistributionDBImport& imp) {
                         // SkipHiddenStations drops Hidden and the veto drops Secure, leaving One
                         // of the three stored stations.
                         imp.SkipHiddenStations = true;
                         imp.OnAcceptStation = [](const void*, const TStation& s, bool& accept) {
                             if (s.Name() == QStringLiteral("Secure"))
                                 accept = false;
                         };
                         // Moving the station out of the handler's pointer does not stop it being
                         // stored: the list of kept stations and the catalogue each hold one.
                         imp.OnImportStation = [&](const void*, std::unique_ptr<TStation>& s) {
                             kept.push_back(std::move(s));
                         };
                     }),
              QString());
    EXPECT_EQ(importer->ImportedStationsCount(), 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->Name(), QStringLiteral("One"));
    EXPECT_EQ(StationCount(), 1);
}

TEST_F(ImportTest, EmptyStationListImportsNothing) {
    ASSERT_EQ(Import(WriteXml("<quorvanelradio><stations/></quorvanelradio>")), QString());
    // An empty list makes no progress call at all, so none ever reports a maximum of zero.
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(importer->TotalStationsCount(), 0);
    EXPECT_EQ(StationCount(), 0);
}

// Documents the parser rejects: EXmlError with the class, the file, and the parser's code,
// line, position in the line and reason; the catalogue stays empty.
TEST_F(ImportTest, MalformedDocumentsAreReportedWithTheirPosition) {
    const struct {
        const char* content;
        int code;
        int line;
        int column;
        const char* reason;
    } cases[] = {
        // before the root: the second "<"
        {"<?xml version=\"1.0\"?>\n<!-- c -->\n<<quorvanelradio/>", 5, 3, 2,
         "Could not determine tag type"},
        // inside the station list: the end tag of "station" while "sources" is open
        {"<quorvanelradio>\n  <stations>\n    <station name=\"a\"><sources></station>\n  "
         "</stations>\n</quorvanelradio>",
         14, 3, 34, "Start-end tags mismatch"},
        // in an attribute, after a name with two-byte characters: the unquoted value
        {"<quorvanelradio>\n <stations>\n  <station name=\"\xc3\xa9t\xc3\xa9\" genre=x/>\n"
         "</stations></quorvanelradio>",
         12, 3, 29, "Error parsing element attribute"},
        // a file that is not there
        {nullptr, 1, 0, 0, "File was not found"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("bad%1.xml").arg(++n);
        // A null content writes nothing, so the path names a file that does not exist.
        const QString xml = c.content ? WriteXml(c.content, name) : dir.File(name);
        EXPECT_EQ(Import(xml),
                  QStringLiteral("EXmlError :: (TXmlDistributionDBImport) Error while loading XML "
                                 "document %1 :: Code: %2  Line: %3  LinePos: %4 :: Reason: %5")
                      .arg(xml)
                      .arg(c.code)
                      .arg(c.line)
                      .arg(c.column)
                      .arg(QString::fromLatin1(c.reason)));
    }
    EXPECT_EQ(StationCount(), 0);
}

TEST_F(ImportTest, DocumentsWithoutAStationListAreReported) {
    const QString prefix = QStringLiteral("EXmlError :: (TXmlDistributionDBImport) ");
    const struct {
        const char* content;
        const char* message; // %1 = the file
    } cases[] = {
        {"", "Unassigned root element in file %1. The XML document is empty."},
        {"<?xml version=\"1.0\"?><!-- nothing -->",
         "Unassigned root element in file %1. The XML document is empty."},
        {"<radiolist><stations/></radiolist>",
         "Invalid root element \"radiolist\" in file %1. Expected: quorvanelradio"},
        {"<quorvanelradio><station name=\"a\"/></quorvanelradio>",
         "Could not find required element \"stations\". The file appears to be empty or is "
         "damaged."},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString xml = WriteXml(c.content, QStringLiteral("bad%1.xml").arg(++n));
        QString expected = prefix + QString::fromLatin1(c.message);
        // Only some messages hold %1, and the file is filled in just for those. QString::arg on a
        // string with no placeholder prints a warning instead of inserting anything.
        if (expected.contains(QStringLiteral("%1")))
            expected = expected.arg(xml);
        EXPECT_EQ(Import(xml), expected);
    }
    EXPECT_EQ(StationCount(), 0);
}

TEST_F(ImportTest, DuplicateAddressStoresNothing) {
    const char* documents[] = {
        // in two stations
        R"(<quorvanelradio><stations>
          <station name="A"><sources><source location="http://same/stream"/></sources></station>
          <station name="B"><sources><source location="http://same/stream"/></sources></station>
        </stations></quorvanelradio>)",
        // twice in one station, the second with blanks around it
        R"(<quorvanelradio><stations>
          <station name="A"><sources><source location="http://a/ok"/></sources></station>
          <station name="B"><sources><source location="http://same/stream"/>
            <source location=" http://same/stream "/></sources></station>
        </stations></quorvanelradio>)",
    };
    for (const char* document : documents) {
        // The constraint error undoes the whole import: no station and no source of the list is
        // left, including station A of the second document, whose own address was unique. The
        // second document shows that addresses are trimmed before the check, since the blanks do
        // not keep the two apart.
        EXPECT_EQ(Import(WriteXml(document)), QStringLiteral("ESQLiteError :: UNIQUE constraint "
                                                             "failed: sources.location"));
        EXPECT_EQ(StationCount(), 0);
        EXPECT_EQ(Open().Reader().Counts().Sources(), 0);
        // Closed before the next import, so that Open() opens the catalogue afresh for the next
        // check.
        rdb.DBClose();
    }
    // The catalogue stays usable: a good list imports afterwards.
    EXPECT_EQ(Import(WriteXml(RulesDocument)), QString());
    EXPECT_EQ(StationCount(), 3);
}

TEST_F(ImportTest, ImportIntoAFilledCatalogueStoresNothing) {
    ASSERT_EQ(Import(WriteXml(RulesDocument)), QString());
    // A second import into the filled catalogue raises an SQLite error and, as with a duplicate,
    // leaves the three stations of the first import in place.
    EXPECT_TRUE(Import(WriteXml(RulesDocument)).startsWith(QStringLiteral("ESQLiteError :: ")));
    EXPECT_EQ(StationCount(), 3);
}

TEST_F(ImportTest, ControlCharactersAndHugeValues) {
    const QByteArray huge(100000, 'n');
    // Character references for tab, line feed and code 1, plus a raw 0x01 byte in the genre. The
    // 100,000-byte values check that nothing is cut short.
    QByteArray xml = "<quorvanelradio><stations>"
                     "<station name=\"Radio&#9;One&#10;&#1;\" genre=\"a\x01"
                     "b\">"
                     "<sources><source location=\"http://c/1\"/></sources></station>"
                     "<station name=\"" +
                     huge + "\" tagline=\"" + huge +
                     "\">"
                     "<sources><source location=\"http://c/" +
                     huge +
                     "\"/></sources></station>"
                     "</stations></quorvanelradio>";
    ASSERT_EQ(Import(WriteXml(xml)), QString());
    std::unique_ptr<TStation> controls;
    ASSERT_TRUE(Open().Reader().Stations().StationComplete(1, true, controls));
    // Each control character becomes a space and the ends are then trimmed: tab between the words
    // gives "Radio One", and the trailing line feed and code 1 are trimmed away. The raw byte in
    // the genre gives "a b".
    EXPECT_EQ(controls->Name(), QStringLiteral("Radio One"));
    EXPECT_EQ(controls->Genre(), QStringLiteral("a b"));
    std::unique_ptr<TStation> big;
    ASSERT_TRUE(Open().Reader().Stations().StationComplete(2, true, big));
    EXPECT_EQ(big->Name().size(), 100000);
    EXPECT_EQ(big->Tagline(), QString::fromLatin1(huge));
    ASSERT_EQ(big->Sources().Count(), 1);
    EXPECT_EQ(big->Sources()[0].Location().size(), 100000 + 9);
}

TEST_F(ImportTest, LargeStationList) {
    // About 50 MB: 20,000 stations with a long tagline each.
    const QByteArray tagline(2400, 't');
    QByteArray xml;
    // Reserving about 52 MB up front avoids repeated reallocation while the document grows by
    // about 2.5 KB per station.
    xml.reserve(52 * 1024 * 1024);
    xml += "<quorvanelradio><stations>\n";
    for (int i = 1; i <= 20000; ++i)
        xml += "<station name=\"Station " + QByteArray::number(i) + "\" tagline=\"" + tagline +
               "\"><sources><source location=\"http://big/" + QByteArray::number(i) +
               "\" bitrate=\"128\"/></sources></station>\n";
    xml += "</stations></quorvanelradio>\n";
    // 20,000 stations at roughly 2,500 bytes each must take the document past 48 MB.
    ASSERT_GT(xml.size(), 48 * 1024 * 1024);
    ASSERT_EQ(Import(WriteXml(xml)), QString());
    EXPECT_EQ(importer->ImportedStationsCount(), 20000);
    EXPECT_EQ(StationCount(), 20000);
    // The list holds only station children, so the last progress call reaches its maximum of
    // 20,000.
    EXPECT_EQ(progress.back(), std::make_pair(20000, 20000));
}

TEST_F(ImportTest, ShippedStationList) {
    const QString shipped = QStringLiteral(QUORVANEL_SOURCE_DIR "/distrib/QuorvanelRadio.xml");
    if (!QFile::exists(shipped))
        GTEST_SKIP() << "no shipped station list in this tree";
    ASSERT_EQ(Import(shipped), QString());
    EXPECT_GT(importer->ImportedStationsCount(), 0);
    EXPECT_EQ(importer->ImportedStationsCount(), StationCount());
    // Progress fires once per station element while the total counts every child. Equal numbers
    // show the shipped list has only station children.
    EXPECT_EQ(Integer(progress.size()), importer->TotalStationsCount());
}

} // namespace
