#include "airlines/hlf/kalenderHLF.h"

namespace quillfare::airlines::hlf {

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

// The period export's table differs in one entry: its medical check "MED"
// is all-day only when its times make it so.
CategoryTable categories(bool period)
{
    CategoryEntry leave = prefixes({"URL", "SU", "UUR", "OFM", "URB"}, "Urlaub", {kCategory, kAllDay});
    // Three characters compared: only the subject "U" itself.
    leave.anyOf.push_back(Prefix(QStringLiteral("U"), 3));
    return {
        prefixes({"DH"}, "DeadHead"),
        {{Middle(QStringLiteral("SIM"))}, QStringLiteral("Simulator")},
        // Aircraft types, and so the check-in rows ("CheckIn"), are flights.
        prefixes({"A"}, "Flight"),
        prefixes({"B"}, "Flight"),
        prefixes({"C"}, "Flight"),
        prefixes({"OFF", "GDO"}, "Off", {kCategory, kAllDay}),
        prefixes({"ORG"}, "Off", {kCategory, kAllDay}),
        prefixes({"V"}, "Urlaub", {kCategory, kAllDay}),
        prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        prefixes({"DTY"}, "Duty"),
        prefixes({"LIM"}, "Limousine"),
        prefixes({"IT"}, "Transport"),
        prefixes({"SBE"}, "SBE"),
        prefixes({"SBL"}, "SBL"),
        prefixes({"SB"}, "SB"),
        leave,
        prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        period ? prefixes({"MED"}, "Medical") : prefixes({"MED"}, "Medical", {kCategory, kAllDay}),
        prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        prefixes({"OFC", "PV", "TK", "DGR", "EM", "SEC", "E33", "E32", "E57", "E67", "PER"}, "Büro"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderHLF");
    p.airline = QStringLiteral("HLF");
    p.location = QStringLiteral("HLF");
    // Day rows and crew-list rows have neither Typeac nor Dest.
    p.rowsQuery =
        QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    p.periodRowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum BETWEEN #%1# AND #%2# AND "
                                       "(Typeac IS NOT NULL OR Dest IS NOT NULL) ORDER BY Datum, Off");
    p.wholeSubject = calendar::SubjectForm::Joined;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.shiftForm = calendar::ShiftForm::TimeOfDayWrapping;
    // A departure holding "SPAN" is a piece of the page's markup, not a
    // station: the row is no item.
    p.skipWhenDepContains = QStringLiteral("SPAN");
    p.wholeCategories = categories(false);
    p.periodCategories = categories(true);
    p.closesWithArchiveDialog = true;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderHlfProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderHLF()
{
    return calendar::RunCalendarExport(KalenderHlfProfile());
}

} // namespace quillfare::airlines::hlf
