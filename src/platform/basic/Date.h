#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <compare>

// A Basic/Jet date-time value: days since 30 Dec 1899, the fraction of the
// day as the time. Time-only values lie on day 0 (30 Dec 1899); a time that
// carries past midnight keeps its day part (24:00 is 1.0, a check-in before
// midnight of a time-only value lies on day -1). Comparison and ordering are
// those of the serial number, as Jet's are.
//
// Negative serials are encoded as Basic encodes them: the whole part is the
// day, counted down from 30 Dec 1899, and the fraction, whatever its sign,
// is the time of that day. So -1.25 is 29 Dec 1899 06:00 and -0.25 is
// 30 Dec 1899 06:00 (day 0); 23:30 on 29 Dec 1899 is -1.979166... The
// value is therefore not linear below zero: arithmetic on date-times goes
// through DateAdd or ToSeconds/FromSeconds, which work on the time line.
//
// Every conversion between this value and QDate/QTime/QDateTime is here.
// Times are resolved to the second (rounded), as Basic shows them; a time
// that rounds up to midnight belongs to the next day.
namespace quillfare::basic {

struct Date {
    double serial = 0.0;

    constexpr Date() = default;
    constexpr explicit Date(double s) : serial(s) {}

    friend constexpr bool operator==(Date a, Date b) { return a.serial == b.serial; }
    friend constexpr auto operator<=>(Date a, Date b) { return a.serial <=> b.serial; }
};

// Serial of the day 30 Dec 1899 in Julian days.
inline constexpr qint64 kSerialEpochJulianDay = 2415019;

// The date at midnight; an invalid QDate gives serial 0.
inline Date ToDate(const QDate& d)
{
    return d.isValid() ? Date(double(d.toJulianDay() - kSerialEpochJulianDay)) : Date();
}

// The date at the time of day; an invalid date gives day 0, an invalid time
// midnight.
Date ToDate(const QDate& d, const QTime& t);

// A time-only value: the time on day 0 (30 Dec 1899).
Date ToDate(const QTime& t);

// The calendar date and the time of day shown by `dt` (its wall-clock
// reading, whatever its zone); an invalid QDateTime gives serial 0.
Date ToDate(const QDateTime& dt);

// The day part (see above: -0.25 lies on 30 Dec 1899, -1.5 on 29 Dec 1899).
QDate ToQDate(Date d);

// The time of day, to the second.
QTime ToQTime(Date d);

// Day and time as a local wall-clock QDateTime (a time the local zone skips
// at the spring change is resolved as Qt resolves it).
QDateTime ToQDateTime(Date d);

// The value as seconds on the time line since 30 Dec 1899 00:00 (negative
// before it), and back. These make date-time arithmetic linear.
qint64 ToSeconds(Date d);
Date FromSeconds(qint64 seconds);

} // namespace quillfare::basic
