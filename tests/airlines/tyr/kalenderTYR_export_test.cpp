/*
 * Runs the Tyrolean calendar export, kalenderTYR, end to end against a scripted user interface and
 * a file calendar. Each test fills the duty table, scripts the answers to the export's question
 * and messages, and checks the outcome (end, written, deleted), the texts and icons shown, the
 * forms opened and the calendar file. The cases cover an empty roster, a whole export, language
 * and date settings, the delete step, repeat imports with and without the time shift, a calendar
 * that cannot be read or written, an unwritable row, and the lookup of the export through the
 * airline table.
 */
#include "airlines/Airlines.h"
#include "kalenderTYR_TestSupport.h"

#include "shared/AirlineTable.h"
#include "platform/dialogs/FormNames.h"
#include "platform/pim/CalendarStore.h"

using namespace quillfare;
using calendar::ExportEnd;
using test::DutyRow;
using test::readFile;
using test::writeFile;

namespace {

// The question names the roster's first and last days in the German short date form; the
// whole-export test checks that PeriodStart and PeriodEnd are 1 and 31 March.
const QString kQuestionMarch = QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen?");
// The closing message is four sentences joined by CRLF, matched as one text.
const QString kClosingMarch = QStringLiteral(
    "Ihr Dienstplan wurde erfolgreich vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen!\r\n"
    "Überprüfen Sie die Einträge!\r\n"
    "Für Flugverspätungen oder Flugausfälle kann der Autor keine Verantwortung übernehmen!\r\n"
    "Bindend sind die Angaben im originalen Dienstplan!");

// A Tyrolean March 2008 as the reader leaves it: a day row and a hotel legend
// row that are not exported, timed duties, day codes without times, and a
// flight on the last day that the shift carries past midnight (summer time
// begins on 30 March).
std::vector<DutyRow> marchRoster()
{
    // Ten rows, of which the day row and the hotel legend row are skipped, so a whole export
    // writes 8 appointments.
    return {
        {QDate(2008, 3, 1), nullptr, "SA"}, // day row
        {QDate(2008, 3, 1), "Off"},
        {QDate(2008, 3, 2), "F70", "VIE", "INN", "OS", "905", "06:00", "07:10", "CP HUBER FO MAIER"},
        {QDate(2008, 3, 2), "Stay", "H1", "INN"},
        {QDate(2008, 3, 2), "H1", nullptr, "Hotel Europa Innsbruck"}, // hotel legend row
        {QDate(2008, 3, 3), "DH", "INN", "VIE", "OS", "906", "22:00", "23:10"},
        {QDate(2008, 3, 5), "SIM", nullptr, nullptr, nullptr, nullptr, "08:00", "12:00"},
        {QDate(2008, 3, 5), "MED"},
        {QDate(2008, 3, 31), "OFF-R"},
        {QDate(2008, 3, 31), "F70", "INN", "VIE", "OS", "907", "23:30", "01:45"},
    };
}

// Expected calendar with the shift off, one line per appointment. All-day items end on the
// following day: "Off" on 1 March ends on 2 March. The SIM subject gets "04:00 Std." from 08:00 to
// 12:00. The last flight ends at 01:45 on 1 April, yet keeps 31 March in its last field.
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

// The same roster with the shift on. Times up to 5 March move one hour, so 06:00 becomes 07:00 and
// 22:00 becomes 23:00 on 4 March. The flight on 31 March moves two hours, 23:30 to 01:30 and 01:45
// to 03:45, so it starts on 1 April.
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

class KalenderTyr : public test::KalenderTyrWorld {
protected:
    // The whole export answered Yes, ending with the closing message.
    calendar::ExportOutcome exportAnsweringYes()
    {
        // Scripted as the user would answer: Yes to the question, then the closing message.
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch);
        const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();
        // The archive form frmDienstplanAblage is opened exactly once, after a successful export.
        EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmDienstplanAblage});
        return outcome;
    }
};

} // namespace

TEST_F(KalenderTyr, NothingToExportShowsTheSettingsAndTouchesNoCalendar)
{
    // An empty table and a table of only skipped rows must end the same way. Both hotel legend
    // codes, "H1" and "h9", count as skipped.
    for (bool onlySkippedRows : {false, true}) {
        SCOPED_TRACE(onlySkippedRows ? "only day and hotel legend rows" : "empty table");
        clearTable();
        if (onlySkippedRows)
            fill({{QDate(2008, 3, 1), nullptr, "SA"}, {QDate(2008, 3, 2), "H1", nullptr, "Hotel"},
                  {QDate(2008, 3, 2), "h9", nullptr, "Hotel"}});
        test::ScriptedUserInterface ui;
        ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
        EXPECT_EQ(airlines::tyr::kalenderTYR().end, ExportEnd::NothingToExport);
        EXPECT_EQ(ui.asked().at(0).icon(), mb::vbCritical);
        EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
        // The calendar file is not even created when there is nothing to export.
        EXPECT_FALSE(QFile::exists(env.calendarFile()));
    }
}

TEST_F(KalenderTyr, WholeExportWritesOneAppointmentPerRow)
{
    fill(marchRoster());
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch);
    const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // written counts appointments, not table rows: 10 rows give 8.
    EXPECT_EQ(outcome.written, 8);
    EXPECT_EQ(ui.asked().at(0).title, QStringLiteral("Outlook"));
    EXPECT_EQ(ui.asked().at(0).buttons, mb::vbYesNo | mb::vbQuestion);
    EXPECT_EQ(ui.asked().at(1).icon(), mb::vbExclamation);
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmDienstplanAblage});
    EXPECT_EQ(PeriodStart, QDate(2008, 3, 1));
    EXPECT_EQ(PeriodEnd, QDate(2008, 3, 31));
    // The progress bar is hidden at the end, but its maximum shows it was sized to the 8
    // appointments.
    EXPECT_FALSE(ui.progress().visible);
    EXPECT_EQ(ui.progress().maximum, 8);
    EXPECT_EQ(calendarLines(), kMarchShiftOff);
}

TEST_F(KalenderTyr, TheQuestionUsesTheConfiguredLanguageAndShortDateForm)
{
    // With English texts and en_US short dates the question reads "3/1/2008". The closing message
    // is checked only up to its first CRLF.
    basic::setShortDateLocale(QLocale(QStringLiteral("en_US")));
    modSprache::setLanguageOffset(1000);
    fill(marchRoster());
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, QStringLiteral("Do you want to export your roster from 3/1/2008 to 3/31/2008 to Outlook?"))
        .expectMessage(QStringLiteral("Your roster has been exported from 3/1/2008 to 3/31/2008 to Outlook!\r\n"));
    EXPECT_EQ(airlines::tyr::kalenderTYR().end, ExportEnd::Exported);
}

TEST_F(KalenderTyr, TheDeleteStepRemovesExactlyTheAirlinesItemsOfThePeriodsRosterDays)
{
    // The last argument is the roster day an item was imported for. Items added without it are
    // matched by their own time.
    addItem("earlier import", at(2008, 3, 10, 8), at(2008, 3, 10, 9), "TYR", false, QDate(2008, 3, 10));
    addItem("entered by hand as TYR", at(2008, 3, 12, 10), at(2008, 3, 12, 11), "TYR");
    // This item starts on 1 April, but its roster day is 31 March, so it is deleted. "after the
    // period", also TYR on 1 April but without a roster day, is kept.
    addItem("earlier overnight start of the last day", at(2008, 4, 1, 1, 30), at(2008, 4, 1, 3, 45), "TYR", false,
            QDate(2008, 3, 31));
    addItem("earlier all-day item of the last day", at(2008, 3, 31), at(2008, 3, 31), "TYR", true);
    // Items of another airline code, or with no code, stay even inside the period.
    addItem("another airline", at(2008, 3, 12, 10), at(2008, 3, 12, 11), "LH");
    addItem("before the period", at(2008, 2, 29, 20), at(2008, 2, 29, 21), "TYR");
    addItem("after the period", at(2008, 4, 1, 8), at(2008, 4, 1, 9), "TYR");
    addItem("my own stay", at(2008, 3, 15, 18), at(2008, 3, 16, 10), "");
    fill(marchRoster());

    const calendar::ExportOutcome outcome = exportAnsweringYes();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // The four TYR items of March roster days are deleted; the other four stay.
    EXPECT_EQ(outcome.deleted, 4);
    QStringList subjects;
    for (const QString& line : calendarLines())
        subjects << line.section(QStringLiteral(" | "), 0, 0);
    for (const char* gone : {"earlier import", "entered by hand as TYR", "earlier overnight start of the last day",
                             "earlier all-day item of the last day"})
        EXPECT_FALSE(subjects.contains(QString::fromUtf8(gone))) << gone;
    for (const char* kept : {"another airline", "before the period", "after the period", "my own stay"})
        EXPECT_TRUE(subjects.contains(QString::fromUtf8(kept))) << kept;
    // The 8 new appointments plus the 4 items kept.
    EXPECT_EQ(subjects.size(), 8 + 4);
}

TEST_F(KalenderTyr, ImportingTheSameRowsAgainLeavesTheSameItems)
{
    fill(marchRoster());
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift ? "shift on" : "shift off");
        // chklcl switches the shift that kMarchShiftOn expects.
        settings::Setup().chklcl = shift;
        // A second run must replace the first run's items, not add to them, so both runs must give
        // the same lines.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(exportAnsweringYes().end, ExportEnd::Exported);
            EXPECT_EQ(calendarLines(), shift ? kMarchShiftOn : kMarchShiftOff) << "run " << run + 1;
        }
    }
}

TEST_F(KalenderTyr, ACalendarThatCannotBeParsedStopsTheExportAndStaysAsItWas)
{
    // A calendar cut off mid-property, so it cannot be parsed.
    const QByteArray damaged = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nSUMM";
    writeFile(env.calendarFile(), damaged);
    fill(marchRoster());
    test::ScriptedUserInterface ui;
    // The read failure is reported before any question is asked. That is why no answer is scripted
    // and the message is asked()[0].
    ui.expectMessage(QStringLiteral("Der Kalender konnte nicht geöffnet werden:"));
    const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();
    EXPECT_EQ(outcome.end, ExportEnd::Failed);
    EXPECT_EQ(outcome.written, 0);
    const test::Asked& message = ui.asked().at(0);
    EXPECT_TRUE(message.text.contains(env.calendarFile()));
    EXPECT_TRUE(message.text.contains(QStringLiteral("Es wurde nichts aus Outlook entfernt und nichts nach Outlook übertragen.")));
    EXPECT_EQ(message.icon(), mb::vbCritical);
    EXPECT_TRUE(ui.shownForms().empty()) << "no archive dialog";
    EXPECT_FALSE(ui.progress().visible);
    // The damaged file stays byte for byte as it was; the export does not rewrite it.
    EXPECT_EQ(readFile(env.calendarFile()), damaged);
}

TEST_F(KalenderTyr, ACalendarThatCannotBeWrittenIsReportedInsteadOfSuccess)
{
    addItem("earlier import", at(2008, 3, 10, 8), at(2008, 3, 10, 9), "TYR", false, QDate(2008, 3, 10));
    const QByteArray before = readFile(env.calendarFile());
    fill(marchRoster());
    // Writing fails once 100 bytes are written. The injection is cleared straight after the call
    // so it cannot reach later tests.
    pim::detail::setWriteFailureAfterBytes(100);
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(QStringLiteral("Der Kalender konnte nicht gespeichert werden:"));
    const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();
    pim::detail::setWriteFailureAfterBytes(std::nullopt);
    EXPECT_EQ(outcome.end, ExportEnd::Failed);
    EXPECT_EQ(outcome.written, 0);
    EXPECT_TRUE(ui.asked().at(1).text.contains(QStringLiteral("Es wurde nichts aus Outlook entfernt")));
    EXPECT_TRUE(ui.shownForms().empty());
    // The earlier import is still in the file, so the delete step did not take effect either.
    EXPECT_EQ(readFile(env.calendarFile()), before);
}

TEST_F(KalenderTyr, ARowThatCannotBeWrittenIsReportedWithTheCountWritten)
{
    std::vector<DutyRow> rows = marchRoster();
    // A row with no date cannot be written, so 9 appointments are due and 8 are written.
    rows.push_back({QDate(), "F70", "VIE", "INN", "OS", "999", "10:00", "11:00"}); // no date
    fill(rows);
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch)
        .expectMessage(QStringLiteral("Nur 8 von 9 Einträgen wurden nach Outlook übertragen:"));
    const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();
    EXPECT_EQ(outcome.end, ExportEnd::Failed);
    EXPECT_EQ(outcome.written, 8);
    EXPECT_EQ(ui.asked().at(1).icon(), mb::vbCritical);
    EXPECT_TRUE(ui.shownForms().empty());
    // The 8 appointments written before the failure stay in the calendar.
    EXPECT_EQ(calendarLines(), kMarchShiftOff) << "what could be written is kept";
}

TEST_F(KalenderTyr, TheContractsExportIsTheAirlinesExport)
{
    // ExportFor looks up by airline code and gives an empty Procedure when the code is unknown,
    // hence the ASSERT.
    const airlines::Procedure exportTyr = airlines::ExportFor(QStringLiteral("TYR"));
    ASSERT_TRUE(exportTyr);
    fill(marchRoster());
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch);
    exportTyr();
    EXPECT_EQ(calendarLines(), kMarchShiftOff);
}
