#include "airlines/clh/kalenderCLH.h"

namespace quillfare::airlines::clh {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Whole;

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

// The office and training codes, in the order they are tested.
CategoryEntry officeEntry()
{
    return prefixes({"ACC", "CRM", "COA", "DGC", "EAC", "ECC", "AFC", "CFC", "SEC", "AIX", "DGG", "EMA", "EMC",
                     "EME", "FFX", "AI1", "RM1", "LCZ", "BCZ", "LPZ", "BPZ", "CO1", "DG1", "EA1", "EC1", "EE1",
                     "SC1", "AI2", "RM2", "CO2", "DG2", "EA2", "EE2", "SC2", "AI3", "RM3", "CO3", "DG3", "EA3",
                     "EC3", "EE3", "FF3", "SC3", "PWD"},
                    "Office");
}

CategoryTable categories()
{
    // Days off are the codes beginning with O, T or X; a timed taxi or
    // train ride and an office duty "OFC" begin so too but are no day off.
    CategoryEntry off = prefixes({"O", "T", "X", "GDO"}, "Off", {kCategory, kAllDay});
    off.unless = {Prefix(QStringLiteral("TAXI")), Prefix(QStringLiteral("TRAIN")), Prefix(QStringLiteral("OFC"))};
    CategoryEntry leave = prefixes({"ABS", "URL", "UUR", "URB", "SU"}, "Leave", {kCategory, kAllDay});
    leave.anyOf.push_back(Whole(QStringLiteral("U")));
    return {
        prefixes({"DH"}, "DeadHead"),
        {{Middle(QStringLiteral("SIM"))}, QStringLiteral("Simulator")},
        prefixes({"AR8", "CR2", "CR7", "CR9", "E95", "E90"}, "Flight"),
        prefixes({"OJ"}, "Stby"),
        prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        prefixes({"DTY"}, "Duty"),
        prefixes({"LIM"}, "Limousine"),
        prefixes({"TSP", "EBL"}, "Transportation"),
        off,
        prefixes({"SBY"}, "Stby"),
        prefixes({"S1", "S2", "S3", "S4", "S5", "S6"}, "Stby"),
        leave,
        prefixes({"KR"}, "Sick", {kCategory, kAllDay}),
        prefixes({"MED"}, "Medical"),
        prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
        officeEntry(),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderCLH");
    p.airline = QStringLiteral("CLH");
    p.location = QStringLiteral("CLH");
    // Rows with an empty code, and the hotel legend rows "H1".."H9", stay
    // out of the whole export; the period export takes them.
    p.rowsQuery =
        QStringLiteral("SELECT * FROM Dienstplan WHERE Typeac <> '' AND Typeac NOT LIKE 'H%' ORDER BY Datum, [Off]");
    p.dutyPeriodCode = QStringLiteral("FDZ");
    p.wholeSubject = calendar::SubjectForm::Joined;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.shiftForm = calendar::ShiftForm::TimeOfDayWrapping;
    p.wholeCategories = categories();
    p.periodCategories = categories();
    p.closesWithArchiveDialog = true;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderClhProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderCLH()
{
    return calendar::RunCalendarExport(KalenderClhProfile());
}

} // namespace quillfare::airlines::clh
