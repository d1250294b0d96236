#include "airlines/wzz/kalenderWIZ.h"

namespace quillfare::airlines::wzz {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Prefixes;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// Table A; the period export's table B knows only "QFTT" as office, so a
// "QFT" item there takes the location code.
CategoryTable table(bool whole)
{
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"A"}, "Flight"),
        Prefixes({"OFF", "RF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"HP"}, "Holiday", {kCategory, kAllDay}),
        Prefixes({"SBSP"}, "SBY"),
        whole ? Prefixes({"QFTT", "QFT"}, "Office") : Prefixes({"QFTT"}, "Office"),
        Prefixes({"CheckIn"}, "CheckIn"),
        Prefixes({"Duty"}, "Duty"),
    };
}

} // namespace

calendar::ExportProfile MakeWizProfile(const QString& procedure, const QString& location)
{
    calendar::ExportProfile p;
    p.procedure = procedure;
    p.airline = location;
    p.location = location;
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The engine's period query and duration codes; the lengths in hours.
    p.durationUnit = QStringLiteral(" hrs.");
    p.wholeCategories = table(true);
    p.periodCategories = table(false);
    p.asksLogbook = true;
    return p;
}

const calendar::ExportProfile& KalenderWizProfile()
{
    static const calendar::ExportProfile profile = MakeWizProfile(QStringLiteral("kalenderWIZ"), QStringLiteral("WZZ"));
    return profile;
}

calendar::ExportOutcome kalenderWIZ()
{
    return calendar::RunCalendarExport(KalenderWizProfile());
}

} // namespace quillfare::airlines::wzz
