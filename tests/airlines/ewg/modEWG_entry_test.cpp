// ReadEwgRoster as the roster dispatch reaches it, on input that is not a
// Eurowings roster: a PDF the converter cannot read, another airline's
// roster, and lines cut short, with tabs or very long.
#include "airlines/ewg/EwgHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class EwgEntryTest : public EwgReaderTest {
protected:
    void SetUp() override
    {
        EwgReaderTest::SetUp();
        setOwnCode(QStringLiteral("ABC"));
    }
};

} // namespace

TEST_F(EwgEntryTest, APdfTheConverterCannotReadIsReportedAndChangesNothing)
{
    const Rows before = read({"Period: 01Apr08 - 30Apr08", "Roster CREW ABC", "Tue01 GDO"});
    ASSERT_EQ(before.size(), 1u);
    expectUnreadablePdfChangesNothing(QStringLiteral("EWG"), before);
}

TEST_F(EwgEntryTest, AnotherAirlinesRosterLeavesNothingToExport)
{
    expectAnotherAirlinesRosterLeavesNothing(QStringLiteral("EWG"));
}

TEST_F(EwgReaderTest, LinesCutShortWithTabsOrVeryLongAreReadOrSkipped)
{
    const QString longLine = QStringLiteral("Wed02 GDO ") + QString(5000, QLatin1Char('x'));
    const Rows rows = read({
        "Period: 01Apr08 - 30Apr08", "Roster CREW ABC",
        "Tue01 DH LH 12",                // cut off in the number
        "Tue01\tGDO",                    // a tab is no blank: no item at column 6
        "LH 1234567",                    // a flight number that runs on
        "SIMM", "OFFICE", "DH", "TRAIN", // codes alone
        "Pick Up",
        "date H", "Fri", "Tue01",
        longLine,
        QString(20000, QLatin1Char(' ')) + "K",
        "cockpit:", "", "crew on event:",
        "Flight time",
        "Tue01\t\tFLD",
        "Period", "Period: 0",
    });
    EXPECT_ROWS(rows, table(R"(
        2008-04-01 | DH      | LH | -  | -   | -  | -     | -     | ABC
        2008-04-01 | -       | LH | -  | -   | -  | -     | -     | ABC
        2008-04-01 | " SIM"  | -  | -  | -   | "" | -     | -     | ABC
        2008-04-01 | OFFICE  | -  | -  | ""  | -  | -     | -     | ABC
        2008-04-01 | DH      | "" | -  | -   | -  | -     | -     | ABC
        2008-04-01 | TRAIN   | -  | -  | ""  | "" | -     | -     | ABC
        2008-04-01 | Pick Up | -  | -  | ""  | -  | -     | 00:00 | -
        2008-04-01 | -       | -  | -  | -   | -  | -     | -     | -
        2008-04-02 | GDO     | -  | -  | -   | -  | -     | -     | ABC
        2008-04-02 | K       | -  | -  | -   | -  | -     | -     | ABC
    )"));
}
