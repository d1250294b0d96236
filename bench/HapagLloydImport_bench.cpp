// The whole Hapag-Lloyd Flug import of one month, from the page in the
// program folder to the calendar file: the three passes over the page, the
// crew and check-in passes and the calendar export replacing the month of
// the previous import. Its floor is the export alone of the same rows into
// the same calendar; the import should cost at most twice that.
//
// Output: BM_HapagLloydExportAlone and BM_HapagLloydImport with their mean
// times; the import's counter "x_export" is its time over the export's (when
// both ran in the same run, the export first).
#include "airlines/hlf/kalenderHLF.h"
#include "airlines/hlf/modHLF.h"
#include "app/MainWindowLinks.h"
#include "settings/SettingsStore.h"
#include "support/BenchKit.h"
#include "support/HlfPageBuilder.h"
#include "support/SettingsWorld.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2008: from Monday to Thursday two X3 legs with their crew list and
// check-in, a standby on Fridays, days off at the weekend.
QByteArray monthPage(int& items)
{
    test::HlfPage page;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = QDate(2008, 3, 1).addDays(d);
        if (day.dayOfWeek() >= 6) {
            page.days.push_back({day, {{"OFF"}}, {}});
            items += 1;
        } else if (day.dayOfWeek() == 5) {
            page.days.push_back({day, {{"SB", "0500", "1300"}}, {}});
            items += 1;
        } else {
            const QString out = QString::number(2100 + 2 * d), back = QString::number(2101 + 2 * d);
            page.days.push_back({day,
                                 {{"X3" + out, "737", "HAJ", "PMI", "0600", "0845"},
                                  {"X3" + back, "737", "PMI", "HAJ", "0940", "1225"}},
                                 "CP MAYER Hans, FO SCHULZ Eva"});
            items += 3; // two legs and the check-in
        }
    }
    return page.bytes();
}

class World {
public:
    World()
    {
        if (!mainwindow::conplan().Open(base.path("program/Roster.mdb")))
            std::abort();
        settings::Store& s = settings::Setup();
        s.Combo1 = QStringLiteral("HLF");
        s.Text18 = QStringLiteral("B737");
        test::UseDefaultCheckMinutes(s);
        s.chklcl = 0;
        page = monthPage(items);
    }
    ~World() { mainwindow::conplan().Close(); }

    void copyPage() const { bench::writeFile(base.path("program/Dienstplan.htm"), page); }
    int events() const { return bench::EventsIn(base.calendarFile()); }

    bench::ImportAnswers answers;
    bench::BenchWorld base{"Europe/Berlin", answers};
    QByteArray page;
    int items = 0;
};

std::optional<double> exportMeanNs;

void BM_HapagLloydExportAlone(benchmark::State& state)
{
    World world;
    world.copyPage();
    airlines::hlf::ReadHlfRoster();
    if (world.events() != world.items) {
        state.SkipWithError(("the import did not write the month: " + world.answers.lastFault).toStdString().c_str());
        return;
    }
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const calendar::ExportOutcome outcome = airlines::hlf::kalenderHLF();
        totalNs += timer.nsecsElapsed();
        if (outcome.end != calendar::ExportEnd::Exported || outcome.written != world.items) {
            state.SkipWithError("the export did not replace the month");
            return;
        }
    }
    exportMeanNs = double(totalNs) / double(state.iterations());
    state.counters["items"] = world.items;
}

void BM_HapagLloydImport(benchmark::State& state)
{
    World world;
    world.copyPage();
    airlines::hlf::ReadHlfRoster();
    qint64 totalNs = 0;
    for (auto _ : state) {
        world.copyPage();
        QElapsedTimer timer;
        timer.start();
        airlines::hlf::ReadHlfRoster();
        totalNs += timer.nsecsElapsed();
    }
    const bench::ImportAnswers& a = world.answers;
    const int runs = int(state.iterations()) + 1;
    if (a.faults || a.questions != runs || a.closings != runs || world.events() != world.items) {
        state.SkipWithError(("an import did not end as expected: " + a.lastFault).toStdString().c_str());
        return;
    }
    state.counters["items"] = world.items;
    state.counters["page_lines"] = double(world.page.count('\n'));
    if (exportMeanNs)
        state.counters["x_export"] = double(totalNs) / double(state.iterations()) / *exportMeanNs;
}

} // namespace

BENCHMARK(BM_HapagLloydExportAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HapagLloydImport)->Unit(benchmark::kMillisecond);
