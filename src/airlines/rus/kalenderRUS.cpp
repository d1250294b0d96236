#include "airlines/rus/kalenderRUS.h"

namespace quillfare::airlines::rus {

using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The two exports' tables differ in one entry: only the whole export makes a
// stay all-day by its category.
CategoryTable categories(bool period)
{
    return {
        // A deadhead is "DH" and a blank, so the aircraft type "DHC" stays a flight.
        Prefixes({"DH "}, "DeadHead"),
        {{Middle(QStringLiteral("SLOT"), 5)}, "Simulator"},
        Prefixes({"DHC", "DOR", "E145", "E170"}, "Flight"),
        Prefixes({"Off", "GDO"}, "Off", {kAllDay, kCategory}),
        Prefixes({"Stay"}, "Stay", period ? std::vector{kCategory} : std::vector{kAllDay, kCategory}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"TSP"}, "Transport"),
        Prefixes({"SBL"}, "StbyLugano"),
        Prefixes({"SB1"}, "Stby1"),
        Prefixes({"SB2"}, "Stby2"),
        Prefixes({"U", "TZ", "SU", "UU", "UW", "URB"}, "Urlaub", {kAllDay, kCategory}),
        Prefixes({"K"}, "Krankheit"),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"OD", "TK", "EM", "FA", "F&S", "PVA", "DGR", "SEC", "E33", "E32", "E67", "AID", "PER", "CRMI",
                   "CRMR"},
                  "Duty"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderRUS");
    p.airline = QStringLiteral("RUS");
    p.location = QStringLiteral("C9");
    // The hotel legend rows "H1".."H9" are not exported; the period export
    // (the engine's default query) takes them when their day lies in it.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) and "
                                 "Typeac NOT LIKE 'H%' ORDER BY Datum, [Off] ASC");
    p.wholeDurationCodes = {QStringLiteral("FLD"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.periodDurationCodes = p.wholeDurationCodes;
    p.wholeCategories = categories(false);
    p.periodCategories = categories(true);
    // Flight duties and transports tell when the hotel pick-up is; a stay's
    // hotel is kept for its airport.
    p.wholeAirportdata = {{QStringLiteral("FLD"), QStringLiteral("TSP")}, QStringLiteral("Stay")};
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderRusProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderRUS()
{
    return calendar::RunCalendarExport(KalenderRusProfile());
}

} // namespace quillfare::airlines::rus
