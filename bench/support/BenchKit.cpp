#include "support/BenchKit.h"

#include "platform/pim/CalendarFormat.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include <cstdlib>

namespace quillfare::bench {
namespace {

QByteArray stamp(const QDate& d, const QTime& t)
{
    return d.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "T" + t.toString(QStringLiteral("HHmmss")).toLatin1();
}

} // namespace

QByteArray makeCalendar(int events, int march)
{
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
            day = QDate(2007, 1, 1).addDays(i % 1000);
            if (day.year() == 2008 && day.month() == 3)
                day = day.addMonths(2);
            location = others[i % 5];
        }
        const QTime from(6 + i % 12, (i * 5) % 60);
        const QTime to = from.addSecs(3600 * 3);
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
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

int QuietUserInterface::MsgBox(const QString&, int buttons, const QString&)
{
    return (buttons & mb::buttonsMask) == mb::vbYesNo ? mb::vbYes : mb::vbOK;
}

} // namespace quillfare::bench
