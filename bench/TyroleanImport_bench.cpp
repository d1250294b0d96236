// The whole Tyrolean import of one month, from the roster PDF in the roster
// folder to the calendar file: the dispatch (picker answer, work files, copy),
// pdftotext, the reader, table Dienstplan and the calendar export replacing
// the month of the previous import. Its floor is pdftotext alone on the same
// PDF; the import should cost at most twice that.
//
// The answers come from a stand-in user interface: the picker is "answered"
// at once, and the converter notice, which only waits for its own 2000 ms
// timer, returns at once, so that the time is the work alone.
//
// Output: BM_PdftotextAlone and BM_TyroleanImport with their mean times; the
// import's counter "x_converter" is its time over the converter's (when both
// ran in the same run, the converter first).
#include "airlines/tyr/kalenderTYR.h"
#include "airlines/tyr/modTYR.h"
#include "app/modDispatch.h"
#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/converter/Converter.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/sysinfo/Clock.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/BenchKit.h"
#include "support/MinimalPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

using namespace quillfare;
using bench::writeFile;

namespace {

const QString kRosterFile = QStringLiteral("roster.pdf");
constexpr int kDays = 31;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: a duty row and the legs of each day.
constexpr int kItems = kDays * (1 + kLegsPerDay);

// March 2008 as pdftotext -raw gives it back (single blanks): a duty list
// with a flight duty each day, the "date H" part with four legs each day, and
// the legend with the crew of each day.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Tyrolean Airways - Crew Roster", "Period: 01Mar08 - 31Mar08",
                               "Roster CREW ABC Max Muster"};
    auto dayName = [](int d) {
        const QDate day(2008, 3, d);
        return (QLocale::c().dayName(day.dayOfWeek(), QLocale::ShortFormat) +
                QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')))
            .toLatin1();
    };
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) << "FlD" << "0500" << "1600";
    lines << "date H";
    for (int d = 1; d <= kDays; ++d) {
        const QByteArray n = QByteArray::number(100 + 4 * d);
        lines << dayName(d) + " OS " + n + " INN 0600 0710 VIE F70"
              << "OS " + QByteArray::number(101 + 4 * d) + " VIE 0800 0910 INN F70"
              << "OS " + QByteArray::number(102 + 4 * d) + " INN 1100 1210 GRZ F70"
              << "OS " + QByteArray::number(103 + 4 * d) + " GRZ 1300 1410 INN F70";
    }
    lines << "The following duties are planned" << "Flight time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) + " FlD 05:00" << "cockpit: ABC, DEF, GHI" << "cabin: Anna Berta";
    return lines;
}

// The user's answers: the roster picked, the converter notice gone at once,
// "Ja" to the question, OK to the closing message. Anything else is counted
// as a fault of the run.
class Answers final : public bench::ImportAnswers {
public:
    QString rosterFolder;

    QString InputBox(const QString& prompt, const QString&, const QString&) override
    {
        ++faults;
        lastFault = prompt;
        return {};
    }
    int showForm(const QString& name, bool) override
    {
        if (name == forms::frmDienstplanRoster) {
            picker::PickerSelection() = {rosterFolder, kRosterFile};
            DialogResultFlag = picker::Chosen;
        }
        return 0;
    }
};

// A Tyrolean user with the local-time shift off, the month's roster in the
// roster folder.
class World {
public:
    World()
    {
        settings::Setup().Combo1 = QStringLiteral("TYR");
        settings::Setup().txttlc = QStringLiteral("ABC");
        settings::Setup().chklcl = 0;
        pdf = QDir(path("rosters")).filePath(kRosterFile);
        writeFile(pdf, test::minimalPdf(monthRoster()));
        answers.rosterFolder = path("rosters");
    }

    QString path(const char* relative) const { return base.path(relative); }
    QString calendarFile() const { return base.calendarFile(); }

    Answers answers;
    bench::BenchWorld base{"Europe/Vienna", answers};
    QString pdf;
};

void skip(benchmark::State& state, const QString& why)
{
    const std::string text = why.toStdString();
    state.SkipWithError(text.c_str());
}

// The mean time of the converter alone, for the import's ratio.
std::optional<double> converterMeanNs;

void BM_PdftotextAlone(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        state.SkipWithError("pdftotext is not installed");
        return;
    }
    World world;
    const QString txt = world.path("program/alone.txt");
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const converter::Result result = converter::Convert(QStringLiteral("-raw"), world.pdf, txt);
        totalNs += timer.nsecsElapsed();
        if (!result.ok()) {
            state.SkipWithError("pdftotext failed");
            return;
        }
    }
    converterMeanNs = double(totalNs) / double(state.iterations());
    state.counters["pdf_bytes"] = double(QFile(world.pdf).size());
}

void BM_TyroleanImport(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        state.SkipWithError("pdftotext is not installed");
        return;
    }
    World world;
    // A first import, so that every timed one replaces the month it left.
    modDispatch::Dienstplan_wählen();
    if (bench::EventsIn(world.calendarFile()) != kItems) {
        skip(state, "the first import did not write the month: " + world.answers.lastFault);
        return;
    }

    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        modDispatch::Dienstplan_wählen();
        totalNs += timer.nsecsElapsed();
    }

    const Answers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    if (a.faults || a.questions != runs || a.closings != runs || bench::EventsIn(world.calendarFile()) != kItems) {
        skip(state, "an import did not end as expected: " + a.lastFault);
        return;
    }
    const double meanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = kItems;
    if (converterMeanNs)
        state.counters["x_converter"] = meanNs / *converterMeanNs;
}

} // namespace

BENCHMARK(BM_PdftotextAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TyroleanImport)->Unit(benchmark::kMillisecond);
