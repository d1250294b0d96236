// The Wizz Air import as the user runs it: the program wired as at its
// start, the main window's roster button, the roster picker on the roster
// folder, the dispatch copying the page to "Dienstplan.htm", the crew-portal
// reader with Wizz Air's rules, the crew lists, table Dienstplan,
// kalenderWIZ and the calendar file. Only the answers are scripted.
#include "platform/basic/DateTime.h"
#include "shared/SharedState.h"
#include "support/PortalPageBuilder.h"
#include "support/RosterTable.h"
#include "support/TestFiles.h"
#include "support/ui/ProgramWorld.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// The portal's page over the turn of the year: the duty hours below the
// grid (at a height no other row's contains); on 30 December a flight with its check-in time and a positioning
// leg, on the 31st a simulator duty, no column for New Year's Day, the 2nd
// off; the day's crew and the crew of flight 4711 below the grid.
QByteArray yearEndPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2012, 12, 30), {{"4711", "05:10", "LTN", "05:55", "BUD", "08:25", "(320)", "4712", "*BUD", "09:30", "LTN",
                               "12:00", "(73G)"},
                              {"SP", "08:00", "12:00"},
                              {"OFF"}});
    page.rows.push_back(test::PortalPage::Row{"Duty", {"9:30", "5:00", ""}});
    const QDate day(2012, 12, 30);
    page.crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER&nbsp;Hans FO>SCHULZ&nbsp;Eva")
                   << test::CrewLine(day, "4711&nbsp;", "CP>KISS&nbsp;Peter FO>NAGY&nbsp;Anna");
    QString text = page.text();
    text.replace(">Jan01<", ">Jan02<");
    return text.toUtf8();
}

// Table Dienstplan after the import, derived by hand from the rules: the day
// rows (the 1st has none: no column is its); on the 30th the day's first
// time as its check-in, the flight (type 2 at its (320) close, then A320
// from the hint), the positioning leg, the duty hours; on the 31st the
// simulator duty at the simulator station and the duty hours; the day off
// on the 2nd. The day's crew fills the 30th's rows; the flight list overwrites 4711.
const char* const kTable = R"(
Datum      | Typeac  | Al | No   | Dep        | Dest | Off   | On    | Crew
2012-12-30 | -       | -  | -    | -          | -    | -     | -     | CP:MAYER Hans FO:SCHULZ Eva
2012-12-31 | -       | -  | -    | -          | -    | -     | -     | -
2013-01-02 | -       | -  | -    | -          | -    | -     | -     | -
2012-12-30 | CheckIn | -  | ""   | ""         | -    | 05:10 | 05:10 | CP:MAYER Hans FO:SCHULZ Eva
2012-12-30 | A320    | W6 | 4711 | LTN        | BUD  | 05:55 | 08:25 | CP:KISS Peter FO:NAGY Anna
2012-12-30 | DH      | "" | 4712 | BUD        | LTN  | 09:30 | 12:00 | CP:MAYER Hans FO:SCHULZ Eva
2012-12-30 | Duty    | -  | -    | 09:30 hrs. | -    | 00:00 | 00:00 | CP:MAYER Hans FO:SCHULZ Eva
2012-12-31 | SIM     | SP | -    | BUD        | BUD  | 08:00 | 12:00 | -
2012-12-31 | Duty    | -  | -    | 05:00 hrs. | -    | 00:00 | 00:00 | -
2013-01-02 | OFF     | -  | -    | -          | -    | 00:00 | 00:00 | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. The simulator's subject
// is its length, which the "Simulator" entry does not match.
const std::vector<QString> kCalendarShiftOff = {
    "Duty 09:30 hrs. | 2012-12-30 | 2012-12-31 | all-day | Duty | WZZ | CP:MAYER Hans FO:SCHULZ Eva | 2012-12-30",
    "CheckIn | 2012-12-30 05:10 | 2012-12-30 05:10 | timed | CheckIn | WZZ | CP:MAYER Hans FO:SCHULZ Eva | 2012-12-30",
    "A320 LTN BUD W6 4711 | 2012-12-30 05:55 | 2012-12-30 08:25 | timed | Flight | WZZ | CP:KISS Peter FO:NAGY Anna | 2012-12-30",
    "DH BUD LTN  4712 | 2012-12-30 09:30 | 2012-12-30 12:00 | timed | DeadHead | WZZ | CP:MAYER Hans FO:SCHULZ Eva | 2012-12-30",
    "Duty 05:00 hrs. | 2012-12-31 | 2013-01-01 | all-day | Duty | WZZ |  | 2012-12-31",
    "SIM 04:00 hrs. | 2012-12-31 08:00 | 2012-12-31 12:00 | timed | WZZ | WZZ |  | 2012-12-31",
    "OFF | 2013-01-02 | 2013-01-03 | all-day | Off | WZZ |  | 2013-01-02",
};

// With the local-time shift: one hour in winter time; whole days stay.
const std::vector<QString> kCalendarShiftOn = {
    "Duty 09:30 hrs. | 2012-12-30 | 2012-12-31 | all-day | Duty | WZZ | CP:MAYER Hans FO:SCHULZ Eva | 2012-12-30",
    "CheckIn | 2012-12-30 06:10 | 2012-12-30 06:10 | timed | CheckIn | WZZ | CP:MAYER Hans FO:SCHULZ Eva | 2012-12-30",
    "A320 LTN BUD W6 4711 | 2012-12-30 06:55 | 2012-12-30 09:25 | timed | Flight | WZZ | CP:KISS Peter FO:NAGY Anna | 2012-12-30",
    "DH BUD LTN  4712 | 2012-12-30 10:30 | 2012-12-30 13:00 | timed | DeadHead | WZZ | CP:MAYER Hans FO:SCHULZ Eva | 2012-12-30",
    "Duty 05:00 hrs. | 2012-12-31 | 2013-01-01 | all-day | Duty | WZZ |  | 2012-12-31",
    "SIM 04:00 hrs. | 2012-12-31 09:00 | 2012-12-31 13:00 | timed | WZZ | WZZ |  | 2012-12-31",
    "OFF | 2013-01-02 | 2013-01-03 | all-day | Off | WZZ |  | 2013-01-02",
};

const QString kRosterFile = QStringLiteral("Schedule December.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 30.12.2012 bis 02.01.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 30.12.2012 bis 02.01.2013 nach Outlook übertragen!");

class WizzAirImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2012, 12, 28));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), yearEndPage());
        startProgram(QStringLiteral("WZZ"), {{"txtac1.Text", QStringLiteral("A320")},
                                             {"txtac2.Text", QStringLiteral("A321")},
                                             {"Text5.Text", QStringLiteral("BUD")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(WizzAirImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2012, 12, 30));
    EXPECT_EQ(PeriodEnd, QDate(2013, 1, 2));
}

TEST_F(WizzAirImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
