// The Air Berlin import as the user runs it: the program wired as at its
// start, the main window's roster button, the roster picker on the roster
// folder, the dispatch copying the page to "Dienstplan.htm", the crew-portal
// reader, table Dienstplan, the Air Berlin calendar export and the calendar
// file. Only the answers are scripted.
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "settings/SettingsStore.h"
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
// leg closed by its (320) cell, on the 5th a leg that lands after midnight;
// the crew of the 4th below the grid.
QByteArray twoDayPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 3, 4), {{"AB", "8130", "TXL", "06:00", "PMI", "08:45", "(320)"},
                            {"8131", "TXL", "22:40", "PMI", "01:15", "(738)"}});
    page.crewLines << test::CrewLine(page.first, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows, the legs (the first closed as A321 by its (3.. cell, then
// A320 by the hint; the second A320, type 1), the duty periods from the first
// off-block time to the last on-block time and 30 minutes (after midnight on
// the next day); the crew list of the 4th fills that day's rows.
const char* const kTable = R"(
Datum      | Typeac | Al | No   | Dep        | Dest | Off   | On    | Crew
2013-03-04 | -      | -  | -    | -          | -    | -     | -     | CP:MAYER Hans, FO:SCHULZ Eva
2013-03-05 | -      | -  | -    | -          | -    | -     | -     | -
2013-03-04 | A320   | AB | 8130 | TXL        | PMI  | 06:00 | 08:45 | CP:MAYER Hans, FO:SCHULZ Eva
2013-03-05 | A320   | AB | 8131 | TXL        | PMI  | 22:40 | 01:15 | -
2013-03-04 | FDZ    | -  | -    | 03:15 Std. | -    | 06:00 | 09:15 | CP:MAYER Hans, FO:SCHULZ Eva
2013-03-05 | FDZ    | -  | -    | 03:05 Std. | -    | 22:40 | 01:45+1d | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. The second day's items
// end on the 6th.
const std::vector<QString> kCalendarShiftOff = {
    "A320 TXL PMI AB 8130 | 2013-03-04 06:00 | 2013-03-04 08:45 | timed | Flight | BER | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "FDZ 03:15 Std. | 2013-03-04 06:00 | 2013-03-04 09:15 | timed | BER | BER | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "A320 TXL PMI AB 8131 | 2013-03-05 22:40 | 2013-03-06 01:15 | timed | Flight | BER |  | 2013-03-05",
    "FDZ 03:05 Std. | 2013-03-05 22:40 | 2013-03-06 01:45 | timed | BER | BER |  | 2013-03-05",
};

// With the local-time shift: one hour in winter time.
const std::vector<QString> kCalendarShiftOn = {
    "A320 TXL PMI AB 8130 | 2013-03-04 07:00 | 2013-03-04 09:45 | timed | Flight | BER | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "FDZ 03:15 Std. | 2013-03-04 07:00 | 2013-03-04 10:15 | timed | BER | BER | CP:MAYER Hans, FO:SCHULZ Eva | 2013-03-04",
    "A320 TXL PMI AB 8131 | 2013-03-05 23:40 | 2013-03-06 02:15 | timed | Flight | BER |  | 2013-03-05",
    "FDZ 03:05 Std. | 2013-03-05 23:40 | 2013-03-06 02:45 | timed | BER | BER |  | 2013-03-05",
};

const QString kRosterFile = QStringLiteral("Schedule März.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen!");

class AirBerlinImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2013, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        // An Air Berlin user as the airline choice leaves the aircraft types.
        startProgram(QStringLiteral("BER"), {{"txtac1.Text", QStringLiteral("A320")},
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

TEST_F(AirBerlinImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    const test::Rows rows = test::dienstplanRows();
    EXPECT_ROWS(rows, test::parseRows(QString::fromUtf8(kTable)));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2013, 3, 4));
    EXPECT_EQ(PeriodEnd, QDate(2013, 3, 5));
}

TEST_F(AirBerlinImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
