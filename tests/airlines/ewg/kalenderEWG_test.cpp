// The Eurowings calendar export: its subjects in each path, its category
// tables and the local-time shift on a Eurowings roster. What every export
// does is tested once, on the engine.
#include "airlines/ewg/kalenderEWG.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

#include <algorithm>

using namespace quillfare;
using namespace quillfare::calendar;
using test::DutyRow;

namespace {

// May 2008 as the reader leaves it: a day row, which is not exported; the
// duty list's FLD and TSP rows; a flight; a simulator on type CRJ2; sickness
// and leave all day.
std::vector<DutyRow> mayRoster()
{
    // The first row, with only a date, is the day row that no expected line below contains.
    return {
        {QDate(2008, 5, 5), nullptr},
        {QDate(2008, 5, 5), "FLD", nullptr, nullptr, nullptr, nullptr, "06:00", "14:30", "ABC"},
        {QDate(2008, 5, 5), "CRJ2", "STR", "HAM", "EW", "2030", "07:00", "08:10", "CP X"},
        {QDate(2008, 5, 6), "TSP", nullptr, nullptr, nullptr, nullptr, "22:00", "03:00", "ABC"},
        {QDate(2008, 5, 7), "CRJ2 SIM", "DUS", "", nullptr, nullptr, "08:00", "12:00", "ABC"},
        {QDate(2008, 5, 8), "K", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2008, 5, 9), "URL", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00", "ABC"},
    };
}

// The dates are the first and last of mayRoster, 5 and 9 May. Yes exports everything, and No leads
// to the period form.
const QString kQuestionMay =
    QStringLiteral("Möchten Sie den Dienstplan vom 05.05.2008 bis 09.05.2008 nach Outlook übertragen?");

// Filling in the constructor gives every test the same reader output before it scripts the
// dialogs.
class KalenderEwg : public test::ExportWorld {
protected:
    KalenderEwg() { fill(mayRoster()); }
};

} // namespace

// The whole export appends the duty's length to FLD and TSP. FLD runs 06:00 to 14:30, which is
// 08:30. TSP runs 22:00 to 03:00, which is 05:00, and it ends on 7 May. All-day rows end on the
// following date.
TEST_F(KalenderEwg, TheWholeExportTitlesTheDutyListByItsLength)
{
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMay).expectMessage(QStringLiteral("erfolgreich"));
    EXPECT_EQ(airlines::ewg::kalenderEWG().end, ExportEnd::Exported);
    const std::vector<QString> expected = {
        "FLD 08:30 Std. | 2008-05-05 06:00 | 2008-05-05 14:30 | timed | EWG | EWG | ABC | 2008-05-05",
        "CRJ2 STR HAM EW 2030 | 2008-05-05 07:00 | 2008-05-05 08:10 | timed | Flight | EWG | CP X | 2008-05-05",
        "TSP 05:00 Std. | 2008-05-06 22:00 | 2008-05-07 03:00 | timed | Transport | EWG | ABC | 2008-05-06",
        "CRJ2 SIM DUS | 2008-05-07 08:00 | 2008-05-07 12:00 | timed | Simulator | EWG | ABC | 2008-05-07",
        "K | 2008-05-08 | 2008-05-09 | all-day | EWG | EWG | ABC | 2008-05-08",
        "URL | 2008-05-09 | 2008-05-10 | all-day | Urlaub | EWG | ABC | 2008-05-09",
    };
    EXPECT_EQ(calendarLines(), expected);
}

// After No, the period form is answered by setting DialogResultFlag to Confirmed. Subjects here
// get no length, and the flight and CRJ2 SIM rows fall to EWG instead of Flight and Simulator.
TEST_F(KalenderEwg, ThePeriodExportJoinsEveryRowsFieldsAndKnowsNoAircraftTypes)
{
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbNo, kQuestionMay);
    ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Confirmed; });
    ui.expectMessage(QStringLiteral("erfolgreich vom 05.05.2008 bis 09.05.2008"));
    EXPECT_EQ(airlines::ewg::kalenderEWG().end, ExportEnd::Exported);
    const std::vector<QString> expected = {
        "FLD | 2008-05-05 06:00 | 2008-05-05 14:30 | timed | EWG | EWG | ABC | 2008-05-05",
        "CRJ2 STR HAM EW 2030 | 2008-05-05 07:00 | 2008-05-05 08:10 | timed | EWG | EWG | CP X | 2008-05-05",
        "TSP | 2008-05-06 22:00 | 2008-05-07 03:00 | timed | Transport | EWG | ABC | 2008-05-06",
        "CRJ2 SIM DUS | 2008-05-07 08:00 | 2008-05-07 12:00 | timed | EWG | EWG | ABC | 2008-05-07",
        "K | 2008-05-08 | 2008-05-09 | all-day | EWG | EWG | ABC | 2008-05-08",
        "URL | 2008-05-09 | 2008-05-10 | all-day | Urlaub | EWG | ABC | 2008-05-09",
    };
    EXPECT_EQ(calendarLines(), expected);
}

TEST_F(KalenderEwg, WithTheShiftOnALeaveDayStaysAllDayAndALateStartMovesToTheNextDay)
{
    // With chklcl set to 1, TSP moves two hours, from 22:00 to 00:00, so its start date becomes 7
    // May. The last field stays 2008-05-06.
    settings::Setup().chklcl = 1;
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMay).expectMessage(QStringLiteral("erfolgreich"));
    EXPECT_EQ(airlines::ewg::kalenderEWG().end, ExportEnd::Exported);
    const std::vector<QString> lines = calendarLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "URL | 2008-05-09 | 2008-05-10 | all-day | Urlaub | EWG | ABC | 2008-05-09"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "TSP 05:00 Std. | 2008-05-07 00:00 | 2008-05-07 05:00 | timed | Transport | EWG | ABC | 2008-05-06"),
              lines.end());
}

TEST(KalenderEwgCategories, BothTablesSubjectBySubject)
{
    struct Case {
        const char* subject;
        const char* whole;
        const char* period;
    } cases[] = {
        {"DH FRA MUC LH 123", "DeadHead", "DeadHead"},
        {"CRJ2 SIM DUS", "Simulator", "EWG"},
        {"146 SIM DUS", "Flight", "EWG"},
        {"A320 SIM 1 CK FRA", "Simulator", "EWG"},
        {"ATR4 STR HAM", "Flight", "EWG"},
        {"A320 FRA MUC LH 7", "EWG", "EWG"},
        {"FLD 08:30 Std.", "EWG", "EWG"},
        {"Off", "Off, all-day", "Off, all-day"},
        {"OFF", "EWG", "EWG"},
        {"GDO", "Off, all-day", "Off, all-day"},
        {"Stay  MUC", "Stay, all-day", "Stay, all-day"},
        {"DTY", "Duty", "Duty"},
        {"LIMO FRA", "Limousine", "Limousine"},
        {"TSP 05:00 Std.", "Transport", "Transport"},
        {"SBL FRA FRA", "Stbylong", "Stbylong"},
        {"SBS FRA FRA", "Stbyshort", "Stbyshort"},
        {"URL", "Urlaub", "Urlaub"},
        {"ABS", "Urlaub", "Urlaub"},
        {"K", "EWG", "EWG"},
        {"KR", "Krankheit, all-day", "Krankheit, all-day"},
        {"MED", "Medical", "Medical"},
        {"KUR", "Kur, all-day", "Kur, all-day"},
        {"PVA FRA", "Büro", "Büro"},
        {"E67", "Büro", "Büro"},
        {"OFFICE FRA", "EWG", "EWG"},
    };
    const ExportProfile& p = airlines::ewg::KalenderEwgProfile();
    // MatchCategory gets an empty second argument. With no match the profile's location is
    // returned. An AllDay step is appended as ", all-day", so each expected string encodes both
    // the category and the step.
    auto categoryOf = [&p](const CategoryTable& table, const char* subject) {
        const CategoryEntry* e = MatchCategory(table, QString::fromUtf8(subject), QString());
        if (!e)
            return p.location;
        const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
        return e->category + (allDay ? QStringLiteral(", all-day") : QString());
    };
    // Both tables are checked per subject, and the subject is streamed so a failure names it.
    for (const Case& c : cases) {
        EXPECT_EQ(categoryOf(p.wholeCategories, c.subject), QString::fromUtf8(c.whole)) << c.subject;
        EXPECT_EQ(categoryOf(p.periodCategories, c.subject), QString::fromUtf8(c.period)) << c.subject;
    }
}
