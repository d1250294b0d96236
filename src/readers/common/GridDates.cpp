/*
 * Keeps the date state of the Tyrolean-style printouts, where Period lines, day-grid headers and
 * the "date H" day list all update one DayGridDates. A header's day number becomes a full date by
 * walking the months of the roster period, and that date then dates the rows opened under it. A
 * header whose day cannot be read opens no row.
 */
#include "readers/common/GridDates.h"

#include "platform/basic/Basic.h"
#include "platform/log/Log.h"
#include "readers/common/GridText.h"

namespace quillfare::readers::grid {

using basic::Date;
using basic::Variant;

void DayGridDates::PeriodLineRead()
{
    // Only a second or later Period line sets SecondPeriodSeen; the first one just records that a
    // period was read.
    if (PeriodLineSeen)
        SecondPeriodSeen = true;
    PeriodLineSeen = true;
}

std::optional<Date> DayGridDates::DateFromDayNumber(const QString& line, bool listLine)
{
    const QString field = Col(line, 4, 2);
    std::optional<Date> read;
    if (Numeric(field)) {
        basic::ResumeNext([&] {
            const int day = basic::CInt(Variant(field));
            const Date start = Period.RosterPeriodStart, end = Period.RosterPeriodEnd;
            read = listLine ? Months.NextInList(day, start, end, PreviousHeaderDate, CurrentRosterDate.value_or(start))
                            : Months.Next(day, start, end, PreviousHeaderDate);
        });
    }
    if (read)
        CurrentRosterDate = read;
    // PreviousHeaderDate follows the current date even when this line gave none, and it is an
    // empty Date before any date line.
    PreviousHeaderDate = CurrentRosterDate.value_or(Date());
    return read;
}

void DayGridDates::DayGridHeader(GridImport& io, const char* reader)
{
    OpenDayRow(io, HasDayNumber(io.RosterLine) ? DateFromDayNumber(io.RosterLine, false) : std::nullopt, reader);
}

bool HasDayNumber(const QString& line)
{
    return Numeric(Col(line, 4, 2));
}

void OpenDayRow(GridImport& io, const std::optional<Date>& date, const char* reader)
{
    if (!date) {
        qCWarning(lcReaders, "%s: a day header without a readable day is skipped", reader);
        io.ReleaseRow();
        return;
    }
    io.NewRow(date);
}

void DayGridDates::DateHLine()
{
    // A "date H" met in list mode clears the second-period stop, so the list restarts at the
    // period's first day even after a later Period line.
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
