// LTU's printout reader as a whole: found by its name, and what it makes of
// a PDF it cannot read, another airline's roster and broken text.
#include "airlines/Airlines.h"
#include "airlines/ltu/LtuPdfHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

airlines::Procedure ltuPdfReader()
{
    return airlines::ReaderNamed(QStringLiteral("ReadLtuPdfRoster"));
}

} // namespace

TEST_F(LtuPdfReaderTest, AnUnreadablePdfChangesNothing)
{
    const Rows before = read({"Period: 01Mar07 - 31Mar07", "Mon05", "Mon05 OFF"});
    ASSERT_EQ(before.size(), 2u);
    expectUnreadablePdfChangesNothing(ltuPdfReader(), before);
}

TEST_F(LtuPdfReaderTest, AnotherAirlinesRosterLeavesNothing)
{
    expectAnotherAirlinesRosterLeavesNothing(ltuPdfReader());
}

TEST_F(LtuPdfReaderTest, BrokenTextIsReadAsFarAsItGoes)
{
    // Cut off inside the Period line, a header and an item; then a line of
    // odd characters and a line of blanks.
    EXPECT_ROWS(read({"Period: 01Mar07 - 3", "Roster CREW ABC", "Mo", "Mon05", "Mon05 LT 12",
                      QString::fromUtf8("\x01\x02 \xc3\xbf\xe2\x82\xac\x7f 0000"), "      ", "Tue06 DH LT"}),
                table(R"(
        2007-03-05 | -  | -  | - | - | - | - | - | -
        2007-03-05 | -  | LT | - | - | - | - | - | ABC
        2007-03-05 | DH | LT | - | - | - | - | - | ABC
    )"));
}
