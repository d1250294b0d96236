// The cells of one day's column, as flybe's rules turn them into rows, read
// by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/bee/BeeHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One case: the cells of each day's column in order, and the expected rows, one per line, in the
// format of the header comment.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

class BeeCells : public BeeReaderTest {
protected:
    // Reads the columns through the harness and compares the resulting rows with the expected ones
    // in order.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

TEST_F(BeeCells, LegsTransportsAndAircraftCells)
{
    // Markers map (DH4) to DH8D, (142) to B462 and (E95) to E195; (737) and lower case (dh4) leave
    // the type Null. LT123 splits into carrier LT and number 123. A starred *EDI makes a DH row
    // with Dest Null, and BA1234 adds an all-Null positioning row before its flight row. PRC's
    // 05:40 arrival on 1 March leaves the 2 March leg its own times.
    const ColumnCase cases[] = {
        {"a carrier cell, a leg, its aircraft cell: type 1, then the marker's type",
         {{"KL", "1234", "LGW", "06:35", "AMS", "08:40", "(DH4)"}},
         "2013-03-01 | DH8D | KL | 1234 | LGW | AMS | 06:35 | 08:40 | -"},
        {"no carrier cell: BE at the close", {{"1234", "LGW", "06:35", "AMS", "08:40", "(DH4)"}},
         "2013-03-01 | DH8D | BE | 1234 | LGW | AMS | 06:35 | 08:40 | -"},
        {"the other markers", {{"1234", "LGW", "06:35", "AMS", "08:40", "(142)"}, {"1235", "LGW", "06:35", "AMS", "08:40", "(E95)"}},
         R"(2013-03-01 | B462 | BE | 1234 | LGW | AMS | 06:35 | 08:40 | -
            2013-03-02 | E195 | BE | 1235 | LGW | AMS | 06:35 | 08:40 | -)"},
        {"an aircraft cell of no type of the user's and no marker leaves the type",
         {{"1234", "LGW", "06:35", "AMS", "08:40", "(737)"}},
         "2013-03-01 | - | BE | 1234 | LGW | AMS | 06:35 | 08:40 | -"},
        {"a marker in small letters is none", {{"KL", "1234", "LGW", "06:35", "AMS", "08:40", "(dh4)"}},
         "2013-03-01 | - | KL | 1234 | LGW | AMS | 06:35 | 08:40 | -"},
        {"an LT number: the carrier LT, the number without it", {{"LT123", "LGW", "06:35", "AMS", "08:40", "(DH4)"}},
         "2013-03-01 | DH8D | LT | 123 | LGW | AMS | 06:35 | 08:40 | -"},
        {"a starred departure: a deadhead; the next time is no departure",
         {{"5501", "*EDI", "10:00", "11:05", "12:00"}},
         R"(2013-03-01 | DH | "" | 5501 | EDI | - | 10:00 | 11:05 | -)"},
        {"BA1234: a positioning row, then a flight row that takes the cells",
         {{"BA1234", "LHR", "06:00", "EDI", "07:10"}},
         R"(2013-03-01 | - | -  | BA1234 | -   | -   | -     | -     | -
            2013-03-01 | - | "" | BA1234 | LHR | EDI | 06:00 | 07:10 | -)"},
        {"OWN and CAR are their rows' departures too",
         {{"OWN", "LGW", "05:00"}, {"CAR", "LGW", "05:00"}},
         R"(2013-03-01 | - | -  | -   | OWN | LGW | - | 05:00 | -
            2013-03-02 | - | "" | CAR | CAR | LGW | - | 05:00 | -)"},
        {"a transfer's arrival does not close the next day's leg",
         {{"PRC", "BHX", "05:40"}, {"1234", "BHX", "07:00", "CDG", "08:00", "(DH4)"}},
         R"(2013-03-01 | -    | -  | -    | PRC | BHX | -     | 05:40 | -
            2013-03-02 | DH8D | BE | 1234 | BHX | CDG | 07:00 | 08:00 | -)"},
    };
    // Each case is checked under its own trace, so a failure names the case.
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(BeeCells, ATypeOfFourCharactersNeverMatchesAnAircraftCell)
{
    // Only Text18 changes from the harness settings; with DH8D there, (DH8) gives a Null type,
    // while (DH4) still gives DH8D through its marker.
    settings::Setup().Text18 = "DH8D";
    check({"the marker alone types it", {{"1234", "LGW", "06:35", "AMS", "08:40", "(DH4)"}, {"1235", "LGW", "06:35", "AMS", "08:40", "(DH8)"}},
           R"(2013-03-01 | DH8D | BE | 1234 | LGW | AMS | 06:35 | 08:40 | -
              2013-03-02 | -    | BE | 1235 | LGW | AMS | 06:35 | 08:40 | -)"});
}

TEST_F(BeeCells, DutyAndDayCodes)
{
    // Dates follow the columns: SB on the 1st, SB1 and "SB " on the 2nd and 3rd give no row, SB2
    // and SBY fall on the 4th and 5th. Likewise OFF on the 3rd leaves a gap between LV on the 2nd
    // and ALV on the 4th. LVX is read as LV, OPC becomes the SIM row's Al, and MEET without times
    // of its own keeps Off and On Null.
    const ColumnCase cases[] = {
        {"SB is the whole text; SB1 and SB with a blank are none; SB2 and SBY are codes",
         {{"SB"}, {"SB1"}, {"SB "}, {"SB2"}, {"SBY"}},
         R"(2013-03-01 | SB  | - | - | - | - | - | - | -
            2013-03-04 | SB2 | - | - | - | - | - | - | -
            2013-03-05 | SBY | - | - | - | - | - | - | -)"},
        {"AS is a code; AST is its own code alone", {{"AS", "09:00", "10:00"}, {"AST", "11:00", "12:00"}},
         R"(2013-03-01 | AS  | - | - | - | - | 09:00 | 10:00 | -
            2013-03-02 | AST | - | - | - | - | 11:00 | 12:00 | -)"},
        {"SIM, then its two times at the simulator station; OPC there from the start",
         {{"SIM", "09:00", "13:00"}, {"OPC", "14:00", "18:00"}},
         R"(2013-03-01 | SIM | -   | - | EDI | EDI | 09:00 | 13:00 | -
            2013-03-02 | SIM | OPC | - | EDI | EDI | 14:00 | 18:00 | -)"},
        {"day codes: DO and LV all day, no OFF", {{"DO"}, {"LVX"}, {"OFF"}, {"ALV"}},
         R"(2013-03-01 | DO  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-02 | LV  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-04 | ALV | - | - | - | - | -     | -     | -)"},
        {"LGT is a plain timed duty here", {{"LGT", "09:00", "13:00"}},
         "2013-03-01 | LGT | - | - | - | - | 09:00 | 13:00 | -"},
        {"two timed codes without times between: the first keeps none",
         {{"MEET", "RETR", "09:00", "12:00"}},
         R"(2013-03-01 | MEET | - | - | - | - | -     | -     | -
            2013-03-01 | RETR | - | - | - | - | 09:00 | 12:00 | -)"},
        {"SXF while a leg is open is its destination alone", {{"1234", "LGW", "06:00", "SXF"}},
         R"(2013-03-01 | - | "" | 1234 | LGW | SXF | 06:00 | - | -)"},
        {"SXF with only a transport row open: its station, then the stay", {{"PRC", "SXF"}},
         R"(2013-03-01 | -    | - | - | PRC | SXF | -     | -     | -
            2013-03-01 | Stay | - | - | SXF | -   | 00:00 | 00:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(BeeCells, BothRowStartMarksBeforeAndAfterTheFirstCell)
{
    // The row labels in the form with a blank after the colon, one of them
    // before any cell line.
    QString text = page({{"DO", "1234", "LGW", "06:00", "BHX", "07:00", "(DH4)"}, {"SB2"}}).text();
    text.replace(QStringLiteral("left:15px;"), QStringLiteral("LEFT: 15px;"));
    // DO and the leg share 1 March and SB2 falls on the 2nd, so both row starts are read in the
    // LEFT: 15px; form.
    EXPECT_ROWS(items(text.toUtf8()), parseRows(R"(
2013-03-01 | DO   | -  | -    | -   | -   | 00:00 | 00:00 | -
2013-03-01 | DH8D | BE | 1234 | LGW | BHX | 06:00 | 07:00 | -
2013-03-02 | SB2  | -  | -    | -   | -   | -     | -     | -
)"));
}
