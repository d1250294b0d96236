// The Dragonair import as the user runs it: the roster button, the real
// picker, the dispatch copying the roster to "Dienstplan.pdf", the real
// conversion ("-ascii7") of a Courier PDF whose two day blocks keep their
// columns, ReadHdaRoster, table Dienstplan, kalenderHDA and the calendar
// file. The crew roster is the fixture month.mono.txt, checked against the
// fixture's readable table and calendar; an activities list is filed, not
// exported.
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
    return test::fixture(QStringLiteral("hda/") + QLatin1String(name));
}

std::vector<QString> calendarFixture()
{
    return test::contentLines(fixtureFile("month.calendar"));
}

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2007 bis 06.03.2007 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 01.03.2007 bis 06.03.2007 nach Outlook übertragen!");

class DragonairImport : public test::ImportEndToEnd {
protected:
    void start(const QString& text)
    {
        startWith({QStringLiteral("HDA"), QStringLiteral("CHAN"), QDate(2007, 3, 1), QStringLiteral("Roster Mar.pdf"),
                   text, true,
                   {{"txtac1.Text", QStringLiteral("B330")}, {"txtac2.Text", QStringLiteral("B747")},
                    {"txtbase.Text", QStringLiteral("HKG")}}});
    }

    void importCrewRoster()
    {
        ProgramWorld::importFromRosterButton(rosterFile, kQuestion, kClosing,
                                             [this] { script.answerForm(forms::frmPause, 0); });
        // The converted text stays for the next import's dispatch.
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))));
        EXPECT_TRUE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt"))));
    }
};

} // namespace

TEST_F(DragonairImport, TheCrewRosterFromTheRosterButtonIntoTheCalendar)
{
    start(QString::fromUtf8(test::readFile(fixtureFile("month.mono.txt"))));
    importCrewRoster();
    EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("month.expected")));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, calendarFixture());
}

TEST_F(DragonairImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    start(QString::fromUtf8(test::readFile(fixtureFile("month.mono.txt"))));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        importCrewRoster();
        const std::vector<QString> lines = calendarLines();
        EXPECT_LINES(lines, calendarFixture());
    }
}

// A performed-activities list through the real conversion: its header words
// and fields share their columns, so the list is read as printed; it is
// filed (the archive dialog) without a question, the calendar untouched.
TEST_F(DragonairImport, AnActivitiesListIsReadAndFiledNotExported)
{
    start(QStringLiteral("DRAGONAIR PERFORMED ACTIVITIES PER CREWMEMBER\n"
                         "PERIOD MAR07 CHAN TAI MAN\n"
                         "DAY   ACTIVITY  REG     STN   STN   c/i  STD  ATD  STA  ATA\n"
                         "TH 01 KA820     BHLA    HKG   TPE   0730 0830 0835 1045 1050\n"
                         "FR 02 O1\n"));
    const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(
        rosterFile, QString(), QString(), [this] { script.answerForm(forms::frmPause, 0); });
    EXPECT_EQ(asked.size(), 2u) << "picker and converter notice: no question";
    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(R"(
        2007-03-01 | B330 | KA | 820 | HKG | TPE | 08:35      | 10:50 | BHLA
        2007-03-02 | O    | "" | -   | -   | -   | -          | -     | -
        2007-03-02 | O1   | "" | -   | -   | -   | -          | -     | -
        2007-03-01 | FDZ  | -  | -   | 03:45 Std. | - | 07:35 | 11:20 | -)"));
    EXPECT_TRUE(calendarLines().empty());
}
