// Period line, the three forms of day header ("Mon05" alone in the grid, at
// the head of a list line after "date H", at the head of a legend day after
// "Flight time") and the month walk.
#include "airlines/rus/modRUS.h"

#include "platform/basic/Basic.h"
#include "platform/log/Log.h"
#include "readers/common/GridText.h"

namespace quillfare::airlines::rus {

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

void RusReader::PeriodLine(const QString& line)
{
    if (s_.PeriodLineSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodLineSeen = true;
    // Read as printed; the roster date is left to the day headers.
    ReadPeriodLine(line, s_.Period, PeriodLayout{false, 9, 11, 14, 19, 21, 24});
    s_.Months.Restart();
    s_.DayUnread = false;
}

// Columns 4-5 hold the day number. One that does not read dates nothing: the
// lines after it wait for the next date instead of joining the day before.
void RusReader::SetDateFromDayNumber(const QString& line, bool listForm)
{
    const QString field = Col(line, 4, 2);
    std::optional<Date> date;
    if (Numeric(field)) {
        basic::ResumeNext([&] {
            date = s_.Months.Next(basic::CInt(Variant(field)), s_.Period.RosterPeriodStart, s_.Period.RosterPeriodEnd,
                                  s_.LastHeaderDate, listForm ? s_.CurrentRosterDate : std::nullopt);
        });
    }
    s_.DayUnread = !date;
    if (!date) {
        qCWarning(lcAirlines, "Cirrus roster: a day header without a day number is skipped: %s", qPrintable(line));
        return;
    }
    s_.CurrentRosterDate = date;
    s_.LastHeaderDate = *date;
}

bool RusReader::IsDayHeaderAlone(const QString& L) const
{
    return BeginsWithWeekday(L) && Col(L, 6, 20).isEmpty() && s_.LegendDays != LegendDayMode::Legend &&
           !s_.SecondPeriodSeen;
}

void RusReader::DayHeaderAlone(GridImport& io)
{
    SetDateFromDayNumber(io.RosterLine, false);
    if (s_.DayUnread)
        return;
    // The day row stays open for the duty-list and time lines below it.
    io.NewRow(s_.CurrentRosterDate);
}

void RusReader::DateHLine()
{
    if (s_.DateLines == DateListMode::AfterDateH) {
        s_.SecondPeriodSeen = false;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.DateLines = DateListMode::AfterDateH;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
        s_.Months.Restart();
        s_.DayUnread = false;
    }
}

bool RusReader::IsListHeader(const QString& L) const
{
    return BeginsWithWeekday(L) && Col(L, 6, 20) != QLatin1String(" ") && s_.DateLines == DateListMode::AfterDateH &&
           !s_.SecondPeriodSeen && Col(L, 3, 1) != QLatin1String(" ") && Col(L, 4, 1) != QLatin1String(" ");
}

bool RusReader::IsLegendDayHeader(const QString& L) const
{
    return DayNumberColumns(L) && !Col(L, 6, 20).isEmpty() &&
           s_.LegendDays == LegendDayMode::Legend && Col(L, 3, 1) != QLatin1String(" ") &&
           Col(L, 4, 1) != QLatin1String(" ");
}

} // namespace quillfare::airlines::rus
