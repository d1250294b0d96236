// The flybe import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker on the roster folder,
// the dispatch copying the page to "Dienstplan.htm", the crew-portal reader,
// table Dienstplan, the flybe calendar export and the calendar file. Only the
// answers are scripted.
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

// The portal's page from 30 April to 3 May 2013 without a column for 2 May:
// on the 30th a carrier cell and two legs whose aircraft cells are markers,
// on 1 May a day off, on the 3rd a deadhead and the timed duty MEET; the crew
// of the 30th below the grid.
QByteArray monthTurnPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 4, 30), {{"KL", "1234", "LGW", "06:35", "AMS", "08:40", "(DH4)", "1235", "AMS", "09:30", "LGW",
                              "11:00", "(E95)"},
                             {"DO"},
                             {"5501", "*EDI", "10:00", "LGW", "11:05", "MEET", "13:00", "15:00"}});
    page.crewLines << test::CrewLine(page.first, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
    return page.text().replace(QStringLiteral(">May02<"), QStringLiteral(">May03<")).toUtf8();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows (none for 2 May, which the page skips), the legs typed by
// their markers (the second without a carrier cell: BE), the day off, the
// deadhead (no carrier cell: the empty carrier), MEET with its two times;
// each duty day's "FDT" from 60 minutes before the first duty to 30 after a
// leg or 10 after a deadhead; the "All" crew fills every row of its day.
const char* const kTable = R"(
Datum      | Typeac | Al | No   | Dep        | Dest | Off   | On    | Crew
2013-04-30 | -      | -  | -    | -          | -    | -     | -     | CP:MAYER Hans, FO:SCHULZ Eva
2013-05-01 | -      | -  | -    | -          | -    | -     | -     | -
2013-05-03 | -      | -  | -    | -          | -    | -     | -     | -
2013-04-30 | DH8D   | KL | 1234 | LGW        | AMS  | 06:35 | 08:40 | CP:MAYER Hans, FO:SCHULZ Eva
2013-04-30 | E195   | BE | 1235 | AMS        | LGW  | 09:30 | 11:00 | CP:MAYER Hans, FO:SCHULZ Eva
2013-05-01 | DO     | -  | -    | -          | -    | 00:00 | 00:00 | -
2013-05-03 | DH     | "" | 5501 | EDI        | LGW  | 10:00 | 11:05 | -
2013-05-03 | MEET   | -  | -    | -          | -    | 13:00 | 15:00 | -
2013-04-30 | FDT    | -  | -    | 05:55 Std. | -    | 05:35 | 11:30 | CP:MAYER Hans, FO:SCHULZ Eva
2013-05-03 | FDT    | -  | -    | 02:15 Std. | -    | 09:00 | 11:15 | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. A leg of the user's
// types leaves its type to the body; every item is filed under "BEE".
const std::vector<QString> kCalendarShiftOff = {
    "FDT 05:55 Std. | 2013-04-30 05:35 | 2013-04-30 11:30 | timed | BEE | BEE | CP:MAYER Hans, FO:SCHULZ Eva | 2013-04-30",
    "LGW AMS KL 1234 | 2013-04-30 06:35 | 2013-04-30 08:40 | timed | BEE | BEE | DH8D CP:MAYER Hans, FO:SCHULZ Eva | 2013-04-30",
    "AMS LGW BE 1235 | 2013-04-30 09:30 | 2013-04-30 11:00 | timed | BEE | BEE | E195 CP:MAYER Hans, FO:SCHULZ Eva | 2013-04-30",
    "DO | 2013-05-01 | 2013-05-02 | all-day | BEE | BEE |  | 2013-05-01",
    "FDT 02:15 Std. | 2013-05-03 09:00 | 2013-05-03 11:15 | timed | BEE | BEE |  | 2013-05-03",
    "DH EDI LGW  5501 | 2013-05-03 10:00 | 2013-05-03 11:05 | timed | BEE | BEE |  | 2013-05-03",
    "MEET | 2013-05-03 13:00 | 2013-05-03 15:00 | timed | BEE | BEE |  | 2013-05-03",
};

// With the local-time shift: two hours in summer time; whole days stay.
const std::vector<QString> kCalendarShiftOn = {
    "FDT 05:55 Std. | 2013-04-30 07:35 | 2013-04-30 13:30 | timed | BEE | BEE | CP:MAYER Hans, FO:SCHULZ Eva | 2013-04-30",
    "LGW AMS KL 1234 | 2013-04-30 08:35 | 2013-04-30 10:40 | timed | BEE | BEE | DH8D CP:MAYER Hans, FO:SCHULZ Eva | 2013-04-30",
    "AMS LGW BE 1235 | 2013-04-30 11:30 | 2013-04-30 13:00 | timed | BEE | BEE | E195 CP:MAYER Hans, FO:SCHULZ Eva | 2013-04-30",
    "DO | 2013-05-01 | 2013-05-02 | all-day | BEE | BEE |  | 2013-05-01",
    "FDT 02:15 Std. | 2013-05-03 11:00 | 2013-05-03 13:15 | timed | BEE | BEE |  | 2013-05-03",
    "DH EDI LGW  5501 | 2013-05-03 12:00 | 2013-05-03 13:05 | timed | BEE | BEE |  | 2013-05-03",
    "MEET | 2013-05-03 15:00 | 2013-05-03 17:00 | timed | BEE | BEE |  | 2013-05-03",
};

const QString kRosterFile = QStringLiteral("flybe Mai.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 30.04.2013 bis 03.05.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 30.04.2013 bis 03.05.2013 nach Outlook übertragen!");

class FlybeImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2013, 4, 28));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), monthTurnPage());
        startProgram(QStringLiteral("BEE"), {{"txtac1.Text", QStringLiteral("DH8D")},
                                             {"txtac2.Text", QStringLiteral("E195")}});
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

TEST_F(FlybeImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2013, 4, 30));
    EXPECT_EQ(PeriodEnd, QDate(2013, 5, 3));
}

TEST_F(FlybeImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
