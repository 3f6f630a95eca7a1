// Times linking and updating 50,000 stations of the station directory against the shipped
// catalogue (first update: every station linked by address or left unlinked, page by page;
// second update: 5,000 changed stations from the change feed), beside the sqlite3 command-line
// tool importing the same 50,000 rows into a plain table in one transaction.
//
//   directory_update [runs]
//
// The shipped station list (distrib/QuorvanelRadio.xml) is imported once into a catalogue that
// each run copies; a fifth of the directory's stations stream from a catalogue address.

#include "clsDatabaseGenerator.h"
#include "clsDirectoryCatalogue.h"
#include "clsRadioDB.h"
#include "clsSqlite.h"
#include "clsXMLExchange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 50,000 stations in pages of 1,000 make 50 batches for the first update; 5,000 changes make 5
// batches for the second.
constexpr int DirectorySize = 50000;
constexpr int ChangedCount = 5000;
constexpr int PageSize = 1000;

// The prefix is padded to 8 digits and `n` to 12, so Uuid(1, 42) is
// "00000001-0000-4000-8000-000000000042". Prefix 0 is used for station ids, 1 for the first change
// ids and 2 for the second update's change ids.
QString Uuid(int prefix, int n) {
    return QStringLiteral("%1-0000-4000-8000-%2")
        .arg(prefix, 8, 10, QLatin1Char('0'))
        .arg(n, 12, 10, QLatin1Char('0'));
}

QList<TDirectoryStation> MakeDirectory(const QStringList& catalogueAddresses) {
    QList<TDirectoryStation> list;
    for (int i = 0; i < DirectorySize; ++i) {
        TDirectoryStation s;
        s.StationUuid = Uuid(0, i);
        s.ChangeUuid = Uuid(1, i);
        s.Name = QStringLiteral("Directory Station %1").arg(i);
        // Stations 0, 5, 10, … take catalogue address i / 5 while addresses last. Every other
        // station gets its own example.org address, which no catalogue source has.
        s.Url = i % 5 == 0 && i / 5 < catalogueAddresses.size()
                    ? catalogueAddresses[i / 5]
                    : QStringLiteral("http://s%1.example.org/live").arg(i);
        s.UrlResolved = s.Url;
        s.Homepage = QStringLiteral("https://www%1.example.org/").arg(i);
        s.Tags = {QStringLiteral("pop"), QStringLiteral("news")};
        s.CountryCode = QStringLiteral("DE");
        s.Codec = QStringLiteral("MP3");
        s.Bitrate = 128;
        s.Votes = i % 977;
        s.LastChangeTime = QStringLiteral("2026-11-02T10:00:00Z");
        list.append(s);
    }
    return list;
}

// The table is created by the script itself, so the target must be an empty database. The inserts
// run in one transaction, and the tags are stored joined by commas in a single column.
void WriteSql(const QString& path, const QList<TDirectoryStation>& stations) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&file);
    out << "CREATE TABLE d (stationuuid TEXT PRIMARY KEY, changeuuid TEXT, name TEXT, url TEXT, "
           "url_resolved TEXT, homepage TEXT, tags TEXT, countrycode TEXT, codec TEXT, bitrate "
           "INTEGER, votes INTEGER, lastchangetime TEXT);\nBEGIN TRANSACTION;\n";
    // Single quotes inside a value are doubled, so O'Neil is written as 'O''Neil'.
    auto q = [](const QString& s) {
        return QStringLiteral("'") + QString(s).replace('\'', QStringLiteral("''")) +
               QStringLiteral("'");
    };
    for (const auto& s : stations)
        out << "INSERT INTO d VALUES (" << q(s.StationUuid) << ',' << q(s.ChangeUuid) << ','
            << q(s.Name) << ',' << q(s.Url) << ',' << q(s.UrlResolved) << ',' << q(s.Homepage)
            << ',' << q(s.Tags.join(',')) << ',' << q(s.CountryCode) << ',' << q(s.Codec) << ','
            << s.Bitrate << ',' << s.Votes << ',' << q(s.LastChangeTime) << ");\n";
    out << "COMMIT TRANSACTION;\n";
}

// With an odd count this takes the middle value, and with an even count the mean of the two middle
// ones: runs of 3, 9 and 5 ms give 5, and runs of 3, 9, 5 and 7 ms give 6.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// QFile::copy does not overwrite an existing file, so the old copy is removed first.
bool CopyFresh(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

// On Linux ru_maxrss is given in kilobytes.
long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, which is raised to 1 run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString shipped = dir.filePath(QStringLiteral("shipped.sqlite"));
    const QString target = dir.filePath(QStringLiteral("catalogue.sqlite"));
    const QString reference = dir.filePath(QStringLiteral("reference.sqlite"));
    const QString sql = dir.filePath(QStringLiteral("directory.sql"));
    // The shipped catalogue is imported only once; each run links against a fresh copy of it, so
    // no run sees another run's changes.
    TDatabaseGenerator(shipped).CreateNewDatabase(false);
    TXmlDistributionDBImport importer;
    importer.XMLFilename = QStringLiteral(QUORVANEL_SOURCE_DIR "/distrib/QuorvanelRadio.xml");
    importer.SqliteFilename = shipped;
    importer.Execute();
    QStringList addresses;
    {
        TRadioDB db;
        db.DBOpen(shipped, true);
        // Every source address of the catalogue, in step order; MakeDirectory gives these to every
        // fifth directory station.
        auto st = db.Connection()->Prepare(QStringLiteral("SELECT location FROM sources;"), false);
        while (st->Step())
            addresses << st->ColumnText(0);
    }
    std::printf("catalogue: %d stations imported, %lld addresses\n",
                importer.ImportedStationsCount(), qint64(addresses.size()));
    const QList<TDirectoryStation> directory = MakeDirectory(addresses);
    WriteSql(sql, directory);
    QList<TDirectoryStation> changes;
    for (int i = 0; i < ChangedCount; ++i) {
        // Every tenth station (50000 / 5000) is changed: stations 0, 10, …, 49990 are renamed and
        // get a new change id and a new resolved address.
        TDirectoryStation s = directory[i * (DirectorySize / ChangedCount)];
        s.Name += QStringLiteral(" (renamed)");
        s.ChangeUuid = Uuid(2, i);
        s.UrlResolved = QStringLiteral("https://moved%1.example.org/stream").arg(i);
        changes.append(s);
    }

    std::vector<double> ours, refs;
    TDirectoryBatchResult total;
    for (int run = 0; run < runs; ++run) {
        CopyFresh(shipped, target);
        QElapsedTimer timer;
        // The time covers opening the copy, both updates and closing the database, because `db`
        // and `link` are destroyed at the end of the block before the time is read.
        timer.start();
        {
            TRadioDB db;
            db.DBOpen(target, false);
            TDirectoryCatalogue link(db.Connection());
            // The counts are reset each run and summed over the first update only; the results of
            // the change batches are not added.
            total = {};
            for (int at = 0; at < directory.size(); at += PageSize) {
                const auto r =
                    link.ApplyBatch(directory.mid(at, PageSize), false,
                                    at + PageSize >= directory.size() ? Uuid(1, 0) : QString());
                total.Linked += r.Linked;
                total.Updated += r.Updated;
            }
            for (int at = 0; at < changes.size(); at += PageSize)
                link.ApplyBatch(changes.mid(at, PageSize), false, changes[at].ChangeUuid);
        }
        ours.push_back(double(timer.nsecsElapsed()) / 1e6);

        // Removing the reference file gives sqlite3 an empty database each run, so the script's
        // CREATE TABLE can succeed.
        QFile::remove(reference);
        QProcess sqlite;
        sqlite.setStandardInputFile(sql);
        timer.restart();
        sqlite.start(QStringLiteral("sqlite3"), {reference});
        // sqlite3 gets at most 600 s; a timeout or a non-zero exit ends the whole benchmark.
        if (!sqlite.waitForFinished(600000) || sqlite.exitCode() != 0) {
            std::fprintf(stderr, "directory_update: sqlite3 failed: %s\n",
                         sqlite.readAllStandardError().constData());
            return 1;
        }
        refs.push_back(double(timer.nsecsElapsed()) / 1e6);
        std::printf("run %d: ours %.1f ms (%d linked, %d updated), sqlite3 %.1f ms\n", run + 1,
                    ours.back(), total.Linked, total.Updated, refs.back());
    }
    // The ratio is our median over sqlite3's; above 1 means the linking took longer than the plain
    // import.
    const double o = Median(ours), r = Median(refs);
    std::printf("peak memory: %ld KiB\n", PeakRssKiB());
    std::printf("RESULT name=directory_update ours=%.1f reference=%.1f unit=ms ratio=%.2f\n", o, r,
                o / r);
    return 0;
}
