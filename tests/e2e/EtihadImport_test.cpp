// The Etihad import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker on the roster folder,
// the dispatch copying the page to "Dienstplan.htm", the crew-portal reader,
// table Dienstplan, the Etihad calendar export and the calendar file. Only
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

// The portal's page of 4 and 5 March 2013 (its SCHEDULE line names 2013
// twice, 20 and 34 characters after the word once "&nbsp;" is a blank): on
// the 4th a flight whose first time is the day's check-in, on the 5th a
// standby and the training code F5 with its three times; the "Duty" row
// under the grid, the captain's and the first officer's crew lines of the
// 4th below it.
QByteArray twoDayPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 3, 4), {{"451", "01:10", "AUH", "02:40", "BKK", "11:55", "(346)"},
                            {"SBY", "06:00", "10:00", "F5", "11:00", "12:00", "16:00"}});
    page.rows.push_back({QStringLiteral("Duty"), {QStringLiteral("12:45"), QStringLiteral("10:00")}});
    page.header = QStringLiteral("<DIV class=S2 style=\"position:absolute;top:15px;left:10px;width:600px;\">SCHEDULE"
                                 "&nbsp;period&nbsp;of&nbsp;&nbsp;2013&nbsp;until&nbsp;&nbsp;&nbsp;&nbsp;2013</DIV>");
    page.crewLines << QStringLiteral("<DIV Class=S5 style=\"left:15px;\">04/03/2013&nbsp;CP>SMITH&nbsp;John</DIV>")
                   << QStringLiteral("<DIV Class=S5 style=\"left:15px;\">04/03/2013&nbsp;FO>DOE&nbsp;Jane</DIV>");
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows; the check-in at the flight's first time and the flight from
// its departure time, "EY" and A346 from its (346) cell; the standby with its
// two times; the training session of F5 from 12:00 to 16:00 (its second and
// third times, four hours apart) at the simulator station; the crew chain in
// every row of the 4th; the "Duty" row's hours.
const char* const kTable = R"(
Datum      | Typeac  | Al | No  | Dep        | Dest | Off   | On    | Crew
2013-03-04 | -       | -  | -   | -          | -    | -     | -     | CP:SMITH John: FO:DOE Jane:
2013-03-05 | -       | -  | -   | -          | -    | -     | -     | -
2013-03-04 | CheckIn | -  | ""  | ""         | -    | 01:10 | 01:10 | CP:SMITH John: FO:DOE Jane:
2013-03-04 | A346    | EY | 451 | AUH        | BKK  | 02:40 | 11:55 | CP:SMITH John: FO:DOE Jane:
2013-03-05 | SBY     | -  | -   | -          | -    | 06:00 | 10:00 | -
2013-03-05 | SIM     | F5 | -   | AUH        | AUH  | 12:00 | 16:00 | -
2013-03-04 | Duty    | -  | -   | 12:45 hrs. | -    | 00:00 | 00:00 | -
2013-03-05 | Duty    | -  | -   | 10:00 hrs. | -    | 00:00 | 00:00 | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. The duty hours are
// whole days; "CheckIn" and the A346 are flights, the training session
// falls to the default category.
const std::vector<QString> kCalendarShiftOff = {
    "Duty 12:45 hrs. | 2013-03-04 | 2013-03-05 | all-day | ETD | ETD |  | 2013-03-04",
    "CheckIn | 2013-03-04 01:10 | 2013-03-04 01:10 | timed | Flight | ETD | CP:SMITH John: FO:DOE Jane: | 2013-03-04",
    "A346 AUH BKK EY 451 | 2013-03-04 02:40 | 2013-03-04 11:55 | timed | Flight | ETD | CP:SMITH John: FO:DOE Jane: | "
    "2013-03-04",
    "Duty 10:00 hrs. | 2013-03-05 | 2013-03-06 | all-day | ETD | ETD |  | 2013-03-05",
    "SBY | 2013-03-05 06:00 | 2013-03-05 10:00 | timed | SB | ETD |  | 2013-03-05",
    "SIM 04:00 hrs. | 2013-03-05 12:00 | 2013-03-05 16:00 | timed | ETD | ETD |  | 2013-03-05",
};

// With the local-time shift: one hour in winter time; the whole days stay.
const std::vector<QString> kCalendarShiftOn = {
    "Duty 12:45 hrs. | 2013-03-04 | 2013-03-05 | all-day | ETD | ETD |  | 2013-03-04",
    "CheckIn | 2013-03-04 02:10 | 2013-03-04 02:10 | timed | Flight | ETD | CP:SMITH John: FO:DOE Jane: | 2013-03-04",
    "A346 AUH BKK EY 451 | 2013-03-04 03:40 | 2013-03-04 12:55 | timed | Flight | ETD | CP:SMITH John: FO:DOE Jane: | "
    "2013-03-04",
    "Duty 10:00 hrs. | 2013-03-05 | 2013-03-06 | all-day | ETD | ETD |  | 2013-03-05",
    "SBY | 2013-03-05 07:00 | 2013-03-05 11:00 | timed | SB | ETD |  | 2013-03-05",
    "SIM 04:00 hrs. | 2013-03-05 13:00 | 2013-03-05 17:00 | timed | ETD | ETD |  | 2013-03-05",
};

const QString kRosterFile = QStringLiteral("roster march.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen!");

class EtihadImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/London");
        env.setToday(QDate(2013, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        startProgram(QStringLiteral("ETD"), {{"txtac1.Text", QStringLiteral("A332")},
                                             {"txtac2.Text", QStringLiteral("A320")},
                                             {"Text5.Text", QStringLiteral("AUH")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(EtihadImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2013, 3, 4));
    EXPECT_EQ(PeriodEnd, QDate(2013, 3, 5));
}

TEST_F(EtihadImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
