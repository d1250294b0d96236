/*
 * Builds the settings the Lufthansa-group calendar exports start from. GroupProfile fills in the
 * shared row query and the duration settings. GroupCategories builds a category table, and each
 * export calls it once per path with its own day-off prefixes and leave flag.
 */
#include "airlines/dlh/DlhCategories.h"

namespace quillfare::airlines::dlh {

using calendar::AircraftType;
using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::Prefix;

namespace {

// An all-day entry runs AllDay after Category; kCategory files the category alone.
const std::vector<CategoryStep> kAllDay{CategoryStep::Category, CategoryStep::AllDay};
const std::vector<CategoryStep> kCategory{CategoryStep::Category};

} // namespace

calendar::ExportProfile GroupProfile(const QString& procedure, const QString& location)
{
    calendar::ExportProfile p;
    p.procedure = procedure;
    p.location = location;
    // Rows with neither a code nor a destination, or without a date, are left out; ordering by
    // Datum then Off puts a day's rows in start order.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL OR Dest IS NOT NULL) "
                                 "AND Datum IS NOT NULL ORDER BY Datum, Off");
    // A duty period holds its length in Dep: the joined subject shows it.
    p.wholeDurationCodes = {};
    p.periodDurationCodes = {};
    p.shiftForm = calendar::ShiftForm::None;
    return p;
}

calendar::CategoryTable GroupCategories(const QStringList& offCodes, bool leaveAllDay)
{
    // Day off starts with no prefixes and gains one per entry of offCodes, so a table built with
    // "OFF" and "GDO" matches both.
    CategoryEntry off{{}, QStringLiteral("Off"), kAllDay};
    for (const QString& code : offCodes)
        off.anyOf.push_back(Prefix(code));
    // Ground-duty codes appear without underscores, the form the reader stores, so "D4_PR" is
    // matched as "D4PR".
    return {
        {{Prefix("DH")}, "DeadHead"},
        {{AircraftType(1), AircraftType(2), AircraftType(3)}, "Flight"},
        {{Prefix("SIM")}, "Simulator"},
        off,
        {{Prefix("Stay")}, "Stay", kAllDay},
        {{Prefix("DTY")}, "Duty"},
        {{Prefix("LIM")}, "Limousine"},
        {{Prefix("TSP")}, "Transport"},
        {{Prefix("SBL")}, "Stbylong"},
        {{Prefix("SBS")}, "Stbyshort"},
        {{Prefix("U"), Prefix("SU"), Prefix("OFM")}, "Urlaub", leaveAllDay ? kAllDay : kCategory},
        {{Prefix("KR")}, "Krankheit", kAllDay},
        {{Prefix("MED")}, "Medical"},
        {{Prefix("KUR")}, "Kur", kAllDay},
        {{Prefix("TKGR"), Prefix("D4PR"), Prefix("DTMTG"), Prefix("D2CRM"), Prefix("D4CRM"), Prefix("TKCRM"),
          Prefix("EM")},
         "Duty"},
    };
}

} // namespace quillfare::airlines::dlh
