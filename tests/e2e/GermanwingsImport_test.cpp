// The Germanwings import as the user runs it: the roster button, the real
// picker, the dispatch copying the roster to "Dienstplan.pdf", the real
// pdftotext, ReadGwiRoster, table Dienstplan, kalender4U and the calendar
// file. The roster is the fixture single-blank.source.txt (lines that keep
// their meaning with single blanks, as pdftotext -raw leaves them), checked
// against the fixture's readable table and calendar.
#include "settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "support/RosterTable.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

QString fixtureFile(const char* name)
{
    return test::fixture(QStringLiteral("4u/") + QLatin1String(name));
}

// The lines of a readable fixture file that are neither empty nor comments.
std::vector<QString> calendarFixture()
{
    return test::contentLines(fixtureFile("single-blank.calendar"));
}

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 26.02.2008 bis 05.03.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 26.02.2008 bis 05.03.2008 nach Outlook übertragen!");

class GermanwingsImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("4U"), QStringLiteral("ABC"), QDate(2008, 2, 20), QStringLiteral("Dienstplan Februar.pdf"),
                   QString::fromUtf8(test::readFile(fixtureFile("single-blank.source.txt")))});
    }
};

} // namespace

TEST_F(GermanwingsImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton(kQuestion, kClosing);

    EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("single-blank.expected")));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, calendarFixture());
    EXPECT_EQ(test::readFile(env.programFile(QStringLiteral("ErrorDienstplan.txt"))), "1\n2\n");
    expectEveryNamedFormRegistered();
}

TEST_F(GermanwingsImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        importFromRosterButton(kQuestion, kClosing);
        const std::vector<QString> lines = calendarLines();
        EXPECT_LINES(lines, calendarFixture());
    }
}
