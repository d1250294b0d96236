#include "support/PortalImportBench.h"

#include "app/MainWindowLinks.h"
#include "settings/SettingsStore.h"
#include "support/BenchKit.h"
#include "support/SettingsWorld.h"

#include <QElapsedTimer>

#include <cstdlib>
#include <memory>
#include <optional>

namespace quillfare::bench {

namespace {

// A user of the airline with the local-time shift off, aircraft types A320
// and A321 and the default check minutes; the month's page as the roster
// dispatch leaves it for the reader. The main window's connection to the
// roster database is open, as it is while the program runs (so no import's
// connection is the last to close).
class World {
public:
    explicit World(const PortalImport& import)
    {
        if (!mainwindow::conplan().Open(base.path("program/Roster.mdb")))
            std::abort();
        settings::Store& s = settings::Setup();
        s.Combo1 = import.airline;
        s.Text18 = QStringLiteral("A320");
        s.Text19 = QStringLiteral("A321");
        test::UseDefaultCheckMinutes(s);
        s.chklcl = 0;
        page = import.page(items);
    }

    ~World() { mainwindow::conplan().Close(); }

    QString calendarFile() const { return base.calendarFile(); }
    void copyPage() const { writeFile(base.path("program/Dienstplan.htm"), page); }

    ImportAnswers answers;
    BenchWorld base{"Europe/Berlin", answers};
    QByteArray page;
    int items = 0;
};

void skip(benchmark::State& state, const QString& why)
{
    const std::string text = why.toStdString();
    state.SkipWithError(text.c_str());
}

void exportAlone(benchmark::State& state, const PortalImport& import, std::optional<double>& exportMeanNs)
{
    World world(import);
    // The import fills the table and writes the month once.
    world.copyPage();
    import.read();
    if (EventsIn(world.calendarFile()) != world.items) {
        skip(state, "the import did not write the month: " + world.answers.lastFault);
        return;
    }
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const calendar::ExportOutcome outcome = import.exportOnly();
        totalNs += timer.nsecsElapsed();
        if (outcome.end != calendar::ExportEnd::Exported || outcome.written != world.items) {
            state.SkipWithError("the export did not replace the month");
            return;
        }
    }
    exportMeanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
}

void wholeImport(benchmark::State& state, const PortalImport& import, const std::optional<double>& exportMeanNs)
{
    World world(import);
    // A first import, so that every timed one replaces the month it left.
    world.copyPage();
    import.read();

    qint64 totalNs = 0;
    for (auto _ : state) {
        world.copyPage();
        QElapsedTimer timer;
        timer.start();
        import.read();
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
    if (exportMeanNs)
        state.counters["x_export"] = meanNs / *exportMeanNs;
}

} // namespace

void RegisterPortalImportBenchmarks(const PortalImport& import)
{
    // The export's mean time, for the import's ratio.
    const auto exportMeanNs = std::make_shared<std::optional<double>>();
    benchmark::RegisterBenchmark((QByteArray("BM_") + import.name + "ExportAlone").constData(),
                                 [import, exportMeanNs](benchmark::State& state) {
                                     exportAlone(state, import, *exportMeanNs);
                                 })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((QByteArray("BM_") + import.name + "Import").constData(),
                                 [import, exportMeanNs](benchmark::State& state) {
                                     wholeImport(state, import, *exportMeanNs);
                                 })
        ->Unit(benchmark::kMillisecond);
}

} // namespace quillfare::bench
