/*
 * Times an airline's crew-portal page import in three benchmarks: reading the saved page's lines
 * alone, the calendar export alone, and the whole reader run. A World applies the PageImport's
 * user settings inside a private BenchWorld and builds the month's page, keeping the item count
 * that the page function reports. The two floors store their means in heap optionals shared with
 * the import benchmark, which divides its own mean by them when they are set. Each measured import
 * and export follows an untimed import, so every timed run replaces the month already in the
 * calendar.
 */
#include "support/PageImportBench.h"

#include "settings/SettingsStore.h"
#include "platform/files/TextStream.h"
#include "support/BenchKit.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quillfare::bench {

namespace {

// The user's world with the month's page as the roster dispatch leaves it
// for the reader.
class World {
public:
    // base is built before this body runs, so the user's settings land in the private world.
    // chklcl is cleared after user() so the local-time shift stays off; the page function sets
    // `items` through its reference.
    explicit World(const PageImport& import) : import_(import)
    {
        import_.user();
        settings::Setup().chklcl = 0;
        page = import_.page(items);
    }

    QString pagePath() const { return base.path("program/Dienstplan.htm"); }
    void copyPage() const { writeFile(pagePath(), page); }
    int events() const { return EventsIn(base.calendarFile()); }

    // This is declared first because base's initializer reads import_.zone. The PageImport must
    // outlive the World.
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

// The floor of a page import: the page's text read as the reader reads it,
// every line of the saved page.
void pageTextAlone(benchmark::State& state, const PageImport& import, std::optional<double>& meanNs)
{
    World world(import);
    world.copyPage();
    qint64 totalNs = 0;
    qsizetype lines = 0;
    // Each iteration opens the file again and is timed from opening to the last line. `lines`
    // keeps the count from the last iteration.
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        files::TextStream stream(world.pagePath());
        std::vector<QString> text;
        while (!stream.AtEndOfStream())
            text.push_back(stream.ReadLine());
        totalNs += timer.nsecsElapsed();
        lines = qsizetype(text.size());
        benchmark::DoNotOptimize(text);
    }
    // Zero lines means the page was never read, so the mean is left unset and no ratio uses it.
    if (lines == 0) {
        state.SkipWithError("the page could not be read");
        return;
    }
    meanNs = double(totalNs) / double(state.iterations());
    state.counters["page_lines"] = double(lines);
}

void exportAlone(benchmark::State& state, const PageImport& import, std::optional<double>& meanNs)
{
    World world(import);
    // The import fills the table and writes the month once.
    world.copyPage();
    import.reader();
    // The export is timed only after one import has filled the table and written the month into
    // the calendar.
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
        // Every export must end as Exported and write exactly the month's items.
        if (outcome.end != calendar::ExportEnd::Exported || outcome.written != world.items) {
            state.SkipWithError("the export did not replace the month");
            return;
        }
    }
    meanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
}

void wholeImport(benchmark::State& state, const PageImport& import, const std::optional<double>& textMeanNs,
                 const std::optional<double>& exportMeanNs)
{
    World world(import);
    // A first import, so that every timed one replaces the month it left.
    world.copyPage();
    import.reader();
    qint64 totalNs = 0;
    for (auto _ : state) {
        // The page is rewritten before every run, outside the manual timer, so the mean used for
        // the ratios excludes the copy.
        world.copyPage();
        QElapsedTimer timer;
        timer.start();
        import.reader();
        totalNs += timer.nsecsElapsed();
    }
    const ImportAnswers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    // The untimed first run counts too; for example, with one question per import and four
    // iterations, five questions and five closing messages are expected.
    if (a.faults || a.questions != import.questionsPerImport * runs || a.closings != runs || world.events() != world.items) {
        skip(state, "an import did not end as expected: " + a.lastFault);
        return;
    }
    state.counters["items"] = world.items;
    state.counters["page_lines"] = double(world.page.count('\n'));
    const double meanNs = double(totalNs) / double(state.iterations());
    if (textMeanNs)
        state.counters["x_conversion"] = meanNs / *textMeanNs;
    if (exportMeanNs)
        state.counters["x_export"] = meanNs / *exportMeanNs;
}

} // namespace

void RegisterPageImportBenchmarks(const PageImport& import)
{
    // The registrations live as long as the program; each keeps its own means.
    auto* textMeanNs = new std::optional<double>;
    auto* exportMeanNs = new std::optional<double>;
    // CPU time is the whole process's, as for the PDF imports.
    benchmark::RegisterBenchmark((std::string("BM_") + import.name + "PageTextAlone").c_str(),
                                 [import, textMeanNs](benchmark::State& s) { pageTextAlone(s, import, *textMeanNs); })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark((std::string("BM_") + import.name + "ExportAlone").c_str(),
                                 [import, exportMeanNs](benchmark::State& s) { exportAlone(s, import, *exportMeanNs); })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    // This is registered after both floors, so their means are already set when its ratios are
    // computed.
    benchmark::RegisterBenchmark((std::string("BM_") + import.name + "Import").c_str(),
                                 [import, textMeanNs, exportMeanNs](benchmark::State& s) {
                                     wholeImport(s, import, *textMeanNs, *exportMeanNs);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
}

} // namespace quillfare::bench
