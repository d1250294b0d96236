// LTU's items: day-line items, flight, positioning and duty code lines, day
// and standby codes, each line read after a Period line of March 2007, the
// user's CREW line, "date H" and the hotel-list day line of Monday 5 March.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" is Null,
// "" the empty text).
#include "airlines/ltu/LtuPdfHarness.h"

using namespace quillfare;
using namespace quillfare::test;

// Checks the items that the LTU printout reader builds from single lines: flight items on a day
// line, flight lines, positioning legs, simulator and ground duties, duty code lines and day
// codes. Each of these goes through expectLines as a description, an input line and the one row
// expected, and an empty expectation means no row. Later tests feed whole line lists through
// read(): a standby code that refines an earlier Sby row, hotel stays that take the text of their
// legend entry, a limit of twenty stays for each entry, and crew lines that name the crew of the
// legend day's flight.
TEST_F(LtuPdfReaderTest, FlightItemsOfADayLine)
{
    // Numbers shorter than three digits are padded with zeros. The fields after the number are
    // taken at fixed offsets, so any layout change shifts them. With two blanks after the route
    // start, the type becomes " A32" and the times 01:04 and 01:30. With colons in the times, the
    // destination becomes "30P", the type becomes "MI" and the unreadable times stay Null.
    expectLines({
        {"four digits, plain", "Mon05 LT 1234 DUS 0600 0830 PMI A332",
         "2007-03-05 | A332 | LT | 1234 | DUS | PMI | 06:00 | 08:30 | ABC"},
        {"two digits padded, blanks anywhere in the route", "Mon05 LT 12 FRA  0710   0920 PMI A320",
         "2007-03-05 | A320 | LT | 012 | FRA | PMI | 07:10 | 09:20 | ABC"},
        {"three digits padded", "Mon05 AB 7 DUS 0600 0830 PMI A332",
         "2007-03-05 | A332 | AB | 007 | DUS | PMI | 06:00 | 08:30 | ABC"},
        {"one digit, a mark: packed with it", "Mon05 OS 5 X VIE 1200 1330 FRA A321",
         "2007-03-05 | A321 | OS | 005 | VIE | FRA | 12:00 | 13:30 | ABC"},
        {"two digits, a mark: in place", "Mon05 LT 12 X DUS 0600 0830 PMI A332",
         "2007-03-05 | A332 | LT | 012 | DUS | PMI | 06:00 | 08:30 | ABC"},
        {"four digits, a mark: in place", "Mon05 AB 7012 X TXL 0645 0900 AYT A320 H1",
         "2007-03-05 | A320 | AB | 7012 | TXL | AYT | 06:45 | 09:00 | ABC"},
        {"five digits, a mark: in place", "Mon05 AB 70123 X TXL 0645 0900 AYT A320",
         "2007-03-05 | A320 | AB | 70123 | TXL | AYT | 06:45 | 09:00 | ABC"},
        {"a mark and two blanks: the in-place read needs single blanks", "Mon05 AB 7012 X TXL  0645 0900 AYT A320",
         "2007-03-05 | \" A32\" | AB | 7012 | TXL | \" AY\" | 01:04 | 01:30 | ABC"},
        {"a three-character type takes the next character", "Mon05 LT 123 DUS 2310 0150 LPA 757 H2",
         "2007-03-05 | 757H | LT | 123 | DUS | LPA | 23:10 | 01:50 | ABC"},
        {"six digits: no number", "Mon05 LT 123456 DUS 0600 0830 PMI A332",
         "2007-03-05 | - | LT | - | - | - | - | - | ABC"},
        {"the number ends the line", "Mon05 LT 77", "2007-03-05 | - | LT | - | - | - | - | - | ABC"},
        {"blanks only after the number", "Mon05 LT 1234   ",
         "2007-03-05 | \"\" | LT | 1234 | \"\" | \"\" | - | - | ABC"},
        {"colons in the times", "Mon05 LT 1 DUS 06:00 08:30 PMI",
         "2007-03-05 | MI | LT | 001 | DUS | 30P | - | - | ABC"},
        {"lower case is no carrier", "Mon05 lt 1234 DUS 0600 0830 PMI A332", ""},
        {"a flight from PVG is no ground duty", "Mon05 LT 1234 PVG 0600 0830 DUS A332",
         "2007-03-05 | A332 | LT | 1234 | PVG | DUS | 06:00 | 08:30 | ABC"},
    });
}

TEST_F(LtuPdfReaderTest, FlightLines)
{
    // On a line without a day, only one- and two-digit numbers are padded; three and five
    // characters stay as printed, and a mark after the number is always dropped. The character in
    // column 3 is skipped, so "LTX123" still gives carrier LT and number 123, and a lower-case
    // carrier gives no row.
    expectLines({
        {"four digits", "LT 1234 DUS 0615 0850 PMI 321", "2007-03-05 | 321 | LT | 1234 | DUS | PMI | 06:15 | 08:50 | ABC"},
        {"one digit padded", "OS 7 VIE 1000 1130 DUS A320", "2007-03-05 | A320 | OS | 007 | VIE | DUS | 10:00 | 11:30 | ABC"},
        {"two digits padded", "AB 42 TXL 0700 0820 DUS 737", "2007-03-05 | 737 | AB | 042 | TXL | DUS | 07:00 | 08:20 | ABC"},
        {"three digits as printed", "LT 123 DUS 0615 0850 PMI 321",
         "2007-03-05 | 321 | LT | 123 | DUS | PMI | 06:15 | 08:50 | ABC"},
        {"five characters", "LT 1234A DUS 0615 0850 PMI 321",
         "2007-03-05 | 321 | LT | 1234A | DUS | PMI | 06:15 | 08:50 | ABC"},
        {"a mark, always packed", "LT 1234 X DUS 0615 0850 PMI A321",
         "2007-03-05 | A321 | LT | 1234 | DUS | PMI | 06:15 | 08:50 | ABC"},
        {"text after the type joins it", "LT 1234 DUS 0615 0850 PMI 321 C",
         "2007-03-05 | 321C | LT | 1234 | DUS | PMI | 06:15 | 08:50 | ABC"},
        {"column 3 is not read", "LTX123 DUS 0615 0850 PMI 321",
         "2007-03-05 | 321 | LT | 123 | DUS | PMI | 06:15 | 08:50 | ABC"},
        {"nothing after the number", "LT 1234", "2007-03-05 | - | LT | - | - | - | - | - | ABC"},
        {"lower case is no flight line", "lt 1234 DUS 0615 0850 PMI 321", ""},
        // A carrier, a blank and a number in columns 4-5 is no day line:
        // the station is no ground duty, "KRK" no sickness.
        {"a short number before PVG", "LT 12 PVG 0600 0830 DUS A332",
         "2007-03-05 | A332 | LT | 012 | PVG | DUS | 06:00 | 08:30 | ABC"},
        {"a short number before KRK", "LT 12   KRK 0600 0830 DUS A332",
         "2007-03-05 | A332 | LT | 012 | KRK | DUS | 06:00 | 08:30 | ABC"},
    });
}

TEST_F(LtuPdfReaderTest, PositioningLegs)
{
    // A positioning item on a day line keeps its number as printed (7 stays 7), while a
    // positioning line pads it to 007. Times past midnight are stored as printed, 23:50 to 02:10,
    // and a five-digit number leaves the number and the route Null.
    expectLines({
        {"a day line's item keeps its number", "Mon05 DH LT 7 FRA 0600 0800 MUC",
         "2007-03-05 | DH | LT | 7 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"a day line's item, four digits", "Mon05 DH LT 1234 FRA 0600 0800 MUC",
         "2007-03-05 | DH | LT | 1234 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"a line's number padded", "DH LT 7 FRA 0600 0800 MUC",
         "2007-03-05 | DH | LT | 007 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"a line's marked route", "DH LT 7 X FRA 0600 0800 MUC",
         "2007-03-05 | DH | LT | 007 | FRA | MUC | 06:00 | 08:00 | ABC"},
        {"over midnight, as printed", "DH AB 12 PMI 2350 0210 DUS",
         "2007-03-05 | DH | AB | 012 | PMI | DUS | 23:50 | 02:10 | ABC"},
        {"five digits: no number", "DH LT 12345 FRA 0600 0800 MUC", "2007-03-05 | DH | LT | - | - | - | - | - | ABC"},
        // The route begins with a duty code: still one leg.
        {"a route from PER", "DH LT 12 PER 0600 0800 SYD",
         "2007-03-05 | DH | LT | 012 | PER | SYD | 06:00 | 08:00 | ABC"},
        {"a day line's route from PER", "Mon05 DH LT 12 PER 0600 0800 SYD",
         "2007-03-05 | DH | LT | 12 | PER | SYD | 06:00 | 08:00 | ABC"},
    });
}

TEST_F(LtuPdfReaderTest, SimulatorItemsAndTimedGroundDutiesOfADayLine)
{
    // With CK or TRE, the text from SIM up to and including the qualifier goes behind the aircraft
    // type into Typeac, and the crew is filled. A plain SIM keeps only "SIM" and leaves Crew Null,
    // as the ground duties do. SIMCBT is a whole day, 00:00 to 00:00. OFC accepts blanks inside
    // its times, so "08 00" still gives 08:00.
    expectLines({
        {"SIM with CK", "Mon05 SIM   CK DUS 0800 1200 A330",
         "2007-03-05 | A330 SIM   CK | - | - | DUS | - | 08:00 | 12:00 | ABC"},
        {"SIM with TRE from column 9", placed({{1, "Mon05"}, {9, "SIM   TRE DUS 0800 1200 A330"}}),
         "2007-03-05 | A330 SIM   TRE | - | - | DUS | - | 08:00 | 12:00 | ABC"},
        {"SIMCBT: a whole day", placed({{1, "Mon05"}, {9, "SIMCBT DUS"}}),
         "2007-03-05 | SIMCBT | - | - | DUS | - | 00:00 | 00:00 | -"},
        {"a plain SIM", placed({{1, "Mon05"}, {9, "SIM xyz DUS 0800 1200 A330"}}),
         "2007-03-05 | A330 SIM | - | - | DUS | - | 08:00 | 12:00 | -"},
        {"OFC", "Mon05 OFC xyz 0800 1600", "2007-03-05 | OFC | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"OFC with blanks between its parts", "Mon05 OFC  x y z  08 00  1600",
         "2007-03-05 | OFC | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        {"Büro", "Mon05 Büro xyz 0800 1600", "2007-03-05 | Büro | - | - | \"\" | \"\" | 08:00 | 16:00 | -"},
        // PVA is read as PV: the times lie one column further than PV's.
        {"PVA read as PV", "Mon05 PVA xyz 0800 1600", "2007-03-05 | PV | - | - | \"\" | \"\" | - | 02:00 | -"},
        {"no times", "Mon05 CWO", "2007-03-05 | CWO | - | - | \"\" | \"\" | - | - | -"},
        {"lower case", "Mon05 ofc xyz 0800 1600", ""},
    });
}

TEST_F(LtuPdfReaderTest, DutyCodeLines)
{
    // A duty code line keeps the columns between SIM and the station as printed, "A330 SIM   CK".
    // A SIMCBT line is read as a SIM line with no aircraft, which leaves " SIM" with a leading
    // blank. A station after the times fills Dest; without one, Dest is the empty text.
    expectLines({
        {"a bus", "BUS      DUS 0800 0900 CGN", "2007-03-05 | BUS | - | - | DUS | CGN | 08:00 | 09:00 | ABC"},
        {"SIM CK", "SIM   CK DUS 0800 1200 DUS A330",
         "2007-03-05 | A330 SIM   CK | - | - | DUS | DUS | 08:00 | 12:00 | ABC"},
        {"SIM TRE", "SIM   TRE DUS 0800 1200 A330",
         "2007-03-05 | A330 SIM   TRE | - | - | DUS | \"\" | 08:00 | 12:00 | ABC"},
        {"a plain SIM", "SIM      DUS 0800 1200 A330", "2007-03-05 | A330 SIM | - | - | DUS | \"\" | 08:00 | 12:00 | ABC"},
        {"a SIMCBT line is a SIM line", "SIMCBT   DUS 0800 1200",
         "2007-03-05 | \" SIM\" | - | - | DUS | \"\" | 08:00 | 12:00 | ABC"},
        {"CARLSWARD alone", "CARLSWARD", "2007-03-05 | CARLSWARD | - | - | \"\" | \"\" | - | - | ABC"},
        {"PVA keeps its code", "PVA      FRA 0800 1600 FRA", "2007-03-05 | PVA | - | - | FRA | FRA | 08:00 | 16:00 | ABC"},
        {"the duty word Sim is no code", "Sim      FRA 0800 1600 FRA", ""},
    });
}

// After "date H" a day line dates its items: "Tue06 OFF" is the 6th's.
TEST_F(LtuPdfReaderTest, DayCodes)
{
    // Indented text without a day keeps the header's date, the 5th. A code counts only as the
    // first item and in upper case. SICK becomes KR and any word starting with SU becomes SU, both
    // with Null stations, while OFF, NOFF and GDO get empty stations and NOFF is stored as Off.
    expectLines({
        {"OFF: empty stations", "Tue06 OFF", "2007-03-06 | Off | - | - | \"\" | \"\" | - | - | ABC"},
        {"NOFF", "Tue06 NOFF", "2007-03-06 | Off | - | - | \"\" | \"\" | - | - | ABC"},
        {"GDO", "Tue06 GDO", "2007-03-06 | GDO | - | - | \"\" | \"\" | - | - | ABC"},
        {"SICK is KR", "Tue06 SICK", "2007-03-06 | KR | - | - | - | - | - | - | ABC"},
        {"a word beginning with SU", "Tue06 SUX", "2007-03-06 | SU | - | - | - | - | - | - | ABC"},
        {"indented past the day", "      URL", "2007-03-05 | URL | - | - | - | - | - | - | ABC"},
        {"not the first item", "Tue06 xyz OFF", ""},
        {"lower case", "Tue06 off", ""},
    });
}

// The Sby line and its two times make the day's standby row, and the SBS day line then replaces
// that row's code and times instead of adding a row. Without a standby row, the SBL line leaves
// only the header's row, with Null crew.
TEST_F(LtuPdfReaderTest, AStandbyCodeRefinesTheDaysStandbyRow)
{
    const QStringList head{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "Mon05"};
    EXPECT_ROWS(read(head + QStringList{"Sby", "0500", "1300", "Mon05 SBS xyz 0600 1400"}), table(R"(
        2007-03-05 | SBS | - | - | - | - | 06:00 | 14:00 | ABC
    )"));
    EXPECT_ROWS(read(head + QStringList{"Mon05 SBL xyz 0600 1400"}), table(R"(
        2007-03-05 | - | - | - | - | - | - | - | -
    )")) << "without a standby row nothing changes";
}

// "H1   PMI" makes a Stay row with station PMI; "Hx" has no digit and makes none. After "Flight
// time", the entry that starts with H1 gathers the lines below it: blanks are removed inside each
// line and the lines are joined by one blank, "H1HotelAlpha CalleMayor5". That text goes to each
// matching Stay row and to an H1 row of its own.
TEST_F(LtuPdfReaderTest, HotelStaysTakeTheirLegendEntrysText)
{
    const QStringList head{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "date H", "Mon05 x"};
    EXPECT_ROWS(read(head + QStringList{"H1   PMI", "Hx   PMI", "Flight time", "H1 Hotel Alpha", "Calle Mayor 5"}),
                table(R"(
        2007-03-05 | Stay | - | - | H1 | PMI | - | - | H1HotelAlpha CalleMayor5
        2007-03-05 | H1   | - | - | -  | -   | - | - | H1HotelAlpha CalleMayor5
    )"));
    // The "H2 Beta" line closes the H1 entry, so "Street 9" belongs to H2 alone.
    EXPECT_ROWS(read(head + QStringList{"H1   PMI", "H2     VIE", "Flight time", "H1 Alpha", "H2 Beta", "Street 9"}),
                table(R"(
        2007-03-05 | Stay | - | - | H1 | PMI | - | - | H1Alpha
        2007-03-05 | Stay | - | - | H2 | VIE | - | - | H2Beta Street9
        2007-03-05 | H1   | - | - | -  | -   | - | - | H1Alpha
        2007-03-05 | H2   | - | - | -  | -   | - | - | H2Beta Street9
    )"));
    // A line that starts with H but has no digit still opens an entry, and its code is the first
    // two characters, "Ho".
    EXPECT_ROWS(read(head + QStringList{"Flight time", "Hotels of the roster"}), table(R"(
        2007-03-05 | Ho | - | - | - | - | - | - | Hotelsoftheroster
    )")) << "the legend entry open at the end is saved and applied";
}

// Twenty-one identical Stay lines are read, but only twenty rows take the entry's text. The test
// counts those rows instead of comparing whole tables, so it does not depend on what the
// twenty-first row holds.
TEST_F(LtuPdfReaderTest, ALegendEntryReachesTwentyStaysAtMost)
{
    QStringList lines{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "date H", "Mon05 x"};
    for (int i = 0; i < 21; ++i)
        lines << "H1   PMI";
    lines << "Flight time" << "H1 Alpha" << "Street 9";
    int withText = 0;
    for (const QStringList& row : read(lines))
        if (row.value(1) == "Stay" && row.value(8) == "H1Alpha Street9")
            ++withText;
    EXPECT_EQ(withText, 20);
}

// The second "Mon05 x" after the legend opens the day whose crew lines follow, and the LT 1234
// flight is that day's flight.
TEST_F(LtuPdfReaderTest, CrewLinesNameTheCrewOfTheLegendDay)
{
    const QStringList head{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "date H", "Mon05 x",
                           "LT 1234 DUS 0615 0850 PMI 321", "H1   PMI", "Flight time", "Mon05 x"};
    // In the cockpit part two blanks separate names, so "XYZ  UVW" gives two names; the cabin
    // names follow after a comma. The flight takes this crew, while the Stay row keeps the user's
    // ABC.
    EXPECT_ROWS(read(head + QStringList{"cockpit: XYZ  UVW", "cabin:  Anna Berta"}), table(R"(
        2007-03-05 | 321  | LT | 1234 | DUS | PMI | 06:15 | 08:50 | XYZ, UVW, Anna Berta
        2007-03-05 | Stay | -  | -    | H1  | PMI | -     | -     | ABC
    )"));
    // With no cockpit line, the crew starts with an empty cockpit part, ", Anna Berta". The second
    // cabin line has one blank after the colon and adds nothing.
    EXPECT_ROWS(read(head + QStringList{"cabin:  Anna Berta", "cabin: Carl Dora"}), table(R"(
        2007-03-05 | 321  | LT | 1234 | DUS | PMI | 06:15 | 08:50 | , Anna Berta
        2007-03-05 | Stay | -  | -    | H1  | PMI | -     | -     | ABC
    )")) << "cabin without cockpit; a cabin line without a blank at column 8 is none";
}
