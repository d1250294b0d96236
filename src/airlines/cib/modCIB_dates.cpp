// The "Period" line, the duty day headers, the "date H" list, the legend's
// switches and day headers.
#include "airlines/cib/modCIB.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"

namespace quillfare::airlines::cib {

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// A day line of the date list or the legend that dates what follows it:
// columns 3 and 4 hold no blank.
bool DatedLineColumns(const QString& line)
{
    return !BlankAt(line, 3) && !BlankAt(line, 4);
}

} // namespace

void CibReader::PeriodLine(GridImport& io)
{
    if (s_.PeriodLineSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodLineSeen = true;
    // The steps after this one see the "Period" line without its blanks.
    s_.CurrentDay = TakePeriodLine(io.RosterLine, s_.Period);
}

void CibReader::WalkTo(const QString& line)
{
    s_.CurrentDay = s_.Walk.Next(basic::CInt(Variant(Col(line, 4, 2))), s_.Period);
}

void CibReader::DutyDayHeader(GridImport& io)
{
    // The date first: a header whose date cannot be formed opens no row.
    WalkTo(io.RosterLine);
    // The day row stays open for the duty list below it.
    io.NewRow(s_.CurrentDay);
}

void CibReader::DateHLine()
{
    if (s_.DateListMode) {
        s_.SecondPeriodSeen = false;
        s_.CurrentDay = s_.Period.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.DateListMode = true;
        s_.CurrentDay = s_.Period.RosterPeriodStart;
        s_.Walk.Restart();
    }
}

bool CibReader::IsDateListDayLine(const QString& line) const
{
    return s_.DateListMode && IsDayLine(line) && Col(line, 6, 20) != QLatin1String(" ") && ListDayColumns(line);
}

void CibReader::LegendSwitch()
{
    s_.LegendDayMode = true;
    s_.Walk.Restart();
}

bool CibReader::IsLegendDayHeader(const QString& line) const
{
    return s_.LegendDayMode && IsDayLine(line) && !Col(line, 6, 20).isEmpty() && DatedLineColumns(line);
}

} // namespace quillfare::airlines::cib
