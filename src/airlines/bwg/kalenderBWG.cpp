/*
 * Builds the Blue Wings export profile from Niki's and runs it through the common calendar export.
 * The profile starts as Niki's under "kalenderBWG" and "BWG". It then gets its own whole-export
 * table, a period table from Niki's builder with "SBE", its duty-time codes and a closing logbook
 * question. The profile is built once and reused by every call.
 */
#include "airlines/bwg/kalenderBWG.h"

#include "airlines/nly/kalenderNLY.h"

namespace quillfare::airlines::bwg {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The whole export: "A" comes before the days off (so "ARMY" is a flight),
// a check-in keeps its name, "DH4H" is positioning like every "DH".
CategoryTable wholeTable()
{
    // Besides its prefixes, a leave entry also takes a subject that is "U" alone.
    CategoryEntry leave = Prefixes({"URL", "UUR", "OFM", "URB", "SU"}, "Urlaub", {kCategory, kAllDay});
    leave.anyOf.push_back(Whole("U"));
    // Order matters: "AVLB" has to stay ahead of "A", or it would be filed as a flight. "SBE" and
    // "SBL" have to stay ahead of "SB".
    return {
        Prefixes({"DH"}, "DeadHead"),
        Prefixes({"SIM"}, "Simulator", {CategoryStep::CrewFromAl, kCategory}),
        Prefixes({"AVLB"}, "AVLB", {kCategory, kAllDay}),
        Prefixes({"B"}, "Flight"),
        Prefixes({"A"}, "Flight"),
        Prefixes({"OFF", "GDO", "SOFF", "POFF", "ROFF", "UOFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"CheckIn"}, "CheckIn"),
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
        leave,
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"OFC", "CRM", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER", "PV", "TK", "EM"}, "Büro"),
    };
}

calendar::ExportProfile makeProfile()
{
    // Any field not set below keeps Niki's value.
    calendar::ExportProfile p = nly::MakeNlyProfile(QStringLiteral("kalenderBWG"), QStringLiteral("BWG"));
    p.wholeCategories = wholeTable();
    p.periodCategories = nly::PeriodCategories("SBE", "SBE");
    // The office, standby and training duties keep their times in DUTYTIME;
    // the days off are listed without.
    p.dutyTimeCodes = {"MOCK", "LGO", "LGT", "MEET", "SB",  "RETO", "SBL", "MED", "PV",  "PVA", "TK",  "CRM",
                       "DGR",  "EM",  "SEC", "ASI",  "E33", "E32",  "AID", "PER", "DGC", "ECC", "ZZC", "WPD"};
    // These days-off codes are written to DUTYTIME without times.
    p.dutyTimeDaysOff = {"OFF", "POFF", "UOFF", "ROFF", "URL"};
    p.asksLogbookAtEnd = true;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderBwgProfile()
{
    // A function-local static: built once on the first call, then shared.
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderBWG()
{
    return calendar::RunCalendarExport(KalenderBwgProfile());
}

} // namespace quillfare::airlines::bwg
