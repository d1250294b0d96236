// ReadKisRoster as the roster dispatch reaches it, on input that is not a
// Contact Air roster: a PDF the converter cannot read, another airline's
// roster, and lines cut short, with tabs or very long.
#include "airlines/kis/KisHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class KisEntryTest : public KisReaderTest {
protected:
    void SetUp() override
    {
        KisReaderTest::SetUp();
        setOwnCode(QStringLiteral("ABC"));
    }
};

} // namespace

TEST_F(KisEntryTest, APdfTheConverterCannotReadIsReportedAndChangesNothing)
{
    const Rows before = read({"Period: 01Apr08 - 30Apr08", "Roster CREW ABC", "Tue01 GDO"});
    ASSERT_EQ(before.size(), 1u);
    expectUnreadablePdfChangesNothing(QStringLiteral("KIS"), before);
}

TEST_F(KisEntryTest, AnotherAirlinesRosterLeavesNothingToExport)
{
    expectAnotherAirlinesRosterLeavesNothing(QStringLiteral("KIS"));
}

TEST_F(KisReaderTest, LinesCutShortWithTabsOrVeryLongAreReadOrSkipped)
{
    const QString longLine = QStringLiteral("Mon02 OFF ") + QString(5000, QLatin1Char('x'));
    const Rows rows = read({
        "Period: 01Mar09 - 31Mar09", "Roster CREW ABC",
        "Sun01 DH LH 12",                // cut off in the number
        "Sun01\tOFF",                   // a tab is no blank: no item at column 6
        "LH 1234567",                    // a flight number that runs on
        "MISS", "F.V.D.", "DH", "AK",    // codes alone
        "Sun01 MW", "Sun01 LHR-CF",
        "date H", "Sun", "Sun01",
        longLine,
        QString(20000, QLatin1Char(' ')) + "OFF",
        "cockpit:", "", "crew on event:",
        "Flight time",
        "Sun01\t\tFLD",
        "Period", "Period: 0",
    });
    EXPECT_ROWS(rows, table(R"(
        2009-03-01 | DH     | LH | - | -   | -   | - | - | ABC
        2009-03-01 | -      | LH | - | -   | -   | - | - | ABC
        2009-03-01 | " SIM" | -  | - | ""  | ""  | - | - | ABC
        2009-03-01 | F.V.D. | -  | - | PLI | ""  | - | - | ABC
        2009-03-01 | DH     | "" | - | -   | -   | - | - | ABC
        2009-03-01 | AK     | -  | - | ""  | ""  | - | - | ABC
        2009-03-01 | MW     | -  | - | ""  | 1MW | - | - | -
        2009-03-01 | LHR-CF | -  | - | ""  | ""  | - | - | -
        2009-03-01 | -      | -  | - | -   | -   | - | - | -
        2009-03-02 | Off    | -  | - | ""  | ""  | - | - | ABC
        2009-03-02 | Off    | -  | - | ""  | ""  | - | - | ABC
    )"));
}
