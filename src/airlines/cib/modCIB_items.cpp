// The items of a day line that are Condor Berlin's own: a deadhead whose
// route is read without its blanks, and a flight placed by its number.
#include "airlines/cib/modCIB.h"

#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::cib {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// A deadhead's number: up to four characters from the last column of its
// seven-column code field, ended by a blank; the route follows after it.
constexpr NumberForm deadheadNumber{4, 0, 1};
// A flight's number: up to five characters after the carrier and a column
// that is not read, as printed.
constexpr NumberForm flightNumber{5, 0, 0};

} // namespace

void CibReader::DeadheadItem(GridImport& io)
{
    const QString& L = io.RosterLine;
    NewOwnRow(io);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Al, Variant(CarrierField(L, s_.ItemColumn + 3)));
    if (const auto number = ReadFlightNumber(L, s_.ItemColumn + 6, deadheadNumber)) {
        io.Set(col::No, Variant(number->number));
        // The route may be printed packed or spaced: read without its blanks.
        const Route route = ReadRoute(L, number->routeSearch, false);
        io.SetLeg(route.dep, route.dest, route.off, route.on);
    }
    io.SaveRow();
}

void CibReader::DayLineFlight(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int c = s_.ItemColumn;
    NewOwnRow(io);
    io.Set(col::Al, Variant(Col(L, c, 2)));
    if (const auto number = ReadFlightNumber(L, c + 3, flightNumber)) {
        io.Set(col::No, Variant(number->number));
        const int k = int(number->number.size());
        // The route is placed by the length of the number, at an absolute
        // column. A field of one column before it (a blank follows it) shifts
        // the route by one, past the blanks after that field.
        const int p = SkipBlanks(L, 16 + k);
        int routeStart = p;
        const bool marked = BlankAt(L, p + 1);
        if (marked)
            while (BlankAt(L, routeStart + 1))
                ++routeStart;
        s_.ItemColumn = p;
        const Route route = RouteFields(RouteToken(L, routeStart + 3 + k), marked);
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(route.type));
    }
    io.SaveRow();
}

} // namespace quillfare::airlines::cib
