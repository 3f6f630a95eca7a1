// Fuzz target: the import of a station list in XML into a new catalogue. Input: the XML file.
// An import stores every accepted station with its sources, or nothing at all, and never
// changes the catalogue's schema.

#include "FuzzCatalogue.h"
#include "clsRadioDB.h"
#include "clsXMLExchange.h"
#include "glbDecl.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString xml = fuzzsupport::ScratchDir() + QStringLiteral("/list.xml");
    const QString catalogue = fuzzsupport::ScratchDir() + QStringLiteral("/import.sqlite");
    {
        QFile out(xml);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write input");
        FUZZ_CHECK(out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                       static_cast<qint64>(size),
                   "cannot write input");
    }
    fuzzsupport::FreshCatalogue(catalogue);

    QStringList schemaBefore;
    {
        // Opened for writing, as the import opens it: that makes the catalogue's tables of our
        // own, which belong to its schema from then on.
        TRadioDB rdb;
        rdb.DBOpen(catalogue, false);
        schemaBefore = fuzzsupport::CatalogueSnapshot(rdb.Connection());
    }

    TXmlDistributionDBImport import;
    import.XMLFilename = xml;
    import.SqliteFilename = catalogue;
    Integer progressCalls = 0;
    import.OnProgress = [&](const void*, Integer current, Integer total) { ++progressCalls;
    FUZZ_CHECK(current == progressCalls && current <= total, "progress out of step");
};
bool failed = false;
try {
    import.Execute();
} catch (const Exception& e) {
    FUZZ_CHECK(!e.Message().isEmpty(), "an error without a message");
    failed = true;
}

TRadioDB rdb;
rdb.DBOpen(catalogue, true);
TSQLiteDatabase* db = rdb.Connection();
const QStringList after = fuzzsupport::CatalogueSnapshot(db);
FUZZ_CHECK(after.front() == schemaBefore.front(), "the import changed the schema");
const Integer stations =
    fuzzsupport::Scalar(db, QStringLiteral("SELECT COUNT(*) FROM [stations];")).toInt();
if (failed) {
    FUZZ_CHECK(after == schemaBefore, "a failed import left rows behind");
    return 0;
}
FUZZ_CHECK(stations == import.ImportedStationsCount(), "stations lost or made up");
FUZZ_CHECK(import.ImportedStationsCount() <= import.TotalStationsCount(), "counts disagree");
FUZZ_CHECK(fuzzsupport::Scalar(db, QStringLiteral("SELECT COUNT(*) FROM [stations] WHERE "
                                                  "[suid] NOT IN (SELECT [suid] FROM "
                                                  "[sources]);")) == QLatin1String("0"),
           "a station without sources was stored");
FUZZ_CHECK(fuzzsupport::Scalar(db, QStringLiteral("SELECT COUNT(*) FROM [sources] WHERE "
                                                  "[suid] NOT IN (SELECT [suid] FROM "
                                                  "[stations]);")) == QLatin1String("0"),
           "a source without its station was stored");
FUZZ_CHECK(fuzzsupport::Scalar(db, QStringLiteral("SELECT COUNT(*) FROM [cache];")).toInt() ==
               stations,
           "search texts and stations disagree");
return 0;
}
