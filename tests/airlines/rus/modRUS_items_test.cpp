// Items behind a day header, flight and positioning lines, code lines and the
// item group (day codes, standby times, stays), each read by the real frame
// into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/rus/RusHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// The period and the user's own code; lines without a day header of their
// own belong to Monday, 2 April 2007.
QStringList rosterText(const QStringList& lines)
{
    return QStringList{"Period: 01Apr07 - 30Apr07", "Name   CREW ABC", "date H", "Mon02 list"} + lines;
}

} // namespace

TEST_F(RusReaderTest, FlightNumberFormsAndRoutes)
{
    const Rows rows = read(rosterText({
        "Mon02 C9 123 ZRH 0630 0745 FRA E145",
        "Mon02 LX 7 BSL 1200 1315 LCY E145",       // padded
        "Mon02 A6 1234 SCN 0900 1000 TXL E145",    // four digits behind a day header: as printed
        "Mon02 C9 12 * GVA 0700 0810 ZRH E145",    // a one-character token is passed over
        "C9 3 ZRH 0630 0745 FRA E145",             // padded
        "LH 4567 MUC 1410 1530 ZRH E145",
        "C9 12 * GVA 0700 0810 ZRH E145",
        "A6 12345 SCN 0900 1000 TXL E145",         // five characters, as printed
        "C9 12345X ZRH 0630 0745 FRA E145",        // no blank ends the number: no route
        "C9 123 ZRH 0675 0800 FRA E145",           // 75 minutes carry into the hour
        "C9 123",                                  // the line ends with the number: no blank ends it
        "C9 123 ",                                 // nothing but a blank after the number
        "c9 123 ZRH 0630 0745 FRA E145",           // lower case: no flight
    }));
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | E145 | C9 | 123   | ZRH | FRA | 06:30 | 07:45 | ABC
        2007-04-02 | E145 | LX | 007   | BSL | LCY | 12:00 | 13:15 | ABC
        2007-04-02 | E145 | A6 | 1234  | SCN | TXL | 09:00 | 10:00 | ABC
        2007-04-02 | E145 | C9 | 012   | GVA | ZRH | 07:00 | 08:10 | ABC
        2007-04-02 | E145 | C9 | 003   | ZRH | FRA | 06:30 | 07:45 | ABC
        2007-04-02 | E145 | LH | 4567  | MUC | ZRH | 14:10 | 15:30 | ABC
        2007-04-02 | E145 | C9 | 012   | GVA | ZRH | 07:00 | 08:10 | ABC
        2007-04-02 | E145 | A6 | 12345 | SCN | TXL | 09:00 | 10:00 | ABC
        2007-04-02 | -    | C9 | -     | -   | -   | -     | -     | ABC
        2007-04-02 | E145 | C9 | 123   | ZRH | FRA | 07:15 | 08:00 | ABC
        2007-04-02 | -    | C9 | -     | -   | -   | -     | -     | ABC
        2007-04-02 | ""   | C9 | 123   | ""  | ""  | -     | -     | ABC
    )"));
}

TEST_F(RusReaderTest, TheAircraftTypeIsAsLongAsAircraftType1)
{
    const QStringList lines = rosterText({"C9 123 ZRH 0630 0745 FRA DOR H1"});
    struct Case {
        const char* type1;
        const char* typeac;
    } cases[] = {{"E145", "DORH"}, {"DOR", "DOR"}, {"", "\"\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type1);
        const Rows rows = read(lines, QString::fromLatin1(c.type1));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at(1), QString::fromLatin1(c.typeac));
    }
}

TEST_F(RusReaderTest, PositioningItemsAndLines)
{
    const Rows rows = read(rosterText({
        "Mon02 DH C9 5 SCN 0600 0700 MUC",        // behind a day header: as printed
        "Mon02 RC LX 1234 ZRH 0600 0700 MUC",
        "RC LX 12 ZRH 0600 0710 SCN",             // a line of its own: padded
        "DH LH 1234 MUC0800 0900SCN",
        "DH LH 123 X MUC0800 0900SCN",            // the token X is passed over
        "Mon02 DH C9 123 X MUC0800 0900SCN",      // ... but not behind a day header
        "DH LH 12345 MUC 0800 0900 SCN",          // no blank ends the number
        "dh LH 123 MUC 0800 0900 SCN",            // lower case: nothing
    }));
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | DH | C9 | 5    | SCN | MUC | 06:00 | 07:00 | ABC
        2007-04-02 | DH | LX | 1234 | ZRH | MUC | 06:00 | 07:00 | ABC
        2007-04-02 | DH | LX | 012  | ZRH | SCN | 06:00 | 07:10 | ABC
        2007-04-02 | DH | LH | 1234 | MUC | SCN | 08:00 | 09:00 | ABC
        2007-04-02 | DH | LH | 123  | MUC | SCN | 08:00 | 09:00 | ABC
        2007-04-02 | DH | C9 | 123  | XMU | 0SC | -     | 01:30 | ABC
        2007-04-02 | DH | LH | -    | -   | -   | -     | -     | ABC
    )"));
}

TEST_F(RusReaderTest, ARouteOrABlankFreeLineIsNoPrintedLineStart)
{
    // "LHR" of a route or of a ground duty's line is no carrier "LH", and a
    // route beginning "DH..." no positioning line.
    const Rows rows = read(rosterText({
        "Mon02  PV LHR 0800 1600",
        "Mon02 DH C9 5 LHR 0600 0700 MUC",
        "Mon02 C9 123 DHM 0600 0700 LHR E145",
    }));
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | PV   | -  | -   | ""  | ""  | 08:00 | 16:00 | -
        2007-04-02 | DH   | C9 | 5   | LHR | MUC | 06:00 | 07:00 | ABC
        2007-04-02 | E145 | C9 | 123 | DHM | LHR | 06:00 | 07:00 | ABC
    )"));
}

TEST_F(RusReaderTest, SimulatorAndTimedGroundDutiesBehindADayHeader)
{
    const Rows rows = read(rosterText({
        "Mon02 SIM   CK ZRH 0800 1200 E145",
        "Mon02 SLOT 12  ZRH 0800 1200 E145",
        "Mon02    SIMCBT ZRH",                  // looked for from column 9 ...
        "Mon02 SIMCBT ZRH",                     // ... so not at column 7
        "Mon02 SIM ZRH 0800 1200 E145",         // no "CK": nothing
        "Mon02 OFC ZRH 0900 1730",
        "Mon02 OD ZRH 0800 1600",
        "Mon02 ODR ZRH 0800 1600",
        "Mon02 OD RIX 0800 1600",               // an "R" at column 8: read as "ODR"
        "Mon02 CRMI ZRH 0800 1600",             // read as "CRM": no start in "H0"
        "Mon02 pv ZRH 0800 1600",               // lower case: nothing
    }));
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | E145 SIM   CK   | - | - | ZRH | -  | 08:00     | 12:00     | ABC
        2007-04-02 | E145 SLOT 12    | - | - | ZRH | -  | 08:00     | 12:00     | ABC
        2007-04-02 | SIMCBT          | - | - | ZRH | -  | 00:00     | 00:00     | -
        2007-04-02 | OFC             | - | - | ""  | "" | 09:00     | 17:30     | -
        2007-04-02 | OD              | - | - | ""  | "" | 08:00     | 16:00     | -
        2007-04-02 | OD              | - | - | ""  | "" | 08:00     | 16:00     | -
        2007-04-02 | OD              | - | - | ""  | "" | 08:01+3d  | 12:00+2d  | -
        2007-04-02 | CRM             | - | - | ""  | "" | -         | 02:00     | -
    )"));
}

TEST_F(RusReaderTest, CodeLines)
{
    const Rows rows = read(rosterText({
        "EM       ZRH 0900 1700 ZRH",
        "SIM   CK ZRH 0800 1200 ZRH E145",
        "SIM      ZRH 0800 1200 D328",
        "SLOT 12  ZRH 0800 1200 E145",
        "SB1      ZRH 0600 1200",
        "EM ZRH 0900 1700",                       // the station is looked for from column 10: "00 "
        "sb1      ZRH 0600 1200",                 // lower case: nothing
        " EM      ZRH 0900 1700 ZRH",             // not at column 1: nothing
    }));
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | EM           | - | - | ZRH | ZRH | 09:00 | 17:00 | ABC
        2007-04-02 | E145         | - | - | ZRH | ZRH | 08:00 | 12:00 | ABC
        2007-04-02 | D328 SIM     | - | - | ZRH | ""  | 08:00 | 12:00 | ABC
        2007-04-02 | E145 SLOT 12 | - | - | ZRH | ""  | 08:00 | 12:00 | ABC
        2007-04-02 | SB1          | - | - | ZRH | ""  | 06:00 | 12:00 | ABC
        2007-04-02 | EM ZRH 09    | - | - | "00 " | ""  | 22:00+2d | - | ABC
    )"));
}

TEST_F(RusReaderTest, DayCodesAtTheItemColumn)
{
    const Rows rows = read(rosterText({
        "Tue03 OFF", "Wed04 U ZRH", "Thu05 UU", "Fri06 U", "Sat07 URL", "Sun08 ORD", "Mon09 TZ1", "Tue10 off",
        "Wed11 UW", "Thu12 MED", "Fri13 OFM", "Sat14 URB",
    }));
    EXPECT_ROWS(rows, table(R"(
        2007-04-03 | Off | - | - | - | - | - | - | ABC
        2007-04-04 | U   | - | - | - | - | - | - | ABC
        2007-04-05 | UU  | - | - | - | - | - | - | ABC
        2007-04-07 | URL | - | - | - | - | - | - | ABC
        2007-04-08 | OR  | - | - | - | - | - | - | ABC
        2007-04-09 | TZ  | - | - | - | - | - | - | ABC
        2007-04-11 | UW  | - | - | - | - | - | - | ABC
        2007-04-12 | MED | - | - | - | - | - | - | ABC
        2007-04-13 | OFM | - | - | - | - | - | - | ABC
        2007-04-14 | URB | - | - | - | - | - | - | ABC
    )"));
}

TEST_F(RusReaderTest, StandbyItemsRefineTheDaysStandbyRow)
{
    const Rows rows = read({
        "Period: 01Apr07 - 30Apr07", "Name   CREW ABC",
        "Tue03", "Sby", "0500", "1300",
        "Thu05", "Sby", "0500", "1300",
        "date H",
        "Tue03 SB1 ZRH 0600 1400",
        "Wed04 SB2 ZRH 0600 1400 C9",       // no standby row that day: nothing, and no flight
        "Thu05 SBL LUG 0600 1400 LUG",
    });
    EXPECT_ROWS(rows, table(R"(
        2007-04-03 | SB1 | - | - | ZRH | -   | 06:00 | 14:00 | ABC
        2007-04-05 | SBL | - | - | LUG | LUG | 06:00 | 14:00 | ABC
    )"));
}
