#include "support/PortalBench.h"

#include "app/MainWindowLinks.h"
#include "support/BenchKit.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace quillfare::bench {

namespace {

// The airline's user and the month's page as the roster dispatch leaves it
// for the reader. The main window's connection to the roster database is
// open, as it is while the program runs (so no import's connection is the
// last to close).
class World {
public:
    explicit World(const PortalAirline& airline) : base(airline.zone, answers)
    {
        // The installed database's table of duty times, for the exports that
        // offer to fill it.
        if (!mainwindow::conplan().Open(base.path("program/Roster.mdb"))
            || !mainwindow::conplan().Execute(QStringLiteral(
                "CREATE TABLE DUTYTIME (DATUM DATETIME, Duty TEXT (30), DTBEG DATETIME, DTEND DATETIME, DT DATETIME, "
                "DTTRUE YESNO, REMARKS TEXT (50))")))
            std::abort();
        settings::Store& s = settings::Setup();
        airline.user(s);
        s.chklcl = 0;
        page = airline.page(items);
    }

    ~World() { mainwindow::conplan().Close(); }

    QString calendarFile() const { return base.calendarFile(); }
    void copyPage() const { writeFile(base.path("program/Dienstplan.htm"), page); }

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

// The mean time of the export alone, for the import's ratio.
std::optional<double> exportMeanNs;

void exportAlone(benchmark::State& state, const PortalAirline& airline)
{
    World world(airline);
    // The import fills the table and writes the month once.
    world.copyPage();
    airline.reader();
    if (EventsIn(world.calendarFile()) != world.items) {
        skip(state, "the import did not write the month: " + world.answers.lastFault);
        return;
    }
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const calendar::ExportOutcome outcome = airline.exportAlone();
        totalNs += timer.nsecsElapsed();
        if (outcome.end != calendar::ExportEnd::Exported || outcome.written != world.items) {
            state.SkipWithError("the export did not replace the month");
            return;
        }
    }
    exportMeanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
}

void wholeImport(benchmark::State& state, const PortalAirline& airline)
{
    World world(airline);
    // A first import, so that every timed one replaces the month it left.
    world.copyPage();
    airline.reader();

    qint64 totalNs = 0;
    for (auto _ : state) {
        world.copyPage();
        QElapsedTimer timer;
        timer.start();
        airline.reader();
        totalNs += timer.nsecsElapsed();
    }

    const ImportAnswers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    if (a.faults || a.questions != airline.questionsPerImport * runs || a.closings != runs
        || EventsIn(world.calendarFile()) != world.items) {
        skip(state, "an import did not end as expected: " + a.lastFault);
        return;
    }
    const double meanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
    state.counters["page_lines"] = double(world.page.count('\n'));
    if (exportMeanNs)
        state.counters["x_export"] = meanNs / *exportMeanNs;
}

} // namespace

void RegisterPortalBenchmarks(const PortalAirline& airline)
{
    benchmark::RegisterBenchmark((QByteArray("BM_") + airline.name + "ExportAlone").constData(),
                                 [airline](benchmark::State& state) { exportAlone(state, airline); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((QByteArray("BM_") + airline.name + "Import").constData(),
                                 [airline](benchmark::State& state) { wholeImport(state, airline); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace quillfare::bench
