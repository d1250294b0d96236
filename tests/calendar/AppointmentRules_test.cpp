/*
 * Tests the rules that turn a CalendarRow into an appointment's times, subject, category and body.
 * TimesFor builds start and end from the stored times and their day carries, shifting them by the
 * season's hour offset when asked. SubjectFor joins the row's fields by export path and profile.
 * MatchCategory walks a CategoryTable of prefix, middle, whole, code and aircraft-type tests.
 * PlanAppointment combines all of these into one AppointmentPlan. Times are checked in the Vienna
 * zone with its 2008 summer time, and the category tests are compared with Basic's Left, Mid and
 * Trim, including the cases where those throw.
 */
#include "calendar/AppointmentRules.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "platform/sysinfo/Clock.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

std::optional<QTime> t(const char* hhmm)
{
    // nullptr stands for a missing time; any other text is parsed as HH:mm.
    if (!hhmm)
        return std::nullopt;
    return QTime::fromString(QString::fromLatin1(hhmm), QStringLiteral("HH:mm"));
}

CalendarRow row(QDate datum, const char* off, const char* on)
{
    CalendarRow r;
    r.Datum = datum;
    r.Off = t(off);
    r.On = t(on);
    return r;
}

QString show(const QDateTime& dt)
{
    // Minute precision in local wall time, so the expectations read like the roster's times.
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

class RulesTest : public ::testing::Test {
protected:
    RulesTest()
    {
        // The fixed zone and today keep the results independent of the machine running the tests.
        env.setTimeZone("Europe/Vienna"); // summer time 2008: 30 March to 26 October
        env.setToday(QDate(2008, 1, 15));
    }
    test::TestEnvironment env;
};

// what names the case; off and on are the stored times; shift asks for the season offset; start,
// end and allDay are the expected results.
struct TimesCase {
    const char* what;
    QDate datum;
    const char* off;
    const char* on;
    bool shift;
    const char* start;
    const char* end;
    bool allDay;
};

} // namespace

TEST_F(RulesTest, TimesStartEndAndAllDay)
{
    const QDate summer(2008, 7, 10), winter(2008, 2, 10);
    // Shift adds the zone's offset for the row's day, 2 h in summer and 1 h in winter: 23:30 to
    // 01:45 shifted gives 01:30 on the 11th, and the end 01:45 + 2 h = 03:45 follows it.
    const TimesCase cases[] = {
        {"day duty", summer, "08:00", "17:30", false, "2008-07-10 08:00", "2008-07-10 17:30", false},
        {"over midnight ends the next day", summer, "22:00", "02:00", false, "2008-07-10 22:00", "2008-07-11 02:00", false},
        {"00:00 to 00:00 is all-day", summer, "00:00", "00:00", false, "2008-07-10 00:00", "2008-07-10 00:00", true},
        {"equal times are no length", summer, "09:00", "09:00", false, "2008-07-10 09:00", "2008-07-10 09:00", false},
        {"shift in summer: two hours", summer, "05:00", "07:10", true, "2008-07-10 07:00", "2008-07-10 09:10", false},
        {"shift in winter: one hour", winter, "05:00", "07:10", true, "2008-02-10 06:00", "2008-02-10 08:10", false},
        {"start carried past midnight moves to the next day", summer, "23:30", "01:45", true, "2008-07-11 01:30", "2008-07-11 03:45", false},
        {"end carried past midnight", summer, "21:00", "23:30", true, "2008-07-10 23:00", "2008-07-11 01:30", false},
        {"end shifted onto midnight", summer, "20:00", "22:00", true, "2008-07-10 22:00", "2008-07-11 00:00", false},
        {"shift keeps 00:00 to 00:00 all-day and unshifted", winter, "00:00", "00:00", true, "2008-02-10 00:00", "2008-02-10 00:00", true},
        {"first summer-time day: two hours", QDate(2008, 3, 30), "08:00", "09:00", true, "2008-03-30 10:00", "2008-03-30 11:00", false},
        {"the day summer time ends: one hour", QDate(2008, 10, 26), "08:00", "09:00", true, "2008-10-26 09:00", "2008-10-26 10:00", false},
        {"another year's summer by its own rules", QDate(2007, 7, 1), "08:00", "09:00", true, "2007-07-01 10:00", "2007-07-01 11:00", false},
        {"another year's winter", QDate(2009, 1, 5), "08:00", "09:00", true, "2009-01-05 09:00", "2009-01-05 10:00", false},
        {"no times: all-day", summer, nullptr, nullptr, false, "2008-07-10 00:00", "2008-07-10 00:00", true},
        {"no times, shift on: all-day, unshifted", summer, nullptr, nullptr, true, "2008-07-10 00:00", "2008-07-10 00:00", true},
        {"only a start: a moment at it", summer, "06:15", nullptr, false, "2008-07-10 06:15", "2008-07-10 06:15", false},
        {"only an end, shifted", summer, nullptr, "14:00", true, "2008-07-10 16:00", "2008-07-10 16:00", false},
        {"only a start at midnight is no whole day", summer, "00:00", nullptr, false, "2008-07-10 00:00", "2008-07-10 00:00", false},
    };
    for (const TimesCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AppointmentTimes times = TimesFor(row(c.datum, c.off, c.on), c.shift);
        EXPECT_EQ(show(times.Start), QLatin1String(c.start));
        EXPECT_EQ(show(times.End), QLatin1String(c.end));
        EXPECT_EQ(times.AllDayEvent, c.allDay);
        // Every result is in the zone the clock reports as the system zone.
        EXPECT_EQ(times.Start.timeZone(), clock::SystemZone());
    }
}

// A check-in before midnight is stored on the day before: the item starts
// on the evening before its roster day, and the shift moves it from there.
TEST_F(RulesTest, AStartStoredOnTheDayBeforeStartsTheEveningBefore)
{
    CalendarRow r = row(QDate(2008, 7, 10), "23:30", "11:30");
    r.OffDay = -1;
    // Unshifted, the start is 23:30 on the 9th and the end is 11:30 on the 10th.
    AppointmentTimes times = TimesFor(r, false);
    EXPECT_EQ(show(times.Start), "2008-07-09 23:30");
    EXPECT_EQ(show(times.End), "2008-07-10 11:30");
    EXPECT_FALSE(times.AllDayEvent);
    // Shifted by summer's 2 h: 23:30 becomes 01:30 and 11:30 becomes 13:30, both on the 10th.
    times = TimesFor(r, true);
    EXPECT_EQ(show(times.Start), "2008-07-10 01:30");
    EXPECT_EQ(show(times.End), "2008-07-10 13:30");
}

// Whole days a stored time carries move the item; an end without days of
// its own follows its start, and no end lies before its start.
TEST_F(RulesTest, WholeDaysCarriedByTheStoredTimesMoveTheItem)
{
    struct Case {
        const char* what;
        const char* off;
        int offDay;
        const char* on;
        int onDay;
        bool shift;
        const char* start;
        const char* end;
    };
    // Two days carried put the start at 16:40 on the 12th; the end 09:15 has no days of its own
    // and would lie before that start, so it moves to the 13th.
    const Case cases[] = {
        {"24:00 starts the next day", "00:00", 1, "02:00", 1, false, "2008-07-11 00:00", "2008-07-11 02:00"},
        {"two days carried, the end follows the start", "16:40", 2, "09:15", 0, false, "2008-07-12 16:40", "2008-07-13 09:15"},
        {"an end carried two days", "22:00", 0, "06:00", 2, false, "2008-07-10 22:00", "2008-07-12 06:00"},
        {"both on the day before, shifted past midnight", "23:30", -1, "23:30", -1, true, "2008-07-10 01:30", "2008-07-10 01:30"},
        {"an end carried before the start follows the start", "10:00", 0, "09:00", -1, false, "2008-07-10 10:00", "2008-07-11 09:00"},
        {"only an end, carried", nullptr, 0, "06:00", 1, false, "2008-07-11 06:00", "2008-07-11 06:00"},
        {"a check-out after midnight is a moment on the next day", "00:20", 1, "00:20", 1, false, "2008-07-11 00:20",
         "2008-07-11 00:20"},
        {"the same, shifted", "00:20", 1, "00:20", 1, true, "2008-07-11 02:20", "2008-07-11 02:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarRow r = row(QDate(2008, 7, 10), c.off, c.on);
        r.OffDay = c.offDay;
        r.OnDay = c.onDay;
        const AppointmentTimes times = TimesFor(r, c.shift);
        EXPECT_EQ(show(times.Start), QLatin1String(c.start));
        EXPECT_EQ(show(times.End), QLatin1String(c.end));
        EXPECT_FALSE(times.AllDayEvent);
    }
}

namespace {

// A profile in which FDZ, SIM and TSP write their duration in both paths, FDZ is the duty-period
// code and " Std." is the unit.
ExportProfile profile(SubjectForm form = SubjectForm::Joined)
{
    ExportProfile p;
    p.location = QStringLiteral("XYZ");
    p.wholeDurationCodes = {QStringLiteral("FDZ"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.periodDurationCodes = p.wholeDurationCodes;
    p.durationUnit = QStringLiteral(" Std.");
    p.dutyPeriodCode = QStringLiteral("FDZ");
    p.wholeSubject = form;
    return p;
}

struct SubjectCase {
    const char* what;
    const char *typeac, *dep, *dest, *al, *no, *off, *on;
    const char* whole;
    const char* period;
};

} // namespace

TEST(AppointmentSubjects, DurationDutyPeriodAndJoinedSubjects)
{
    // Durations count over midnight: 22:00 to 02:00 gives 04:00. The duty-period code takes its
    // duration from Dep, and the whole path adds no unit unless Dep already carries one.
    const SubjectCase cases[] = {
        {"duration code", "SIM", "", "", "", "", "08:00", "12:00", "SIM 04:00 Std.", "SIM 04:00 Std."},
        {"duration over midnight", "TSP", "", "", "", "", "22:00", "02:00", "TSP 04:00 Std.", "TSP 04:00 Std."},
        {"equal times", "TSP", "", "", "", "", "07:00", "07:00", "TSP 00:00 Std.", "TSP 00:00 Std."},
        {"duration row without times", "SIM", "", "", "", "", nullptr, nullptr, "SIM 00:00 Std.", "SIM 00:00 Std."},
        {"codes compare case-sensitively", "sim", "INN", "", "", "", "08:00", "12:00", "sim INN", "sim INN"},
        {"duty period with blanks around the code", " FDZ ", "05:30", "", "", "", "06:00", "11:30", "FDZ 05:30", "FDZ 05:30 Std."},
        {"duty period stored with its unit", "FDZ", "05:30 Std.", "", "", "", nullptr, nullptr, "FDZ 05:30 Std.", "FDZ 05:30 Std."},
        {"flight", "F70", "VIE", "INN", "OS", "905", "06:00", "07:00", "F70 VIE INN OS 905", "F70 VIE INN OS 905"},
        {"empty Dep keeps its blank", "F70", "", "INN", "OS", "905", "06:00", "07:00", "F70  INN OS 905", "F70  INN OS 905"},
        {"hotel", "Stay", "H1", "INN", "", "", nullptr, nullptr, "Stay H1 INN", "Stay H1 INN"},
        {"code alone", "FLD", "", "", "", "", "08:00", "16:00", "FLD", "FLD"},
    };
    for (const SubjectCase& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarRow r = row(QDate(2008, 3, 1), c.off, c.on);
        r.Typeac = QString::fromLatin1(c.typeac);
        r.DepValue = basic::Variant(c.dep);
        r.Dep = QString::fromLatin1(c.dep);
        r.Dest = QString::fromLatin1(c.dest);
        r.Al = QString::fromLatin1(c.al);
        r.No = QString::fromLatin1(c.no);
        EXPECT_EQ(SubjectFor(profile(), r, ExportPath::Whole), QString::fromLatin1(c.whole));
        EXPECT_EQ(SubjectFor(profile(), r, ExportPath::Period), QString::fromLatin1(c.period));
    }
    // The form that keeps the code apart from the details.
    CalendarRow off = row(QDate(2008, 3, 1), "00:00", "00:00");
    off.Typeac = QStringLiteral("OFF");
    // Code then details keeps its separating blank even when every detail is empty.
    EXPECT_EQ(SubjectFor(profile(SubjectForm::CodeThenDetails), off, ExportPath::Whole), QStringLiteral("OFF "));
    off.Typeac = QStringLiteral(" A320 ");
    off.Dep = QStringLiteral("TXL");
    off.Dest = QStringLiteral("PMI");
    // The code is trimmed before the details are joined to it.
    EXPECT_EQ(SubjectFor(profile(SubjectForm::CodeThenDetails), off, ExportPath::Whole), QStringLiteral("A320 TXL PMI"));

    // Each path has its own form.
    ExportProfile both = profile(SubjectForm::CodeThenDetails);
    both.periodSubject = SubjectForm::Joined;
    off.Typeac = QStringLiteral("OFF");
    off.Dep.clear();
    off.Dest = QStringLiteral("TXL");
    // CodeThenDetails skips the empty Dep, while Joined keeps a blank for it.
    EXPECT_EQ(SubjectFor(both, off, ExportPath::Whole), QStringLiteral("OFF TXL"));
    EXPECT_EQ(SubjectFor(both, off, ExportPath::Period), QStringLiteral("OFF  TXL"));
}

TEST(AppointmentSubjects, EachPathHasItsOwnDurationCodes)
{
    // A duration code of the whole export only: the period export joins its
    // fields like any other row's.
    ExportProfile p = profile();
    p.wholeDurationCodes = {QStringLiteral("FLD")};
    // FLD counts as a duration code only in the whole export; 22:00 to 02:30 gives 04:30 there.
    p.periodDurationCodes = {};
    CalendarRow r = row(QDate(2008, 3, 1), "22:00", "02:30");
    r.Typeac = QStringLiteral("FLD");
    EXPECT_EQ(SubjectFor(p, r, ExportPath::Whole), QStringLiteral("FLD 04:30 Std."));
    EXPECT_EQ(SubjectFor(p, r, ExportPath::Period), QStringLiteral("FLD"));
    r.Dep = QStringLiteral("CGN");
    EXPECT_EQ(SubjectFor(p, r, ExportPath::Period), QStringLiteral("FLD CGN"));
}

TEST(AppointmentSubjects, ADurationWithoutBothTimesMayHaveNoLength)
{
    ExportProfile p = profile();
    // With both times required, a lone start gives an empty length while the unit is kept.
    p.durationLengthNeedsBothTimes = true;
    CalendarRow r = row(QDate(2008, 3, 1), "08:00", nullptr);
    r.Typeac = QStringLiteral("SIM");
    EXPECT_EQ(SubjectFor(p, r, ExportPath::Whole), QStringLiteral("SIM  Std."));
    r = row(QDate(2008, 3, 1), "08:00", "08:00");
    r.Typeac = QStringLiteral("SIM");
    EXPECT_EQ(SubjectFor(p, r, ExportPath::Whole), QStringLiteral("SIM 00:00 Std."));
}

namespace {

// A category test as Basic's string functions state it; nothing when they
// refuse the length or start.
std::optional<bool> basicHolds(const CategoryTest& t, const QString& subject, const QString& typeac)
{
    // A BasicError from Left or Mid, raised for a length or start they refuse, means that the
    // engine must throw for the same test too.
    try {
        switch (t.kind) {
        case CategoryTest::Kind::Prefix: return basic::Left(subject, t.length) == t.literal;
        case CategoryTest::Kind::Middle: return basic::Mid(subject, t.start, int(t.literal.size())) == t.literal;
        case CategoryTest::Kind::Whole: return basic::Trim(subject) == t.literal;
        case CategoryTest::Kind::Code: return typeac == t.literal;
        case CategoryTest::Kind::AircraftType:
            // Number 1 compares with Text18 and any other number with the empty string, which
            // matches because the test clears the other type settings.
            return basic::Trim(basic::Left(subject, 4)) == (t.length == 1 ? settings::Setup().Text18 : QString());
        }
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
    // Reached only if the switch has no case for the kind.
    return false;
}

} // namespace

// The tests compare parts of the subject where they stand; on odd subjects
// and odd tests they must still answer as Basic's Left, Mid and Trim do.
TEST(CategoryEngine, TestsAnswerAsBasicsStringFunctionsOnOddSubjects)
{
    // Settings are global; the saved copy is restored at the end of the test.
    const settings::Store saved = settings::Setup();
    settings::Setup().Text18 = QStringLiteral("A320");
    for (QString* other : {&settings::Setup().Text19, &settings::Setup().Text20, &settings::Setup().Text25,
                           &settings::Setup().Text28, &settings::Setup().Text2})
        other->clear();
    // Null and empty strings, blanks, a tab, a non-breaking space, letters outside ASCII and a
    // character outside the Basic Multilingual Plane test how lengths and trimming count.
    const QStringList subjects = {QString(), QStringLiteral(""), QStringLiteral(" "), QStringLiteral("    "),
                                  QStringLiteral("D"), QStringLiteral("DH"), QStringLiteral("DH4"),
                                  QStringLiteral("  DH4  "), QStringLiteral("SIM"), QStringLiteral("B737 SIM"),
                                  QStringLiteral("B737 SIMX"), QStringLiteral("B737 SI"), QStringLiteral("A320"),
                                  QStringLiteral(" A320"), QStringLiteral("A32"), QStringLiteral("A320XX FRA"),
                                  QStringLiteral("A3 0 "), QStringLiteral("V"), QStringLiteral("  V  "),
                                  QStringLiteral("\tV"), QStringLiteral("V\u00a0"), QStringLiteral("\u00c4\u00d6 SIM"),
                                  QStringLiteral("\U0001F6EB SIM")};
    using Kind = CategoryTest::Kind;
    // Also covers a negative length, starts of 0 and −3, and literals longer than the subject.
    const std::vector<CategoryTest> tests = {
        Prefix("DH"), Prefix("DH", 0), Prefix("", 0), Prefix("DH4H", 10), Prefix(" ", 1), Middle("SIM"),
        Middle("SIM", 1), Middle("SIM", 9), Middle("", 6), Middle("", 40), Middle("SIM", 5), Whole("V"), Whole(""),
        Whole(" V"), Code("X1"), AircraftType(1), AircraftType(2), AircraftType(0), AircraftType(9),
        {Kind::Prefix, QStringLiteral("DH"), -1}, {Kind::Middle, QStringLiteral("SIM"), 0, 0},
        {Kind::Middle, QStringLiteral("SIM"), 0, -3}};
    for (const CategoryTest& t : tests)
        for (const QString& subject : subjects)
            for (const QString& typeac : {QString(), QStringLiteral("X1")}) {
                // A one-entry table, so a non-null match means this test alone held.
                const CategoryTable table{{{t}, "Hit"}};
                std::optional<bool> matched;
                try {
                    // A throw leaves matched empty, which equals basicHolds only when Basic
                    // refused the same test.
                    matched = MatchCategory(table, subject, typeac) != nullptr;
                } catch (const basic::BasicError&) {
                }
                EXPECT_EQ(matched, basicHolds(t, subject, typeac))
                    << int(t.kind) << " '" << t.literal.toStdString() << "' " << t.length << "/" << t.start << " on '"
                    << subject.toStdString() << "'";
            }
    settings::Setup() = saved;
}

TEST(CategoryEngine, TestsOrderExclusionsAndEffects)
{
    // DeadHead excludes DH4H through its last member. Off matches when either of its tests holds
    // and adds the AllDay, Category and Free steps.
    const CategoryTable table{
        {{Prefix("DH")}, "DeadHead", {CategoryStep::Category}, {Prefix("DH4H")}},
        {{Middle("SIM")}, "Simulator"},
        {{Middle("SIM", 5)}, "Simulator 5"},
        {{Prefix("U", 3)}, "Urlaub"},
        {{Prefix("OFF"), Code("X1")}, "Off", {CategoryStep::AllDay, CategoryStep::Category, CategoryStep::Free}},
        {{Whole("V")}, "Vac"},
    };
    // Entries are tried in table order, so "B737 SIM" gets Simulator before the start-5 entry is
    // reached, while "AT7 SIM" falls through to Simulator 5.
    struct Case {
        const char* subject;
        const char* typeac;
        const char* category; // nullptr: none
    } cases[] = {
        {"DH4 TXL MUC", "DH4", "DeadHead"},
        {"DH4H TXL", "DH4H", nullptr}, // excluded
        {"B737 SIM", "B737 SIM", "Simulator"},
        {"SIM", "SIM", nullptr}, // too short for characters 6 to 8
        {"AT7 SIM", "AT7 SIM", "Simulator 5"},
        {"AT7 SI", "AT7 SI", nullptr}, // the literal's three characters from 5
        {"U", "U", "Urlaub"},
        {"UX", "UX", nullptr}, // three characters compared with "U"
        {"OFFICE", "OFFICE", "Off"},
        {"dh", "dh", nullptr},
        {"anything", "X1", "Off"}, // the row's code
        {"  V  ", "V", "Vac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        const CategoryEntry* entry = MatchCategory(table, QString::fromLatin1(c.subject), QString::fromLatin1(c.typeac));
        if (!c.category) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->category, QString::fromLatin1(c.category));
    }

    ExportProfile p = profile();
    p.wholeCategories = table;
    CalendarRow r = row(QDate(2008, 3, 1), "08:00", "09:00");
    r.Typeac = QStringLiteral("OFF");
    r.Crew = QStringLiteral("CP MAYER");
    // The AllDay step marks the plan all-day while its times stay a timed 08:00 to 09:00 item;
    // Free sets BusyStatus 0.
    const AppointmentPlan plan = PlanAppointment(p, r, ExportPath::Whole, false);
    EXPECT_EQ(plan.Categories, QStringLiteral("Off"));
    EXPECT_TRUE(plan.AllDayEvent);
    EXPECT_FALSE(plan.Times.AllDayEvent);
    ASSERT_TRUE(plan.BusyStatus.has_value());
    EXPECT_EQ(*plan.BusyStatus, 0);
    EXPECT_EQ(plan.Location, QStringLiteral("XYZ"));
    EXPECT_EQ(plan.Body, QStringLiteral("CP MAYER"));
    EXPECT_EQ(plan.RosterDay, QDate(2008, 3, 1));
    r.Typeac = QStringLiteral("FLD");
    const AppointmentPlan other = PlanAppointment(p, r, ExportPath::Whole, false);
    EXPECT_EQ(other.Categories, QStringLiteral("XYZ")) << "no entry: the location code";
    EXPECT_FALSE(other.BusyStatus.has_value());
}

TEST(AppointmentBodies, EachPathHasItsOwnBodyForm)
{
    ExportProfile p = profile();
    // Only the whole path gets BlankThenCrew; the period path keeps the crew alone.
    p.wholeBody = BodyForm::BlankThenCrew;
    CalendarRow r = row(QDate(2008, 3, 1), "08:00", "09:00");
    r.Typeac = QStringLiteral("A320");
    r.Crew = QStringLiteral("CP:MAYER");
    EXPECT_EQ(PlanAppointment(p, r, ExportPath::Whole, false).Body, QStringLiteral(" CP:MAYER"));
    EXPECT_EQ(PlanAppointment(p, r, ExportPath::Period, false).Body, QStringLiteral("CP:MAYER"));
    r.Crew.clear();
    EXPECT_EQ(PlanAppointment(p, r, ExportPath::Whole, false).Body, QStringLiteral(" ")) << "no crew: the blank alone";
}

// A profile may take a row flown on one of the user's types apart: the
// subject without the type, the body beginning with it. An empty type
// setting matches an empty Typeac but not a missing one.
TEST(AppointmentSubjects, OwnAircraftTypeRowsLeaveTheirTypeToTheBody)
{
    const settings::Store saved = settings::Setup();
    settings::Setup().Text18 = QStringLiteral("DH8D");
    settings::Setup().Text19.clear();
    ExportProfile p = profile();
    // With 2, Typeac is compared with the first two type settings; Text19 is empty, so an empty
    // Typeac matches it, and " DH8D-400" still counts as DH8D.
    p.ownTypeSubjectTypes = 2;
    p.wholeSubject = p.periodSubject = SubjectForm::CodeThenDetails;
    p.wholeBody = p.periodBody = BodyForm::BlankThenCrew;
    const auto plan = [&](const char* typeac, bool null, const char* dest = "CDG") {
        CalendarRow r = row(QDate(2008, 3, 1), "08:00", "09:00");
        r.Typeac = QString::fromLatin1(typeac);
        r.TypeacNull = null;
        r.Dep = QStringLiteral("BHX");
        r.Dest = QString::fromLatin1(dest);
        r.Al = QStringLiteral("BE");
        r.No = QStringLiteral("1234");
        r.Crew = QStringLiteral("CP:MAYER");
        const AppointmentPlan a = PlanAppointment(p, r, ExportPath::Period, false);
        return a.Subject + QStringLiteral(" | ") + a.Body;
    };
    EXPECT_EQ(plan("DH8D", false), QStringLiteral("BHX CDG BE 1234 | DH8D CP:MAYER"));
    EXPECT_EQ(plan(" DH8D-400", false), QStringLiteral("BHX CDG BE 1234 | DH8D-400 CP:MAYER"));
    EXPECT_EQ(plan("", false), QStringLiteral("BHX CDG BE 1234 |  CP:MAYER")) << "the empty type 2";
    // A null Typeac is no type at all, so the subject keeps the blank in front of its empty code.
    EXPECT_EQ(plan("", true), QStringLiteral(" BHX CDG BE 1234 |  CP:MAYER")) << "no Typeac: no type";
    EXPECT_EQ(plan("E195", false), QStringLiteral("E195 BHX CDG BE 1234 |  CP:MAYER"));
    p.ownTypeSubjectTypes = 0;
    EXPECT_EQ(plan("DH8D", false), QStringLiteral("DH8D BHX CDG BE 1234 |  CP:MAYER")) << "not asked for";
    settings::Setup() = saved;
}

// The user's aircraft types are read when the export runs: the same table
// gives another category once the setting changed.
TEST(CategoryEngine, AircraftTypeTestsReadTheSettingEachTime)
{
    const settings::Store saved = settings::Setup();
    // The entry matches when the subject's first four characters, trimmed, equal either type
    // setting.
    const CategoryTable table{{{AircraftType(1), AircraftType(2)}, "Flight"}};
    settings::Setup().Text18 = QStringLiteral("A320");
    settings::Setup().Text19 = QStringLiteral("737");
    struct Case {
        const char* subject;
        bool flight;
    } cases[] = {
        {"A320 FRA JFK LH 400", true},
        {"737 FRA MAD", true},      // three letters and a blank
        {"A3201 FRA", true},        // only four characters are compared
        {"A321 FRA JFK", false},
        {"a320 FRA", false},        // letter case counts
        {"A32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(MatchCategory(table, QString::fromLatin1(c.subject), {}) != nullptr, c.flight);
    }
    // Changing Text18 changes the result of the same table, with nothing rebuilt.
    settings::Setup().Text18 = QStringLiteral("B744");
    EXPECT_EQ(MatchCategory(table, QStringLiteral("A320 FRA JFK"), {}), nullptr);
    settings::Setup().Text18 = QStringLiteral("A320XX"); // longer than four characters: never matches
    EXPECT_EQ(MatchCategory(table, QStringLiteral("A320XX FRA"), {}), nullptr);
    settings::Setup() = saved;
}

// A profile may write the stored times unshifted whatever the switch says,
// and may let equal times last a whole day in its whole export.
TEST_F(RulesTest, ShiftFormNoneAndEqualTimesEndingTheNextDay)
{
    ExportProfile p = profile();
    p.wholeDurationCodes = p.periodDurationCodes = {};
    // ShiftForm::None writes the stored times even though the shift argument below is true.
    p.shiftForm = ShiftForm::None;
    p.wholeEqualTimesEndNextDay = true;
    const CalendarRow r = row(QDate(2008, 7, 10), "10:00", "10:00");

    // Equal times 10:00 to 10:00 end a day later in the whole export only.
    const AppointmentPlan whole = PlanAppointment(p, r, ExportPath::Whole, true);
    EXPECT_EQ(show(whole.Times.Start), "2008-07-10 10:00") << "not shifted";
    EXPECT_EQ(show(whole.Times.End), "2008-07-11 10:00");
    const AppointmentPlan period = PlanAppointment(p, r, ExportPath::Period, true);
    EXPECT_EQ(show(period.Times.End), "2008-07-10 10:00") << "the period export keeps them equal";

    // Neither a moment (one time) nor a whole day (00:00 to 00:00) grows.
    EXPECT_EQ(show(PlanAppointment(p, row(QDate(2008, 7, 10), "10:00", nullptr), ExportPath::Whole, false).Times.End),
              "2008-07-10 10:00");
    const AppointmentPlan allDay = PlanAppointment(p, row(QDate(2008, 7, 10), "00:00", "00:00"), ExportPath::Whole, false);
    EXPECT_TRUE(allDay.Times.AllDayEvent);

    // TimeOfDayWrapping shifts again: 10:00 + 2 h in summer gives 12:00.
    p.shiftForm = ShiftForm::TimeOfDayWrapping;
    EXPECT_EQ(show(PlanAppointment(p, r, ExportPath::Whole, true).Times.Start), "2008-07-10 12:00");
}
