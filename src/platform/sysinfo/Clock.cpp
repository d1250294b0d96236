#include "platform/sysinfo/Clock.h"

namespace quillfare::clock {
namespace {
QDateTime nowOverride;
QTimeZone zoneOverride;
bool zoneOverridden = false;
} // namespace

QDateTime Now()
{
    if (nowOverride.isValid())
        return nowOverride;
    return QDateTime::currentDateTime().toTimeZone(SystemZone());
}

QDateTime NowUtc()
{
    if (nowOverride.isValid())
        return nowOverride.toUTC();
    return QDateTime::currentDateTimeUtc();
}

QDate Today()
{
    return Now().date();
}

QTimeZone SystemZone()
{
    if (zoneOverridden)
        return zoneOverride;
    // Building the system zone reads the zone database each time; the zone
    // does not change while the program runs.
    static const QTimeZone system = QTimeZone::systemTimeZone();
    return system;
}

void setNowOverride(const QDateTime& now)
{
    nowOverride = now;
}

void setZoneOverride(const QTimeZone& zone)
{
    zoneOverride = zone;
    zoneOverridden = zone.isValid();
}

} // namespace quillfare::clock
