// The "Period" line, the day headers of the grid, the "date H" hotel list,
// the event headers of the legend, and the duty list under the day headers.
#include "airlines/gwi/modGWI.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::gwi {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// The day number of a day line (columns 4-5).
int DayNumber(const QString& line)
{
    return basic::CInt(Variant(Col(line, 4, 2)));
}

// Columns 3 and 4 of a dated line of the hotel list or the legend hold no blank.
bool DatedLineColumns(const QString& line)
{
    return !BlankAt(line, 3) && !BlankAt(line, 4);
}

} // namespace

void GwiReader::PeriodLine(const QString& line)
{
    if (s_.PeriodLineSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodLineSeen = true;
    ReadPeriodLine(line, s_.Period);
}

void GwiReader::GridDayHeader(GridImport& io)
{
    // The date first: a header whose date cannot be formed opens no row.
    const basic::Date date = s_.GridWalk.Next(DayNumber(io.RosterLine), s_.Period);
    // The day row stays open for the duty list below it.
    s_.CurrentRosterDate = date;
    io.NewRow(date);
}

void GwiReader::DateHLine()
{
    if (s_.HotelList) {
        s_.SecondPeriodSeen = false;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.HotelList = true;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
        s_.PassWalk.Restart();
    }
}

bool GwiReader::IsHotelListDayLine(const QString& line) const
{
    return IsDayLine(line) && Col(line, 6, 20) != QLatin1String(" ") && s_.HotelList && ListDayColumns(line);
}

void GwiReader::HotelListDayLine(const QString& line)
{
    s_.CurrentRosterDate = s_.PassWalk.Next(DayNumber(line), s_.Period);
}

bool GwiReader::IsEventHeader(const QString& line) const
{
    return IsDayLine(line) && !Col(line, 6, 20).isEmpty() && s_.BlockTimeSeen && DatedLineColumns(line);
}

void GwiReader::EventHeader(const QString& line)
{
    s_.EventCode = Trimmed(Col(line, 6, 70));
    s_.CurrentRosterDate = s_.PassWalk.Next(DayNumber(line), s_.Period);
}

void GwiReader::DutyListLine(GridImport& io)
{
    // Completes the row added last, normally the day header's.
    io.Set(col::Typeac, Variant(basic::UCase(Col(io.RosterLine, 1, 3))));
}

} // namespace quillfare::airlines::gwi
