// Times the search window from a search request to the last row being in its list and the
// list laid out, ready to paint, against the catalogue's finder alone on the same query, on a
// catalogue filled from the shipped station list; the paint that follows is timed on its own. Also
// types a word into the window in instant mode and reports how many searches the burst of keys cost
// and the longest time the window was busy; times each key of "radio" typed one by one (instant
// search from the first letter) up to its rows painted, against 100 ms; and, in a fresh process,
// the memory of the window listing the stations found for "radio".
// Usage: search_window [STATIONS.xml [KEPT.sqlite]] (the kept catalogue is imported only once;
// bench/make_large_catalogue.py writes a list of 300,000 stations).

#include "benchCatalogue.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "frmSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Runs = 21;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Ms(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Lets the window finish what it does after a search (painting, releasing the old rows), as
// its event loop does before the user's next search.
void Settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct TCase {
    const char* Name;
    TSearchMode Mode;
    const char* Pattern;
};

struct TOutcome {
    double Window;
    double Finder;
    double WindowCpu;
    double FinderCpu;
    double Paint;
    int Rows;
};

// The window's search and the finder alone, run alternately so both see the same load.
TOutcome RunCase(TRadioSearchForm& window, TRadioDB& rdb, const TCase& c) {
    const QString pattern = QString::fromUtf8(c.Pattern);
    window.SetOptSearchMode(c.Mode);
    window.SetPattern(pattern);
    TStationListView* tree = window.SearchList().Tree();
    std::vector<double> windowTimes, finderTimes, windowCpu, finderCpu, paintTimes;
    auto windowRun = [&] {
        Settle();
        QElapsedTimer timer;
        const double cpu = ThreadCpuMs();
        timer.start();
        window.RunSearch(); // ends with the first row focused, which lays out the rows on screen
        windowTimes.push_back(Ms(timer));
        windowCpu.push_back(ThreadCpuMs() - cpu);
        timer.restart();
        tree->viewport()->repaint();
        paintTimes.push_back(Ms(timer));
    };
    int finderRows = 0;
    auto finderRun = [&] {
        TFinderDBReader& finder = rdb.Reader().Finder();
        finder.SetOnRecordFound([&finderRows](const void*, const TStation&) { ++finderRows; });
        finder.SetAutoWildcards(window.OptAutoWildcards());
        finderRows = 0;
        Settle();
        QElapsedTimer timer;
        const double cpu = ThreadCpuMs();
        timer.start();
        finder.FindStation(c.Mode, pattern);
        finderTimes.push_back(Ms(timer));
        finderCpu.push_back(ThreadCpuMs() - cpu);
        finder.SetOnRecordFound(nullptr);
    };
    windowRun(); // warm-up
    finderRun();
    windowTimes.clear();
    finderTimes.clear();
    windowCpu.clear();
    finderCpu.clear();
    paintTimes.clear();
    for (int i = 0; i < Runs; ++i) {
        windowRun();
        finderRun();
    }
    const int rows = window.SearchList().ItemCount();
    if (rows != finderRows)
        throw Exception(QStringLiteral("%1: the window lists %2 rows, the finder found %3")
                            .arg(QString::fromUtf8(c.Name))
                            .arg(rows)
                            .arg(finderRows));
    return {Median(windowTimes), Median(finderTimes), Median(windowCpu),
            Median(finderCpu),   Median(paintTimes),  rows};
}

// Posts the keys of `text` to the search box at once, as a fast typist's keys queue up while
// the window is busy, then lets the window work through them.
void TypeBurst(TRadioSearchForm& window, const QString& text, int& searches, double& longest) {
    QLineEdit* box = window.SearchBox();
    for (const QChar ch : text) {
        QCoreApplication::postEvent(
            box, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch)));
        QCoreApplication::postEvent(
            box, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch)));
    }
    const int before = window.SearchCount();
    longest = 0;
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 200) {
        QElapsedTimer busy;
        busy.start();
        const int count = window.SearchCount();
        QCoreApplication::processEvents();
        if (window.SearchCount() != count) {
            longest = std::max(longest, Ms(busy));
            idle.restart();
        }
    }
    searches = window.SearchCount() - before;
}

// Types `word` into the search box one key at a time, each after the window has settled, in
// instant mode from the first letter; for each key the time from the key to its rows painted.
void TypeKeys(TRadioSearchForm& window, const QString& word, std::vector<double>* wall,
              std::vector<double>* cpu) {
    QLineEdit* box = window.SearchBox();
    window.SetPattern(QString());
    window.SearchList().ClearView();
    TStationListView* tree = window.SearchList().Tree();
    for (int i = 0; i < word.size(); ++i) {
        Settle();
        const int before = window.SearchCount();
        QElapsedTimer timer;
        const double started = ThreadCpuMs();
        timer.start();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(word[i]));
        QCoreApplication::sendEvent(box, &press);
        while (window.SearchCount() == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        tree->viewport()->repaint();
        wall[i].push_back(Ms(timer));
        cpu[i].push_back(ThreadCpuMs() - started);
    }
}

// The memory of a fresh process showing the window with the rows found for "radio".
int MeasureMemory(const QString& dbFile) {
    const double before = ResidentMB();
    TRadioDB rdb;
    rdb.DBOpen(dbFile, true);
    RadioOptions().Search()->SetWaitForEnter(true);
    TRadioSearchForm window(nullptr, &rdb.Reader());
    window.ShowSearchWindow();
    window.SetPattern(QStringLiteral("radio"));
    window.RunSearch();
    window.SearchList().Tree()->viewport()->repaint();
    Settle();
    std::printf("memory:   the window listing %d rows: %.1f MB resident (%.1f MB before the "
                "catalogue was opened, peak %.1f MB)\n",
                window.SearchList().ItemCount(), ResidentMB(), before, PeakResidentMB());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    try {
        if (argc == 3 && qstrcmp(argv[1], "--memory") == 0)
            return MeasureMemory(QString::fromLocal8Bit(argv[2]));
        const QString xml = ShippedStationList(argc, argv, "search_window");
        if (xml.isEmpty())
            return 2;
        QTemporaryDir dir;
        const QString dbFile =
            BenchCatalogue(xml, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), dir.path());

        TRadioDB rdb;
        rdb.DBOpen(dbFile, true);
        RadioOptions().Search()->SetWaitForEnter(true);
        TRadioSearchForm window(nullptr, &rdb.Reader());
        window.ShowSearchWindow();
        QCoreApplication::processEvents();

        const TCase cases[] = {
            {"narrow", smBasic, "classical music"},
            {"advanced", smAdvanced, "genre:jazz OR country:france"},
            {"broad", smBasic, "radio"}, // the headline case, last
        };
        TOutcome last{};
        for (const TCase& c : cases) {
            last = RunCase(window, rdb, c);
            std::printf("%-9s pattern=%-30s rows=%-6d window=%.3f ms finder=%.3f ms ratio=%.2f"
                        "  (cpu: window=%.3f ms finder=%.3f ms ratio=%.2f; then paint %.3f ms)\n",
                        c.Name, c.Pattern, last.Rows, last.Window, last.Finder,
                        last.Window / last.Finder, last.WindowCpu, last.FinderCpu,
                        last.WindowCpu / last.FinderCpu, last.Paint);
        }
        const TOutcome broad = last;

        // Typing in instant mode.
        window.SetOptSearchMode(smBasic);
        window.SetOptWaitForEnter(false);
        window.SetPattern(QString());
        QCoreApplication::processEvents();
        int searches = 0;
        double longest = 0;
        TypeBurst(window, QStringLiteral("radio"), searches, longest);
        std::printf("typing:   \"radio\" as one burst of keys: %d search(es), longest busy time "
                    "%.3f ms (the finder alone: %.3f ms)\n",
                    searches, longest, broad.Finder);

        // Each key of a word typed one by one, searching from the first letter.
        RadioOptions().Search()->SetMinCharsForInstantSearch(1);
        const QString word = QStringLiteral("radio");
        std::vector<double> keyWall[5], keyCpu[5];
        TypeKeys(window, word, keyWall, keyCpu); // warm-up
        for (auto& v : keyWall)
            v.clear();
        for (auto& v : keyCpu)
            v.clear();
        for (int i = 0; i < Runs; ++i)
            TypeKeys(window, word, keyWall, keyCpu);
        double slowest = 0;
        for (int i = 0; i < word.size(); ++i) {
            window.SetPattern(word.left(i + 1));
            window.RunSearch();
            std::printf("keystroke %-6s rows=%-7d %8.3f ms  (cpu %8.3f ms)\n",
                        qPrintable(word.left(i + 1)), window.SearchList().ItemCount(),
                        Median(keyWall[i]), Median(keyCpu[i]));
            slowest = std::max(slowest, Median(keyWall[i]));
        }

        QProcess memory;
        memory.setProcessChannelMode(QProcess::ForwardedChannels);
        memory.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), dbFile});
        memory.waitForFinished(-1);

        std::printf("RESULT name=search_window ours=%.3f reference=%.3f unit=ms ratio=%.2f\n",
                    broad.Window, broad.Finder, broad.Window / broad.Finder);
        const int stations = rdb.Reader().Counts().Stations();
        const QString name = stations >= 100000
                                 ? QStringLiteral("search_window_%1k").arg(stations / 1000)
                                 : QStringLiteral("search_window_keystroke");
        std::printf("RESULT name=%s ours=%.3f reference=100 unit=ms ratio=%.2f\n", qPrintable(name),
                    slowest, slowest / 100.0);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "search_window: %s\n", e.what());
        return 1;
    }
}
