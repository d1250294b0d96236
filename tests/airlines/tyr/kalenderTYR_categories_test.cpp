/*
 * Checks, code by code, which calendar category each of the Tyrolean profile's two category tables
 * gives a roster subject. categoryOf runs MatchCategory on one table and turns the result into one
 * comparable string: the entry's category, with ", all-day" added when the entry has an AllDay
 * step, or the profile's location code when nothing matches. The test feeds every case to
 * wholeCategories and periodCategories and compares both results. Pairs such as "BFC"/"bfc" and
 * "Off"/"OFF" show that the two tables are expected to differ, and that matching is expected to
 * depend on letter case.
 */
#include "airlines/tyr/kalenderTYR.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// "Category" or "Category, all-day"; the location code when nothing matches.
QString categoryOf(const CategoryTable& table, const char* subject, const char* typeac)
{
    const CategoryEntry* e = MatchCategory(table, QString::fromUtf8(subject), QString::fromUtf8(typeac));
    // A null entry means no row of the table matched, so the result is the profile's location
    // code, which the cases below expect as "TYR".
    if (!e)
        return airlines::tyr::KalenderTyrProfile().location;
    // An entry counts as all-day when AllDay is any of its steps, wherever it stands among them.
    const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
    return e->category + (allDay ? QStringLiteral(", all-day") : QString());
}

// subject and typeac go unchanged to MatchCategory; whole and period are the strings expected from
// wholeCategories and periodCategories.
struct Case {
    const char* subject;
    const char* typeac;
    const char* whole;
    const char* period;
};

} // namespace

TEST(KalenderTyrCategories, BothTablesSubjectBySubject)
{
    const Case cases[] = {
        {"DH VIE INN OS 905", "DH", "DeadHead", "DeadHead"},
        {"DHX", "DHX", "DeadHead", "DeadHead"},
        {"dh VIE INN", "dh", "TYR", "TYR"},
        {"F70 VIE INN OS 905", "F70", "Flight", "Flight"},
        {"100 INN VIE OS 906", "100", "Flight", "Flight"},
        {"CR7 INN VIE OS 907", "CR7", "TYR", "TYR"},
        {"F100 SIM INN", "F100 SIM", "Simulator", "Simulator"},
        {"SIM 04:00 Std.", "SIM", "TYR", "TYR"},
        {"SIMCBT INN", "SIMCBT", "TYR", "TYR"},
        {"Off", "Off", "Off, all-day", "TYR"},
        {"OFF", "OFF", "TYR", "Off, all-day"},
        {"OFF-R", "OFF-R", "Off, all-day", "Off, all-day"},
        {"GDO", "GDO", "Off, all-day", "Off, all-day"},
        {"Stay H1 INN", "Stay", "Stay, all-day", "Stay, all-day"},
        {"DTY", "DTY", "Duty", "Duty"},
        {"LIMO INN", "LIMO", "Limousine", "Limousine"},
        {"TSP 04:00 Std.", "TSP", "Transport", "Transport"},
        {"SBY", "SBY", "SBY", "TYR"},
        {"SBL", "SBL", "TYR", "Stbylong"},
        {"SBS", "SBS", "Stbyshort", "Stbyshort"},
        {"ABS", "ABS", "Urlaub, all-day", "Urlaub, all-day"},
        {"VAC", "VAC", "Urlaub, all-day", "TYR"},
        {"URL", "URL", "TYR", "Urlaub, all-day"},
        {"SU", "SU", "Urlaub, all-day", "Urlaub, all-day"},
        {"SUX", "SUX", "Urlaub, all-day", "Urlaub, all-day"},
        {"UUR", "UUR", "Urlaub, all-day", "Urlaub, all-day"},
        {"OFM", "OFM", "Urlaub, all-day", "Urlaub, all-day"},
        {"URB", "URB", "Urlaub, all-day", "Urlaub, all-day"},
        {"U", "U", "Urlaub, all-day", "Urlaub, all-day"},
        {"U1", "U1", "TYR", "TYR"},
        {"KR", "KR", "Krankheit, all-day", "Krankheit, all-day"},
        {"MED", "MED", "Medical", "Medical"},
        {"KUR", "KUR", "Kur, all-day", "Kur, all-day"},
        {"PVA", "PVA", "Büro", "Büro"},
        {"TK", "TK", "Büro", "Büro"},
        {"EM", "EM", "Büro", "Büro"},
        {"YCA INN", "YCA", "Büro", "Büro"},
        {"OFC", "OFC", "Büro", "Büro"},
        {"BFC", "BFC", "Büro", "Büro"},   // by the row's code
        {"BKA", "BKA", "Büro", "Büro"},
        {"bfc", "bfc", "TYR", "TYR"},
        {"X", "X", "TYR", "TYR"},
        {"FLD", "FLD", "TYR", "TYR"},
    };
    const auto& profile = airlines::tyr::KalenderTyrProfile();
    for (const Case& c : cases) {
        // Names the subject in every failure, so a failing row can be found among the cases.
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(categoryOf(profile.wholeCategories, c.subject, c.typeac), QString::fromUtf8(c.whole));
        EXPECT_EQ(categoryOf(profile.periodCategories, c.subject, c.typeac), QString::fromUtf8(c.period));
    }
}
