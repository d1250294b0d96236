// The BelAir import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker on the roster folder,
// the dispatch copying the page to "Dienstplan.htm", the crew-portal reader,
// table Dienstplan, the BelAir calendar export and the calendar file. Only
// the answers are scripted.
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

// The portal's page of 4 and 5 March 2013: on the 4th a carrier cell and a
// leg closed by its (320) cell, on the 5th a positioning leg just after
// midnight; the crew of the 4th below the grid.
QByteArray twoDayPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 3, 4), {{"X3", "4711", "ZRH", "06:10", "PMI", "08:05", "(320)"},
                            {"4712", "*PMI", "00:30", "ZRH", "02:25"}});
    page.crewLines << test::CrewLine(page.first, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows, the leg (closed as A321 by its (3.. cell, then A320 by the
// hint), the positioning leg (no carrier cell: the empty carrier), each
// day's check-in (60 minutes before; before midnight on the evening before)
// and check-out (30 minutes after a flight, 10 after a positioning leg); the
// crew list of the 4th fills that day's rows.
const char* const kTable = R"(
Datum      | Typeac   | Al | No   | Dep | Dest | Off      | On       | Crew
2013-03-04 | -        | -  | -    | -   | -    | -        | -        | CP:MAYER Hans, FO:SCHULZ Eva
2013-03-05 | -        | -  | -    | -   | -    | -        | -        | -
2013-03-04 | A320     | X3 | 4711 | ZRH | PMI  | 06:10    | 08:05    | CP:MAYER Hans, FO:SCHULZ Eva
2013-03-05 | DH       | "" | 4712 | PMI | ZRH  | 00:30    | 02:25    | -
2013-03-04 | CheckIn  | -  | -    | -   | -    | 05:10    | 05:10    | CP:MAYER Hans, FO:SCHULZ Eva
2013-03-04 | CheckOut | -  | -    | -   | -    | 08:35    | 08:35    | CP:MAYER Hans, FO:SCHULZ Eva
2013-03-05 | CheckIn  | -  | -    | -   | -    | 23:30-1d | 23:30-1d | -
2013-03-05 | CheckOut | -  | -    | -   | -    | 02:35    | 02:35    | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. The check-in of the
// 5th starts on the evening of the 4th; the body is a blank and the crew,
// which the calendar file does not keep at its start.
const std::vector<QString> kCalendarShiftOff = {
    "CheckIn | 2013-03-04 05:10 | 2013-03-04 05:10 | timed | CheckIn | BHP | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "A320 ZRH PMI X3 4711 | 2013-03-04 06:10 | 2013-03-04 08:05 | timed | Flight | BHP | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "CheckOut | 2013-03-04 08:35 | 2013-03-04 08:35 | timed | CheckOut | BHP | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "CheckIn | 2013-03-04 23:30 | 2013-03-04 23:30 | timed | CheckIn | BHP |  | 2013-03-05",
    "DH PMI ZRH  4712 | 2013-03-05 00:30 | 2013-03-05 02:25 | timed | DeadHead | BHP |  | 2013-03-05",
    "CheckOut | 2013-03-05 02:35 | 2013-03-05 02:35 | timed | CheckOut | BHP |  | 2013-03-05",
};

// With the local-time shift: one hour in winter time; the evening check-in
// moves past midnight onto its roster day.
const std::vector<QString> kCalendarShiftOn = {
    "CheckIn | 2013-03-04 06:10 | 2013-03-04 06:10 | timed | CheckIn | BHP | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "A320 ZRH PMI X3 4711 | 2013-03-04 07:10 | 2013-03-04 09:05 | timed | Flight | BHP | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "CheckOut | 2013-03-04 09:35 | 2013-03-04 09:35 | timed | CheckOut | BHP | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "CheckIn | 2013-03-05 00:30 | 2013-03-05 00:30 | timed | CheckIn | BHP |  | 2013-03-05",
    "DH PMI ZRH  4712 | 2013-03-05 01:30 | 2013-03-05 03:25 | timed | DeadHead | BHP |  | 2013-03-05",
    "CheckOut | 2013-03-05 03:35 | 2013-03-05 03:35 | timed | CheckOut | BHP |  | 2013-03-05",
};

const QString kRosterFile = QStringLiteral("BelAir März.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen!");

class BelAirImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2013, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        startProgram(QStringLiteral("BHP"), {{"txtac1.Text", QStringLiteral("A320")},
                                             {"txtac2.Text", QStringLiteral("A321")}});
    }

    // One import from the roster button: picker, the question answered
    // "Ja", the closing message.
    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(BelAirImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2013, 3, 4));
    EXPECT_EQ(PeriodEnd, QDate(2013, 3, 5));
}

TEST_F(BelAirImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
