// The whole Air Berlin import of one month, from the portal page in the
// program folder to the calendar file: the crew-portal reader (the page read
// once, walked once per day), table Dienstplan, the duty-period and crew
// passes, and the calendar export replacing the month of the previous
// import. Its floor is the export alone of the same rows into the same
// calendar; the import should cost at most twice that.
//
// Output: BM_AirBerlinExportAlone and BM_AirBerlinImport with their mean
// times; the import's counter "x_export" is its time over the export's (when
// both ran in the same run, the export first).
#include "airlines/ber/kalenderAIB.h"
#include "airlines/ber/modAB.h"
#include "app/MainWindowLinks.h"
#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/sysinfo/Clock.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "support/BenchKit.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

using namespace quillfare;
using bench::writeFile;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: two legs a day from Monday to Thursday,
// a standby on Fridays, days off at the weekend; every day with legs has its
// crew list. Each day's column runs down 14 grid rows.
QByteArray monthPage(int& items)
{
    const QDate first(2013, 3, 1);
    std::vector<QStringList> columns;
    QStringList crewLines;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = first.addDays(d);
        const int weekday = day.dayOfWeek();
        if (weekday >= 6) {
            columns.push_back({"OFF"});
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({"SB", "05:00", "13:00"});
            items += 1;
        } else {
            const QString out = QString::number(8100 + 2 * d), back = QString::number(8101 + 2 * d);
            columns.push_back({"AB", out, "TXL", "05:50", "06:00", "PMI", "08:45", "(320)", back, "PMI", "09:40",
                               "TXL", "12:25", "(320)"});
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
            items += 3; // two legs and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

// An Air Berlin user with the local-time shift off and the default check
// minutes; the month's page as the roster dispatch leaves it for the reader.
// The main window's connection to the roster database is open, as it is
// while the program runs (so no import's connection is the last to close).
class World {
public:
    World()
    {
        if (!mainwindow::conplan().Open(base.path("program/Roster.mdb")))
            std::abort();
        settings::Store& s = settings::Setup();
        s.Combo1 = QStringLiteral("BER");
        s.Text18 = QStringLiteral("A320");
        s.Text19 = QStringLiteral("A321");
        test::UseDefaultCheckMinutes(s);
        s.chklcl = 0;
        page = monthPage(items);
    }

    ~World() { mainwindow::conplan().Close(); }

    QString calendarFile() const { return base.calendarFile(); }
    void copyPage() const { writeFile(base.path("program/Dienstplan.htm"), page); }

    bench::ImportAnswers answers;
    bench::BenchWorld base{"Europe/Berlin", answers};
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

void BM_AirBerlinExportAlone(benchmark::State& state)
{
    World world;
    // The import fills the table and writes the month once.
    world.copyPage();
    airlines::ber::ReadBerRoster();
    if (bench::EventsIn(world.calendarFile()) != world.items) {
        skip(state, "the import did not write the month: " + world.answers.lastFault);
        return;
    }
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const calendar::ExportOutcome outcome = airlines::ber::kalenderAIB();
        totalNs += timer.nsecsElapsed();
        if (outcome.end != calendar::ExportEnd::Exported || outcome.written != world.items) {
            state.SkipWithError("the export did not replace the month");
            return;
        }
    }
    exportMeanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
}

void BM_AirBerlinImport(benchmark::State& state)
{
    World world;
    // A first import, so that every timed one replaces the month it left.
    world.copyPage();
    airlines::ber::ReadBerRoster();

    qint64 totalNs = 0;
    for (auto _ : state) {
        world.copyPage();
        QElapsedTimer timer;
        timer.start();
        airlines::ber::ReadBerRoster();
        totalNs += timer.nsecsElapsed();
    }

    const bench::ImportAnswers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    if (a.faults || a.questions != runs || a.closings != runs || bench::EventsIn(world.calendarFile()) != world.items) {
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

BENCHMARK(BM_AirBerlinExportAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirBerlinImport)->Unit(benchmark::kMillisecond);
