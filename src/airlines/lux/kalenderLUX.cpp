#include "airlines/lux/kalenderLUX.h"

namespace quillfare::airlines::lux {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The two tables differ in one letter of flights: the whole export takes
// subjects beginning with "E" (an E145 flight) as flights, the period export
// those beginning with "C". So only the period export reaches the office
// codes that begin with "E".
CategoryTable categories(bool period)
{
    CategoryEntry leave = Prefixes({"URL", "UUR", "OFM", "URB", "SU"}, "Urlaub", {kCategory, kAllDay});
    leave.anyOf.push_back(Whole(QStringLiteral("U")));
    CategoryEntry office = Prefixes({"OFC", "CRM", "DGR", "SEC", "PER", "YCC", "YCA", "PV", "TK"}, "Büro");
    if (period)
        for (const char* code : {"EM", "E33", "E32", "E57", "E67"})
            office.anyOf.push_back(calendar::Prefix(QString::fromLatin1(code)));
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle(QStringLiteral("SIM"))}, QStringLiteral("Simulator")},
        Prefixes({"A"}, "Flight"),
        Prefixes({"B"}, "Flight"),
        period ? Prefixes({"C"}, "Flight") : Prefixes({"E"}, "Flight"),
        Prefixes({"OFF", "GDO"}, "Off", {kCategory, kAllDay}),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"TSP"}, "Transport"),
        Prefixes({"SBL"}, "Stbylong"),
        Prefixes({"SBS"}, "Stbyshort"),
        leave,
        Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        office,
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderLUX");
    p.airline = QStringLiteral("LUX");
    p.location = QStringLiteral("LUX");
    // Day rows and the hotel legend rows "H1".."H9" have no Typeac or one
    // beginning with H and are never exported.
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

const calendar::ExportProfile& KalenderLuxProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderLUX()
{
    return calendar::RunCalendarExport(KalenderLuxProfile());
}

} // namespace quillfare::airlines::lux
