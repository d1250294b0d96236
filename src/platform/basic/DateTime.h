#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"

#include <QDate>
#include <QLocale>
#include <QString>

// Basic's date and time functions on the Date serial (Date.h). Results
// outside the years 100 to 9999 raise BasicError (InvalidProcedureCall);
// texts that are no date raise TypeMismatch, Null InvalidUseOfNull.
namespace quillfare::basic {

// Day of the week numbering of Weekday: vbSunday (1) to vbSaturday (7).
enum VbDayOfWeek {
    vbSunday = 1,
    vbMonday,
    vbTuesday,
    vbWednesday,
    vbThursday,
    vbFriday,
    vbSaturday,
};

// The date with calendar carry: month 0 is December of the year before,
// month 13 January of the year after, day 0 the last day of the month
// before, and a day beyond the month's end runs into the next month
// (DateSerial(2008, 2, 30) is 1 Mar 2008). A year of 0 to 99 is 2000 to
// 2099: this program reads every two-digit year as 20yy.
Date DateSerial(int year, int month, int day);

// The time with carry, as a time-only value on day 0: 75 minutes are an hour
// and 15 minutes, 24:00 is one day (serial 1.0), a negative total lies on
// the days before 30 Dec 1899.
Date TimeSerial(int hours, int minutes, int seconds);

// Adds `number` intervals: "yyyy" years, "q" quarters, "m" months (a day
// beyond the new month's end becomes its last day), "y", "d", "w" days,
// "ww" weeks, "h" hours, "n" minutes, "s" seconds. Hours, minutes and
// seconds move along the time line, so 00:30 minus 60 minutes is 23:30 of
// the day before (29 Dec 1899 for a time-only value).
Date DateAdd(const QString& interval, qint64 number, Date date);

// The number of interval boundaries from `d1` to `d2` (negative when `d2` is
// earlier): "yyyy", "q", "m" count calendar years, quarters and months;
// "y" and "d" midnights; "w" whole weeks of days; "ww" Sundays; "h", "n"
// hour and minute boundaries; "s" seconds.
qint64 DateDiff(const QString& interval, Date d1, Date d2);

// 1 to 7, counted from `firstDayOfWeek`.
int Weekday(Date d, VbDayOfWeek firstDayOfWeek = vbSunday);

int Day(Date d);
int Month(Date d);
int Year(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);

// Whether the value is a date or a text that reads as one. The text forms:
// a date in the system short date form's order of day, month and year
// (separated by ".", "/" or "-"; two-digit years are 20yy), or year first
// with four digits (2008-03-01); a time "h:mm" or "h:mm:ss" (hours 0 to 23,
// or 1 to 12 followed by AM or PM); or a date, blanks and a time. Hours of
// 24 and more are no time ("24:00" is no date; the carry belongs to
// TimeSerial). Numbers are not dates.
bool IsDate(const Variant& v);

// The value as a Date: dates as they are, numbers as serials, Booleans -1
// or 0, texts of the forms of IsDate (a time alone lies on day 0).
Date CDate(const Variant& v);

// Only the date part (midnight) / only the time of day (on day 0) of what
// CDate reads.
Date DateValue(const Variant& v);
Date TimeValue(const Variant& v);

// The "system short date form", the one used by messages and calendar
// filters: the short date format of the system locale with the year widened
// to four digits (de_DE "01.03.2008", en_US "3/1/2008").
QString ShortDateFormat(const QDate& d);

// The locale of the short date form (the system locale unless a test has
// set one). setShortDateLocale is the test hook; resetShortDateLocale goes
// back to the system locale.
QLocale ShortDateLocale();
void setShortDateLocale(const QLocale& locale);
void resetShortDateLocale();

} // namespace quillfare::basic
