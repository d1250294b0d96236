#include "airlines/ber/kalenderAIB.h"

#include "calendar/ExportProfile.h"

namespace quillfare::airlines::ber {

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

// The entries both tables share, by name.
CategoryEntry deadHead()
{
    return {{Prefix("DH")}, "DeadHead", {kCategory}, {Prefix("DH4H")}};
}
CategoryEntry simulator()
{
    return {{Middle("SIM")}, "Simulator"};
}
CategoryEntry leave()
{
    CategoryEntry entry = Prefixes({"URL", "UUR", "OFM", "URB", "SU"}, "Urlaub", {kCategory, kAllDay});
    entry.anyOf.push_back(Whole("U"));
    return entry;
}
std::vector<CategoryEntry> standbyAndLater()
{
    return {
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
    };
}

// The whole export's table: standby "AVLB" and office "BURO" days have their
// own categories, "BURO" and the days off are free, and the office codes
// ("Buro", without the umlaut) are whole days.
CategoryTable wholeTable()
{
    CategoryTable table{
        deadHead(),
        simulator(),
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
    };
    for (CategoryEntry& entry : standbyAndLater())
        table.push_back(std::move(entry));
    table.push_back(Prefixes({"OFC", "CRM", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER", "PV", "TK", "EM"}, "Buro",
                             {kCategory, kAllDay}));
    return table;
}

// The period export's table differs: "A", "B" and "C" stand right after the
// simulator, so every subject beginning with one of them is a flight; its
// days off are "OFF", "GDO", "POFF" and "ROFF" only; "ORG" and the office
// codes ("Büro") are no whole days; nothing is marked free.
CategoryTable periodTable()
{
    CategoryTable table{
        deadHead(),
        simulator(),
        Prefixes({"A"}, "Flight"),
        Prefixes({"B"}, "Flight"),
        Prefixes({"C"}, "Flight"),
        Prefixes({"Duty"}, "Duty", {kCategory, kAllDay}),
        Prefixes({"OFF", "GDO", "POFF", "ROFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"DH4H"}, "Flight"),
        Prefixes({"3OFF"}, "Off", {kCategory, kAllDay}),
        Prefixes({"ORG"}, "Off"),
        Prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
        Prefixes({"OT"}, "Off", {kCategory, kAllDay}),
    };
    for (CategoryEntry& entry : standbyAndLater())
        table.push_back(std::move(entry));
    table.push_back(Prefixes({"OFC", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER", "PV", "TK", "EM"}, "Büro"));
    return table;
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderAIB");
    p.airline = QStringLiteral("BER");
    p.location = QStringLiteral("BER");
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The engine's period query and duration codes. The duty-period row
    // "FDZ" takes its length from its times, as "SIM" and "TSP" do (no
    // dutyPeriodCode): the reader keeps it in Dep as well, but the subject
    // does not read it from there.
    //
    // The whole export keeps the code apart from the details ("OFF " for a
    // code alone); the period export trims the joined text once.
    p.wholeSubject = calendar::SubjectForm::CodeThenDetails;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.wholeCategories = wholeTable();
    p.periodCategories = periodTable();
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderAibProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderAIB()
{
    return calendar::RunCalendarExport(KalenderAibProfile());
}

} // namespace quillfare::airlines::ber
