#include "airlines/bcs/kalenderBCS.h"

namespace quillfare::airlines::bcs {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

CategoryEntry prefixes(std::initializer_list<const char*> codes, const char* category,
                       std::vector<CategoryStep> steps = {kCategory})
{
    CategoryEntry entry{{}, QString::fromUtf8(category), std::move(steps)};
    for (const char* code : codes)
        entry.anyOf.push_back(Prefix(QString::fromLatin1(code)));
    return entry;
}

// One table for the whole and the period export. The simulator item shows
// its carrier column (where the reader keeps the check's code) unless the
// row has a crew; the days off, inactivity and holidays are whole days even
// with times.
CategoryTable categories()
{
    return {
        prefixes({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator", {kCategory, CategoryStep::BodyFromAl}},
        prefixes({"A"}, "Flight"),
        prefixes({"OFF", "RF"}, "Off", {kCategory, kAllDay}),
        prefixes({"SID"}, "Inactivity", {kCategory, kAllDay}),
        prefixes({"VT"}, "Holiday", {kCategory, kAllDay}),
        prefixes({"XL", "NX"}, "Reserve"),
        prefixes({"S6H", "S6A", "SAH", "SAA"}, "SBY"),
        prefixes({"SEP1"}, "Training"),
        prefixes({"CheckIn"}, "CheckIn"),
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
