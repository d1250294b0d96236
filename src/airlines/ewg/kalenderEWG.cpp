/*
 * Builds the Eurowings calendar export profile once and runs the shared calendar export with it.
 * The profile names the procedure, airline and location, picks the rows to export, and holds two
 * category tables, one for the whole export and one for the period path, each mapping the start or
 * middle of a row's code to a calendar category. Only the whole export's table has the simulator
 * entry and the four aircraft-type flight entries, and only the whole export names duration codes.
 */
#include "airlines/ewg/kalenderEWG.h"

namespace quillfare::airlines::ewg {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;

namespace {

// Entries that pass these steps are exported as all-day events; entries without them keep their
// row times.
const std::vector<CategoryStep> kAllDay{CategoryStep::Category, CategoryStep::AllDay};

CategoryEntry officeEntry()
{
    CategoryEntry entry{{}, QStringLiteral("Büro")};
    // A row whose code begins with any of these codes falls into the office category.
    for (const char* code : {"OFC", "PV", "PVA", "TK", "CRM", "DGR", "EM", "SEC", "ASI", "E33", "E32", "E57", "E67",
                             "AID", "PER"})
        entry.anyOf.push_back(Prefix(QString::fromLatin1(code)));
    return entry;
}

// The period export's table lacks the simulator entry and the four flight
// types: those subjects fall to a later entry or to "EWG".
CategoryTable categories(bool period)
{
    CategoryTable table{{{Prefix("DH")}, "DeadHead"}};
    if (!period) {
        table.push_back({{Middle("SIM")}, "Simulator"});
        for (const char* type : {"146", "CRJ2", "ATR4", "ATR7"})
            table.push_back({{Prefix(QString::fromLatin1(type))}, "Flight"});
    }
    table.push_back({{Prefix("Off"), Prefix("GDO")}, "Off", kAllDay});
    table.push_back({{Prefix("Stay")}, "Stay", kAllDay});
    table.push_back({{Prefix("DTY")}, "Duty"});
    table.push_back({{Prefix("LIM")}, "Limousine"});
    table.push_back({{Prefix("TSP")}, "Transport"});
    table.push_back({{Prefix("SBL")}, "Stbylong"});
    table.push_back({{Prefix("SBS")}, "Stbyshort"});
    // Leave is no all-day entry: a timed leave row keeps its times.
    table.push_back({{Prefix("ABS"), Prefix("URL"), Prefix("SU"), Prefix("UUR"), Prefix("OFM"), Prefix("URB")}, "Urlaub"});
    table.push_back({{Prefix("KR")}, "Krankheit", kAllDay});
    table.push_back({{Prefix("MED")}, "Medical"});
    table.push_back({{Prefix("KUR")}, "Kur", kAllDay});
    table.push_back(officeEntry());
    return table;
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderEWG");
    p.airline = QStringLiteral("EWG");
    p.location = QStringLiteral("EWG");
    // Only rows with an aircraft type or a destination are exported, ordered by date and then by
    // Off time.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The duty list's lengths are subjects of the whole export only.
    p.wholeDurationCodes = {QStringLiteral("FLD"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.periodDurationCodes = {};
    p.wholeCategories = categories(false);
    p.periodCategories = categories(true);
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderEwgProfile()
{
    // Built on the first call and reused, so both the export run and any other caller read the
    // same profile.
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderEWG()
{
    return calendar::RunCalendarExport(KalenderEwgProfile());
}

} // namespace quillfare::airlines::ewg
