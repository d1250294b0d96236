// The cells of one day's column, as Gulf Air's rules turn them into rows,
// read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/gfa/GfaHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One scenario: a label for the failure trace, the cells of consecutive day columns from 1 March
// 2013, and the expected rows as text in the file's column layout, one row per line; an empty
// string expects no rows at all.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

class GfaCells : public GfaReaderTest {
protected:
    // The trace labels any failure with the case's description, so a failing case can be told
    // apart from the others run in the same loop.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

TEST_F(GfaCells, Legs)
{
    // Traced from the expected rows: a type cell such as (320), (787) or (332) gives A320, B787 or
    // A332, and with no carrier cell the carrier is GF when a type cell is present but an empty
    // text when it is not. "X3 " with its trailing space is read as no carrier at all. "TAXIS"
    // gives no row because only the four-character TAXI counts. "CAR" also fills the departure
    // station.
    const ColumnCase cases[] = {
        {"a carrier cell, a flight and its type cell",
         {{"X3", "123", "BAH", "06:00", "LHR", "12:00", "(320)"}},
         "2013-03-01 | A320 | X3 | 123 | BAH | LHR | 06:00 | 12:00 | -"},
        {"no carrier cell: none at the number, GF at the type cell; (787) and (332)",
         {{"123", "BAH", "06:00", "LHR", "12:00"},
          {"124", "BAH", "06:00", "LHR", "12:00", "(787)"},
          {"125", "BAH", "06:00", "LHR", "12:00", "(332)"}},
         R"(2013-03-01 | -    | "" | 123 | BAH | LHR | 06:00 | 12:00 | -
            2013-03-02 | B787 | GF | 124 | BAH | LHR | 06:00 | 12:00 | -
            2013-03-03 | A332 | GF | 125 | BAH | LHR | 06:00 | 12:00 | -)"},
        {"\"X3 \" names no carrier", {{"X3 ", "123", "BAH", "06:00", "LHR", "12:00", "(320)"}},
         "2013-03-01 | A320 | GF | 123 | BAH | LHR | 06:00 | 12:00 | -"},
        {"TAXI and CAR are flight numbers (CAR its own departure too), a five-character T cell is not",
         {{"TAXI", "BAH", "06:00", "DMM", "07:00", "(320)"}, {"CAR", "06:00", "DMM", "07:00", "(320)"}, {"TAXIS", "BAH"}},
         R"(2013-03-01 | A320 | GF | TAXI | BAH | DMM | 06:00 | 07:00 | -
            2013-03-02 | A320 | GF | CAR  | CAR | DMM | 06:00 | 07:00 | -)"},
        {"SK123 opens one transport row, the starred leg is DH at its end; a PRC row after it takes no start",
         {{"SK123", "*BAH", "08:00", "LHR", "12:00", "PRC", "13:00"}},
         R"(2013-03-01 | DH | "" | - | BAH | LHR | 08:00 | 12:00 | -
            2013-03-01 | -  | -  | - | PRC | -   | -     | -     | -)"},
        {"a second end time is passed over",
         {{"123", "BAH", "06:00", "LHR", "12:00", "12:30", "(320)"}},
         "2013-03-01 | A320 | GF | 123 | BAH | LHR | 06:00 | 12:00 | -"},
        {"a type cell before the destination: the next station and time complete the flight",
         {{"123", "BAH", "06:00", "(320)", "LHR", "12:00"}},
         "2013-03-01 | A320 | GF | 123 | BAH | LHR | 06:00 | 12:00 | -"},
    };
    // Each check uses EXPECT, so a failing case does not stop the cases after it.
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(GfaCells, SimulatorAndDutyTimes)
{
    // For SIM, 07:00 08:00 12:00 gives an 08:00 to 12:00 row at BAH both ways. When FSSI follows
    // after two times, the first SIM row keeps only Off 08:00 and no stations, and the next row
    // takes 14:00 to 18:00. MED 09:00 ends at 12:00, three hours on, and its 10:00 cell is not
    // used.
    const ColumnCase cases[] = {
        {"a simulator row drops its first time", {{"SIM", "07:00", "08:00", "12:00"}},
         "2013-03-01 | SIM | - | - | BAH | BAH | 08:00 | 12:00 | -"},
        {"a simulator row without its third time leaves the next one its own times",
         {{"SIM", "07:00", "08:00", "FSSI", "13:00", "14:00", "18:00"}},
         R"(2013-03-01 | SIM | - | - | -   | -   | 08:00 | -     | -
            2013-03-01 | SIM | - | - | BAH | BAH | 14:00 | 18:00 | -)"},
        {"LPC is a simulator row, OPC a duty row of that code without the station",
         {{"LPC", "07:00", "08:00", "12:00"}, {"OPC", "08:00", "12:00"}},
         R"(2013-03-01 | SIM | - | - | BAH | BAH | 08:00 | 12:00 | -
            2013-03-02 | SIM | - | - | -   | -   | 08:00 | 12:00 | -)"},
        {"MED ends three hours after its start", {{"MED", "09:00", "10:00"}},
         "2013-03-01 | MED | - | - | - | - | 09:00 | 12:00 | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(GfaCells, Codes)
{
    // Each code is taken from the start of its cell: "UXY" gives U, "XX1" XX, "ROTA" ROT, "OTX"
    // OT. Only XX and OT get 00:00 times, and OT alone has Null stations. "SB " with a trailing
    // space gives no row, and the lower-case cells give none either.
    const ColumnCase cases[] = {
        {"an all-day code in its own column only", {{"SB1", "06:00", "14:00"}, {"OFF"}},
         R"(2013-03-01 | SB1 | - | - | - | - | 06:00 | 14:00 | -
            2013-03-02 | OFF | - | - | - | - | 00:00 | 00:00 | -)"},
        {"codes begin the cell, XX, ROT and U with empty stations", {{"UXY", "XX1", "ROTA", "OTX"}},
         R"(2013-03-01 | U   | - | - | "" | "" | -     | -     | -
            2013-03-01 | XX  | - | - | "" | "" | 00:00 | 00:00 | -
            2013-03-01 | ROT | - | - | "" | "" | -     | -     | -
            2013-03-01 | OT  | - | - | -  | -  | 00:00 | 00:00 | -)"},
        {"SB only as the whole cell", {{"SB ", "SB", "06:00", "14:00"}},
         "2013-03-01 | SB | - | - | - | - | 06:00 | 14:00 | -"},
        {"codes compare exactly", {{"off", "sim", "sb"}}, ""},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(GfaCells, TheDayColumnIsCountedByCellLines)
{
    {
        SCOPED_TRACE("cells past the last day belong to no day; the next row starts at the first day again");
        // One day column holding two cells, OFF and then ROFF.
        const QString text = GfaPage(QDate(2013, 3, 1), {{"OFF", "ROFF"}}).text();
        QStringList lines = text.split('\n');
        const qsizetype off = lines.indexOf(GridCell("OFF", 47, 60));
        ASSERT_GE(off, 0);
        // A SICK cell at left 90, on the same line top as OFF, is placed right after it; the page
        // has only one day, so this cell falls past the last day.
        lines.insert(off + 1, GridCell("SICK", 90, 60));
        const Rows rows = readWith(lines.join('\n').toUtf8(), std::make_unique<airlines::gfa::GfaReader>());
        // The first row read is left out of the comparison. The SICK cell gives no row, and ROFF
        // is still dated 1 March.
        EXPECT_ROWS(Rows(rows.begin() + 1, rows.end()),
                    parseRows(R"(2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
                                 2013-03-01 | ROFF | - | - | - | - | 00:00 | 00:00 | -)"));
    }
    {
        SCOPED_TRACE("a cell line without a class is a day of its own that no rule reads");
        // A page with two day columns, GEB on the 1st and RLV on the 2nd.
        const QString text = GfaPage(QDate(2013, 3, 1), {{"GEB"}, {"RLV"}}).text();
        QStringList lines = text.split('\n');
        const qsizetype geb = lines.indexOf(GridCell("GEB", 47, 60));
        ASSERT_GE(geb, 0);
        // The same cell, written without a class attribute.
        lines[geb] = QStringLiteral("<DIV STYLE=\"position:absolute;top:60px;left:47px;\" S8>GEB</DIV>");
        const Rows rows = readWith(lines.join('\n').toUtf8(), std::make_unique<airlines::gfa::GfaReader>());
        // Two leading rows are skipped. GEB gives no row, yet RLV still falls on 2 March, so the
        // classless line has counted as a day.
        EXPECT_ROWS(Rows(rows.begin() + 2, rows.end()),
                    parseRows("2013-03-02 | RLV | - | - | - | - | 00:00 | 00:00 | -"));
    }
}
