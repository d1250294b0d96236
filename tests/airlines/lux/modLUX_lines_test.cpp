// The Luxair line rules, each line read by the real frame into a real
// database. Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew
// ("-" Null, "" the empty text). Duty-period rows "FDZ" come last; the
// cases below that have no duty keep the table free of them.
#include "airlines/lux/LuxHarness.h"

using namespace quillfare;
using namespace quillfare::test;

// Day lines take their month from the period. A day at or after its first day, 20, stays in
// January, while " 5." falls in February. "5x." and "19 " are no day lines and add nothing. April
// has 30 days, so "31." in the April period becomes 1 May.
TEST_F(LuxReaderTest, DayLinesTakeTheirMonthFromThePeriod)
{
    EXPECT_ROWS(read({"Period: 20Jan08 - 19Feb08", "25.", " 5.", "20.", "5x.", "19 "}), table(R"(
        2008-01-25 | - | - | - | - | - | - | - | -
        2008-02-05 | - | - | - | - | - | - | - | -
        2008-01-20 | - | - | - | - | - | - | - | -
    )"));
    // A day beyond the end of its month runs into the next one.
    EXPECT_ROWS(read({"Period: 20Apr08 - 19May08", "31."}), table("2008-05-01 | - | - | - | - | - | - | - | -"));
    // A second period dates the lines after it.
    EXPECT_ROWS(read({"Period: 20Jan08 - 19Feb08", "25.", "Period: 20Feb08 - 19Mar08", "25.", " 5."}), table(R"(
        2008-01-25 | - | - | - | - | - | - | - | -
        2008-02-25 | - | - | - | - | - | - | - | -
        2008-03-05 | - | - | - | - | - | - | - | -
    )"));
}

// Lines before any "Period:" line give no rows, neither day nor flight. After it, "26.    OFF"
// yields the bare day row first, then the OFF row filed for the user ABC.
TEST_F(LuxReaderTest, NothingIsFiledBeforeThePeriodIsKnown)
{
    EXPECT_ROWS(read({"25.    OFF", "LG 4521 LUX 0630 0745 FRA  E145", "Period: 20Jan08 - 19Feb08", "26.    OFF"}),
                table(R"(
        2008-01-26 | -   | - | - | - | - | - | - | -
        2008-01-26 | OFF | - | - | - | - | - | - | ABC
    )"));
}

// In the second table the E145 leg from 08:30 to 09:45 makes the duty. Sixty check-in minutes
// before gives 07:30 and thirty check-out minutes after gives 10:15, so FDZ reads "02:45 Std.".
// The stay line after the legend word becomes an H1 row whose last column joins its tokens,
// "H1FRA".
TEST_F(LuxReaderTest, TheLegendSwitches)
{
    // "Flight time:" ends the grid: neither it nor a flight line after it is an item.
    EXPECT_ROWS(read({"Period: 20Jan08 - 19Feb08", "25.", "Flight time: OFF", "LG 4521 LUX 0630 0745 FRA  E145",
                      "26.    OFF"}),
                table(R"(
        2008-01-25 | - | - | - | - | - | - | - | -
        2008-01-26 | - | - | - | - | - | - | - | -
    )"));
    // "Flight time" without the colon keeps the grid but ends day-line
    // flights and stays; flight lines are still read.
    EXPECT_ROWS(read({"Period: 20Jan08 - 19Feb08", "25.", "Flight time 10:00", "26.    LG 4521 LUX 0630 0745 FRA  E145",
                      "LG 4522 FRA 0830 0945 LUX  E145", "H1     FRA"}),
                table(R"(
        2008-01-25 | -    | -  | -    | -   | -   | -     | -     | -
        2008-01-26 | -    | -  | -    | -   | -   | -     | -     | -
        2008-01-26 | E145 | LG | 4522 | FRA | LUX | 08:30 | 09:45 | ABC
        2008-01-26 | H1   | -  | -    | -   | -   | -     | -     | H1FRA
        2008-01-26 | FDZ  | -  | -    | 02:45 Std. | - | 07:30 | 07:35 | -
    )"));
}

// The fields stand at fixed distances. With one blank less before the type, its first letter is
// lost and "145" is stored. With the carrier against the number, "4521" becomes "521". A six-digit
// number, or a number that ends the line, keeps only the carrier.
TEST_F(LuxReaderTest, TheLegGrammarOfFlightLinesAndDayLines)
{
    // With type 1 "none" and types 2 and 3 empty, no flight here matches a type, so the flights
    // below add no FDZ rows.
    settings::Setup().Text18 = QStringLiteral("none"); // no duty periods
    // Each case line is read after the period and the day line of the 25th. Item lines land on the
    // 25th, while "26." lines open a new day row first. An empty expectation means the line adds
    // no row.
    expectUnderDay25({
        {"plain", "LG 4521 LUX 0630 0745 FRA  E145", "2008-01-25 | E145 | LG | 4521 | LUX | FRA | 06:30 | 07:45 | ABC"},
        {"a lone token", "LG 4521 x LUX 0630 0745 FRA  E145",
         "2008-01-25 | E145 | LG | 4521 | LUX | FRA | 06:30 | 07:45 | ABC"},
        {"wider gaps", "LG 4521 LUX 0630 0745    FRA     E145",
         "2008-01-25 | E145 | LG | 4521 | LUX | FRA | 06:30 | 07:45 | ABC"},
        {"one blank less before the type", "LG 4521 LUX 0630 0745 FRA E145",
         "2008-01-25 | 145 | LG | 4521 | LUX | FRA | 06:30 | 07:45 | ABC"},
        {"width 1", "LG 7 LUX 0630 0745 FRA  E145", "2008-01-25 | E145 | LG | 7 | LUX | FRA | 06:30 | 07:45 | ABC"},
        {"width 5", "LG 45210 LUX 0630 0745 FRA  E145",
         "2008-01-25 | E145 | LG | 45210 | LUX | FRA | 06:30 | 07:45 | ABC"},
        {"width 6: no number, no leg", "LG 452101 LUX 0630 0745 FRA  E145", "2008-01-25 | - | LG | - | - | - | - | - | ABC"},
        {"the carrier against the number", "LG4521 LUX 0630 0745 FRA  E145",
         "2008-01-25 | E145 | LG | 521 | LUX | FRA | 06:30 | 07:45 | ABC"},
        {"the number ends the line", "LG 4521", "2008-01-25 | - | LG | - | - | - | - | - | ABC"},
        {"lower case", "lg 4521 LUX 0630 0745 FRA  E145", ""},
        {"C/ on an item line", "C/LG 4521 LUX 0630 0745 FRA  E145", ""},
        {"on a day line after C/", "26.    C/LG 4521 LUX 0630 0745 FRA  E145", R"(
            2008-01-26 | -    | -  | -    | -   | -   | -     | -     | -
            2008-01-26 | E145 | LG | 4521 | LUX | FRA | 06:30 | 07:45 | ABC)"},
        {"C/ before anything else", "26.    C/DH LG 4711 LUX 0600 0710", "2008-01-26 | - | - | - | - | - | - | - | -"},
    });
}

// Simulator duties store the aircraft type with " SIM" appended and move the code into the crew
// column beside the user. S3 with A320 at the end gives "A320 SIM" and "S3 ABC", while G1 without
// a type gives " SIM". "SECX" without a type takes the last token, "1200". SFC is a plain code on
// a day line but a simulator duty on an item line.
TEST_F(LuxReaderTest, CodesAndSimulatorDuties)
{
    settings::Setup().Text18 = QStringLiteral("none");
    // SIM CK still gets an FDZ row: 08:00 less 60 minutes is 07:00, and 12:00 plus 30 is 12:30,
    // giving 5:30. SIMCBT counts only from column 9 and is stored with 00:00 times and no crew.
    expectUnderDay25({
        {"day-line code S1", "26.    S1      LUX 0800 1600", R"(
            2008-01-26 | -  | - | - | -   | -  | -     | -     | -
            2008-01-26 | S1 | - | - | LUX | "" | 08:00 | 16:00 | ABC)"},
        {"day-line S3: a simulator duty, its type from the end", "26.    S3      LUX 0800 1600              A320", R"(
            2008-01-26 | -        | - | - | -   | -  | -     | -     | -
            2008-01-26 | A320 SIM | - | - | LUX | "" | 08:00 | 16:00 | S3 ABC)"},
        {"day-line G without details", "26.    G1", R"(
            2008-01-26 | -    | - | - | -  | -  | - | - | -
            2008-01-26 | " SIM" | - | - | "" | "" | - | - | G1 ABC)"},
        {"day-line S alone", "26.    S", R"(
            2008-01-26 | - | - | - | -  | -  | - | - | -
            2008-01-26 | S | - | - | "" | "" | - | - | ABC)"},
        {"day-line SFC is a code", "26.    SFC     LUX 0800 1200", R"(
            2008-01-26 | -   | - | - | -   | -  | -     | -     | -
            2008-01-26 | SFC | - | - | LUX | "" | 08:00 | 12:00 | ABC)"},
        {"item-line SFC is a simulator duty", "SFC    LUX 0800 1200   A320",
         "2008-01-25 | A320 SIM | - | - | LUX | \"\" | 08:00 | 12:00 | SFC ABC"},
        {"item-line SEC needs no blank", "SECX   LUX 0800 1200", "2008-01-25 | 1200 SIM | - | - | LUX | \"\" | 08:00 | 12:00 | SEC ABC"},
        {"item-line S1 is a simulator duty", "S1     LUX 0800 1200 FRA  B737",
         "2008-01-25 | B737 SIM | - | - | LUX | \"\" | 08:00 | 12:00 | S1 ABC"},
        {"item-line S and a blank", "S      LUX 0800 1200", ""},
        {"LIMO stored as LIM", "LIMO   LUX 1000 1100",
         "2008-01-25 | LIM | - | - | LUX | \"\" | 10:00 | 11:00 | LIM ABC"},
        {"item-line code with a far destination", placed({{1, "OFC"}, {8, "LUX 0800 1600"}, {26, "FRA"}}),
         "2008-01-25 | OFC | - | - | LUX | FRA | 08:00 | 16:00 | OFC ABC"},
        {"item-line code needs its blank", "OFC", ""},
        {"item-line SIM CK", placed({{1, "SIM A CK"}, {10, "LUX 0800 1200"}, {31, "FRA"}}), R"(
            2008-01-25 | SIM A CK | - | - | LUX        | FRA | 08:00 | 12:00 | ABC
            2008-01-25 | FDZ      | - | - | 05:30 Std. | -   | 07:00 | 07:05 | -)"},
        {"day-line SIM CK", "26.    SIM1  CK LUX 0800 1200 FRA", R"(
            2008-01-26 | -        | - | - | -   | - | -     | -     | -
            2008-01-26 | SIM1  CK | - | - | LUX | - | 08:00 | 12:00 | ABC)"},
        {"SIMCBT from column 9", "26.     SIMCBT LUX", R"(
            2008-01-26 | -      | - | - | -   | - | -     | -     | -
            2008-01-26 | SIMCBT | - | - | LUX | - | 00:00 | 00:00 | -)"},
        {"SIMCBT at column 8 is none", "26.    SIMCBT LUX", "2008-01-26 | - | - | - | - | - | - | - | -"},
        {"IC on a day line, whatever follows", "26.    ICE     LUX 0800 0900 FRA", R"(
            2008-01-26 | -   | - | - | -   | -   | -     | -     | -
            2008-01-26 | ICE | - | - | LUX | FRA | 08:00 | 09:00 | ABC)"},
    });
}

// Positioning legs take the taxi/train minutes. 06:00 less 60 is 05:00 and 07:10 plus 10 is 07:20,
// so FDZ reads "02:20 Std." even with type 1 "none".
TEST_F(LuxReaderTest, PositioningLegs)
{
    settings::Setup().Text18 = QStringLiteral("none");
    // On a day line the lone token is not passed over. The departure reads "x L", Off stays empty
    // and On reads 00:07.
    expectUnderDay25({
        {"item line, full layout", placed({{1, "DH LG 4711 LUX 0600 0710"}, {30, "FRA"}}), R"(
            2008-01-25 | DH  | LG | 4711 | LUX        | FRA | 06:00 | 07:10 | ABC
            2008-01-25 | FDZ | -  | -    | 02:20 Std. | -   | 05:00 | 05:05 | -)"},
        {"item line, short layout after a lone token", "DH LG 7 x LUX 0600 0710 FRA", R"(
            2008-01-25 | DH  | LG | 7 | LUX        | FRA | 06:00 | 07:10 | ABC
            2008-01-25 | FDZ | -  | - | 02:20 Std. | -   | 05:00 | 05:05 | -)"},
        {"day line: the token is the departure", placed({{1, "26."}, {8, "DH LG 7 x LUX 0600 0710"}}), R"(
            2008-01-26 | -  | -  | - | -   | -  | - | - | -
            2008-01-26 | DH | LG | 7 | x L | "" | - | 00:07 | ABC)"},
        {"a number that ends the line", "DH LG 4711", "2008-01-25 | DH | LG | - | - | - | - | - | ABC"},
        {"lower case", "dh LG 4711 LUX 0600 0710 FRA", ""},
    });
}

// Day codes count only in upper case. A single letter needs a blank after it: "F " is OFF, but "F"
// at the line end is nothing. "SICK" is stored as KR, and X counts only on a day line, as OFF-R.
// The KRK cases show that an airport code in a leg is not taken for KR.
TEST_F(LuxReaderTest, DayCodesStandOnDayLinesOrAlone)
{
    settings::Setup().Text18 = QStringLiteral("none");
    expectUnderDay25({
        {"OFF", "26.    OFF", "2008-01-26 | - | - | - | - | - | - | - | -\n2008-01-26 | OFF | - | - | - | - | - | - | ABC"},
        {"F and a blank", "       F ", "2008-01-25 | OFF | - | - | - | - | - | - | ABC"},
        {"F at the line end", "       F", ""},
        {"SICK", "       SICK", "2008-01-25 | KR | - | - | - | - | - | - | ABC"},
        {"SB2", "       SB2", "2008-01-25 | SB2 | - | - | - | - | - | - | ABC"},
        {"X on a day line", "26.    X", "2008-01-26 | - | - | - | - | - | - | - | -\n2008-01-26 | OFF-R | - | - | - | - | - | - | ABC"},
        {"X off a day line", "       X", ""},
        {"UUR is one row", "       UUR", "2008-01-25 | UUR | - | - | - | - | - | - | ABC"},
        {"UU", "       UU", "2008-01-25 | UU | - | - | - | - | - | - | ABC"},
        {"U and a blank, T and a blank", "       U ", "2008-01-25 | U | - | - | - | - | - | - | ABC"},
        {"a flight to KRK is no sickness", "LG 452 KRK 0630 0745 FRA  E145",
         "2008-01-25 | E145 | LG | 452 | KRK | FRA | 06:30 | 07:45 | ABC"},
        {"a positioning leg from KRK neither", "DH LG 1 KRK 0600 0700 FRA",
         "2008-01-25 | DH | LG | 1 | KRK | \"\" | 06:00 | 07:00 | ABC"},
        {"lower case", "       off", ""},
    });
}

// A standby code gets its own row and an FDZ duty. SBS 06:00 to 14:00 gives 05:00 to 14:30, which
// is 9:30 hours. SBL 05:00 to 17:00 gives 04:00 to 17:30, which is 13:30. After another word the
// code is ignored.
TEST_F(LuxReaderTest, StandbyWithoutAStandbyRowIsARowOfItsOwn)
{
    settings::Setup().Text18 = QStringLiteral("none");
    expectUnderDay25({
        {"SBS", placed({{8, "SBS  LUX 0600 1400"}, {35, "FRA"}}), R"(
            2008-01-25 | SBS | - | - | LUX        | FRA | 06:00 | 14:00 | ABC
            2008-01-25 | FDZ | - | - | 09:30 Std. | -   | 05:00 | 05:05 | -)"},
        {"SBL on a day line", placed({{1, "26."}, {8, "SBL LUX 0500 1700"}, {34, "LUX"}}), R"(
            2008-01-26 | -   | - | - | -   | -   | -     | -     | -
            2008-01-26 | SBL | - | - | LUX        | LUX | 05:00 | 17:00 | ABC
            2008-01-26 | FDZ | - | - | 13:30 Std. | -   | 04:00 | 04:05 | -)"},
        {"not after a word", "XYZ    SBS  LUX 0600 1400", ""},
    });
}

TEST_F(LuxReaderTest, HotelStaysAndTheirLegend)
{
    // Stay lines need an upper-case H, so "h3" adds nothing, and the lone token in "H2 x   MUC" is
    // passed over.
    QStringList lines{"Period: 20Jan08 - 19Feb08", "25.", "H1     FRA", "H2 x   MUC", "26.", "H1     FRA", "h3     FRA"};
    // After the legend, each H line gives its key a hotel text with the blanks inside the line
    // dropped. A continuation line is appended after one blank, so an empty one leaves a trailing
    // blank.
    lines << "Flight time: 10:00"
          << "H1 Hotel  Sofitel"
          << "H2 Hotel Mercure" // a second "H" line: the first entry keeps its one line
          << "Munich Airport"
          << "H3 Hotel Leer"
          << ""; // an empty continuation
    // Stays read earlier carry the text of their key in the crew column. The legend lines also
    // become rows of their own, dated on the last day read, the 26th.
    EXPECT_ROWS(read(lines), table(R"(
        2008-01-25 | -    | - | - | -  | -   | -     | -     | -
        2008-01-25 | Stay | - | - | H1 | FRA | 00:00 | 00:00 | H1HotelSofitel
        2008-01-25 | Stay | - | - | H2 | MUC | 00:00 | 00:00 | H2HotelMercure MunichAirport
        2008-01-26 | -    | - | - | -  | -   | -     | -     | -
        2008-01-26 | Stay | - | - | H1 | FRA | 00:00 | 00:00 | H1HotelSofitel
        2008-01-26 | H1   | - | - | -  | -   | -     | -     | H1HotelSofitel
        2008-01-26 | H2   | - | - | -  | -   | -     | -     | H2HotelMercure MunichAirport
        2008-01-26 | H3   | - | - | -  | -   | -     | -     | "H3HotelLeer "
    )"));
}

// H1 is stayed at on 21 days in March. The legend text reaches 20 of those stays and one keeps the
// user's code.
TEST_F(LuxReaderTest, AHotelTextReachesTwentyStaysOfItsKey)
{
    QStringList lines{"Period: 01Mar08 - 31Mar08"};
    for (int day = 1; day <= 21; ++day)
        lines << QStringLiteral("%1.").arg(day, 2, 10, QLatin1Char('0')) << "H1     FRA";
    lines << "Flight time: 10:00"
          << "H1 Hotel"
          << "Street";
    const Rows rows = read(lines);
    int withHotel = 0, withCode = 0;
    for (const auto& row : rows) {
        // Only Stay rows are counted, so the legend line's own H1 row is left out.
        withHotel += row.back() == "H1Hotel Street" && row[1] == "Stay";
        withCode += row.back() == "ABC" && row[1] == "Stay";
    }
    EXPECT_EQ(withHotel, 20);
    EXPECT_EQ(withCode, 1);
}

// In the first case, one flight from 08:00 to 10:00 runs from 07:00 to 10:30, 3:30 hours. A first
// positioning leg at 06:00 takes the taxi minutes, from 05:00 to 12:30, 7:30 hours. Legs ending at
// 01:00 close at 01:30, so the duty from 19:00 is 6:30. A flight at 00:30 checks in at 23:30 the
// evening before, marked -1d.
TEST_F(LuxReaderTest, DutyPeriodRows)
{
    const QStringList head{"Period: 20Jan08 - 19Feb08"};
    const struct {
        const char* what;
        QStringList lines;
        const char* fdz; // the day's duty-period row
    } cases[] = {
        // From check-in to check-out: 07:00 to 10:30.
        {"one flight", {"25.    LG 4521 LUX 0800 1000 FRA  E145"}, "2008-01-25 | FDZ | - | - | 03:30 Std. | - | 07:00 | 07:05 | -"},
        {"a positioning leg first takes the taxi minutes",
         {placed({{1, "25."}, {8, "DH LG 4711 LUX 0600 0700"}, {37, "FRA"}}), "LG 4521 FRA 0800 0930 LUX  E145", "LG 4522 LUX 1030 1200 FRA  E145"},
         "2008-01-25 | FDZ | - | - | 07:30 Std. | - | 05:00 | 05:05 | -"},
        {"past midnight", {"25.    LG 4521 LUX 2000 2300 FRA  E145", "LG 4522 FRA 2330 0100 LUX  E145"},
         "2008-01-25 | FDZ | - | - | 06:30 Std. | - | 19:00 | 19:05 | -"},
        {"a check-in before midnight lies on the evening before", {"25.    LG 4521 LUX 0030 0130 FRA  E145"},
         "2008-01-25 | FDZ | - | - | 02:30 Std. | - | 23:30-1d | 23:35-1d | -"},
        {"a simulator", {"25.    G1      LUX 0800 1200 LUX"}, "2008-01-25 | FDZ | - | - | 05:30 Std. | - | 07:00 | 07:05 | -"},
        {"a flight of another type, a stay, an untimed code: none",
         {"25.    LG 4521 LUX 0800 1000 FRA  B737", "H1     FRA", "       OFF"}, nullptr},
        // The empty type settings 2 and 3 select nothing: a flight printed
        // without a type is no duty.
        {"a flight without a type", {"25.    LG 4521 LUX 0800 1000 FRA"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rows rows = read(head + c.lines);
        // A null expectation means the day must have no FDZ row at all.
        const Rows fdz = c.fdz ? table(c.fdz) : Rows{};
        Rows got;
        for (const auto& row : rows)
            if (row[1] == "FDZ")
                got.push_back(row);
        // On a mismatch the whole table is printed, not only the FDZ rows.
        EXPECT_EQ(got, fdz) << formatRows(rows).toStdString();
    }
}
