#pragma once

#include <QDate>
#include <QTimeZone>

// The summer-time window that the calendar exports' local-time shift uses.
namespace quillfare::modSommerzeit {

// First summer-time day and first day after summer time, as last computed.
// Both start as 30 Dec 1899. A day d is in the window when
// DstBegin <= d < DstEnd; where summer time begins after it ends (southern
// zones) no day is.
extern QDate DstBegin;
extern QDate DstEnd;

// A transition rule as Windows time-zone information gives it: month 1-12,
// weekday 0 (Sunday) to 6, week 1-4 for the first to fourth such weekday of
// the month, 5 for the last; any other week means "no transition".
struct TransitionRule {
    int month = 0;
    int weekday = 0;
    int week = 0;
};

// The day of the transition in `year`; 30 Dec 1899 for a rule without one.
QDate DstTransitionDate(const TransitionRule& rule, int year);

struct DstWindow {
    QDate begin;
    QDate end;
};

// The window of `year` in `zone`, from the zone's own transitions. A zone
// without summer time in that year gives 30 Dec of that year for both.
DstWindow DstWindowFor(const QTimeZone& zone, int year);

// Sets DstBegin and DstEnd for the current year of the system zone.
void ComputeDstDates();

// Whether summer time is in force on `day` in the system zone, decided by
// that day's own rules (not the current year's window).
bool IsSummerTimeDay(const QDate& day);

} // namespace quillfare::modSommerzeit
