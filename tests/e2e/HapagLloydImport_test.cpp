// The Hapag-Lloyd Flug import as the user runs it: the program wired as at
// its start, the main window's roster button, the roster picker on the
// roster folder, the dispatch copying the page to "Dienstplan.htm", the
// reader, table Dienstplan, the calendar export and the calendar file. Only
// the answers are scripted.
#include "platform/basic/DateTime.h"
#include "shared/SharedState.h"
#include "support/HlfPageBuilder.h"
#include "support/RosterTable.h"
#include "support/TestFiles.h"
#include "support/ui/ProgramWorld.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// 3 and 4 March 2008: a deadhead, a flight and the hotel on the 3rd, a
// standby on the 4th, and each day's crew list below the cells.
QByteArray twoDayPage()
{
    test::HlfPage page;
    page.days = {
        {QDate(2008, 3, 3),
         {{"DH", "LT1234", "MUC", "FRA", "0510", "0620"}, {"X32118", "737", "FRA", "PMI", "0730", "0955"}, {"HT", "PMI"}},
         "CP MAYER Hans, FO SCHULZ Eva"},
        {QDate(2008, 3, 4), {{"SB", "0500", "1300"}}, "CP BECK Ina, FO KRAUSE Tim"},
    };
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand: the day rows, the
// items of each cell, the crew lists (paired with the days by order), the
// crew copied into the duty rows of the 3rd (the standby is no duty), and
// the check-in of the 3rd: the deadhead's 05:10 less 60 minutes.
const char* const kTable = R"(
Datum      | Typeac  | Al | No   | Dep | Dest | Off   | On    | Crew
2008-03-03 | -       | -  | -    | -   | -    | -     | -     | -
2008-03-04 | -       | -  | -    | -   | -    | -     | -     | -
2008-03-03 | DH      | "" | 1234 | MUC | FRA  | 05:10 | 06:20 | CP MAYER Hans, FO SCHULZ Eva
2008-03-03 | B737    | X3 | 2118 | FRA | PMI  | 07:30 | 09:55 | CP MAYER Hans, FO SCHULZ Eva
2008-03-03 | Stay    | "" | ""   | ""  | PMI  | 00:00 | 00:00 | -
2008-03-04 | SB      | "" | ""   | ""  | ""   | 05:00 | 13:00 | -
2008-03-03 | -       | -  | -    | -   | -    | -     | -     | CP MAYER Hans, FO SCHULZ Eva
2008-03-04 | -       | -  | -    | -   | -    | -     | -     | CP BECK Ina, FO KRAUSE Tim
2008-03-03 | CheckIn | -  | -    | -   | -    | 04:10 | 04:10 | -
)";

// The calendar by start: subject | start | end | all-day | category |
// location | body | roster day.
const std::vector<QString> kCalendarShiftOff = {
    "Stay  PMI | 2008-03-03 | 2008-03-04 | all-day | Stay | HLF |  | 2008-03-03",
    "CheckIn | 2008-03-03 04:10 | 2008-03-03 04:10 | timed | Flight | HLF |  | 2008-03-03",
    "DH MUC FRA  1234 | 2008-03-03 05:10 | 2008-03-03 06:20 | timed | DeadHead | HLF | CP MAYER Hans, FO SCHULZ Eva | 2008-03-03",
    "B737 FRA PMI X3 2118 | 2008-03-03 07:30 | 2008-03-03 09:55 | timed | Flight | HLF | CP MAYER Hans, FO SCHULZ Eva | 2008-03-03",
    "SB | 2008-03-04 05:00 | 2008-03-04 13:00 | timed | SB | HLF |  | 2008-03-04",
};

// With the local-time shift: one hour in winter time; the hotel stays all-day.
const std::vector<QString> kCalendarShiftOn = {
    "Stay  PMI | 2008-03-03 | 2008-03-04 | all-day | Stay | HLF |  | 2008-03-03",
    "CheckIn | 2008-03-03 05:10 | 2008-03-03 05:10 | timed | Flight | HLF |  | 2008-03-03",
    "DH MUC FRA  1234 | 2008-03-03 06:10 | 2008-03-03 07:20 | timed | DeadHead | HLF | CP MAYER Hans, FO SCHULZ Eva | 2008-03-03",
    "B737 FRA PMI X3 2118 | 2008-03-03 08:30 | 2008-03-03 10:55 | timed | Flight | HLF | CP MAYER Hans, FO SCHULZ Eva | 2008-03-03",
    "SB | 2008-03-04 06:00 | 2008-03-04 14:00 | timed | SB | HLF |  | 2008-03-04",
};

const QString kRosterFile = QStringLiteral("Dienstplan März.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 03.03.2008 bis 04.03.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 03.03.2008 bis 04.03.2008 nach Outlook übertragen!");

class HapagLloydImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2008, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        startProgram(QStringLiteral("HLF"), {{"txtac1.Text", QStringLiteral("B737")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(HapagLloydImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2008, 3, 3));
    EXPECT_EQ(PeriodEnd, QDate(2008, 3, 4));
}

TEST_F(HapagLloydImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
