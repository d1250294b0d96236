/*
 * Reads a roster "Period" line into a RosterPeriod and gives each date line of a walk its month.
 * ParsePeriodMonths and ReadPeriodDates fill the period; the months must be read first, because
 * the dates are built from the months already stored in it. MonthRuleDate picks the month from a
 * MonthState that only moves forward. MonthWalk keeps that state, the last header it dated and the
 * list's end-month flag between calls, and Advance moves the state on while the rule's date falls
 * behind the last header. Restart must be called at the start of each walk so that dating begins
 * again in the start month.
 */
#include "readers/common/MonthWalk.h"

#include "platform/basic/Basic.h"
#include "platform/basic/DateTime.h"
#include "readers/common/GridText.h"

namespace quillfare::readers::grid {

using basic::Date;

namespace {

// The month distance is taken modulo 12 so it counts across the year end. November to January
// gives (1 - 11 + 12) % 12 = 2, so three months. February to March gives 1, and a period within a
// single month gives 0.
bool IsThreeMonthPeriod(Date start, Date end)
{
    return (basic::Month(end) - basic::Month(start) + 12) % 12 == 2;
}

// Day `day` in the month that `state` names: the start's, the one before the
// end's, or the end's; a day beyond the month's length runs into the next.
Date DateInMonth(MonthState state, int day, Date start, Date end)
{
    switch (state) {
    case MonthState::Start:
        return basic::DateSerial(basic::Year(start), basic::Month(start), day);
    case MonthState::Middle:
        // Month 0 carries into December of the year before.
        return basic::DateSerial(basic::Year(end), basic::Month(end) - 1, day);
    case MonthState::End:
        // End leaves the switch and takes the shared return below, which also serves any other
        // value.
        break;
    }
    return basic::DateSerial(basic::Year(end), basic::Month(end), day);
}

} // namespace

void ParsePeriodMonths(const QString& line, std::int16_t& StartMonth, std::int16_t& EndMonth,
                       const PeriodLayout& layout)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // With the default layout the columns are counted on the compacted line. "Period: 26Feb08 -
    // 25Mar08" becomes "Period:26Feb08-25Mar08", where column 8 holds the start day "26", column
    // 10 "Feb", column 13 "08" and column 18 "Mar".
    const QString l = layout.blankFree ? Compacted(line) : line;
    const QString start = Col(l, layout.startMonth, 3);
    const QString end = Col(l, layout.endMonth, 3);
    // A three-letter text can equal at most one month name. A text that matches none of them
    // leaves the caller's month untouched.
    for (int i = 0; i < 12; ++i) {
        if (start == QLatin1String(months[i]))
            StartMonth = std::int16_t(i + 1);
        if (end == QLatin1String(months[i]))
            EndMonth = std::int16_t(i + 1);
    }
    // "Mrz" is tested after the twelve English names, and only when the layout asks for it.
    if (layout.mrz) {
        if (start == QLatin1String("Mrz"))
            StartMonth = 3;
        if (end == QLatin1String("Mrz"))
            EndMonth = 3;
    }
}

void ReadPeriodLine(const QString& line, RosterPeriod& period, const PeriodLayout& layout)
{
    // The months go first: ReadPeriodDates builds both dates from period.StartMonth and
    // period.EndMonth.
    ParsePeriodMonths(line, period.StartMonth, period.EndMonth, layout);
    ReadPeriodDates(line, period, layout);
}

void ReadPeriodDates(const QString& line, RosterPeriod& period, const PeriodLayout& layout)
{
    const QString l = layout.blankFree ? Compacted(line) : line;
    // Each date on its own: a field that is no number leaves that date as it was.
    basic::ResumeNext([&] {
        period.RosterPeriodStart = basic::DateSerial(basic::CInt(basic::Variant(Col(l, layout.startYear, 2))),
                                                     period.StartMonth,
                                                     basic::CInt(basic::Variant(Col(l, layout.startDay, 2))));
    });
    basic::ResumeNext([&] {
        period.RosterPeriodEnd = basic::DateSerial(basic::CInt(basic::Variant(Col(l, layout.endYear, 2))),
                                                   period.EndMonth, basic::CInt(basic::Variant(Col(l, layout.endDay, 2))));
    });
}

Date TakePeriodLine(QString& line, RosterPeriod& period)
{
    // The caller's line itself loses its blanks, so later steps see the compacted form.
    // ReadPeriodLine's default layout compacts it again, which changes nothing.
    line.remove(QLatin1Char(' '));
    ReadPeriodLine(line, period);
    return period.RosterPeriodStart;
}

Date MonthRuleDate(int day, Date start, Date end, MonthState& state, Date previous, std::optional<Date> listCurrent,
                   bool* endMonthReached)
{
    // Whether the period spans three months decides whether leaving the start month leads to the
    // middle month or straight to the end month.
    const bool threeMonths = IsThreeMonthPeriod(start, end);
    if (state == MonthState::Start) {
        const Date inStartMonth = DateInMonth(MonthState::Start, day, start, end);
        // The start month holds only while the day number is at least the period's first day. For
        // a list line it also needs the list's current date to be no later than that date. In the
        // period 26Feb–25Mar, day 28 gives 28 Feb; day 3 is below 26, so a two-month period turns
        // to End and gives 3 Mar.
        if (day >= basic::Day(start) && (!listCurrent || *listCurrent <= inStartMonth))
            return inStartMonth;
        // Once left, the start month is not re-entered until Restart or a fresh state.
        state = threeMonths ? MonthState::Middle : MonthState::End;
        return DateInMonth(state, day, start, end);
    }
    // In the middle month until the day number stops rising: then the month has turned.
    if (state == MonthState::Middle && threeMonths) {
        const Date inMiddleMonth = DateInMonth(MonthState::Middle, day, start, end);
        // Take the period 26Nov–25Jan with a previous line of 30 Dec. Day 31 gives 31 Dec and
        // stays in the middle month; day 1 is not above 30, so the month has turned.
        if (basic::Day(inMiddleMonth) > basic::Day(previous) && !(endMonthReached && *endMonthReached))
            return inMiddleMonth;
        // In the list form the state stays Middle and only the flag records the turn. Every later
        // call of the list then fails the test above and lands here, giving end-month dates.
        if (endMonthReached) {
            *endMonthReached = true;
            return DateInMonth(MonthState::End, day, start, end);
        }
    }
    // Reached for a two-month period, for a walk already in End, and for the middle month when
    // there is no list flag; the state settles on End.
    state = MonthState::End;
    return DateInMonth(MonthState::End, day, start, end);
}

void MonthWalk::Restart()
{
    state_ = MonthState::Start;
    lastHeader_.reset();
    endMonthReached_ = false;
}

Date MonthWalk::Next(int day, Date start, Date end, Date previous, std::optional<Date> listCurrent)
{
    return Advance(day, start, end, previous, listCurrent, nullptr);
}

// The member flag is passed in, so the end month a list has reached holds across its lines until
// Restart.
Date MonthWalk::NextInList(int day, Date start, Date end, Date previous, Date listCurrent)
{
    return Advance(day, start, end, previous, listCurrent, &endMonthReached_);
}

Date MonthWalk::Advance(int day, Date start, Date end, Date previous, std::optional<Date> listCurrent,
                        bool* endMonthReached)
{
    // The rule works on a local copy of the state, which is written back only once the date is
    // settled.
    MonthState state = state_;
    Date date = MonthRuleDate(day, start, end, state, previous, listCurrent, endMonthReached);
    // A list in the end month already dates every day there.
    while (lastHeader_ && date < *lastHeader_ && state != MonthState::End &&
           !(endMonthReached && *endMonthReached)) {
        // The list form leaves the middle month by setting its flag, as MonthRuleDate does, rather
        // than by changing the state.
        if (endMonthReached && state == MonthState::Middle) {
            *endMonthReached = true;
            date = DateInMonth(MonthState::End, day, start, end);
            break;
        }
        state = state == MonthState::Start && IsThreeMonthPeriod(start, end) ? MonthState::Middle : MonthState::End;
        date = DateInMonth(state, day, start, end);
    }
    state_ = state;
    lastHeader_ = date;
    return date;
}

Date MonthWalk::Next(int day, const RosterPeriod& period)
{
    // The previous date is the walk's own last header, or the empty Date when there is none yet.
    // No list date is passed.
    return Next(day, period.RosterPeriodStart, period.RosterPeriodEnd, lastHeader_.value_or(Date()));
}

} // namespace quillfare::readers::grid
