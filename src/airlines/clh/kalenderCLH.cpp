#include "airlines/clh/kalenderCLH.h"

#include "calendar/ExportProfile.h"

namespace quillfare::airlines::clh {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;
using calendar::Prefix;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// The office and training codes, in the order they are tested.
CategoryEntry officeEntry()
{
    return Prefixes({"ACC", "CRM", "COA", "DGC", "EAC", "ECC", "AFC", "CFC", "SEC", "AIX", "DGG", "EMA", "EMC",
                     "EME", "FFX", "AI1", "RM1", "LCZ", "BCZ", "LPZ", "BPZ", "CO1", "DG1", "EA1", "EC1", "EE1",
                     "SC1", "AI2", "RM2", "CO2", "DG2", "EA2", "EE2", "SC2", "AI3", "RM3", "CO3", "DG3", "EA3",
                     "EC3", "EE3", "FF3", "SC3", "PWD"},
                    "Office");
}

CategoryTable categories()
{
    // Days off are the codes beginning with O, T or X; a timed taxi or
    // train ride and an office duty "OFC" begin so too but are no day off.
    CategoryEntry off = Prefixes({"O", "T", "X", "GDO"}, "Off", {kCategory, kAllDay});
    off.unless = {Prefix(QStringLiteral("TAXI")), Prefix(QStringLiteral("TRAIN")), Prefix(QStringLiteral("OFC"))};
    CategoryEntry leave = Prefixes({"ABS", "URL", "UUR", "URB", "SU"}, "Leave", {kCategory, kAllDay});
    leave.anyOf.push_back(Whole(QStringLiteral("U")));
    return {
        Prefixes({"DH"}, "DeadHead"),
        {{Middle(QStringLiteral("SIM"))}, QStringLiteral("Simulator")},
        Prefixes({"AR8", "CR2", "CR7", "CR9", "E95", "E90"}, "Flight"),
        Prefixes({"OJ"}, "Stby"),
        Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
        Prefixes({"DTY"}, "Duty"),
        Prefixes({"LIM"}, "Limousine"),
        Prefixes({"TSP", "EBL"}, "Transportation"),
        off,
        Prefixes({"SBY"}, "Stby"),
        Prefixes({"S1", "S2", "S3", "S4", "S5", "S6"}, "Stby"),
        leave,
        Prefixes({"KR"}, "Sick", {kCategory, kAllDay}),
        Prefixes({"MED"}, "Medical"),
        Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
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
