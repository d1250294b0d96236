// The Period line, the day headers with their duty list and time lines,
// "date H" and the dated day lines, and the blank removal before the items.
#include "airlines/clh/modCLH.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::clh {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

namespace {

int DayNumber(const QString& line)
{
    return basic::CInt(Variant(Col(line, 4, 2)));
}

// A weekday and day number, as the grid prints them at columns 1-5.
bool HasDayColumns(const QString& line)
{
    return DayNumberColumns(line);
}

} // namespace

Date ClhReader::DayDateRule(int d, Date reference, ClhMonthState wrapped)
{
    const Date& start = s_.Period.RosterPeriodStart;
    const Date& end = s_.Period.RosterPeriodEnd;
    Date date;
    if (d >= basic::Day(reference) && s_.MonthState != wrapped) {
        date = basic::DateSerial(basic::Year(start), basic::Month(start), d);
    } else {
        date = basic::DateSerial(basic::Year(end), basic::Month(end), d);
        s_.MonthState = wrapped;
    }
    s_.CurrentRosterDate = date;
    return date;
}

void ClhReader::PeriodLine(GridImport& io)
{
    if (s_.PeriodSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodSeen = true;
    // The steps after this one see the line without its blanks.
    s_.CurrentRosterDate = TakePeriodLine(io.RosterLine, s_.Period);
}

bool ClhReader::IsDayHeader(const QString& L) const
{
    return HasDayColumns(L) && L.size() <= 5 && !s_.SecondPeriodSeen;
}

void ClhReader::DayHeader(GridImport& io)
{
    // Without a period the day number dates nothing: no day row then.
    if (!s_.PeriodSeen) {
        qCWarning(lcReaders, "CityLine reader: a day header before the Period line was skipped");
        return;
    }
    io.NewRow(DayDateRule(DayNumber(io.RosterLine), s_.CurrentRosterDate.value_or(Date()),
                          ClhMonthState::HeadersWrapped));
    io.SaveRow();
    s_.RowAdded = true;
}

void ClhReader::DutyListLine(GridImport& io)
{
    // The day row of a duty list holds its times only; the export leaves a
    // row without a code out.
    if (!s_.RowAdded)
        return;
    io.Set(col::Typeac, Variant(QString()));
    io.SaveRow();
}

void ClhReader::TimeLine(GridImport& io)
{
    const std::optional<Date> time = TimeAt(io.RosterLine, 1);
    if (s_.AwaitingOnTime) {
        // An end time is not taken after a second Period line; the pair then
        // waits until "date H" clears it.
        if (s_.SecondPeriodSeen)
            return;
        if (s_.RowAdded) {
            io.SetTime(col::On, time);
            io.Set(col::Crew, s_.OwnCrewCode);
            io.SaveRow();
        }
        s_.AwaitingOnTime = false;
        return;
    }
    if (s_.RowAdded) {
        io.SetTime(col::Off, time);
        io.SaveRow();
    }
    s_.AwaitingOnTime = true;
}

void ClhReader::DateHLine()
{
    if (s_.DateHeaderSeen) {
        s_.SecondPeriodSeen = false;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.DateHeaderSeen = true;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
        s_.MonthState = ClhMonthState::Start;
    }
}

bool ClhReader::IsDatedDayLine(const QString& L) const
{
    const bool lonelyBlank = L.size() == 6 && BlankAt(L, 6);
    return HasDayColumns(L) && !lonelyBlank && s_.DateHeaderSeen && !s_.SecondPeriodSeen && ListDayColumns(L);
}

void ClhReader::DatedDayLine(const QString& line)
{
    if (s_.PeriodSeen)
        DayDateRule(DayNumber(line), s_.CurrentRosterDate.value_or(Date()), ClhMonthState::ListWrapped);
}

void ClhReader::StripRosterLine(QString& line)
{
    const bool weekdayLine = BeginsWithWeekday(line);
    line = Compacted(line);
    // The weekday and day number go, when the line holds them.
    if (weekdayLine && line.size() >= 5)
        line = line.mid(5);
}

} // namespace quillfare::airlines::clh
