// What the Niki and the Blue Wings profiles make of a row: subject,
// category and body in each path, and which rows Blue Wings' duty-time
// transfer copies.
#include "airlines/bwg/kalenderBWG.h"
#include "airlines/nly/kalenderNLY.h"
#include "calendar/AppointmentRules.h"
#include "calendar/DutyTimeTransfer.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds a row dated 10 December 2006 with an empty departure. Off and On stay unset when passed
// nullptr, which the AVLB and U cases use for rows without times.
CalendarRow row(const char* typeac, const char* off = nullptr, const char* on = nullptr, const char* al = "",
                const char* crew = "")
{
    CalendarRow r;
    r.Datum = QDate(2006, 12, 10);
    r.Typeac = QString::fromLatin1(typeac);
    r.DepValue = basic::Variant(QString());
    r.Al = QString::fromLatin1(al);
    r.Crew = QString::fromLatin1(crew);
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day | body"
QString plan(const ExportProfile& profile, const CalendarRow& r, ExportPath path)
{
    const AppointmentPlan p = PlanAppointment(profile, r, path, false);
    // The body comes fourth. In the whole path it reads "NSIM CP:A" from Al and Crew, and an empty
    // Al leaves " CP:A". The period path shows the crew alone.
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed", p.Body}.join(" | ");
}

// Both expected strings are required; check compares each against its own path.
struct PlanCase {
    CalendarRow row;
    const char* whole;
    const char* period;
};

void check(const ExportProfile& profile, const std::vector<PlanCase>& cases)
{
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(profile, c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(profile, c.row, ExportPath::Period), QString::fromUtf8(c.period));
    }
}

} // namespace

TEST(KalenderNLY, SubjectsCategoriesAndBodiesOfBothPaths)
{
    // Many codes differ by path. DH4H is a Flight in the whole export but DeadHead in the period
    // one. ARMY, UOFF and LATE are all-day in the whole export despite their 08:00 to 16:00 times,
    // but timed in the period one. FDZ from 22:00 to 02:00 wraps past midnight to "04:00 Std.".
    check(airlines::nly::KalenderNlyProfile(),
          {
              {row("DH4H", "06:00", "08:00"), "DH4H | Flight | timed | ", "DH4H | DeadHead | timed | "},
              {row("DH", "06:00", "08:00"), "DH | DeadHead | timed | ", "DH | DeadHead | timed | "},
              {row("SIM", "08:00", "12:00", "NSIM", "CP:A"), "SIM 04:00 Std. | Simulator | timed | NSIM CP:A",
               "SIM 04:00 Std. | NLY | timed | CP:A"},
              {row("SIM", "08:00", "12:00", "", "CP:A"), "SIM 04:00 Std. | Simulator | timed |  CP:A",
               "SIM 04:00 Std. | NLY | timed | CP:A"},
              {row("FDZ", "22:00", "02:00"), "FDZ 04:00 Std. | NLY | timed | ", "FDZ 04:00 Std. | NLY | timed | "},
              {row("AVLB"), "AVLB | AVLB | all-day | ", "AVLB | Flight | all-day | "},
              {row("ARMY", "08:00", "16:00"), "ARMY | Off | all-day | ", "ARMY | Flight | timed | "},
              {row("UOFF", "08:00", "16:00"), "UOFF | Off | all-day | ", "UOFF | NLY | timed | "},
              {row("LATE", "08:00", "16:00"), "LATE | late | all-day | ", "LATE | NLY | timed | "},
              {row("ORG", "08:00", "16:00"), "ORG | Off | all-day | ", "ORG | Off | timed | "},
              {row("SBE", "08:00", "16:00"), "SBE | SBE | timed | ", "SBE | SB | timed | "},
              {row("SBN", "08:00", "16:00"), "SBN | SB | timed | ", "SBN | SBY | timed | "},
              {row("U"), "U | Urlaub | all-day | ", "U | Urlaub | all-day | "},
              {row("UX", "08:00", "16:00"), "UX | NLY | timed | ", "UX | NLY | timed | "},
              {row("PVA", "08:00", "16:00"), "PVA | Büro | timed | ", "PVA | Büro | timed | "},
              {row("OFF", "00:00", "00:00"), "OFF | Off | all-day | ", "OFF | Off | all-day | "},
          });
}

TEST(KalenderBWG, SubjectsCategoriesAndBodiesOfBothPaths)
{
    // Blue Wings handles the same codes its own way: DH4H is DeadHead in both paths and ARMY is a
    // timed Flight. CheckIn has its own category only in the whole export.
    check(airlines::bwg::KalenderBwgProfile(),
          {
              {row("DH4H", "06:00", "08:00"), "DH4H | DeadHead | timed | ", "DH4H | DeadHead | timed | "},
              {row("SIM", "08:00", "12:00", "OPC", "CP:A"), "SIM 04:00 Std. | Simulator | timed | OPC CP:A",
               "SIM 04:00 Std. | BWG | timed | CP:A"},
              {row("ARMY", "08:00", "16:00"), "ARMY | Flight | timed | ", "ARMY | Flight | timed | "},
              {row("CheckIn", "05:00", "05:00"), "CheckIn | CheckIn | timed | ", "CheckIn | BWG | timed | "},
              {row("CheckOut", "15:00", "15:00"), "CheckOut | BWG | timed | ", "CheckOut | BWG | timed | "},
              {row("SBE", "08:00", "16:00"), "SBE | SBE | timed | ", "SBE | SBE | timed | "},
              {row("SBN", "08:00", "16:00"), "SBN | SB | timed | ", "SBN | SB | timed | "},
              {row("UX", "08:00", "16:00"), "UX | BWG | timed | ", "UX | BWG | timed | "},
              {row("ORG", "08:00", "16:00"), "ORG | Off | all-day | ", "ORG | Off | timed | "},
          });
    // Both Blue Wings logbook flags are set, while Niki asks for no logbook at the end.
    EXPECT_TRUE(airlines::bwg::KalenderBwgProfile().asksLogbookAtEnd);
    EXPECT_FALSE(airlines::nly::KalenderNlyProfile().asksLogbookAtEnd);
    EXPECT_TRUE(airlines::bwg::KalenderBwgProfile().asksLogbook);
}

class KalenderBwgDutyTimes : public test::ExportWorld {};

// Six rows span 2 to 6 March, and only SB, URL and LGO reach the duty-time table. Codes compare
// whole and case-sensitively, so SBY and sb are not taken for SB, and the A319 flight is not
// copied.
TEST_F(KalenderBwgDutyTimes, TheProfilesCodesCompareWhole)
{
    fill({{{2008, 3, 2}, "SB", nullptr, nullptr, nullptr, nullptr, "08:00", "12:30"},
          {{2008, 3, 3}, "SBY", nullptr, nullptr, nullptr, nullptr, "22:00", "06:00"},
          {{2008, 3, 3}, "sb", nullptr, nullptr, nullptr, nullptr, "22:00", "06:00"},
          {{2008, 3, 4}, "URL", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00"},
          {{2008, 3, 5}, "LGO", nullptr, nullptr, nullptr, nullptr, "09:00", "10:00"},
          {{2008, 3, 6}, "A319", "LGW", "AMS", "EZ", "1234", "06:00", "07:10"}});
    db::Connection db;
    ASSERT_TRUE(db.Open(files::RosterDatabasePath()));
    test::ScriptedUserInterface ui;
    // The yes answer to the "Arbeitszeiten" message is scripted before the call, so the transfer
    // can end as Transferred.
    ui.answerMsgBox(mb::vbYes, "Arbeitszeiten");
    const DutyTimeOutcome outcome =
        TransferDutyTimes(db, airlines::bwg::KalenderBwgProfile(), QDate(2008, 3, 2), QDate(2008, 3, 6));
    EXPECT_EQ(outcome.end, DutyTimeEnd::Transferred);
    QStringList duties;
    db::Recordset rs;
    // ORDER BY DATUM fixes the list to day order. A null DTBEG marks an all-day entry, as URL with
    // 00:00 to 00:00 shows.
    ASSERT_TRUE(rs.Open(db, "SELECT Duty, DTBEG FROM DUTYTIME ORDER BY DATUM"));
    for (; !rs.Eof(); rs.MoveNext())
        duties << rs.Field("Duty").text() + (rs.Field("DTBEG").isNull() ? " day" : " timed");
    EXPECT_EQ(duties, (QStringList{"SB timed", "URL day", "LGO timed"}));
}
