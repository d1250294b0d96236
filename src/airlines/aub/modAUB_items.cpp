// The duty part's items: the first item of a day line (simulator,
// positioning, PC), the timed codes, the flight item; code lines; day codes,
// standby codes, hotel lines and flight lines at the item column.
#include "airlines/aub/modAUB.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridItems.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

#include <array>

namespace quillfare::airlines::aub {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// "IQ" and "LH" flights with three-character types.
const FlightForm& aubFlights()
{
    static const FlightForm form{{QStringLiteral("IQ"), QStringLiteral("LH")}};
    return form;
}

} // namespace

bool IsAubCodeLine(const QString& line)
{
    static const QStringList codes{
        QStringLiteral("BUS"), QStringLiteral("LIMO"), QStringLiteral("SIM"),  QStringLiteral("DGR"),
        QStringLiteral("EM"),  QStringLiteral("CBT"),  QStringLiteral("OFC"),  QStringLiteral("PV"),
        QStringLiteral("TK"),  QStringLiteral("ASI"),  QStringLiteral("SBS"),  QStringLiteral("SBL"),
        QStringLiteral("SEC"), QStringLiteral("CRM"),  QStringLiteral("MED"),  QStringLiteral("PER"),
        QStringLiteral("E33"), QStringLiteral("OFU"),  QStringLiteral("PVA"),  QStringLiteral("E32"),
        QStringLiteral("E57"), QStringLiteral("FDL"),  QStringLiteral("AID"),  QStringLiteral("BEFU"),
        QStringLiteral("TAXI"), QStringLiteral("PC"),  QStringLiteral("DO")};
    return IsCodeLine(line, codes);
}

bool AubReader::DayLineItems(GridImport& io)
{
    s_.ItemPosition = SkipBlanks(io.RosterLine, 6);
    if (!SimulatorOrPositioningItem(io, s_.ItemPosition, s_.CurrentRosterDate, s_.OwnCrewCode) &&
        At(io.RosterLine, s_.ItemPosition, QStringLiteral("PC"))) {
        PcItem(io);
        return false;
    }
    DayCodesAndGroundDuties(io);
    DayLineFlight(io);
    return true;
}

// The PC item's route follows from column 7 whatever the item's column; its
// fields lie two characters into the text, behind the letters "PC".
void AubReader::PcItem(GridImport& io)
{
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant("PC"));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.RosterLine = RouteToken(io.RosterLine, 7, 100);
    const QString& t = io.RosterLine;
    io.Set(col::Dep, Variant(Col(t, 3, 3)));
    io.Set(col::Dest, Variant(Col(t, 14, 3)));
    io.SetTime(col::Off, TimeAt(t, 6));
    io.SetTime(col::On, TimeAt(t, 10));
    io.SaveRow();
}

// The timed office codes, the leave codes "VH" and "VO", then the timed
// ground duties. A timed code without readable times is still stored, with
// empty times, and the codes after it are still tested.
void AubReader::DayCodesAndGroundDuties(GridImport& io)
{
    static const std::vector<TimedCode> office{
        {QStringLiteral("TK")},
        {QStringLiteral("OFC")},
        {QStringLiteral("FDL"), 30, false, 3, 19},
        {QStringLiteral("SEC")},
        // "DO" reads its times a column further than "TK".
        {QStringLiteral("DO"), 30, false, 4},
    };
    static const std::vector<TimedCode> ground{
        {QStringLiteral("Büro")}, {QStringLiteral("CRM")}, {QStringLiteral("CBT")},
        {QStringLiteral("EM")},   {QStringLiteral("PV"), 30, true}, {QStringLiteral("CWO")},
    };
    TimedGroundDuties(io, s_.CurrentRosterDate, office);
    const QString code = Col(Trimmed(Col(io.RosterLine, 6, 30)), 1, 2);
    if (code == QLatin1String("VH") || code == QLatin1String("VO")) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(code));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
    }
    TimedGroundDuties(io, s_.CurrentRosterDate, ground);
}

void AubReader::DayLineFlight(GridImport& io)
{
    DayLineFlightItem(io, s_.ItemPosition, aubFlights(), s_.CurrentRosterDate, s_.OwnCrewCode);
}

void AubReader::ItemColumnTests(GridImport& io)
{
    // Codes stand only on day lines and on lines indented past the day
    // column, never at a station of a flight or hotel line ("KRK").
    const QString& read = io.LineAsRead;
    const int I = SkipBlanks(read, 6);
    if (IsAubDayLine(read) || Trimmed(Col(read, 1, 5)).isEmpty()) {
        static const std::array<DayCode, 12> dayCodes{{
            {"GDO", "GDO"},
            {"OFF", "Off"},
            {"NOFF", "Off"},
            {"MED", "MED"},
            {"KR", "KR"},
            {"SICK", "KR"},
            {"URL", "URL"},
            {"SU", "SU"},
            {"KUR", "KUR"},
            {"UUR", "UUR"},
            {"URB", "URB"},
            {"OFM", "OFM"},
        }};
        DayCodeRows(io, read, I, dayCodes, s_.CurrentRosterDate, s_.OwnCrewCode);
        StandbyCodes(io, read, I, {QStringLiteral("SB4"), QStringLiteral("SB3"), QStringLiteral("SB1"), QStringLiteral("SB2")},
                     s_.CurrentRosterDate, s_.OwnCrewCode);
    }

    if (!s_.LegendDayMode)
        HotelStayLine(io, I, s_.CurrentRosterDate, s_.OwnCrewCode);

    if (IsFlightCarrier(read, 1, aubFlights()))
        FlightLineRow(io, aubFlights(), s_.CurrentRosterDate, s_.OwnCrewCode);
}

} // namespace quillfare::airlines::aub
