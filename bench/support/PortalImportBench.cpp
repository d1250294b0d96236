#include "support/PortalImportBench.h"

#include "app/MainWindowLinks.h"
#include "support/BenchKit.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quillfare::bench {

namespace {

// The month's page as the roster dispatch leaves it for the reader. The main
// window's connection to the roster database is open, as it is while the
// program runs (so no import's connection is the last to close).
class World {
public:
    explicit World(const PortalBench& b) : bench(b), base(b.timeZone, answers)
    {
        if (!mainwindow::conplan().Open(base.path("program/Roster.mdb")))
            std::abort();
        settings::Store& s = settings::Setup();
        s.Combo1 = b.airline;
        b.setup(s);
        s.chklcl = 0;
        page = b.page(items);
    }

    ~World() { mainwindow::conplan().Close(); }

    QString calendarFile() const { return base.calendarFile(); }
    void copyPage() const { writeFile(base.path("program/Dienstplan.htm"), page); }

    const PortalBench& bench;
    ImportAnswers answers;
    BenchWorld base;
    QByteArray page;
    int items = 0;
};

void skip(benchmark::State& state, const QString& why)
{
    const std::string text = why.toStdString();
    state.SkipWithError(text.c_str());
}

// The mean time of each airline's export alone, for its import's ratio.
std::map<std::string, double>& exportMeanNs()
{
    static std::map<std::string, double> means;
    return means;
}

void exportAlone(benchmark::State& state, const PortalBench& b)
{
    World world(b);
    // The import fills the table and writes the month once.
    world.copyPage();
    b.reader();
    if (EventsIn(world.calendarFile()) != world.items) {
        skip(state, "the import did not write the month: " + world.answers.lastFault);
        return;
    }
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const calendar::ExportOutcome outcome = b.exporter();
        totalNs += timer.nsecsElapsed();
        if (outcome.end != calendar::ExportEnd::Exported || outcome.written != world.items) {
            state.SkipWithError("the export did not replace the month");
            return;
        }
    }
    exportMeanNs()[b.name] = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
}

void import(benchmark::State& state, const PortalBench& b)
{
    World world(b);
    // A first import, so that every timed one replaces the month it left.
    world.copyPage();
    b.reader();

    qint64 totalNs = 0;
    for (auto _ : state) {
        world.copyPage();
        QElapsedTimer timer;
        timer.start();
        b.reader();
        totalNs += timer.nsecsElapsed();
    }

    const ImportAnswers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    if (a.faults || a.questions != runs || a.closings != runs || EventsIn(world.calendarFile()) != world.items) {
        skip(state, "an import did not end as expected: " + a.lastFault);
        return;
    }
    const double meanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
    state.counters["page_lines"] = double(world.page.count('\n'));
    if (const auto e = exportMeanNs().find(b.name); e != exportMeanNs().end())
        state.counters["x_export"] = meanNs / e->second;
}

} // namespace

void RegisterPortalImportBenchmarks(const PortalBench& bench)
{
    const auto b = std::make_shared<const PortalBench>(bench);
    benchmark::RegisterBenchmark((QByteArray("BM_") + bench.name + "ExportAlone").constData(),
                                 [b](benchmark::State& state) { exportAlone(state, *b); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((QByteArray("BM_") + bench.name + "Import").constData(),
                                 [b](benchmark::State& state) { import(state, *b); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace quillfare::bench
