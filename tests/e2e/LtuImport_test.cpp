// The LTU import as the user runs it: the program wired as at its start, the
// main window's roster button, the roster picker on the roster folder, the
// dispatch copying the page to "Dienstplan.htm", the crew-portal reader,
// table Dienstplan, the LTU calendar export and the calendar file. Only the
// answers are scripted.
#include "platform/basic/DateTime.h"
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

constexpr int kDays = 33;

// The portal's page of 30 January to 2 March 2008, its March headers in
// German (">Mrz01"): on 30 January an LT flight closed by its (320) cell, on
// the 31st an LT deadhead, on 1 March a stay at SXF and a reserve day with
// its times, on the 2nd a day off; the crew of the 30th for the whole day,
// that of the 31st for the deadhead, the first officer named first.
QByteArray page()
{
    std::vector<QStringList> columns(kDays);
    columns[0] = {"LT4711", "DUS", "06:00", "PMI", "08:30", "(320)"};
    columns[1] = {"LT1234", "*PMI", "10:00", "DUS", "12:30"};
    columns[31] = {"SXF", "RESV", "05:00", "13:00"};
    columns[32] = {"OFF"};
    test::PortalPage p = test::PortalPage::fromColumns(QDate(2008, 1, 30), columns);
    p.crewLines << test::CrewLine(QDate(2008, 1, 30), "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva")
                << test::CrewLine(QDate(2008, 1, 31), "1234&nbsp;", "FO>KRAUSE Tim, CP>BECK Ina");
    return p.text().replace(QStringLiteral(">Mar"), QStringLiteral(">Mrz")).toUtf8();
}

// Table Dienstplan after the import without its 33 day rows, derived by hand
// from the cell rules: the flight gets its carrier LT and type 1 at its
// (320) cell, the deadhead its carrier; the stay; the reserve day twice (the
// whole day and the duty with its times); the day off; the duty periods from
// the first off-block time to the last on-block time and 30 minutes (10
// after a deadhead); the crew lists.
const char* const kTable = R"(
Datum      | Typeac | Al | No   | Dep        | Dest | Off   | On    | Crew
2008-01-30 | A320   | LT | 4711 | DUS        | PMI  | 06:00 | 08:30 | CP:MAYER Hans, FO:SCHULZ Eva
2008-01-31 | DH     | LT | 1234 | PMI        | DUS  | 10:00 | 12:30 | FO:KRAUSE Tim, CP:BECK Ina
2008-03-01 | Stay   | -  | -    | SXF        | -    | 00:00 | 00:00 | -
2008-03-01 | RESV   | -  | -    | -          | -    | 00:00 | 00:00 | -
2008-03-01 | RESV   | -  | -    | -          | -    | 05:00 | 13:00 | -
2008-03-02 | OFF    | -  | -    | -          | -    | 00:00 | 00:00 | -
2008-01-30 | FDZ    | -  | -    | 03:00 Std. | -    | 06:00 | 09:00 | CP:MAYER Hans, FO:SCHULZ Eva
2008-01-31 | FDZ    | -  | -    | 02:40 Std. | -    | 10:00 | 12:40 | -
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. LTU's export writes the
// stored times whatever the local-time switch says; the stay has no body;
// "OFF" and "RESV" have no category of their own.
const std::vector<QString> kCalendar = {
    "A320 DUS PMI LT 4711 | 2008-01-30 06:00 | 2008-01-30 08:30 | timed | Flight | LTU | CP:MAYER Hans, FO:SCHULZ Eva | 2008-01-30",
    "FDZ 03:00 Std. | 2008-01-30 06:00 | 2008-01-30 09:00 | timed | LTU | LTU | CP:MAYER Hans, FO:SCHULZ Eva | 2008-01-30",
    "DH PMI DUS LT 1234 | 2008-01-31 10:00 | 2008-01-31 12:30 | timed | DeadHead | LTU | FO:KRAUSE Tim, CP:BECK Ina | 2008-01-31",
    "FDZ 02:40 Std. | 2008-01-31 10:00 | 2008-01-31 12:40 | timed | LTU | LTU |  | 2008-01-31",
    "Stay SXF | 2008-03-01 | 2008-03-02 | all-day | Stay | LTU |  | 2008-03-01",
    "RESV | 2008-03-01 | 2008-03-02 | all-day | LTU | LTU |  | 2008-03-01",
    "RESV | 2008-03-01 05:00 | 2008-03-01 13:00 | timed | LTU | LTU |  | 2008-03-01",
    "OFF | 2008-03-02 | 2008-03-03 | all-day | LTU | LTU |  | 2008-03-02",
};

const QString kRosterFile = QStringLiteral("Schedule Februar.htm");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 30.01.2008 bis 02.03.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 30.01.2008 bis 02.03.2008 nach Outlook übertragen!");

class LtuImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2008, 1, 28));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), page());
        startProgram(QStringLiteral("LTU"), {{"txtac1.Text", QStringLiteral("A320")},
                                             {"txtac2.Text", QStringLiteral("A321")}});
    }

    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(kRosterFile, kQuestion, kClosing);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }
};

} // namespace

TEST_F(LtuImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    test::Rows items;
    int dayRows = 0;
    for (const QStringList& r : test::dienstplanRows()) {
        // A day row holds its date and at most a crew list.
        if (r.mid(1, r.size() - 2).count(QStringLiteral("-")) == r.size() - 2)
            ++dayRows;
        else
            items.push_back(r);
    }
    EXPECT_EQ(dayRows, kDays);
    EXPECT_ROWS(items, test::parseRows(QString::fromUtf8(kTable)));
    EXPECT_LINES(calendarLines(), kCalendar);
    EXPECT_EQ(PeriodStart, QDate(2008, 1, 30));
    EXPECT_EQ(PeriodEnd, QDate(2008, 3, 2));
}

TEST_F(LtuImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendar, kCalendar);
}
