#include "airlines/ber/kalenderAIB.h"

namespace quillfare::airlines::ber {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;
constexpr CategoryStep kFree = CategoryStep::Free;

CategoryEntry prefixes(std::initializer_list<const char*> codes, const char* category,
                       std::vector<CategoryStep> steps = {kCategory})
{
    CategoryEntry entry{{}, QString::fromUtf8(category), std::move(steps)};
    for (const char* code : codes)
        entry.anyOf.push_back(Prefix(QString::fromLatin1(code)));
    return entry;
}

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
    CategoryEntry entry = prefixes({"URL", "UUR", "OFM", "URB", "SU"}, "Urlaub", {kCategory, kAllDay});
    entry.anyOf.push_back(Whole("U"));
    return entry;
}
std::vector<CategoryEntry> standbyAndLater()
{
    return {
        prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        prefixes({"DTY"}, "Duty"),
        prefixes({"LIM"}, "Limousine"),
        prefixes({"IT"}, "Transport"),
        prefixes({"SBE"}, "SBE"),
        prefixes({"SBL"}, "SBL"),
        prefixes({"SB"}, "SB"),
        leave(),
        prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        prefixes({"MED"}, "Medical"),
        prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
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
        prefixes({"AVLB"}, "AVLB", {kCategory, kAllDay}),
        prefixes({"BURO"}, "BURO", {kFree, kCategory, kAllDay}),
        prefixes({"B"}, "Flight"),
        prefixes({"Duty"}, "Duty", {kCategory, kAllDay}),
        prefixes({"OFF", "GDO", "POFF", "ROFF", "SOFF", "UOFF", "ARMY"}, "Off", {kCategory, kAllDay, kFree}),
        prefixes({"CheckIn"}, "CheckIn"),
        prefixes({"CheckOut"}, "CheckOut"),
        prefixes({"A"}, "Flight"),
        prefixes({"DH4H"}, "Flight"),
        prefixes({"3OFF"}, "Off", {kCategory, kAllDay}),
        prefixes({"ORG"}, "Off", {kCategory, kAllDay}),
        prefixes({"OT"}, "Off", {kCategory, kAllDay}),
        prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
    };
    for (CategoryEntry& entry : standbyAndLater())
        table.push_back(std::move(entry));
    table.push_back(prefixes({"OFC", "CRM", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER", "PV", "TK", "EM"}, "Buro",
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
        prefixes({"A"}, "Flight"),
        prefixes({"B"}, "Flight"),
        prefixes({"C"}, "Flight"),
        prefixes({"Duty"}, "Duty", {kCategory, kAllDay}),
        prefixes({"OFF", "GDO", "POFF", "ROFF"}, "Off", {kCategory, kAllDay}),
        prefixes({"DH4H"}, "Flight"),
        prefixes({"3OFF"}, "Off", {kCategory, kAllDay}),
        prefixes({"ORG"}, "Off"),
        prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
        prefixes({"OT"}, "Off", {kCategory, kAllDay}),
    };
    for (CategoryEntry& entry : standbyAndLater())
        table.push_back(std::move(entry));
    table.push_back(prefixes({"OFC", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER", "PV", "TK", "EM"}, "Büro"));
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
