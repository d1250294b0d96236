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

QDate Today()
{
    return Now().date();
}

QTimeZone SystemZone()
{
    return zoneOverridden ? zoneOverride : QTimeZone::systemTimeZone();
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
