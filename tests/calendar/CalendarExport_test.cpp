// The export engine on a made-up airline "ZZZ": what every airline's export
// does once its profile is given (the question, the delete step, one
// appointment per row, the closing, the failures, the period dialog).
#include "calendar/CalendarExport.h"
#include "platform/dialogs/FormNames.h"

#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/pim/CalendarStore.h"
#include "platform/pim/OutlookCalendar.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <functional>
#include <utility>

using namespace quillfare;
using calendar::ExportEnd;
using calendar::ExportOutcome;
using test::DutyRow;
using test::readFile;

namespace {

// Rows without a code (day rows) and memo rows stay out of the whole export;
// the period export takes the memos too. "SIM" is a duration code, and the
// period table names a day off differently, so each path shows which query
// and which table it used.
calendar::ExportProfile zzzProfile()
{
    using calendar::CategoryStep;
    using calendar::Prefix;
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderZZZ");
    p.airline = QStringLiteral("ZZZ");
    p.location = QStringLiteral("ZZZ");
    // The whole export's query drops rows whose Typeac is Null (the day rows) and MEMO rows, so of
    // the six March rows only four reach the export, and it sorts by day and then by start time.
    p.rowsQuery = QStringLiteral(
        "SELECT * FROM Dienstplan WHERE Typeac IS NOT NULL AND Typeac <> 'MEMO' ORDER BY Datum, Off");
    // The period query takes the period's bounds as %1 and %2 inside Jet-style #…# date literals
    // and keeps MEMO rows, which is why the period tests below expect a "MEMO keys" item that the
    // whole export never writes.
    p.periodRowsQuery = QStringLiteral(
        "SELECT * FROM Dienstplan WHERE Datum BETWEEN #%1# AND #%2# AND Typeac IS NOT NULL ORDER BY Datum, Off");
    // A row with a duration code gets its length added to the subject: the SIM row runs from 08:00
    // to 12:00, which gives "SIM 04:00 h".
    p.wholeDurationCodes = {QStringLiteral("SIM")};
    p.periodDurationCodes = {QStringLiteral("SIM")};
    // The leading space sits between the duration and the unit, as in "04:00 h".
    p.durationUnit = QStringLiteral(" h");
    // A day off first takes its category and then becomes all-day, so the OFF row of 1 March is
    // written from 2008-03-01 to 2008-03-02 with no times.
    const std::vector dayOff{CategoryStep::Category, CategoryStep::AllDay};
    // The two tables differ only in the day-off category ("Off" here, "Rest" in the period table),
    // so an OFF line shows which table was used; rows that match no prefix, such as SIM or MEMO,
    // end with the category ZZZ in the expected lines.
    p.wholeCategories = {{{Prefix("FLT")}, "Flight"}, {{Prefix("OFF")}, "Off", dayOff}};
    p.periodCategories = {{{Prefix("FLT")}, "Flight"}, {{Prefix("OFF")}, "Rest", dayOff}};
    return p;
}

// March 2008 in Vienna, where summer time begins on 30 March: the last
// flight's start is carried past midnight by the local-time shift.
std::vector<DutyRow> marchRows()
{
    // Four of these rows pass the whole export's query, so outcome.rows is 4, and the first and
    // last days (1 and 31 March) make the period in kQuestionMarch.
    return {
        {QDate(2008, 3, 1), nullptr, "SA"}, // day row
        {QDate(2008, 3, 1), "OFF"},
        {QDate(2008, 3, 2), "FLT", "AAA", "BBB", "ZZ", "101", "06:00", "07:10", "CP ONE FO TWO"},
        {QDate(2008, 3, 3), "MEMO", "keys"},
        {QDate(2008, 3, 3), "SIM", nullptr, nullptr, nullptr, nullptr, "08:00", "12:00"},
        {QDate(2008, 3, 31), "FLT", "BBB", "AAA", "ZZ", "102", "23:30", "01:45"},
    };
}

// Each line reads as subject, start, end, all-day or timed, category, location, body and roster
// day, as the values show; 23:30 to 01:45 ends on 1 April while the roster day stays 31 March.
const std::vector<QString> kWholeShiftOff = {
    "OFF | 2008-03-01 | 2008-03-02 | all-day | Off | ZZZ |  | 2008-03-01",
    "FLT AAA BBB ZZ 101 | 2008-03-02 06:00 | 2008-03-02 07:10 | timed | Flight | ZZZ | CP ONE FO TWO | 2008-03-02",
    "SIM 04:00 h | 2008-03-03 08:00 | 2008-03-03 12:00 | timed | ZZZ | ZZZ |  | 2008-03-03",
    "FLT BBB AAA ZZ 102 | 2008-03-31 23:30 | 2008-04-01 01:45 | timed | Flight | ZZZ |  | 2008-03-31",
};

// With the shift on, each timed item moves by Vienna's offset: one hour in early March (06:00
// becomes 07:00) and two hours on 31 March once summer time has begun (23:30 becomes 01:30 on 1
// April); the all-day OFF line and every roster day stay put.
const std::vector<QString> kWholeShiftOn = {
    "OFF | 2008-03-01 | 2008-03-02 | all-day | Off | ZZZ |  | 2008-03-01",
    "FLT AAA BBB ZZ 101 | 2008-03-02 07:00 | 2008-03-02 08:10 | timed | Flight | ZZZ | CP ONE FO TWO | 2008-03-02",
    "SIM 04:00 h | 2008-03-03 09:00 | 2008-03-03 13:00 | timed | ZZZ | ZZZ |  | 2008-03-03",
    "FLT BBB AAA ZZ 102 | 2008-04-01 01:30 | 2008-04-01 03:45 | timed | Flight | ZZZ |  | 2008-03-31",
};

// The dates are the first and last row days in the German short form dd.MM.yyyy, which is the form
// the default locale gives here.
const QString kQuestionMarch =
    QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen?");
const QString kClosingMarch = QStringLiteral(
    "Ihr Dienstplan wurde erfolgreich vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen!\r\n"
    "Überprüfen Sie die Einträge!\r\n"
    "Für Flugverspätungen oder Flugausfälle kann der Autor keine Verantwortung übernehmen!\r\n"
    "Bindend sind die Angaben im originalen Dienstplan!");
// This sentence ends the failure messages of cases where the calendar was left as it was.
const QString kNothingRemoved = QStringLiteral("Es wurde nichts aus Outlook entfernt und nichts nach Outlook übertragen.");
const QString kArchive = forms::frmDienstplanAblage;
const QString kPeriodDialog = forms::frmDienstplanzeitraum;

// Tests call fill, clearTable, addItem, at, calendarLines, calendarSubjects and env without
// qualification, so test::ExportWorld supplies them.
class CalendarExport : public test::ExportWorld {
protected:
    // The export reads the fixture's profile at call time, so a test changes profile fields before
    // it calls run().
    ExportOutcome run() { return calendar::RunCalendarExport(profile); }

    // The whole export answered Yes, ending with the closing message and the
    // archive dialog.
    ExportOutcome exportAnsweringYes()
    {
        test::ScriptedUserInterface ui;
        // The calls chain: the question must come first and be answered Yes, and the closing
        // message is expected after it.
        ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch);
        const ExportOutcome outcome = run();
        // The archive dialog is checked here, so a caller only needs the outcome.
        EXPECT_EQ(ui.shownForms(), std::vector<QString>{kArchive});
        return outcome;
    }

    // gtest builds a new fixture for each test, so every test starts from an unchanged ZZZ
    // profile.
    calendar::ExportProfile profile = zzzProfile();
};

// The scripted user interface, with a second hand in the calendar: when the
// delete step reports its first removal, `meanwhile` runs before the step
// goes on, as another program changing the calendar would.
class MeddlingUserInterface final : public UserInterface {
public:
    // The member script is built before this body runs, so installing this object here leaves it,
    // and not the script, as the interface the export talks to.
    explicit MeddlingUserInterface(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile))
    {
        // From here on, each call goes through this object and is forwarded to script, and the
        // progress calls also get a chance to run meanwhile_.
        setUserInterface(this);
    }
    // Members are destroyed after this body, so script is installed again while it is still alive
    // and is then torn down by its own destructor.
    ~MeddlingUserInterface() override { setUserInterface(&script); }

    // Every interface call except progressSetValue is passed to script unchanged, so its scripted
    // answers and its record of messages and forms work as they do without the meddling.
    int MsgBox(const QString& p, int b, const QString& t) override { return script.MsgBox(p, b, t); }
    QString InputBox(const QString& p, const QString& t, const QString& d) override { return script.InputBox(p, t, d); }
    int showForm(const QString& name, bool modal) override { return script.showForm(name, modal); }
    void hideForm(const QString& name) override { script.hideForm(name); }
    void progressShow(const QString& airline) override { script.progressShow(airline); }
    void progressSetMaximum(int maximum) override { script.progressSetMaximum(maximum); }
    void progressSetText(const QString& text) override { script.progressSetText(text); }
    void progressHide() override { script.progressHide(); }
    // The value goes to script first, so the recorded progress is the same with or without
    // meddling.
    void progressSetValue(int value) override
    {
        script.progressSetValue(value);
        // The value 0 is skipped, so the hook waits for the first positive value; std::exchange
        // empties meanwhile_ before the call, so the hook runs at most once, even if it reports
        // progress itself.
        if (value > 0 && meanwhile_)
            std::exchange(meanwhile_, nullptr)();
    }

    // Public so tests can read asked(), shownForms() and progress() through ui.script.
    test::ScriptedUserInterface script;

private:
    // An empty function means the calendar is left alone.
    std::function<void()> meanwhile_;
};

} // namespace

// Each case has to end with the one critical settings message and the setup form, and it must
// never create the calendar file.
TEST_F(CalendarExport, NothingToExportShowsTheSettingsAndTouchesNoCalendar)
{
    struct Case {
        const char* what;
        std::vector<DutyRow> rows;
        QString rowsQuery;
        // Only the last case clears this, and it deletes the database file for good, so no case
        // can follow it.
        bool database = true;
    } cases[] = {
        {"an empty table", {}, profile.rowsQuery},
        {"only rows the query leaves out", {{QDate(2008, 3, 1), nullptr, "SA"}, {QDate(2008, 3, 3), "MEMO", "keys"}},
         profile.rowsQuery},
        {"only rows without a date", {{QDate(), "FLT", "AAA", "BBB", "ZZ", "101", "06:00", "07:00"}}, profile.rowsQuery},
        {"a rows query that cannot be run", marchRows(), QStringLiteral("SELECT * FROM NoSuchTable ORDER BY Datum")},
        {"no roster database", marchRows(), profile.rowsQuery, false}, // last: the database stays gone
    };
    // All cases share one fixture, so the table is emptied and refilled for each one and the query
    // is set again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTable();
        fill(c.rows);
        if (!c.database) {
            // ASSERT ends the test if the file could not be removed, so the case never runs
            // against a database that is still there.
            ASSERT_TRUE(QFile::remove(env.programFile(QStringLiteral("Roster.mdb"))));
        }
        // Set for every case, because the fourth case puts in a query for a table that does not
        // exist.
        profile.rowsQuery = c.rowsQuery;
        test::ScriptedUserInterface ui;
        ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
        EXPECT_EQ(run().end, ExportEnd::NothingToExport);
        // A single message means the export stopped before asking its question.
        EXPECT_EQ(ui.asked().size(), 1u);
        EXPECT_EQ(ui.asked().at(0).icon(), mb::vbCritical);
        EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
        // The calendar was never opened for writing, since no file came into being.
        EXPECT_FALSE(QFile::exists(env.calendarFile()));
    }
}

TEST_F(CalendarExport, TheWholeExportWritesOneAppointmentPerRow)
{
    fill(marchRows());
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch);
    const ExportOutcome outcome = run();

    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // Six rows minus the day row and the memo leave 4, and all 4 are written; deleted is 0 because
    // the calendar starts empty.
    EXPECT_EQ(outcome.rows, 4);
    EXPECT_EQ(outcome.written, 4);
    EXPECT_EQ(outcome.deleted, 0);
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_EQ(ui.asked().at(0).text, kQuestionMarch);
    EXPECT_EQ(ui.asked().at(0).title, QStringLiteral("Outlook"));
    // The question is a Yes/No box with the question icon, titled "Outlook".
    EXPECT_EQ(ui.asked().at(0).buttons, mb::vbYesNo | mb::vbQuestion);
    EXPECT_EQ(ui.asked().at(1).text, kClosingMarch);
    EXPECT_EQ(ui.asked().at(1).icon(), mb::vbExclamation);
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{kArchive});
    // The export stores the roster's first and last day in the shared PeriodStart and PeriodEnd.
    EXPECT_EQ(PeriodStart, QDate(2008, 3, 1));
    EXPECT_EQ(PeriodEnd, QDate(2008, 3, 31));
    // The progress maximum equals the number of rows, 4.
    EXPECT_EQ(ui.progress().maximum, 4);
    // The bar shows the delete text, then the transfer text, then is cleared to "" before it is
    // hidden.
    EXPECT_EQ(ui.progress().texts, (std::vector<QString>{"Alte Einträge werden aus Outlook entfernt!",
                                                         "Der Dienstplan wird jetzt nach Outlook übertragen!", ""}));
    EXPECT_FALSE(ui.progress().visible);
    EXPECT_EQ(calendarLines(), kWholeShiftOff);
}

TEST_F(CalendarExport, AProfileWithoutTheArchiveDialogEndsAtTheClosingMessage)
{
    // Turning the archive dialog off ends the export at the closing message, so no form is shown.
    profile.closesWithArchiveDialog = false;
    fill(marchRows());
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch);
    EXPECT_EQ(run().end, ExportEnd::Exported);
    EXPECT_TRUE(ui.shownForms().empty());
}

// A roster that is only filed: its period is read, the archive dialog is
// offered, and neither a question nor the calendar is touched; one without
// rows still ends in text 127.
TEST_F(CalendarExport, AnArchiveOnlyProfileOffersTheArchiveAndLeavesTheCalendar)
{
    // The ZZZ item is added before the rows so the calendar file exists; its lines and raw bytes
    // are kept for comparison.
    profile.archivesOnly = true;
    addItem("Mine", at(2008, 3, 2, 9), at(2008, 3, 2, 10), "ZZZ", false, QDate(2008, 3, 2));
    const std::vector<QString> before = calendarLines();
    const QByteArray file = readFile(env.calendarFile());
    fill(marchRows());
    {
        test::ScriptedUserInterface ui;
        // The bar is shown by hand so the test can check that the archive path hides it again.
        ui.progressShow("ZZZ");
        const ExportOutcome outcome = run();
        EXPECT_EQ(outcome.end, ExportEnd::Archived);
        EXPECT_EQ(outcome.written, 0);
        // No question and no closing message: the archive path shows only the archive form.
        EXPECT_TRUE(ui.asked().empty());
        EXPECT_EQ(ui.shownForms(), std::vector<QString>{kArchive});
        EXPECT_FALSE(ui.progress().visible);
        EXPECT_EQ(PeriodStart, QDate(2008, 3, 1));
        EXPECT_EQ(PeriodEnd, QDate(2008, 3, 31));
    }
    // The file compares byte for byte, so the archive path never rewrote the calendar.
    EXPECT_EQ(calendarLines(), before);
    EXPECT_EQ(readFile(env.calendarFile()), file);

    // An archive-only profile with no rows fails the same way as the whole export does with none:
    // one settings message and the setup form.
    clearTable();
    test::ScriptedUserInterface ui;
    ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
    EXPECT_EQ(run().end, ExportEnd::NothingToExport);
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
}

TEST_F(CalendarExport, TheQuestionUsesTheConfiguredLanguageAndShortDateForm)
{
    // The en_US short form is M/d/yyyy, so 1 March 2008 appears as 3/1/2008.
    basic::setShortDateLocale(QLocale(QStringLiteral("en_US")));
    // Offset 1000 selects the English texts for both the question and the closing message.
    modSprache::setLanguageOffset(1000);
    fill(marchRows());
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, QStringLiteral("Do you want to export your roster from 3/1/2008 to 3/31/2008 to Outlook?"))
        .expectMessage(QStringLiteral("Your roster has been exported from 3/1/2008 to 3/31/2008 to Outlook!\r\n"));
    EXPECT_EQ(run().end, ExportEnd::Exported);
}

TEST_F(CalendarExport, TheDeleteStepRemovesExactlyTheAirlinesItemsOfThePeriodsRosterDays)
{
    // Gone: the airline's items whose roster day is in the period (an item
    // without one counts by the day it starts on).
    addItem("earlier import", at(2008, 3, 10, 8), at(2008, 3, 10, 9), "ZZZ", false, QDate(2008, 3, 10));
    addItem("entered by hand as ZZZ", at(2008, 3, 12, 10), at(2008, 3, 12, 11), "ZZZ");
    addItem("earlier overnight start of the last day", at(2008, 4, 1, 1, 30), at(2008, 4, 1, 3, 45), "ZZZ", false,
            QDate(2008, 3, 31));
    addItem("earlier all-day item of the last day", at(2008, 3, 31), at(2008, 3, 31), "ZZZ", true);
    // Kept.
    addItem("shifted in from the day before", at(2008, 3, 1, 0, 30), at(2008, 3, 1, 1), "ZZZ", false,
            QDate(2008, 2, 29));
    addItem("another airline", at(2008, 3, 12, 10), at(2008, 3, 12, 11), "LH");
    addItem("before the period", at(2008, 2, 29, 20), at(2008, 2, 29, 21), "ZZZ");
    addItem("after the period", at(2008, 4, 1, 8), at(2008, 4, 1, 9), "ZZZ");
    // An empty location is not the airline's, so this item survives although it lies inside the
    // period.
    addItem("my own stay", at(2008, 3, 15, 18), at(2008, 3, 16, 10), "");
    fill(marchRows());

    const ExportOutcome outcome = exportAnsweringYes();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // The count covers exactly the four items listed above and none of the five kept ones.
    EXPECT_EQ(outcome.deleted, 4);
    // calendarSubjects lists the items in start order, as the values show: the all-day OFF of 1
    // March comes before the 00:30 item of the same day.
    const std::vector<QString> expected = {
        "before the period", "OFF", "shifted in from the day before", "FLT AAA BBB ZZ 101", "SIM 04:00 h",
        "another airline", "my own stay", "FLT BBB AAA ZZ 102", "after the period",
    };
    EXPECT_EQ(calendarSubjects(), expected);
}

TEST_F(CalendarExport, ExportingTheSameRowsAgainLeavesTheSameItems)
{
    fill(marchRows());
    // Running twice with each setting shows that a run removes what the run before wrote; the
    // first shift-on run must also find the shift-off FLT 102 on 31 March by its roster day,
    // although its new start falls on 1 April.
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift ? "shift on" : "shift off");
        // chklcl switches the shift to local time that the expected lines show: 0 gives
        // kWholeShiftOff, 1 gives kWholeShiftOn.
        settings::Setup().chklcl = shift;
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(exportAnsweringYes().end, ExportEnd::Exported);
            EXPECT_EQ(calendarLines(), shift ? kWholeShiftOn : kWholeShiftOff) << "run " << run + 1;
        }
    }
}

// A check-in stored before midnight of the day before (a day carry of -1)
// is written on the evening before its roster day, and found again by the
// next export of that day.
TEST_F(CalendarExport, AStartStoredOnTheDayBeforeIsWrittenTheEveningBefore)
{
    // The two rows make the period 1 to 31 March.
    fill({{QDate(2008, 3, 1), "OFF"}, {QDate(2008, 3, 31), "FLT", "AAA", "BBB", "ZZ", "7", "00:30", "02:00"}});
    db::Connection c;
    ASSERT_TRUE(c.Open(env.programFile("Roster.mdb")));
    // Subtracting 60 minutes from 00:30 stores 23:30 with a day carry of -1, so the flight starts
    // at 2008-03-30 23:30 while its roster day is 31 March.
    ASSERT_TRUE(c.Execute("UPDATE Dienstplan SET [Off] = ? WHERE Typeac = 'FLT'",
                          {basic::Variant(basic::DateAdd("n", -60, basic::ToDate(QTime(0, 30))))}));
    // The second run has to find the first run's item by its roster day, 31 March, although it
    // starts on the 30th; otherwise a duplicate line would appear.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(exportAnsweringYes().end, ExportEnd::Exported);
    EXPECT_EQ(calendarLines(),
              (std::vector<QString>{
                  "OFF | 2008-03-01 | 2008-03-02 | all-day | Off | ZZZ |  | 2008-03-01",
                  "FLT AAA BBB ZZ 7 | 2008-03-30 23:30 | 2008-03-31 02:00 | timed | Flight | ZZZ |  | 2008-03-31"}));
}

// A profile can leave rows out by a mark in Dep: such a row is counted like
// any other, writes nothing and is no failure; the mark's letter case counts.
TEST_F(CalendarExport, ARowMarkedInDepIsCountedButNotWritten)
{
    // The mark is searched for inside Dep: " xSPANx " contains "SPAN" and is skipped, while "span"
    // in lower case does not match and is written.
    profile.skipWhenDepContains = QStringLiteral("SPAN");
    fill({{QDate(2008, 3, 1), "OFF"},
          {QDate(2008, 3, 2), "FLT", " xSPANx ", "BBB", "ZZ", "1", "06:00", "07:00"},
          {QDate(2008, 3, 31), "FLT", "span", "BBB", "ZZ", "2", "06:00", "07:00"}});
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch);
    const ExportOutcome outcome = run();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // The skipped row still counts: 3 rows, 2 written, 1 skipped, and the export ends as Exported
    // and not as a failure.
    EXPECT_EQ(outcome.rows, 3);
    EXPECT_EQ(outcome.written, 2);
    EXPECT_EQ(outcome.skipped, 1);
    EXPECT_EQ(calendarSubjects(), (std::vector<QString>{"OFF", "FLT span BBB ZZ 2"}));
}

// A start and an end stored with whole days beside their time ("24:00", a
// time past midnight) are written on those days.
TEST_F(CalendarExport, WholeDaysOfTheStoredTimesAreWrittenOnTheirDays)
{
    fill({{QDate(2008, 3, 1), "OFF"}, {QDate(2008, 3, 31), "FLT", "AAA", "BBB", "ZZ", "7", "06:00", "08:00"}});
    db::Connection c;
    ASSERT_TRUE(c.Open(env.programFile("Roster.mdb")));
    // A stored value of 1.0 is one whole day and 00:00, and 1.25 is one day and six hours (0.25 ×
    // 24 h), so on roster day 31 March the start becomes 1 April 00:00 and the end 1 April 06:00.
    ASSERT_TRUE(c.Execute("UPDATE Dienstplan SET [Off] = ?, [On] = ? WHERE Typeac = 'FLT'",
                          {basic::Variant(basic::Date(1.0)), basic::Variant(basic::Date(1.25))}));
    // The second run shows that the delete step finds this item again by its roster day, even
    // though it lies wholly on 1 April.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(exportAnsweringYes().end, ExportEnd::Exported);
    EXPECT_EQ(calendarLines(),
              (std::vector<QString>{
                  "OFF | 2008-03-01 | 2008-03-02 | all-day | Off | ZZZ |  | 2008-03-01",
                  "FLT AAA BBB ZZ 7 | 2008-04-01 00:00 | 2008-04-01 06:00 | timed | Flight | ZZZ |  | 2008-03-31"}));
}

TEST_F(CalendarExport, ACalendarThatCannotBeParsedStopsTheExportAndStaysAsItWas)
{
    // The file stops in the middle of a VEVENT, so the calendar cannot be read.
    const QByteArray damaged = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nSUMM";
    test::writeFile(env.calendarFile(), damaged);
    fill(marchRows());
    test::ScriptedUserInterface ui;
    ui.expectMessage(QStringLiteral("Der Kalender konnte nicht geöffnet werden:"));
    const ExportOutcome outcome = run();

    EXPECT_EQ(outcome.end, ExportEnd::Failed);
    EXPECT_EQ(outcome.written, 0);
    // The open failure comes before the question, so only one message is shown.
    ASSERT_EQ(ui.asked().size(), 1u) << "no question before the calendar is open";
    // Every word in the chosen language, the calendar's reason included.
    EXPECT_EQ(ui.asked().at(0).text,
              QStringLiteral("Der Kalender konnte nicht geöffnet werden: Die Kalenderdatei ist beschädigt und wurde "
                             "nicht verändert (%1): die Datei endet innerhalb von VEVENT\r\n")
                      .arg(env.calendarFile()) +
                  kNothingRemoved);
    EXPECT_EQ(ui.asked().at(0).icon(), mb::vbCritical);
    EXPECT_TRUE(ui.shownForms().empty()) << "no archive dialog";
    EXPECT_FALSE(ui.progress().visible);
    // A calendar that cannot be read is left byte for byte as it was.
    EXPECT_EQ(readFile(env.calendarFile()), damaged);
}

TEST_F(CalendarExport, ACalendarFailureIsToldInTheChosenLanguageWithOtherProgramsWordsMarked)
{
    fill(marchRows());
    struct Case {
        const char* what;
        QByteArray file; // the calendar file's content; empty: a folder in its place
        int offset;
        QString text;
    } cases[] = {
        {"damaged, in English", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1\r\n", 1000,
         "The calendar could not be opened: The calendar file is damaged and was left as it is (%1): the file ends "
         "inside VEVENT\r\nNothing has been removed from or exported to Outlook."},
        {"not a calendar", "Dienstplan\r\n", 0,
         "Der Kalender konnte nicht geöffnet werden: Die Kalenderdatei ist beschädigt und wurde nicht verändert (%1): "
         "die Datei ist nicht wie ein Kalender im iCalendar-Format aufgebaut\r\n" + kNothingRemoved},
        {"libical's own words on a line of their own", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:7\r\n"
         "DTSTART:2008xx01\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 0,
         "Der Kalender konnte nicht geöffnet werden: Die Kalenderdatei ist beschädigt und wurde nicht verändert (%1): "
         "ein Eintrag (VEVENT 7) kann nicht gelesen werden\r\n" + kNothingRemoved + "\r\nOriginalmeldung (libical): "},
        {"a folder in the file's place", "", 0,
         "Der Kalender konnte nicht geöffnet werden: Die Kalenderdatei kann nicht gelesen werden (%1): es ist ein "
         "Ordner\r\n" + kNothingRemoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both a file and a folder from the previous case are cleared; whichever does not exist
        // simply fails to be removed.
        QFile::remove(env.calendarFile());
        QDir().rmdir(env.calendarFile());
        if (c.file.isEmpty()) {
            // A folder at the calendar's path gives the "cannot be read" case.
            ASSERT_TRUE(QDir().mkpath(env.calendarFile()));
        } else {
            test::writeFile(env.calendarFile(), c.file);
        }
        // The language is set for this case only and reset right after the run, so later cases and
        // tests start in German.
        modSprache::setLanguageOffset(c.offset);
        test::ScriptedUserInterface ui;
        ui.expectMessage();
        EXPECT_EQ(run().end, ExportEnd::Failed);
        modSprache::setLanguageOffset(0);
        ASSERT_EQ(ui.asked().size(), 1u);
        const QString expected = c.text.arg(env.calendarFile());
        // The libical case ends with ": " because libical's own wording follows, so only the
        // prefix is compared there; every other case must match in full.
        if (expected.endsWith(QLatin1String(": "))) {
            EXPECT_TRUE(ui.asked().at(0).text.startsWith(expected)) << ui.asked().at(0).text.toStdString();
        } else {
            EXPECT_EQ(ui.asked().at(0).text, expected);
        }
    }
    // Removes the folder left by the last case so the calendar path is free again.
    QDir().rmdir(env.calendarFile());
}

TEST_F(CalendarExport, TheTraceFileHoldsTheLastFailureBeforeEachOfItsTwoLines)
{
    const QString trace = env.programFile(QStringLiteral("Trace.txt"));
    fill(marchRows());

    // Without the hook there is no trace file.
    exportAnsweringYes();
    // With profile.traceFile empty, no trace file is written.
    EXPECT_FALSE(QFile::exists(trace));

    profile.traceFile = QStringLiteral("Trace.txt");
    // The old content must be gone after the next run, since the file is emptied first.
    test::writeFile(trace, "left from an earlier run\n");
    exportAnsweringYes();
    // A run with no failure leaves only the two lines "1" and "2".
    EXPECT_EQ(readFile(trace), "1\n2\n") << "a clean run: emptied, then the two lines alone";

    {
        SCOPED_TRACE("the rows query fails");
        profile.rowsQuery = QStringLiteral("SELECT * FROM NoSuchTable");
        test::ScriptedUserInterface ui;
        ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten!"));
        EXPECT_EQ(run().end, ExportEnd::NothingToExport);
        // As with "1\n2\n", the final newline leaves an empty third part, so three parts mean
        // exactly two lines.
        const QList<QByteArray> lines = readFile(trace).split('\n');
        ASSERT_EQ(lines.size(), 3) << readFile(trace).toStdString();
        EXPECT_EQ(lines[0], "1");
        // The failure text, which names the missing table, appears on the second line after its
        // "2".
        EXPECT_TRUE(lines[1].startsWith("2") && lines[1].contains("NoSuchTable")) << lines[1].toStdString();
        // Restores the query so the next block fails on the calendar alone.
        profile.rowsQuery = zzzProfile().rowsQuery;
    }
    {
        SCOPED_TRACE("the calendar cannot be opened");
        test::writeFile(env.calendarFile(), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nSUMM");
        test::ScriptedUserInterface ui;
        ui.expectMessage(QStringLiteral("Der Kalender konnte nicht geöffnet werden:"));
        EXPECT_EQ(run().end, ExportEnd::Failed);
        const QByteArray text = readFile(trace);
        // The trace begins with its two lines and contains the calendar's path from the open
        // failure.
        EXPECT_TRUE(text.startsWith("1\n2") && text.contains(env.calendarFile().toUtf8())) << text.toStdString();
    }
}

TEST_F(CalendarExport, ACalendarThatCannotBeWrittenIsReportedInsteadOfSuccess)
{
    addItem("earlier import", at(2008, 3, 10, 8), at(2008, 3, 10, 9), "ZZZ", false, QDate(2008, 3, 10));
    const QByteArray before = readFile(env.calendarFile());
    fill(marchRows());
    // The calendar write fails once 100 bytes are written; the hook is cleared right after the run
    // so no later write in the process fails.
    pim::detail::setWriteFailureAfterBytes(100);
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(QStringLiteral("Der Kalender konnte nicht gespeichert werden:"));
    const ExportOutcome outcome = run();
    pim::detail::setWriteFailureAfterBytes(std::nullopt);

    EXPECT_EQ(outcome.end, ExportEnd::Failed);
    EXPECT_EQ(outcome.written, 0);
    // Although the 10 March item lay in the period, deleted is 0: nothing counts as removed when
    // the calendar could not be saved.
    EXPECT_EQ(outcome.deleted, 0);
    EXPECT_TRUE(ui.asked().at(1).text.contains(kNothingRemoved));
    EXPECT_EQ(ui.asked().at(1).icon(), mb::vbCritical);
    EXPECT_TRUE(ui.shownForms().empty());
    // The file keeps its bytes from before, so neither the removal nor any new item reached it.
    EXPECT_EQ(readFile(env.calendarFile()), before);
}

TEST_F(CalendarExport, ARowThatCannotBeWrittenIsReportedWithTheCountWritten)
{
    std::vector<DutyRow> rows = marchRows();
    // The rows query does not filter on Datum, so this dateless row is selected and fails alone,
    // giving "4 of 5".
    rows.push_back({QDate(), "FLT", "CCC", "DDD", "ZZ", "999", "10:00", "11:00"}); // no date
    fill(rows);
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch)
        .expectMessage(QStringLiteral("Nur 4 von 5 Einträgen wurden nach Outlook übertragen:"));
    const ExportOutcome outcome = run();

    EXPECT_EQ(outcome.end, ExportEnd::Failed);
    EXPECT_EQ(outcome.written, 4);
    EXPECT_EQ(ui.asked().at(1).icon(), mb::vbCritical);
    EXPECT_TRUE(ui.shownForms().empty());
    // The four rows that could be written stay in the calendar.
    EXPECT_EQ(calendarLines(), kWholeShiftOff) << "what could be written is kept";
}

// A row in a year the calendar file cannot hold (libical writes a year after
// 3000 as zeros that it cannot read again, in a zone and in UTC) is counted as
// not written, and the calendar stays one that the next export opens.
TEST_F(CalendarExport, ARowTheCalendarCannotHoldFailsAloneAndTheNextExportStillOpensTheCalendar)
{
    std::vector<DutyRow> rows = marchRows();
    // A row in 9999 stretches the question's period to 01.06.9999, and it is the one row that
    // cannot be written.
    rows.push_back({QDate(9999, 6, 1), "FLT", "CCC", "DDD", "ZZ", "999", "10:00", "11:00"});
    fill(rows);
    for (const char* zone : {"UTC", "Europe/Vienna"}) {
        env.setTimeZone(zone);
        // Each zone starts with no calendar; the second attempt must open the file the first
        // attempt wrote.
        QFile::remove(env.calendarFile());
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(std::string(zone) + ", export " + std::to_string(attempt));
            test::ScriptedUserInterface ui;
            ui.answerMsgBox(mb::vbYes, QStringLiteral("vom 01.03.2008 bis 01.06.9999 nach Outlook"))
                .expectMessage(QStringLiteral("Nur 4 von 5 Einträgen wurden nach Outlook übertragen: Der Eintrag "
                                              "kann nicht gespeichert werden: ein Eintrag liegt zu einer Zeit, die "
                                              "die Kalenderdatei nicht aufnehmen kann"));
            const ExportOutcome outcome = run();
            EXPECT_EQ(outcome.end, ExportEnd::Failed);
            EXPECT_EQ(outcome.written, 4);
            // Only the four March items are in the calendar, so the failed row left nothing behind
            // that the next open would stumble on.
            EXPECT_EQ(calendarLines(), kWholeShiftOff);
        }
    }
}

TEST_F(CalendarExport, ADeleteStepThatFailsStopsThereAndWritesNothing)
{
    struct Case {
        const char* what;
        QString location;
        bool handRemoves3March; // another hand removes it once the step has removed its first item
        int removed;
        std::vector<QString> left;
    } cases[] = {
        {"an item gone before its turn", "ZZZ", true, 1, {"old 4 March"}},
        {"a search that cannot be run", "Z'Z", false, 0, {"old 2 March", "old 3 March", "old 4 March"}},
    };
    fill(marchRows());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new calendar holding three old ZZZ items on 2, 3 and 4 March.
        QFile::remove(env.calendarFile());
        for (int day : {2, 3, 4})
            addItem(QStringLiteral("old %1 March").arg(day), at(2008, 3, day, 8), at(2008, 3, day, 9), "ZZZ", false,
                    QDate(2008, 3, day));
        profile.location = c.location;
        // A second Application finds the 3 March item with the same filter the delete step uses
        // and deletes it, so the export finds it gone when its turn comes; an ASSERT here only
        // leaves the lambda.
        const auto remove3March = [] {
            pim::Application other;
            auto folder = other.GetNamespace(QStringLiteral("MAPI"))->GetDefaultFolder(pim::olFolderCalendar);
            ASSERT_TRUE(folder.ok());
            pim::CalendarItems items = folder->Items();
            auto found = items.Find(calendar::RosterDeleteFilter(QDate(2008, 3, 3), QDate(2008, 3, 3), "ZZZ"));
            ASSERT_TRUE(found.ok() && found.value());
            ASSERT_TRUE(found->Delete());
        };
        // Only the first case meddles; a null function leaves the calendar alone.
        MeddlingUserInterface ui(c.handRemoves3March ? std::function<void()>(remove3March) : nullptr);
        ui.script.answerMsgBox(mb::vbYes, kQuestionMarch)
            .expectMessage(QStringLiteral("Ein alter Eintrag konnte nicht aus Outlook entfernt werden:"));
        const ExportOutcome outcome = run();

        EXPECT_EQ(outcome.end, ExportEnd::Failed);
        // In the first case the 2 March item is removed (that report starts the meddling), the 3
        // March item is already gone, and the step stops with one removed, leaving 4 March.
        EXPECT_EQ(outcome.deleted, c.removed);
        EXPECT_EQ(outcome.written, 0);
        ASSERT_EQ(ui.script.asked().size(), 2u);
        // The failure message gives the number removed and says the roster was not written.
        EXPECT_TRUE(ui.script.asked().at(1).text.contains(
            QStringLiteral("Alte Einträge entfernt: %1. Der Dienstplan wurde nicht übertragen.").arg(c.removed)));
        EXPECT_EQ(ui.script.asked().at(1).icon(), mb::vbCritical);
        EXPECT_TRUE(ui.script.shownForms().empty());
        EXPECT_FALSE(ui.script.progress().visible);
        EXPECT_EQ(calendarSubjects(), c.left);
    }
}

namespace {

// What the period dialog does before it closes.
struct DialogAction {
    // Written into DialogResultFlag as the dialog closes.
    qint16 result;
    bool deleteOnly = false;
    // Set both days or neither; only first is checked before both are applied.
    QDate first{}, last{}; // invalid: the preset left as it is
};

class CalendarExportPeriod : public CalendarExport {
protected:
    // Every period test starts from the six March rows.
    CalendarExportPeriod() { fill(marchRows()); }

    // The question answered No, then the period dialog; what the dialog
    // showed first is kept in `presets`.
    void answerNoThenDialog(test::ScriptedUserInterface& ui, const DialogAction& action,
                            const QString& question = kQuestionMarch)
    {
        ui.answerMsgBox(mb::vbNo, question);
        // The callback runs while the period dialog is "shown": it records the two month views'
        // preset days and then sets the flags the export reads once the dialog returns.
        ui.answerForm(kPeriodDialog, 0, [this, action] {
            presets.emplace_back(period::MonthView1Value(), period::MonthView2Value());
            DialogResultFlag = action.result;
            if (action.deleteOnly)
                DeleteOnlyFlag = true;
            if (action.first.isValid())
                period::setChosenDays(action.first, action.last);
        });
    }

    std::vector<std::pair<QDate, QDate>> presets;
};

} // namespace

// A profile whose whole export ends at its closing message still offers the
// archive after a period export.
TEST_F(CalendarExportPeriod, WithoutTheWholeExportsArchiveDialogThePeriodExportStillOffersIt)
{
    // Even with the whole export's archive dialog turned off, the period export shows it.
    profile.closesWithArchiveDialog = false;
    test::ScriptedUserInterface ui;
    answerNoThenDialog(ui, {period::Confirmed});
    ui.expectMessage(kClosingMarch);
    EXPECT_EQ(run().end, ExportEnd::Exported);
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{kArchive});
}

TEST_F(CalendarExportPeriod, TheConfirmedRosterPeriodWritesThePeriodRowsWithThePeriodTable)
{
    settings::Setup().chklcl = 1;
    addItem("earlier import", at(2008, 3, 10, 8), at(2008, 3, 10, 9), "ZZZ", false, QDate(2008, 3, 10));
    test::ScriptedUserInterface ui;
    answerNoThenDialog(ui, {period::Confirmed});
    ui.expectMessage(kClosingMarch);
    const ExportOutcome outcome = run();

    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // The one earlier import inside March is removed.
    EXPECT_EQ(outcome.deleted, 1);
    // Five are written, one more than the whole export, because the period query keeps the MEMO
    // row.
    EXPECT_EQ(outcome.written, 5);
    EXPECT_EQ(presets, (std::vector<std::pair<QDate, QDate>>{{QDate(2008, 3, 1), QDate(2008, 3, 31)}}))
        << "the dialog is preset with the roster's days";
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{kArchive});
    EXPECT_EQ(ui.progress().airline, QStringLiteral("ZZZ"));
    EXPECT_FALSE(ui.progress().visible);
    // The export leaves the delete-only flag cleared.
    EXPECT_FALSE(DeleteOnlyFlag);
    // The memo is written here, the day off takes the period table's
    // category, and the shift moves the late flight's start to the next day.
    const std::vector<QString> expected = {
        "OFF | 2008-03-01 | 2008-03-02 | all-day | Rest | ZZZ |  | 2008-03-01",
        "FLT AAA BBB ZZ 101 | 2008-03-02 07:00 | 2008-03-02 08:10 | timed | Flight | ZZZ | CP ONE FO TWO | 2008-03-02",
        "MEMO keys | 2008-03-03 | 2008-03-04 | all-day | ZZZ | ZZZ |  | 2008-03-03",
        "SIM 04:00 h | 2008-03-03 09:00 | 2008-03-03 13:00 | timed | ZZZ | ZZZ |  | 2008-03-03",
        "FLT BBB AAA ZZ 102 | 2008-04-01 01:30 | 2008-04-01 03:45 | timed | Flight | ZZZ |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
}

TEST_F(CalendarExportPeriod, AChosenPeriodReplacesOnlyItsOwnDays)
{
    struct Case {
        const char* what;
        QDate first, last;
        const char* closing;
        std::vector<QString> subjects; // the calendar afterwards
    } cases[] = {
        {"one day inside the roster", QDate(2008, 3, 2), QDate(2008, 3, 2), "vom 02.03.2008 bis 02.03.2008",
         {"before the roster", "FLT AAA BBB ZZ 101", "old 3 March", "after the roster"}},
        {"beyond the roster", QDate(2008, 2, 15), QDate(2008, 4, 15), "vom 15.02.2008 bis 15.04.2008",
         {"OFF", "FLT AAA BBB ZZ 101", "MEMO keys", "SIM 04:00 h", "FLT BBB AAA ZZ 102"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(env.calendarFile());
        addItem("before the roster", at(2008, 2, 20, 8), at(2008, 2, 20, 9), "ZZZ");
        addItem("old 2 March", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "ZZZ", false, QDate(2008, 3, 2));
        addItem("old 3 March", at(2008, 3, 3, 8), at(2008, 3, 3, 9), "ZZZ", false, QDate(2008, 3, 3));
        addItem("after the roster", at(2008, 4, 10, 8), at(2008, 4, 10, 9), "ZZZ");
        test::ScriptedUserInterface ui;
        answerNoThenDialog(ui, {period::Confirmed, false, c.first, c.last});
        ui.expectMessage(QString::fromUtf8(c.closing));
        EXPECT_EQ(run().end, ExportEnd::Exported);
        // The chosen days, not the roster's days, become the shared period.
        EXPECT_EQ(PeriodStart, c.first);
        EXPECT_EQ(PeriodEnd, c.last);
        EXPECT_EQ(calendarSubjects(), c.subjects);
    }
}

TEST_F(CalendarExportPeriod, DeleteOnlyRemovesThePeriodsItemsAndWritesNothing)
{
    addItem("old 2 March", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "ZZZ", false, QDate(2008, 3, 2));
    addItem("old 20 March", at(2008, 3, 20, 8), at(2008, 3, 20, 9), "ZZZ", false, QDate(2008, 3, 20));
    addItem("another airline", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "LH");
    test::ScriptedUserInterface ui;
    // Only 1 to 10 March is cleared: old 2 March goes, old 20 March and the other airline's item
    // stay.
    answerNoThenDialog(ui, {period::Confirmed, true, QDate(2008, 3, 1), QDate(2008, 3, 10)});
    ui.expectMessage(QStringLiteral("Der Dienstplan wurde erfolgreich vom 01.03.2008 bis 10.03.2008 aus Outlook gelöscht!"));
    const ExportOutcome outcome = run();

    EXPECT_EQ(outcome.end, ExportEnd::DeletedOnly);
    EXPECT_EQ(outcome.deleted, 1);
    EXPECT_EQ(outcome.written, 0);
    // A delete-only run ends with an information message and no archive dialog.
    EXPECT_EQ(ui.asked().back().icon(), mb::vbInformation);
    EXPECT_TRUE(ui.shownForms().empty()) << "no archive dialog";
    // The delete-only flag is cleared again after use.
    EXPECT_FALSE(DeleteOnlyFlag);
    EXPECT_EQ(calendarSubjects(), (std::vector<QString>{"another airline", "old 20 March"}));
}

TEST_F(CalendarExportPeriod, ACancelledDialogChangesNothing)
{
    addItem("old 2 March", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "ZZZ", false, QDate(2008, 3, 2));
    const QByteArray before = readFile(env.calendarFile());
    struct Case {
        const char* what;
        qint16 leftByDialog; // -1: the window's close box leaves the flag as it was
        bool staleDeleteOnly;
        bool periodCleared;
    } cases[] = {
        {"Abbrechen", period::Cancelled, false, false},
        {"Löschen, then Nein", period::Cancelled, false, false},
        {"close box after the roster picker", -1, false, false},
        {"cancelled while delete-only was left set", period::Cancelled, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preset to picker::Chosen so that a close box, which writes nothing, leaves a value other
        // than period::Confirmed.
        DialogResultFlag = picker::Chosen;
        // A delete-only flag left set from before must not make a cancelled dialog delete
        // anything.
        DeleteOnlyFlag = c.staleDeleteOnly;
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, kQuestionMarch);
        ui.answerForm(kPeriodDialog, 0, [&c] {
            if (c.leftByDialog >= 0)
                DialogResultFlag = c.leftByDialog;
        });
        EXPECT_EQ(run().end, ExportEnd::Cancelled);
        EXPECT_EQ(ui.asked().size(), 2u) << "no further message";
        EXPECT_TRUE(ui.shownForms().empty());
        EXPECT_FALSE(DeleteOnlyFlag);
        // Only the case with the stale delete-only flag clears the period; in the others it keeps
        // the roster's first day.
        EXPECT_EQ(PeriodStart, c.periodCleared ? QDate(1899, 12, 30) : QDate(2008, 3, 1));
        // The calendar file is compared byte for byte, so no cancellation changes it.
        EXPECT_EQ(readFile(env.calendarFile()), before);
    }
}

TEST_F(CalendarExportPeriod, TheDialogIsPresetFromThePeriodOnEveryShowing)
{
    {
        test::ScriptedUserInterface ui;
        // The first showing picks 2 to 10 March and deletes only, so those days could be what the
        // next showing offers.
        answerNoThenDialog(ui, {period::Confirmed, true, QDate(2008, 3, 2), QDate(2008, 3, 10)});
        ui.expectMessage(QStringLiteral("vom 02.03.2008 bis 10.03.2008 aus Outlook gelöscht!"));
        EXPECT_EQ(run().end, ExportEnd::DeletedOnly);
    }
    // The next roster covers other days: the dialog shows them, not the days
    // chosen at its last showing.
    clearTable();
    // The new roster covers 5 to 20 April, and the question names these days.
    fill({{QDate(2008, 4, 5), "OFF"}, {QDate(2008, 4, 20), "FLT", "AAA", "BBB", "ZZ", "103", "06:00", "07:00"}});
    {
        test::ScriptedUserInterface ui;
        answerNoThenDialog(ui, {period::Cancelled},
                           QStringLiteral("vom 05.04.2008 bis 20.04.2008 nach Outlook übertragen?"));
        EXPECT_EQ(run().end, ExportEnd::Cancelled);
    }
    // The second showing is preset from the new roster's days, not from the days picked at the
    // first showing.
    const std::vector<std::pair<QDate, QDate>> expected = {{QDate(2008, 3, 1), QDate(2008, 3, 31)},
                                                           {QDate(2008, 4, 5), QDate(2008, 4, 20)}};
    EXPECT_EQ(presets, expected);
}

TEST_F(CalendarExportPeriod, TheLogbookQuestionComesBetweenNoAndThePeriodDialog)
{
    profile.asksLogbook = true;
    const QString logbook =
        QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 31.03.2008 in Ihr Airline-Vuviredi übertragen?");
    addItem("old 2 March", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "ZZZ", false, QDate(2008, 3, 2));
    const QByteArray before = readFile(env.calendarFile());
    {
        SCOPED_TRACE("Yes: the export ends there");
        test::ScriptedUserInterface ui;
        // The bar is shown by hand so the test can check that answering Yes hides it.
        ui.progressShow(QStringLiteral("ZZZ"));
        // No to the export question brings up the logbook question; Yes there ends the run as
        // Cancelled, with the calendar untouched.
        ui.answerMsgBox(mb::vbNo, kQuestionMarch).answerMsgBox(mb::vbYes, logbook);
        EXPECT_EQ(run().end, ExportEnd::Cancelled);
        ASSERT_EQ(ui.asked().size(), 2u);
        EXPECT_EQ(ui.asked().at(1).buttons, mb::vbYesNo | mb::vbQuestion);
        EXPECT_TRUE(ui.asked().at(1).title.isEmpty());
        EXPECT_TRUE(ui.shownForms().empty()) << "neither the period dialog nor the archive";
        EXPECT_FALSE(ui.progress().visible);
        EXPECT_EQ(readFile(env.calendarFile()), before);
    }
    {
        SCOPED_TRACE("No: the period dialog follows");
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, kQuestionMarch).answerMsgBox(mb::vbNo, logbook);
        ui.answerForm(kPeriodDialog, 0, [] { DialogResultFlag = period::Confirmed; });
        ui.expectMessage(kClosingMarch);
        EXPECT_EQ(run().end, ExportEnd::Exported);
        // No answers left means the period dialog's scripted answer was used.
        EXPECT_EQ(ui.pendingAnswers(), 0u) << "the period dialog was shown";
        EXPECT_EQ(ui.shownForms(), std::vector<QString>{kArchive});
    }
}

TEST_F(CalendarExport, AnEntryCanFillTheBodyFromTheCarrierUnlessTheRowHasACrew)
{
    using calendar::CategoryStep;
    // BodyFromAl fills the body from the carrier "ZZ" only where the row has no crew.
    profile.wholeCategories = {{{calendar::Prefix("FLT")}, "Flight", {CategoryStep::Category, CategoryStep::BodyFromAl}}};
    fill(marchRows());
    exportAnsweringYes();
    const std::vector<QString> lines = calendarLines();
    ASSERT_EQ(lines.size(), 4u);
    // FLT 101 has a crew, so its body stays "CP ONE FO TWO"; FLT 102 has none and gets "ZZ".
    EXPECT_EQ(lines[1], "FLT AAA BBB ZZ 101 | 2008-03-02 06:00 | 2008-03-02 07:10 | timed | Flight | ZZZ | CP ONE FO TWO | 2008-03-02");
    EXPECT_EQ(lines[3], "FLT BBB AAA ZZ 102 | 2008-03-31 23:30 | 2008-04-01 01:45 | timed | Flight | ZZZ | ZZ | 2008-03-31");
    EXPECT_EQ(lines[2], "SIM 04:00 h | 2008-03-03 08:00 | 2008-03-03 12:00 | timed | ZZZ | ZZZ |  | 2008-03-03")
        << "no body from a row the entry does not match";
}

TEST_F(CalendarExport, AnEntryCanPutTheCarrierBeforeTheCrewInTheBodyAndInTheRow)
{
    using calendar::CategoryStep;
    // CrewFromAl runs before Category, so "ZZ " is put before the crew both in the item's body and
    // in the row's stored crew.
    profile.wholeCategories = {{{calendar::Prefix("FLT")}, "Flight", {CategoryStep::CrewFromAl, CategoryStep::Category}}};
    fill(marchRows());
    exportAnsweringYes();
    const std::vector<QString> lines = calendarLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "FLT AAA BBB ZZ 101 | 2008-03-02 06:00 | 2008-03-02 07:10 | timed | Flight | ZZZ | ZZ CP ONE FO TWO | 2008-03-02");
    EXPECT_EQ(lines[3], "FLT BBB AAA ZZ 102 | 2008-03-31 23:30 | 2008-04-01 01:45 | timed | Flight | ZZZ | ZZ | 2008-03-31");
    QStringList crews;
    for (const QStringList& r : test::dienstplanRows())
        crews << r.last();
    // The six table rows in order: the day row, OFF, FLT 101 with the new crew, MEMO, SIM and FLT
    // 102; only the two FLT rows changed, and FLT 102's empty crew became "ZZ " with its trailing
    // space.
    EXPECT_EQ(crews, (QStringList{"-", "-", "ZZ CP ONE FO TWO", "-", "-", "\"ZZ \""}))
        << "the rows the entry matched keep the new crew; the others are untouched";
}

namespace {

// Table DUTYTIME, a row a line: DATUM | Duty | DTBEG | DTEND | DT (hours) |
// DTTRUE | REMARKS; "-" for Null.
QStringList dutyTimes(const QString& database)
{
    db::Connection c;
    db::Recordset rs;
    // A database that cannot be read gives the single line "?", which fails any comparison.
    if (!c.Open(database) || !rs.Open(c, QStringLiteral("SELECT * FROM DUTYTIME")))
        return {QStringLiteral("?")};
    // Each field is turned into text by the form asked for: Null is "-", a day or time is
    // formatted, hours come from the date serial, a flag reads True or False, and text is quoted.
    const auto text = [&rs](const char* name, const QString& form) -> QString {
        const basic::Variant v = rs.Field(QString::fromLatin1(name));
        if (v.isNull())
            return QStringLiteral("-");
        if (form == QLatin1String("day"))
            return basic::ToQDate(basic::CDate(v)).toString(QStringLiteral("yyyy-MM-dd"));
        if (form == QLatin1String("time"))
            return basic::ToQTime(basic::CDate(v)).toString(QStringLiteral("HH:mm"));
        if (form == QLatin1String("hours"))
            return QString::number(basic::CDate(v).serial * 24.0);
        if (v.isBoolean())
            return v.boolean() ? QStringLiteral("True") : QStringLiteral("False");
        if (v.isNumber())
            return v.number() != 0 ? QStringLiteral("True") : QStringLiteral("False");
        // The quotes tell an empty text ("") apart from Null (-).
        return v.isText() ? QLatin1Char('"') + v.text() + QLatin1Char('"') : QStringLiteral("?");
    };
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext())
        out << QStringList{text("DATUM", "day"), text("Duty", ""), text("DTBEG", "time"), text("DTEND", "time"),
                           text("DT", "hours"), text("DTTRUE", ""), text("REMARKS", "")}
                   .join(QStringLiteral(" | "));
    return out;
}

} // namespace

TEST_F(CalendarExport, TheDutyTimeTransferReplacesThePeriodsRowsWhenAsked)
{
    // Only these codes become rows with times; the listed days off become rows without times.
    profile.dutyTimeCodes = {"QFTT", "QFT", "SBSP"};
    profile.dutyTimeDaysOff = {"OFF", "HP", "RF"};
    const QString database = env.programFile(QStringLiteral("Roster.mdb"));
    // Puts a row into DUTYTIME before the export, so the test can see which old rows survive.
    const auto keep = [&database](const char* day, const char* duty) {
        db::Connection c;
        ASSERT_TRUE(c.Open(database));
        ASSERT_TRUE(c.Execute(QStringLiteral("INSERT INTO DUTYTIME (DATUM, Duty) VALUES (?, ?)"),
                              {basic::Variant(basic::ToDate(QDate::fromString(day, Qt::ISODate))),
                               basic::Variant(QString::fromLatin1(duty))}));
    };
    fill({
        {QDate(2008, 3, 1), "OFF"},
        {QDate(2008, 3, 2), "QFT", nullptr, nullptr, nullptr, nullptr, "08:00", "17:00"},
        {QDate(2008, 3, 3), "SBSP", nullptr, nullptr, nullptr, nullptr, "22:00", "06:00"},
        {QDate(2008, 3, 4), "QFTT", nullptr, nullptr, nullptr, nullptr, "10:00", "10:00"},
        {QDate(2008, 3, 4), "Off", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00"},
        {QDate(2008, 3, 5), "SBY", nullptr, nullptr, nullptr, nullptr, "06:00", "14:00"},
    });
    keep("2008-02-15", "before");
    keep("2008-03-03", "inside");
    // The duty-time question names the roster's first and last day, 1 to 5 March.
    const QString question = QStringLiteral("Möchten Sie die Arbeitszeiten vom 01.03.2008 bis 05.03.2008 übertragen?");
    const QString exportQuestion =
        QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 05.03.2008 nach Outlook übertragen?");
    {
        SCOPED_TRACE("No: the table stays, the export goes on");
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, question).answerMsgBox(mb::vbYes, exportQuestion).expectMessage();
        EXPECT_EQ(run().end, ExportEnd::Exported);
        // The duty-time question comes first, as a Yes/No box titled "Duty Times", ahead of the
        // export question.
        EXPECT_EQ(ui.asked().at(0).title, QStringLiteral("Duty Times"));
        EXPECT_EQ(ui.asked().at(0).buttons, mb::vbYesNo | mb::vbQuestion);
        // Answering No leaves DUTYTIME as it was, including the 3 March row inside the period.
        EXPECT_EQ(dutyTimes(database), (QStringList{"2008-02-15 | \"before\" | - | - | - | False | -",
                                                    "2008-03-03 | \"inside\" | - | - | - | False | -"}));
    }
    {
        SCOPED_TRACE("Yes: the period's rows go, one row per listed code comes");
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, question).answerMsgBox(mb::vbYes, exportQuestion).expectMessage();
        EXPECT_EQ(run().end, ExportEnd::Exported);
        // Yes removes the period's old row ("inside") and keeps the February one: OFF gets no
        // times, QFT 08:00 to 17:00 gives 9 h, SBSP 22:00 to 06:00 gives 8 h over midnight, QFTT
        // 10:00 to 10:00 gives 24 h, and the "Off" and SBY rows add nothing.
        EXPECT_EQ(dutyTimes(database), (QStringList{
                                           "2008-02-15 | \"before\" | - | - | - | False | -",
                                           "2008-03-01 | \"OFF\" | - | - | - | False | \"\"",
                                           "2008-03-02 | \"QFT\" | 08:00 | 17:00 | 9 | True | \"\"",
                                           "2008-03-03 | \"SBSP\" | 22:00 | 06:00 | 8 | True | \"\"",
                                           "2008-03-04 | \"QFTT\" | 10:00 | 10:00 | 24 | True | \"\"",
                                       }));
    }
}

TEST_F(CalendarExport, TheLogbookQuestionAfterTheClosingMessage)
{
    // This logbook question comes after the closing message; answering Yes there leaves out the
    // archive dialog.
    profile.asksLogbookAtEnd = true;
    fill(marchRows());
    const QString logbook = QStringLiteral("Möchten Sie den Dienstplan in Ihr Airline-Vuviredi übertragen?");
    for (const int answer : {mb::vbYes, mb::vbNo}) {
        SCOPED_TRACE(answer == mb::vbYes ? "Yes: no archive dialog" : "No: the archive dialog");
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(kClosingMarch).answerMsgBox(answer, logbook);
        EXPECT_EQ(run().end, ExportEnd::Exported);
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        // Three messages in order: the export question, the closing message and the logbook
        // question.
        ASSERT_EQ(ui.asked().size(), 3u);
        EXPECT_EQ(ui.asked().at(2).buttons, mb::vbYesNo | mb::vbQuestion);
        EXPECT_EQ(ui.shownForms(), answer == mb::vbYes ? std::vector<QString>{} : std::vector<QString>{kArchive});
    }
}
