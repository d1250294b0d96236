// The Contact Air import as the user runs it: the roster button, the real
// picker, the dispatch copying the roster to "Dienstplan.pdf", the real
// conversion, ReadKisRoster, table Dienstplan, kalenderKIS and the calendar
// file. The roster is the fixture single-blank.source.txt (lines that keep
// their meaning with single blanks), checked against the fixture's readable
// table and calendar.
#include "support/RosterTable.h"
#include "support/TestFiles.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

QString fixtureFile(const char* name)
{
    return test::fixture(QStringLiteral("kis/") + QLatin1String(name));
}

std::vector<QString> calendarFixture()
{
    return test::contentLines(fixtureFile("single-blank.calendar"));
}

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 26.01.2009 bis 05.02.2009 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 26.01.2009 bis 05.02.2009 nach Outlook übertragen!");

class ContactAirImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("KIS"), QStringLiteral("ABC"), QDate(2009, 1, 20), QStringLiteral("Dienstplan Januar.pdf"),
                   QString::fromUtf8(test::readFile(fixtureFile("single-blank.source.txt")))});
    }
};

} // namespace

TEST_F(ContactAirImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton(kQuestion, kClosing);
    EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("single-blank.expected")));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, calendarFixture());
}

TEST_F(ContactAirImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        importFromRosterButton(kQuestion, kClosing);
        const std::vector<QString> lines = calendarLines();
        EXPECT_LINES(lines, calendarFixture());
    }
}
