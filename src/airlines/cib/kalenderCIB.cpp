#include "airlines/cib/kalenderCIB.h"

namespace quillfare::airlines::cib {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;

namespace {

const std::vector<CategoryStep> kAllDay{CategoryStep::Category, CategoryStep::AllDay};

CategoryEntry anyOf(std::initializer_list<const char*> prefixes, const char* category,
                    std::vector<CategoryStep> steps = {CategoryStep::Category})
{
    CategoryEntry entry{{}, QString::fromUtf8(category), std::move(steps)};
    for (const char* prefix : prefixes)
        entry.anyOf.push_back(Prefix(QString::fromLatin1(prefix)));
    return entry;
}

// One table for both paths. The flights are told by the first letter of
// their aircraft type, which leave, office and training codes also begin
// with: those go on to their own entries.
CategoryTable categories()
{
    CategoryEntry flightA = anyOf({"A"}, "Flight");
    flightA.unless = {Prefix("ABS"), Prefix("ASI"), Prefix("AID")};
    CategoryEntry flightC = anyOf({"C"}, "Flight");
    flightC.unless = {Prefix("CRM")};
    return {
        anyOf({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator"},
        flightA,
        anyOf({"B"}, "Flight"),
        flightC,
        anyOf({"Off", "GDO"}, "Off", kAllDay),
        anyOf({"Stay"}, "Stay", kAllDay),
        anyOf({"DTY"}, "Duty"),
        anyOf({"LIM"}, "Limousine"),
        anyOf({"TSP"}, "Transport"),
        anyOf({"SBL"}, "Stbylong"),
        anyOf({"SBS"}, "Stbyshort"),
        anyOf({"ABS", "URL", "SU", "UUR", "OFM", "URB"}, "Urlaub"),
        anyOf({"KR"}, "Krankheit", kAllDay),
        anyOf({"MED"}, "Medical"),
        anyOf({"KUR"}, "Kur", kAllDay),
        anyOf({"OFC", "PV", "PVA", "TK", "CRM", "DGR", "EM", "SEC", "ASI", "E33", "E32", "E57", "E67", "AID", "PER",
               "YCC", "YAC"},
              "Büro"),
    };
}

// The rows of both paths: a Typeac that is neither Null nor begins with "H"
// (day rows have none), and a Typeac or Dest that is not empty.
const char* const kSelection = "((Typeac <> NULL or Dest <> NULL) OR (Typeac <> '' or Dest <> '')) and Typeac NOT "
                               "LIKE 'H%'";

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderCIB");
    p.airline = QStringLiteral("CIB");
    p.location = QStringLiteral("CIB");
    p.rowsQuery =
        QStringLiteral("SELECT * FROM Dienstplan WHERE %1 ORDER BY Datum, Off").arg(QLatin1String(kSelection));
    // The period export selects its rows as the whole export does.
    p.periodRowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum BETWEEN #%1# AND #%2# AND ") +
                        QLatin1String(kSelection) + QStringLiteral(" ORDER BY Datum, Off");
    p.wholeCategories = categories();
    p.periodCategories = categories();
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderCibProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderCIB()
{
    return calendar::RunCalendarExport(KalenderCibProfile());
}

} // namespace quillfare::airlines::cib
