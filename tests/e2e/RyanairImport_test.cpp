// The Ryanair import as the user runs it: the roster button, the real
// picker, the dispatch copying the roster to "Dienstplan.pdf", the real
// conversion of a Helvetica PDF (the reader drops every blank, so the text is
// read as it comes), ReadRyrRoster, table Dienstplan, kalenderRYN and the
// calendar file, checked against the fixture month.source.txt's readable
// table and calendar.
#include "platform/dialogs/FormNames.h"
#include "support/RosterTable.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/ui/ImportEndToEnd.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

QString fixtureFile(const char* name)
{
    return test::fixture(QStringLiteral("ryr/") + QLatin1String(name));
}

std::vector<QString> calendarFixture()
{
    return test::contentLines(fixtureFile("month.calendar"));
}

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 03.01.2008 bis 07.01.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 03.01.2008 bis 07.01.2008 nach Outlook übertragen!");

class RyanairImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        ImportEndToEnd::SetUp();
        startWith({QStringLiteral("RYR"), QStringLiteral("ABC"), QDate(2008, 1, 2), QStringLiteral("Roster Jan.pdf"),
                   QString::fromUtf8(test::readFile(fixtureFile("month.source.txt"))), false,
                   {{"txtac1.Text", QStringLiteral("B737")}, {"txtbase.Text", QStringLiteral("STN")}}});
    }

    void importRoster()
    {
        // The whole export ends at its closing message: no archive dialog.
        ProgramWorld::importFromRosterButton(
            rosterFile, kQuestion, kClosing, [this] { script.answerForm(forms::frmPause, 0); }, false);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))));
        EXPECT_TRUE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt"))));
    }
};

} // namespace

TEST_F(RyanairImport, FromTheRosterButtonIntoTheCalendarAgainAndAgain)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        importRoster();
        EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("month.expected")));
        const std::vector<QString> lines = calendarLines();
        EXPECT_LINES(lines, calendarFixture());
    }
}
