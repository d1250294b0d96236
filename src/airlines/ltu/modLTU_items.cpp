// The duty part's items: the first item of a day line (simulator,
// positioning), the timed ground duties and the flight item; duty code lines;
// day codes, standby codes, hotel stay lines and flight lines.
#include "airlines/ltu/modLTU.h"

#include "readers/common/GridDuties.h"
#include "readers/common/GridItems.h"
#include "readers/common/GridText.h"

#include <array>

namespace quillfare::airlines::ltu {

using namespace readers;
using namespace readers::grid;

namespace {

// LTU's own flights and those of the partners it prints, with four-character
// aircraft types ("A332").
const FlightForm& ltuFlights()
{
    static const FlightForm form{{QStringLiteral("LT"), QStringLiteral("AB"), QStringLiteral("OS")}, 4};
    return form;
}

} // namespace

bool IsLtuCodeLine(const QString& line)
{
    return IsCodeLine(line, TyroleanDutyCodes());
}

void LtuPdfReader::DayLineItems(GridImport& io)
{
    s_.ItemPosition = SkipBlanks(io.RosterLine, 6);
    SimulatorOrPositioningItem(io, s_.ItemPosition, s_.CurrentRosterDate, s_.OwnCrewCode);
    TimedGroundDuties(io, s_.CurrentRosterDate, TyroleanGroundDuties());
    DayLineFlightItem(io, s_.ItemPosition, ltuFlights(), s_.CurrentRosterDate, s_.OwnCrewCode);
}

void LtuPdfReader::ItemColumnTests(GridImport& io)
{
    // Codes stand only on day lines and on lines indented past the day
    // column, never at a station of a flight or hotel line ("KRK").
    const QString& read = io.LineAsRead;
    const int I = SkipBlanks(read, 6);
    s_.ItemPosition = I;
    if (IsLtuDayLine(read) || Trimmed(Col(read, 1, 5)).isEmpty()) {
        static const std::array<DayCode, 12> dayCodes{{
            {"GDO", "GDO", nullptr, true},
            {"OFF", "Off", nullptr, true},
            {"NOFF", "Off", nullptr, true},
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
        StandbyCodes(io, read, I, {QStringLiteral("SBS"), QStringLiteral("SBL")}, s_.CurrentRosterDate,
                     s_.OwnCrewCode);
    }

    if (!s_.LegendDayMode)
        HotelStayLine(io, I, s_.CurrentRosterDate, s_.OwnCrewCode);

    if (IsFlightCarrier(read, 1, ltuFlights()))
        FlightLineRow(io, ltuFlights(), s_.CurrentRosterDate, s_.OwnCrewCode);
}

} // namespace quillfare::airlines::ltu
