#include "airlines/ryr/kalenderRYN.h"

namespace quillfare::airlines::ryr {

using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The single letters of the aircraft types come before the codes: "A/L",
// "ABS" or "CRM" are flights too.
CategoryTable categories()
{
    calendar::CategoryEntry leave = Prefixes({"URL", "SU", "UUR", "OFM", "URB"}, "Urlaub");
    leave.anyOf.push_back(Whole("U"));
    return {
        {{Prefix("DH")}, "DeadHead"},
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"A", "B", "C"}, "Flight"),
        Prefixes({"OFF(Z)", "OFF", "ORG"}, "Off", {kCategory, kAllDay}),
        {{Prefix("V1")}, "Urlaub"},
        {{Prefix("R10")}, "Standby"},
        {{Prefix("Stay")}, "Stay", {kCategory, kAllDay}},
        {{Prefix("DTY")}, "Duty"},
        {{Prefix("LIM")}, "Limousine"},
        Prefixes({"IT", "SIX"}, "Transport"),
        {{Prefix("SBE")}, "SBE"},
        {{Prefix("SBL")}, "SBL"},
        {{Prefix("SB")}, "SB"},
        leave,
        {{Prefix("KR")}, "Krankheit", {kCategory, kAllDay}},
        {{Prefix("MED")}, "Medical"},
        {{Prefix("KUR")}, "Kur", {kCategory, kAllDay}},
        Prefixes({"OFC", "PV", "PVA", "TK", "DGR", "EM", "SEC", "E33", "E32", "E57", "E67", "PER"}, "Büro"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderRYN");
    p.airline = QStringLiteral("RYR");
    p.location = QStringLiteral("RYR");
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The reader's duty period is "FDT": the period export shows its length
    // from the stored times, the whole export its code and Dep, joined.
    p.wholeDurationCodes = {QStringLiteral("FDZ"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.periodDurationCodes = {QStringLiteral("FDT"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.shiftForm = calendar::ShiftForm::TimeOfDayWrapping;
    p.wholeCategories = categories();
    p.periodCategories = categories();
    // The whole export ends at its closing message; the period export still
    // offers the archive.
    p.closesWithArchiveDialog = false;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderRynProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderRYN()
{
    return calendar::RunCalendarExport(KalenderRynProfile());
}

} // namespace quillfare::airlines::ryr
