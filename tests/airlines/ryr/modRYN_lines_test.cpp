// The Ryanair date lines, as the converter gives them (the reader drops every
// blank): the long form "03Jan08" (item at 12) and the short form "5Feb08"
// (item at 11), fields anchored on the first "Z" from position 20 on. Rows:
// Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew.
#include "airlines/ryr/RyrHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// A named case: the converter's lines handed to the reader and the expected rows as table text,
// where an empty string expects no row at all.
struct Case {
    const char* what;
    QStringList lines;
    const char* rows;
};

} // namespace

// Goes through lineRows, which drops the FDT rows, so only what each date line writes is compared;
// B737 is the type the harness stores in Text18.
TEST_F(RyrReaderTest, DateLines)
{
    // Positions count after the blanks are dropped. "03Jan08Thu.ABCDEFGZ" puts that Z at 19,
    // before the anchor range, so the fields hang on the Z after 06:30 and the whole code stays
    // the item. Date parts roll over: day 31 of April becomes 1 May, and the two-digit year 99
    // becomes 2099.
    const Case cases[] = {
        {"a long-form flight", {"03Jan08 Thu. 1234 STN 06:30Z 08:45Z DUB"},
         "2008-01-03 | B737 | FR | 1234 | STN | DUB | 06:30 | 08:45 | -"},
        {"a short-form simulator", {"5Feb08 Tue. SIM STN 09:00Z 13:00Z STN"},
         R"(2008-02-05 | B737 SIM | "" | "" | STN | "" | 09:00 | 13:00 | -)"},
        {"month names in other cases are no date lines", {"03JAN08 Thu. 1234 STN 06:30Z 08:45Z DUB", "3jan08 Thu. OFF"}, ""},
        {"a lower-case z anchors the fields", {"03Jan08 Thu. 1234 STN 06:30z 08:45z DUB"},
         "2008-01-03 | B737 | FR | 1234 | STN | DUB | 06:30 | 08:45 | -"},
        {"a Z at 19 is part of the item", {"03Jan08 Thu. ABCDEFGZ STN 06:30Z 08:45Z DUB"},
         R"(2008-01-03 | ABCDEFGZ | "" | "" | STN | DUB | 06:30 | 08:45 | -)"},
        {"a flight without a Z keeps its day, type and carrier", {"03Jan08 Thu. 1234 STN 06:30 08:45 DUB"},
         "2008-01-03 | B737 | FR | - | - | - | - | - | -"},
        {"a long-form standby: its times after the first colon from 20, SBY stays in Dep",
         {"04Jan08 Fri. HSBYDUTY 05:00-13:00 SBY 00:00Z 00:00Z STN"},
         R"(2008-01-04 | SBY | "" | "" | SBY | STN | 05:00 | 13:00 | -)"},
        {"the long form's code only contains SBY: it keeps its text", {"04Jan08 Fri. HSBY STN 05:00Z 13:00Z STN"},
         R"(2008-01-04 | HSBY | "" | "" | STN | STN | 05:00 | 13:00 | -)"},
        {"a short-form standby takes SBY anywhere, any case", {"6Jan08 Sun. Hsby STN 06:00Z 14:00Z STN"},
         R"(2008-01-06 | SBY | "" | "" | STN | STN | 06:00 | 14:00 | -)"},
        {"standby wins over the simulator", {"7Jan08 Mon. SIM STN 06:00Z 14:00Z SBY"},
         R"(2008-01-07 | SBY | "" | "" | STN | "" | 06:00 | 14:00 | -)"},
        {"year 99 is 2099", {"03Jan99 Sat. 1234 STN 06:30Z 08:45Z DUB"},
         "2099-01-03 | B737 | FR | 1234 | STN | DUB | 06:30 | 08:45 | -"},
        {"day 31 of April is 1 May", {"31Apr08 Thu. 1234 STN 06:30Z 08:45Z DUB"},
         "2008-05-01 | B737 | FR | 1234 | STN | DUB | 06:30 | 08:45 | -"},
        {"a code line without a Z: its text, no stations or times", {"08Jan08 Tue. OFF", "9Jan08 Wed. sby day", "10Jan08 Thu. SIM"},
         R"(2008-01-08 | OFF | "" | "" | - | - | - | - | -
            2008-01-09 | SBY | "" | "" | - | - | - | - | -
            2008-01-10 | SIM | "" | "" | - | - | - | - | -)"},
        {"times that are no numbers stay unset", {"03Jan08 Thu. 1234 STN 0x:30Z 08:4-Z DUB"},
         "2008-01-03 | B737 | FR | 1234 | STN | DUB | - | - | -"},
        {"a day that is no number is the previous date line's",
         {"03Jan08 Thu. 1234 STN 06:30Z 08:45Z DUB", "x4Jan08 Fri. OFF"},
         R"(2008-01-03 | B737 | FR | 1234 | STN | DUB | 06:30 | 08:45 | -
            2008-01-03 | OFF  | ""  | ""   | -   | -   | -     | -     | -)"},
        {"... and without one, no row", {"x4Jan08 Fri. OFF"}, ""},
        {"lines of neither form are not read", {"Ryanair Crew Roster", "Name: Anna Berger STN 1234Z 5678Z"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(lineRows(c.lines), table(c.rows));
    }
}

// One duty period a day from the earliest timed duty row's Off less the
// check-in minutes to the latest one's On plus the check-out minutes:
// transport legs take the taxi/train pair (60/10), every other the airline
// pair (60/30), simulators included.
TEST_F(RyrReaderTest, DutyPeriods)
{
    // Worked numbers: two flights, 06:00-08:00 and 09:00-11:00, give 06:00 less 60 = 05:00 to
    // 11:00 plus 30 = 11:30, written as "06:30 Std." in Dep. A leading DH takes the taxi check-in,
    // 05:00 less 60, while the closing flight takes the airline check-out, 09:00 plus 30 = 09:30,
    // so each end follows its own row. A lone DH from 10:00 to 11:00 gives 09:00 to 11:10, which
    // is 02:10. Ends past midnight carry "+1d" or "-1d", as in 00:20 less 60 = 23:20 of the day
    // before.
    const Case cases[] = {
        {"two flights", {"03Jan08 Thu. 1234 STN 06:00Z 08:00Z DUB", "03Jan08 Thu. 1235 DUB 09:00Z 11:00Z STN"},
         "2008-01-03 | FDT | - | - | 06:30 Std. | - | 05:00 | 11:30 | -"},
        {"a DH first", {"03Jan08 Thu. DH STN 05:00Z 06:00Z DUB", "03Jan08 Thu. 1235 DUB 07:00Z 09:00Z STN"},
         "2008-01-03 | FDT | - | - | 05:30 Std. | - | 04:00 | 09:30 | -"},
        {"a flight over midnight", {"03Jan08 Thu. 1234 STN 22:00Z 01:00Z DUB"},
         "2008-01-03 | FDT | - | - | 04:30 Std. | - | 21:00 | 01:30+1d | -"},
        {"a lone DH", {"03Jan08 Thu. DH STN 10:00Z 11:00Z DUB"},
         "2008-01-03 | FDT | - | - | 02:10 Std. | - | 09:00 | 11:10 | -"},
        {"standby alone has none", {"03Jan08 Thu. HSBY SBY 05:00Z 13:00Z STN"}, ""},
        {"a simulator takes the airline pair", {"3Jan08 Thu. SIM STN 10:00Z 14:00Z STN"},
         "2008-01-03 | FDT | - | - | 05:30 Std. | - | 09:00 | 14:30 | -"},
        {"a check-in before midnight lies on the day before", {"03Jan08 Thu. DH STN 00:20Z 01:30Z DUB"},
         "2008-01-03 | FDT | - | - | 02:20 Std. | - | 23:20-1d | 01:40 | -"},
        {"a flight without times neither starts nor ends it; a day of such rows has none",
         {"03Jan08 Thu. 1234 STN 06:00 08:00 DUB", "03Jan08 Thu. 1235 DUB 09:00Z 11:00Z STN", "04Jan08 Fri. 1236"},
         "2008-01-03 | FDT | - | - | 03:30 Std. | - | 08:00 | 11:30 | -"},
    };
    // Standby alone and days of untimed rows expect no FDT row, compared as an empty table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // dutyPeriods keeps only the FDT rows, so the date lines' own rows are not compared here.
        EXPECT_ROWS(dutyPeriods(c.lines), table(c.rows));
    }

    // With Text19 set to a type that holds a quote, a single flight still gives 06:00 less 60 =
    // 05:00 to 08:00 plus 30 = 08:30, which is 03:30.
    SCOPED_TRACE("a quote in an aircraft type is a character like any other");
    settings::Setup().Text19 = QStringLiteral("B7'7");
    EXPECT_ROWS(dutyPeriods({"03Jan08 Thu. 1234 STN 06:00Z 08:00Z DUB"}),
                table("2008-01-03 | FDT | - | - | 03:30 Std. | - | 05:00 | 08:30 | -"));
}
