#include "support/PageImportBench.h"

#include "app/MainWindowLinks.h"
#include "settings/SettingsStore.h"
#include "support/BenchKit.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quillfare::bench {

namespace {

// The user's world with the month's page as the roster dispatch leaves it
// for the reader. The main window's connection to the roster database is
// open, as it is while the program runs (so no import's connection is the
// last to close).
class World {
public:
    explicit World(const PageImport& import) : import_(import)
    {
        if (!mainwindow::conplan().Open(base.path("program/Roster.mdb")))
            std::abort();
        import_.user();
        settings::Setup().chklcl = 0;
        page = import_.page(items);
    }
    ~World() { mainwindow::conplan().Close(); }

    void copyPage() const { writeFile(base.path("program/Dienstplan.htm"), page); }
    int events() const { return EventsIn(base.calendarFile()); }

    const PageImport& import_;
    ImportAnswers answers;
    BenchWorld base{import_.zone, answers};
    QByteArray page;
    int items = 0;
};

void skip(benchmark::State& state, const QString& why)
{
    const std::string text = why.toStdString();
    state.SkipWithError(text.c_str());
}

void exportAlone(benchmark::State& state, const PageImport& import, std::optional<double>& meanNs)
{
    World world(import);
    // The import fills the table and writes the month once.
    world.copyPage();
    import.reader();
    if (world.events() != world.items) {
        skip(state, "the import did not write the month: " + world.answers.lastFault);
        return;
    }
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const calendar::ExportOutcome outcome = import.exportAlone();
        totalNs += timer.nsecsElapsed();
        if (outcome.end != calendar::ExportEnd::Exported || outcome.written != world.items) {
            state.SkipWithError("the export did not replace the month");
            return;
        }
    }
    meanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
}

void wholeImport(benchmark::State& state, const PageImport& import, const std::optional<double>& exportMeanNs)
{
    World world(import);
    // A first import, so that every timed one replaces the month it left.
    world.copyPage();
    import.reader();
    qint64 totalNs = 0;
    for (auto _ : state) {
        world.copyPage();
        QElapsedTimer timer;
        timer.start();
        import.reader();
        totalNs += timer.nsecsElapsed();
    }
    const ImportAnswers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    if (a.faults || a.questions != import.questionsPerImport * runs || a.closings != runs || world.events() != world.items) {
        skip(state, "an import did not end as expected: " + a.lastFault);
        return;
    }
    state.counters["items"] = world.items;
    state.counters["page_lines"] = double(world.page.count('\n'));
    if (exportMeanNs)
        state.counters["x_export"] = double(totalNs) / double(state.iterations()) / *exportMeanNs;
}

} // namespace

void RegisterPageImportBenchmarks(const PageImport& import)
{
    // The registrations live as long as the program; each keeps its own mean.
    auto* meanNs = new std::optional<double>;
    benchmark::RegisterBenchmark((std::string("BM_") + import.name + "ExportAlone").c_str(),
                                 [import, meanNs](benchmark::State& s) { exportAlone(s, import, *meanNs); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_") + import.name + "Import").c_str(),
                                 [import, meanNs](benchmark::State& s) { wholeImport(s, import, *meanNs); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace quillfare::bench
