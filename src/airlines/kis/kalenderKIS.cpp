#include "airlines/kis/kalenderKIS.h"

namespace quillfare::airlines::kis {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;

namespace {

const std::vector<CategoryStep> kAllDay{CategoryStep::Category, CategoryStep::AllDay};

CategoryEntry anyPrefix(std::initializer_list<const char*> codes, const char* category,
                        std::vector<CategoryStep> steps = {CategoryStep::Category})
{
    CategoryEntry entry{{}, QString::fromUtf8(category), std::move(steps)};
    for (const char* code : codes)
        entry.anyOf.push_back(Prefix(QString::fromLatin1(code)));
    return entry;
}

// One table for both paths. The simulator test reads characters 5 to 7: the
// aircraft types are of three characters. "K" is compared over two
// characters, so only the subject "K" itself is a sickness.
CategoryTable categories()
{
    return {
        anyPrefix({"DH"}, "DeadHead"),
        {{Middle("SIM", 5)}, "Simulator"},
        anyPrefix({"F50"}, "Flight"),
        anyPrefix({"AT5"}, "Flight"),
        anyPrefix({"AT7"}, "Flight"),
        anyPrefix({"Off", "X"}, "Off", kAllDay),
        anyPrefix({"Stay"}, "Stay", kAllDay),
        anyPrefix({"AIX", "CBT", "RS", "FWR", "DG", "MST", "MTR", "ORES", "EMB", "EMC", "EMM", "EMS"}, "Duty"),
        anyPrefix({"LIM"}, "Limousine"),
        anyPrefix({"MW", "CPG"}, "Transport"),
        anyPrefix({"SBY-F"}, "Stbyearly"),
        anyPrefix({"SBY-S"}, "Stbylate"),
        anyPrefix({"SBY-T"}, "Stbyday"),
        anyPrefix({"SURL", "URX", "UBU", "UUR", "OFM", "URB"}, "Urlaub"),
        {{Prefix("K", 2)}, "Krankheit", kAllDay},
        anyPrefix({"MEX"}, "Medical"),
        anyPrefix({"KUR"}, "Kur", kAllDay),
        anyPrefix({"BUR"}, "Büro"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderKIS");
    p.airline = QStringLiteral("KIS");
    p.location = QStringLiteral("KIS");
    // A row without a code, or with an "H" code, is never exported; the
    // period export keeps both.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) and "
                                 "Typeac NOT LIKE 'H%' ORDER BY Datum, Off");
    p.periodRowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum BETWEEN #%1# AND #%2# AND "
                                       "(Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The duty list's lengths are subjects of the whole export only.
    p.wholeDurationCodes = {QStringLiteral("FLD"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.periodDurationCodes = {};
    p.wholeCategories = categories();
    p.periodCategories = categories();
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderKisProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderKIS()
{
    return calendar::RunCalendarExport(KalenderKisProfile());
}

} // namespace quillfare::airlines::kis
