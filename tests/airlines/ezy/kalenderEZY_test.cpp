// What the easyJet profile makes of a row: its subject and category in each
// path, and which rows its duty-time transfer copies.
#include "airlines/ezy/kalenderEZY.h"
#include "calendar/AppointmentRules.h"
#include "calendar/DutyTimeTransfer.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// The row falls on 10 July 2008, a summer date, unless a day is given. Off and On stay unset when
// their text is null, so row("U") has no times. DepValue carries Dep as a Variant.
CalendarRow row(const char* typeac, const char* dep = "", const char* dest = "", const char* al = "",
                const char* no = "", const char* off = nullptr, const char* on = nullptr, QDate day = {2008, 7, 10})
{
    CalendarRow r;
    r.Datum = day;
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Al = QString::fromLatin1(al);
    r.No = QString::fromLatin1(no);
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day"
QString plan(const CalendarRow& r, ExportPath path)
{
    // Joins the plan's subject, category and all-day flag so that one string comparison checks all
    // three.
    const AppointmentPlan p = PlanAppointment(airlines::ezy::KalenderEzyProfile(), r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed"}.join(" | ");
}

} // namespace

// Both paths agree except for two codes. REST has the category Off in the whole path and EZY in
// the period path. ORG is all-day only in the whole path. A320 flights get EZY while A319 and B73G
// get Flight. SIM rows show their length instead of a route, 06:00 to 10:00 as 04:00 Std. A DH row
// with an empty carrier keeps both blanks around it.
TEST(KalenderEZY, SubjectsAndCategoriesOfBothPaths)
{
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period;
    } cases[] = {
        {row("A319", "LGW", "AMS", "EZ", "1234", "06:00", "07:10"), "A319 LGW AMS EZ 1234 | Flight | timed",
         "A319 LGW AMS EZ 1234 | Flight | timed"},
        {row("A320", "LGW", "AMS", "EZ", "1234", "06:00", "07:10"), "A320 LGW AMS EZ 1234 | EZY | timed",
         "A320 LGW AMS EZ 1234 | EZY | timed"},
        {row("B73G", "LGW", "AMS", "EZ", "1234", "06:00", "07:10"), "B73G LGW AMS EZ 1234 | Flight | timed",
         "B73G LGW AMS EZ 1234 | Flight | timed"},
        {row("DH", "LGW", "AMS", "", "1234", "06:00", "07:10"), "DH LGW AMS  1234 | DeadHead | timed",
         "DH LGW AMS  1234 | DeadHead | timed"},
        {row("FDT", "10:30 hrs.", "", "", "", "05:00", "15:30"), "FDT 10:30 hrs. | EZY | timed",
         "FDT 10:30 hrs. | EZY | timed"},
        {row("SIM", "LGW", "LGW", "", "", "06:00", "10:00"), "SIM 04:00 Std. | EZY | timed",
         "SIM 04:00 Std. | EZY | timed"},
        {row("SIM", "LGW", "LGW", "OPC", "", "06:00", "10:00"), "SIM 04:00 Std. | EZY | timed",
         "SIM 04:00 Std. | EZY | timed"},
        {row("CRM", "", "", "", "", "09:00", "17:00"), "CRM | Flight | timed", "CRM | Flight | timed"},
        {row("REST", "", "", "", "", "00:00", "00:00"), "REST | Off | all-day", "REST | EZY | all-day"},
        {row("ORG", "", "", "", "", "08:00", "16:00"), "ORG | Off | all-day", "ORG | Off | timed"},
        {row("OFF", "", "", "", "", "00:00", "00:00"), "OFF | Off | all-day", "OFF | Off | all-day"},
        {row("SB2", "", "", "", "", "06:00", "14:00"), "SB2 | SB | timed", "SB2 | SB | timed"},
        {row("URL", "", "", "", "", "00:00", "00:00"), "URL | Urlaub | all-day", "URL | Urlaub | all-day"},
        {row("U"), "U | Urlaub | all-day", "U | Urlaub | all-day"},
        {row("EMTB", "", "", "", "", "09:00", "12:00"), "EMTB | Büro | timed", "EMTB | Büro | timed"},
        {row("MOCK", "", "", "", "", "08:00", "12:30"), "MOCK | EZY | timed", "MOCK | EZY | timed"},
        {row("Stay", "SXF", "", "", "", "00:00", "00:00"), "Stay SXF | Stay | all-day", "Stay SXF | Stay | all-day"},
    };
    for (const auto& c : cases) {
        // Names a failing case by the row's type.
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period));
    }
}

// Summer time: two hours, and a start carried past midnight moves to the
// next day with its end.
TEST(KalenderEZY, TheLocalTimeShiftCarriesALateStartIntoTheNextDay)
{
    // With the London time zone and today in January, the start on 10 July, 23:00 plus two hours,
    // is 01:00 on the 11th. The end, 03:00 plus two, is 05:00 on the 11th, so the end still
    // follows the start.
    test::TestEnvironment env;
    env.setTimeZone("Europe/London");
    env.setToday(QDate(2008, 1, 15));
    const AppointmentTimes t = TimesFor(row("SBY", "", "", "", "", "23:00", "03:00"), true);
    EXPECT_EQ(t.Start.toString("yyyy-MM-dd HH:mm"), "2008-07-11 01:00");
    EXPECT_EQ(t.End.toString("yyyy-MM-dd HH:mm"), "2008-07-11 05:00");
}

class KalenderEzyDutyTimes : public test::ExportWorld {};

// Only the first four rows reach DUTYTIME. On the 6th the lower-case "Off", SB2, MEDICAL, the FDT
// row and the A319 flight are all left out, so MEDICAL does not count as MED. The scripted
// interface answers Yes to the Arbeitszeiten question, and the duties are read back ordered by
// date.
TEST_F(KalenderEzyDutyTimes, TheProfilesCodesCompareWhole)
{
    fill({{{2008, 3, 2}, "MOCK", nullptr, nullptr, nullptr, nullptr, "08:00", "12:30"},
          {{2008, 3, 3}, "SBY", nullptr, nullptr, nullptr, nullptr, "22:00", "06:00"},
          {{2008, 3, 4}, "MED", nullptr, nullptr, nullptr, nullptr, "09:00", "09:00"},
          {{2008, 3, 5}, "OFF", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00"},
          {{2008, 3, 6}, "Off"},
          {{2008, 3, 6}, "SB2", nullptr, nullptr, nullptr, nullptr, "06:00", "14:00"},
          {{2008, 3, 6}, "MEDICAL", nullptr, nullptr, nullptr, nullptr, "09:00", "10:00"},
          {{2008, 3, 6}, "FDT", "08:30 hrs.", nullptr, nullptr, nullptr, "05:00", "13:30"},
          {{2008, 3, 6}, "A319", "LGW", "AMS", "EZ", "1234", "06:00", "07:10"}});
    db::Connection db;
    ASSERT_TRUE(db.Open(files::RosterDatabasePath()));
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, "Arbeitszeiten");
    const DutyTimeOutcome outcome =
        TransferDutyTimes(db, airlines::ezy::KalenderEzyProfile(), QDate(2008, 3, 2), QDate(2008, 3, 6));
    EXPECT_EQ(outcome.end, DutyTimeEnd::Transferred);
    QStringList duties;
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(db, "SELECT Duty FROM DUTYTIME ORDER BY DATUM"));
    for (; !rs.Eof(); rs.MoveNext())
        duties << rs.Field("Duty").text();
    EXPECT_EQ(duties, (QStringList{"MOCK", "SBY", "MED", "OFF"}));
}
