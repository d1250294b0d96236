// The European Air Transport import as the user runs it: the program wired as
// at its start, the main window's roster button, the roster picker on the
// roster folder, the dispatch copying the page to "Dienstplan.htm", the
// crew-portal reader with BCS's rules, table Dienstplan, kalenderBCS and the
// calendar file. Only the answers are scripted.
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
// leg with a check-in time before its departure, closed by its (320) cell;
// the 5th off.
QByteArray twoDayPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 3, 4), {{"X3", "4711", "05:10", "LTN", "05:55", "BUD", "08:25", "(320)"}, {"OFF"}});
    page.firstLeft = 48;
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows; the leg's first row with the check-in time, the check-in
// row, the leg going on with the departure read before its start (type 2 at
// the close, then A320 from the hint; carrier X3); the day off.
const char* const kTable = R"(
Datum      | Typeac  | Al | No   | Dep | Dest | Off   | On    | Crew
2013-03-04 | -       | -  | -    | -   | -    | -     | -     | -
2013-03-05 | -       | -  | -    | -   | -    | -     | -     | -
2013-03-04 | -       | X3 | 4711 | -   | -    | 05:10 | -     | -
2013-03-04 | CheckIn | -  | ""   | ""  | -    | 05:10 | 05:10 | -
2013-03-04 | A320    | X3 | 4711 | LTN | BUD  | 05:55 | 08:25 | -
2013-03-05 | OFF     | -  | -    | ""  | ""   | 00:00 | 00:00 | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. The leg's first row
// has neither Typeac nor Dest and is not exported.
const std::vector<QString> kCalendarShiftOff = {
    "CheckIn | 2013-03-04 05:10 | 2013-03-04 05:10 | timed | CheckIn | BCS |  | 2013-03-04",
    "A320 LTN BUD X3 4711 | 2013-03-04 05:55 | 2013-03-04 08:25 | timed | Flight | BCS |  | 2013-03-04",
    "OFF | 2013-03-05 | 2013-03-06 | all-day | Off | BCS |  | 2013-03-05",
};

// With the local-time shift: one hour in winter time; the whole day stays.
const std::vector<QString> kCalendarShiftOn = {
    "CheckIn | 2013-03-04 06:10 | 2013-03-04 06:10 | timed | CheckIn | BCS |  | 2013-03-04",
    "A320 LTN BUD X3 4711 | 2013-03-04 06:55 | 2013-03-04 09:25 | timed | Flight | BCS |  | 2013-03-04",
    "OFF | 2013-03-05 | 2013-03-06 | all-day | Off | BCS |  | 2013-03-05",
};

const QString kRosterFile = QStringLiteral("Schedule March.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen!");

class EuropeanAirTransportImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2013, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        startProgram(QStringLiteral("BCS"), {{"txtac1.Text", QStringLiteral("B757")},
                                             {"txtac2.Text", QStringLiteral("A300")},
                                             {"Text5.Text", QStringLiteral("LEJ")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(EuropeanAirTransportImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2013, 3, 4));
    EXPECT_EQ(PeriodEnd, QDate(2013, 3, 5));
}

TEST_F(EuropeanAirTransportImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
