// What the Hapag-Lloyd Flug profile makes of a row: subject, times and
// category in each path; and the rows it leaves out.
#include "airlines/hlf/kalenderHLF.h"
#include "calendar/AppointmentRules.h"
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds one calendar row from plain text. By default it is 06:00 to 07:00 on 10 July 2008. Typeac
// is read as UTF-8 and the other fields as Latin-1. Passing nullptr for off or on leaves that
// QTime default-constructed, so it is invalid rather than midnight.
CalendarRow row(const char* typeac, const char* dep = "", const char* dest = "", const char* al = "",
                const char* no = "", const char* off = "06:00", const char* on = "07:00", QDate day = {2008, 7, 10})
{
    CalendarRow r;
    r.Datum = day;
    r.Typeac = QString::fromUtf8(typeac);
    r.Dep = QString::fromLatin1(dep);
    // DepValue holds the same departure as a Variant. It is set from Dep so the two forms of the
    // departure always agree in these rows.
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Al = QString::fromLatin1(al);
    r.No = QString::fromLatin1(no);
    // QTime::fromString with "HH:mm" needs two-digit hours, so "6:00" would give an invalid time,
    // not 06:00.
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day"
QString plan(const CalendarRow& r, ExportPath path)
{
    // The last argument is false, so no local-time shift is applied here; the times are not part
    // of the string. For example, row("SBE") on the whole path gives "SBE | SBE | timed".
    const AppointmentPlan p = PlanAppointment(airlines::hlf::KalenderHlfProfile(), r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed"}.join(" | ");
}

// The time zone is fixed to Europe/Berlin and today to 15 January 2008, so the summer and winter
// offsets in the shift test do not depend on the machine running the tests.
class KalenderHLFTimes : public ::testing::Test {
protected:
    KalenderHLFTimes()
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2008, 1, 15));
    }
    test::TestEnvironment env;
};

} // namespace

TEST(KalenderHLF, SubjectsAndCategories)
{
    // The subject joins Typeac, Dep, Dest, Al and No with single blanks, and trailing empty fields
    // are dropped. An empty field in the middle leaves a double blank: U with only No "1234" gives
    // "U    1234", four blanks. The SIM case has a duration: 08:00 to 12:30 is 04:30 Std. In the
    // FDZ case, 22:00 to 02:00 crosses midnight and gives 04:00.
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period; // nullptr: as the whole export
    } cases[] = {
        {row("B737", "AAA", "BBB", "X3", "1234"), "B737 AAA BBB X3 1234 | Flight | timed", nullptr},
        {row("A320", "", "BBB", "X3", "1234"), "A320  BBB X3 1234 | Flight | timed", nullptr},
        {row("CheckIn"), "CheckIn | Flight | timed", nullptr},
        {row("DH", "AAA", "BBB", "", "1234"), "DH AAA BBB  1234 | DeadHead | timed", nullptr},
        {row("B737", "AAA", "", "HF", "SIM"), "B737 AAA  HF SIM | Flight | timed", nullptr},
        {row("B737 SIM", "FRA"), "B737 SIM FRA | Simulator | timed", nullptr},
        {row("SIM", "", "", "", "", "08:00", "12:30"), "SIM 04:30 Std. | HLF | timed", nullptr},
        {row("FDZ", "", "", "", "", "22:00", "02:00"), "FDZ 04:00 Std. | HLF | timed", nullptr},
        {row("Stay", "", "BBB", "", "", "00:00", "00:00"), "Stay  BBB | Stay | all-day", nullptr},
        {row("SBE"), "SBE | SBE | timed", nullptr},
        {row("SBL"), "SBL | SBL | timed", nullptr},
        {row("SB"), "SB | SB | timed", nullptr},
        {row("U"), "U | Urlaub | all-day", nullptr},
        {row("UX"), "UX | HLF | timed", nullptr},
        {row("U", "", "", "", "1234"), "U    1234 | HLF | timed", nullptr},
        {row("MED"), "MED | Medical | all-day", "MED | Medical | timed"},
        {row("OFF"), "OFF | Off | all-day", nullptr},
        {row("VAC"), "VAC | Urlaub | all-day", nullptr},
        {row("KR"), "KR | Krankheit | all-day", nullptr},
        {row("E57"), "E57 | Büro | timed", nullptr},
        {row("IT", "AAA", "BBB"), "IT AAA BBB | Transport | timed", nullptr},
        {row("", "", "", "", "", "00:00", "00:00"), " | HLF | all-day", nullptr},
    };
    // Each row is planned twice, once for the whole export and once for a period. A null period
    // expects the same text as the whole export. In this table only MED differs: it is all-day in
    // the whole export and timed in a period.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period ? c.period : c.whole));
    }
}

// The local-time shift: two hours in summer, one in winter; a start carried
// past midnight starts the next day, and the end follows it.
TEST_F(KalenderHLFTimes, TheShiftWrapsAtMidnight)
{
    // 10 July falls in summer time (two hours ahead) and 10 February in winter time (one hour).
    // For example, summer 22:30 to 01:30 moves to 00:30 to 03:30, both on the 11th. Winter 21:00
    // to 23:30 moves to 22:00 on the 10th and 00:30 on the 11th. Without the shift, an On earlier
    // than Off still ends on the next day. A 00:00 to 00:00 row stays unshifted and all-day.
    const QDate summer(2008, 7, 10), winter(2008, 2, 10);
    const struct {
        QDate day;
        const char *off, *on;
        bool shift;
        const char* times;
    } cases[] = {
        {summer, "23:00", "23:30", true, "2008-07-11 01:00 - 2008-07-11 01:30"},
        {summer, "22:30", "01:30", true, "2008-07-11 00:30 - 2008-07-11 03:30"},
        {winter, "21:00", "23:30", true, "2008-02-10 22:00 - 2008-02-11 00:30"},
        {summer, "22:00", "06:00", false, "2008-07-10 22:00 - 2008-07-11 06:00"},
        {summer, "00:00", "00:00", true, "2008-07-10 00:00 - 2008-07-10 00:00 all-day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        const AppointmentPlan p = PlanAppointment(airlines::hlf::KalenderHlfProfile(),
                                                  row("B737", "AAA", "BBB", "X3", "1", c.off, c.on, c.day),
                                                  ExportPath::Whole, c.shift);
        // Minutes are enough to compare here; the all-day flag is appended so that such a case is
        // told apart from a zero-length timed one.
        QString shown = p.Times.Start.toString("yyyy-MM-dd HH:mm") + " - " + p.Times.End.toString("yyyy-MM-dd HH:mm");
        if (p.AllDayEvent)
            shown += " all-day";
        EXPECT_EQ(shown, QLatin1String(c.times));
    }
}

namespace {

class KalenderHLFRun : public test::ExportWorld {};

} // namespace

// A row whose departure holds "SPAN" writes nothing and is no failure; a
// check-in stored on the day before starts on the evening before.
TEST_F(KalenderHLFRun, SpanRowsAreLeftOutAndAnEarlyCheckInStartsTheEveningBefore)
{
    const QDate day(2008, 3, 3);
    // The third row's departure contains "SPAN" and is expected to be skipped. The fourth holds
    // "span" in lower case and is still exported, so only the upper-case form is left out. Only
    // the first flight carries the crew "CP MAYER".
    fill({{day, "CheckIn", nullptr, nullptr, nullptr, nullptr, "23:30", "23:30"},
          {day, "B737", "AAA", "BBB", "X3", "1234", "00:30", "02:00", "CP MAYER"},
          {day, "B737", " </SPAN>", "BBB", "X3", "1235", "03:00", "04:00"},
          {day, "B737", "span", "CCC", "X3", "1236", "05:00", "06:00"}});
    db::Connection c;
    ASSERT_TRUE(c.Open(env.programFile("Roster.mdb")));
    // Subtracting 60 minutes from 00:30 crosses midnight, so the value lands at 23:30 one day
    // before the plain time's own date. That is the form a check-in from the day before has in the
    // table.
    const basic::Variant evening(basic::DateAdd("n", -60, basic::ToDate(QTime(0, 30))));
    // Both Off and On of the check-in row are overwritten with that earlier value. The export then
    // places it at 23:30 on 2 March, the evening before its Datum of 3 March.
    ASSERT_TRUE(c.Execute("UPDATE Dienstplan SET [Off] = ?, [On] = ? WHERE Typeac = 'CheckIn'", {evening, evening}));

    test::ScriptedUserInterface ui;
    // Yes is given to the confirmation prompt, and the success message is then required. Both name
    // 03.03.2008 as first and last day, because the filled rows span that one day only.
    ui.answerMsgBox(mb::vbYes, "Möchten Sie den Dienstplan vom 03.03.2008 bis 03.03.2008 nach Outlook übertragen?")
        .expectMessage("Ihr Dienstplan wurde erfolgreich vom 03.03.2008 bis 03.03.2008 nach Outlook übertragen!");
    const ExportOutcome outcome = airlines::hlf::kalenderHLF();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // Exactly one row, the " </SPAN>" one, counts as skipped. The export still ends as Exported.
    EXPECT_EQ(outcome.skipped, 1);
    EXPECT_EQ(calendarLines(),
              (std::vector<QString>{
                  "CheckIn | 2008-03-02 23:30 | 2008-03-02 23:30 | timed | Flight | HLF |  | 2008-03-03",
                  "B737 AAA BBB X3 1234 | 2008-03-03 00:30 | 2008-03-03 02:00 | timed | Flight | HLF | CP MAYER | 2008-03-03",
                  "B737 span CCC X3 1236 | 2008-03-03 05:00 | 2008-03-03 06:00 | timed | Flight | HLF |  | 2008-03-03"}));
}
