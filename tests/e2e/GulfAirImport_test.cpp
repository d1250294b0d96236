// The Gulf Air import as the user runs it: the program wired as at its
// start, the main window's roster button, the roster picker on the roster
// folder, the dispatch copying the page to "Dienstplan.htm", the crew-portal
// reader, table Dienstplan, the Gulf Air calendar export and the calendar
// file. Only the answers are scripted.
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

// The portal's page of 4 and 5 March 2013 (its SCHEDULE line names 2013
// twice, 30 and 54 characters after the word): on the 4th a flight closed by
// its (320) cell, on the 5th a simulator session; the crew line of the 4th
// below the grid.
QByteArray twoDayPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 3, 4), {{"123", "BAH", "06:00", "LHR", "12:00", "(320)"}, {"SIM", "07:00", "08:00", "12:00"}});
    page.header = QStringLiteral("<DIV class=S2 style=\"position:absolute;top:15px;left:10px;width:600px;\">"
                                 "SCHEDULE period start         2013 period end         2013</DIV>");
    page.crewLines << QStringLiteral("<DIV Class=S5 style=\"left:15px;\">04/03/2013&nbsp;CP>SMITH&nbsp;- John</DIV>");
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows, the flight (no carrier cell: "GF" from its type cell), the
// simulator session from its second to its third time at the simulator
// station, the duty periods (the flight's 60 and 30 minutes, the simulator's
// 60 and 30), and the crew line in every row of the 4th.
const char* const kTable = R"(
Datum      | Typeac | Al | No  | Dep        | Dest | Off   | On    | Crew
2013-03-04 | -      | -  | -   | -          | -    | -     | -     | CP SMITH John
2013-03-05 | -      | -  | -   | -          | -    | -     | -     | -
2013-03-04 | A320   | GF | 123 | BAH        | LHR  | 06:00 | 12:00 | CP SMITH John
2013-03-05 | SIM    | -  | -   | BAH        | BAH  | 08:00 | 12:00 | -
2013-03-04 | FDZ    | -  | -   | 07:30 Std. | -    | 05:00 | 12:30 | CP SMITH John
2013-03-05 | FDZ    | -  | -   | 05:30 Std. | -    | 07:00 | 12:30 | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. The A320 flight and the
// simulator session fall to the default category.
const std::vector<QString> kCalendarShiftOff = {
    "FDZ 07:30 Std. | 2013-03-04 05:00 | 2013-03-04 12:30 | timed | GFA | GFA | CP SMITH John | 2013-03-04",
    "A320 BAH LHR GF 123 | 2013-03-04 06:00 | 2013-03-04 12:00 | timed | GFA | GFA | CP SMITH John | 2013-03-04",
    "FDZ 05:30 Std. | 2013-03-05 07:00 | 2013-03-05 12:30 | timed | GFA | GFA |  | 2013-03-05",
    "SIM 04:00 Std. | 2013-03-05 08:00 | 2013-03-05 12:00 | timed | GFA | GFA |  | 2013-03-05",
};

// With the local-time shift: one hour in winter time.
const std::vector<QString> kCalendarShiftOn = {
    "FDZ 07:30 Std. | 2013-03-04 06:00 | 2013-03-04 13:30 | timed | GFA | GFA | CP SMITH John | 2013-03-04",
    "A320 BAH LHR GF 123 | 2013-03-04 07:00 | 2013-03-04 13:00 | timed | GFA | GFA | CP SMITH John | 2013-03-04",
    "FDZ 05:30 Std. | 2013-03-05 08:00 | 2013-03-05 13:30 | timed | GFA | GFA |  | 2013-03-05",
    "SIM 04:00 Std. | 2013-03-05 09:00 | 2013-03-05 13:00 | timed | GFA | GFA |  | 2013-03-05",
};

const QString kRosterFile = QStringLiteral("roster march.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen!");

class GulfAirImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/London");
        env.setToday(QDate(2013, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        startProgram(QStringLiteral("GFA"), {{"txtac1.Text", QStringLiteral("A320")},
                                             {"txtac2.Text", QStringLiteral("A330")},
                                             {"Text5.Text", QStringLiteral("BAH")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(GulfAirImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2013, 3, 4));
    EXPECT_EQ(PeriodEnd, QDate(2013, 3, 5));
}

TEST_F(GulfAirImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
