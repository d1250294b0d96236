// The Tyrolean calendar export of one month (31 days, four legs a day and a
// day code) into a calendar that already holds 20,000 events, among them the
// same month of an earlier import: rows query, question, delete step, item
// loop, writing the file. The floor to compare with is the calendar layer's
// own parse-and-write of the same file size (bench_pim_calendar).
#include "airlines/tyr/kalenderTYR.h"
#include "app/UserInterface.h"
#include "app/modStart.h"
#include "calendar/CalendarExport.h"
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/pim/CalendarFormat.h"
#include "platform/sysinfo/Clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace quillfare;

namespace {

// Answers Yes to the question and OK to the closing message.
class YesUserInterface final : public UserInterface {
public:
    int MsgBox(const QString&, int buttons, const QString&) override
    {
        return (buttons & mb::buttonsMask) == mb::vbYesNo ? mb::vbYes : mb::vbOK;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    int showForm(const QString&, bool) override { return 0; }
    void hideForm(const QString&) override {}
    void progressShow(const QString&) override {}
    void progressSetMaximum(int) override {}
    void progressSetValue(int) override {}
    void progressSetText(const QString&) override {}
    void progressHide() override {}
};

QByteArray stamp(const QDate& d, const QTime& t)
{
    return d.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "T" + t.toString(QStringLiteral("HHmmss")).toLatin1();
}

// `events` items; the first `march` are an earlier Tyrolean import of March
// 2008, the rest other airlines' and the user's own over three years.
QByteArray makeCalendar(int events, int march)
{
    static const char* others[] = {"LH", "BER", "EZY", "", "TYR"};
    QByteArray out = "BEGIN:VCALENDAR\r\n" + pim::detail::NewCalendarHeader() + pim::detail::RenderTimeZone("Europe/Vienna");
    for (int i = 0; i < events; ++i) {
        QDate day;
        QByteArray location;
        if (i < march) {
            day = QDate(2008, 3, 1).addDays(i % 31);
            location = "TYR";
        } else {
            day = QDate(2007, 1, 1).addDays(i % 1000);
            if (day.year() == 2008 && day.month() == 3)
                day = day.addMonths(2);
            location = others[i % 5];
        }
        const QTime from(6 + i % 12, (i * 5) % 60);
        out += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "-bench@quillfare\r\nDTSTAMP:20080101T000000Z\r\n"
               "DTSTART;TZID=Europe/Vienna:" + stamp(day, from) + "\r\nDTEND;TZID=Europe/Vienna:"
            + stamp(day, from.addSecs(3 * 3600)) + "\r\nSUMMARY:F70 VIE INN OS " + QByteArray::number(900 + i % 100)
            + (location.isEmpty() ? QByteArray() : "\r\nLOCATION:" + location)
            + "\r\nX-QUILLFARE-ROSTERDAY;VALUE=DATE:" + day.toString(QStringLiteral("yyyyMMdd")).toLatin1()
            + "\r\nEND:VEVENT\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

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
    YesUserInterface answers;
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
