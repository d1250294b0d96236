#pragma once

#include "calendar/ExportProfile.h"
#include "platform/basic/Variant.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace quillfare::pim {
class AppointmentItem;
}
namespace quillfare::db {
class Recordset;
}

// The rules that turn one row of table Dienstplan into one appointment:
// subject, times, all-day flag, category. Plain functions on plain values.
namespace quillfare::calendar {

// The columns of a Dienstplan row the exports read.
struct CalendarRow {
    QDate Datum;
    QString Typeac, Dep, Dest, Al, No;
    bool TypeacNull = false; // Typeac holds no value at all, not even the empty text
    basic::Variant DepValue; // Dep as stored, for the duty-period subject's time format
    std::optional<QTime> Off, On;
    // The whole days Off and On carry beside their time of day: -1 for a
    // check-in before midnight, 1 for "24:00" or a time past midnight.
    int OffDay = 0;
    int OnDay = 0;
    QString Crew;
};

// The current row of a recordset on table Dienstplan.
CalendarRow ReadRow(const db::Recordset& rows);

// Where ReadRow finds its columns in a recordset, looked up once for all
// of its rows.
struct CalendarColumns {
    explicit CalendarColumns(const db::Recordset& rows);
    int Datum, Typeac, Dep, Dest, Al, No, Off, On, Crew;
};
CalendarRow ReadRow(const db::Recordset& rows, const CalendarColumns& columns);

// Typeac, a blank and the duty length (On + 1 day - Off, "HH:mm"), and the
// unit, without outer blanks. A row lacking a time has the length 00:00, or
// none with `lengthNeedsBothTimes`.
QString DurationSubject(const CalendarRow& row, const QString& unit, bool lengthNeedsBothTimes = false);

QString SubjectFor(const ExportProfile& profile, const CalendarRow& row, ExportPath path);

struct AppointmentTimes {
    QDateTime Start;
    QDateTime End;
    bool AllDayEvent = false;
};

// Start, end and all-day flag, in the system zone. With `localTimeShift` the
// stored times move by two hours on summer-time days (by the row's own date)
// and one hour on others; a start carried past midnight starts on the next
// day. A row stored 00:00 to 00:00, or without either time, is an all-day
// item on Datum and is not shifted; a row with one time is a zero-length
// item at it. Whole days a stored time carries move the item by as many
// days: a start stored on the day before (a check-in before midnight) starts
// on the evening before Datum, "24:00" at the start of the next day. An end
// without days of its own follows its start (the next day when it is the
// earlier time of day), as does one that would end before the start.
// With `equalTimesEndNextDay` a row whose two times are equal ends a day
// after it starts.
AppointmentTimes TimesFor(const CalendarRow& row, bool localTimeShift, bool equalTimesEndNextDay = false);

// The first entry of `table` that holds for the subject (and the row's
// Typeac); nullptr when none does.
const CategoryEntry* MatchCategory(const CategoryTable& table, const QString& subject, const QString& typeac);

// Everything an appointment of the row gets. A profile whose shift form is
// None ignores `localTimeShift`.
struct AppointmentPlan {
    QString Subject;
    AppointmentTimes Times;
    QString Categories;
    bool AllDayEvent = false; // after the category
    std::optional<int> BusyStatus;
    QString Location;
    QString Body;
    QDate RosterDay;
    // The row's new Crew, to be written back into its row.
    std::optional<QString> RewrittenCrew;
};

AppointmentPlan PlanAppointment(const ExportProfile& profile, const CalendarRow& row, ExportPath path,
                                bool localTimeShift);

// Sets the properties on a new appointment in the order the rules give them.
void FillAppointment(pim::AppointmentItem& item, const AppointmentPlan& plan);

} // namespace quillfare::calendar
