#include "airlines/dba/kalenderDBA.h"

namespace quillfare::airlines::dba {

using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The first entry decides: every subject beginning "A", "B", "C", "O" or "V"
// takes that letter's entry, so "AOFF" and "CRM" are flights and "ORG" a day off.
CategoryTable categories()
{
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"A"}, "Flight"),
        Prefixes({"B"}, "Flight"),
        Prefixes({"C"}, "Flight"),
        Prefixes({"O"}, "Off", {kCategory, kAllDay}),
        Prefixes({"V"}, "Urlaub"),
        Prefixes({"R10"}, "Standby"),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"IT"}, "Transport"),
        Prefixes({"SIX"}, "Transport"),
        Prefixes({"SBE"}, "SBE"),
        Prefixes({"SBL"}, "SBL"),
        Prefixes({"SB"}, "SB"),
        Prefixes({"SU", "U"}, "Urlaub"),
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"PV", "TK", "EM", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER"}, "Büro"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderDBA");
    p.airline = QStringLiteral("DBA");
    p.location = QStringLiteral("DBA");
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The engine's period query, duration codes (their length from the
    // times), joined subjects and crew bodies in both paths; one table for both.
    p.wholeCategories = categories();
    p.periodCategories = categories();
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderDbaProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderDBA()
{
    return calendar::RunCalendarExport(KalenderDbaProfile());
}

} // namespace quillfare::airlines::dba
