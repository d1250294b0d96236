// The Tyrolean whole export: its rows query, subjects and categories on a
// Tyrolean roster. What every export does is tested once, on the engine.
#include "airlines/Airlines.h"
#include "airlines/tyr/kalenderTYR.h"
#include "settings/SettingsStore.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

#include <QFile>

using namespace quillfare;
using calendar::ExportEnd;
using test::DutyRow;

namespace {

const QString kQuestionMarch = QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen?");

// A Tyrolean March 2008 as the reader leaves it: a day row and hotel legend
// rows (either letter case) that are not exported, timed duties, day codes
// without times, and a flight on the last day that the shift carries past
// midnight (summer time begins on 30 March).
std::vector<DutyRow> marchRoster()
{
    return {
        {QDate(2008, 3, 1), nullptr, "SA"}, // day row
        {QDate(2008, 3, 1), "Off"},
        {QDate(2008, 3, 2), "F70", "VIE", "INN", "OS", "905", "06:00", "07:10", "CP HUBER FO MAIER"},
        {QDate(2008, 3, 2), "Stay", "H1", "INN"},
        {QDate(2008, 3, 2), "H1", nullptr, "Hotel Europa Innsbruck"}, // hotel legend rows
        {QDate(2008, 3, 3), "h9", nullptr, "Hotel Central"},
        {QDate(2008, 3, 3), "DH", "INN", "VIE", "OS", "906", "22:00", "23:10"},
        {QDate(2008, 3, 5), "SIM", nullptr, nullptr, nullptr, nullptr, "08:00", "12:00"},
        {QDate(2008, 3, 5), "MED"},
        {QDate(2008, 3, 31), "OFF-R"},
        {QDate(2008, 3, 31), "F70", "INN", "VIE", "OS", "907", "23:30", "01:45"},
    };
}

const std::vector<QString> kMarchShiftOff = {
    "Off | 2008-03-01 | 2008-03-02 | all-day | Off | TYR |  | 2008-03-01",
    "Stay H1 INN | 2008-03-02 | 2008-03-03 | all-day | Stay | TYR |  | 2008-03-02",
    "F70 VIE INN OS 905 | 2008-03-02 06:00 | 2008-03-02 07:10 | timed | Flight | TYR | CP HUBER FO MAIER | 2008-03-02",
    "DH INN VIE OS 906 | 2008-03-03 22:00 | 2008-03-03 23:10 | timed | DeadHead | TYR |  | 2008-03-03",
    "MED | 2008-03-05 | 2008-03-06 | all-day | Medical | TYR |  | 2008-03-05",
    "SIM 04:00 Std. | 2008-03-05 08:00 | 2008-03-05 12:00 | timed | TYR | TYR |  | 2008-03-05",
    "OFF-R | 2008-03-31 | 2008-04-01 | all-day | Off | TYR |  | 2008-03-31",
    "F70 INN VIE OS 907 | 2008-03-31 23:30 | 2008-04-01 01:45 | timed | Flight | TYR |  | 2008-03-31",
};

const std::vector<QString> kMarchShiftOn = {
    "Off | 2008-03-01 | 2008-03-02 | all-day | Off | TYR |  | 2008-03-01",
    "Stay H1 INN | 2008-03-02 | 2008-03-03 | all-day | Stay | TYR |  | 2008-03-02",
    "F70 VIE INN OS 905 | 2008-03-02 07:00 | 2008-03-02 08:10 | timed | Flight | TYR | CP HUBER FO MAIER | 2008-03-02",
    "DH INN VIE OS 906 | 2008-03-03 23:00 | 2008-03-04 00:10 | timed | DeadHead | TYR |  | 2008-03-03",
    "MED | 2008-03-05 | 2008-03-06 | all-day | Medical | TYR |  | 2008-03-05",
    "SIM 04:00 Std. | 2008-03-05 09:00 | 2008-03-05 13:00 | timed | TYR | TYR |  | 2008-03-05",
    "OFF-R | 2008-03-31 | 2008-04-01 | all-day | Off | TYR |  | 2008-03-31",
    "F70 INN VIE OS 907 | 2008-04-01 01:30 | 2008-04-01 03:45 | timed | Flight | TYR |  | 2008-03-31",
};

using KalenderTyr = test::ExportWorld;

} // namespace

TEST_F(KalenderTyr, TheWholeExportWritesTheTyroleanAppointments)
{
    fill(marchRoster());
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift ? "shift on" : "shift off");
        QFile::remove(env.calendarFile());
        settings::Setup().chklcl = shift;
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(QStringLiteral("erfolgreich"));
        const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();
        EXPECT_EQ(outcome.end, ExportEnd::Exported);
        EXPECT_EQ(outcome.written, 8);
        EXPECT_EQ(calendarLines(), shift ? kMarchShiftOn : kMarchShiftOff);
    }
}

TEST_F(KalenderTyr, TheContractsExportIsTheAirlinesExport)
{
    const airlines::Procedure exportTyr = airlines::ExportFor(QStringLiteral("TYR"));
    ASSERT_TRUE(exportTyr);
    fill(marchRoster());
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(QStringLiteral("erfolgreich"));
    exportTyr();
    EXPECT_EQ(calendarLines(), kMarchShiftOff);
}
