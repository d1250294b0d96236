// The Deutsche BA import as the user runs it: the program wired as at its
// start, the main window's roster button, the roster picker on the roster
// folder, the dispatch copying the page to "Dienstplan.htm", the crew-portal
// reader, table Dienstplan, the Deutsche BA calendar export and the calendar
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

// The portal's page from 30 December 2007 to 2 January 2008 without a
// column for New Year's Day: on the 30th a carrier cell and a flight closed
// by its (737) cell, on the 31st a day off, on the 2nd a positioning leg
// just after midnight, the timed duty MEET and the stay SXF; the crew of the
// 30th below the grid.
QByteArray yearEndPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2007, 12, 30), {{"DI", "4711", "TXL", "06:10", "MUC", "07:15", "(737)"},
                              {"OFF"},
                              {"4713", "*TXL", "00:30", "FRA", "01:30", "MEET", "09:00", "12:30", "SXF"}});
    page.crewLines << test::CrewLine(page.first, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
    return page.text().replace(QStringLiteral(">Jan01<"), QStringLiteral(">Jan02<")).toUtf8();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows (none for New Year's Day, which the page skips; the 2nd lies
// in 2008), the flight (the 737-300 of its (737) cell), the day off, the
// positioning leg (no carrier cell: the empty carrier), MEET with its two
// times, the stay; each duty day's "FDZ" from 60 minutes before the first
// duty to 30 after a flight or 10 after a positioning leg, the one of the
// 2nd from the evening before; the "All" crew fills every row of its day.
const char* const kTable = R"(
Datum      | Typeac | Al | No   | Dep        | Dest | Off      | On    | Crew
2007-12-30 | -      | -  | -    | -          | -    | -        | -     | CP:MAYER Hans, FO:SCHULZ Eva
2007-12-31 | -      | -  | -    | -          | -    | -        | -     | -
2008-01-02 | -      | -  | -    | -          | -    | -        | -     | -
2007-12-30 | B733   | DI | 4711 | TXL        | MUC  | 06:10    | 07:15 | CP:MAYER Hans, FO:SCHULZ Eva
2007-12-31 | OFF    | -  | -    | -          | -    | 00:00    | 00:00 | -
2008-01-02 | DH     | "" | 4713 | TXL        | FRA  | 00:30    | 01:30 | -
2008-01-02 | MEET   | -  | -    | -          | -    | 09:00    | 12:30 | -
2008-01-02 | Stay   | -  | -    | SXF        | -    | 00:00    | 00:00 | -
2007-12-30 | FDZ    | -  | -    | 02:35 Std. | -    | 05:10    | 07:45 | CP:MAYER Hans, FO:SCHULZ Eva
2008-01-02 | FDZ    | -  | -    | 02:10 Std. | -    | 23:30-1d | 01:40 | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. "FDZ" counts its
// length from its times; the "FDZ" of the 2nd starts on New Year's Eve.
const std::vector<QString> kCalendarShiftOff = {
    "FDZ 02:35 Std. | 2007-12-30 05:10 | 2007-12-30 07:45 | timed | DBA | DBA | CP:MAYER Hans, FO:SCHULZ Eva | 2007-12-30",
    "B733 TXL MUC DI 4711 | 2007-12-30 06:10 | 2007-12-30 07:15 | timed | Flight | DBA | CP:MAYER Hans, FO:SCHULZ Eva | 2007-12-30",
    "OFF | 2007-12-31 | 2008-01-01 | all-day | Off | DBA |  | 2007-12-31",
    "FDZ 02:10 Std. | 2008-01-01 23:30 | 2008-01-02 01:40 | timed | DBA | DBA |  | 2008-01-02",
    "Stay SXF | 2008-01-02 | 2008-01-03 | all-day | Stay | DBA |  | 2008-01-02",
    "DH TXL FRA  4713 | 2008-01-02 00:30 | 2008-01-02 01:30 | timed | DeadHead | DBA |  | 2008-01-02",
    "MEET | 2008-01-02 09:00 | 2008-01-02 12:30 | timed | DBA | DBA |  | 2008-01-02",
};

// With the local-time shift: one hour in winter time; the "FDZ" of the
// evening before moves past midnight onto its roster day; whole days stay.
const std::vector<QString> kCalendarShiftOn = {
    "FDZ 02:35 Std. | 2007-12-30 06:10 | 2007-12-30 08:45 | timed | DBA | DBA | CP:MAYER Hans, FO:SCHULZ Eva | 2007-12-30",
    "B733 TXL MUC DI 4711 | 2007-12-30 07:10 | 2007-12-30 08:15 | timed | Flight | DBA | CP:MAYER Hans, FO:SCHULZ Eva | 2007-12-30",
    "OFF | 2007-12-31 | 2008-01-01 | all-day | Off | DBA |  | 2007-12-31",
    "Stay SXF | 2008-01-02 | 2008-01-03 | all-day | Stay | DBA |  | 2008-01-02",
    "FDZ 02:10 Std. | 2008-01-02 00:30 | 2008-01-02 02:40 | timed | DBA | DBA |  | 2008-01-02",
    "DH TXL FRA  4713 | 2008-01-02 01:30 | 2008-01-02 02:30 | timed | DeadHead | DBA |  | 2008-01-02",
    "MEET | 2008-01-02 10:00 | 2008-01-02 13:30 | timed | DBA | DBA |  | 2008-01-02",
};

const QString kRosterFile = QStringLiteral("DBA Dezember.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 30.12.2007 bis 02.01.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 30.12.2007 bis 02.01.2008 nach Outlook übertragen!");

class DeutscheBaImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2007, 12, 28));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), yearEndPage());
        startProgram(QStringLiteral("DBA"), {{"txtac1.Text", QStringLiteral("B733")}});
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

TEST_F(DeutscheBaImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2007, 12, 30));
    EXPECT_EQ(PeriodEnd, QDate(2008, 1, 2));
}

TEST_F(DeutscheBaImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
