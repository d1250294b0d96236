// The Germania import as the user runs it: the program wired as at its
// start, the main window's roster button, the roster picker on the roster
// folder, the dispatch copying the page to "Dienstplan.htm", the crew-portal
// reader, table Dienstplan, the Germania calendar export and the calendar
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

// The portal's page of 4 and 5 March 2013: on the 4th a leg typed A320 by
// its cell, on the 5th a recurrent check; the crew line of the 4th.
QByteArray twoDayPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 3, 4), {{"ST", "4711", "TXL", "06:00", "PMI", "08:30", "(320)"}, {"REC", "08:00", "09:00", "13:00"}});
    page.crewLines << QStringLiteral("<DIV Class=S5 style=\"left:15px;\">04/03/2013&nbsp;CP>SMITH&nbsp;John</DIV>");
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows, the leg, the check from its second to its third time at the
// simulator station, and the crew line in every row of the 4th. Germania
// writes no duty periods.
const char* const kTable = R"(
Datum      | Typeac | Al  | No   | Dep | Dest | Off   | On    | Crew
2013-03-04 | -      | -   | -    | -   | -    | -     | -     | CP:SMITH John
2013-03-05 | -      | -   | -    | -   | -    | -     | -     | -
2013-03-04 | A320   | ST  | 4711 | TXL | PMI  | 06:00 | 08:30 | CP:SMITH John
2013-03-05 | SIM    | REC | -    | MUC | MUC  | 09:00 | 13:00 | -
)";

// subject | start | end | all-day | category | location | body | roster day
const std::vector<QString> kCalendarShiftOff = {
    "A320 TXL PMI ST 4711 | 2013-03-04 06:00 | 2013-03-04 08:30 | timed | GMI | GMI | CP:SMITH John | 2013-03-04",
    "SIM 04:00 Std. | 2013-03-05 09:00 | 2013-03-05 13:00 | timed | GMI | GMI |  | 2013-03-05",
};

// With the local-time shift: one hour in winter time.
const std::vector<QString> kCalendarShiftOn = {
    "A320 TXL PMI ST 4711 | 2013-03-04 07:00 | 2013-03-04 09:30 | timed | GMI | GMI | CP:SMITH John | 2013-03-04",
    "SIM 04:00 Std. | 2013-03-05 10:00 | 2013-03-05 14:00 | timed | GMI | GMI |  | 2013-03-05",
};

const QString kRosterFile = QStringLiteral("roster march.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen!");

class GermaniaImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2013, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        startProgram(QStringLiteral("GMI"), {{"txtac1.Text", QStringLiteral("B738")},
                                             {"txtac2.Text", QStringLiteral("A319")},
                                             {"Text5.Text", QStringLiteral("MUC")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(GermaniaImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
}

TEST_F(GermaniaImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
