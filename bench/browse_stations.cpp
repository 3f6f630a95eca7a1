// Times the Browse Stations window on a catalogue filled from the shipped station list: opening
// it (reading the values, filling the lists, the first paint) and each kind of click in its
// lists (a value, a value in a second list, back to "(All)", typing in a filter box), each up to
// the repainted window. Prints the medians; the RESULT line compares the slowest of them with the
// 100 ms a listener should wait at most (200 ms for a catalogue of 100,000 stations or more,
// printed as browse_stations_<thousands>k). Usage: browse_stations [STATIONS.xml [KEPT.sqlite]]
// (the kept catalogue is imported only once).

#include "benchCatalogue.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "frmBrowseStations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 15;
constexpr double BudgetMs = 100;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Ms(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// Lets the window finish what follows a step (deferred deletes, late events).
void Settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct TTime {
    double Wall = 0;
    double Cpu = 0;
};

// Runs `step` and paints the window; the time of both in ms.
TTime Timed(QWidget* window, const std::function<void()>& step) {
    QElapsedTimer timer;
    const double cpu = ThreadCpuMs();
    timer.start();
    step();
    if (window)
        window->repaint();
    return {Ms(timer), ThreadCpuMs() - cpu};
}

struct TClick {
    const char* Name;
    std::function<void(TBrowseStationsForm&)> Step;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    try {
        const QString xml = ShippedStationList(argc, argv, "browse_stations");
        if (xml.isEmpty())
            return 2;
        QTemporaryDir dir;
        const QString dbFile =
            BenchCatalogue(xml, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), dir.path());
        TRadioDB rdb;
        rdb.DBOpen(dbFile, true);
        const int stations = rdb.Reader().Counts().Stations();
        const bool large = stations >= 100000;
        const double budget = large ? 2 * BudgetMs : BudgetMs;

        using F = TBrowseFacet;
        const auto row = [](TBrowseStationsForm& w, F facet, int r) {
            w.FacetList(facet)->setCurrentRow(r);
        };
        // In the order a listener goes: the largest genre, then narrowed by a country and a
        // language, then back to all genres, then all countries, then the filter box.
        const TClick clicks[] = {
            {"genre (largest)", [&](TBrowseStationsForm& w) { row(w, F::bfGenre, 1); }},
            {"country (2nd list)", [&](TBrowseStationsForm& w) { row(w, F::bfCountry, 1); }},
            {"language (3rd list)", [&](TBrowseStationsForm& w) { row(w, F::bfLanguage, 1); }},
            {"genre (All)", [&](TBrowseStationsForm& w) { row(w, F::bfGenre, 0); }},
            {"language (All)", [&](TBrowseStationsForm& w) { row(w, F::bfLanguage, 0); }},
            {"country (All)", [&](TBrowseStationsForm& w) { row(w, F::bfCountry, 0); }},
            {"filter box \"ja\"",
             [&](TBrowseStationsForm& w) {
                 w.FilterBox(F::bfGenre)->setText(QStringLiteral("ja"));
             }},
            {"filter box cleared",
             [&](TBrowseStationsForm& w) { w.FilterBox(F::bfGenre)->clear(); }},
        };
        constexpr int ClickCount = int(std::size(clicks));

        std::vector<double> open, openCpu;
        std::vector<double> times[ClickCount], cpus[ClickCount];
        int largest = 0;
        for (int run = 0; run < Runs + 1; ++run) {
            Settle();
            TBrowseStationsForm* window = nullptr;
            const TTime opened = Timed(nullptr, [&] {
                window = new TBrowseStationsForm(nullptr, &rdb.Reader());
                window->show();
                window->repaint();
            });
            for (int c = 0; c < ClickCount; ++c) {
                Settle();
                const TTime t = Timed(window, [&] { clicks[c].Step(*window); });
                if (run > 0) { // the first run warms up
                    times[c].push_back(t.Wall);
                    cpus[c].push_back(t.Cpu);
                }
                if (c == 0)
                    largest = window->StationList().ItemCount();
            }
            if (run > 0) {
                open.push_back(opened.Wall);
                openCpu.push_back(opened.Cpu);
            }
            delete window;
        }

        // Medians of the wall-clock time (what the listener waits) and of the main thread's
        // processor time (the same without the waits a busy machine adds).
        double slowest = Median(open);
        std::printf("%-22s %8.3f ms  (cpu %8.3f ms)\n", "open", slowest, Median(openCpu));
        for (int c = 0; c < ClickCount; ++c) {
            const double m = Median(times[c]);
            slowest = std::max(slowest, m);
            std::printf("%-22s %8.3f ms  (cpu %8.3f ms)\n", clicks[c].Name, m, Median(cpus[c]));
        }
        std::printf("(the largest genre lists %d stations)\n", largest);
        const QString name = large ? QStringLiteral("browse_stations_%1k").arg(stations / 1000)
                                   : QStringLiteral("browse_stations");
        std::printf("RESULT name=%s ours=%.3f reference=%.3f unit=ms ratio=%.2f\n",
                    qPrintable(name), slowest, budget, slowest / budget);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "browse_stations: %s\n", e.what());
        return 1;
    }
}
