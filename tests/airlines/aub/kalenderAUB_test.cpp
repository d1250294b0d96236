// The Augsburg Airways export: its categories, subject by subject, and its
// rows through the real export into a calendar.
#include "airlines/aub/kalenderAUB.h"
#include "calendar/AppointmentRules.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// "Category" or "Category, all-day"; the location code when nothing matches.
QString categoryOf(const CategoryTable& table, const char* subject, const char* typeac)
{
    // A null entry means no row of the table matches this subject and type.
    const CategoryEntry* e = MatchCategory(table, QString::fromUtf8(subject), QString::fromUtf8(typeac));
    // With no match the profile's location code is the category; in the cases below that is "AUB",
    // for example for "OFF", "H1" or "SB3".
    if (!e)
        return airlines::aub::KalenderAubProfile().location;
    // An entry counts as all-day when AllDay is one of its steps, and the suffix is appended only
    // then.
    const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
    return e->category + (allDay ? QStringLiteral(", all-day") : QString());
}

} // namespace

TEST(KalenderAubCategories, SubjectBySubjectInBothPaths)
{
    struct Case {
        const char* subject;
        const char* typeac;
        const char* category;
    };
    // Matching is case-sensitive: "Off" is Off and all-day while "OFF" falls back to "AUB". "DH3"
    // and "DH4" are flights, but a bare "DH" is DeadHead.
    const Case cases[] = {
        {"DH4 MUC BRE IQ 512", "DH4", "Flight"},
        {"DH3 MUC BRE IQ 512", "DH3", "Flight"},
        {"DH MUC FRA LH 005", "DH", "DeadHead"},
        {"A320 SIM   CK MUC", "A320 SIM   CK", "Simulator"},
        {"SIM 04:00 Std.", "SIM", "AUB"},
        {"FLD 08:30 Std.", "FLD", "AUB"},
        {"TSP 02:00 Std.", "TSP", "DeadHead"},
        {"Off", "Off", "Off, all-day"},
        {"OFF", "OFF", "AUB"},
        {"GDO", "GDO", "Off, all-day"},
        {"Stay H1 FRA", "Stay", "Stay, all-day"},
        {"H1", "H1", "AUB"},
        {"SB1", "SB1", "SB1"},
        {"SB2", "SB2", "SB2"},
        {"SB3", "SB3", "AUB"},
        {"URL", "URL", "Urlaub, all-day"},
        {"SU", "SU", "Urlaub, all-day"},
        {"KR", "KR", "Krankheit, all-day"},
        {"MED", "MED", "Medical"},
        {"KUR", "KUR", "Kur, all-day"},
        {"TK", "TK", "Büro"},
        {"PV", "PV", "Büro"},
        {"LIMO MUC FRA", "LIMO", "Limousine"},
        {"PC MUC MUC", "PC", "AUB"},
    };
    const ExportProfile& p = airlines::aub::KalenderAubProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        // Both tables must give the same answer for every subject, so the whole and the period
        // export file rows alike.
        EXPECT_EQ(categoryOf(p.wholeCategories, c.subject, c.typeac), QString::fromUtf8(c.category));
        EXPECT_EQ(categoryOf(p.periodCategories, c.subject, c.typeac), QString::fromUtf8(c.category));
    }
}
