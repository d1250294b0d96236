// Period line, day headers, "date H" and weekday lines, legend day lines and
// the month state.
#include "airlines/tyr/modTYR.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridDates.h"
#include "readers/common/GridText.h"

namespace quillfare::airlines::tyr {

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

void TyrReader::PeriodLine(GridImport& io)
{
    if (s_.PeriodLineSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodLineSeen = true;
    // The Tyrolean steps after this one see the "Period" line without its blanks.
    s_.CurrentRosterDate = TakePeriodLine(io.RosterLine, s_.Period);
}

// Columns 4-5 hold the day number; a line without one keeps the date.
std::optional<Date> TyrReader::SetDateFromDayNumber(const QString& line, bool weekdayLine)
{
    const QString field = Col(line, 4, 2);
    std::optional<Date> read;
    if (Numeric(field)) {
        basic::ResumeNext([&] {
            read = s_.Months.Next(basic::CInt(Variant(field)), s_.Period.RosterPeriodStart, s_.Period.RosterPeriodEnd,
                                  s_.PreviousRosterDate, weekdayLine ? s_.CurrentRosterDate : std::nullopt);
        });
    }
    if (read)
        s_.CurrentRosterDate = read;
    s_.PreviousRosterDate = s_.CurrentRosterDate.value_or(Date());
    return read;
}

bool TyrReader::IsDayHeader(const QString& L) const
{
    return BeginsWithWeekday(L) && From(L, 6).isEmpty() && !s_.SecondPeriodSeen && s_.LegendDays != LegendDayMode::Legend;
}

void TyrReader::DayHeader(GridImport& io)
{
    // The date first: the day row stays open for the duty-list and time lines
    // below it, and a header whose day cannot be read opens none.
    OpenDayRow(io, HasDayNumber(io.RosterLine) ? SetDateFromDayNumber(io.RosterLine, false) : std::nullopt,
               "ReadTyrRoster");
}

void TyrReader::DateHLine()
{
    if (s_.DateLines == DateLineMode::AfterDateH) {
        s_.SecondPeriodSeen = false;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.DateLines = DateLineMode::AfterDateH;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
        s_.Months.Restart();
    }
}

bool TyrReader::IsWeekdayLine(const QString& L) const
{
    return IsDayListHeader(L) && s_.DateLines == DateLineMode::AfterDateH && !s_.SecondPeriodSeen;
}

void TyrReader::WeekdayLine(GridImport& io)
{
    SetDateFromDayNumber(io.RosterLine, true);
}

bool TyrReader::IsLegendDayLine(const QString& L) const
{
    return IsLegendDayHeader(L) && s_.LegendDays == LegendDayMode::Legend;
}

void TyrReader::LegendDayLine(GridImport& io)
{
    SetDateFromDayNumber(io.RosterLine, false);
}

} // namespace quillfare::airlines::tyr
