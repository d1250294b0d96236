// The cells of one day's column, as Air Berlin's rules turn them into rows,
// read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/ber/BerHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One named case: the cells of each day column and the rows expected from them, one row per line,
// given as text. An empty string means that no rows are expected.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    // Parsed by parseRows. Columns may be padded with blanks for alignment, as the multi-line
    // cases are.
    const char* rows;
};

// Runs each case through the Air Berlin fixture, which sets aircraft types, the simulator station
// and the check minutes.
class BerCells : public BerReaderTest {
protected:
    // items drops the day rows and the FDZ rows before comparing, so only the rows that the cells
    // themselves produced are checked.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

// Where no carrier cell is given, the carrier is AB. Both "(738)" and "(320)" give aircraft type
// 1, A320, and "(319)" gives type 2, A319.
TEST_F(BerCells, FlightLegs)
{
    // In the case with two times before the destination, the leg's Off is the later 06:30. The
    // earlier 05:30 still matters: the next test shows it stored for the duty period.
    const ColumnCase cases[] = {
        {"a carrier cell, then a leg closed by its type cell; the hint names the type",
         {{"X3", "1234", "TXL", "06:00", "PMI", "08:30", "(320)"}},
         "2013-03-01 | A320 | X3 | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"a number beginning LT: the carrier comes at the close",
         {{"LT1234", "TXL", "06:00", "PMI", "08:30", "(738)"}},
         "2013-03-01 | A320 | LT | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"an LT number without a closing cell keeps no carrier",
         {{"LT1234", "TXL", "06:00", "PMI", "08:30"}},
         "2013-03-01 | - | - | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"a starred departure makes a positioning leg without a carrier; the type cell under it leaves it DH",
         {{"1234", "*TXL", "06:00", "07:00", "(320)"}},
         R"(2013-03-01 | DH | "" | 1234 | TXL | - | 06:00 | 07:00 | -)"},
        {"two times before the destination: the later is the Off",
         {{"1234", "TXL", "05:30", "06:30", "PMI", "08:00", "(738)"}},
         "2013-03-01 | A320 | AB | 1234 | TXL | PMI | 06:30 | 08:00 | -"},
        {"a leg past midnight keeps its day",
         {{"1234", "TXL", "22:40", "PMI", "01:15", "(738)"}},
         "2013-03-01 | A320 | AB | 1234 | TXL | PMI | 22:40 | 01:15 | -"},
        {"a closing cell (3.. gives aircraft type 2",
         {{"1234", "TXL", "06:00", "PMI", "08:30", "(319)"}},
         "2013-03-01 | A319 | AB | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"CAR opens a flight and is its departure too",
         {{"CAR", "06:00"}},
         "2013-03-01 | A320 | AB | CAR | CAR | - | 06:00 | - | -"},
        {"BA1234 opens a positioning row and a flight",
         {{"BA1234", "TXL", "06:00", "LHR", "07:10", "(321)"}},
         R"(2013-03-01 | -    | -  | BA1234 | -   | -   | -     | -     | -
            2013-03-01 | A321 | AB | BA1234 | TXL | LHR | 06:00 | 07:10 | -)"},
        {"a station of three digits or ending in a digit is none",
         {{"1234", "X31", "TXL", "06:00"}},
         "2013-03-01 | A320 | AB | 1234 | TXL | - | 06:00 | - | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// items is called only to fill the database; its filtered result is not used.
TEST_F(BerCells, TheFirstOffBlockTimeIsKeptForTheDutyPeriod)
{
    items({{"1234", "TXL", "05:30", "06:30", "PMI", "08:00", "(738)"}});
    // offbl keeps the first time of the day, 05:30, although the leg's Off reads 06:30.
    EXPECT_EQ(offbl(), (QStringList{"05:30"}));
    QStringList fdz;
    // dienstplanRows returns every row written, including the FDZ rows that items filters out.
    for (const auto& r : dienstplanRows())
        if (r[1] == "FDZ")
            fdz << r.join(" | ");
    // The duty period runs from that first 05:30 to the leg's 08:30, so its duration reads 03:00
    // Std.
    EXPECT_EQ(fdz, (QStringList{"2013-03-01 | FDZ | - | - | 03:00 Std. | - | 05:30 | 08:30 | -"}));
}

// The prefix and exact-match rules: GEBX is stored as GEB, but SB1 and lower-case codes give
// nothing, and NZ counts only as the whole cell. ROT and TOFF store empty stations where OFF and
// OTHER codes store Null.
TEST_F(BerCells, ACodeOfEachShape)
{
    // SIM and OPC rows get MUC from the simulator station that the fixture sets; OPC moves into
    // the carrier column under the type SIM.
    const ColumnCase cases[] = {
        {"stored without times", {{"OT", "GEBX"}},
         "2013-03-01 | OT | - | - | - | - | - | - | -\n2013-03-01 | GEB | - | - | - | - | - | - | -"},
        {"stored without stations", {{"ROT"}}, R"(2013-03-01 | ROT | - | - | "" | "" | - | - | -)"},
        {"whole days", {{"OFF", "TOFF"}},
         R"(2013-03-01 | OFF  | - | - | -  | -  | 00:00 | 00:00 | -
            2013-03-01 | TOFF | - | - | "" | "" | 00:00 | 00:00 | -)"},
        {"a stay", {{"SXF"}}, "2013-03-01 | Stay | - | - | SXF | - | 00:00 | 00:00 | -"},
        {"SXF on an open leg is its station, no stay",
         {{"1234", "SXF", "06:00"}}, "2013-03-01 | A320 | AB | 1234 | SXF | - | 06:00 | - | -"},
        {"the simulator row", {{"SIM", "08:00", "12:00"}}, "2013-03-01 | SIM | - | - | MUC | MUC | 08:00 | 12:00 | -"},
        {"a simulator duty", {{"OPC", "08:00", "12:00"}}, "2013-03-01 | SIM | OPC | - | MUC | MUC | 08:00 | 12:00 | -"},
        {"a timed duty", {{"MED", "09:00", "10:30"}}, "2013-03-01 | MED | - | - | - | - | 09:00 | 10:30 | -"},
        {"SB exactly", {{"SB", "06:00", "14:00"}}, "2013-03-01 | SB | - | - | - | - | 06:00 | 14:00 | -"},
        {"SB1 is no code", {{"SB1", "06:00", "14:00"}}, ""},
        {"SB2 is a code of its own", {{"SB2", "06:00", "14:00"}}, "2013-03-01 | SB2 | - | - | - | - | 06:00 | 14:00 | -"},
        {"NZ only as the whole cell", {{"NZX", "NZ", "06:00", "07:00"}}, "2013-03-01 | NZ | - | - | - | - | 06:00 | 07:00 | -"},
        {"codes are compared exactly", {{"off", "sb"}}, ""},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// A timed code holds its row open until times arrive. A second code, a leg or the end of the day's
// column closes it, and it is then stored without times.
TEST_F(BerCells, RowsWaitingForTimes)
{
    // In the transport cases, the PRC row takes FRA as its destination and 06:40 as its On. The
    // BURO row after it keeps its own 09:00 to 17:00.
    const ColumnCase cases[] = {
        {"two timed codes before any time: the first is stored without times",
         {{"MED", "CRM", "08:00", "09:00"}},
         R"(2013-03-01 | MED | - | - | - | - | -     | -     | -
            2013-03-01 | CRM | - | - | - | - | 08:00 | 09:00 | -)"},
        {"a timed code left without times stops waiting when its day's walk ends",
         {{"MED"}, {"1234", "TXL", "06:00", "PMI", "07:00", "(738)"}},
         R"(2013-03-01 | MED  | -  | -    | -   | -   | -     | -     | -
            2013-03-02 | A320 | AB | 1234 | TXL | PMI | 06:00 | 07:00 | -)"},
        {"a transport leg's arrival does not swallow a later duty's times (the transport cell is its Dep)",
         {{"PRC", "FRA", "06:40", "BURO", "09:00", "17:00"}},
         R"(2013-03-01 | -    | - | - | PRC | FRA | -     | 06:40 | -
            2013-03-01 | BURO | - | - | -   | -   | 09:00 | 17:00 | -)"},
        {"an arrival still awaited does not take a new leg's first time",
         {{"PRC", "FRA", "1234", "TXL", "06:00", "PMI", "07:00", "(738)"}},
         R"(2013-03-01 | -    | -  | -    | PRC | FRA | -     | -     | -
            2013-03-01 | A320 | AB | 1234 | TXL | PMI | 06:00 | 07:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// Cells never leak between columns, and a cell the rules cannot read is passed over without ending
// the walk.
TEST_F(BerCells, CellsOfOtherDaysAndOddCellsChangeNothing)
{
    // In the odd-character case, each junk cell is skipped and the OFF after them is still read.
    const ColumnCase cases[] = {
        {"each day takes its own column",
         {{"OFF"}, {"SB", "06:00", "14:00"}},
         R"(2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
            2013-03-02 | SB  | - | - | - | - | 06:00 | 14:00 | -)"},
        {"a cell of odd characters is skipped",
         {{"\x01\xC3\xBC<<>>:*(", "::", "(", "*", "99:", "OFF"}},
         "2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}
