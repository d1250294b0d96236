// The cells of one day's column, as Deutsche BA's rules turn them into rows,
// read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/dba/DbaHarness.h"

#include <QRegularExpression>

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One scenario: a label, the cells of each day column from 1 March 2013 onward, and the rows
// expected in the format given above. An empty string means the import writes no rows at all.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

class DbaCells : public DbaReaderTest {
protected:
    // items() drops the day rows and the FDZ rows, so only the flight and duty rows the cells
    // produce are compared. The order and every column count, including the difference between
    // Null ("-") and empty text ("").
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

// Type cells map through the fixture's settings: "(737)" and "(75X)" give type 1 (B733), "(318)"
// gives type 2 (B737), and "(75D)" gives B735. Without a carrier cell the row gets DI when it
// closes. A starred departure turns the row into DH. Two letters followed by digits open no row,
// so "XY123" yields nothing.
TEST_F(DbaCells, FlightsPositioningAndForeignNumbers)
{
    const ColumnCase cases[] = {
        {"a carrier cell, a flight, its type cell", {{"DI", "1234", "FRA", "06:10", "MUC", "07:15", "(320)"}},
         "2013-03-01 | A320 | DI | 1234 | FRA | MUC | 06:10 | 07:15 | -"},
        {"no carrier cell: DI at the close", {{"1234", "FRA", "06:10", "MUC", "07:15", "(320)"}},
         "2013-03-01 | A320 | DI | 1234 | FRA | MUC | 06:10 | 07:15 | -"},
        {"another carrier", {{"KL", "1234", "FRA", "06:10", "AMS", "07:15", "(321)"}},
         "2013-03-01 | A321 | KL | 1234 | FRA | AMS | 06:10 | 07:15 | -"},
        {"(737) is the 737-300", {{"1234", "FRA", "06:10", "MUC", "07:15", "(737)"}},
         "2013-03-01 | B733 | DI | 1234 | FRA | MUC | 06:10 | 07:15 | -"},
        {"(75X) is the 737-300 too", {{"1234", "FRA", "06:10", "MUC", "07:15", "(75X)"}},
         "2013-03-01 | B733 | DI | 1234 | FRA | MUC | 06:10 | 07:15 | -"},
        {"(75D) is the 737-500", {{"1234", "FRA", "06:10", "MUC", "07:15", "(75D)"}},
         "2013-03-01 | B735 | DI | 1234 | FRA | MUC | 06:10 | 07:15 | -"},
        {"(318): aircraft type 2", {{"1234", "FRA", "06:10", "MUC", "07:15", "(318)"}},
         "2013-03-01 | B737 | DI | 1234 | FRA | MUC | 06:10 | 07:15 | -"},
        {"a starred departure: a positioning leg with the empty carrier; later times are no departures",
         {{"1234", "*FRA", "10:00", "11:00", "12:00"}},
         R"(2013-03-01 | DH | "" | 1234 | FRA | - | 10:00 | 11:00 | -)"},
        {"a starred departure with its destination", {{"C9", "1234", "*FRA", "10:00", "MUC", "11:00"}},
         "2013-03-01 | DH | C9 | 1234 | FRA | MUC | 10:00 | 11:00 | -"},
        {"the destination before the time: the time is the arrival", {{"1234", "FRA", "MUC", "06:10"}},
         R"(2013-03-01 | - | "" | 1234 | FRA | MUC | - | 06:10 | -)"},
        {"BA4711 opens one row no close types; only its type cell does",
         {{"BA4711", "LHR", "06:00", "FRA", "08:10", "(320)"}},
         "2013-03-01 | A320 | - | BA4711 | LHR | FRA | 06:00 | 08:10 | -"},
        {"CAR and T123 open rows like flight numbers; CAR is a station too",
         {{"CAR", "FRA", "06:00"}, {"T123", "MUC", "07:00"}},
         R"(2013-03-01 | - | "" | CAR  | CAR | FRA | -     | 06:00 | -
            2013-03-02 | - | "" | T123 | MUC | - | 07:00 | - | -)"},
        {"digits after two letters are no flight number", {{"XY123", "FRA", "06:00"}}, ""},
        {"a transport cell is its row's departure; a starred one replaces it and makes the row DH",
         {{"OWN", "*FRA", "05:00", "MUC", "05:40"}},
         R"(2013-03-01 | DH | "" | - | FRA | MUC | 05:00 | 05:40 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// A row that has its arrival but no flight number of the company closes there. The next flight
// number then starts a fresh row with its own carrier and type, and the first row keeps Null in
// Typeac and Al.
TEST_F(DbaCells, AnArrivalWithoutAFlightLeavesTheNextFlightItsCells)
{
    const ColumnCase cases[] = {
        {"a transfer's arrival, then a flight of the same day",
         {{"PRC", "05:00", "FRA", "05:40", "1234", "FRA", "07:00", "MUC", "08:00", "(320)"}},
         R"(2013-03-01 | -    | -  | -    | PRC | FRA | 05:00 | 05:40 | -
            2013-03-01 | A320 | DI | 1234 | FRA | MUC | 07:00 | 08:00 | -)"},
        {"a foreign flight's arrival, then a flight of the same day",
         {{"BA4711", "LHR", "06:00", "FRA", "08:10", "1234", "FRA", "09:00", "MUC", "10:00", "(320)"}},
         R"(2013-03-01 | -    | -  | BA4711 | LHR | FRA | 06:00 | 08:10 | -
            2013-03-01 | A320 | DI | 1234   | FRA | MUC | 09:00 | 10:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// With type 2 cleared, "(318)" still closes the row but writes empty text, not Null.
TEST_F(DbaCells, TheSecondTypeMayBeEmpty)
{
    // Changes the shared settings store; the fixture's TearDown restores the saved copy.
    settings::Setup().Text19.clear();
    check({"(318) without type 2", {{"1234", "FRA", "06:10", "MUC", "07:15", "(318)"}},
           R"(2013-03-01 | "" | DI | 1234 | FRA | MUC | 06:10 | 07:15 | -)"});
}

// A row left open at the end of one day must not take the next day's cells, whether as an arrival,
// as duty times or by blocking a flight number. The one exception is a type cell: when "(320)" is
// the next day's first cell, it closes the previous day's flight.
TEST_F(DbaCells, WhatOneDayLeavesOpenDoesNotTakeTheNextDaysCells)
{
    const ColumnCase cases[] = {
        {"a transfer's arrival neither closes the next day's flight nor swallows it",
         {{"PRC", "FRA", "05:40"}, {"1234", "MUC", "07:00", "TXL", "08:00", "(320)"}},
         R"(2013-03-01 | -    | -  | -    | PRC | FRA | -     | 05:40 | -
            2013-03-02 | A320 | DI | 1234 | MUC | TXL | 07:00 | 08:00 | -)"},
        {"a transfer's arrival does not swallow the next day's duty times",
         {{"PRC", "FRA", "05:40"}, {"MEET", "09:00", "12:30"}},
         R"(2013-03-01 | -    | - | - | PRC | FRA | -     | 05:40 | -
            2013-03-02 | MEET | - | - | -   | -   | 09:00 | 12:30 | -)"},
        {"a duty without times does not block the next day's flight number",
         {{"MEET"}, {"1234", "FRA", "06:00", "MUC", "07:00", "(320)"}},
         R"(2013-03-01 | MEET | -  | -    | -   | -   | -     | -     | -
            2013-03-02 | A320 | DI | 1234 | FRA | MUC | 06:00 | 07:00 | -)"},
        {"a flight whose type cell is the next day's first cell is closed by it",
         {{"1234", "FRA", "06:00", "MUC", "07:00"}, {"(320)"}},
         "2013-03-01 | A320 | DI | 1234 | FRA | MUC | 06:00 | 07:00 | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// OTHER is read as OT by its first letters, and OFFICE as OFF. Lower-case text is no code. All-day
// codes get 00:00–00:00. ROT, URL and XURL get empty stations. SIM and checks such as LGT use the
// simulator station FRA from the fixture, and the check's name goes into Al. TOPC yields two rows,
// first as a flight number and then as a simulator check. SB must be the whole cell text. SXF is a
// stay only when no flight is open.
TEST_F(DbaCells, DutyAndDayCodes)
{
    const ColumnCase cases[] = {
        {"saved codes without times; OTHER by its first letters", {{"OT"}, {"ROFF"}, {"AVRR"}, {"OTHER"}},
         R"(2013-03-01 | OT   | - | - | - | - | - | - | -
            2013-03-02 | ROFF | - | - | - | - | - | - | -
            2013-03-03 | AVRR | - | - | - | - | - | - | -
            2013-03-04 | OT   | - | - | - | - | - | - | -)"},
        {"all-day codes; OFFICE is OFF; lower case is no code", {{"SOFF"}, {"OFFICE"}, {"off"}, {"sim"}},
         R"(2013-03-01 | SOFF | - | - | - | - | 00:00 | 00:00 | -
            2013-03-02 | OFF  | - | - | - | - | 00:00 | 00:00 | -)"},
        {"ROT, URL and XURL with empty stations", {{"ROT"}, {"URL"}, {"XURL"}},
         R"(2013-03-01 | ROT  | - | - | "" | "" | -     | -     | -
            2013-03-02 | URL  | - | - | "" | "" | 00:00 | 00:00 | -
            2013-03-03 | XURL | - | - | "" | "" | 00:00 | 00:00 | -)"},
        {"SIM, then its two times at the simulator station", {{"SIM", "09:00", "13:00"}},
         "2013-03-01 | SIM | - | - | FRA | FRA | 09:00 | 13:00 | -"},
        {"a timed duty and a simulator check", {{"MEET", "09:00", "12:30"}, {"LGT", "14:00", "18:00"}},
         R"(2013-03-01 | MEET | -   | - | -   | -   | 09:00 | 12:30 | -
            2013-03-02 | SIM  | LGT | - | FRA | FRA | 14:00 | 18:00 | -)"},
        {"TOPC is a flight number first, then the simulator check", {{"TOPC", "09:00", "13:00"}},
         R"(2013-03-01 | -   | ""   | TOPC | -   | -   | -     | -     | -
            2013-03-01 | SIM | TOPC | -    | FRA | FRA | 09:00 | 13:00 | -)"},
        {"SB is the whole text; SB1, SBY and SB with a blank are none", {{"SB"}, {"SB1"}, {"SBY"}, {"SB "}},
         "2013-03-01 | SB | - | - | - | - | - | - | -"},
        {"SXF with no flight open is a stay", {{"SXF"}},
         "2013-03-01 | Stay | - | - | SXF | - | 00:00 | 00:00 | -"},
        {"SXF while a flight is open is its destination alone", {{"1234", "FRA", "06:00", "SXF"}},
         R"(2013-03-01 | - | "" | 1234 | FRA | SXF | 06:00 | - | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// With the simulator station cleared, a check gets empty text as both stations, not Null.
TEST_F(DbaCells, ASimulatorCheckWithoutAStationHasEmptyStations)
{
    settings::Setup().Text5.clear();
    check({"OPC", {{"OPC", "09:00", "13:00"}}, R"(2013-03-01 | SIM | OPC | - | "" | "" | 09:00 | 13:00 | -)"});
}

// All five day cells are moved to the same horizontal offset, so a day can only be found by the
// cell's line and not by its position. The extra AOFF cell, placed right after the fifth day's
// cell, must produce no row.
TEST_F(DbaCells, EveryCellLineIsOneDayOnWhateverItsPosition)
{
    // Five days; the first grid row holds a sixth cell, which belongs to no
    // day, and every cell of the row stands at the same "left:".
    QString text = page({{"OFF"}, {"SB"}, {"OT"}, {"GEB"}, {"ROFF"}}).text();
    // Only the cells of the five codes are moved; \1 puts each code back unchanged.
    text.replace(QRegularExpression(QStringLiteral("left:\\d+px;width:43px;\">(OFF|SB|OT|GEB|ROFF)<")),
                 QStringLiteral("left:47px;width:43px;\">\\1<"));
    const QString fifth = QStringLiteral(">ROFF</DIV>");
    // Inserts just after the closing tag of ROFF, the fifth day's cell.
    text.insert(text.indexOf(fifth) + fifth.size(),
                QStringLiteral("\n") + GridCell(QStringLiteral("AOFF"), 262, 60));
    EXPECT_ROWS(items(text.toUtf8()), parseRows(QStringLiteral(R"(
        2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
        2013-03-02 | SB   | - | - | - | - | -     | -     | -
        2013-03-03 | OT   | - | - | - | - | -     | -     | -
        2013-03-04 | GEB  | - | - | - | - | -     | -     | -
        2013-03-05 | ROFF | - | - | - | - | -     | -     | -)")));
}
