/*
 * Times an airline's PDF import in three benchmarks, registered in this order: pdftotext as a
 * separate process, the in-process conversion, and the whole import. ImportWorld sets up the
 * airline's user in a BenchWorld and writes the roster PDF into the roster folder. Its
 * RosterPickAnswers answer the roster picker with that file and count how each import ended. The
 * first two benchmarks leave their mean times in file-scope optionals, and the later benchmarks
 * turn them into ratio counters only when those optionals were set.
 */
#include "support/ImportBench.h"

#include "airlines/Airlines.h"
#include "app/modDispatch.h"
#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/converter/Converter.h"
#include "platform/dialogs/FormNames.h"
#include "platform/sysinfo/Clock.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/MinimalPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimeZone>

#include <cstdlib>
#include <optional>

namespace quillfare::bench {

namespace {

// The mean times of pdftotext and of the in-process conversion alone, for
// the import's ratios.
std::optional<double> converterMeanNs;
// Each optional is set only when its benchmark finishes without skipping; while one is unset, the
// ratios that depend on it are left out.
std::optional<double> conversionMeanNs;

void skip(benchmark::State& state, const QString& why)
{
    // The message is held in a named std::string so that c_str stays valid for the call.
    const std::string text = why.toStdString();
    state.SkipWithError(text.c_str());
}

bool converterMissing(benchmark::State& state)
{
    // This looks pdftotext up on the PATH; when it is missing, the benchmark is marked skipped.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return false;
    state.SkipWithError("pdftotext is not installed");
    return true;
}

} // namespace

QString RosterPickAnswers::InputBox(const QString& prompt, const QString&, const QString&)
{
    // No import is expected to ask for typed input, so any input box counts as a fault and gets an
    // empty answer.
    ++faults;
    lastFault = prompt;
    return {};
}

int RosterPickAnswers::showForm(const QString& name, bool)
{
    // Only the roster picker form is answered, as if the user had chosen the world's roster file;
    // every other form returns 0 without effect.
    if (name == forms::frmDienstplanRoster) {
        picker::PickerSelection() = {rosterFolder, rosterFile};
        DialogResultFlag = picker::Chosen;
    }
    return 0;
}

// Members are built before this body runs, with answers first so that base receives a constructed
// object. The settings are therefore written only after the world's folders and environment exist.
ImportWorld::ImportWorld(const QString& airline, const QList<QByteArray>& rosterLines, const RosterPdf& form)
    : option(form.option), reader(form.reader)
{
    settings::Setup().Combo1 = airline;
    settings::Setup().txttlc = QStringLiteral("ABC");
    settings::Setup().chklcl = 0;
    answers.rosterFile = QStringLiteral("roster.pdf");
    answers.rosterFolder = path("rosters");
    pdf = QDir(answers.rosterFolder).filePath(answers.rosterFile);
    writeFile(pdf, form.monospaced ? test::monospacedPdf(rosterLines) : test::minimalPdf(rosterLines));
}

QByteArray GridDay(const QDate& day)
{
    // The C locale keeps the name English whatever the locale is; for example Monday 2013-03-04
    // gives "Mon04".
    return (QLocale::c().dayName(day.dayOfWeek(), QLocale::ShortFormat)
            + QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0')))
        .toLatin1();
}

namespace {

// pdftotext -raw itself, as a process, on the roster's PDF: the yardstick the
// in-process conversion replaced.
void PdftotextAlone(benchmark::State& state, ImportWorld& world)
{
    if (converterMissing(state))
        return;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The output goes to the same work file that ConversionAlone writes.
    const QStringList arguments = {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), world.pdf,
                                   world.path("program/alone.txt")};
    qint64 totalNs = 0;
    for (auto _ : state) {
        // The timer covers the whole process, including its start-up. A timeout after 60 s, a
        // crash or a non-zero exit code skips the benchmark.
        QElapsedTimer timer;
        timer.start();
        QProcess p;
        p.start(program, arguments);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        totalNs += timer.nsecsElapsed();
        if (!ok) {
            state.SkipWithError("pdftotext failed");
            return;
        }
    }
    converterMeanNs = double(totalNs) / double(state.iterations());
    state.counters["pdf_bytes"] = double(QFile(world.pdf).size());
}

// The in-process conversion of the same PDF into the text work file.
void ConversionAlone(benchmark::State& state, ImportWorld& world)
{
    const QString txt = world.path("program/alone.txt");
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const converter::Result result = converter::Convert(world.option, world.pdf, txt);
        totalNs += timer.nsecsElapsed();
        if (!result.ok()) {
            skip(state, "the conversion failed: " + result.detail);
            return;
        }
    }
    conversionMeanNs = double(totalNs) / double(state.iterations());
    // This ratio exists only if BM_PdftotextAlone ran earlier in the same process and succeeded.
    if (converterMeanNs)
        state.counters["x_pdftotext"] = *conversionMeanNs / *converterMeanNs;
}

// One import as the user starts it: the roster dispatch, or the named reader
// on the roster copied where the dispatch would leave it.
void RunImport(ImportWorld& world)
{
    // An empty reader name goes through the dispatch. Otherwise the PDF is copied to the work
    // file's place; it is removed first because QFile::copy does not overwrite.
    if (world.reader.isEmpty()) {
        modDispatch::Dienstplan_wählen();
        return;
    }
    const QString work = world.path("program/Dienstplan.pdf");
    QFile::remove(work);
    QFile::copy(world.pdf, work);
    airlines::ReaderNamed(world.reader)();
}

// `items` is the number of events one import should leave in the calendar. The first import runs
// untimed and is counted in the answers, so the checks below expect one more run than there were
// iterations.
void WholeImport(benchmark::State& state, ImportWorld& world, int items)
{
    // A first import, so that every timed one replaces the month it left.
    RunImport(world);
    if (EventsIn(world.calendarFile()) != items) {
        skip(state, QStringLiteral("the first import wrote %1 items, not %2: ").arg(EventsIn(world.calendarFile())).arg(items)
                        + world.answers.lastFault);
        return;
    }

    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RunImport(world);
        totalNs += timer.nsecsElapsed();
    }

    const RosterPickAnswers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    // Every run must ask one question and show one closing message; for example, five iterations
    // need six of each. The event count must still equal `items`, which shows the month was
    // replaced rather than added to.
    if (a.faults || a.questions != runs || a.closings != runs || EventsIn(world.calendarFile()) != items) {
        skip(state, "an import did not end as expected: " + a.lastFault);
        return;
    }
    const double meanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = items;
    if (conversionMeanNs)
        state.counters["x_conversion"] = meanNs / *conversionMeanNs;
    if (converterMeanNs)
        state.counters["x_pdftotext"] = meanNs / *converterMeanNs;
}

} // namespace

// The benchmark library may call each function several times while choosing an iteration count.
// Each call builds a fresh world, so an optional mean holds the value from the last call.
void RegisterImportBenchmarks(const char* name, const QString& airline, QList<QByteArray> (*roster)(), int items,
                              const RosterPdf& form)
{
    // CPU time is the whole process's: the conversion reads the PDF on a
    // worker thread.
    benchmark::RegisterBenchmark("BM_PdftotextAlone", [airline, roster, form](benchmark::State& state) {
        // The lambdas capture the airline, the roster function and the form by value, so every
        // world is built from the same inputs.
        ImportWorld world(airline, roster(), form);
        PdftotextAlone(state, world);
    })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark((QByteArray("BM_") + name + "ConversionAlone").constData(),
                                 [airline, roster, form](benchmark::State& state) {
                                     ImportWorld world(airline, roster(), form);
                                     ConversionAlone(state, world);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark((QByteArray("BM_") + name + "Import").constData(),
                                 [airline, roster, items, form](benchmark::State& state) {
                                     ImportWorld world(airline, roster(), form);
                                     WholeImport(state, world, items);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
}

} // namespace quillfare::bench
