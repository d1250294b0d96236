#include "airlines/bcs/kalenderBCS.h"

namespace quillfare::airlines::bcs {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Prefixes;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// One table for the whole and the period export. The simulator item shows
// its carrier column (where the reader keeps the check's code) unless the
// row has a crew; the days off, inactivity and holidays are whole days even
// with times.
CategoryTable categories()
{
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator", {kCategory, CategoryStep::BodyFromAl}},
        Prefixes({"A"}, "Flight"),
        Prefixes({"OFF", "RF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"SID"}, "Inactivity", {kCategory, kAllDay}),
        Prefixes({"VT"}, "Holiday", {kCategory, kAllDay}),
        Prefixes({"XL", "NX"}, "Reserve"),
        Prefixes({"S6H", "S6A", "SAH", "SAA"}, "SBY"),
        Prefixes({"SEP1"}, "Training"),
        Prefixes({"CheckIn"}, "CheckIn"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderBCS");
    p.airline = QStringLiteral("BCS");
    p.location = QStringLiteral("BCS");
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The engine's period query and duration codes; the lengths in hours.
    p.durationUnit = QStringLiteral(" hrs.");
    p.wholeCategories = categories();
    p.periodCategories = categories();
    p.asksLogbook = true;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderBcsProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderBCS()
{
    return calendar::RunCalendarExport(KalenderBcsProfile());
}

} // namespace quillfare::airlines::bcs
