// The Pakistan International export: Wizz Air's with its own location, the
// duty-time transfer before the export question and the logbook question
// after the closing message, run on whatever the table holds.
#include "airlines/pia/kalenderPIA.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

using namespace quillfare;

namespace {

class KalenderPIA : public test::ExportWorld {};

} // namespace

// The scripted answers must come in this order: no to the duty-time transfer, yes to the export,
// the success message, then no to the logbook question.
TEST_F(KalenderPIA, TheQuestionsInTheirOrderAndTheItemsUnderPIA)
{
    // The transfer question's span, 04.03.2013 to 05.03.2013, comes from the first and last dates
    // of these rows.
    fill({{QDate(2013, 3, 4), "QFT", nullptr, nullptr, nullptr, nullptr, "09:00", "12:00"},
          {QDate(2013, 3, 5), "OFF", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00"}});
    // This item is added straight to the calendar, not to the table, and it keeps its own WZZ
    // field in the written line.
    addItem("Wizz Air's", at(2013, 3, 4, 6), at(2013, 3, 4, 8), "WZZ", false, QDate(2013, 3, 4));
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbNo, QStringLiteral("Möchten Sie die Arbeitszeiten vom 04.03.2013 bis 05.03.2013 übertragen?"))
        .answerMsgBox(mb::vbYes, QStringLiteral("nach Outlook übertragen?"))
        .expectMessage(QStringLiteral("Ihr Dienstplan wurde erfolgreich"))
        .answerMsgBox(mb::vbNo, QStringLiteral("Möchten Sie den Dienstplan in Ihr Airline-Vuviredi übertragen?"));
    EXPECT_EQ(airlines::pia::kalenderPIA().end, calendar::ExportEnd::Exported);
    // Zero pending answers shows that every scripted question was asked.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmDienstplanAblage});
    // OFF becomes an all-day item ending the next day, and both table rows take PIA.
    EXPECT_EQ(calendarLines(), (std::vector<QString>{
                                   "Wizz Air's | 2013-03-04 06:00 | 2013-03-04 08:00 | timed |  | WZZ |  | 2013-03-04",
                                   "QFT | 2013-03-04 09:00 | 2013-03-04 12:00 | timed | Office | PIA |  | 2013-03-04",
                                   "OFF | 2013-03-05 | 2013-03-06 | all-day | Off | PIA |  | 2013-03-05",
                               }));
}
