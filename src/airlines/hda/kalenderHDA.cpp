/*
 * Builds the calendar export settings for the HDA rosters. One category table maps activity codes
 * to calendar categories and serves both the whole-day and the period path. Two cached profiles
 * come from makeProfile and differ only in archivesOnly. kalenderHDA picks a profile by its flag
 * and hands it to RunCalendarExport.
 */
#include "airlines/hda/kalenderHDA.h"

namespace quillfare::airlines::hda {

using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefix;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

// Flights begin with the aircraft type's "B" (or "A", "C"): ground
// activities that begin with those letters count as flights too.
CategoryTable categories()
{
    // The listed codes count as leave by prefix, and the bare code "U" counts only as a whole
    // match. A code beginning with "U" that is none of the listed prefixes is not caught by this
    // entry.
    calendar::CategoryEntry leave = Prefixes({"URL", "UUR", "URB", "SU"}, "Urlaub");
    leave.anyOf.push_back(Whole("U"));
    return {
        {{Prefix("DH")}, "DeadHead"},
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"A", "B", "C"}, "Flight"),
        {{Prefix("O")}, "Off", {kCategory, kAllDay}},
        {{Prefix("V")}, "Urlaub"},
        {{Prefix("Stay")}, "Stay", {kCategory, kAllDay}},
        {{Prefix("DTY")}, "Duty"},
        {{Prefix("LIM")}, "Limousine"},
        {{Prefix("IT")}, "Transport"},
        {{Prefix("SBE")}, "SBE"},
        {{Prefix("SBL")}, "SBL"},
        {{Prefix("SB")}, "SB"},
        leave,
        {{Prefix("KR")}, "Krankheit", {kCategory, kAllDay}},
        {{Prefix("MED")}, "Medical"},
        {{Prefix("KUR")}, "Kur", {kCategory, kAllDay}},
        Prefixes({"PV", "TK", "EM", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER"}, "Büro"),
    };
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderHDA");
    p.airline = QStringLiteral("HDA");
    p.location = QStringLiteral("HDA");
    // Rows with neither Typeac nor Dest are left out. Ordering by Datum and then Off hands the
    // export each day's items in time order.
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The duty period's subject is its length from the stored times, like
    // "SIM" and "TSP": no duty-period code of its own.
    p.wholeSubject = calendar::SubjectForm::Joined;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.shiftForm = calendar::ShiftForm::TimeOfDayWrapping;
    // categories() is called once per path, so each path holds its own copy of the same table.
    p.wholeCategories = categories();
    p.periodCategories = categories();
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderHdaProfile()
{
    // A function-local static: built on the first call and returned by reference afterwards.
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

const calendar::ExportProfile& KalenderHdaActivitiesProfile()
{
    static const calendar::ExportProfile profile = [] {
        // Starts from the same makeProfile, so any change there reaches both profiles; only
        // archivesOnly is set on top.
        calendar::ExportProfile p = makeProfile();
        p.archivesOnly = true;
        return p;
    }();
    return profile;
}

calendar::ExportOutcome kalenderHDA(bool performedActivities)
{
    return calendar::RunCalendarExport(performedActivities ? KalenderHdaActivitiesProfile() : KalenderHdaProfile());
}

} // namespace quillfare::airlines::hda
