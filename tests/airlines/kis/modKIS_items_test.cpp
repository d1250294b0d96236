// Contact Air items line by line: the day line's simulator chain, ground
// duties, transport and office items, positioning legs and flights; the item
// lines' code block, "DH" and flight lines; day codes and hotel lines. Rows:
// Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" is Null, ""
// the empty text). Each line is read on 1 March 2009 by the user ABC.
#include "airlines/kis/KisHarness.h"

using namespace quillfare;
using namespace quillfare::test;

// On a day line the item follows the day header. A trailing type such as AT72 is put in front of
// simulator subjects. HHMM times come out as HH:MM.
TEST_F(KisReaderTest, DayLineSimulatorAndGroundDutyItems)
{
    // MISS gives "AT72 SIM" with Null crew, while SIM CK and TRE keep the user's crew. LAND FRA
    // reads its times where the station stands, giving a Null Off and an On of 02:00. MW and ZUG
    // turn 2400 into 00:00.
    expectLines({
        {"SIM CK at the item column 7", "Sun01 SIM 1 CK FRA 0800 1200 AT72",
         "2009-03-01 | AT72 SIM 1 CK | - | - | FRA | - | 08:00 | 12:00 | ABC"},
        {"SIM TRE from column 9", "Sun01   SIM   TRE FRA 0800 1200 AT72",
         "2009-03-01 | AT72 SIM   TRE | - | - | FRA | - | 08:00 | 12:00 | ABC"},
        {"MISS on a day line", "Sun01   MISS CK FRA 0800 1200 AT72",
         "2009-03-01 | AT72 SIM | - | - | FRA | - | 08:00 | 12:00 | -"},
        {"AIX", "Sun01   AIX FRA 0800 1600", "2009-03-01 | AIX | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"LAND 01", "Sun01 LAND 01 0800 1600", "2009-03-01 | LAND | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"LAND FRA: the times read where the station stands", "Sun01 LAND FRA 0800 1600",
         "2009-03-01 | LAND | - | - | \"\" | \"\" | - | 02:00 | -"},
        {"BURL: its own row alone", "Sun01 BURL 01 0800 1600",
         "2009-03-01 | BURL | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"SURL: its ground-duty row alone", "Sun01 SURL", "2009-03-01 | SURL | - | - | \"\" | \"\" | - | - | -"},
        {"F.V.D.", "Sun01 F.V.D. X 0800 1600", "2009-03-01 | F.V.D. | - | - | PLI | \"\" | 08:00 | 16:00 | -"},
        {"LHR-CF: the station twelve characters on, no flight", "Sun01 LHR-CF 123456 DUS 0900 1700",
         "2009-03-01 | LHR-CF | - | - | DUS | \"\" | 09:00 | 17:00 | -"},
        {"MW at 24:00", "Sun01 MW DUS 1200 2400 CGN", "2009-03-01 | MW | - | - | DUS | CGN | 12:00 | 00:00 | -"},
        {"ZUG at 24:00", "Sun01 ZUG CGN 0715 2400 FRA", "2009-03-01 | ZUG | - | - | CGN | FRA | 07:15 | 00:00 | -"},
        {"ACFTX", "Sun01 ACFTX 0600 0800", "2009-03-01 | ACFTX | - | - | \"\" | \"\" | 06:00 | 08:00 | -"},
    });
}

// Flight numbers are padded to three digits (5 gives 005, 12 gives 012), while a DH on a day line
// keeps 5 as printed. An X after the number is passed over. The OS line yields no row at all.
TEST_F(KisReaderTest, DayLinePositioningAndFlights)
{
    expectLines({
        {"DH from LHR: no flight from the route", "Sun01 DH LH 123 LHR 0630 0740 HAM",
         "2009-03-01 | DH | LH | 123 | LHR | HAM | 06:30 | 07:40 | ABC"},
        {"DH: a short number as printed", "Sun01 DH LH 5 FRA 0630 0740 HAM",
         "2009-03-01 | DH | LH | 5 | FRA | HAM | 06:30 | 07:40 | ABC"},
        {"a one-character number", "Sun01 LH 5 STR 0615 0720 DRS AT7",
         "2009-03-01 | AT7 | LH | 005 | STR | DRS | 06:15 | 07:20 | ABC"},
        {"a two-character number", "Sun01 3T 12 STR 0615 0720 DRS AT7",
         "2009-03-01 | AT7 | 3T | 012 | STR | DRS | 06:15 | 07:20 | ABC"},
        {"marked, form 1: from the route text", "Sun01 LH 7 X STR 0615 0720 DRS AT7",
         "2009-03-01 | AT7 | LH | 007 | STR | DRS | 06:15 | 07:20 | ABC"},
        {"marked, form 2: in place", "Sun01 LH 42 X STR 0615 0720 DRS AT7",
         "2009-03-01 | AT7 | LH | 042 | STR | DRS | 06:15 | 07:20 | ABC"},
        {"the number directly after the carrier", "Sun01 LH123 STR 0615 0720 DRS AT7",
         "2009-03-01 | AT7 | LH | 023 | STR | DRS | 06:15 | 07:20 | ABC"},
        {"another carrier", "Sun01 OS 123 STR 0615 0720 DRS AT7", ""},
    });
}

// Without a day header, each item line takes 1 March, the period's first day, and the user's crew
// ABC. A four-character type AT72 is cut to AT7 for flights but kept whole in simulator subjects.
// A station glued to its time, as in "STR0615", is still read. BUR gives no row.
TEST_F(KisReaderTest, ItemLines)
{
    expectLines({
        {"MISS", "MISS      FRA 0800 1200 AT72", "2009-03-01 | AT72 SIM | - | - | FRA | \"\" | 08:00 | 12:00 | ABC"},
        {"MISS TRE", "MISS  TRE FRA 0800 1200 AT72",
         "2009-03-01 | AT72 MISS  TRE | - | - | FRA | \"\" | 08:00 | 12:00 | ABC"},
        {"SIM CK", "SIM   CK FRA 0800 1200 HAM AT72",
         "2009-03-01 | AT72 SIM   CK | - | - | FRA | HAM | 08:00 | 12:00 | ABC"},
        {"AIX", "AIX      FRA 0800 1600 FRA", "2009-03-01 | AIX | - | - | FRA | FRA | 08:00 | 16:00 | ABC"},
        {"a code after blanks", "  SBFX   FRA 0800 1600 MUC", "2009-03-01 | SBFX | - | - | FRA | MUC | 08:00 | 16:00 | ABC"},
        {"F.V.D.: the times at the end", "F.V.D.    0800 1600",
         "2009-03-01 | F.V.D. | - | - | PLI | \"\" | 08:00 | 16:00 | ABC"},
        {"LHR-CF: no flight of carrier LH", "LHR-CF    DUS 0900 1700",
         "2009-03-01 | LHR-CF | - | - | DUS | \"\" | 09:00 | 17:00 | ABC"},
        {"BUR is no item-line code", "BUR      FRA 0800 1600 FRA", ""},
        {"DH, a one-character number padded", "DH LH 5 FRA 0630 0740 HAM",
         "2009-03-01 | DH | LH | 005 | FRA | HAM | 06:30 | 07:40 | ABC"},
        {"DH, marked", "DH 3T 123 X FRA 0630 0740 HAM", "2009-03-01 | DH | 3T | 123 | FRA | HAM | 06:30 | 07:40 | ABC"},
        {"flight, a one-character number", "LH 5 STR 0615 0720 DRS AT7",
         "2009-03-01 | AT7 | LH | 005 | STR | DRS | 06:15 | 07:20 | ABC"},
        {"flight, a two-character number", "3T 12 STR0615 0720DRS AT7",
         "2009-03-01 | AT7 | 3T | 012 | STR | DRS | 06:15 | 07:20 | ABC"},
        {"flight, marked", "LX 512 X STR 0615 0720 DRS AT72",
         "2009-03-01 | AT7 | LX | 512 | STR | DRS | 06:15 | 07:20 | ABC"},
    });
}

// OFF is stored as "Off", and any line beginning with X becomes X. K counts only at the end of the
// line, and SICK is stored as K. K and KUR rows leave Dep and Dest Null, where OFF and X have
// empty text. The hotel key H12 is kept as H1.
TEST_F(KisReaderTest, DayCodesAndHotelLines)
{
    expectLines({
        {"OFF", "Sun01 OFF", "2009-03-01 | Off | - | - | \"\" | \"\" | - | - | ABC"},
        {"X, whatever follows", "Sun01 Xmas", "2009-03-01 | X | - | - | \"\" | \"\" | - | - | ABC"},
        {"K at the end of the line", "Sun01 K", "2009-03-01 | K | - | - | - | - | - | - | ABC"},
        {"K with more after it", "Sun01 K X", ""},
        {"SICK", "Sun01 SICK", "2009-03-01 | K | - | - | - | - | - | - | ABC"},
        {"KUR", "Sun01 KUR", "2009-03-01 | KUR | - | - | - | - | - | - | ABC"},
        {"a hotel key of two digits", "H12  CGN", "2009-03-01 | Stay | - | - | H1 | CGN | - | - | ABC"},
        {"a hotel at XRY: no day code from the station", "H1   XRY",
         "2009-03-01 | Stay | - | - | H1 | XRY | - | - | ABC"},
    });
}

// An SBS line on a day that has a Sby row replaces that row's code and times: SBY 05:00 to 17:00
// becomes SBS 06:00 to 18:00. On 2 March there is no standby row, so FLD stays as read and no row
// is added.
TEST_F(KisReaderTest, AStandbyItemRefinesTheTimesOfTheDaysStandbyRow)
{
    const Rows rows = read({
        "Period: 01Mar09 - 31Mar09", "Roster CREW ABC",
        "Sun01", "Sby", "0500", "1700",
        "Mon02", "FlD", "0600", "1400",
        "date H",
        "Sun01 SBS FRA 0600 1800 FRA",
        "Mon02 SBS FRA 0600 1800 FRA", // no standby row that day
    });
    EXPECT_ROWS(rows, table(R"(
        2009-03-01 | SBS | - | - | - | - | 06:00 | 18:00 | ABC
        2009-03-02 | FLD | - | - | - | - | 06:00 | 14:00 | ABC
    )"));
}

// Crew lines after "crew on event:" gather into a block, which is written to its day when the next
// day line comes. A new "crew on event:" starts the block afresh. The unknown line LCK drops the
// block, so 2 March keeps ABC.
TEST_F(KisReaderTest, EventBlocksAreWrittenToTheirDayUnlessALineWasSkipped)
{
    const Rows rows = read({
        "Period: 01Mar09 - 31Mar09", "Roster CREW ABC", "date H",
        "Sun01 OFF", "Mon02 OFF", "Tue03 OFF",
        "Flight time 10:00",
        "Sun01 OFF",
        "crew on event: TRI XXX", // replaced by the next block, which counts afresh
        "FO YYY",
        "crew on event: TRE AAA - CP BBB",
        "FO CCC",
        "Mon02 OFF",              // writes the block to 1 March
        "crew on event: CP DDD",
        "LCK",                    // skipped: the block is dropped
        "FO EEE",
        "",
        "Tue03 OFF",
        "cockpit: CP FFF",
        "cabin:   PU GGG",
        "FA HHH",
    });
    // "TRE AAA - CP BBB" plus "FO CCC" loses its dash and becomes "TRE AAA CP BBB FO CCC". The
    // cockpit and cabin parts are joined with ", ".
    EXPECT_ROWS(rows, table(R"(
        2009-03-01 | Off | - | - | "" | "" | - | - | TRE AAA CP BBB FO CCC
        2009-03-02 | Off | - | - | "" | "" | - | - | ABC
        2009-03-03 | Off | - | - | "" | "" | - | - | CP FFF, PU GGG FA HHH
    )"));
}
