/*
 * Provides the pieces the benchmarks share: a generated calendar file in the exports' format, a
 * file writer that aborts on a short write, user interfaces that answer every message at once, and
 * a private world for a run. QuietUserInterface answers without counting; ImportAnswers also
 * counts questions, closing messages and faults, so a benchmark can check afterwards how each
 * import ended. BenchWorld sets up its folders, environment variables, zone, locale and roster
 * database, and installs the answers last; its destructor undoes the connection, user interface,
 * locale and zone. EventsIn counts the events a file holds as text.
 */
#include "support/BenchKit.h"

#include "app/MainWindowLinks.h"
#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/pim/CalendarFormat.h"
#include "platform/sysinfo/Clock.h"
#include "shared/modSprache.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QTimeZone>
#include <QFile>
#include <QTime>

#include <cstdlib>

namespace quillfare::bench {
namespace {

QByteArray stamp(const QDate& d, const QTime& t)
{
    // This is a local time with no trailing Z, read against the TZID parameter; for example
    // 2008-03-01 at 06:00 becomes "20080301T060000".
    return d.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "T" + t.toString(QStringLiteral("HHmmss")).toLatin1();
}

} // namespace

QByteArray makeCalendar(int events, int march)
{
    // The empty entry stands for the user's own items: they get no LOCATION line and the category
    // "Private".
    static const char* others[] = {"LH", "BER", "EZY", "", "TYR"};
    QByteArray out = "BEGIN:VCALENDAR\r\n" + pim::detail::NewCalendarHeader()
        + pim::detail::RenderTimeZone("Europe/Vienna");
    for (int i = 0; i < events; ++i) {
        QDate day;
        QByteArray location;
        if (i < march) {
            day = QDate(2008, 3, 1).addDays(i % 31);
            location = "TYR";
        } else {
            // Other items spread over 1,000 days from 2007-01-01, up to late September 2009. Any
            // that fall in March 2008 move to May, so only the first `march` items lie in that
            // month.
            day = QDate(2007, 1, 1).addDays(i % 1000);
            if (day.year() == 2008 && day.month() == 3)
                day = day.addMonths(2);
            location = others[i % 5];
        }
        // Starts run from 06:00 to 17:55 in five-minute steps, and every end is three hours later
        // on the same day; for example i = 13 gives 07:05 to 10:05.
        const QTime from(6 + i % 12, (i * 5) % 60);
        const QTime to = from.addSecs(3600 * 3);
        // The DESCRIPTION contains a literal backslash-n, which is iCalendar's escaped line break.
        out += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "-bench@quillfare\r\nDTSTAMP:20080101T000000Z\r\n"
               "DTSTART;TZID=Europe/Vienna:" + stamp(day, from) + "\r\nDTEND;TZID=Europe/Vienna:" + stamp(day, to)
            + "\r\nSUMMARY:F70 VIE INN OS " + QByteArray::number(900 + i % 100)
            + (location.isEmpty() ? QByteArray() : "\r\nLOCATION:" + location)
            + "\r\nDESCRIPTION:Crew: MUELLER\\nCP: SCHMIDT\r\nCATEGORIES:" + (location.isEmpty() ? "Private" : location)
            + "\r\nTRANSP:OPAQUE\r\nX-MICROSOFT-CDO-BUSYSTATUS:BUSY\r\nX-QUILLFARE-ROSTERDAY;VALUE=DATE:"
            + day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\nEND:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed open or any short write aborts the process.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

int QuietUserInterface::MsgBox(const QString&, int buttons, const QString&)
{
    // Only the button bits are compared. A Yes/No question gets Yes, and every other message gets
    // OK.
    return (buttons & mb::buttonsMask) == mb::vbYesNo ? mb::vbYes : mb::vbOK;
}

int ImportAnswers::MsgBox(const QString& prompt, int buttons, const QString&)
{
    if ((buttons & mb::buttonsMask) == mb::vbYesNo) {
        ++questions;
        return mb::vbYes;
    }
    // An exclamation icon marks the closing message; any other non-question message is counted as
    // a fault, and its prompt is kept for the skip message.
    if ((buttons & mb::iconMask) == mb::vbExclamation) {
        ++closings;
    } else {
        ++faults;
        lastFault = prompt;
    }
    return mb::vbOK;
}

BenchWorld::BenchWorld(const QByteArray& zone, UserInterface& answers)
{
    // QCoreApplication is created once per process by the first world, and argc and argv must
    // outlive it, so all three are static.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    // "data/Quillfare" is the folder calendarFile points into.
    for (const char* sub : {"program", "config", "data/Quillfare", "rosters"})
        QDir().mkpath(path(sub));
    qputenv("QUILLFARE_HOME", path("program").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
    clock::setZoneOverride(QTimeZone(zone));
    basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
    modSprache::setLanguageOffset(0);
    // The database as installed, so that the exports find table Airportdata.
    QFile::remove(path("program/Roster.mdb"));
    if (!QFile::copy(QStringLiteral(QUILLFARE_PRISTINE_DATABASE), path("program/Roster.mdb")) ||
        !QFile::setPermissions(path("program/Roster.mdb"), QFile::ReadOwner | QFile::WriteOwner) ||
        !modStart::CreateDienstplanTable() || !mainwindow::conplan().Open(path("program/Roster.mdb")))
        std::abort();
    // The answers are installed only after the database is open.
    setUserInterface(&answers);
}

BenchWorld::~BenchWorld()
{
    // This runs before dir_ is destroyed, so the connection closes before its folder is deleted.
    mainwindow::conplan().Close();
    setUserInterface(nullptr);
    basic::resetShortDateLocale();
    clock::setZoneOverride(QTimeZone());
}

QString BenchWorld::path(const char* relative) const
{
    return QDir(dir_.path()).filePath(QString::fromLatin1(relative));
}

int EventsIn(const QString& calendarFile)
{
    QFile f(calendarFile);
    // A file that cannot be opened gives -1, which is distinct from a readable calendar with no
    // events.
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("BEGIN:VEVENT")) : -1;
}

} // namespace quillfare::bench
