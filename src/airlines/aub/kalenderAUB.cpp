/*
 * Builds the Augsburg Airways export profile and runs the common calendar export with it.
 * makeProfile fills the profile, including one category table that serves both the whole and the
 * period export. KalenderAubProfile keeps the result in a function-local static, so every call
 * returns the same object, and kalenderAUB hands that object to RunCalendarExport.
 */
#include "airlines/aub/kalenderAUB.h"

namespace quillfare::airlines::aub {

using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// "DH3"/"DH4" are the airline's own aircraft, so they come before the
// positioning "DH"; "TSP" is a positioning too.
CategoryTable categories()
{
    return {
        Prefixes({"DH3", "DH4"}, "Flight"),
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"DH"}, "DeadHead"),
        Prefixes({"Off", "GDO"}, "Off", {kCategory, kAllDay}),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"TSP"}, "DeadHead"),
        Prefixes({"SB1"}, "SB1"),
        Prefixes({"SB2"}, "SB2"),
        Prefixes({"ABS", "URL", "UUR", "OFM", "URB", "VAC", "SU"}, "Urlaub", {kCategory, kAllDay}),
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"OFC", "PVA", "CRM", "DGR", "SEC", "ASI", "E33", "E32", "E57", "E67", "AID", "PER", "PV", "TK",
                  "EM"},
                 "Büro"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderAUB");
    p.airline = QStringLiteral("AUB");
    p.location = QStringLiteral("AUB");
    // Day rows are left out; hotel legend rows ("H1", the hotel text as Crew)
    // become all-day items.
    p.rowsQuery =
        QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    p.wholeDurationCodes = {QStringLiteral("FLD"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    // The period path gets the same duration codes as the whole path; changing wholeDurationCodes
    // after this line would not change the period list.
    p.periodDurationCodes = p.wholeDurationCodes;
    p.wholeCategories = categories();
    p.periodCategories = p.wholeCategories;
    p.closesWithArchiveDialog = true;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderAubProfile()
{
    // Built on first use; a function-local static is initialised exactly once, and C++ makes that
    // initialisation thread-safe.
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderAUB()
{
    return calendar::RunCalendarExport(KalenderAubProfile());
}

} // namespace quillfare::airlines::aub
