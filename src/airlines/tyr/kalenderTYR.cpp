#include "airlines/tyr/kalenderTYR.h"


namespace quillfare::airlines::tyr {

using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Code;
using calendar::Middle;
using calendar::Prefix;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The office codes, the same in both tables.
calendar::CategoryEntry officeEntry()
{
    calendar::CategoryEntry entry{{}, QStringLiteral("Büro")};
    for (const char* code : {"OFC", "PVA", "CRM", "DGR", "SEC", "ASI", "E33", "E32", "E57", "E67", "AID", "PER",
                             "YCC", "YCA", "PV", "TK", "EM"})
        entry.anyOf.push_back(Prefix(QString::fromLatin1(code)));
    for (const char* code : {"BFC", "BFD", "BKA"})
        entry.anyOf.push_back(Code(QString::fromLatin1(code)));
    return entry;
}

// The whole export's table; the period export's differs in four entries: its
// days off are the duty-list "OFF" rows, its stay sets all-day after the
// category, its long standby "SBL" takes the place of "SBY", and its leave
// code "URL" that of "VAC".
CategoryTable categories(bool period)
{
    const QString vacation = period ? QStringLiteral("URL") : QStringLiteral("VAC");
    CategoryTable table{
        {{Prefix("DH")}, "DeadHead"},
        {{Middle("SIM")}, "Simulator"},
        {{Prefix("100")}, "Flight"},
        {{Prefix("F70")}, "Flight"},
        {{Prefix(period ? "OFF" : "Off"), Prefix("GDO"), Prefix("OFF-R")}, "Off", {kCategory, kAllDay}},
        {{Prefix("Stay")}, "Stay", period ? std::vector{kCategory, kAllDay} : std::vector{kAllDay, kCategory}},
        {{Prefix("DTY")}, "Duty"},
        {{Prefix("LIM")}, "Limousine"},
        {{Prefix("TSP")}, "Transport"},
        period ? calendar::CategoryEntry{{Prefix("SBL")}, "Stbylong"} : calendar::CategoryEntry{{Prefix("SBY")}, "SBY"},
        {{Prefix("SBS")}, "Stbyshort"},
        {{Prefix("ABS"), Prefix(vacation), Prefix("SU"), Prefix("UUR"), Prefix("OFM"), Prefix("URB"), Whole("U")},
         "Urlaub", {kCategory, kAllDay}},
        {{Prefix("KR")}, "Krankheit", {kCategory, kAllDay}},
        {{Prefix("MED")}, "Medical"},
        {{Prefix("KUR")}, "Kur", {kCategory, kAllDay}},
        officeEntry(),
    };
    return table;
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderTYR");
    p.airline = QStringLiteral("TYR");
    p.location = QStringLiteral("TYR");
    // Day rows and the hotel legend rows "H1".."H9" have a Typeac beginning
    // with H and are never exported.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE ((Typeac <> NULL or Dest <> NULL)  or "
                                 "(Typeac <> '' or Dest <> '')) and Typeac NOT LIKE 'H%' ORDER BY Datum, Off");
    p.dutyPeriodCode = QStringLiteral("FDZ");
    p.wholeSubject = calendar::SubjectForm::Joined;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.shiftForm = calendar::ShiftForm::TimeOfDayWrapping;
    p.wholeCategories = categories(false);
    p.periodCategories = categories(true);
    p.closesWithArchiveDialog = true;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderTyrProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderTYR()
{
    return calendar::RunCalendarExport(KalenderTyrProfile());
}

} // namespace quillfare::airlines::tyr
