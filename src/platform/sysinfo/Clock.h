#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

// The program's idea of "now" and of the system time zone. Everything that
// depends on the current date or the zone's rules asks here, so that tests
// can pin both.
namespace quillfare::clock {

QDateTime Now(); // local wall-clock time
// The same instant in UTC, without the local conversion that Now() pays for.
QDateTime NowUtc();
QDate Today();
QTimeZone SystemZone();

// Test hooks: a fixed "now" (local time) and a zone; an invalid value clears.
void setNowOverride(const QDateTime& now);
void setZoneOverride(const QTimeZone& zone);

} // namespace quillfare::clock
