// Times the search window from a search request to the last row being in its list and the
// list laid out, ready to paint, against the catalogue's finder alone on the same query, on a
// catalogue filled from the shipped station list; the paint that follows is timed on its own. Also
// types a word into the window in instant mode and reports how many searches the burst of keys cost
// and the longest time the window was busy. Usage: search_window [QuorvanelRadio.xml]

#include "benchCatalogue.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "frmSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    try {
        const QString xml = ShippedStationList(argc, argv, "search_window");
        if (xml.isEmpty())
            return 2;
        QTemporaryDir dir;
        const QString dbFile = dir.filePath(QStringLiteral("QuorvanelRadio.sqlite"));
        ImportStationList(xml, dbFile);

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

        std::printf("RESULT name=search_window ours=%.3f reference=%.3f unit=ms ratio=%.2f\n",
                    broad.Window, broad.Finder, broad.Window / broad.Finder);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "search_window: %s\n", e.what());
        return 1;
    }
}
