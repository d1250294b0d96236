// The Cirrus import as the user runs it: the roster button, the real picker,
// the dispatch copying the roster to "Dienstplan.pdf", the in-process
// conversion of a Courier PDF (its columns kept), ReadRusRoster, table
// Dienstplan, kalenderRUS with the pick-up times of table Airportdata, and
// the calendar file. The roster is the fixture roster.mono.txt, checked
// against the fixture's readable table and calendar.
#include "platform/basic/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/RosterTable.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;
using basic::Variant;

namespace {

QString fixtureFile(const char* name)
{
    return test::fixture(QStringLiteral("rus/") + QLatin1String(name));
}

// The lines of a readable fixture file that are neither empty nor comments.
std::vector<QString> calendarFixture()
{
    return test::contentLines(fixtureFile("roster.calendar"));
}

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 02.04.2007 bis 10.04.2007 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 02.04.2007 bis 10.04.2007 nach Outlook übertragen!");

class CirrusImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("RUS"), QStringLiteral("ABC"), QDate(2007, 3, 28), QStringLiteral("Dienstplan April.pdf"),
                   QString::fromUtf8(test::readFile(fixtureFile("roster.mono.txt"))), true,
                   {{"txtac1.Text", QStringLiteral("E145")}}});
        // The airports of the roster, as the installed table might hold them.
        db::Connection db;
        ASSERT_TRUE(db.Open(env.programFile(QStringLiteral("Roster.mdb"))));
        for (const auto& [iata, fahrzeit] : {std::pair{"ZRH", Variant(60)}, {"MUC", Variant(45)}, {"LUG", Variant()}})
            ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO Airportdata (IATA, ST, WT, Fahrzeit) VALUES (?, 2, 1, ?)"),
                                   {Variant(QString::fromLatin1(iata)), fahrzeit}));
    }

    Variant hotelOf(const char* iata)
    {
        db::Connection db;
        EXPECT_TRUE(db.Open(env.programFile(QStringLiteral("Roster.mdb"))));
        db::Recordset rs;
        EXPECT_TRUE(rs.Open(db, QStringLiteral("SELECT * FROM Airportdata WHERE IATA = ?"),
                            {Variant(QString::fromLatin1(iata))}));
        return rs.Field(QStringLiteral("Hotel"));
    }
};

} // namespace

TEST_F(CirrusImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton(kQuestion, kClosing);

    EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(fixtureFile("roster.expected")));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, calendarFixture());
    EXPECT_EQ(hotelOf("LUG"), Variant(QStringLiteral("H1HotelSplendide Lugano")));
    expectEveryNamedFormRegistered();
}

TEST_F(CirrusImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        importFromRosterButton(kQuestion, kClosing);
        const std::vector<QString> lines = calendarLines();
        EXPECT_LINES(lines, calendarFixture());
    }
}
