// The Augsburg Airways items of day lines and the lines after them, each
// line read after a Period line of March 2007, the user's CREW line, "date H"
// and the day line of Monday 5 March. Rows: Datum | Typeac | Al | No | Dep |
// Dest | Off | On | Crew ("-" is Null, "" the empty text).
#include "airlines/aub/AubHarness.h"

using namespace quillfare;
using namespace quillfare::test;

// Each case's line is read after the Period, CREW, "date H" and Mon05 lines of the harness, so
// every row is dated 5 March with crew ABC unless the case says otherwise.
TEST_F(AubReaderTest, FlightItemsOfADayLine)
{
    // Flight numbers of one or two digits are padded to three (7 to 007, 12 to 012), while four
    // and five digits stay as printed. Six digits keep the carrier but leave type, number, route
    // and times Null. A one-letter mark after the number is skipped. With no blank, "IQ1234" loses
    // its first digit and gives 234. A number with nothing after it gives empty type and stations.
    // The empty expectation for lower-case "iq" means no row.
    expectLines({
        {"plain, a one-digit number padded", "Mon05 IQ 7 MUC0645 0750FRA DH4",
         "2007-03-05 | DH4 | IQ | 007 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"the same route with blanks", "Mon05 IQ 7 MUC 0645 0750 FRA DH4",
         "2007-03-05 | DH4 | IQ | 007 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"two digits padded", "Mon05 LH 12 MUC0645 0750FRA DH4",
         "2007-03-05 | DH4 | LH | 012 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"four digits as printed", "Mon05 IQ 4711 MUC0645 0750FRA DH4",
         "2007-03-05 | DH4 | IQ | 4711 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"five digits kept whole", "Mon05 IQ 12345 MUC0645 0750FRA DH4",
         "2007-03-05 | DH4 | IQ | 12345 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"one digit, a mark: shifted", "Mon05 IQ 7 A MUC0645 0750FRA DH4",
         "2007-03-05 | DH4 | IQ | 007 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"three digits, a mark: spaced, read in place", "Mon05 IQ 123 A MUC 0645 0750 FRA DH4",
         "2007-03-05 | DH4 | IQ | 123 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"no blank before the number", "Mon05 IQ1234 MUC0645 0750FRA DH4",
         "2007-03-05 | DH4 | IQ | 234 | MUC | FRA | 06:45 | 07:50 | ABC"},
        {"six digits: no number, no route", "Mon05 IQ 123456 MUC0645 0750FRA DH4",
         "2007-03-05 | - | IQ | - | - | - | - | - | ABC"},
        {"a number and nothing after it", "Mon05 IQ 7 ",
         "2007-03-05 | \"\" | IQ | 007 | \"\" | \"\" | - | - | ABC"},
        {"lower case is no carrier", "Mon05 iq 7 MUC0645 0750FRA DH4", ""},
    });
}

// Flight lines with no day prefix belong to the open day, 5 March.
TEST_F(AubReaderTest, FlightLines)
{
    // The padding and six-digit rules match those of day lines. A four-character type such as
    // "DH4X" keeps its first three characters.
    expectLines({
        {"plain", "IQ 7 MUC0645 0750BRE DH4", "2007-03-05 | DH4 | IQ | 007 | MUC | BRE | 06:45 | 07:50 | ABC"},
        {"two digits padded", "LH 12 MUC0645 0750BRE DH4",
         "2007-03-05 | DH4 | LH | 012 | MUC | BRE | 06:45 | 07:50 | ABC"},
        {"three digits", "IQ 123 MUC 0645 0750 BRE DH4",
         "2007-03-05 | DH4 | IQ | 123 | MUC | BRE | 06:45 | 07:50 | ABC"},
        {"five digits kept whole", "IQ 12345 MUC0645 0750BRE DH4",
         "2007-03-05 | DH4 | IQ | 12345 | MUC | BRE | 06:45 | 07:50 | ABC"},
        {"a mark: shifted", "LH 1234 A MUC0645 0750BRE DH4",
         "2007-03-05 | DH4 | LH | 1234 | MUC | BRE | 06:45 | 07:50 | ABC"},
        {"a four-character type keeps three", "IQ 7 MUC0645 0750BRE DH4X",
         "2007-03-05 | DH4 | IQ | 007 | MUC | BRE | 06:45 | 07:50 | ABC"},
        {"six digits: no number", "IQ 123456 MUC0645 0750BRE DH4", "2007-03-05 | - | IQ | - | - | - | - | - | ABC"},
        {"no blank before the number", "IQ1234 MUC0645 0750BRE DH4",
         "2007-03-05 | DH4 | IQ | 234 | MUC | BRE | 06:45 | 07:50 | ABC"},
    });
}

TEST_F(AubReaderTest, SimulatorPositioningAndPcItems)
{
    // Simulator rows put the type from the line's end before "SIM" and the check code, with the
    // blanks as printed. "TRE" counts only from column 9 on, so the same item at column 7 gives no
    // row. "CK" is read wherever it stands. SIMCBT runs 00:00 to 00:00, and like a plain SIM its
    // crew is Null. A positioning item keeps "7" unpadded, and five digits leave it with no
    // number, route or times.
    expectLines({
        {"\"TRE\" read from column 9 on", placed({{1, "Mon05"}, {10, "SIM   TRE MUC 0800 1200 A320"}}),
         "2007-03-05 | A320 SIM   TRE | - | - | MUC | - | 08:00 | 12:00 | ABC"},
        {"\"TRE\" of an item at column 7 is not seen", "Mon05 SIM   TRE MUC 0800 1200 A320", ""},
        {"\"CK\" is read at the item", "Mon05 SIM   CK MUC 0800 1200 A320",
         "2007-03-05 | A320 SIM   CK | - | - | MUC | - | 08:00 | 12:00 | ABC"},
        {"SIMCBT: a whole day", placed({{1, "Mon05"}, {9, "SIMCBT MUC"}}),
         "2007-03-05 | SIMCBT | - | - | MUC | - | 00:00 | 00:00 | -"},
        {"a plain SIM", placed({{1, "Mon05"}, {9, "SIM xyz MUC 0800 1200 A320"}}),
         "2007-03-05 | A320 SIM | - | - | MUC | - | 08:00 | 12:00 | -"},
        {"positioning", "Mon05 DH LH 7 FRA 0800 0900 MUC",
         "2007-03-05 | DH | LH | 7 | FRA | MUC | 08:00 | 09:00 | ABC"},
        {"positioning, five digits: no number", "Mon05 DH LH 12345 FRA 0800 0900 MUC",
         "2007-03-05 | DH | LH | - | - | - | - | - | ABC"},
        {"PC at column 7", "Mon05 PC FRA 0800 1000 FRA",
         "2007-03-05 | PC | - | - | FRA | FRA | 08:00 | 10:00 | ABC"},
        // Only its second letter stands before the route: every field one further.
        {"PC at column 6", "Mon05PC FRA 0800 1000 FRA",
         "2007-03-05 | PC | - | - | RA0 | RA | 08:01+3d | - | ABC"},
    });
}

// These codes have fixed-width fields before their times, so the code's length decides where the
// times are read.
TEST_F(AubReaderTest, TimedCodesOfADayLine)
{
    // TK is followed by three characters and DO by four, then the two times. FDL puts the station
    // right after the code, or one character later when the line is 20 characters long. "PVR" is
    // stored as PV. CRM without times keeps its code with Null times. Crew is Null for all these,
    // but VH, a whole day, gets ABC and Null fields. Lower-case "tk" gives no row.
    expectLines({
        {"TK: three characters, then the times", "Mon05 TK xyz 0800 1600",
         "2007-03-05 | TK | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"DO: four characters", "Mon05 DO xyzw 0800 1600",
         "2007-03-05 | DO | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"FDL, 19 characters: the station after the code", "Mon05 FDL MUC 0800 1600",
         "2007-03-05 | FDL | - | - | MUC | \"\" | 08:00 | 16:00 | -"},
        {"FDL, 20 characters: one more before the station", "Mon05 FDL X MUC 0800 1600",
         "2007-03-05 | FDL | - | - | MUC | \"\" | 08:00 | 16:00 | -"},
        {"PV", "Mon05 PV xyz 0800 1600", "2007-03-05 | PV | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"PV with R", "Mon05 PVR xyz 0800 1600", "2007-03-05 | PV | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"Büro", "Mon05 Büro xyz 0800 1600", "2007-03-05 | Büro | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"no times: the code still stored", "Mon05 CRM", "2007-03-05 | CRM | - | - | \"\" | \"\" | - | - | -"},
        {"VH: a whole day", "Mon05 VH", "2007-03-05 | VH | - | - | - | - | - | - | ABC"},
        {"lower case is no code", "Mon05 tk xyz 0800 1600", ""},
    });
}

// Code lines stand without a day prefix, after the harness's Mon05 line, and name a code, its
// route and its times.
TEST_F(AubReaderTest, CodeAndPositioningLines)
{
    // BUS and TAXI rows take the stations and times of the line, and a lone "R" marker before the
    // station is skipped. SIM with CK or TRE builds the same type text as on day lines; without a
    // destination Dest is empty. On a DH line "DLH123" splits into carrier DLH and number 123, and
    // a one-digit number is padded to 005. Five digits leave number, route and times Null.
    expectLines({
        {"a code line", "BUS      MUC 0800 0845 FRA", "2007-03-05 | BUS | - | - | MUC | FRA | 08:00 | 08:45 | ABC"},
        {"the marker R", "TAXI     R MUC 0600 0630 FRA",
         "2007-03-05 | TAXI | - | - | MUC | FRA | 06:00 | 06:30 | ABC"},
        {"a station beginning with R is taken as the marker", "BUS      RIX 0800 0845 FRA",
         "2007-03-05 | BUS | - | - | X 0 | RA | 08:00+3d | - | ABC"},
        {"SIM CK", "SIM   CK MUC 0800 1200 MUC A320",
         "2007-03-05 | A320 SIM   CK | - | - | MUC | MUC | 08:00 | 12:00 | ABC"},
        {"SIM TRE", "SIM   TRE MUC 0800 1200 A320",
         "2007-03-05 | A320 SIM   TRE | - | - | MUC | \"\" | 08:00 | 12:00 | ABC"},
        {"DH, a three-letter carrier", "DH DLH123 MUC 0800 0900 FRA",
         "2007-03-05 | DH | DLH | 123 | MUC | FRA | 08:00 | 09:00 | ABC"},
        {"DH, one digit padded", "DH LH 5 MUC 0800 0900 FRA",
         "2007-03-05 | DH | LH | 005 | MUC | FRA | 08:00 | 09:00 | ABC"},
        {"DH, a marker", "DH LH 123 R MUC 0800 0900 FRA",
         "2007-03-05 | DH | LH | 123 | MUC | FRA | 08:00 | 09:00 | ABC"},
        {"DH, five digits: no number", "DH LH 12345 MUC 0800 0900 FRA",
         "2007-03-05 | DH | LH | - | - | - | - | - | ABC"},
        {"lower case is no code", "bus      MUC 0800 0845 FRA", ""},
    });
}

// Some codes are renamed on storage, and some three-letter words count as stations or routes
// rather than codes, depending on the line they stand in.
TEST_F(AubReaderTest, DayCodesAndStationsAreTold)
{
    // OFF and NOFF are stored as "Off", SICK as "KR", and an indented URL keeps its own code. KRK
    // is read as a station on a flight or hotel line. A positioning route from PER stays a route
    // and is not taken as a code line.
    expectLines({
        {"OFF", "Mon05 OFF", "2007-03-05 | Off | - | - | - | - | - | - | ABC"},
        {"NOFF", "Mon05   NOFF", "2007-03-05 | Off | - | - | - | - | - | - | ABC"},
        {"SICK", "Mon05 SICK", "2007-03-05 | KR | - | - | - | - | - | - | ABC"},
        {"an indented line", "       URL", "2007-03-05 | URL | - | - | - | - | - | - | ABC"},
        {"KRK on a flight line is a station", "IQ 7 KRK0645 0750FRA DH4",
         "2007-03-05 | DH4 | IQ | 007 | KRK | FRA | 06:45 | 07:50 | ABC"},
        {"KRK on a hotel line is a station", "H1   KRK", "2007-03-05 | Stay | - | - | H1 | KRK | - | - | ABC"},
        {"a positioning route from PER is no code line", "Mon05 DH LH 7 PER 0800 0900 MUC",
         "2007-03-05 | DH | LH | 7 | PER | MUC | 08:00 | 09:00 | ABC"},
    });
}

// Standby items of the day list rewrite the grid's Sby rows of the same day, in order: type, times
// and crew come from the item, while Dep and Dest stay Null.
TEST_F(AubReaderTest, StandbyCodesRefineTheDaysStandbyRows)
{
    const QStringList head{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC"};
    // The grid lines come before "date H" and the day-list lines after it, so the grid's rows
    // exist before any standby item is read.
    auto standby = [&](const QStringList& grid, const QStringList& list) {
        return read(head + grid + QStringList{"date H"} + list);
    };
    // One standby row: refined; a second item finds none and adds nothing.
    EXPECT_ROWS(standby({"Mon05", "Sby", "0600", "1400"}, {"Mon05 SB1 MUC 0500 1300 MUC", "Mon05 SB2 MUC 0700 1500"}),
                table("2007-03-05 | SB1 | - | - | - | - | 05:00 | 13:00 | ABC"));
    // Two standby rows, two items: one each.
    EXPECT_ROWS(standby({"Mon05", "Sby", "0600", "1400", "Mon05", "Sby", "1500", "2000"},
                        {"Mon05 SB1 MUC 0500 1300 MUC", "Mon05 SB2 MUC 1600 2100"}),
                table(R"(
                    2007-03-05 | SB1 | - | - | - | - | 05:00 | 13:00 | ABC
                    2007-03-05 | SB2 | - | - | - | - | 16:00 | 21:00 | ABC
                )"));
    // No standby row: nothing.
    EXPECT_ROWS(standby({}, {"Mon05 SB1 MUC 0500 1300 MUC"}), Rows{});
}
