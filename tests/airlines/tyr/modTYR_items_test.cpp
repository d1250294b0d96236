// Day-line items, code lines, positioning lines and the items at the item
// column, each read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/tyr/TyrHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// The period, the user's own code and the day: lines without a weekday of
// their own belong to Monday, 3 March.
QStringList rosterText(const QStringList& lines)
{
    return QStringList{"Period: 01Mar08 - 31Mar08", "Name   CREW ABC", "date H", "Mon03 list"} + lines;
}

} // namespace

TEST_F(TyrReaderTest, SimulatorItemsOfADayLine)
{
    const Rows rows = read(rosterText({
        "Mon03SIM A CK INN 0600 1000 A320",             // check: "SIM" at column 6
        "Mon03  SIM A CK INN 0600 1000 A320",           // ... or 8
        "Mon03    SIM 1 TRE INN 0800 1200 A320",        // instructor duty
        "Mon03    SIM 1 SFE INN 0800 1200 A320",
        "Mon03    SIMCBT INN",                          // all-day, no crew
        "Mon03    SIM X12 INN 0900 1300 B737",          // any other simulator duty
        "Mon03 SIM X12 INN 0900 1300 B737",             // not from column 9: no row
        "Mon03    sim X12 INN 0900 1300 B737",          // lower case: no row
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | A320 SIM A CK  | - | - | INN | - | 06:00 | 10:00 | ABC
        2008-03-03 | A320 SIM A CK  | - | - | INN | - | 06:00 | 10:00 | ABC
        2008-03-03 | A320 SIM 1 TRE | - | - | INN | - | 08:00 | 12:00 | ABC
        2008-03-03 | A320 SIM 1 SFE | - | - | INN | - | 08:00 | 12:00 | ABC
        2008-03-03 | SIMCBT         | - | - | INN | - | 00:00 | 00:00 | -
        2008-03-03 | B737 SIM       | - | - | INN | - | 09:00 | 13:00 | -
    )"));
}

TEST_F(TyrReaderTest, PositioningItemsOfADayLineKeepTheirPrintedNumber)
{
    const Rows rows = read(rosterText({
        "Mon03 DH OS 5  INN 0600 0700 VIE",
        "Mon03 DH OS 1234 INN 0600 0700 VIE",
        "Mon03 DH OS 12345 INN 0600 0700 VIE", // no blank after four characters
        "Mon03 DH OS 12",                      // the line ends after the number
        "Mon03 DH OS 12 * INN 0600 0700 VIE",  // read in the plain form only
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | DH | OS | 5    | INN | VIE | 06:00 | 07:00 | ABC
        2008-03-03 | DH | OS | 1234 | INN | VIE | 06:00 | 07:00 | ABC
        2008-03-03 | DH | OS | -    | -   | -   | -     | -     | ABC
        2008-03-03 | DH | OS | -    | -   | -   | -     | -     | ABC
        2008-03-03 | DH | OS | 12   | *IN | 0VI | -     | 01:10 | ABC
    )"));
}

TEST_F(TyrReaderTest, TheTenGroundDuties)
{
    const QStringList codes{"PV", "TK", "OFC", "ASI", "SEC", "Büro", "CRM", "CBT", "EM", "CWO"};
    QStringList lines;
    QString expected;
    for (const QString& code : codes) {
        lines << "Mon03 " + code + "  INN 0800 1600";
        expected += "2008-03-03 | " + code + " | - | - | \"\" | \"\" | 08:00 | 16:00 | -\n";
    }
    lines << "Mon03 pv  INN 0800 1600"                          // lower case: no duty
          << "Mon03 OS 123 INN 0600 0700 VIE E95  PV INN 0800 1600"; // only the first item counts
    expected += "2008-03-03 | E95 | OS | 123 | INN | VIE | 06:00 | 07:00 | ABC\n";
    EXPECT_ROWS(read(rosterText(lines)), table(expected));
}

TEST_F(TyrReaderTest, FlightItemsOfADayLine)
{
    const Rows rows = read(rosterText({
        "Mon03 OS 7 INN 0600 0715 VIE E95",
        "Mon03 OS 12 INN 0600 0715 VIE E95",
        "Mon03 OS 123 INN 0600 0715 VIE E95",
        "Mon03 OS 1234 INN 0600 0715 VIE E95",
        "Mon03 OS 12345     INN06000715VIEE95",  // blanks before and inside the group
        "Mon03 OS 123 * INN 0600 0715 VIE E95",  // marked group
        "Mon03 OS 123456 INN 0600 0715 VIE E95", // number too long
        "Mon03 OS 123 ",                         // nothing after the number
        "Mon03 OS 123",                          // no blank after the number
        "Mon03 LH 123 INN 0600 0715 VIE E95",    // another carrier: no row
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | E95 | OS | 007   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 012   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 123   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 1234  | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 12345 | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 123   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | -   | OS | -     | -   | -   | -     | -     | ABC
        2008-03-03 | ""  | OS | 123   | ""  | ""  | -     | -     | ABC
        2008-03-03 | -   | OS | -     | -   | -   | -     | -     | ABC
    )"));
}

TEST_F(TyrReaderTest, RouteStationsAreNotReadAsDutyCodes)
{
    // A flight from a station that begins like a duty code ("PVK", "DHA")
    // writes its flight row and nothing else; so does a code line.
    const Rows rows = read(rosterText({
        "Mon03 OS 123 PVK 0600 0715 INN E95",
        "Mon03 OS 124 DHA 0800 0915 INN E95",
        "BUS      DHA 1130 1330 INN",
        "Mon03 DH OS 5 TKU 1400 1500 INN",
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | E95 | OS | 123 | PVK | INN | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 124 | DHA | INN | 08:00 | 09:15 | ABC
        2008-03-03 | BUS | -  | -   | DHA | INN | 11:30 | 13:30 | ABC
        2008-03-03 | DH  | OS | 5   | TKU | INN | 14:00 | 15:00 | ABC
    )"));
}

TEST_F(TyrReaderTest, EveryCodeOfTheCodeLineList)
{
    const QStringList codes{"EM",  "PV",  "TK",  "BUS", "DGR", "CBT", "OFC", "ASI", "SBS", "SBL", "SEC",  "CRM",
                            "PER", "E33", "OFU", "PVA", "E32", "E57", "E67", "AID", "LIMO", "BEFU", "TAXI",
                            "CARLSWARD"};
    QStringList lines;
    QString expected;
    for (const QString& code : codes) {
        lines << code.leftJustified(9) + " VIE 1130 1330 INN";
        expected += "2008-03-03 | " + code + " | - | - | VIE | INN | 11:30 | 13:30 | ABC\n";
    }
    // The whole code field is kept; a lower-case code is no code line.
    lines << "BUS 12 XY VIE 1130 1330 INN" << "bus       VIE 1130 1330 INN";
    expected += "2008-03-03 | BUS 12 XY | - | - | VIE | INN | 11:30 | 13:30 | ABC\n";
    EXPECT_ROWS(read(rosterText(lines)), table(expected));
}

TEST_F(TyrReaderTest, SimulatorCodeLines)
{
    const Rows rows = read(rosterText({
        "SIM A CK INN 1300 1700 A320",
        "SIM      INN 0800 1200 A320",
        "SIM   TRE INN 0800 1200 A320",
        "SIM   TRI INN 0800 1200 A320",
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | A320 SIM A CK    | - | - | INN | A32 | 13:00 | 17:00 | ABC
        2008-03-03 | A320 SIM         | - | - | INN | ""  | 08:00 | 12:00 | ABC
        2008-03-03 | A320 SIM   TRE   | - | - | INN | ""  | 08:00 | 12:00 | ABC
        2008-03-03 | A320 SIM   TRI   | - | - | INN | ""  | 08:00 | 12:00 | ABC
    )"));
}

TEST_F(TyrReaderTest, PositioningLines)
{
    const Rows rows = read(rosterText({
        "DH OS 7 INN 0600 0700 VIE",
        "DH OS 12 INN 0600 0700 VIE",
        "DH OS 123 INN 0600 0700 VIE",
        "DH OS 1234 INN 0600 0700 VIE",
        "DH OS 12 * INN 0600 0700 VIE", // marked group
        "DH OS 12345 INN 0600 0700 VIE",
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | DH | OS | 007  | INN | VIE | 06:00 | 07:00 | ABC
        2008-03-03 | DH | OS | 012  | INN | VIE | 06:00 | 07:00 | ABC
        2008-03-03 | DH | OS | 123  | INN | VIE | 06:00 | 07:00 | ABC
        2008-03-03 | DH | OS | 1234 | INN | VIE | 06:00 | 07:00 | ABC
        2008-03-03 | DH | OS | 012  | INN | VIE | 06:00 | 07:00 | ABC
        2008-03-03 | DH | OS | -    | -   | -   | -     | -     | ABC
    )"));
}

TEST_F(TyrReaderTest, DayCodesAtTheItemColumn)
{
    const Rows rows = read(rosterText({
        "Mon03 GDO", "Mon03 -", "Mon03 - later", "Mon03 NOFF", "Mon03 MED", "Mon03 KR", "Mon03 SICK",
        "Mon03 sick", "Mon03 VAC", "Mon03 SUNDAY", "Mon03 KUR", "Mon03 UUR", "Mon03 URB", "Mon03 OFM",
        "  VAC", // before column 6: no day code
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | GDO | - | - | "" | "" | - | - | ABC
        2008-03-03 | Off | - | - | "" | "" | - | - | ABC
        2008-03-03 | Off | - | - | "" | "" | - | - | ABC
        2008-03-03 | MED | - | - | -  | -  | - | - | ABC
        2008-03-03 | KR  | - | - | -  | -  | - | - | ABC
        2008-03-03 | KR  | - | - | -  | -  | - | - | ABC
        2008-03-03 | VAC | - | - | -  | -  | - | - | ABC
        2008-03-03 | SU  | - | - | -  | -  | - | - | ABC
        2008-03-03 | KUR | - | - | -  | -  | - | - | ABC
        2008-03-03 | UUR | - | - | -  | -  | - | - | ABC
        2008-03-03 | URB | - | - | -  | -  | - | - | ABC
        2008-03-03 | OFM | - | - | -  | -  | - | - | ABC
    )"));
}

TEST_F(TyrReaderTest, StandbyItemsRefineTheDaysStandbyRow)
{
    const Rows rows = read(rosterText({
        "Mon03", "Sby", "0500", "1700",
        "Wed05", "Sby", "0600", "1200",
        "Wed05", "Sby", "1300", "1800",
        "date H",
        "Mon03 SBS INN 0700 1500",
        "Tue04 SBS INN 0700 1500",  // no standby row that day: nothing
        "Wed05 SBL INN 0630 1130",  // only the first of two
        "Thu06 SBS OS1234567",      // the rest begins with "OS": a carrier line
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | SBS | -  | - | - | - | 07:00 | 15:00 | ABC
        2008-03-05 | SBL | -  | - | - | - | 06:30 | 11:30 | ABC
        2008-03-05 | SBY | -  | - | - | - | 13:00 | 18:00 | ABC
        2008-03-06 | -   | OS | - | - | - | -     | -     | ABC
    )"));
}

TEST_F(TyrReaderTest, HotelLinesAndTheirLegend)
{
    const Rows rows = read(rosterText({
        "Mon03 OS 123 INN 0600 0715 VIE E95",
        "H1   VIE",
        "H2",          // nothing from column 6: an empty station
        "HA   VIE",    // no digit: no stay
        "Flight time",
        "Mon03 list",
        "cockpit: ABC  DEF  GHI", // stays keep their hotel text
        "H1 Hotel Alpha", "Street 1",
        "H2 Hotel Beta", // still open at the end
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | E95  | OS | 123 | INN | VIE | 06:00 | 07:15 | ABC, DEF, GHI
        2008-03-03 | Stay | -  | -   | H1  | VIE | -     | -     | H1HotelAlpha Street1
        2008-03-03 | Stay | -  | -   | H2  | ""  | -     | -     | H2HotelBeta
        2008-03-03 | H1   | -  | -   | -   | -   | -     | -     | H1HotelAlpha Street1
        2008-03-03 | H2   | -  | -   | -   | -   | -     | -     | H2HotelBeta
    )"));
}

TEST_F(TyrReaderTest, CarrierLines)
{
    const Rows rows = read(rosterText({
        "OS 7   INN 0600 0715 VIE E95",
        "OS 45 INN 0600 0715 VIE E95",
        "OS 123 INN 0600 0715 VIE E95",
        "OS 12345 INN 0600 0715 VIE E95",
        "OS123 INN 0600 0715 VIE E95",   // column 3 is not read: the number loses its first digit
        "OS 123 * INN 0600 0715 VIE E95",
        "OS 123456 INN 0600 0715 VIE E95",
        "OS 123   ",
        "os 123 INN 0600 0715 VIE E95",
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | E95 | OS | 007   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 045   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 123   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 12345 | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 023   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | E95 | OS | 123   | INN | VIE | 06:00 | 07:15 | ABC
        2008-03-03 | -   | OS | -     | -   | -   | -     | -     | ABC
        2008-03-03 | ""  | OS | 123   | ""  | ""  | -     | -     | ABC
    )"));
}

TEST_F(TyrReaderTest, AMedDutyListLineIsAlsoACodeLine)
{
    // The day row keeps "MED" without times; the code row takes the times.
    EXPECT_ROWS(read(rosterText({"Mon03", "MED", "0800", "1000"})), table(R"(
        2008-03-03 | MED | - | - | -  | -  | -     | -     | -
        2008-03-03 | MED | - | - | "" | "" | 08:00 | 10:00 | ABC
    )"));
}

TEST_F(TyrReaderTest, ACarrierLinesStationIsNoDayCode)
{
    // Routes from stations that begin like day codes ("KRK" like "KR", "SUF"
    // like "SU", "MED") give the flight alone; a day code on the next line is
    // read as ever.
    const Rows rows = read(rosterText({
        "OS 12 KRK 0800 0915 GRZ 100",
        "Tue04 KR",
        "OS 7 SUF 1000 1200 VIE 100",
        "OS 45 MED 1300 1400 VIE 100",
        "Wed05 SU",
    }));
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | 100 | OS | 012 | KRK | GRZ | 08:00 | 09:15 | ABC
        2008-03-04 | KR  | -  | -   | -   | -   | -     | -     | ABC
        2008-03-04 | 100 | OS | 007 | SUF | VIE | 10:00 | 12:00 | ABC
        2008-03-04 | 100 | OS | 045 | MED | VIE | 13:00 | 14:00 | ABC
        2008-03-05 | SU  | -  | -   | -   | -   | -     | -     | ABC
    )"));
}
