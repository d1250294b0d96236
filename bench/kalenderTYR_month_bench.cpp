// The Tyrolean calendar export of one month (31 days, four legs a day and a
// day code) into a calendar that already holds 20,000 events, among them the
// same month of an earlier import: rows query, question, delete step, item
// loop, writing the file. The floor to compare with is the calendar layer's
// own parse-and-write of the same file size (bench_pim_calendar).
#include "airlines/tyr/kalenderTYR.h"
#include "app/modStart.h"
#include "calendar/CalendarExport.h"
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/pim/CalendarFormat.h"
#include "platform/sysinfo/Clock.h"
#include "support/BenchKit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace quillfare;
using bench::makeCalendar;
using bench::writeFile;

namespace {

// March 2008 in table Dienstplan: per day a day code row and four legs.
void fillMonth(db::Connection& c)
{
    const char* sql = "INSERT INTO Dienstplan (Datum, Typeac, Dep, Dest, Al, [No], [Off], [On], Crew) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    for (int d = 0; d < 31; ++d) {
        const basic::Variant day(basic::ToDate(QDate(2008, 3, 1).addDays(d)));
        if (!c.Execute(QString::fromLatin1(sql), {day, "DTY", {}, {}, {}, {}, {}, {}, {}}))
            std::abort();
        for (int leg = 0; leg < 4; ++leg) {
            const QTime off(5 + 4 * leg, 10);
            if (!c.Execute(QString::fromLatin1(sql),
                           {day, "F70", leg % 2 ? "VIE" : "INN", leg % 2 ? "INN" : "VIE", "OS",
                            QString::number(901 + leg), basic::Variant(basic::ToDate(off)),
                            basic::Variant(basic::ToDate(off.addSecs(4200))), "CP HUBER FO MAIER"}))
                std::abort();
        }
    }
}

void BM_KalenderTyrMonthExport(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("QUILLFARE_HOME", dir.path().toLocal8Bit());
    clock::setZoneOverride(QTimeZone("Europe/Vienna"));
    basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
    bench::QuietUserInterface answers;
    setUserInterface(&answers);

    const QString database = QDir(dir.path()).filePath(QStringLiteral("Roster.mdb"));
    writeFile(database, {}); // an empty SQLite file
    if (!modStart::CreateDienstplanTable())
        std::abort();
    db::Connection connection;
    if (!connection.Open(database))
        std::abort();
    fillMonth(connection);

    const int events = int(state.range(0));
    const int march = 31 * 5;
    const QString calendarPath = QDir(dir.path()).filePath(QStringLiteral("Calendar.ics"));
    const QByteArray original = makeCalendar(events, march);
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(calendarPath, original);
        state.ResumeTiming();
        const calendar::ExportOutcome outcome =
            calendar::RunCalendarExport(airlines::tyr::KalenderTyrProfile(), connection, calendarPath);
        if (outcome.end != calendar::ExportEnd::Exported || outcome.deleted != march || outcome.written != march) {
            state.SkipWithError("the export did not replace the month");
            break;
        }
    }
    state.counters["events"] = events;
    state.counters["rows"] = march;
    setUserInterface(nullptr);
}

} // namespace

BENCHMARK(BM_KalenderTyrMonthExport)->Arg(20000)->Unit(benchmark::kMillisecond);
