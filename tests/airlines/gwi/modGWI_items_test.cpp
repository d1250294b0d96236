// The items of Germanwings day lines: standby, simulator, positioning and
// coded legs, flights. Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On
// | Crew ("-" is Null, "" the empty text). Items are filed under the day
// header above them, 3 March 2008.
#include "airlines/gwi/GwiHarness.h"

using namespace quillfare;
using namespace quillfare::test;

// Each case is read alone after a "Mon03" day header; an empty expectation means the line adds no
// row.
TEST_F(GwiReaderTest, DayLineItemsLineByLine)
{
    // Fixed columns decide the fields, as the odd cases show. With a three-letter carrier the
    // number keeps its leading blank (" 123"). A route placed one column early shifts every field:
    // "GN0", "XL3", and an off time of 12:00+2d. An off time 2515 wraps to 01:15+1d. "TAXI 12"
    // with a single blank takes the 1 into the code, leaving "2" as the number.
    expectLines({
        {"standby with the station at 10", "Mon03 STBY_EARL CGN 0530 1300",
         "2008-03-03 | STBY_EARL | - | - | CGN | - | 05:30 | 13:00 | ABC"},
        {"blanks inside make no difference", "Mon03   STBY_LATE  CGN0530  1300",
         "2008-03-03 | STBY_LATE | - | - | CGN | - | 05:30 | 13:00 | ABC"},
        {"STBY_RES has its station one column earlier", "Mon03 STBY_RES CGN 2200 0600",
         "2008-03-03 | STBY_RES | - | - | CGN | - | 22:00 | 06:00 | ABC"},
        {"simulator check in place; the type ends the line", "Mon03 SIM 1 CK CGN 0800 1230 A320",
         "2008-03-03 | A320 SIM 1 CK | - | - | CGN | - | 08:00 | 12:30 | ABC"},
        {"SIM without CK is no simulator item", "Mon03 SIM 1 XX CGN 0800 1230 A320", ""},
        {"SIMCBT from column 9", "Mon03   SIMCBT CGN", "2008-03-03 | SIMCBT | - | - | CGN | - | 00:00 | 00:00 | -"},
        {"SIMCBT at column 7 is not read", "Mon03 SIMCBT CGN", ""},
        {"DH with a one-character number", "Mon03 DH 4U 7 CGN 0600 0700 HAM",
         "2008-03-03 | DH | 4U | 7 | CGN | HAM | 06:00 | 07:00 | ABC"},
        {"DH with blanks before the leg", "Mon03 DH 4U 56    CGN 0600 0700 HAM",
         "2008-03-03 | DH | 4U | 56 | CGN | HAM | 06:00 | 07:00 | ABC"},
        {"DH with a three-letter carrier: the number begins in its blank", "Mon03 DH EWG 123 CGN 0600 0700 HAM",
         "2008-03-03 | DH | EWG | \" 123\" | CGN | HAM | 06:00 | 07:00 | ABC"},
        {"DH with a five-character number reads no leg", "Mon03 DH 4U 12345 CGN 0600 0700 HAM",
         "2008-03-03 | DH | 4U | - | - | - | - | - | ABC"},
        {"DH with an off time past midnight and one that is no number", "Mon03 DH 4U 1234 CGN 2515 06x0 HAM",
         "2008-03-03 | DH | 4U | 1234 | CGN | HAM | 01:15+1d | - | ABC"},
        {"dh in lower case is no item", "Mon03 dh 4U 1234 CGN 0600 0700 HAM", ""},
        {"TAXI with its seven-column code field", "Mon03 TAXI   12 CGN 0600 0700 BNJ",
         "2008-03-03 | TAXI | \"\" | \" 12\" | CGN | BNJ | 06:00 | 07:00 | ABC"},
        {"TAXI with one blank: the code field takes the number", "Mon03 TAXI 12 CGN 0600 0700 BNJ",
         "2008-03-03 | TAXI 12 | \"\" | 2 | CGN | BNJ | 06:00 | 07:00 | ABC"},
        {"R+S AB keeps its inner blank", "Mon03 R+S AB 1 FRA 0800 1000 FRA",
         "2008-03-03 | R+S AB | \"\" | \" 1\" | FRA | FRA | 08:00 | 10:00 | ABC"},
        {"DRCTVL", "Mon03 DRCTVL 1 CGN 0800 0900 DUS",
         "2008-03-03 | DRCTVL | \"\" | \" 1\" | CGN | DUS | 08:00 | 09:00 | ABC"},
        {"flight: a three-character number, the route from column 25",
         placed({{1, "Mon03"}, {7, "4U 123"}, {25, "CGN 0600 0715 TXL 319"}}),
         "2008-03-03 | 31 | 4U | 123 | CGN | TXL | 06:00 | 07:15 | ABC"},
        {"flight: the route printed from column 24 loses its first character",
         placed({{1, "Mon03"}, {7, "4U 123"}, {24, "CGN 0600 0715 TXL 319"}}),
         "2008-03-03 | 19 | 4U | 123 | GN0 | XL3 | 12:00+2d | - | ABC"},
        {"flight: a one-character number, the route from column 22",
         placed({{1, "Mon03"}, {7, "LH 7"}, {22, "FRA 2330 0045 JFK 744"}}),
         "2008-03-03 | 74 | LH | 7 | FRA | JFK | 23:30 | 00:45 | ABC"},
        {"flight: a marked route reads its fields behind the mark",
         placed({{1, "Mon03"}, {7, "EW 12345"}, {26, "X DUS 0600 0700 HAM 319"}}),
         "2008-03-03 | 31 | EW | 12345 | DUS | HAM | 06:00 | 07:00 | ABC"},
        {"flight: the carrier directly before its number", placed({{1, "Mon03"}, {7, "4U1234"}, {25, "CGN 0600 0715 TXL 319"}}),
         "2008-03-03 | 31 | 4U | 234 | CGN | TXL | 06:00 | 07:15 | ABC"},
        {"flight: a number that runs on", "Mon03 4U 123456 CGN", "2008-03-03 | - | 4U | - | - | - | - | - | ABC"},
        {"flight: a carrier in lower case is none", placed({{1, "Mon03"}, {7, "4u 123"}, {25, "CGN 0600 0715 TXL 319"}}),
         ""},
    });
}

// A station starting with H (not a hotel) or with a day code (KRK, URB) must not add a Stay or
// day-code row.
TEST_F(GwiReaderTest, AnItemDayLineGivesItsItemsRowAndNoDayCode)
{
    // Flights from a station that begins with H or with a day code, and a
    // standby at one: the item rows alone.
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08", "Roster CREW ABC",
        "Mon03",
        placed({{1, "Mon03"}, {7, "4U 123"}, {25, "HAM 0600 0715 TXL 319"}}),
        placed({{1, "Mon03"}, {7, "4U 124"}, {25, "KRK 0600 0715 TXL 319"}}),
        "Mon03 STBY_EARL URB 0530 1300",
    });
    // The first row is the day row "Mon03" opens; each following line adds only its item.
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | -         | -  | -   | -   | -   | -     | -     | -
        2008-03-03 | 31        | 4U | 123 | HAM | TXL | 06:00 | 07:15 | ABC
        2008-03-03 | 31        | 4U | 124 | KRK | TXL | 06:00 | 07:15 | ABC
        2008-03-03 | STBY_EARL | -  | -   | URB | -   | 05:30 | 13:00 | ABC
    )"));
}
