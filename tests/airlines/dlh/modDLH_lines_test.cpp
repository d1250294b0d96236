// The Lufthansa-group duty lines, each case read under the day line of
// 3 March 2008 (which writes no row of its own). Columns: day 1-5, code from
// 7, DH/GT 13, carrier 16, number from 18 to the first "-", type 27-30,
// departure 33, off 37-41, on 43-47, arrival 49. Rows: Datum | Typeac | Al |
// No | Dep | Dest | Off | On | Crew ("-" is Null, "" the empty text).
#include "airlines/dlh/DlhHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One case: `what` names the trace, `lines` follow the day line "Mo 03", and `rows` holds one
// expected row per text line for parseRows; the empty text expects no row at all.
struct LinesCase {
    const char* what;
    QStringList lines;
    const char* rows;
};

class DlhLinesTest : public DlhReaderTest {
protected:
    // The rows the line loop wrote: the duty periods and the hotel nights
    // after them, which the passes add, have tests of their own.
    static Rows lineRows(const Rows& rows)
    {
        // Typeac is row[1]. Every FDZ row goes, and a Stay goes only straight after an FDZ row, so
        // a stay written from an X line is kept: [A320, FDZ, Stay] keeps A320 alone, [Stay, A320]
        // keeps both.
        Rows kept;
        bool afterDutyPeriod = false;
        for (const QStringList& row : rows) {
            const bool added = row[1] == QLatin1String("FDZ") || (afterDutyPeriod && row[1] == QLatin1String("Stay"));
            // Set from the current row alone, so in FDZ, Stay, Stay the second Stay is kept.
            afterDutyPeriod = row[1] == QLatin1String("FDZ");
            if (!added)
                kept.push_back(row);
        }
        return kept;
    }

    void expectCases(std::initializer_list<LinesCase> cases)
    {
        for (const LinesCase& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_ROWS(lineRows(read(head() + QStringList{"Mo 03"} + c.lines)), parseRows(QString::fromUtf8(c.rows)));
        }
    }
};

// With the route from column 33, FRA fills 33-35, the off time 10:00 37-41, the on time 14:00
// 43-47 and JFK starts at 49; "Umlauf" at column 7 writes no row of its own.
const QString flight = placed({{7, "Umlauf12"}, {16, "LH400-"}, {27, "A320"}, {33, "FRA 10:00 14:00 JFK"}});
// A flight whose arrival follows on a later line: column 43 is a blank.
const QString waiting = placed({{16, "LH400-"}, {27, "A320"}, {33, "FRA 23:00"}, {43, " "}});
// Only an on time at 43 and an arrival at 49: the line that completes a waiting flight.
const QString arrival = placed({{43, "03:30"}, {49, "JFK"}});

} // namespace

// When the DH line opens a row, the waiting A320 is stored with Dest and On Null, and the arrival
// line then fills the DH row instead.
TEST_F(DlhLinesTest, FlightsAndTheirArrivals)
{
    // B744 writes nothing as a flight, yet a DH line on B744 does write a row; without a dash No
    // stays Null, and a line ending before column 43 leaves Dest the empty text and On Null.
    expectCases({
        {"a flight with its arrival", {flight}, "2008-03-03 | A320 | LH | 400 | FRA | JFK | 10:00 | 14:00 | -"},
        {"A34V is an A343 whatever types are set",
         {placed({{16, "LH8-"}, {27, "A34V"}, {33, "FRA 10:00 18:00 JFK"}})},
         "2008-03-03 | A343 | LH | 8 | FRA | JFK | 10:00 | 18:00 | -"},
        {"a type the user does not fly is no flight", {placed({{16, "LH400-"}, {27, "B744"}, {33, "FRA 10:00 14:00 JFK"}})},
         ""},
        {"no dash from column 18: no number; a line ending before column 43 is stored at once",
         {placed({{1, "-"}, {16, "LH400"}, {27, "A320"}, {33, "FRA 10:00"}})},
         "2008-03-03 | A320 | LH | - | FRA | \"\" | 10:00 | - | -"},
        {"a blank in column 43 waits for the next line with times", {waiting, "Bemerkung: none", arrival},
         "2008-03-03 | A320 | LH | 400 | FRA | JFK | 23:00 | 03:30 | -"},
        {"a row begun first stores the waiting flight; the arrival goes to the newer row",
         {waiting, placed({{13, "DH"}, {16, "LH9-"}, {27, "B744"}, {33, "JFK 18:00"}, {43, " "}}), arrival},
         R"(2008-03-03 | A320 | LH | 400 | FRA | -   | 23:00 | -     | -
            2008-03-03 | DH   | LH | 9   | JFK | JFK | 18:00 | 03:30 | -)"},
        {"a flight still waiting when the text ends is stored", {waiting},
         "2008-03-03 | A320 | LH | 400 | FRA | - | 23:00 | - | -"},
    });
}

TEST_F(DlhLinesTest, PositioningAndGroundTransport)
{
    // DH becomes the code whatever the type; GT leaves the carrier as the two blanks of columns
    // 16-17.
    expectCases({
        {"DH on a type the user flies is one row, not two",
         {placed({{13, "DH"}, {16, "LH401-"}, {27, "A320"}, {33, "JFK 16:00 22:00 FRA"}})},
         "2008-03-03 | DH | LH | 401 | JFK | FRA | 16:00 | 22:00 | -"},
        {"DH on another type", {placed({{13, "DH"}, {16, "LH401-"}, {27, "B744"}, {33, "JFK 16:00 22:00 FRA"}})},
         "2008-03-03 | DH | LH | 401 | JFK | FRA | 16:00 | 22:00 | -"},
        {"ground transport", {placed({{13, "GT"}, {33, "FRA 06:00 09:00 MUC"}})},
         "2008-03-03 | GT | \"  \" | - | FRA | MUC | 06:00 | 09:00 | -"},
    });
}

TEST_F(DlhLinesTest, CodeLinesAndTheirDashes)
{
    // Underscores are dropped (U_RL gives URL), and Umlauf, XYZ and a code at column 8 write
    // nothing. A lone dash at 16 closes the row at once, a dash ending the route keeps SB2 open
    // for the next line's on time and arrival, and a continuation without a code gives an
    // empty-code row that is removed.
    expectCases({
        {"codes from column 7, stored without underscores",
         {placed({{7, "SB1"}, {33, "FRA 05:00 13:00 FRA"}}), placed({{7, "SBX"}}), placed({{7, "RES2"}}),
          placed({{7, "RE12"}}), placed({{7, "V12"}}), placed({{7, "U_RL"}}), placed({{7, "UEB"}}),
          placed({{7, "FM"}}), placed({{7, "Umlauf"}}), placed({{7, "XYZ"}}), placed({{8, "SB1"}})},
         R"(2008-03-03 | SB1  | "" | "" | FRA | FRA | 05:00 | 13:00 | -
            2008-03-03 | SBX  | "" | "" | ""  | ""  | -     | -     | -
            2008-03-03 | RES2 | "" | "" | ""  | ""  | -     | -     | -
            2008-03-03 | RE12 | "" | "" | ""  | ""  | -     | -     | -
            2008-03-03 | V12  | "" | "" | ""  | ""  | -     | -     | -
            2008-03-03 | URL  | "" | "" | ""  | ""  | -     | -     | -
            2008-03-03 | UEB  | "" | "" | ""  | ""  | -     | -     | -
            2008-03-03 | FM   | "" | "" | ""  | ""  | -     | -     | -)"},
        {"a lone dash stores the code; the next continuation is a row of its own",
         {placed({{1, "Di 04"}, {7, "SB1"}, {16, "-"}}), placed({{7, "RES1"}, {33, "FRA 06:00 14:00 FRA"}})},
         R"(2008-03-04 | SB1  | "" | "" | ""  | ""  | -     | -     | -
            2008-03-04 | RES1 | "" | "" | FRA | FRA | 06:00 | 14:00 | -)"},
        {"a dash after more text leaves the code open for the next line",
         {placed({{7, "SB2"}, {33, "FRA 06:00 -"}}), placed({{43, "14:00"}, {49, "MUC"}})},
         "2008-03-03 | SB2 | \"\" | \"\" | FRA | MUC | 06:00 | 14:00 | -"},
        {"a continuation without a code is removed with its empty code",
         {placed({{1, "Di 04"}, {7, "OFF"}, {16, "-"}}), placed({{33, "FRA 06:00 14:00 FRA"}})}, R"(2008-03-04 | OFF | "" | "" | "" | "" | - | - | -)"},
    });
}

TEST_F(DlhLinesTest, GroundDutiesSimulatorDaysAndDayCodes)
{
    // D2_CRM at column 1 has Al and No Null, and the bare EMX writes nothing. Under "Di 04 SIM", a
    // type the user flies at column 1 gives "A320 SIM" with column 12 as Crew and station and
    // times from 27, 31 and 37; B744 writes nothing, and "Bem:" writes a REMARK! row with the text
    // after it. X followed by more is a stay at column 33's station; X alone writes nothing.
    expectCases({
        {"a ground duty from column 1", {placed({{1, "D2_CRM"}, {33, "FRA 08:00 16:00 FRA"}}), "EMX"},
         "2008-03-03 | D2CRM | - | - | FRA | FRA | 08:00 | 16:00 | -"},
        {"a simulator day: the user's type and a remark",
         {"Di 04 SIM", placed({{1, "A320"}, {12, "TRI MUELLER"}, {27, "FRA"}, {31, "08:00"}, {37, "12:00"}}),
          placed({{1, "B744"}, {27, "FRA"}, {31, "13:00"}, {37, "17:00"}}), "Bem: Check 1"},
         R"(2008-03-04 | A320 SIM | - | - | FRA | - | 08:00 | 12:00 | TRI MUELLER
            2008-03-04 | REMARK!  | - | - | -   | - | -     | -     | Check 1)"},
        {"X with more on the line is a stay, without a Dest", {placed({{1, "Di 04"}, {7, "X"}, {33, "JFK 00:00 00:00 ABC"}})},
         "2008-03-04 | Stay | - | - | JFK | - | 00:00 | 00:00 | -"},
        {"X that ends the line is nothing", {"Di 04 X"}, ""},
        {"a day code as printed", {placed({{1, "Di 04"}, {7, "KR_K"}, {33, "FRA"}})},
         "2008-03-04 | KRK | - | - | FRA | - | - | - | -"},
    });
}

TEST_F(DlhLinesTest, RemarksAndBriefingGoToTheNextFlightOfTheDay)
{
    // Remarks are joined by one blank, leading blanks dropped, into the Crew of the next complete
    // flight; a day line discards them, and a waiting flight leaves them for the flight after it.
    expectCases({
        {"remark and briefing", {"Bemerkung: Hotel Hilton", "      Briefingzeit 09:00", flight},
         "2008-03-03 | A320 | LH | 400 | FRA | JFK | 10:00 | 14:00 | Bemerkung: Hotel Hilton Briefingzeit 09:00"},
        {"a day line drops them", {"Bem: Hilton", "Di 04", flight},
         "2008-03-04 | A320 | LH | 400 | FRA | JFK | 10:00 | 14:00 | -"},
        {"a flight waiting for its arrival does not take them", {"Bem: Hilton", waiting, arrival, flight},
         R"(2008-03-03 | A320 | LH | 400 | FRA | JFK | 23:00 | 03:30 | -
            2008-03-03 | A320 | LH | 400 | FRA | JFK | 10:00 | 14:00 | Bem: Hilton)"},
    });
}

TEST_F(DlhReaderTest, CodesAndGroundDutiesOnlyAfterTheTitleAndNothingAfterTheEndMarker)
{
    // Before the title, the OFF line of the 3rd reads as a day code with Al, No and Dest Null, as
    // in the KR_K case, and EM writes nothing; after it, the 4th's OFF line is a code row with
    // empty texts. The month line before the title still dates both, and the 5th, after the end
    // marker, writes nothing.
    const Rows rows = read({
        "Monat", "MAR 2008", "Sa 01", placed({{1, "Mo 03"}, {7, "OFF"}, {33, "FRA"}}), placed({{1, "EM"}, {33, "FRA"}}),
        "  UTC Kalender", // not in column 1: read on like any other line
        placed({{1, "Di 04"}, {7, "OFF"}, {33, "FRA"}}),
        "*** Keine weiteren Einsätze ***",
        placed({{1, "Mi 05"}, {7, "OFF"}, {33, "FRA"}}),
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | OFF | -  | -  | FRA | - | - | - | -
        2008-03-04 | OFF | "" | "" | FRA | "" | - | - | -
    )"));
}
