#include "airlines/bhp/kalenderBEL.h"

namespace quillfare::airlines::bhp {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;
constexpr CategoryStep kFree = CategoryStep::Free;

// A leave entry: its codes, or a subject that is "U" alone (the whole
// export's "U " with the blank after the code included).
CategoryEntry leave(std::initializer_list<const char*> codes)
{
    CategoryEntry entry = Prefixes(codes, "Urlaub", {kCategory, kAllDay});
    entry.anyOf.push_back(Whole("U"));
    return entry;
}

// The whole export's table: "AVLB" and office "BURO" days have their own
// categories, "BURO" and the days off are free time, a check-in and a
// check-out keep their names, and every other subject beginning with "A" or
// "B" is a flight.
CategoryTable wholeTable()
{
    return {
        {{Prefix("DH")}, "DeadHead", {kCategory}, {Prefix("DH4H")}},
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"AVLB"}, "AVLB", {kCategory, kAllDay}),
        Prefixes({"BURO"}, "BURO", {kFree, kCategory, kAllDay}),
        Prefixes({"B"}, "Flight"),
        Prefixes({"Duty"}, "Duty", {kCategory, kAllDay}),
        Prefixes({"OFF", "GDO", "POFF", "ROFF", "SOFF", "UOFF", "ARMY"}, "Off", {kCategory, kAllDay, kFree}),
        Prefixes({"CheckIn"}, "CheckIn"),
        Prefixes({"CheckOut"}, "CheckOut"),
        Prefixes({"A"}, "Flight"),
        Prefixes({"DH4H"}, "Flight"),
        Prefixes({"3OFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"ORG"}, "Off", {kCategory, kAllDay}),
        Prefixes({"OT"}, "Off", {kCategory, kAllDay}),
        Prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"TRN"}, "Positioning"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"IT"}, "Transport"),
        Prefixes({"SBZ"}, "SBZ"),
        Prefixes({"SBL"}, "SBL"),
        Prefixes({"SB"}, "SB"),
        leave({"URL", "UUR", "OFM", "URB", "SU"}),
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"OFC", "CRM", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER", "PV", "TK", "EM"}, "Buro",
                 {kCategory, kAllDay}),
    };
}

// The period export's table: the aircraft types, "B" and "C" stand right
// after the simulator, so a check-in, a check-out and "CRM" are flights
// here; no "AVLB" or "BURO" entry, nothing free; "ORG" and the office codes
// ("Office") are no whole days.
CategoryTable periodTable()
{
    return {
        {{Prefix("DH")}, "DeadHead", {kCategory}, {Prefix("DH4H")}},
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"A321", "A319", "A320", "B738", "B73G", "A332", "A333"}, "Flight"),
        Prefixes({"B"}, "Flight"),
        Prefixes({"C"}, "Flight"),
        Prefixes({"Duty"}, "Duty", {kCategory, kAllDay}),
        Prefixes({"OFF", "GDO", "POFF", "ROFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"DH4H"}, "Flight"),
        Prefixes({"3OFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"ORG"}, "Off"),
        Prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
        Prefixes({"OT"}, "Off", {kCategory, kAllDay}),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"IT"}, "Transport"),
        Prefixes({"SBZ"}, "SBZ"),
        Prefixes({"SBL"}, "SBL"),
        Prefixes({"SB"}, "SB"),
        leave({"ABS", "URL", "UUR", "OFM", "URB", "SU"}),
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"OFC", "PVA", "DGR", "SEC", "ASI", "E33", "E32", "E57", "E67", "AID", "PER", "PV", "TK", "EM"},
                 "Office"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderBEL");
    p.airline = QStringLiteral("BHP");
    p.location = QStringLiteral("BHP");
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The engine's period query and duration codes.
    //
    // The whole export keeps the code apart from the details ("OFF " for a
    // code alone) and appends the crew to the new item's body after a
    // blank; the period export trims the joined text once and writes the
    // crew alone.
    p.wholeSubject = calendar::SubjectForm::CodeThenDetails;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.wholeBody = calendar::BodyForm::BlankThenCrew;
    p.periodBody = calendar::BodyForm::Crew;
    p.wholeCategories = wholeTable();
    p.periodCategories = periodTable();
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderBelProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderBEL()
{
    return calendar::RunCalendarExport(KalenderBelProfile());
}

} // namespace quillfare::airlines::bhp
