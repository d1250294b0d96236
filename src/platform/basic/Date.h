#pragma once

#include <QDate>
#include <QTime>

#include <cmath>
#include <compare>

// A Basic/Jet date-time value: days since 30 Dec 1899, the fraction of the
// day as the time. Time-only values lie on day 0 (30 Dec 1899); a time that
// carries past midnight keeps its day part (24:00 is 1.0, a check-in before
// midnight of a time-only value is negative). Comparison and ordering are
// those of the serial number, as Jet's are.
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

// The day part of a serial (negative serials count down from 30 Dec 1899, as
// in Basic: -0.25 is 30 Dec 1899 minus 6 hours, whose day part is day 0).
inline QDate ToQDate(Date d)
{
    return QDate::fromJulianDay(qint64(std::trunc(d.serial)) + kSerialEpochJulianDay);
}

} // namespace quillfare::basic
