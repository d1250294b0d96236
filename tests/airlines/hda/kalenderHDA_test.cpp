// The Dragonair export: each row's appointment (subject, times under the
// local-time shift, category) and the category table both paths share.
#include "airlines/hda/kalenderHDA.h"
#include "calendar/AppointmentRules.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillfare;
using namespace quillfare::calendar;
using airlines::hda::KalenderHdaProfile;

namespace {

struct Case {
    const char* what;
    QDate datum;
    const char* typeac;
    const char* dep;
    const char* dest;
    const char* al;
    const char* no;
    const char* off;
    const char* on;
    bool shift;
    const char* subject;
    const char* start;
    const char* end;
    bool allDay;
    const char* category;
};

// A null time leaves the row's Off/On unset, which is what makes "a code without times" all-day; a
// non-null string that is not HH:mm yields an invalid QTime rather than nullopt.
std::optional<QTime> t(const char* hhmm)
{
    if (!hhmm)
        return std::nullopt;
    return QTime::fromString(QString::fromLatin1(hhmm), QStringLiteral("HH:mm"));
}

// 3 May 2008 lies in Berlin summer time, so the shift adds two hours.
const QDate kSummer(2008, 5, 3);
// 3 December 2007 lies in winter time, so the shift adds one hour, and its year differs from the
// 2008 "today" set below.
const QDate kWinter(2007, 12, 3);

} // namespace

// Berlin time: summer time moves by two hours, winter time by one, by each
// row's own date; a start carried past midnight moves to the next day, and
// 00:00 to 00:00 stays an all-day item on its day.
TEST(KalenderHda, AppointmentsOfRowsInBothPaths)
{
    // The time zone and today's date are fixed before any plan is made, because the shift amount
    // is taken from the zone at each row's own date.
    test::TestEnvironment env;
    env.setTimeZone("Europe/Berlin");
    env.setToday(QDate(2008, 4, 20));
    // Worked case "start carried past midnight": Off 23:00 + 2 h = 01:00 on 04.05 and On 01:00 + 2
    // h = 03:00. In the SIM case the stored 22:00 to 02:00 gives "04:00 Std." in the subject,
    // while the shifted start 00:00 falls on 04.05.
    const Case cases[] = {
        {"a duty period over midnight", kSummer, "FDZ", "08:00 Std.", nullptr, nullptr, nullptr, "22:00", "06:00", false,
         "FDZ 08:00 Std.", "03.05. 22:00", "04.05. 06:00", false, "HDA"},
        {"equal times: no length, the end at the start", kSummer, "FDZ", "00:00 Std.", nullptr, nullptr, nullptr, "08:00",
         "08:00", false, "FDZ 00:00 Std.", "03.05. 08:00", "03.05. 08:00", false, "HDA"},
        {"the length comes from the stored times, not the shifted ones", kSummer, "SIM", "", nullptr, nullptr, nullptr,
         "22:00", "02:00", true, "SIM 04:00 Std.", "04.05. 00:00", "04.05. 04:00", false, "HDA"},
        {"a positioning leg keeps the blank of its empty carrier", kSummer, "DH", "HKG", "TPE", "", "KA432", "10:00",
         "12:00", false, "DH HKG TPE  KA432", "03.05. 10:00", "03.05. 12:00", false, "DeadHead"},
        {"summer: a start carried past midnight is on the next day", kSummer, "B330", "HKG", "TPE", "KA", "820", "23:00",
         "01:00", true, "B330 HKG TPE KA 820", "04.05. 01:00", "04.05. 03:00", false, "Flight"},
        {"summer: an end carried past midnight", kSummer, "B330", "HKG", "TPE", "KA", "820", "21:00", "23:30", true,
         "B330 HKG TPE KA 820", "03.05. 23:00", "04.05. 01:30", false, "Flight"},
        {"winter, another year: one hour", kWinter, "B330", "HKG", "TPE", "KA", "820", "10:00", "12:00", true,
         "B330 HKG TPE KA 820", "03.12. 11:00", "03.12. 13:00", false, "Flight"},
        {"00:00 to 00:00 stays all-day with the shift on", kSummer, "TRG", "HKG", "HKG", nullptr, nullptr, "00:00",
         "00:00", true, "TRG HKG HKG", "03.05. 00:00", "03.05. 00:00", true, "HDA"},
        {"a code without times is all-day", kSummer, "OFF", "", "", nullptr, nullptr, nullptr, nullptr, true, "OFF",
         "03.05. 00:00", "03.05. 00:00", true, "Off"},
    };
    // The whole-calendar path and the period path must produce identical plans for every case.
    for (const ExportPath path : {ExportPath::Whole, ExportPath::Period}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            CalendarRow r;
            r.Datum = c.datum;
            r.Typeac = QString::fromLatin1(c.typeac);
            // Null inputs become empty text, and DepValue mirrors Dep as a Variant so both forms
            // of the departure agree.
            r.Dep = QString::fromLatin1(c.dep ? c.dep : "");
            r.DepValue = basic::Variant(r.Dep);
            r.Dest = QString::fromLatin1(c.dest ? c.dest : "");
            r.Al = QString::fromLatin1(c.al ? c.al : "");
            r.No = QString::fromLatin1(c.no ? c.no : "");
            r.Off = t(c.off);
            r.On = t(c.on);
            // A fixed crew text lets the test check that the plan's Body carries the row's Crew
            // unchanged.
            r.Crew = QStringLiteral("CAPT WONG");
            const AppointmentPlan plan = PlanAppointment(KalenderHdaProfile(), r, path, c.shift);
            EXPECT_EQ(plan.Subject, QString::fromLatin1(c.subject));
            EXPECT_EQ(plan.Times.Start.toString("dd.MM. HH:mm"), QString::fromLatin1(c.start));
            EXPECT_EQ(plan.Times.End.toString("dd.MM. HH:mm"), QString::fromLatin1(c.end));
            EXPECT_EQ(plan.AllDayEvent, c.allDay);
            EXPECT_EQ(plan.Categories, QString::fromUtf8(c.category));
            // Every case, whatever its category, expects the location "HDA".
            EXPECT_EQ(plan.Location, QStringLiteral("HDA"));
            EXPECT_EQ(plan.Body, QStringLiteral("CAPT WONG"));
        }
    }
}

TEST(KalenderHda, OneCategoryTableSubjectBySubject)
{
    const ExportProfile& p = KalenderHdaProfile();
    // An unmatched subject falls back to the profile's location, which is why "dh HKG" and "UX"
    // expect "HDA". A match whose steps include AllDay gets ", all-day" appended, so the flag is
    // checked together with the category name.
    auto categoryOf = [&](const CategoryTable& table, const char* subject) {
        // The subject is passed as both text arguments of MatchCategory.
        const CategoryEntry* e = MatchCategory(table, QString::fromUtf8(subject), QString::fromUtf8(subject));
        if (!e)
            return p.location;
        const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
        return e->category + (allDay ? QStringLiteral(", all-day") : QString());
    };
    // The expectations show that matching depends on case and position: "dh HKG" is not DeadHead,
    // "SIM 04:00 Std." is not Simulator while "B737 SIM HKG" is, and "UX" and "SIX" fall through
    // to HDA.
    const std::pair<const char*, const char*> cases[] = {
        {"DH HKG TPE", "DeadHead"},   {"dh HKG", "HDA"},         {"B737 SIM HKG", "Simulator"}, {"SIM 04:00 Std.", "HDA"},
        {"B330 HKG TPE", "Flight"},   {"ABS", "Flight"},         {"ASI", "Flight"},            {"AID", "Flight"},
        {"CRM", "Flight"},            {"ORG", "Off, all-day"},   {"OFM", "Off, all-day"},      {"OFC", "Off, all-day"},
        {"O1", "Off, all-day"},       {"V1", "Urlaub"},          {"Stay TPE", "Stay, all-day"}, {"DTY", "Duty"},
        {"LIM", "Limousine"},         {"IT HKG", "Transport"},   {"SBE", "SBE"},               {"SBL", "SBL"},
        {"SBY HKG HKG", "SB"},        {"URL", "Urlaub"},         {"UUR", "Urlaub"},            {"URB", "Urlaub"},
        {"SU", "Urlaub"},             {"U", "Urlaub"},           {"UX", "HDA"},                {"KR", "Krankheit, all-day"},
        {"MED", "Medical"},           {"KUR", "Kur, all-day"},   {"PV", "Büro"},               {"TK", "Büro"},
        {"EM", "Büro"},               {"DGR", "Büro"},           {"SEC", "Büro"},              {"E33", "Büro"},
        {"E67", "Büro"},              {"PER", "Büro"},           {"SIX", "HDA"},               {"FDZ 05:30 Std.", "HDA"},
        {"TRG HKG HKG", "HDA"},
    };
    for (const auto& [subject, category] : cases) {
        SCOPED_TRACE(subject);
        // Both category tables of the profile must give the same answer for each subject.
        EXPECT_EQ(categoryOf(p.wholeCategories, subject), QString::fromUtf8(category));
        EXPECT_EQ(categoryOf(p.periodCategories, subject), QString::fromUtf8(category));
    }
}
