/*
 * Converts between the Date serial and Qt's date and time types through whole seconds on the time
 * line. ToSeconds reads Basic's encoding of negative serials, FromSeconds writes it, and every Qt
 * conversion passes through them, so negative days and rounding to the second are handled in one
 * place.
 */
#include "platform/basic/Date.h"

#include <algorithm>
#include <cmath>

#include "platform/basic/DateArith_p.h"

namespace quillfare::basic {

namespace {
using detail::floorDiv;
using detail::kSecondsPerDay;
} // namespace

qint64 ToSeconds(Date d)
{
    // NaN and infinities read as 30 Dec 1899 00:00.
    if (!std::isfinite(d.serial))
        return 0;
    // Far beyond the years Basic allows (100 to 9999); keeps the arithmetic
    // below in range for any serial.
    constexpr double kLimit = 1e8;
    // Trace for -1.25: day is -1 and fraction 0.25, so -86400 + 21600 = -64800, which is 29 Dec
    // 1899 06:00; a fraction that rounds to 86400 seconds lands on the next day.
    const double day = std::trunc(std::clamp(d.serial, -kLimit, kLimit));
    const double fraction = std::fabs(std::clamp(d.serial, -kLimit, kLimit) - day);
    return qint64(day) * kSecondsPerDay + qint64(std::llround(fraction * double(kSecondsPerDay)));
}

Date FromSeconds(qint64 seconds)
{
    const qint64 day = floorDiv(seconds, kSecondsPerDay);
    const double fraction = double(seconds - day * kSecondsPerDay) / double(kSecondsPerDay);
    // The reverse: -64800 gives day -1, fraction 0.25 and serial -1.25; a day of 0 or more gets
    // day plus fraction, so 30 Dec 1899 06:00 comes back as 0.25, never -0.25.
    return Date(day >= 0 ? double(day) + fraction : double(day) - fraction);
}

Date ToDate(const QDate& d, const QTime& t)
{
    const qint64 day = d.isValid() ? d.toJulianDay() - kSerialEpochJulianDay : 0;
    // Milliseconds are dropped, not rounded.
    const qint64 secs = t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0;
    return FromSeconds(day * kSecondsPerDay + secs);
}

Date ToDate(const QTime& t)
{
    return ToDate(QDate(1899, 12, 30), t);
}

Date ToDate(const QDateTime& dt)
{
    return dt.isValid() ? ToDate(dt.date(), dt.time()) : Date();
}

QDate ToQDate(Date d)
{
    return QDate::fromJulianDay(floorDiv(ToSeconds(d), kSecondsPerDay) + kSerialEpochJulianDay);
}

QTime ToQTime(Date d)
{
    const qint64 s = ToSeconds(d);
    return QTime::fromMSecsSinceStartOfDay(int(s - floorDiv(s, kSecondsPerDay) * kSecondsPerDay) * 1000);
}

QDateTime ToQDateTime(Date d)
{
    return QDateTime(ToQDate(d), ToQTime(d), Qt::LocalTime);
}

} // namespace quillfare::basic
