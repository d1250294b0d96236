// The items of a day line, read from its first item on: standby, simulator,
// positioning and coded legs, flights.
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

// A flight's number: up to five characters after the carrier and a separator.
constexpr NumberForm dayLineFlightNumber{5, 0, 0};

// The absolute column a day line's route begins at, by the length of its
// flight number: the printout places the route by the number it follows.
int FlightRouteColumn(int numberLength)
{
    static const int columns[] = {22, 23, 25, 25, 26};
    return columns[numberLength - 1];
}

} // namespace

void GwiReader::StandbyItems(GridImport& io)
{
    const QString& L = io.RosterLine;
    for (const QString& code :
         {QStringLiteral("STBY_EARL"), QStringLiteral("STBY_RES"), QStringLiteral("STBY_LATE")}) {
        if (!At(L, s_.ItemColumn, code))
            continue;
        // Read without blanks from column 6: the code, the station, start and end.
        const QString item = Compacted(Col(L, 6, 100));
        const int n = int(code.size());
        NewOwnRow(io);
        io.Set(col::Dep, Variant(Col(item, n + 1, 3)));
        io.SetTime(col::Off, TimeAt(item, n + 4));
        io.SetTime(col::On, TimeAt(item, n + 8));
        io.Set(col::Typeac, Variant(code));
        io.SaveRow();
    }
}

void GwiReader::ReadPositioningItem(GridImport& io)
{
    LegItemInPlace(io, s_.ItemColumn, s_.CurrentRosterDate, s_.OwnCrewCode, QStringLiteral("DH"),
                   CarrierField(io.RosterLine, s_.ItemColumn + 3));
}

void GwiReader::ReadCodedLegItem(GridImport& io)
{
    // The code field is seven columns wide, whatever the code; no carrier.
    LegItemInPlace(io, s_.ItemColumn, s_.CurrentRosterDate, s_.OwnCrewCode,
                   Trimmed(Col(io.RosterLine, s_.ItemColumn, 7)), QString());
}

void GwiReader::DayLineFlight(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int c = s_.ItemColumn;
    const QString carrier = Col(L, c, 2);
    if (carrier != QLatin1String("LH") && carrier != QLatin1String("4U") && carrier != QLatin1String("EW"))
        return;
    io.LineTakenAsItem = true;
    NewOwnRow(io);
    io.Set(col::Al, Variant(carrier));
    if (const auto number = ReadFlightNumber(L, c + 3, dayLineFlightNumber)) {
        io.Set(col::No, Variant(number->number));
        const int routeColumn = FlightRouteColumn(int(number->number.size()));
        s_.ItemColumn = SkipBlanks(L, routeColumn);
        // A mark before the route is dropped; the fields stand as in a plain route.
        const Route route = ReadRoute(L, routeColumn);
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(route.type.left(2)));
    }
    io.SaveRow();
}

} // namespace quillfare::airlines::gwi
