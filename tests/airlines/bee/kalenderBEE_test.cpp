// What the flybe profile makes of a row: its subject, body, category and
// times in each path; and the period path's three ends.
#include "airlines/bee/kalenderBEE.h"
#include "calendar/AppointmentRules.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds a row dated 10 July 2008; a null typeac sets TypeacNull, so a missing type can be told
// from an empty one, and a null off or on leaves that time unset.
CalendarRow row(const char* typeac, const char* off = nullptr, const char* on = nullptr, const char* dep = "",
                const char* dest = "", const char* al = "", const char* no = "", const char* crew = "")
{
    CalendarRow r;
    r.Datum = QDate(2008, 7, 10);
    r.TypeacNull = typeac == nullptr;
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Al = QString::fromLatin1(al);
    r.No = QString::fromLatin1(no);
    r.Crew = QString::fromLatin1(crew);
    // Times are parsed as HH:mm; text of another form gives an invalid QTime.
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject|body|category|location|all-day", the same in both paths.
QString plan(const CalendarRow& r)
{
    QStringList out;
    for (const ExportPath path : {ExportPath::Whole, ExportPath::Period}) {
        const AppointmentPlan p = PlanAppointment(airlines::bee::KalenderBeeProfile(), r, path, false);
        out << QStringList{p.Subject, p.Body, p.Categories, p.Location, p.AllDayEvent ? "all-day" : "timed"}.join("|");
    }
    EXPECT_EQ(out[0], out[1]) << "the period path runs the same item rules";
    return out[0];
}

// Copies the settings store when the fixture is built and restores it in TearDown, so types a test
// writes do not reach the next test.
class KalenderBee : public ::testing::Test {
protected:
    void TearDown() override { settings::Setup() = saved; }
    settings::Store saved = settings::Setup();
};

} // namespace

TEST_F(KalenderBee, SubjectsBodiesAndTheOneCategory)
{
    settings::Store& s = settings::Setup();
    s.Text18 = "DH8D";
    s.Text19 = "E195";
    // X fills the other type settings so that none of the rows below matches them.
    s.Text20 = s.Text25 = s.Text28 = "X";
    s.Text2 = "B462"; // aircraft type 6 takes no part
    // FDT takes its duration from Dep when given, else from Off to On: 20:00 to 02:00 over
    // midnight gives 06:00 Std. A set type such as DH8D or DH8D-400 moves type and crew into the
    // body; B462 leads the subject, a missing type a blank. Lower case fdt gets no duration.
    const struct {
        CalendarRow row;
        const char* expected;
    } cases[] = {
        {row("FDT", "05:15", "14:45", "09:30 Std."), "FDT 09:30 Std.| |BEE|BEE|timed"},
        {row("FDT", "20:00", "02:00"), "FDT 06:00 Std.| |BEE|BEE|timed"},
        {row("DH8D", "06:00", "07:00", "BHX", "CDG", "BE", "1234", "CP:MAYER"), "BHX CDG BE 1234|DH8D CP:MAYER|BEE|BEE|timed"},
        {row("DH8D-400", "06:00", "07:00", "BHX", "CDG", "BE", "1234"), "BHX CDG BE 1234|DH8D-400 |BEE|BEE|timed"},
        {row("B462", "06:00", "07:00", "BHX", "CDG", "BE", "1234"), "B462 BHX CDG BE 1234| |BEE|BEE|timed"},
        {row(nullptr, nullptr, nullptr, "", "LHR"), " LHR| |BEE|BEE|all-day"},
        {row("DO", "00:00", "00:00"), "DO | |BEE|BEE|all-day"},
        {row("fdt", "05:15", "14:45"), "fdt | |BEE|BEE|timed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row), QString::fromUtf8(c.expected));
    }
}

TEST_F(KalenderBee, WithoutTheTypeAmongTheSettingsTheTypeLeadsTheSubject)
{
    settings::Store& s = settings::Setup();
    s.Text18 = "DH8D4"; // five characters never match
    s.Text19 = s.Text20 = s.Text25 = s.Text28 = "X";
    // With Text18 = DH8D these types went into the body; now they lead the subject.
    EXPECT_EQ(plan(row("DH8D", "06:00", "07:00", "BHX", "CDG", "BE", "1234")), "DH8D BHX CDG BE 1234| |BEE|BEE|timed");
    EXPECT_EQ(plan(row("DH8D-400", "06:00", "07:00", "BHX", "CDG", "BE", "1234")),
              "DH8D-400 BHX CDG BE 1234| |BEE|BEE|timed");
    s.Text19.clear(); // an empty type matches an empty Typeac, never a missing one
    EXPECT_EQ(plan(row("", "06:00", "07:00", "BHX", "CDG")), "BHX CDG| |BEE|BEE|timed");
    EXPECT_EQ(plan(row(nullptr, "06:00", "07:00", "BHX", "CDG")), " BHX CDG| |BEE|BEE|timed");
}

// Two hours in summer time; a start the shift carries past midnight lies on
// the next day in both paths.
TEST_F(KalenderBee, TheLocalTimeShiftInBothPaths)
{
    test::TestEnvironment env;
    env.setTimeZone("Europe/London");
    env.setToday(QDate(2008, 1, 15));
    const struct {
        const char* off;
        const char* on;
        const char* start;
        const char* end;
    } cases[] = {
        {"05:00", "07:30", "2008-07-10 07:00", "2008-07-10 09:30"},
        {"21:00", "23:00", "2008-07-10 23:00", "2008-07-11 01:00"},
        {"22:00", "23:00", "2008-07-11 00:00", "2008-07-11 01:00"},
    };
    for (const auto& c : cases)
        for (const ExportPath path : {ExportPath::Whole, ExportPath::Period}) {
            const AppointmentPlan p =
                PlanAppointment(airlines::bee::KalenderBeeProfile(), row("E195", c.off, c.on), path, true);
            EXPECT_EQ(p.Times.Start.toString("yyyy-MM-dd HH:mm"), c.start) << c.off;
            EXPECT_EQ(p.Times.End.toString("yyyy-MM-dd HH:mm"), c.end) << c.off;
        }
}

namespace {

// A roster of 1 to 3 March 2008 (DO, an E195 leg, SB2), and a calendar with a flybe OLD item on 2
// March and a MINE item of category DBA.
class KalenderBeePeriod : public test::ExportWorld {
protected:
    KalenderBeePeriod()
    {
        fill({{QDate(2008, 3, 1), "DO", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00"},
              {QDate(2008, 3, 2), "E195", "BHX", "CDG", "BE", "1234", "06:00", "07:00"},
              {QDate(2008, 3, 3), "SB2", nullptr, nullptr, nullptr, nullptr, "06:00", "14:00"}});
        addItem("OLD", at(2008, 3, 2, 6), at(2008, 3, 2, 8), "BEE", false, QDate(2008, 3, 2));
        addItem("MINE", at(2008, 3, 2, 9), at(2008, 3, 2, 10), "DBA");
    }
    // DeleteOnlyFlag is global and the dialog callback sets it, so it is reset here to keep a
    // delete-only run from reaching later tests.
    ~KalenderBeePeriod() override { DeleteOnlyFlag = false; }

    // The question answered No; the dialog sets its flags and the 2nd and 3rd.
    void exportPeriod(qint16 result, bool deleteOnly, const char* message)
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, QStringLiteral("vom 01.03.2008 bis 03.03.2008"));
        // When the period form is shown, the callback sets the result and delete-only flags and
        // chooses 2 and 3 March.
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [result, deleteOnly] {
            DialogResultFlag = result;
            DeleteOnlyFlag = deleteOnly;
            period::setChosenDays(QDate(2008, 3, 2), QDate(2008, 3, 3));
        });
        if (message)
            ui.expectMessage(QString::fromUtf8(message));
        airlines::bee::kalenderBEE();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
    }
};

} // namespace

TEST_F(KalenderBeePeriod, CancelDeleteOnlyAndOk)
{
    // The three exports run on the same calendar in turn: cancel, delete-only removes OLD, and OK
    // adds the rows of 2 and 3 March, leaving out the DO of 1 March.
    const std::vector<QString> before = calendarSubjects();
    exportPeriod(period::Cancelled, false, nullptr);
    EXPECT_EQ(calendarSubjects(), before) << "cancelled: nothing changes";

    exportPeriod(period::Confirmed, true, "erfolgreich vom 02.03.2008 bis 03.03.2008 aus Outlook gelöscht");
    EXPECT_EQ(calendarSubjects(), (std::vector<QString>{"MINE"})) << "only flybe's items of the period go";

    exportPeriod(period::Confirmed, false, "erfolgreich vom 02.03.2008 bis 03.03.2008 nach Outlook übertragen");
    // "SB2 " ends in the blank of the code and the empty details, which the
    // calendar file does not keep.
    EXPECT_EQ(calendarSubjects(), (std::vector<QString>{"E195 BHX CDG BE 1234", "MINE", "SB2"}))
        << "the rows of the chosen days";
}
