// The Condor Berlin import as the user runs it: the roster button, the real
// picker, the dispatch copying the roster to "Dienstplan.pdf", the in-process
// conversion, ReadCibRoster, table Dienstplan, kalenderCIB and the calendar
// file. The roster is the fixture single-blank.source.txt (lines that keep
// their meaning with single blanks, as pdftotext -raw leaves them), checked
// item by item against the fixture's readable table and calendar.
#include "support/RosterTable.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

QString fixtureFile(const char* name)
{
    return test::fixture(QStringLiteral("cib/") + QLatin1String(name));
}

// The lines of a readable fixture file that are neither empty nor comments.
std::vector<QString> calendarFixture()
{
    return test::contentLines(fixtureFile("single-blank.calendar"));
}

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 26.04.2008 bis 02.05.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 26.04.2008 bis 02.05.2008 nach Outlook übertragen!");

class CondorBerlinImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("CIB"), QStringLiteral("ABC"), QDate(2008, 4, 20), QStringLiteral("Dienstplan Mai.pdf"),
                   QString::fromUtf8(test::readFile(fixtureFile("single-blank.source.txt")))});
    }
};

} // namespace

TEST_F(CondorBerlinImport, FromTheRosterButtonIntoTheCalendarAndAgain)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run == 1 ? "the first import" : "the same roster again");
        importFromRosterButton(kQuestion, kClosing);
        EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("single-blank.expected")));
        const std::vector<QString> lines = calendarLines();
        EXPECT_LINES(lines, calendarFixture());
    }
    expectEveryNamedFormRegistered();
}
