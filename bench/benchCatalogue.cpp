#include "benchCatalogue.h"

#include "clsDatabaseGenerator.h"
#include "clsXMLExchange.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

QString ShippedStationList(int argc, char** argv, const char* program) {
    const QString xml = argc > 1
                            ? QString::fromLocal8Bit(argv[1])
                            : QStringLiteral(QUORVANEL_SOURCE_DIR "/distrib/QuorvanelRadio.xml");
    if (QFileInfo::exists(xml))
        return xml;
    std::fprintf(stderr, "%s: station list not found: %s\n", program, qPrintable(xml));
    return {};
}

int ImportStationList(const QString& xml, const QString& dbFile) {
    TDatabaseGenerator(dbFile).CreateNewDatabase(false);
    QElapsedTimer timer;
    timer.start();
    TXmlDistributionDBImport importer;
    importer.XMLFilename = xml;
    importer.SqliteFilename = dbFile;
    importer.Execute();
    std::printf("catalogue: %d stations from %s, imported in %lld ms\n",
                importer.ImportedStationsCount(), qPrintable(xml),
                static_cast<long long>(timer.elapsed()));
    return importer.ImportedStationsCount();
}
