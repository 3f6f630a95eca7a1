// Times the import of a large station list into a new catalogue beside the sqlite3 command-line
// tool inserting the same rows from an SQL script in one transaction.
//
//   import_catalogue [stations.csv] [runs]
//
// The CSV (columns Name, URL, Country) is the radio-browser-mp3-2023 data set, read from
// shared/data beside the repository unless a path is given. It is converted once to the import's
// XML format (addresses deduplicated, since a duplicate address fails an import) and to an SQL
// script; each run starts from a copy of the same freshly generated empty catalogue.

#include "benchData.h"
#include "clsDatabaseGenerator.h"
#include "clsXMLExchange.h"
#include "radioDBUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct TRow {
    QString name;
    QString url;
    QString country;
};

// The rows the import keeps: a name, an address it accepts, each address once.
std::vector<TRow> ReadRows(const QString& csv) {
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.readLine(); // header
    std::vector<TRow> rows;
    QSet<QString> seen;
    while (!in.atEnd()) {
        const QStringList f = ParseCsvLine(in.readLine());
        if (f.size() < 3)
            continue;
        TRow row{f[0].trimmed(), f[1].trimmed(), f[2].trimmed()};
        if (row.name.isEmpty() || !IsStreamUrl(row.url) || seen.contains(row.url))
            continue;
        seen.insert(row.url);
        rows.push_back(row);
    }
    return rows;
}

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

void WriteXml(const QString& name, const std::vector<TRow>& rows) {
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quorvanelradio>\n<stations>\n";
    for (const TRow& r : rows)
        out << "<station name=\"" << XmlEscaped(r.name) << "\" country=\"" << XmlEscaped(r.country)
            << "\"><sources><source location=\"" << XmlEscaped(r.url)
            << "\"/></sources></station>\n";
    out << "</stations>\n</quorvanelradio>\n";
}

QString SqlText(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The same rows as the import writes them: main row, search text, source.
void WriteSql(const QString& name, const std::vector<TRow>& rows) {
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    const QString added = QString::number(Now(), 'f', 10);
    out << "PRAGMA case_sensitive_like=0;\nPRAGMA cache_size=5000;\nBEGIN DEFERRED TRANSACTION;\n";
    Cardinal uid = 0;
    for (const TRow& r : rows) {
        ++uid;
        out << "INSERT INTO [stations] VALUES (" << uid << ", " << SqlText(r.name)
            << ", '', '', '', '', " << SqlText(r.country) << ", '', '', '', '', 0, 0, " << added
            << ");\n";
        QString cache = r.name;
        if (!r.country.isEmpty())
            cache += QLatin1Char('\t') + r.country;
        out << "INSERT INTO [cache] VALUES (" << uid << ", " << SqlText(cache) << ");\n";
        out << "INSERT INTO [sources] VALUES (" << uid << ", " << uid << ", " << SqlText(r.url)
            << ", 0, 0, 0, 0);\n";
    }
    out << "COMMIT TRANSACTION;\n";
}

bool CopyFresh(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::remove(to + QStringLiteral("-journal"));
    return QFile::copy(from, to);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString csv = args.size() > 1 ? args[1] : FindDataSet();
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;
    if (csv.isEmpty() || !QFile::exists(csv)) {
        std::fprintf(stderr, "import_catalogue: station data set not found; give its path\n");
        return 2;
    }
    const std::vector<TRow> rows = ReadRows(csv);
    std::printf("data set: %s\nstations after deduplication: %zu\n", qPrintable(csv), rows.size());

    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("list.xml"));
    const QString sql = dir.filePath(QStringLiteral("list.sql"));
    const QString empty = dir.filePath(QStringLiteral("empty.sqlite"));
    const QString target = dir.filePath(QStringLiteral("catalogue.sqlite"));
    WriteXml(xml, rows);
    WriteSql(sql, rows);
    TDatabaseGenerator(empty).CreateNewDatabase(false);

    std::vector<double> ours;
    std::vector<double> reference;
    for (int run = 0; run < runs; ++run) {
        CopyFresh(empty, target);
        TXmlDistributionDBImport importer;
        importer.XMLFilename = xml;
        importer.SqliteFilename = target;
        QElapsedTimer timer;
        timer.start();
        importer.Execute();
        ours.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (std::size_t(importer.ImportedStationsCount()) != rows.size()) {
            std::fprintf(stderr, "import_catalogue: imported %d of %zu stations\n",
                         importer.ImportedStationsCount(), rows.size());
            return 1;
        }

        CopyFresh(empty, target);
        QProcess sqlite;
        sqlite.setStandardInputFile(sql);
        timer.restart();
        sqlite.start(QStringLiteral("sqlite3"), {target});
        if (!sqlite.waitForFinished(600000) || sqlite.exitCode() != 0) {
            std::fprintf(stderr, "import_catalogue: sqlite3 failed: %s\n",
                         sqlite.readAllStandardError().constData());
            return 1;
        }
        reference.push_back(double(timer.nsecsElapsed()) / 1e6);
        std::printf("run %d: ours %.1f ms, sqlite3 %.1f ms\n", run + 1, ours.back(),
                    reference.back());
    }
    const double o = Median(ours);
    const double r = Median(reference);
    std::printf("median: ours %.1f ms, sqlite3 %.1f ms\n", o, r);
    std::printf("RESULT name=import_catalogue ours=%.1f reference=%.1f unit=ms ratio=%.2f\n", o, r,
                o / r);
    return 0;
}
