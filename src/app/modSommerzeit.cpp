#include "app/modSommerzeit.h"

#include "platform/sysinfo/Clock.h"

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

DstWindow DstWindowFor(const QTimeZone& zone, int year)
{
    // Without summer time the zero date's day and month are read back in the
    // current year.
    DstWindow window{QDate(year, 12, 30), QDate(year, 12, 30)};
    if (!zone.isValid() || !zone.hasTransitions())
        return window;
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    bool haveBegin = false;
    bool haveEnd = false;
    for (const auto& t : zone.transitions(from, to)) {
        if (t.atUtc < from || t.atUtc >= to)
            continue;
        const auto prev = zone.previousTransition(t.atUtc);
        const int offsetBefore = prev.atUtc.isValid() ? prev.offsetFromUtc : t.standardTimeOffset;
        const bool daylightBefore = prev.atUtc.isValid() && prev.daylightTimeOffset != 0;
        // The wall-clock day on which the clocks change, read before the change.
        const QDate day = t.atUtc.addSecs(offsetBefore).date();
        if (t.daylightTimeOffset != 0 && !daylightBefore && !haveBegin) {
            window.begin = day;
            haveBegin = true;
        } else if (t.daylightTimeOffset == 0 && daylightBefore && !haveEnd) {
            window.end = day;
            haveEnd = true;
        }
    }
    if (!haveBegin || !haveEnd)
        return DstWindow{QDate(year, 12, 30), QDate(year, 12, 30)};
    return window;
}

void ComputeDstDates()
{
    const DstWindow w = DstWindowFor(clock::SystemZone(), clock::Today().year());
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
    return zone.isDaylightTime(QDateTime(day, QTime(12, 0), zone));
}

} // namespace quillfare::modSommerzeit
