// The Tyrolean period export: its period rows query and the period rules on a
// Tyrolean roster. The dialog, the delete step and the failures are tested
// once, on the engine.
#include "airlines/tyr/kalenderTYR.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

using namespace quillfare;
using calendar::ExportEnd;
using test::DutyRow;

namespace {

std::vector<DutyRow> marchRoster()
{
    return {
        {QDate(2008, 3, 1), nullptr, "SA"}, // day row
        {QDate(2008, 3, 1), "Off"},
        {QDate(2008, 3, 2), "F70", "VIE", "INN", "OS", "905", "06:00", "07:10", "CP HUBER"},
        {QDate(2008, 3, 2), "Stay", "H1", "INN"},
        {QDate(2008, 3, 2), "H1", nullptr, "Hotel Europa Innsbruck"}, // hotel legend row
        {QDate(2008, 3, 3), "DH", "INN", "VIE", "OS", "906", "22:00", "23:10"},
        {QDate(2008, 3, 4), "FDZ", "05:30", nullptr, nullptr, nullptr, "06:00", "11:30"},
        {QDate(2008, 3, 5), "SIM", nullptr, nullptr, nullptr, nullptr, "08:00", "12:00"},
        {QDate(2008, 3, 31), "OFF-R"},
        {QDate(2008, 3, 31), "F70", "INN", "VIE", "OS", "907", "23:30", "01:45"},
    };
}

class KalenderTyrPeriod : public test::ExportWorld {
protected:
    KalenderTyrPeriod() { fill(marchRoster()); }

    // The question answered No, then the period dialog confirmed with the
    // roster's days (invalid dates) or with first..last.
    calendar::ExportOutcome exportPeriod(const char* closing, QDate first = {}, QDate last = {})
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, QStringLiteral("vom 01.03.2008 bis 31.03.2008"));
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [first, last] {
            DialogResultFlag = period::Confirmed;
            if (first.isValid())
                period::setChosenDays(first, last);
        });
        ui.expectMessage(QString::fromUtf8(closing));
        return airlines::tyr::kalenderTYR();
    }
};

} // namespace

TEST_F(KalenderTyrPeriod, TheRosterPeriodWritesThePeriodRowsWithThePeriodRules)
{
    settings::Setup().chklcl = 1;
    const calendar::ExportOutcome outcome = exportPeriod("erfolgreich vom 01.03.2008 bis 31.03.2008");
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    EXPECT_EQ(outcome.written, 9);
    // The hotel legend row is written here; "Off" falls to the location code
    // and "FDZ" carries the unit. The shift moves the late flight's start to
    // the next day in this path too.
    const std::vector<QString> expected = {
        "Off | 2008-03-01 | 2008-03-02 | all-day | TYR | TYR |  | 2008-03-01",
        "Stay H1 INN | 2008-03-02 | 2008-03-03 | all-day | Stay | TYR |  | 2008-03-02",
        "H1  Hotel Europa Innsbruck | 2008-03-02 | 2008-03-03 | all-day | TYR | TYR |  | 2008-03-02",
        "F70 VIE INN OS 905 | 2008-03-02 07:00 | 2008-03-02 08:10 | timed | Flight | TYR | CP HUBER | 2008-03-02",
        "DH INN VIE OS 906 | 2008-03-03 23:00 | 2008-03-04 00:10 | timed | DeadHead | TYR |  | 2008-03-03",
        "FDZ 05:30 Std. | 2008-03-04 07:00 | 2008-03-04 12:30 | timed | TYR | TYR |  | 2008-03-04",
        "SIM 04:00 Std. | 2008-03-05 09:00 | 2008-03-05 13:00 | timed | TYR | TYR |  | 2008-03-05",
        "OFF-R | 2008-03-31 | 2008-04-01 | all-day | Off | TYR |  | 2008-03-31",
        "F70 INN VIE OS 907 | 2008-04-01 01:30 | 2008-04-01 03:45 | timed | Flight | TYR |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
}

TEST_F(KalenderTyrPeriod, AChosenPeriodTakesTheRowsOfItsDaysOnly)
{
    const calendar::ExportOutcome outcome =
        exportPeriod("erfolgreich vom 02.03.2008 bis 04.03.2008", QDate(2008, 3, 2), QDate(2008, 3, 4));
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    const std::vector<QString> expected = {"Stay H1 INN", "H1  Hotel Europa Innsbruck", "F70 VIE INN OS 905",
                                           "DH INN VIE OS 906", "FDZ 05:30 Std."};
    EXPECT_EQ(calendarSubjects(), expected);
}
