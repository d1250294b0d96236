#include "readers/common/MonthWalk.h"

#include "platform/basic/DateTime.h"

namespace quillfare::readers::grid {

using basic::Date;

namespace {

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
        break;
    }
    return basic::DateSerial(basic::Year(end), basic::Month(end), day);
}

} // namespace

Date MonthRuleDate(int day, Date start, Date end, MonthState& state, Date previous, std::optional<Date> listCurrent)
{
    const bool threeMonths = IsThreeMonthPeriod(start, end);
    if (state == MonthState::Start) {
        const Date inStartMonth = DateInMonth(MonthState::Start, day, start, end);
        if (day >= basic::Day(start) && (!listCurrent || *listCurrent <= inStartMonth))
            return inStartMonth;
        state = threeMonths ? MonthState::Middle : MonthState::End;
        return DateInMonth(state, day, start, end);
    }
    // In the middle month until the day number stops rising: then the month has turned.
    if (state == MonthState::Middle && threeMonths) {
        const Date inMiddleMonth = DateInMonth(MonthState::Middle, day, start, end);
        if (basic::Day(inMiddleMonth) > basic::Day(previous))
            return inMiddleMonth;
    }
    state = MonthState::End;
    return DateInMonth(MonthState::End, day, start, end);
}

void MonthWalk::Restart()
{
    state_ = MonthState::Start;
    lastHeader_.reset();
}

Date MonthWalk::Next(int day, Date start, Date end, Date previous, std::optional<Date> listCurrent)
{
    MonthState state = state_;
    Date date = MonthRuleDate(day, start, end, state, previous, listCurrent);
    while (lastHeader_ && date < *lastHeader_ && state != MonthState::End) {
        state = state == MonthState::Start && IsThreeMonthPeriod(start, end) ? MonthState::Middle : MonthState::End;
        date = DateInMonth(state, day, start, end);
    }
    state_ = state;
    lastHeader_ = date;
    return date;
}

} // namespace quillfare::readers::grid
