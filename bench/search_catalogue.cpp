// Times the finder on a catalogue of some 31,600 stations (a public community-catalogue export)
// beside the same SQL run by the sqlite3 command-line tool on the same file, and prints the
// medians and their ratio. Usage: search_catalogue [stations.csv]
// Without an argument the file is looked for in the shared data folder beside the repository.

#include "benchData.h"
#include "clsDatabaseGenerator.h"
#include "clsExprParser.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsSearchDBReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 51;

// Fills the catalogue through the import's station writer: name and country, and the stream
// address as the one source (an address already taken by an earlier row is left out, since
// addresses are unique in the catalogue).
int FillCatalogue(TRadioDB& rdb, const QString& csvFile) {
    QFile file(csvFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception(QStringLiteral("Cannot read %1").arg(csvFile));
    QTextStream in(&file);
    in.readLine(); // header
    TRadioDBWriter& writer = rdb.Writer();
    auto* stationWriter = writer.AttachWriter<TDistribRadioDBStationWriter>();
    QSet<QString> locations;
    Cardinal uid = 0;
    Cardinal srcuid = 0;
    rdb.StartTransaction();
    while (!in.atEnd()) {
        const QStringList fields = ParseCsvLine(in.readLine());
        if (fields.size() < 3 || fields[0].trimmed().isEmpty())
            continue;
        TStation station(++uid);
        station.SetName(fields[0]);
        station.SetCountry(fields[2]);
        const QString location = fields[1].trimmed();
        if (!location.isEmpty() && !locations.contains(location)) {
            locations.insert(location);
            station.Sources().DirectAdd(++srcuid, location, 128, 0);
        }
        stationWriter->StationComplete(station);
    }
    rdb.Commit();
    writer.DetachWriter(stationWriter);
    return static_cast<int>(uid);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString SqlLiteral(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

const char* const FinderHead =
    "SELECT [suid], [name], [url], [tagline], [genre], [region], [country], [language], "
    "[network], [city], [area] FROM [stations]  INNER JOIN [cache] USING ( [suid] )  WHERE ";

// The statement the finder runs for a search, with each parameter written in as a literal.
QString ReferenceSql(TSearchMode mode, const QString& pattern, bool autoWildcards) {
    if (mode == smBasic)
        return QLatin1String(FinderHead) + QLatin1String("( [cachedata] LIKE ") +
               SqlLiteral(LikePatternFromSearchText(pattern, true)) +
               QLatin1String(" ESCAPE '\\' )  AND ( [status] = 0 );");
    TExprParser parser;
    parser.SetDefaultOperator(RadioOptions().Search()->DefaultOperator());
    parser.SetExpression(pattern);
    QString sql = TFinderDBReader::AdvancedSearchSql(parser);
    qsizetype at = 0;
    for (const auto& token : parser.Tokens()) {
        if (token->Kind() != tkText)
            continue;
        const auto& term = static_cast<const TTextToken&>(*token);
        const QString literal = SqlLiteral(
            LikePatternFromSearchText(term.Value(), autoWildcards || !term.HasQualifier()));
        at = sql.indexOf(QLatin1Char('?'), at);
        sql.replace(at, 1, literal);
        at += literal.size();
    }
    return sql;
}

// One sqlite3 process on the catalogue file, kept open, that runs statements one at a time and
// reports the time the tool itself measures (its rows go to /dev/null). Its output is line
// buffered, so each time can be read as soon as the statement is done.
class TSqliteTool {
public:
    explicit TSqliteTool(const QString& dbFile) {
        FProcess.start(QStringLiteral("stdbuf"), {QStringLiteral("-oL"), QStringLiteral("sqlite3"),
                                                  QStringLiteral("-batch"), dbFile});
        if (!FProcess.waitForStarted())
            throw Exception(QStringLiteral("Cannot start the sqlite3 tool"));
        Send(QStringLiteral("PRAGMA case_sensitive_like=0;\nPRAGMA cache_size=5000;\n"
                            ".output /dev/null\n.timer on\n"));
    }
    ~TSqliteTool() {
        FProcess.closeWriteChannel();
        FProcess.waitForFinished(5000);
    }

    struct TTimes {
        double Real; // milliseconds, whole ones: the tool's clock has no finer steps
        double Cpu;  // user + system, milliseconds
    };

    // Runs the statement once.
    TTimes Run(const QString& sql) {
        Send(sql + QLatin1Char('\n'));
        static const QRegularExpression runTime(
            QStringLiteral("Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
        for (;;) {
            while (FProcess.canReadLine()) {
                const QString line = QString::fromUtf8(FProcess.readLine());
                const auto match = runTime.match(line);
                if (match.hasMatch())
                    return {match.captured(1).toDouble() * 1000.0,
                            (match.captured(2).toDouble() + match.captured(3).toDouble()) * 1000.0};
            }
            if (!FProcess.waitForReadyRead(30000))
                throw Exception(QStringLiteral("sqlite3 tool: no time reported: %1")
                                    .arg(QString::fromUtf8(FProcess.readAllStandardError())));
        }
    }

private:
    void Send(const QString& text) {
        FProcess.write(text.toUtf8());
        FProcess.waitForBytesWritten();
    }

    QProcess FProcess;
};

struct TCase {
    const char* Name;
    TSearchMode Mode;
    const char* Pattern;
};

struct TOutcome {
    double Ours;
    double Reference;
    double OursCpu;
    double ReferenceCpu;
    int Rows;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs ours and the tool's statement alternately, so both see the same load on the machine.
TOutcome RunCase(TRadioDB& rdb, TSqliteTool& tool, const TCase& c) {
    TFinderDBReader finder(rdb.Connection());
    finder.SetAutoWildcards(RadioOptions().Search()->AutoWildcards());
    int rows = 0;
    finder.SetOnRecordFound([&rows](const void*, const TStation&) { ++rows; });
    const QString pattern = QString::fromUtf8(c.Pattern);
    const QString sql = ReferenceSql(c.Mode, pattern, finder.AutoWildcards());
    finder.FindStation(c.Mode, pattern); // warm-up
    tool.Run(sql);
    std::vector<double> ours, oursCpu, reference, referenceCpu;
    for (int i = 0; i < Runs; ++i) {
        rows = 0;
        QElapsedTimer timer;
        const double cpu = ThreadCpuMs();
        timer.start();
        finder.FindStation(c.Mode, pattern);
        ours.push_back(double(timer.nsecsElapsed()) / 1e6);
        oursCpu.push_back(ThreadCpuMs() - cpu);
        const TSqliteTool::TTimes times = tool.Run(sql);
        reference.push_back(times.Real);
        referenceCpu.push_back(times.Cpu);
    }
    return {Median(ours), Median(reference), Median(oursCpu), Median(referenceCpu), rows};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        const QString csvFile = argc > 1 ? QString::fromLocal8Bit(argv[1]) : FindDataSet();
        if (csvFile.isEmpty() || !QFileInfo::exists(csvFile)) {
            std::fprintf(stderr, "search_catalogue: data file not found (shared/data/"
                                 "radio-browser-mp3-2023/stations.csv); pass its path\n");
            return 2;
        }
        QTemporaryDir dir;
        const QString dbFile = dir.filePath(QStringLiteral("QuorvanelRadio.sqlite"));
        TDatabaseGenerator(dbFile).CreateNewDatabase(false);
        TRadioDB rdb;
        rdb.DBOpen(dbFile, false);
        QElapsedTimer fillTimer;
        fillTimer.start();
        const int stations = FillCatalogue(rdb, csvFile);
        std::printf("catalogue: %d stations from %s, filled in %lld ms\n", stations,
                    qPrintable(csvFile), static_cast<long long>(fillTimer.elapsed()));

        const TCase cases[] = {
            {"basic rare word", smBasic, "zouk"},
            {"basic no match", smBasic, "qxzqvw"},
            {"advanced OR of columns", smAdvanced, "genre:jazz OR country:france"},
            {"advanced AND with NOT", smAdvanced, "radio fm NOT rock"},
            {"basic rock", smBasic, "rock"}, // the headline case, last
        };
        TSqliteTool tool(dbFile);
        TOutcome last{};
        for (const TCase& c : cases) {
            last = RunCase(rdb, tool, c);
            std::printf("%-24s pattern=%-30s rows=%-5d ours=%.3f ms reference=%.3f ms ratio=%.2f"
                        "  (cpu: ours=%.3f ms reference=%.3f ms ratio=%.2f)\n",
                        c.Name, c.Pattern, last.Rows, last.Ours, last.Reference,
                        last.Ours / last.Reference, last.OursCpu, last.ReferenceCpu,
                        last.OursCpu / last.ReferenceCpu);
        }
        rdb.DBClose();
        std::printf("RESULT name=search_catalogue ours=%.3f reference=%.3f unit=ms ratio=%.2f\n",
                    last.Ours, last.Reference, last.Ours / last.Reference);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "search_catalogue: %s\n", e.what());
        return 1;
    }
}
