// Condor Berlin lines that carry a duty of their own, day codes, hotel and
// carrier lines, and the crew lines of the legend. Rows: Datum | Typeac | Al |
// No | Dep | Dest | Off | On | Crew.
#include "airlines/cib/CibHarness.h"

using namespace quillfare;
using namespace quillfare::test;

// Each case follows the harness's day header, so every row is dated 3 March 2008. Ground duty
// codes leave the crew column -, while the simulator check with digits and the DH lines name the
// user ABC.
TEST_F(CibReaderTest, GroundDutyAndPositioningLines)
{
    // A code is cut to its first three characters, so LIMO gives LIM and "R+S AB" gives R+S, but
    // SECURITY is kept whole. In the expected rows "" and - differ: SBS alone sets both stations
    // to empty text while its times stay -. SIMU alone keeps the type's last three characters,
    // A320 giving "320 SIM", while SIMU12CK puts the whole type first.
    expectLines({
        {"an office duty: no crew", "OFC     FRA 0800 1600 FRA", "2008-03-03 | OFC | - | - | FRA | FRA | 08:00 | 16:00 | -"},
        {"LIMO keeps three letters", "LIMO    FRA 0800 0900 MUC", "2008-03-03 | LIM | - | - | FRA | MUC | 08:00 | 09:00 | -"},
        {"R+S AB keeps three", "R+S AB  FRA 0800 1600 FRA", "2008-03-03 | R+S | - | - | FRA | FRA | 08:00 | 16:00 | -"},
        {"SECURITY is kept whole, not SEC", "SECURITY FRA 0900 1700 FRA",
         "2008-03-03 | SECURITY | - | - | FRA | FRA | 09:00 | 17:00 | -"},
        {"EM followed by a letter", "EMR     FRA 0800 1600 FRA", "2008-03-03 | EMR | - | - | FRA | FRA | 08:00 | 16:00 | -"},
        {"PVA, the route packed", "PVA     FRA0800 1600FRA", "2008-03-03 | PVA | - | - | FRA | FRA | 08:00 | 16:00 | -"},
        {"a standby code alone", "SBS", R"(2008-03-03 | SBS | - | - | "" | "" | - | - | -)"},
        {"a simulator check: fixed columns, the type first", "SIMU12CK FRA 0800 1200 FRA A320",
         "2008-03-03 | A320 SIMU12CK | - | - | FRA | FRA | 08:00 | 12:00 | ABC"},
        {"a simulator duty: the type's last three characters", "SIMU    FRA 0800 1200 FRA A320",
         "2008-03-03 | 320 SIM | - | - | FRA | FRA | 08:00 | 12:00 | -"},
        {"SIM alone is no duty code", "SIM     FRA 0800 1200 FRA", ""},
        {"a positioning line", "DH LH 1234 FRA 0600 0700 MUC",
         "2008-03-03 | DH | LH | 1234 | FRA | MUC | 06:00 | 07:00 | ABC"},
        {"a mark before the route is passed over", "DH LH 1234 X FRA 0600 0700 MUC",
         "2008-03-03 | DH | LH | 1234 | FRA | MUC | 06:00 | 07:00 | ABC"},
        {"a number of five characters", "DH LH 12345 FRA 0600 0700 MUC", "2008-03-03 | DH | LH | - | - | - | - | - | ABC"},
    });
}

TEST_F(CibReaderTest, DayCodesAtTheItemColumn)
{
    // Each code stands right after the day header, at the item column. Some are stored under
    // another name: OFF as Off, SICK as KR, U1 as U, and SU with anything after it as SU. U counts
    // at the line's end or before a blank. U followed by a letter gives no row, and neither does
    // any code in lower case. A hotel line takes the station after "Hotel" as its destination and
    // Stay as its code.
    expectLines({
        {"GDO", "Mon03 GDO", "2008-03-03 | GDO | - | - | - | - | - | - | ABC"},
        {"OFF is stored Off", "Mon03 OFF", "2008-03-03 | Off | - | - | - | - | - | - | ABC"},
        {"MED", "Mon03 MED", "2008-03-03 | MED | - | - | - | - | - | - | ABC"},
        {"SICK is stored KR", "Mon03 SICK", "2008-03-03 | KR | - | - | - | - | - | - | ABC"},
        {"U at the line's end", "Mon03 U", "2008-03-03 | U | - | - | - | - | - | - | ABC"},
        {"U and a blank", "Mon03 U 2", "2008-03-03 | U | - | - | - | - | - | - | ABC"},
        {"U1 is stored U", "Mon03 U1", "2008-03-03 | U | - | - | - | - | - | - | ABC"},
        {"UUR once", "Mon03 UUR", "2008-03-03 | UUR | - | - | - | - | - | - | ABC"},
        {"URB once", "Mon03 URB", "2008-03-03 | URB | - | - | - | - | - | - | ABC"},
        {"SU and more", "Mon03 SUX", "2008-03-03 | SU | - | - | - | - | - | - | ABC"},
        {"KUR", "Mon03 KUR", "2008-03-03 | KUR | - | - | - | - | - | - | ABC"},
        {"OFM", "Mon03 OFM", "2008-03-03 | OFM | - | - | - | - | - | - | ABC"},
        {"U followed by a letter", "Mon03 UX", ""},
        {"lower case", "Mon03 off", ""},
        {"a hotel line: the station at the item column", "Hotel PMI",
         "2008-03-03 | Stay | - | - | - | PMI | - | - | ABC"},
        {"an H and blanks is skipped whole", "H   PMI", ""},
    });
}

TEST_F(CibReaderTest, CarrierLines)
{
    // Three cases share this row, because spacing inside the route and a mark before it do not
    // change what is read.
    const char* flight = "2008-03-03 | 320 | DE | 4402 | TXL | PMI | 06:10 | 07:45 | ABC";
    // Here a number of five characters is kept, unlike after DH. Blanks after it leave the type
    // and the stations as empty text. With no blank in columns 5 to 9, only the carrier is read.
    expectLines({
        {"spaced", "DE 4402 TXL 0610 0745 PMI 320", flight},
        {"packed", "DE 4402 TXL0610 0745PMI 320", flight},
        {"with a mark", "DE 4402 X TXL 0610 0745 PMI 320", flight},
        {"a number of one character", "LH 7 FRA 0600 0700 MUC 32A", "2008-03-03 | 32A | LH | 7 | FRA | MUC | 06:00 | 07:00 | ABC"},
        {"only blanks after the number", "EW 12345   ", R"(2008-03-03 | "" | EW | 12345 | "" | "" | - | - | ABC)"},
        {"no blank in columns 5 to 9", "DE 440212 TXL 0610", "2008-03-03 | - | DE | - | - | - | - | - | ABC"},
        {"Lh is no carrier", "Lh 4402 TXL 0610 0745 PMI 320", ""},
    });
}

TEST_F(CibReaderTest, CrewLinesWriteTheDayAndTheEvent)
{
    // The duty list gives each day as four lines: header, code, start and end. After the Block
    // time line come the legend's day headers, each followed by its crew lines.
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08", "Roster CREW ABC",
        "Mon03", "FlD", "0600", "1400",
        "Tue04", "Sby", "0500", "1300",
        "Wed05", "Dty", "0800", "1600",
        "Block time 20:00",
        "Wed05 DTY",
        "cockpit: CP ABC - FO O'NEIL", // a quote is a character like any other
        "PU GHI",
        "Mon03 FLD",
        "crew on event: TRI XYZ - CP ABC",
        "FO DEF",
        // A day header inside the window: it and the lines after it name the
        // crew of its own event.
        "Tue04 SBY",
        "PU JKL",
    });
    // A cockpit line loses its label and the dash between names, and the line after it joins the
    // same crew. The crew-on-event text keeps a leading blank and gathers a window of lines. The
    // Tue04 row takes the whole window, its own header words included, while Mon03 keeps only what
    // came before that header.
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | FLD | - | - | - | - | 06:00 | 14:00 | " TRI XYZ CP ABC FO DEF"
        2008-03-04 | SBY | - | - | - | - | 05:00 | 13:00 | " TRI XYZ CP ABC FO DEF Tue04 SBY PU JKL"
        2008-03-05 | DTY | - | - | - | - | 08:00 | 16:00 | CP ABC FO O'NEIL PU GHI
    )"));
}
