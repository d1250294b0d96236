#include "airlines/nly/kalenderNLY.h"

namespace quillfare::airlines::nly {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// Leave: its codes, or a subject that is "U" alone.
CategoryEntry leave()
{
    CategoryEntry entry = Prefixes({"URL", "SU", "UUR", "OFM", "URB"}, "Urlaub", {kCategory, kAllDay});
    entry.anyOf.push_back(Whole("U"));
    return entry;
}

const char* const kOffice = "Büro";

// The whole export: the Dash 8 "DH4H" is a flight, not positioning; a
// simulator item ("SIM" at the subject's start) carries its carrier before
// its crew; "AVLB", "ARMY", "SOFF", "UOFF" and "LATE" are whole days.
CategoryTable wholeTable()
{
    return {
        Prefixes({"DH4H"}, "Flight"),
        Prefixes({"DH"}, "DeadHead"),
        Prefixes({"SIM"}, "Simulator", {CategoryStep::CrewFromAl, kCategory}),
        Prefixes({"AVLB"}, "AVLB", {kCategory, kAllDay}),
        Prefixes({"B"}, "Flight"),
        Prefixes({"ARMY", "OFF", "GDO", "SOFF", "POFF", "ROFF", "UOFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"A"}, "Flight"),
        Prefixes({"3OFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"LATE"}, "late", {kCategory, kAllDay}),
        Prefixes({"ORG"}, "Off", {kCategory, kAllDay}),
        Prefixes({"OT"}, "Off", {kCategory, kAllDay}),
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
        Prefixes({"OFC", "PV", "TK", "CRM", "DGR", "EM", "SEC", "E33", "E32", "E57", "E67", "PER"}, kOffice),
    };
}

} // namespace

// The period export's table, shared with Blue Wings, whose standby entry
// is "SBE" where Niki's is "SBN" ("SBY"): the simulator behind a
// four-character type, "A" before the days off, "ORG" no whole day.
CategoryTable PeriodCategories(const char* standbyCode, const char* standbyCategory)
{
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"B"}, "Flight"),
        Prefixes({"A"}, "Flight"),
        Prefixes({"OFF", "GDO", "POFF", "ROFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"3OFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"ORG"}, "Off"),
        Prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
        Prefixes({"OT"}, "Off", {kCategory, kAllDay}),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"IT"}, "Transport"),
        Prefixes({standbyCode}, standbyCategory),
        Prefixes({"SBL"}, "SBL"),
        Prefixes({"SB"}, "SB"),
        leave(),
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"OFC", "PV", "TK", "CRM", "DGR", "EM", "SEC", "E33", "E32", "E57", "E67", "PER"}, kOffice),
    };
}

calendar::ExportProfile MakeNlyProfile(const QString& procedure, const QString& location)
{
    calendar::ExportProfile p;
    p.procedure = procedure;
    p.airline = location;
    p.location = location;
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The engine's period query, duration codes and " Std."; the joined
    // subject and the crew alone as the body in both paths.
    p.wholeSubject = calendar::SubjectForm::Joined;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.wholeBody = calendar::BodyForm::Crew;
    p.periodBody = calendar::BodyForm::Crew;
    p.wholeCategories = wholeTable();
    p.periodCategories = PeriodCategories("SBN", "SBY");
    p.asksLogbook = true;
    return p;
}

const calendar::ExportProfile& KalenderNlyProfile()
{
    static const calendar::ExportProfile profile = MakeNlyProfile(QStringLiteral("kalenderNLY"), QStringLiteral("NLY"));
    return profile;
}

calendar::ExportOutcome kalenderNLY()
{
    return calendar::RunCalendarExport(KalenderNlyProfile());
}

} // namespace quillfare::airlines::nly
