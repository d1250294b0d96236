// What the Gulf Air profile makes of a row: its subject and category in each
// path, its times with the local-time shift, and a row without an end (a
// moment at its start) in both paths.
#include "airlines/gfa/kalenderGFA.h"
#include "calendar/AppointmentRules.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "settings/SettingsStore.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// A row on 10 July 2008 unless another day is given, with Off and On unset when their text is
// null.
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

// "subject | category | all-day | location"
QString plan(const ExportProfile& profile, const CalendarRow& r, ExportPath path)
{
    // Adds the location to the subject, category and all-day flag, and takes the profile from the
    // caller.
    const AppointmentPlan p = PlanAppointment(profile, r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed", p.Location}.join(" | ");
}

} // namespace

// Every row's location is GFA. A320 rows get the category GFA and B767 rows get Flight. A DH row
// with empty carrier and number ends at its route. SIM shows its length, 08:00 to 12:00 as 04:00
// Std., and FDZ shows its Dep text. OT is all-day under OFF, ORG is all-day only in the whole
// path, and MED, CRM and PVA take Medical, Flight and Büro.
TEST(KalenderGFA, SubjectsAndCategoriesOfBothPaths)
{
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period;
    } cases[] = {
        {row("A320", "BAH", "LHR", "GF", "123", "06:00", "12:00"), "A320 BAH LHR GF 123 | GFA | timed | GFA",
         "A320 BAH LHR GF 123 | GFA | timed | GFA"},
        {row("B767", "BAH", "LHR", "GF", "123", "06:00", "12:00"), "B767 BAH LHR GF 123 | Flight | timed | GFA",
         "B767 BAH LHR GF 123 | Flight | timed | GFA"},
        {row("DH", "BAH", "LHR", "", "", "06:00", "12:00"), "DH BAH LHR | DeadHead | timed | GFA",
         "DH BAH LHR | DeadHead | timed | GFA"},
        {row("SIM", "BAH", "BAH", "", "", "08:00", "12:00"), "SIM 04:00 Std. | GFA | timed | GFA",
         "SIM 04:00 Std. | GFA | timed | GFA"},
        {row("FDZ", "07:00 Std.", "", "", "", "07:00", "14:00"), "FDZ 07:00 Std. | GFA | timed | GFA",
         "FDZ 07:00 Std. | GFA | timed | GFA"},
        {row("OT", "", "", "", "", "00:00", "00:00"), "OT | OFF | all-day | GFA", "OT | OFF | all-day | GFA"},
        {row("ORG", "", "", "", "", "08:00", "16:00"), "ORG | Off | all-day | GFA", "ORG | Off | timed | GFA"},
        {row("SB1", "", "", "", "", "06:00", "14:00"), "SB1 | SB | timed | GFA", "SB1 | SB | timed | GFA"},
        {row("U"), "U | Urlaub | all-day | GFA", "U | Urlaub | all-day | GFA"},
        {row("MED", "", "", "", "", "09:00", "12:00"), "MED | Medical | timed | GFA", "MED | Medical | timed | GFA"},
        {row("CRM", "", "", "", "", "09:00", "12:00"), "CRM | Flight | timed | GFA", "CRM | Flight | timed | GFA"},
        {row("PVA", "", "", "", "", "09:00", "12:00"), "PVA | Büro | timed | GFA", "PVA | Büro | timed | GFA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(airlines::gfa::KalenderGfaProfile(), c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(airlines::gfa::KalenderGfaProfile(), c.row, ExportPath::Period), QString::fromUtf8(c.period));
    }
}

// Summer time: two hours; an end carried past midnight lies on the next day.
TEST(KalenderGFA, TheLocalTimeShiftInSummer)
{
    // In the Vienna time zone in summer, 18:00 and 22:00 shift by two hours, to 20:00 on the 10th
    // and 00:00 on the 11th.
    test::TestEnvironment env;
    env.setTimeZone("Europe/Vienna");
    env.setToday(QDate(2008, 1, 15));
    const AppointmentTimes t = TimesFor(row("SB1", "", "", "", "", "18:00", "22:00"), true);
    EXPECT_EQ(t.Start.toString("yyyy-MM-dd HH:mm"), "2008-07-10 20:00");
    EXPECT_EQ(t.End.toString("yyyy-MM-dd HH:mm"), "2008-07-11 00:00");
}

// Runs the export once per path over the same rows, driven by scripted answers.
class KalenderGfaExport : public test::ExportWorld {
protected:
    std::vector<QString> exportWhole()
    {
        // Answering Yes takes the whole path. The run must show the completion message and use
        // every scripted answer.
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, "nach Outlook übertragen?");
        ui.expectMessage("nach Outlook übertragen!");
        RunCalendarExport(airlines::gfa::KalenderGfaProfile());
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        return calendarLines();
    }
    std::vector<QString> exportPeriod()
    {
        // Answering No opens the period form, whose scripted answer confirms the days 10 and 11
        // July 2008.
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, "nach Outlook übertragen?");
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [] {
            DialogResultFlag = period::Confirmed;
            period::setChosenDays(QDate(2008, 7, 10), QDate(2008, 7, 11));
        });
        ui.expectMessage("nach Outlook übertragen!");
        RunCalendarExport(airlines::gfa::KalenderGfaProfile());
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        return calendarLines();
    }
};

// The Germania item at location GMI is already in the calendar and stays first of the three lines.
// PVA has no end, so its appointment starts and ends at 09:00 shifted by two hours to 11:00. The
// period path must give exactly the whole path's lines.
TEST_F(KalenderGfaExport, ARowWithoutAnEndIsAMomentInBothPathsAndOtherLocationsStay)
{
    settings::Setup().chklcl = 1;
    addItem("Germania", at(2008, 7, 10, 6), at(2008, 7, 10, 8), "GMI", false, QDate(2008, 7, 10));
    fill({{{2008, 7, 10}, "SB1", nullptr, nullptr, nullptr, nullptr, "06:00", "14:00"},
          {{2008, 7, 11}, "PVA", nullptr, nullptr, nullptr, nullptr, "09:00"}});
    const std::vector<QString> whole = exportWhole();
    const std::vector<QString> period = exportPeriod();
    EXPECT_EQ(period, whole);
    ASSERT_EQ(whole.size(), 3u);
    EXPECT_TRUE(whole[0].startsWith("Germania |"));
    EXPECT_TRUE(whole[2].startsWith("PVA | 2008-07-11 11:00 | 2008-07-11 11:00 | timed | Büro | GFA")) << whole[2].toStdString();
}
