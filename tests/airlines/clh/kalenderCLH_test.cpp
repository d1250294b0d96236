// What the CityLine profile makes of a row: its subject and category in each
// path, and which rows the whole export leaves out.
#include "airlines/clh/kalenderCLH.h"
#include "calendar/AppointmentRules.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds a row dated 10 July 2008 from its code, stations and "HH:mm" times, with DepValue holding
// Dep as a Variant. The second argument is the departure text, so row("FDZ", "05:30") puts a time
// there.
CalendarRow row(const char* typeac, const char* dep = "", const char* dest = "", const char* off = "06:00",
                const char* on = "07:00")
{
    CalendarRow r;
    r.Datum = QDate(2008, 7, 10);
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day"
QString plan(const CalendarRow& r, ExportPath path)
{
    // Plans the row with the CityLine profile on the given path and joins the three parts, so each
    // case compares a single string.
    const AppointmentPlan p = PlanAppointment(airlines::clh::KalenderClhProfile(), r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed"}.join(" | ");
}

} // namespace

TEST(KalenderCLH, SubjectsAndCategories)
{
    // Each row is planned on both paths, and only FDZ differs: the period path adds "Std." to the
    // time taken from Dep. Timed codes without stations get their length in hours, so SIM from
    // 08:00 to 12:00 gives 04:00 and TSP from 23:00 to 01:00 gives 02:00 across midnight. U alone
    // is an all-day leave, but it becomes a timed CLH event once it has a station. CR1 counts as
    // CLH where CR9 is a Flight.
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period; // nullptr: as the whole export
    } cases[] = {
        {row("CR9", "FRA", "MUC"), "CR9 FRA MUC | Flight | timed", nullptr},
        {row("CR1", "FRA", "MUC"), "CR1 FRA MUC | CLH | timed", nullptr},
        {row("DH", "FRA", "MUC"), "DH FRA MUC | DeadHead | timed", nullptr},
        {row("E190 SIM", "FRA"), "E190 SIM FRA | Simulator | timed", nullptr},
        {row("SIM", "", "", "08:00", "12:00"), "SIM 04:00 Std. | CLH | timed", nullptr},
        {row("TSP", "", "", "23:00", "01:00"), "TSP 02:00 Std. | Transportation | timed", nullptr},
        {row("FDZ", "05:30"), "FDZ 05:30 | CLH | timed", "FDZ 05:30 Std. | CLH | timed"},
        {row("OJ"), "OJ | Stby | timed", nullptr},
        {row("OFF", "", "", "00:00", "00:00"), "OFF | Off | all-day", nullptr},
        {row("X"), "X | Off | all-day", nullptr},
        {row("TAXI", "FRA", "HHN", "05:15", "06:00"), "TAXI FRA HHN | CLH | timed", nullptr},
        {row("TRAIN", "FRA", "CGN"), "TRAIN FRA CGN | CLH | timed", nullptr},
        {row("OFC"), "OFC | CLH | timed", nullptr},
        {row("S1", "FRA"), "S1 FRA | Stby | timed", nullptr},
        {row("U"), "U | Leave | all-day", nullptr},
        {row("U", "MUC"), "U MUC | CLH | timed", nullptr},
        {row("UUR"), "UUR | Leave | all-day", nullptr},
        {row("KR"), "KR | Sick | all-day", nullptr},
        {row("MED"), "MED | Medical | timed", nullptr},
        {row("KUR"), "KUR | Kur | all-day", nullptr},
        {row("CRMA"), "CRMA | Office | timed", nullptr},
        {row("PWD"), "PWD | Office | timed", nullptr},
        {row("stay"), "stay | CLH | timed", nullptr},
        {row("VAC"), "VAC | CLH | timed", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period ? c.period : c.whole));
    }
}

namespace {

class KalenderCLHRun : public test::ExportWorld {};

} // namespace

// Rows with an empty code and hotel legend rows stay out of the whole export.
TEST_F(KalenderCLHRun, TheWholeExportLeavesOutEmptyCodesAndHotelLegendRows)
{
    const QDate day(2008, 3, 3);
    // Four rows on one day: a null code, an empty code, a hotel legend row and one flight. The
    // flight's subject joins its code, stations, carrier and number.
    fill({{day, nullptr, "SA"}, {day, "", "FRA"}, {day, "H1", "HOTEL"}, {day, "CR9", "FRA", "MUC", "LH", "1234", "06:00", "07:05"}});
    test::ScriptedUserInterface ui;
    // The export first asks to confirm the day range, and the answer yes lets it go on. The
    // success message then names the same single day.
    ui.answerMsgBox(mb::vbYes, "Möchten Sie den Dienstplan vom 03.03.2008 bis 03.03.2008 nach Outlook übertragen?")
        .expectMessage("Ihr Dienstplan wurde erfolgreich vom 03.03.2008 bis 03.03.2008");
    EXPECT_EQ(airlines::clh::kalenderCLH().end, ExportEnd::Exported);
    EXPECT_EQ(calendarSubjects(), std::vector<QString>{"CR9 FRA MUC LH 1234"});
}
