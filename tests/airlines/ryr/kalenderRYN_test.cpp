// The Ryanair export: each row's appointment (subject of each path, times
// under the local-time shift, category) and the category table both paths
// share.
#include "airlines/ryr/kalenderRYN.h"
#include "calendar/AppointmentRules.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillfare;
using namespace quillfare::calendar;
using airlines::ryr::KalenderRynProfile;

namespace {

// One appointment check: the row's date, Typeac, Dep and Off/On go in together with a path and the
// shift flag, and the test expects back the subject, the start and end as "dd.MM. HH:mm", the
// all-day flag and the category.
struct Case {
    const char* what;
    ExportPath path;
    QDate datum;
    const char* typeac;
    const char* dep;
    const char* off;
    const char* on;
    bool shift;
    const char* subject;
    const char* start;
    const char* end;
    bool allDay;
    const char* category;
};

// Turns an "HH:mm" literal into the row's time; nullptr gives no time at all, while text that
// fails to parse gives an invalid QTime instead.
std::optional<QTime> t(const char* hhmm)
{
    if (!hhmm)
        return std::nullopt;
    return QTime::fromString(QString::fromLatin1(hhmm), QStringLiteral("HH:mm"));
}

// One-letter path names keep each case of the table on two lines.
constexpr ExportPath W = ExportPath::Whole;
constexpr ExportPath P = ExportPath::Period;
// These dates fall in Berlin summer and winter time; kWinter lies in another year than the
// environment's today, 20 Apr 2008.
const QDate kSummer(2008, 7, 3);
const QDate kWinter(2007, 12, 3);

} // namespace

// Berlin time: summer time moves by two hours, winter time by one, by each
// row's own date; a time carried past midnight moves to the next day, in both
// paths; 00:00 to 00:00 stays an all-day item on its day.
TEST(KalenderRyn, AppointmentsOfRowsInBothPaths)
{
    test::TestEnvironment env;
    // Today is itself in summer time, so the one-hour result for kWinter shows that the shift
    // follows the row's date, not today's.
    env.setTimeZone("Europe/Berlin");
    env.setToday(QDate(2008, 4, 20));
    // Trace of the second case: Off 22:30 plus two hours is 00:30 on 04.07. On 01:15 lies before
    // Off, so it counts as the next day and becomes 03:15. The period case ignores Dep "xx" and
    // takes its length from 05:15 to 15:45, which is 10:30.
    const Case cases[] = {
        {"an end carried past midnight", W, kSummer, "B737", "STN", "21:00", "23:30", true, "B737 STN", "03.07. 23:00",
         "04.07. 01:30", false, "Flight"},
        {"a start carried past midnight moves to the next day", P, kSummer, "B737", "STN", "22:30", "01:15", true,
         "B737 STN", "04.07. 00:30", "04.07. 03:15", false, "Flight"},
        {"another year's winter row: one hour", W, kWinter, "B737", "STN", "10:00", "12:00", true, "B737 STN",
         "03.12. 11:00", "03.12. 13:00", false, "Flight"},
        {"00:00 to 00:00 stays all-day with the shift on", W, kSummer, "X", "", "00:00", "00:00", true, "X",
         "03.07. 00:00", "03.07. 00:00", true, "RYR"},
        {"SIM over midnight: its length from the stored times", W, kSummer, "SIM", "", "22:00", "02:00", false,
         "SIM 04:00 Std.", "03.07. 22:00", "04.07. 02:00", false, "RYR"},
        {"the whole export joins the duty period's code and length", W, kSummer, "FDT", "10:30 Std.", "05:15", "15:45",
         false, "FDT 10:30 Std.", "03.07. 05:15", "03.07. 15:45", false, "RYR"},
        {"the period export makes it a length subject", P, kSummer, "FDT", "xx", "05:15", "15:45", false,
         "FDT 10:30 Std.", "03.07. 05:15", "03.07. 15:45", false, "RYR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarRow r;
        r.Datum = c.datum;
        r.Typeac = QString::fromLatin1(c.typeac);
        r.Dep = QString::fromLatin1(c.dep);
        // Dep is given both as text and as a Variant, so the row carries the same station in both
        // fields.
        r.DepValue = basic::Variant(r.Dep);
        r.Off = t(c.off);
        r.On = t(c.on);
        const AppointmentPlan plan = PlanAppointment(KalenderRynProfile(), r, c.path, c.shift);
        EXPECT_EQ(plan.Subject, QString::fromLatin1(c.subject));
        EXPECT_EQ(plan.Times.Start.toString("dd.MM. HH:mm"), QString::fromLatin1(c.start));
        EXPECT_EQ(plan.Times.End.toString("dd.MM. HH:mm"), QString::fromLatin1(c.end));
        EXPECT_EQ(plan.AllDayEvent, c.allDay);
        EXPECT_EQ(plan.Categories, QString::fromUtf8(c.category));
        // Every case, flight or not, expects the location RYR.
        EXPECT_EQ(plan.Location, QStringLiteral("RYR"));
    }
}

TEST(KalenderRyn, OneCategoryTableSubjectBySubject)
{
    const ExportProfile& p = KalenderRynProfile();
    // With no matching entry, the appointment keeps the profile's location as its category, so
    // unmatched subjects expect "RYR". A match reports its category, with ", all-day" added when
    // its steps include AllDay.
    auto categoryOf = [&](const CategoryTable& table, const char* subject) {
        const CategoryEntry* e = MatchCategory(table, QString::fromUtf8(subject), QString::fromUtf8(subject));
        if (!e)
            return p.location;
        const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
        return e->category + (allDay ? QStringLiteral(", all-day") : QString());
    };
    // Near misses are checked too: "U" matches but "UX" does not, lower-case "dh" misses DeadHead,
    // and the length subjects "FDT …" and "SIM …" match nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"DH STN DUB", "DeadHead"},  {"B737 SIM STN", "Simulator"}, {"B737 STN DUB FR 1234", "Flight"},
        {"A/L", "Flight"},           {"CRM", "Flight"},            {"OFF(Z)", "Off, all-day"},
        {"OFF", "Off, all-day"},     {"ORG", "Off, all-day"},      {"V1", "Urlaub"},
        {"R10 STN", "Standby"},      {"Stay DUB", "Stay, all-day"}, {"DTY", "Duty"},
        {"LIM", "Limousine"},        {"IT STN", "Transport"},      {"SIX STN", "Transport"},
        {"SBE", "SBE"},              {"SBL", "SBL"},               {"SBY SBY STN", "SB"},
        {"URL", "Urlaub"},           {"SU", "Urlaub"},             {"OFM", "Urlaub"},
        {"U", "Urlaub"},             {"UX", "RYR"},                {"KR", "Krankheit, all-day"},
        {"MED", "Medical"},          {"KUR", "Kur, all-day"},      {"OFC", "Büro"},
        {"PVA", "Büro"},             {"EM", "Büro"},               {"E57", "Büro"},
        {"FDT 05:30 Std.", "RYR"},   {"SIM 04:00 Std.", "RYR"},    {"dh", "RYR"},
    };
    for (const auto& [subject, category] : cases) {
        SCOPED_TRACE(subject);
        // Both paths must give the same answer for each subject.
        EXPECT_EQ(categoryOf(p.wholeCategories, subject), QString::fromUtf8(category));
        EXPECT_EQ(categoryOf(p.periodCategories, subject), QString::fromUtf8(category));
    }
}
