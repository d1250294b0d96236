// Eurowings roster dates: the period, the duty list's and the grid's day
// headers, "CBT" and "SIM" lines, the legend's restart, and a second period.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew.
#include "airlines/ewg/EwgHarness.h"

using namespace quillfare;
using namespace quillfare::test;

TEST_F(EwgReaderTest, HeadersOfEveryKindDateTheirRowsAcrossTheRollOver)
{
    const Rows rows = read({
        "Period : 28Mar08 - 27 Apr08", // blanks anywhere
        "Roster CREW ABC",
        // The duty list: 01 rolls over, 02 stays in April.
        "Fri28", "FlD", "0600", "1400",
        "Mon31", "Dty", "0800", "1000",
        "Tue01", "Abs", "0000", "0000",
        "Wed02", "Tsp", "0700", "0800",
        // The grid starts again in March.
        "date H",
        "Fri28 GDO",
        "Mon31 GDO",
        "CBT01 X",                     // going back, a CBT header moves nothing (a code-list line too)
        "Tue01",                       // a bare header is both kinds, dated once
        "Wed02 GDO",
        "SIM03 CK FRA 0800 1200 A319", // no header: filed under 2 April
        "Flight time 80:00",
        "Fri28 FLD",
        "cockpit: CP MAR",
        "FO ONE",
        "Tue01 DTY",
        "cockpit: CP APR",
        "FO TWO",
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-28 | FLD      | - | - | -   | -   | 06:00 | 14:00 | CP MAR FO ONE
        2008-03-31 | DTY      | - | - | -   | -   | 08:00 | 10:00 | ABC
        2008-04-01 | ABS      | - | - | -   | -   | 00:00 | 00:00 | CP APR FO TWO
        2008-04-02 | TSP      | - | - | -   | -   | 07:00 | 08:00 | ABC
        2008-03-28 | GDO      | - | - | -   | -   | -     | -     | CP MAR FO ONE
        2008-03-31 | GDO      | - | - | -   | -   | -     | -     | ABC
        2008-03-31 | -        | - | - | -   | -   | -     | -     | ABC
        2008-04-01 | -        | - | - | -   | -   | -     | -     | CP APR FO TWO
        2008-04-02 | GDO      | - | - | -   | -   | -     | -     | ABC
        2008-04-02 | A319 SIM | - | - | FRA | FRA | 08:00 | 12:00 | -
    )"));
}

TEST_F(EwgReaderTest, AfterASecondPeriodLineSbyIsNoDutyCodeButTheOthersAre)
{
    const Rows rows = read({
        "Period: 01Apr08 - 30Apr08", "Roster CREW ABC",
        "Tue01", "FlD", "0600", "1400",
        "Period: 01Apr08 - 30Apr08",
        "Wed02",       // ignored after the second period
        "Sby",         // ignored: the row stored last keeps FLD
        "Tsp",         // taken, into the row stored last
    });
    EXPECT_ROWS(rows, table(R"(
        2008-04-01 | TSP | - | - | - | - | 06:00 | 14:00 | ABC
    )"));
}
