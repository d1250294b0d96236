#include "airlines/hlf/kalenderHLF.h"

#include "calendar/ExportProfile.h"

namespace quillfare::airlines::hlf {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;
using calendar::Prefix;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The period export's table differs in one entry: its medical check "MED"
// is all-day only when its times make it so.
CategoryTable categories(bool period)
{
    CategoryEntry leave = Prefixes({"URL", "SU", "UUR", "OFM", "URB"}, "Urlaub", {kCategory, kAllDay});
    // Three characters compared: only the subject "U" itself.
    leave.anyOf.push_back(Prefix(QStringLiteral("U"), 3));
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle(QStringLiteral("SIM"))}, QStringLiteral("Simulator")},
        // Aircraft types, and so the check-in rows ("CheckIn"), are flights.
        Prefixes({"A"}, "Flight"),
        Prefixes({"B"}, "Flight"),
        Prefixes({"C"}, "Flight"),
        Prefixes({"OFF", "GDO"}, "Off", {kCategory, kAllDay}),
        Prefixes({"ORG"}, "Off", {kCategory, kAllDay}),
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
        period ? Prefixes({"MED"}, "Medical") : Prefixes({"MED"}, "Medical", {kCategory, kAllDay}),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        Prefixes({"OFC", "PV", "TK", "DGR", "EM", "SEC", "E33", "E32", "E57", "E67", "PER"}, "Büro"),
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
