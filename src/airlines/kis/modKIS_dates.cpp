// The "CREW" line, the Period line, the day headers, "date H" and the hotel
// list's day lines, the legend's day lines, and the duty list's time lines.
#include "airlines/kis/modKIS.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridDates.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::kis {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

namespace {

// Columns 3 and 4 of a dated line of the hotel list or the legend hold no blank.
bool DatedColumns(const QString& line)
{
    return !BlankAt(line, 3) && !BlankAt(line, 4);
}

} // namespace

void KisReader::CrewCodeLine(const QString& line)
{
    // Only the user's own code; every crew member's lines are read alike.
    const QString code = Col(line, 13, 3);
    if (code == ownCode_)
        s_.OwnCrewCode = Variant(code);
}

void KisReader::PeriodLine(GridImport& io)
{
    if (s_.PeriodLineSeen)
        s_.SecondPeriodSeen = true;
    s_.PeriodLineSeen = true;
    // The later steps of this line see it without its blanks.
    io.RosterLine = Compacted(io.RosterLine);
    ReadPeriodLine(io.RosterLine, s_.Period);
    s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
}

bool KisReader::IsDayHeader(const QString& L) const
{
    return BeginsWithWeekday(L) && From(L, 6).isEmpty() && !s_.SecondPeriodSeen && !s_.LegendDayMode;
}

void KisReader::DayHeader(GridImport& io)
{
    // The day row stays open for the duty list below it.
    OpenDayRow(io, HasDayNumber(io.RosterLine) ? SetDateFromDayNumber(io.RosterLine, false) : std::nullopt,
               "ReadKisRoster");
}

void KisReader::DateHLine()
{
    if (s_.HotelList) {
        s_.SecondPeriodSeen = false;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
    }
    if (!s_.SecondPeriodSeen) {
        s_.HotelList = true;
        s_.CurrentRosterDate = s_.Period.RosterPeriodStart;
        s_.Months.Restart();
    }
}

bool KisReader::IsHotelListDayLine(const QString& L) const
{
    return BeginsWithWeekday(L) && Col(L, 6, 20) != QLatin1String(" ") && s_.HotelList && !s_.SecondPeriodSeen &&
           DatedColumns(L);
}

bool KisReader::IsLegendDayLine(const QString& L) const
{
    return IsDayItemLine(L) && !Col(L, 6, 20).isEmpty() && s_.LegendDayMode && DatedColumns(L);
}

// The month rule of every date line, one walk from each restart; the hotel
// list's lines keep to the start month only while the date does not go back.
std::optional<Date> KisReader::SetDateFromDayNumber(const QString& line, bool listLine)
{
    const QString field = Col(line, 4, 2);
    std::optional<Date> read;
    if (Numeric(field)) {
        basic::ResumeNext([&] {
            read = s_.Months.Next(basic::CInt(Variant(field)), s_.Period.RosterPeriodStart, s_.Period.RosterPeriodEnd,
                                  s_.PreviousRosterDate, listLine ? s_.CurrentRosterDate : std::nullopt);
        });
    }
    if (read)
        s_.CurrentRosterDate = read;
    s_.PreviousRosterDate = s_.CurrentRosterDate.value_or(Date());
    return read;
}

bool KisReader::IsDutyListLine(const QString& L) const
{
    // The Tyrolean duty words without "Off"; an "X" duty is one letter.
    static const QStringList codes{QStringLiteral("FlD"), QStringLiteral("Sim"), QStringLiteral("Tsp"),
                                   QStringLiteral("Abs"), QStringLiteral("Sby"), QStringLiteral("MED"),
                                   QStringLiteral("X")};
    return !CodeAt(L, 1, codes).isEmpty() && !s_.SecondPeriodSeen;
}

void KisReader::TimeLines(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (Numeric(Col(L, 1, 4)) && s_.DutyTimeDirty && !s_.SecondPeriodSeen) {
        // The end time completes and saves the row; an "X" duty ends on the next day.
        const Variant typeac = io.Get(col::Typeac);
        if (typeac.isText() && typeac.text() == QLatin1String("X"))
            io.Set(col::Datum, Variant(basic::DateAdd(QStringLiteral("d"), 1, s_.CurrentRosterDate.value_or(Date()))));
        io.SetTime(col::On, TimeOf(Col(L, 1, 2), Col(L, 3, 2)));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
        s_.DutyTimeDirty = false;
        return;
    }
    const QString t = Trimmed(L);
    if (Numeric(Col(t, 1, 2)) && Numeric(Col(t, 3, 2)) && !s_.DutyTimeDirty && !s_.SecondPeriodSeen) {
        io.SetTime(col::Off, TimeOf(Col(L, 1, 2), Col(L, 3, 2)));
        s_.DutyTimeDirty = true;
    }
}

} // namespace quillfare::airlines::kis
