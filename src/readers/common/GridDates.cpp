#include "readers/common/GridDates.h"

#include "platform/basic/Basic.h"
#include "platform/log/Log.h"
#include "readers/common/GridText.h"

namespace quillfare::readers::grid {

using basic::Date;
using basic::Variant;

void DayGridDates::PeriodLineRead()
{
    if (PeriodLineSeen)
        SecondPeriodSeen = true;
    PeriodLineSeen = true;
}

void DayGridDates::DateFromDayNumber(const QString& line, bool listLine)
{
    const QString field = Col(line, 4, 2);
    if (Numeric(field)) {
        basic::ResumeNext([&] {
            const int day = basic::CInt(Variant(field));
            const Date start = Period.RosterPeriodStart, end = Period.RosterPeriodEnd;
            CurrentRosterDate = listLine ? Months.NextInList(day, start, end, PreviousHeaderDate,
                                                             CurrentRosterDate.value_or(start))
                                         : Months.Next(day, start, end, PreviousHeaderDate);
        });
    }
    PreviousHeaderDate = CurrentRosterDate.value_or(Date());
}

void DayGridDates::DayGridHeader(GridImport& io, const char* reader)
{
    if (!Numeric(Col(io.RosterLine, 4, 2))) {
        qCWarning(lcReaders, "%s: a day header without a day number is skipped", reader);
        return;
    }
    DateFromDayNumber(io.RosterLine, false);
    io.NewRow(CurrentRosterDate);
}

void DayGridDates::DateHLine()
{
    if (DayListMode) {
        SecondPeriodSeen = false;
        CurrentRosterDate = Period.RosterPeriodStart;
    }
    if (!SecondPeriodSeen) {
        DayListMode = true;
        CurrentRosterDate = Period.RosterPeriodStart;
        Months.Restart();
    }
}

} // namespace quillfare::readers::grid
