// The calendar export's work on a large calendar file: open it, delete one
// airline's items of one month through the delete loop, create and save as
// many new ones, release. Compared with the floor: libical parsing and
// writing the same file and nothing else.
#include "platform/pim/CalendarDateText.h"
#include "platform/pim/CalendarFormat.h"
#include "platform/pim/OutlookCalendar.h"
#include "platform/sysinfo/Clock.h"
#include "support/BenchKit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <cstdlib>

using namespace quillfare;
using bench::makeCalendar;
using bench::writeFile;

namespace {

// Both benchmarks call this first. The static flag sets the zone override and the short-date
// locale once per process, so that every run formats its filter dates and item times the same way.
void setUpWorld()
{
    static bool done = false;
    if (done)
        return;
    clock::setZoneOverride(QTimeZone("Europe/Vienna"));
    pim::setShortDateLocaleOverride(QLocale(QStringLiteral("de_DE")));
    done = true;
}

// range(0) is the calendar's total item count and range(1) how many of those are Tyrolean March
// 2008 items. Each timed iteration deletes exactly those items and writes as many new ones.
void BM_DeleteMonthAndExport(benchmark::State& state)
{
    setUpWorld();
    const int events = int(state.range(0));
    const int march = int(state.range(1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Calendar.ics"));
    const QByteArray original = makeCalendar(events, march);
    // Only the first `march` items of makeCalendar lie in March 2008 with location TYR. The other
    // TYR items are kept out of that month, so a full run deletes exactly `march` items.
    const QString filter = QStringLiteral("[RosterDay] >= '%1' AND [RosterDay] <= '%2' AND [Location] = 'TYR'")
                               .arg(pim::ShortDateText(QDate(2008, 3, 1)), pim::ShortDateText(QDate(2008, 3, 31)));
    for (auto _ : state) {
        // The previous iteration's Release left a changed file, so the original is rewritten
        // untimed and every iteration starts from the same calendar.
        state.PauseTiming();
        writeFile(path, original);
        state.ResumeTiming();

        int deleted = 0;
        {
            pim::Application app(path);
            auto folder = app.GetNamespace(QStringLiteral("MAPI"))->GetDefaultFolder(pim::olFolderCalendar);
            if (!folder) {
                state.SkipWithError(qPrintable(folder.error().message()));
                return;
            }
            pim::CalendarItems items = folder->Items();
            // Sorting by Start and including recurrences happens once, before the first search;
            // inside the loop each delete is preceded by a fresh sort by [Location] and a fresh
            // Find.
            items.Sort(QStringLiteral("Start"));
            items.setIncludeRecurrences(true);
            auto found = items.Find(filter);
            // The first result only decides whether the loop starts. The item actually deleted is
            // the one the re-sorted Find returns, and the loop ends when a search fails or matches
            // nothing.
            while (found.ok() && found.value()) {
                items.Sort(QStringLiteral("[Location]"));
                found = items.Find(filter);
                if (!found.ok() || !found.value())
                    break;
                if (!found->Delete())
                    std::abort();
                ++deleted;
            }
            // Days cycle through i % 31. With march = 300, days 1 to 21 get ten new items each and
            // days 22 to 31 get nine (31 × 9 + 21 = 300).
            for (int i = 0; i < march; ++i) {
                auto item = app.CreateItem(pim::olAppointmentItem);
                const QDate day = QDate(2008, 3, 1).addDays(i % 31);
                item->setSubject(QStringLiteral("F70 VIE INN OS 905"));
                item->setStart(QDateTime(day, QTime(6, 0), clock::SystemZone()));
                item->setAllDayEvent(false);
                item->setEnd(QDateTime(day, QTime(9, 10), clock::SystemZone()));
                item->setReminderSet(false);
                item->setCategories(QStringLiteral("TYR"));
                item->setLocation(QStringLiteral("TYR"));
                item->setBody(QStringLiteral("Crew: MUELLER\r\nCP: SCHMIDT"));
                item->setRosterDay(day);
                if (!item->Save())
                    std::abort();
            }
            if (!app.Release())
                std::abort();
        }
        // This is checked after the block, once the application has been released and destroyed.
        if (deleted != march) {
            state.SkipWithError("the delete loop did not find every item of the month");
            return;
        }
    }
    state.counters["events"] = events;
    state.counters["deleted"] = march;
}

// This is the floor. The file is not restored between iterations, so each iteration reads back
// what the previous one serialized.
void BM_LibicalParseAndSerialize(benchmark::State& state)
{
    setUpWorld();
    const QByteArray original = makeCalendar(int(state.range(0)), int(state.range(1)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Calendar.ics"));
    writeFile(path, original);
    for (auto _ : state) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray bytes = in.readAll();
        icalcomponent* c = icalparser_parse_string(bytes.constData());
        // The _r variant returns a buffer the caller owns. It is freed with
        // icalmemory_free_buffer, and the parsed tree is freed afterwards.
        char* text = icalcomponent_as_ical_string_r(c);
        writeFile(path, QByteArray(text));
        icalmemory_free_buffer(text);
        icalcomponent_free(c);
    }
    state.counters["events"] = double(state.range(0));
}

void sizes(benchmark::internal::Benchmark* b)
{
    // Four calendar sizes with 300 March items each, plus one 20,000-item calendar with 1,200, so
    // the cost can be seen growing with the calendar and with the month.
    b->Args({5000, 300})->Args({10000, 300})->Args({20000, 300})->Args({40000, 300})->Args({20000, 1200});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

// Both benchmarks get the same argument pairs, so each export time has a floor of the same file
// size.
BENCHMARK(BM_DeleteMonthAndExport)->Apply(sizes);
BENCHMARK(BM_LibicalParseAndSerialize)->Apply(sizes);
