// Germanwings lines that carry a duty of their own, day codes, standby,
// hotel and follow-on flight lines, and the crew lines. Rows: Datum | Typeac |
// Al | No | Dep | Dest | Off | On | Crew ("-" is Null, "" the empty text).
// Every line is read under the day header of 3 March 2008.
#include "airlines/gwi/GwiHarness.h"

using namespace quillfare;
using namespace quillfare::test;


// The code field is eight columns, except that SECURITY fills it. SECX, LIMO and R+S AB are cut to
// SEC, LIM and R+S. A TAXI line with a single blank is read one field off: departure "080",
// destination "GN7". Codes in lower case, and SIM without U, give no row.
TEST_F(GwiReaderTest, DutyCodeLinesOneRowEach)
{
    // R+S AB becomes "R+S" here, while as a day-line item it keeps "R+S AB". The two places read
    // the code differently.
    expectLines({
        {"ground duty: an eight-column code field", "OFC     FRA 0800 1630 FRA",
         "2008-03-03 | OFC | - | - | FRA | FRA | 08:00 | 16:30 | ABC"},
        {"SECURITY fills the field; the duty at column 10", "SECURITY FRA 0900 1700 FRA",
         "2008-03-03 | SECURITY | - | - | FRA | FRA | 09:00 | 17:00 | ABC"},
        {"SECX is SEC", "SECX    FRA 0900 1700 FRA", "2008-03-03 | SEC | - | - | FRA | FRA | 09:00 | 17:00 | ABC"},
        {"LIMO is LIM", "LIMO    CGN 0500 0600 DUS", "2008-03-03 | LIM | - | - | CGN | DUS | 05:00 | 06:00 | ABC"},
        {"R+S AB is R+S", "R+S AB  FRA 0800 1000 FRA", "2008-03-03 | R+S | - | - | FRA | FRA | 08:00 | 10:00 | ABC"},
        {"PVA", "PVA     FRA 0800 1000 FRA", "2008-03-03 | PVA | - | - | FRA | FRA | 08:00 | 10:00 | ABC"},
        {"PV", "PV      FRA 0800 1000 FRA", "2008-03-03 | PV | - | - | FRA | FRA | 08:00 | 10:00 | ABC"},
        {"DRCTVL", "DRCTVL  CGN 0800 0900 DUS", "2008-03-03 | DRCTVL | - | - | CGN | DUS | 08:00 | 09:00 | ABC"},
        {"TAXI: destination and times from the line without blanks", "TAXI    FRA 0800 0900 CGN",
         "2008-03-03 | TAXI | - | - | FRA | CGN | 08:00 | 09:00 | ABC"},
        {"TAXI with one blank: the departure read where the off time stands", "TAXI FRA 0800 0900 CGN 7",
         "2008-03-03 | TAXI | - | - | 080 | GN7 | 08:00 | 09:00 | ABC"},
        {"FT43 is stored as AB SIM", "FT43 01 FRA 0800 1200 FRA",
         "2008-03-03 | AB SIM | - | - | FRA | \"\" | 08:00 | 12:00 | ABC"},
        {"simulator check: type, then the code as printed", "SIMU  CK FRA 0800 1200 FRA A320",
         "2008-03-03 | A320 SIMU  CK | - | - | FRA | FRA | 08:00 | 12:00 | ABC"},
        {"simulator without CK takes its times where the check has them", "SIMU    FRA 0800 1200 A320",
         "2008-03-03 | A320 SIM | - | - | FRA | \"\" | 08:00 | 12:00 | ABC"},
        {"a code alone", "BUS", "2008-03-03 | BUS | - | - | \"\" | \"\" | - | - | ABC"},
        {"a station that begins with a day code gives no day code", "OFC     KRK 0800 1200 KRK",
         "2008-03-03 | OFC | - | - | KRK | KRK | 08:00 | 12:00 | ABC"},
        {"lower case is no code", "bus     FRA 0800 0900 CGN", ""},
        {"SIM without U is no code", "SIM     FRA 0800 1200 A320", ""},
    });
}

// A DH line whose number ends the line keeps only the carrier. "4U123456789", with no blank after
// the number, keeps only "4U". A three-letter carrier again leaves a blank before the number.
TEST_F(GwiReaderTest, PositioningAndFollowOnFlightLines)
{
    // HAM and KUR stand where a hotel line or a day code would be recognised, yet they are read as
    // plain stations.
    expectLines({
        {"DH line", "DH LH 1234 FRA 0800 0900 MUC", "2008-03-03 | DH | LH | 1234 | FRA | MUC | 08:00 | 09:00 | ABC"},
        {"DH line, three-letter carrier", "DH EWG 123 FRA 0800 0900 MUC",
         "2008-03-03 | DH | EWG | \" 123\" | FRA | MUC | 08:00 | 09:00 | ABC"},
        {"DH line, a mark before the route", "DH LH 123 X FRA 0800 0900 MUC",
         "2008-03-03 | DH | LH | 123 | FRA | MUC | 08:00 | 09:00 | ABC"},
        {"DH line, a number that ends the line", "DH LH 1234", "2008-03-03 | DH | LH | - | - | - | - | - | ABC"},
        {"DH alone", "DH", "2008-03-03 | DH | \"\" | - | - | - | - | - | ABC"},
        {"DH line from a station that begins with H: no hotel", "DH 4U 7 HAM 0600 0700 CGN",
         "2008-03-03 | DH | 4U | 7 | HAM | CGN | 06:00 | 07:00 | ABC"},
        {"follow-on flight", "4U 1234 CGN 0610 0735 MUC 319",
         "2008-03-03 | 31 | 4U | 1234 | CGN | MUC | 06:10 | 07:35 | ABC"},
        {"follow-on flight, marked", "LH 12 X FRA 1000 1100 CGN 320",
         "2008-03-03 | 32 | LH | 12 | FRA | CGN | 10:00 | 11:00 | ABC"},
        {"follow-on flight, a five-character number", "EW 12345 DUS 0600 0700 HAM 319",
         "2008-03-03 | 31 | EW | 12345 | DUS | HAM | 06:00 | 07:00 | ABC"},
        {"follow-on flight from a station that begins with a day code", "EW 1 KUR 0600 0700 HAM 319",
         "2008-03-03 | 31 | EW | 1 | KUR | HAM | 06:00 | 07:00 | ABC"},
        {"follow-on flight, no blank after the number", "4U123456789", "2008-03-03 | - | 4U | - | - | - | - | - | ABC"},
        {"hotel: the station at the first item column", "HOTEL CGN Maritim",
         "2008-03-03 | Stay | - | - | - | CGN | - | - | ABC"},
        {"a lower-case h is no hotel", "hotel CGN Maritim", ""},
    });
}

// Day codes are matched whole at column 7. OFF becomes Off, SICK becomes KR, OFFICE matches
// nothing. KUR, SU, OFM, UUR and URB are stored as printed. Blanks in place of the day number
// still give the code.
TEST_F(GwiReaderTest, DayCodesAtTheItemColumn)
{
    expectLines({
        {"GDO", "Mon03 GDO", "2008-03-03 | GDO | - | - | - | - | - | - | ABC"},
        {"OFF is stored Off", "Mon03 OFF", "2008-03-03 | Off | - | - | - | - | - | - | ABC"},
        {"OFFICE is none", "Mon03 OFFICE", ""},
        {"SICK is KR", "Mon03 SICK", "2008-03-03 | KR | - | - | - | - | - | - | ABC"},
        {"KUR is only KUR", "Mon03 KUR", "2008-03-03 | KUR | - | - | - | - | - | - | ABC"},
        {"SU is only SU", "Mon03 SU", "2008-03-03 | SU | - | - | - | - | - | - | ABC"},
        {"OFM is only OFM", "Mon03 OFM", "2008-03-03 | OFM | - | - | - | - | - | - | ABC"},
        {"UUR is only UUR", "Mon03 UUR", "2008-03-03 | UUR | - | - | - | - | - | - | ABC"},
        {"URB is only URB", "Mon03 URB", "2008-03-03 | URB | - | - | - | - | - | - | ABC"},
        {"U with text after it", "Mon03 U leave", "2008-03-03 | U | - | - | - | - | - | - | ABC"},
        {"a line without a day number", "       U", "2008-03-03 | U | - | - | - | - | - | - | ABC"},
        {"MED", "Mon03 MED", "2008-03-03 | MED | - | - | - | - | - | - | ABC"},
    });
}

// Only the day header comes before each line, so no standby row exists yet to complete; each line
// becomes a row of its own.
TEST_F(GwiReaderTest, AStandbyWithoutAStandbyRowOfTheDayIsARowOfItsOwn)
{
    // Station, start, end and station after the code; SBL is not read where
    // SBS stood.
    expectLines({
        {"SBS", "Mon03 SBS CGN 0500 1300 CGN", "2008-03-03 | SBS | - | - | CGN | CGN | 05:00 | 13:00 | ABC"},
        {"SBL", "Mon03   SBL   CGN 0500 1700 DUS", "2008-03-03 | SBL | - | - | CGN | DUS | 05:00 | 17:00 | ABC"},
    });
}

// The legend starts at "Block time". "Mon03 FT43 SIM CHECK" is an event header, and the lines
// after it collect crew names. The AB SIM row of 3 March gets the names up to PU GHI; the OFC row
// keeps ABC. Counting from FO DEF, FA K12 is the twelfth line, so FA K13 is left out. The hotel
// header gives both rows of the 5th the cockpit names, then ", ", then the cabin names.
TEST_F(GwiReaderTest, CrewLinesReachTheRowsOfTheirDayAndDuty)
{
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08", "Roster CREW ABC",
        "Mon03",
        "FT43 01 FRA 0800 1200 FRA",
        "OFC     FRA 1300 1500 FRA",
        "Tue04",
        "SECURITY FRA 0900 1700 FRA",
        "Wed05",
        "HOTEL CGN",
        "Block time 12:00",
        "Mon03 FT43 SIM CHECK",
        "crew on event: TRI XYZ - CP ABC",
        "FO DEF",
        "7", // skipped, but counted
        "PU GHI",
        "Tue04 SECURITY", // an event header inside the window: the next look-ups write its rows
        "FA K05", "FA K06", "FA K07", "FA K08", "FA K09", "FA K10", "FA K11", "FA K12", // the twelfth line
        "FA K13",
        "Wed05 HOTEL",
        "cockpit: CP O'NEILL",
        "cabin:   PU D'ARCY - FA EVE",
        "FA FAY",
    });
    // The crew text starts with a blank and drops " - ". The SECURITY row gets everything
    // collected so far, beginning with the 3 March names and including the "Tue04 SECURITY" line
    // itself.
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | -        | - | - | -   | -   | -     | -     | -
        2008-03-03 | AB SIM   | - | - | FRA | ""  | 08:00 | 12:00 | " TRI XYZ CP ABC FO DEF PU GHI"
        2008-03-03 | OFC      | - | - | FRA | FRA | 13:00 | 15:00 | ABC
        2008-03-04 | -        | - | - | -   | -   | -     | -     | -
        2008-03-04 | SECURITY | - | - | FRA | FRA | 09:00 | 17:00 | " TRI XYZ CP ABC FO DEF PU GHI Tue04 SECURITY FA K05 FA K06 FA K07 FA K08 FA K09 FA K10 FA K11 FA K12"
        2008-03-05 | -        | - | - | -   | -   | -     | -     | CP O'NEILL, PU D'ARCY FA EVE FA FAY
        2008-03-05 | Stay     | - | - | -   | CGN | -     | -     | CP O'NEILL, PU D'ARCY FA EVE FA FAY
    )"));
}

TEST_F(GwiReaderTest, CrewLongerThanTheColumnIsStoredWhole)
{
    // 303 characters of names, longer than the crew column.
    const QString names = QStringLiteral("FA ") + QString(300, QLatin1Char('X'));
    // The first "Mon03 OFF" is a grid line that makes the Off row. The second, after "Block time",
    // is the event header that the crew lines belong to.
    const Rows rows = read({"Period: 01Mar08 - 31Mar08", "Mon03", "Mon03 OFF", "Block time 10:00", "Mon03 OFF",
                            "cockpit: CP ABC", "cabin:   " + names, "FA LAST"});
    // The day row and the Off row; the crew lines add none.
    ASSERT_EQ(rows.size(), 2u);
    // rows[1] is the Off row and index 8 its crew. The long cabin names come through uncut, after
    // "CP ABC, " and before the follow-on line.
    EXPECT_EQ(rows[1][8], "CP ABC, " + names + " FA LAST");
}
