// The whole Tyrolean import of one month, from the roster PDF in the roster
// folder to the calendar file: the dispatch (picker answer, work files, copy),
// the conversion, the reader, table Dienstplan and the calendar export
// replacing the month of the previous import. Its floor is the conversion
// itself; the yardstick is pdftotext -raw alone on the same PDF (the program
// the conversion once ran): the whole import should cost no more than it.
//
// The answers come from a stand-in user interface: the picker is "answered"
// at once, and the converter notice, which only waits for its own 2000 ms
// timer, returns at once, so that the time is the work alone.
//
// Output: BM_PdftotextAlone, BM_ConversionAlone and BM_TyroleanImport with
// their mean times; "x_pdftotext" is a run's time over pdftotext's (when
// pdftotext ran first in the same run).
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
#include <QProcess>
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

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_TyroleanImport";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// March 2008 in single blanks (a Helvetica PDF): a duty list with a flight
// duty each day, the "date H" part with four legs each day, and the legend
// with the crew of each day.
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
class Answers final : public bench::QuietUserInterface {
public:
    QString rosterFolder;
    int questions = 0;
    int closings = 0;
    int faults = 0;
    QString lastFault;

    int MsgBox(const QString& prompt, int buttons, const QString&) override
    {
        if ((buttons & mb::buttonsMask) == mb::vbYesNo) {
            ++questions;
            return mb::vbYes;
        }
        if ((buttons & mb::iconMask) == mb::vbExclamation)
            ++closings;
        else {
            ++faults;
            lastFault = prompt;
        }
        return mb::vbOK;
    }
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

int eventsIn(const QString& calendarFile)
{
    QFile f(calendarFile);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("BEGIN:VEVENT")) : -1;
}

// A private program folder, settings, data folder (the calendar) and roster
// folder for one benchmark; a Tyrolean user with the local-time shift off.
class World {
public:
    World()
    {
        application();
        for (const char* sub : {"program", "config", "data/Quillfare", "rosters"})
            QDir().mkpath(path(sub));
        qputenv("QUILLFARE_HOME", path("program").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
        clock::setZoneOverride(QTimeZone("Europe/Vienna"));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        modSprache::setLanguageOffset(0);
        settings::Setup().Combo1 = QStringLiteral("TYR");
        settings::Setup().txttlc = QStringLiteral("ABC");
        settings::Setup().chklcl = 0;

        writeFile(path("program/Roster.mdb"), {}); // an empty SQLite file
        if (!modStart::CreateDienstplanTable())
            std::abort();
        pdf = QDir(path("rosters")).filePath(kRosterFile);
        writeFile(pdf, test::minimalPdf(monthRoster()));
        answers.rosterFolder = path("rosters");
        setUserInterface(&answers);
    }
    ~World()
    {
        setUserInterface(nullptr);
        basic::resetShortDateLocale();
        clock::setZoneOverride(QTimeZone());
    }

    QString path(const char* relative) const { return QDir(dir.path()).filePath(QString::fromLatin1(relative)); }
    QString calendarFile() const { return path("data/Quillfare/Calendar.ics"); }

    QTemporaryDir dir;
    QString pdf;
    Answers answers;
};

void skip(benchmark::State& state, const QString& why)
{
    const std::string text = why.toStdString();
    state.SkipWithError(text.c_str());
}

// The mean time of pdftotext alone, for the ratios.
std::optional<double> pdftotextMeanNs;

void setRatio(benchmark::State& state, double meanNs)
{
    if (pdftotextMeanNs)
        state.counters["x_pdftotext"] = meanNs / *pdftotextMeanNs;
}

void BM_PdftotextAlone(benchmark::State& state)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        state.SkipWithError("pdftotext is not installed");
        return;
    }
    World world;
    const QStringList arguments = {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), world.pdf,
                                   world.path("program/alone.txt")};
    qint64 totalNs = 0;
    for (auto _ : state) {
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
    pdftotextMeanNs = double(totalNs) / double(state.iterations());
    state.counters["pdf_bytes"] = double(QFile(world.pdf).size());
}

// The in-process conversion of the same PDF into the text work file.
void BM_ConversionAlone(benchmark::State& state)
{
    World world;
    const QString txt = world.path("program/alone.txt");
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const converter::Result result = converter::Convert(QStringLiteral("-raw"), world.pdf, txt);
        totalNs += timer.nsecsElapsed();
        if (!result.ok()) {
            skip(state, "the conversion failed: " + result.detail);
            return;
        }
    }
    setRatio(state, double(totalNs) / double(state.iterations()));
}

void BM_TyroleanImport(benchmark::State& state)
{
    World world;
    // A first import, so that every timed one replaces the month it left.
    modDispatch::Dienstplan_wählen();
    if (eventsIn(world.calendarFile()) != kItems) {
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
    if (a.faults || a.questions != runs || a.closings != runs || eventsIn(world.calendarFile()) != kItems) {
        skip(state, "an import did not end as expected: " + a.lastFault);
        return;
    }
    state.counters["items"] = kItems;
    setRatio(state, double(totalNs) / double(state.iterations()));
}

} // namespace

BENCHMARK(BM_PdftotextAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TyroleanImport)->Unit(benchmark::kMillisecond);
