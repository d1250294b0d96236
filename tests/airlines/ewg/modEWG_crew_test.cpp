// Eurowings crew lines: cockpit and cabin names written to at most ten rows
// of the day, and "crew on event:" blocks written to their day when no line
// was skipped inside them. Rows: Datum | Typeac | Al | No | Dep | Dest | Off |
// On | Crew.
#include "airlines/ewg/EwgHarness.h"

using namespace quillfare;
using namespace quillfare::test;

TEST_F(EwgReaderTest, TheCrewOfADayReachesItsFirstTenRows)
{
    QStringList lines{"Period: 01Apr08 - 30Apr08", "Roster CREW ABC", "date H", "Tue01 GDO"};
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("OFC FRA 08%1 1200 X").arg(i, 2, 10, QLatin1Char('0'));
    lines << "Wed02 GDO"
          << "Flight time 10:00"
          << "Tue01 OFC" << "cockpit: CP AAA - FO BBB" << "cabin:   PU CCC"
          << "FA DDD"
          << "Wed02 GDO" << "cockpit: CP EEE" << "cabin:   PU FFF" << "FA GGG";
    const Rows rows = read(lines);
    ASSERT_EQ(rows.size(), 12u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(rows[i][8], "CP AAA FO BBB, PU CCC FA DDD") << i;
    EXPECT_EQ(rows[10][8], "ABC") << "the eleventh row of the day";
    EXPECT_EQ(rows[11][8], "CP EEE, PU FFF FA GGG");
}

TEST_F(EwgReaderTest, EventBlocksAreWrittenToTheirDayUnlessALineWasSkipped)
{
    const Rows rows = read({
        "Period: 01Apr08 - 30Apr08", "Roster CREW ABC", "date H",
        "Tue01 GDO", "Wed02 GDO", "Thu03 GDO",
        "Flight time 10:00",
        "Tue01 SIM",
        "crew on event: TRI XXX",         // replaced by the next block, which counts afresh
        "FO YYY",
        "crew on event: TRE AAA - CP BBB",
        "FO CCC",
        "Wed02 SIM",                      // writes the block to 1 April
        "crew on event: CP DDD",
        "7",                              // skipped: the block is dropped
        "FO EEE",
        "",
        "Thu03 SIM",
        "crew on event: CP FFF",
        "FO GGG",
        "",                               // a short line flushes
    });
    EXPECT_ROWS(rows, table(R"(
        2008-04-01 | GDO | - | - | - | - | - | - | TRE AAA CP BBB FO CCC
        2008-04-02 | GDO | - | - | - | - | - | - | ABC
        2008-04-03 | GDO | - | - | - | - | - | - | CP FFF FO GGG
    )"));
}
