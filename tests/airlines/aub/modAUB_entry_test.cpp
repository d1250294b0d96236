// ReadAubRoster as the roster dispatch reaches it, and what it makes of text
// that is no Augsburg Airways roster.
#include "airlines/aub/AubHarness.h"

using namespace quillfare;
using namespace quillfare::test;

TEST_F(AubReaderTest, AnUnreadablePdfChangesNothing)
{
    const Rows before = read({"Period: 01Mar07 - 31Mar07", "Mon05", "FlD", "0545", "1530"});
    ASSERT_EQ(before.size(), 1u);
    expectUnreadablePdfChangesNothing(QStringLiteral("AUB"), before);
}

TEST_F(AubReaderTest, AnotherAirlinesRosterLeavesNothingToExport)
{
    setOwnCode(QStringLiteral("ABC"));
    expectAnotherAirlinesRosterLeavesNothing(QStringLiteral("AUB"));
}

TEST_F(AubReaderTest, TruncatedAndOddLinesGiveWhatTheyHold)
{
    // Lines cut short keep the fields that exist; odd characters are no item.
    const Rows rows = read({
        "Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "date H",
        "Mon05 IQ 7 MU",
        "Mon05 \x01\x7f\u00a7$%&/()=?\u00c4\u20ac",
        "\u00ff\u00fe\u20ac\u20ac",
        "DH",
        "Per",
    });
    EXPECT_ROWS(rows, table(R"(
        2007-03-05 | "" | IQ | 007 | MU | "" | - | - | ABC
        2007-03-05 | DH | "" | -   | -  | -  | - | - | ABC
    )"));
}
