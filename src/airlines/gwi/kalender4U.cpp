#include "airlines/gwi/kalender4U.h"

#include "platform/files/ProgramFolder.h"

namespace quillfare::airlines::gwi {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;

namespace {

const std::vector<CategoryStep> kAllDay{CategoryStep::Category, CategoryStep::AllDay};

CategoryEntry officeEntry()
{
    CategoryEntry entry{{}, QStringLiteral("Büro")};
    for (const char* code : {"OFC", "PV", "PVA", "TK", "CRM", "DGR", "EM", "SEC", "ASI", "E33", "E32", "E57", "E67",
                             "AID", "PER"})
        entry.anyOf.push_back(Prefix(QString::fromLatin1(code)));
    return entry;
}

// Both tables share their days off, stays, duties, transport, leave,
// sickness, medical, cure and office entries. The whole export's also knows
// the simulator subjects, the flights on its own aircraft types and the three
// standby codes of the day lines; the period export's knows the standby codes
// "SBL" and "SBS" instead, right after the transport entry.
CategoryTable categories(bool period)
{
    CategoryTable table{{{Prefix("DH")}, "DeadHead"}};
    if (!period) {
        table.push_back({{Middle("SIM")}, "Simulator"});
        table.push_back({{Prefix("AB")}, "Flight"});
        table.push_back({{Prefix("CRJ2")}, "Flight"});
        table.push_back({{Prefix("ATR4")}, "Flight"});
        table.push_back({{Prefix("ATR7")}, "Flight"});
    }
    table.push_back({{Prefix("Off"), Prefix("GDO")}, "Off", kAllDay});
    table.push_back({{Prefix("Stay")}, "Stay", kAllDay});
    table.push_back({{Prefix("DTY")}, "Duty"});
    table.push_back({{Prefix("LIM")}, "Limousine"});
    table.push_back({{Prefix("TSP")}, "Transport"});
    if (period) {
        table.push_back({{Prefix("SBL")}, "Stbylong"});
        table.push_back({{Prefix("SBS")}, "Stbyshort"});
    } else {
        table.push_back({{Prefix("STBY_LATE")}, "SBY_LATE"});
        table.push_back({{Prefix("STBY_EARL")}, "SBY_EARL"});
        table.push_back({{Prefix("STBY_RES")}, "SBY_RES"});
    }
    table.push_back({{Prefix("ABS"), Prefix("U"), Prefix("SU"), Prefix("UUR"), Prefix("OFM"), Prefix("URB")},
                     "Urlaub", kAllDay});
    table.push_back({{Prefix("KR")}, "Krankheit", kAllDay});
    table.push_back({{Prefix("MED")}, "Medical"});
    table.push_back({{Prefix("KUR")}, "Kur", kAllDay});
    table.push_back(officeEntry());
    return table;
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalender4U");
    p.airline = QStringLiteral("4U");
    p.location = QStringLiteral("4U");
    // Rows equal in every column give one appointment in the whole export.
    p.rowsQuery = QStringLiteral("SELECT DISTINCT Datum, Typeac, Al, [No], Dep, Dest, [Off], [On], Crew FROM Dienstplan "
                                 "WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, [Off]");
    p.periodRowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum BETWEEN #%1# AND #%2# AND "
                                       "(Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The duty list's lengths are subjects of the whole export only: the
    // period export titles such a row by its code and fields.
    p.wholeDurationCodes = {QStringLiteral("FLD"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.periodDurationCodes = {};
    p.wholeCategories = categories(false);
    p.periodCategories = categories(true);
    p.traceFile = files::workfile::ExportTrace;
    return p;
}

} // namespace

const calendar::ExportProfile& Kalender4UProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalender4U()
{
    return calendar::RunCalendarExport(Kalender4UProfile());
}

} // namespace quillfare::airlines::gwi
