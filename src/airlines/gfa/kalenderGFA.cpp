/*
 * Builds Gulf Air's calendar export profile. table gives the category entries of the whole export
 * (true) or the period export (false). GulfAirProfile fills the common fields from the location
 * and procedure it is given. KalenderGfaProfile keeps one such profile for "GFA", which
 * kalenderGFA hands to RunCalendarExport.
 */
#include "airlines/gfa/kalenderGFA.h"

namespace quillfare::airlines::gfa {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// Besides the prefixes, the entry also accepts the whole subject "U". A lone "U" is leave, while
// "UX" is not, since it starts with none of the listed prefixes.
CategoryEntry leave()
{
    CategoryEntry entry = Prefixes({"ABS", "URL", "UUR", "OFM", "URB", "SU"}, "Urlaub", {kCategory, kAllDay});
    entry.anyOf.push_back(Whole("U"));
    return entry;
}

// The flights test "100", "B" and "C": an A320 flight takes the default
// category. "ORG" is a whole day in the whole export only.
CategoryTable table(bool whole)
{
    // The two tables differ only in the "ORG" entry. The "OT" entry writes the category "OFF", not
    // the "Off" of the entries above it.
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"100", "B", "C"}, "Flight"),
        Prefixes({"OFF", "GDO"}, "Off", {kCategory, kAllDay}),
        whole ? Prefixes({"ORG"}, "Off", {kCategory, kAllDay}) : Prefixes({"ORG"}, "Off"),
        Prefixes({"OT"}, "OFF", {kCategory, kAllDay}),
        Prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"IT"}, "Transport"),
        Prefixes({"SBE"}, "SBE"),
        Prefixes({"SBL"}, "SBL"),
        Prefixes({"SB"}, "SB"),
        leave(),
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"OFC", "PVA", "CRM", "DGR", "SEC", "ASI", "E33", "E32", "E57", "E67", "AID", "PER", "PV", "TK", "EM"},
                 "Büro"),
    };
}

} // namespace

// Fields not set here keep ExportProfile's defaults. Both the airline and the location take
// `location`.
calendar::ExportProfile GulfAirProfile(const QString& location, const QString& procedure)
{
    calendar::ExportProfile p;
    p.procedure = procedure;
    p.airline = location;
    p.location = location;
    // Rows with neither an aircraft type nor a destination are left out, and the rest come ordered
    // by date, then by Off.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    p.wholeCategories = table(true);
    p.periodCategories = table(false);
    return p;
}

const calendar::ExportProfile& KalenderGfaProfile()
{
    // The profile is built on the first call and the same instance is returned on every later
    // call.
    static const calendar::ExportProfile profile = GulfAirProfile(QStringLiteral("GFA"), QStringLiteral("kalenderGFA"));
    return profile;
}

calendar::ExportOutcome kalenderGFA()
{
    return calendar::RunCalendarExport(KalenderGfaProfile());
}

} // namespace quillfare::airlines::gfa
