// The Germania export is Gulf Air's under the code "GMI": its own items
// only, the same rules for a row.
#include "airlines/gmi/kalenderGEX.h"
#include "calendar/AppointmentRules.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

CalendarRow row(const char* typeac, const char* off = nullptr, const char* on = nullptr)
{
    // Every row falls on 10 July 2008. Off and On stay unset unless given as HH:mm, and the
    // departure is an empty text.
    CalendarRow r;
    r.Datum = QDate(2008, 7, 10);
    r.Typeac = QString::fromLatin1(typeac);
    r.DepValue = basic::Variant(QString());
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day | location"
QString plan(const CalendarRow& r, ExportPath path)
{
    // The plan is made under the GEX profile, with false as the last argument in every case.
    const AppointmentPlan p = PlanAppointment(airlines::gmi::KalenderGexProfile(), r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed", p.Location}.join(" | ");
}

class KalenderGexExport : public test::ExportWorld {};

} // namespace

// Traced: U is an all-day Urlaub item, a type or CheckIn is a timed Flight, and ORG is all-day on
// the Whole path but timed on the Period path. The location is always GMI.
TEST(KalenderGEX, GulfAirsRulesUnderItsOwnCode)
{
    EXPECT_EQ(airlines::gmi::KalenderGexProfile().procedure, "kalenderGEX");
    EXPECT_EQ(plan(row("U"), ExportPath::Whole), "U | Urlaub | all-day | GMI");
    EXPECT_EQ(plan(row("B738", "06:00", "08:00"), ExportPath::Whole), "B738 | Flight | timed | GMI");
    EXPECT_EQ(plan(row("CheckIn", "05:15", "05:15"), ExportPath::Whole), "CheckIn | Flight | timed | GMI");
    EXPECT_EQ(plan(row("ORG", "08:00", "16:00"), ExportPath::Whole), "ORG | Off | all-day | GMI");
    EXPECT_EQ(plan(row("ORG", "08:00", "16:00"), ExportPath::Period), "ORG | Off | timed | GMI");
}

TEST_F(KalenderGexExport, AGermaniaRunLeavesGulfAirItems)
{
    // Two items already in the calendar, one tagged GFA and one tagged GMI.
    addItem("Gulf Air", at(2008, 7, 10, 6), at(2008, 7, 10, 8), "GFA", false, QDate(2008, 7, 10));
    addItem("old Germania", at(2008, 7, 10, 9), at(2008, 7, 10, 10), "GMI", false, QDate(2008, 7, 10));
    fill({{{2008, 7, 10}, "SB1", nullptr, nullptr, nullptr, nullptr, "07:00", "14:00"}});
    test::ScriptedUserInterface ui;
    // The run first asks whether to transfer, is answered yes, and then confirms.
    ui.answerMsgBox(mb::vbYes, "nach Outlook übertragen?");
    ui.expectMessage("nach Outlook übertragen!");
    airlines::gmi::kalenderGEX();
    // Zero pending answers shows that the scripted question was actually asked.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // The GMI item has been replaced by the new SB1 item, while the GFA item remains.
    EXPECT_EQ(calendarSubjects(), (std::vector<QString>{"Gulf Air", "SB1"}));
}
