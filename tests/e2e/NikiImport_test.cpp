// The Niki import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker on the roster folder,
// the dispatch copying the page to "Dienstplan.htm", ReadNlyRoster with
// Niki's rules, the check-in pass, the crew lists, table Dienstplan,
// kalenderNLY and the calendar file. Only the answers are scripted.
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

// Three days over the turn of the year: on 30 December a flight of carrier
// AB closed by its (320) cell, on the 31st a simulator duty, on New Year's
// Day a day off; the duty hours above the grid; the flight's crew and the
// 31st's whole-day crew below it.
QByteArray yearEndPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2006, 12, 30), {{"AB", "+1234", "VIE", "06:00", "PMI", "08:10", "(320)"}, {"NSIM", "07:00", "11:00"}, {"OFF"}});
    page.rows.insert(page.rows.begin(), test::PortalPage::Row{"Duty", {"7:45", "4:00", "-"}});
    page.crewLines << test::CrewLine(QDate(2006, 12, 30), "1234&nbsp;", "CP>MAIER&nbsp;Hans FO>HUBER&nbsp;Eva")
                   << test::CrewLine(QDate(2006, 12, 31), "All&nbsp;", "FO>KERN&nbsp;Ute CP>BAUER&nbsp;Max");
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the rules: the day
// rows (January takes the next year); on the 30th the duty hours and the
// flight (type 2 at its (320) close, then A320 from the hint, the "+"
// dropped); on the 31st the duty hours and the simulator duty at the
// simulator station, its code in Al; on the 1st the day off (the dash in the
// duty-hours row adds nothing). Then one check-in a duty day: 60 minutes
// before the flight, 45 before the simulator. The flight's crew line names
// flight 1234; the 31st's whole-day list starts at CP> and fills every row
// of its day. The export then puts the simulator's code before its crew.
const char* const kTable = R"(
Datum      | Typeac  | Al   | No   | Dep        | Dest | Off   | On    | Crew
2006-12-30 | -       | -    | -    | -          | -    | -     | -     | -
2006-12-31 | -       | -    | -    | -          | -    | -     | -     | CP:BAUER Max
2007-01-01 | -       | -    | -    | -          | -    | -     | -     | -
2006-12-30 | Duty    | -    | -    | 07:45 hrs. | -    | 00:00 | 00:00 | -
2006-12-30 | A320    | AB   | 1234 | VIE        | PMI  | 06:00 | 08:10 | CP:MAIER Hans FO:HUBER Eva
2006-12-31 | Duty    | -    | -    | 04:00 hrs. | -    | 00:00 | 00:00 | CP:BAUER Max
2006-12-31 | SIM     | NSIM | -    | VIE        | VIE  | 07:00 | 11:00 | NSIM CP:BAUER Max
2007-01-01 | OFF     | -    | -    | -          | -    | 00:00 | 00:00 | -
2006-12-30 | CheckIn | -    | -    | -          | -    | 05:00 | 05:00 | -
2006-12-31 | CheckIn | -    | -    | -          | -    | 06:15 | 06:15 | CP:BAUER Max
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day.
const std::vector<QString> kCalendarShiftOff = {
    "Duty 07:45 hrs. | 2006-12-30 | 2006-12-31 | all-day | NLY | NLY |  | 2006-12-30",
    "CheckIn | 2006-12-30 05:00 | 2006-12-30 05:00 | timed | NLY | NLY |  | 2006-12-30",
    "A320 VIE PMI AB 1234 | 2006-12-30 06:00 | 2006-12-30 08:10 | timed | Flight | NLY | CP:MAIER Hans FO:HUBER Eva | 2006-12-30",
    "Duty 04:00 hrs. | 2006-12-31 | 2007-01-01 | all-day | NLY | NLY | CP:BAUER Max | 2006-12-31",
    "CheckIn | 2006-12-31 06:15 | 2006-12-31 06:15 | timed | NLY | NLY | CP:BAUER Max | 2006-12-31",
    "SIM 04:00 Std. | 2006-12-31 07:00 | 2006-12-31 11:00 | timed | Simulator | NLY | NSIM CP:BAUER Max | 2006-12-31",
    "OFF | 2007-01-01 | 2007-01-02 | all-day | Off | NLY |  | 2007-01-01",
};

// With the local-time shift: one hour in winter time; whole days stay.
const std::vector<QString> kCalendarShiftOn = {
    "Duty 07:45 hrs. | 2006-12-30 | 2006-12-31 | all-day | NLY | NLY |  | 2006-12-30",
    "CheckIn | 2006-12-30 06:00 | 2006-12-30 06:00 | timed | NLY | NLY |  | 2006-12-30",
    "A320 VIE PMI AB 1234 | 2006-12-30 07:00 | 2006-12-30 09:10 | timed | Flight | NLY | CP:MAIER Hans FO:HUBER Eva | 2006-12-30",
    "Duty 04:00 hrs. | 2006-12-31 | 2007-01-01 | all-day | NLY | NLY | CP:BAUER Max | 2006-12-31",
    "CheckIn | 2006-12-31 07:15 | 2006-12-31 07:15 | timed | NLY | NLY | CP:BAUER Max | 2006-12-31",
    "SIM 04:00 Std. | 2006-12-31 08:00 | 2006-12-31 12:00 | timed | Simulator | NLY | NSIM CP:BAUER Max | 2006-12-31",
    "OFF | 2007-01-01 | 2007-01-02 | all-day | Off | NLY |  | 2007-01-01",
};

const QString kRosterFile = QStringLiteral("Dienstplan Dezember.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 30.12.2006 bis 01.01.2007 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 30.12.2006 bis 01.01.2007 nach Outlook übertragen!");

class NikiImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Vienna");
        env.setToday(QDate(2006, 12, 28));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), yearEndPage());
        startProgram(QStringLiteral("NLY"), {{"txtac1.Text", QStringLiteral("A319")},
                                             {"txtac2.Text", QStringLiteral("A320")},
                                             {"Text5.Text", QStringLiteral("VIE")},
                                             {"txtcia.Text", QStringLiteral("60")},
                                             {"txtcisim.Text", QStringLiteral("45")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(NikiImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2006, 12, 30));
    EXPECT_EQ(PeriodEnd, QDate(2007, 1, 1));
}

TEST_F(NikiImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
