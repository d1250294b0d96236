// The duty part's items: simulator, positioning, ground-duty and flight items
// of a day line; code lines and "DH" lines; day codes, standby times, hotel
// lines and carrier lines at the item column.
#include "airlines/tyr/modTYR.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridItems.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::tyr {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// How each kind of line prints its flight number: a positioning item of a day
// line keeps its digits as printed; flights and "DH" lines pad short numbers.
constexpr NumberForm dayLineFlight{5, 3, 1};
constexpr NumberForm positioningLine{4, 2, 0};
constexpr NumberForm carrierLine{5, 2, 0};


} // namespace

void TyrReader::DayLineItems(GridImport& io)
{
    s_.ItemColumn = SkipBlanks(io.RosterLine, 6);
    SimulatorOrPositioningItem(io, s_.ItemColumn, s_.CurrentRosterDate, s_.OwnCrewCode);
    GroundDuties(io);
    DayLineFlight(io);
}

// Ground duties: the code, three characters not read, start and end as hhmm.
void TyrReader::GroundDuties(GridImport& io)
{
    TimedGroundDuties(io, s_.CurrentRosterDate, TyroleanGroundDuties());
}

void TyrReader::DayLineFlight(GridImport& io)
{
    const QString line = io.RosterLine;
    const int c = s_.ItemColumn;
    if (!At(line, c, QStringLiteral("OS")))
        return;
    io.LineTakenAsItem = true;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(Col(line, c, 2)));
    if (const auto number = ReadFlightNumber(line, c + 3, dayLineFlight)) {
        SetLeg(io, number->number, ReadRoute(line, number->routeSearch), true);
    }
    io.SaveRow();
}

bool TyrReader::IsCodeLine(const GridImport& io) const
{
    return !io.RosterLineRewritten() && readers::grid::IsCodeLine(io.RosterLine, TyroleanDutyCodes());
}

void TyrReader::CodeLine(GridImport& io)
{
    CodeLineRow(io, s_.CurrentRosterDate, s_.OwnCrewCode, /*routeMarker=*/false);
}

bool TyrReader::IsPositioningLine(const GridImport& io) const
{
    const QString& line = io.RosterLine;
    return !io.RosterLineRewritten() && StartsWith(line, QStringLiteral("DH"));
}

void TyrReader::PositioningLine(GridImport& io)
{
    io.LineTakenAsItem = true;
    const QString L = io.RosterLine;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(CarrierField(L, 4)));
    if (const auto number = ReadFlightNumber(L, 7, positioningLine)) {
        SetLeg(io, number->number, ReadRoute(L, number->routeSearch), false);
    }
    io.SaveRow();
}

void TyrReader::ItemColumnTests(GridImport& io)
{
    int I = SkipBlanks(io.RosterLine, 6);
    // A carrier line carries a leg like the lines the steps before took as
    // items: what stands at its item column is a station ("OS 12 KRK ..." is
    // no sickness).
    const bool legOnLine = io.LineTakenAsItem || StartsWith(io.RosterLine, QStringLiteral("OS"));

    // Day codes at the item column of a line without a leg; a longer word
    // that begins with a code counts as that code, but the dash must end the
    // line.
    struct DayCode {
        const char* code;
        int compared;
        const char* typeac;
        bool emptyStations;
    };
    static const DayCode dayCodes[] = {
        {"GDO", 3, "GDO", true},    {"-", 3, "Off", true},       {"NOFF", 4, "Off", true},
        {"MED", 3, "MED", false},   {"KR", 2, "KR", false},      {"SICK", 4, "KR", false},
        {"VAC", 3, "VAC", false},   {"SU", 2, "SU", false},      {"KUR", 3, "KUR", false},
        {"UUR", 3, "UUR", false},   {"URB", 3, "URB", false},    {"OFM", 3, "OFM", false},
    };
    for (const DayCode& d : dayCodes) {
        if (legOnLine || Col(io.RosterLine, I, d.compared) != QLatin1String(d.code))
            continue;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(d.typeac));
        io.Set(col::Crew, s_.OwnCrewCode);
        if (d.emptyStations) {
            io.Set(col::Dep, Variant(QString()));
            io.Set(col::Dest, Variant(QString()));
        }
        io.SaveRow();
        break;
    }

    // Standby: the code, blanks, three characters not read, start and end as
    // hhmm. It refines the day's standby row from the duty list.
    for (const QString& code : {QStringLiteral("SBS"), QStringLiteral("SBL")}) {
        if (Col(io.RosterLine, I, 3) != code)
            continue;
        I = SkipBlanks(io.RosterLine, I + 3);
        io.RosterLine = Compacted(Col(io.RosterLine, I, 100));
        const auto off = TimeAt(io.RosterLine, 4);
        const auto on = TimeAt(io.RosterLine, 8);
        io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
                {Variant(s_.CurrentRosterDate.value_or(basic::Date()))}, 1, [&](db::Recordset& row) {
                    row.SetField(col::Typeac, Variant(code));
                    row.SetField(col::Crew, s_.OwnCrewCode);
                    if (off)
                        row.SetField(col::Off, Variant(*off));
                    if (on)
                        row.SetField(col::On, Variant(*on));
                });
    }

    const QString& L = io.RosterLine;
    const QString second = Col(L, 2, 1);
    if (StartsWith(L, QStringLiteral("H")) && second.size() == 1 && second[0] >= QLatin1Char('0') &&
        second[0] <= QLatin1Char('9')) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Dep, Variant(Trimmed(Col(L, 1, 2))));
        io.Set(col::Dest, Variant(Col(L, I, 3)));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.Set(col::Typeac, Variant("Stay"));
        io.SaveRow();
    }

    if (StartsWith(L, QStringLiteral("OS"))) {
        const QString line = L;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Al, Variant(Col(line, 1, 2)));
        if (const auto number = ReadFlightNumber(line, 4, carrierLine)) {
            I = SkipBlanks(line, number->routeSearch);
            SetLeg(io, number->number, ReadRoute(line, number->routeSearch), true);
        }
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
    }
    s_.ItemColumn = I;
}

} // namespace quillfare::airlines::tyr
