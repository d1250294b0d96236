#include "airlines/ltu/kalender.h"

namespace quillfare::airlines::ltu {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Prefixes;

namespace {

const std::vector<CategoryStep> kAllDay{CategoryStep::Category, CategoryStep::AllDay};

// The whole export's table; the period export leaves out the simulator, the
// flights and the standby levels (`whole` false), as it makes no duration
// subjects and so would file every subject beginning "A" as a flight.
CategoryTable categories(bool whole)
{
    CategoryEntry flightA{{Prefix("A")}, "Flight", {CategoryStep::Category}, {Prefix("ABS")}};
    CategoryTable table{Prefixes({"DH"}, "DeadHead")};
    if (whole) {
        table.push_back({{Middle("SIM")}, "Simulator"});
        table.push_back(flightA);
        table.push_back(Prefixes({"B"}, "Flight"));
    }
    // "Off" in mixed case: the code "OFF" in capitals is no day off here.
    for (CategoryEntry entry : {Prefixes({"Off", "GDO"}, "Off", kAllDay), Prefixes({"Stay"}, "Stay", kAllDay),
                                Prefixes({"DTY"}, "Duty"), Prefixes({"LIM"}, "Limousine"),
                                Prefixes({"TSP"}, "Transport"), Prefixes({"SBL"}, "Stbylong"),
                                Prefixes({"SBS"}, "Stbyshort")})
        table.push_back(std::move(entry));
    if (whole)
        table.push_back(Prefixes({"S1", "S2", "S3", "S4", "S5"}, "Stby"));
    for (CategoryEntry entry :
         {Prefixes({"ABS", "URL", "SU", "UUR", "OFM", "URB"}, "Urlaub", kAllDay),
          Prefixes({"KR"}, "Krankheit", kAllDay), Prefixes({"MED"}, "Medical"), Prefixes({"KUR"}, "Kur", kAllDay),
          Prefixes({"OFC", "PV", "PVA", "TK", "CRM", "DGR", "EM", "SEC", "ASI", "E33", "E32", "E57", "E67", "AID",
                    "PER"},
                   "Büro")})
        table.push_back(std::move(entry));
    return table;
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalender");
    p.airline = QStringLiteral("LTU");
    p.location = QStringLiteral("LTU");
    // The hotel legend rows "H1".."H9" of the PDF printout are not exported;
    // the period export (the engine's query) takes them when their day lies
    // in it.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) and "
                                 "Typeac NOT LIKE 'H%' ORDER BY Datum, [Off] ASC");
    // Flight duties, simulator and transport rows show their length, in the
    // whole export only; one lacking a time shows none ("SIM  Std.").
    p.wholeDurationCodes = {QStringLiteral("FLD"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.periodDurationCodes = {};
    p.durationLengthNeedsBothTimes = true;
    // LTU's times are written as the roster has them, whatever the local-time
    // switch says.
    p.shiftForm = calendar::ShiftForm::None;
    p.wholeCategories = categories(true);
    p.periodCategories = categories(false);
    // Flight duties and transports tell when the hotel pick-up is; a stay's
    // hotel is kept for its airport, and its appointment has no body.
    p.wholeAirportdata = {{QStringLiteral("FLD"), QStringLiteral("TSP")}, QStringLiteral("Stay"), false};
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderLtuProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalender()
{
    return calendar::RunCalendarExport(KalenderLtuProfile());
}

} // namespace quillfare::airlines::ltu
