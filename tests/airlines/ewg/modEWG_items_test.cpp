// Eurowings items line by line: a day's first item, its ground duty and its
// flight; the item lines of the code list, pick-up, train, "DH" and flights;
// day codes and hotel lines. Rows: Datum | Typeac | Al | No | Dep | Dest |
// Off | On | Crew ("-" is Null, "" the empty text). Each line is read on 1
// April 2008 by the user ABC.
#include "airlines/ewg/EwgHarness.h"

using namespace quillfare;
using namespace quillfare::test;

// Each case gives a label, one day line and the row expected from it, and an expected empty text
// means the line yields no row. The SIMCBT pair shows that the code is taken only where it starts
// at column 9, after "Tue01" and three blanks. With one blank it starts at column 7 and gives
// nothing.
TEST_F(EwgReaderTest, DayLineItems)
{
    // In the placed flights the route starts at column 21 plus the number's length: 22 for "7", 24
    // for "123" and 26 for "12345". The four-character "4711" puts column 25 on the marker "X". A
    // five-character DH number keeps only the carrier. TRAIN with one blank keeps neither number
    // nor route, while with two blanks the second blank becomes the number. A lower-case carrier
    // gives no row.
    expectLines({
        {"simulator check", "Tue01 SIM 1 CK FRA 0800 1200 A320",
         "2008-04-01 | A320 SIM 1 CK | - | - | FRA | - | 08:00 | 12:00 | ABC"},
        {"SIMCBT from column 9", "Tue01   SIMCBT FRA", "2008-04-01 | SIMCBT | - | - | FRA | - | 00:00 | 00:00 | -"},
        {"SIMCBT at column 7 is none", "Tue01 SIMCBT FRA", ""},
        {"a simulator line", "SIM12 CK FRA 0800 1200 A319",
         "2008-04-01 | A319 SIM | - | - | FRA | FRA | 08:00 | 12:00 | -"},
        {"DH", "Tue01 DH LH 123 FRA 0800 0930 MUC", "2008-04-01 | DH | LH | 123 | FRA | MUC | 08:00 | 09:30 | ABC"},
        {"DH with a five-character number", "Tue01 DH LH 12345 FRA 0800 0930 MUC",
         "2008-04-01 | DH | LH | - | - | - | - | - | ABC"},
        {"DH from EMA: no code-list row from the route", "Tue01 DH LH 123 EMA 0800 0930 MUC",
         "2008-04-01 | DH | LH | 123 | EMA | MUC | 08:00 | 09:30 | ABC"},
        {"DRCTVL: the blank after the code begins the number", "Tue01 DRCTVL 12 CGN 0600 0800 DUS",
         "2008-04-01 | DRCTVL | \"\" | \" 12\" | CGN | DUS | 06:00 | 08:00 | ABC"},
        {"TRAIN with two blanks: the number is the first", "Tue01 TRAIN  CGN 0600 0700 FRA",
         "2008-04-01 | TRAIN | \"\" | \" \" | CGN | FRA | 06:00 | 07:00 | ABC"},
        {"TRAIN with one blank: no number, no route", "Tue01 TRAIN CGN 0600 0700 FRA",
         "2008-04-01 | TRAIN | \"\" | - | - | - | - | - | ABC"},
        {"ground duty OFFICE R", "Tue01 OFFICE R FRA 0800 1600",
         "2008-04-01 | OFFICE | \"\" | - | FRA | - | 08:00 | 16:00 | ABC"},
        {"ground duty MEETING", "Tue01 MEETING FRA 0900 1100",
         "2008-04-01 | MEETING | \"\" | - | FRA | - | 09:00 | 11:00 | ABC"},
        {"ground duty DB_BLOCK", "Tue01 DB_BLOCK FRA 0800 1600",
         "2008-04-01 | DB_BLOCK | \"\" | - | FRA | - | 08:00 | 16:00 | ABC"},
        {"flight, a one-character number: the route from column 22",
         placed({{1, "Tue01"}, {7, "LH 7"}, {22, "FRA 0600 0700 MUC A320"}}),
         "2008-04-01 | A320 | LH | 7 | FRA | MUC | 06:00 | 07:00 | ABC"},
        {"flight, a five-character number: the route from column 26",
         placed({{1, "Tue01"}, {7, "EW 12345"}, {26, "DUS0605 0710FRA CRJ9"}}),
         "2008-04-01 | CRJ9 | EW | 12345 | DUS | FRA | 06:05 | 07:10 | ABC"},
        {"flight, marked route", placed({{1, "Tue01"}, {7, "LH 4711"}, {25, "X DUS 0605 0710 FRA A319"}}),
         "2008-04-01 | A319 | LH | 4711 | DUS | FRA | 06:05 | 07:10 | ABC"},
        {"flight, type 146 with text after it", placed({{1, "Tue01"}, {7, "EW 123"}, {24, "FRA 0600 0800 MUC 146 XY"}}),
         "2008-04-01 | 146 | EW | 123 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"flight from LHR: no item-line flight from the route",
         placed({{1, "Tue01"}, {7, "LH 123"}, {24, "LHR 0600 0800 FRA A320"}}),
         "2008-04-01 | A320 | LH | 123 | LHR | FRA | 06:00 | 08:00 | ABC"},
        {"flight, carrier in lower case", placed({{1, "Tue01"}, {7, "lh 123"}, {24, "LHR 0600 0800 FRA A320"}}), ""},
    });
}

TEST_F(EwgReaderTest, CodeListLines)
{
    // Without the trailing "X" each field is read one column early: code "BU", station "SFR", no
    // off time and an on time of 01:33. "OFFICE RHO" is taken as the marked layout, so the station
    // reads "HO0" and the off time falls three days on. These rows leave the carrier Null, unlike
    // the day-line ground duties.
    expectLines({
        {"plain form", "BUS FRA 0800 0930 X", "2008-04-01 | BUS | - | - | FRA | - | 08:00 | 09:30 | ABC"},
        {"plain form without the last character is read one column off", "BUS FRA 0800 0930",
         "2008-04-01 | BU | - | - | SFR | - | - | 01:33 | ABC"},
        {"bracket form", "OFC FRA 0800 1200 [R1]", "2008-04-01 | OFC | - | - | FRA | - | 08:00 | 12:00 | ABC"},
        {"simulator check form", "SIMU  CK  FRA 0800 1200 FRA  B737",
         "2008-04-01 | B737 SIMU  CK | - | - | FRA | FRA | 08:00 | 12:00 | ABC"},
        {"DRCTVL read again at its columns", "DRCTVL FRA 0800 0930 DUS X",
         "2008-04-01 | DRCTVL | - | - | FRA | DUS | 08:00 | 09:30 | ABC"},
        {"OFFICE R: the marker is no part of the code", "OFFICE R FRA 0800 1600 X",
         "2008-04-01 | OFFICE | - | - | FRA | - | 08:00 | 16:00 | ABC"},
        {"OFFICE RHO: read as the marked layout", "OFFICE RHO 0800 1600 X",
         "2008-04-01 | OFFICE | - | - | HO0 | - | 08:01+3d | 16:00 | ABC"},
        {"a code in lower case", "bus FRA 0800 0930 X", ""},
    });
}

// The type before SIM is read from the line for as many characters as aircraft type 1 has: four
// for CRJ2, three for 146 and none for the empty type, which leaves " SIM". Dest is the empty text
// in every case.
TEST_F(EwgReaderTest, TheSimulatorFormReadsItsTypeByTheLengthOfAircraftType1)
{
    struct Case {
        const char* type1;
        const char* line;
        const char* row;
    } cases[] = {
        {"CRJ2", "SIMM 1 DUS 0800 1200 CRJ2", "2008-04-01 | CRJ2 SIM | - | - | DUS | \"\" | 08:00 | 12:00 | ABC"},
        {"146", "SIMM 1 DUS 0800 1200 146", "2008-04-01 | 146 SIM | - | - | DUS | \"\" | 08:00 | 12:00 | ABC"},
        {"", "SIMM 1 DUS 0800 1200", "2008-04-01 | \" SIM\" | - | - | DUS | \"\" | 08:00 | 12:00 | ABC"},
    };
    // type1 is both the case's label and the extra argument handed to expectLines.
    for (const Case& c : cases)
        expectLines({{c.type1, c.line, c.row}}, QString::fromUtf8(c.type1));
}

TEST_F(EwgReaderTest, PickUpTrainPositioningAndFlightLines)
{
    // Pick Up rows take the station and one time, end at 00:00 and have no crew. A marker X after
    // a DH or flight number is passed over. A number running into letters, "4567AB", keeps only
    // the carrier. An on time of 2400 becomes 00:00 of the next day, written "+1d".
    expectLines({
        {"pick-up: the text after Pick Up", "Pick Up FRA 0530", "2008-04-01 | Pick Up | - | - | FRA | - | 05:30 | 00:00 | -"},
        {"train", "TRAIN CGN 0600 0700 FRA", "2008-04-01 | TRAIN | - | - | CGN | FRA | 06:00 | 07:00 | ABC"},
        {"DH", "DH LH 123 FRA 1200 1300 MUC", "2008-04-01 | DH | LH | 123 | FRA | MUC | 12:00 | 13:00 | ABC"},
        {"DH, marked", "DH LH 123 X FRA 1200 1300 MUC", "2008-04-01 | DH | LH | 123 | FRA | MUC | 12:00 | 13:00 | ABC"},
        {"flight", "LH 4567 FRA0600 0800MUC CRJ9", "2008-04-01 | CRJ9 | LH | 4567 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"flight, 146", "EW 123 FRA 0600 0800 MUC 146 XY", "2008-04-01 | 146 | EW | 123 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"flight, marked", "EW 9 X FRA0600 0800MUC A319", "2008-04-01 | A319 | EW | 9 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"flight, a number that runs on", "LH 4567AB FRA0600", "2008-04-01 | - | LH | - | - | - | - | - | ABC"},
        {"flight, at 24:00", "LH 1 FRA 2200 2400 MUC A320", "2008-04-01 | A320 | LH | 1 | FRA | MUC | 22:00 | 00:00+1d | ABC"},
    });
}

TEST_F(EwgReaderTest, DayCodesAndHotelLines)
{
    // OFF needs a blank five columns after its start: in "Tue01 OFF   X" the code starts at column
    // 7 and column 12 is blank, while "Tue01 OFF" ends at column 9 and gives no row. SICK becomes
    // K, and U becomes URL without times, while URL itself runs 00:00 to 00:00. The hotel station
    // is read at column 6 either way, so "H1 MUC" yields "C". "H12 FRA" has no blank at column 3
    // and yields nothing.
    expectLines({
        {"GDO", "Tue01 GDO", "2008-04-01 | GDO | - | - | - | - | - | - | ABC"},
        {"OFF with a blank five columns on", "Tue01 OFF   X", "2008-04-01 | Off | - | - | - | - | - | - | ABC"},
        {"OFF that ends the line", "Tue01 OFF", ""},
        {"O_L", "Tue01 O_L", "2008-04-01 | Off | - | - | - | - | - | - | ABC"},
        {"O_TZ", "Tue01 O_TZ", "2008-04-01 | O_TZ | - | - | - | - | - | - | ABC"},
        {"K", "Tue01 K", "2008-04-01 | K | - | - | - | - | - | - | ABC"},
        {"SICK", "Tue01 SICK", "2008-04-01 | K | - | - | - | - | - | - | ABC"},
        {"KUR", "Tue01 KUR", "2008-04-01 | KUR | - | - | - | - | - | - | ABC"},
        {"U", "Tue01 U", "2008-04-01 | URL | - | - | - | - | - | - | ABC"},
        {"URL, all day", "Tue01 URL", "2008-04-01 | URL | - | - | - | - | 00:00 | 00:00 | ABC"},
        {"UUR", "Tue01 UUR", "2008-04-01 | UUR | - | - | - | - | - | - | ABC"},
        {"a pick-up time", "Tue01 Pick Up 0530", "2008-04-01 | Pick up | - | - | - | - | 05:30 | 00:00 | -"},
        {"in lower case", "Tue01 sick", ""},
        {"hotel, the station at column 6", "H1   MUC", "2008-04-01 | Stay | - | - | - | MUC | - | - | ABC"},
        {"hotel, the station at column 4", "H1 MUC", "2008-04-01 | Stay | - | - | - | C | - | - | ABC"},
        {"no hotel without a blank at column 3", "H12 FRA", ""},
    });
}

TEST_F(EwgReaderTest, AStandbyItemRefinesTheDaysStandbyRowAndAddsNone)
{
    // A whole roster: the period, the crew, a block per day of code and times, then the item lines
    // after "date H".
    const Rows rows = read({
        "Period: 01Apr08 - 30Apr08", "Roster CREW ABC",
        "Tue01", "Sby", "0500", "1700",
        "Wed02", "Sby", "0500", "1700",
        "Thu03", "FlD", "0600", "1400",
        "date H",
        "Tue01 SBS  FRA 0600 1800 FRA",
        "Wed02 SBL LHR 0600 1800 LHR", // the window from LHR is no flight line
        "Thu03 SBS FRA 0600 1800 FRA", // no standby row that day
    });
    // The standby items overwrite the code, stations and times of their day's Sby row instead of
    // adding rows. On the 3rd the day row keeps its own times and its code, upper-cased to FLD,
    // and the SBS line adds nothing.
    EXPECT_ROWS(rows, table(R"(
        2008-04-01 | SBS | - | - | FRA | FRA | 06:00 | 18:00 | ABC
        2008-04-02 | SBL | - | - | LHR | LHR | 06:00 | 18:00 | ABC
        2008-04-03 | FLD | - | - | -   | -   | 06:00 | 14:00 | ABC
    )"));
}
