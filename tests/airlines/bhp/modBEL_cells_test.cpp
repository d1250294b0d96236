// The cells of one day's column, as BelAir's rules turn them into rows, read
// by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/bhp/BhpHarness.h"
#include "platform/basic/Numbers.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// A named case: the cells of each day column and the expected rows as text, one per line. An empty
// string means that no rows are expected.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

// Uses the BelAir fixture, whose aircraft types differ from the Air Berlin fixture's.
class BhpCells : public BhpReaderTest {
protected:
    // items is called without checks, so the CheckIn and CheckOut rows are dropped with the day
    // rows before comparing.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

TEST_F(BhpCells, FlightAndPositioningLegs)
{
    // "(319)" gives A319, the fixture's type 6, while "(321)" falls to type 2, A321. In the AB and
    // KL case, KL becomes the carrier but the type stays Null, since no closing cell follows and
    // KL gets no default type.
    const ColumnCase cases[] = {
        {"a carrier cell, then a leg closed by its type cell; the hint names the type",
         {{"X3", "4711", "ZRH", "06:10", "PMI", "08:05", "(320)"}},
         "2013-03-01 | A320 | X3 | 4711 | ZRH | PMI | 06:10 | 08:05 | -"},
        {"a starred departure: a positioning leg with the carrier cell's carrier",
         {{"C9", "4711", "*ZRH", "06:10", "PMI", "08:05"}},
         "2013-03-01 | DH | C9 | 4711 | ZRH | PMI | 06:10 | 08:05 | -"},
        {"a starred departure without a carrier cell: the empty carrier replaces AB",
         {{"4711", "*ZRH", "06:10", "PMI", "08:05"}},
         R"(2013-03-01 | DH | "" | 4711 | ZRH | PMI | 06:10 | 08:05 | -)"},
        {"a number beginning LT: the carrier comes at the close",
         {{"LT1234", "TXL", "06:00", "PMI", "08:30", "(738)"}},
         "2013-03-01 | A320 | LT | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"(319) is BelAir's hint", {{"1234", "TXL", "06:00", "PMI", "08:30", "(319)"}},
         "2013-03-01 | A319 | AB | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"(321) is no hint: aircraft type 2", {{"1234", "TXL", "06:00", "PMI", "08:30", "(321)"}},
         "2013-03-01 | A321 | AB | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"BA2931 opens a positioning row and a flight",
         {{"BA2931", "LHR", "06:00", "TXL", "08:10", "(320)"}},
         R"(2013-03-01 | -    | -  | BA2931 | -   | -   | -     | -     | -
            2013-03-01 | A320 | AB | BA2931 | LHR | TXL | 06:00 | 08:10 | -)"},
        {"AB is no carrier cell here, nor is KL a carrier with a default type",
         {{"AB", "KL", "1234", "TXL", "06:00", "PMI", "08:30"}},
         "2013-03-01 | - | KL | 1234 | TXL | PMI | 06:00 | 08:30 | -"},
        {"legs of AB and 4T left without a type get aircraft type 1",
         {{"1234", "TXL", "06:00", "PMI", "08:30"}, {"4T", "1235", "PMI", "10:00", "TXL", "12:30"}},
         R"(2013-03-01 | A320 | AB | 1234 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-02 | A320 | 4T | 1235 | PMI | TXL | 10:00 | 12:30 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// Air Berlin stores the day's first off time; here the same cells leave offbl Null on every row.
TEST_F(BhpCells, NoLegKeepsAnOffBlockTime)
{
    // Called only for its side effect of writing the rows into the roster database.
    items({{"1234", "TXL", "05:30", "06:30", "PMI", "08:00", "(320)"}});
    db::Connection c;
    db::Recordset rs;
    // ASSERT stops the test if the database cannot be opened, so the count is never read from a
    // closed recordset.
    ASSERT_TRUE(c.Open(files::RosterDatabasePath()));
    ASSERT_TRUE(rs.Open(c, "SELECT COUNT(*) AS n FROM Dienstplan WHERE offbl IS NOT NULL"));
    // COUNT(*) of rows whose offbl is not Null must be zero.
    EXPECT_EQ(basic::CLng(rs.Field("n")), 0);
}

// Prefix and exact-match rules per code. OFFICE matches OFF by its first letters, and SB2X is
// stored as SB2 on the 4th. SB counts only as the whole cell, so SBY, SB1 and lower-case off give
// no row.
TEST_F(BhpCells, DutyAndDayCodes)
{
    // Each case lists its columns in day order, so the expected dates show which columns gave no
    // row.
    const ColumnCase cases[] = {
        {"OFF, and OFFICE by its first letters; off is none", {{"OFF"}, {"OFFICE"}, {"off"}},
         R"(2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
            2013-03-02 | OFF | - | - | - | - | 00:00 | 00:00 | -)"},
        {"SB only as the whole cell, SB2 a code of its own; SBY and SB1 none",
         {{"SB", "06:00", "14:00"}, {"SBY", "06:00", "14:00"}, {"SB1", "06:00", "14:00"}, {"SB2X", "07:00", "15:00"}},
         R"(2013-03-01 | SB  | - | - | - | - | 06:00 | 14:00 | -
            2013-03-04 | SB2 | - | - | - | - | 07:00 | 15:00 | -)"},
        {"NZ only as the whole cell", {{"NZX", "NZ", "06:00", "07:00"}},
         "2013-03-01 | NZ | - | - | - | - | 06:00 | 07:00 | -"},
        {"LOFO is a simulator check at the simulator station", {{"LOFO", "08:00", "12:00"}},
         "2013-03-01 | SIM | LOFO | - | MUC | MUC | 08:00 | 12:00 | -"},
        {"the plain simulator row", {{"SIM", "08:00", "12:00"}},
         "2013-03-01 | SIM | - | - | MUC | MUC | 08:00 | 12:00 | -"},
        {"SXF with no leg open is a stay; on an open leg it is the station",
         {{"SXF"}, {"1234", "SXF", "06:00"}},
         R"(2013-03-01 | Stay | -  | -    | SXF | - | 00:00 | 00:00 | -
            2013-03-02 | A320 | AB | 1234 | SXF | - | 06:00 | -     | -)"},
        {"ROFF stores empty stations, SOFF none", {{"ROFF"}, {"SOFF"}},
         R"(2013-03-01 | ROFF | - | - | "" | "" | 00:00 | 00:00 | -
            2013-03-02 | SOFF | - | - | -  | -  | 00:00 | 00:00 | -)"},
        {"a cell of stray bytes is skipped", {{"\x01\xC3\xBC<<>>:*(", "::", "(", "*", "99:", "OFF"}},
         "2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// A code that ends its column stays open into the next column and takes the times it still lacks
// from there.
TEST_F(BhpCells, ACodeAtTheFootOfItsColumnTakesItsTimesFromTheNextColumn)
{
    // OPC has its start in its own column and takes only its end, 12:00, from the 2nd; MED and SIM
    // take both times from the next column.
    const ColumnCase cases[] = {
        {"a timed code: both times", {{"MED"}, {"09:00", "12:00"}},
         "2013-03-01 | MED | - | - | - | - | 09:00 | 12:00 | -"},
        {"a simulator check: its end", {{"OPC", "08:00"}, {"12:00"}},
         "2013-03-01 | SIM | OPC | - | MUC | MUC | 08:00 | 12:00 | -"},
        {"the plain simulator row", {{"SIM"}, {"08:00", "12:00"}},
         "2013-03-01 | SIM | - | - | MUC | MUC | 08:00 | 12:00 | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}
