// Period line, day headers, "date H" and weekday lines, legend day lines and
// the month state.
#include "airlines/tyr/modTYR.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"

namespace quillfare::airlines::tyr {

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

void ParsePeriodMonths(QString& RosterLine, std::int16_t& StartMonth, std::int16_t& EndMonth)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    RosterLine.remove(QLatin1Char(' '));
    const QString start = Col(RosterLine, 10, 3);
    const QString end = Col(RosterLine, 18, 3);
    for (int i = 0; i < 12; ++i) {
        if (start == QLatin1String(months[i]))
            StartMonth = std::int16_t(i + 1);
        if (end == QLatin1String(months[i]))
            EndMonth = std::int16_t(i + 1);
    }
}

void TyrReader::PeriodLine(GridImport& io)
{
    if (s_.PeriodLineSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodLineSeen = true;
    ParsePeriodMonths(io.RosterLine, s_.StartMonth, s_.EndMonth);
    const QString& L = io.RosterLine;
    // Each date on its own: a field that is no number leaves that date as it was.
    basic::ResumeNext([&] {
        s_.RosterPeriodStart = basic::DateSerial(basic::CInt(Variant(Col(L, 13, 2))), s_.StartMonth,
                                                 basic::CInt(Variant(Col(L, 8, 2))));
    });
    s_.CurrentRosterDate = s_.RosterPeriodStart;
    basic::ResumeNext([&] {
        s_.RosterPeriodEnd = basic::DateSerial(basic::CInt(Variant(Col(L, 21, 2))), s_.EndMonth,
                                               basic::CInt(Variant(Col(L, 16, 2))));
    });
}

// Columns 4-5 hold the day number; a line without one keeps the date.
void TyrReader::SetDateFromDayNumber(const QString& line, bool weekdayLine)
{
    const QString field = Col(line, 4, 2);
    if (Numeric(field)) {
        basic::ResumeNext([&] {
            s_.CurrentRosterDate = s_.Months.Next(basic::CInt(Variant(field)), s_.RosterPeriodStart,
                                                  s_.RosterPeriodEnd, s_.PreviousRosterDate,
                                                  weekdayLine ? s_.CurrentRosterDate : std::nullopt);
        });
    }
    s_.PreviousRosterDate = s_.CurrentRosterDate.value_or(Date());
}

bool TyrReader::IsDayHeader(const QString& L) const
{
    return BeginsWithWeekday(L) && From(L, 6).isEmpty() && !s_.SecondPeriodSeen && s_.LegendDays != LegendDayMode::Legend;
}

void TyrReader::DayHeader(GridImport& io)
{
    // The day row stays open for the duty-list and time lines below it.
    io.NewRow();
    SetDateFromDayNumber(io.RosterLine, false);
    SetDatum(io);
}

void TyrReader::DateHLine()
{
    if (s_.DateLines == DateLineMode::AfterDateH) {
        s_.SecondPeriodSeen = false;
        s_.CurrentRosterDate = s_.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.DateLines = DateLineMode::AfterDateH;
        s_.CurrentRosterDate = s_.RosterPeriodStart;
        s_.Months.Restart();
    }
}

bool TyrReader::IsWeekdayLine(const QString& L) const
{
    return BeginsWithWeekday(L) && Col(L, 6, 20) != QLatin1String(" ") && s_.DateLines == DateLineMode::AfterDateH &&
           !s_.SecondPeriodSeen && Col(L, 3, 1) != QLatin1String(" ") && Col(L, 4, 1) != QLatin1String(" ");
}

void TyrReader::WeekdayLine(GridImport& io)
{
    SetDateFromDayNumber(io.RosterLine, true);
}

bool TyrReader::IsLegendDayLine(const QString& L) const
{
    return Numeric(Col(L, 4, 2)) && !Numeric(Col(L, 1, 3)) && !Col(L, 6, 20).isEmpty() && s_.LegendDays == LegendDayMode::Legend &&
           Col(L, 3, 1) != QLatin1String(" ") && Col(L, 4, 1) != QLatin1String(" ");
}

void TyrReader::LegendDayLine(GridImport& io)
{
    SetDateFromDayNumber(io.RosterLine, false);
}

} // namespace quillfare::airlines::tyr
