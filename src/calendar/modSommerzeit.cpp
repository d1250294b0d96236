#include "calendar/modSommerzeit.h"

#include "platform/sysinfo/Clock.h"

#include <algorithm>

namespace quillfare::modSommerzeit {

QDate DstBegin(1899, 12, 30);
QDate DstEnd(1899, 12, 30);

namespace {
int basicWeekday(const QDate& d)
{
    return d.dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7; Basic rule: Sunday 0
}
} // namespace

QDate DstTransitionDate(const TransitionRule& rule, int year)
{
    if (rule.month < 1 || rule.month > 12 || rule.weekday < 0 || rule.weekday > 6)
        return QDate(1899, 12, 30);
    if (rule.week >= 1 && rule.week <= 4) {
        const QDate first(year, rule.month, 1);
        const int w = basicWeekday(first);
        return first.addDays((rule.weekday - w + 7) % 7 + 7 * (rule.week - 1));
    }
    if (rule.week == 5) {
        const QDate last = QDate(year, rule.month, 1).addMonths(1).addDays(-1);
        const int w = basicWeekday(last);
        return last.addDays(-((w - rule.weekday + 7) % 7));
    }
    return QDate(1899, 12, 30);
}

namespace {

// The UTC offsets `zone` uses during `year`, as far as summer time goes.
// Summer time is the higher offset of a year that has daylight saving at
// all. The zone's own daylight flag cannot say it alone: some zones (Europe/
// Dublin) keep their summer offset as standard time and flag the winter
// offset as daylight time (negative DST).
struct YearOffsets {
    bool hasDaylight = false;
    int lowest = 0;
};

YearOffsets yearOffsets(const QTimeZone& zone, int year)
{
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    YearOffsets y;
    y.lowest = zone.offsetFromUtc(from);
    y.hasDaylight = zone.isDaylightTime(from);
    for (const auto& t : zone.transitions(from, to)) {
        if (t.atUtc < from || t.atUtc >= to)
            continue;
        y.lowest = std::min(y.lowest, t.offsetFromUtc);
        y.hasDaylight = y.hasDaylight || t.daylightTimeOffset != 0;
    }
    return y;
}

} // namespace

DstWindow DstWindowFor(const QTimeZone& zone, int year)
{
    // Without summer time the zero date's day and month are read back in the
    // current year.
    const DstWindow none{QDate(year, 12, 30), QDate(year, 12, 30)};
    if (!zone.isValid() || !zone.hasTransitions())
        return none;
    const YearOffsets y = yearOffsets(zone, year);
    if (!y.hasDaylight)
        return none;
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    DstWindow window = none;
    bool haveBegin = false;
    bool haveEnd = false;
    for (const auto& t : zone.transitions(from, to)) {
        if (t.atUtc < from || t.atUtc >= to)
            continue;
        const int offsetBefore = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        const bool summerBefore = offsetBefore > y.lowest;
        const bool summerAfter = t.offsetFromUtc > y.lowest;
        // The wall-clock day on which the clocks change, read before the change.
        const QDate day = t.atUtc.addSecs(offsetBefore).date();
        if (summerAfter && !summerBefore && !haveBegin) {
            window.begin = day;
            haveBegin = true;
        } else if (!summerAfter && summerBefore && !haveEnd) {
            window.end = day;
            haveEnd = true;
        }
    }
    if (!haveBegin || !haveEnd)
        return none;
    return window;
}

void ComputeDstDates()
{
    // A zone that cannot be read leaves the last dates in force.
    const QTimeZone zone = clock::SystemZone();
    if (!zone.isValid())
        return;
    const DstWindow w = DstWindowFor(zone, clock::Today().year());
    if (w.begin.isValid() && w.end.isValid()) {
        DstBegin = w.begin;
        DstEnd = w.end;
    }
}

bool IsSummerTimeDay(const QDate& day)
{
    const QTimeZone zone = clock::SystemZone();
    if (!zone.isValid() || !day.isValid())
        return false;
    // Noon: after a spring change, before an autumn change; so the day the
    // summer time begins counts as a summer day and the day it ends does not.
    const YearOffsets y = yearOffsets(zone, day.year());
    return y.hasDaylight && zone.offsetFromUtc(QDateTime(day, QTime(12, 0), zone)) > y.lowest;
}

} // namespace quillfare::modSommerzeit
