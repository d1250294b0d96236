// The Lufthansa-group import as the user runs it: the roster button, the real
// picker, the dispatch copying the roster to "Dienstplan.pdf", the real
// conversion of a Courier PDF (its columns intact), ReadDlhRoster, table
// Dienstplan, the export of the configured code and the calendar file. The
// roster is the fixture month.mono.txt, checked against the fixture's
// readable table and calendar.
#include "settings/SettingsStore.h"
#include "support/RosterTable.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

QString fixtureFile(const char* name)
{
    return test::fixture(QStringLiteral("dlh/") + QLatin1String(name));
}

// The lines of a readable fixture file that are neither empty nor comments.
std::vector<QString> calendarFixture()
{
    return test::contentLines(fixtureFile("month.calendar"));
}

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 29.02.2008 bis 09.03.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 29.02.2008 bis 09.03.2008 nach Outlook übertragen!");

class LufthansaImport : public test::ImportEndToEnd {
protected:
    void start(const QString& airline)
    {
        startWith({airline, QStringLiteral("ABC"), QDate(2008, 3, 15), QStringLiteral("Dienstplan März.pdf"),
                   QString::fromUtf8(test::readFile(fixtureFile("month.mono.txt"))), true,
                   {{"txtac1.Text", QStringLiteral("A320")}, {"txtac2.Text", QStringLiteral("A321")},
                    {"txtbase.Text", QStringLiteral("FRA")}, {"chklcl.value", QStringLiteral("1")}}});
    }
};

} // namespace

TEST_F(LufthansaImport, FromTheRosterButtonIntoTheCalendar)
{
    start(QStringLiteral("DLH"));
    importFromRosterButton(kQuestion, kClosing);

    EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("month.expected")));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, calendarFixture());
    expectEveryNamedFormRegistered();
}

TEST_F(LufthansaImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    start(QStringLiteral("LCA"));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        importFromRosterButton(kQuestion, kClosing);
        const std::vector<QString> lines = calendarLines();
        EXPECT_LINES(lines, calendarFixture());
    }
}

// Condor reads the same printout into the same rows; its export marks the
// items "CFG". No row of this roster falls under an entry in which the two
// category tables differ, so the items are the Lufthansa ones with the other
// location, which is also the category of the rows no entry names.
TEST_F(LufthansaImport, CondorWritesTheSameItemsUnderItsOwnLocation)
{
    start(QStringLiteral("CFG"));
    importFromRosterButton(kQuestion, kClosing);

    EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("month.expected")));
    std::vector<QString> expected;
    for (const QString& line : calendarFixture()) {
        QStringList cells = line.split(QStringLiteral(" | "));
        for (const int column : {4, 5})
            if (cells[column] == QLatin1String("LH"))
                cells[column] = QStringLiteral("CFG");
        expected.push_back(cells.join(QStringLiteral(" | ")));
    }
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, expected);
}
