/*
 * Builds a catalogue for the benchmarks and reports what building it cost. ShippedStationList
 * picks the XML station list, BenchCatalogue decides between reusing a kept catalogue file and a
 * new one in a given folder, and ImportStationList creates the empty database with
 * TDatabaseGenerator before TXmlDistributionDBImport fills it. Times come from a wall clock and
 * the process CPU clock; memory comes from /proc/self/status.
 */
#include "benchCatalogue.h"

#include "clsDatabaseGenerator.h"
#include "clsXMLExchange.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <ctime>

namespace {

// Processor time of every thread of the process, in ms.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The status file gives these values in kB, so they are divided by 1024: "VmHWM:   204800 kB"
// gives 200 MB. Returns 0 when the file cannot be opened or no line starts with `key`.
double StatusMB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    return 0;
}

} // namespace

double ResidentMB() {
    return StatusMB("VmRSS:");
}

double PeakResidentMB() {
    return StatusMB("VmHWM:");
}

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
    // The database file must exist with its schema before the importer runs. The timer starts only
    // after it is created, so creation is not counted.
    TDatabaseGenerator(dbFile).CreateNewDatabase(false);
    QElapsedTimer timer;
    timer.start();
    const double cpu = ProcessCpuMs();
    TXmlDistributionDBImport importer;
    importer.XMLFilename = xml;
    importer.SqliteFilename = dbFile;
    importer.Execute();
    // The peak is the process's high-water mark, so it also covers anything the process did before
    // this import.
    std::printf("catalogue: %d stations from %s, imported in %lld ms (cpu %.0f ms), peak "
                "memory %.1f MB\n",
                importer.ImportedStationsCount(), qPrintable(xml),
                static_cast<long long>(timer.elapsed()), ProcessCpuMs() - cpu, PeakResidentMB());
    return importer.ImportedStationsCount();
}

QString BenchCatalogue(const QString& xml, const QString& kept, const QString& dir) {
    if (!kept.isEmpty()) {
        // A kept file that already exists is reused as it is, with no import and no check of its
        // contents.
        if (!QFileInfo::exists(kept))
            ImportStationList(xml, kept);
        return kept;
    }
    const QString file = QDir(dir).filePath(QStringLiteral("QuorvanelRadio.sqlite"));
    ImportStationList(xml, file);
    return file;
}
