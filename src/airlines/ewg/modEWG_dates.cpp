// The "Period" line, the day headers of the duty list, the grid and the
// legend, the restarts at "date H" and "Flight time", and the duty list.
#include "airlines/ewg/modEWG.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::ewg {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

int DayNumber(const QString& line)
{
    return basic::CInt(Variant(Col(line, 4, 2)));
}

// A grid or legend header moves the date only when columns 3 and 4 hold no
// blank.
bool DatedColumns(const QString& line)
{
    return !BlankAt(line, 3) && !BlankAt(line, 4);
}

basic::Date MonthDate(basic::Date periodDay, int day)
{
    return basic::DateSerial(basic::Year(periodDay), basic::Month(periodDay), day);
}

} // namespace

void EwgReader::PeriodLine(GridImport& io)
{
    if (s_.PeriodLineSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodLineSeen = true;
    io.RosterLine = Compacted(io.RosterLine);
    ReadPeriodLine(io.RosterLine, s_.Period);
    s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
}

// The month rule of every header: a day number below the day of the current
// date has rolled over into the end month, and the walk stays there. A "CBT"
// grid header that goes back moves nothing.
basic::Date EwgReader::HeaderDate(int day, bool cbtKeepsDate)
{
    if (day >= basic::Day(s_.CurrentRosterDate))
        return MonthDate(s_.EndMonth ? s_.Period.RosterPeriodEnd : s_.Period.RosterPeriodStart, day);
    if (cbtKeepsDate)
        return s_.CurrentRosterDate;
    s_.EndMonth = true;
    return MonthDate(s_.Period.RosterPeriodEnd, day);
}

void EwgReader::DutyListDayHeader(GridImport& io)
{
    s_.DutyListHeaderLine = true;
    // Read and set the month as a grid header does: a bare header after the
    // roll-over stays in the end month.
    basic::ResumeNext([&] { s_.CurrentRosterDate = HeaderDate(DayNumber(io.RosterLine), false); });
    // The day row stays open for the duty list below it.
    io.NewRow(s_.CurrentRosterDate);
}

void EwgReader::DateHLine()
{
    if (s_.GridHeaderSeen) {
        s_.SecondPeriodSeen = false;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.GridHeaderSeen = true;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
        s_.EndMonth = false;
    }
}

void EwgReader::GridDayHeader(const QString& line)
{
    if (!DatedColumns(line))
        return;
    basic::ResumeNext([&] { s_.CurrentRosterDate = HeaderDate(DayNumber(line), Col(line, 1, 3) == QLatin1String("CBT")); });
}

void EwgReader::FlightTimeLine()
{
    s_.LegendDayMode = true;
    s_.EndMonth = false;
    s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
}

void EwgReader::LegendDayLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (DatedColumns(L))
        basic::ResumeNext([&] { s_.CurrentRosterDate = HeaderDate(DayNumber(L), false); });
    crew_->FlushEventBlock(io.LineNumberAfterRead);
}

void EwgReader::DutyCodeLine(GridImport& io)
{
    s_.DutyCodeLine = true;
    // Completes the row begun by the day header above, or the row stored last.
    io.Set(col::Typeac, Variant(basic::UCase(Col(io.RosterLine, 1, 3))));
}

void EwgReader::TimeLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    const auto time = TimeOf(Col(L, 1, 2), Col(L, 3, 2));
    if (s_.DutyTimeDirty) {
        if (s_.SecondPeriodSeen)
            return;
        io.SetTime(col::On, time);
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
        s_.DutyTimeDirty = false;
        return;
    }
    io.SetTime(col::Off, time);
    s_.DutyTimeDirty = true;
}

} // namespace quillfare::airlines::ewg
