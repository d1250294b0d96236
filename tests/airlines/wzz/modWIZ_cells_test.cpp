// The cells of one day's column, as Wizz Air's rules turn them into rows,
// read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/wzz/WzzHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One day's cells become one QStringList, with the first list on 1 March 2013. The rows are
// written as a table for parseRows, and "what" names the case in the trace.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

class WzzCells : public WzzReaderTest {
protected:
    // items() drops the rows whose middle fields are all "-". That leaves the plain day rows out,
    // so only rows made from cells are compared.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

// The first time in a day becomes a CheckIn row whose Off and On are equal, and there is only one
// such row per day. "(320)" and "(73G)" map to type 1 ("A320") and "(319)" maps to type 2
// ("A321"), from SetUp. A leg without its own carrier takes "W6" from txttlcal. A "*" before the
// departure marks positioning: the row becomes DH with an empty carrier.
TEST_F(WzzCells, LegsAndTheDaysCheckIn)
{
    const ColumnCase cases[] = {
        {"the day's first time is the check-in; the leg with its (320) cell",
         {{"X3", "4711", "06:10", "LTN", "06:55", "BUD", "10:25", "(320)"}},
         R"(2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:10 | 06:10 | -
            2013-03-01 | A320    | X3 | 4711 | LTN | BUD | 06:55 | 10:25 | -)"},
        {"without a carrier cell the airline's code; (319) type 2, (73G) type 1; one check-in a day",
         {{"4711", "06:10", "LTN", "06:55", "BUD", "10:25", "(319)", "4712", "BUD", "11:30", "LTN", "14:00", "(73G)"}},
         R"(2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:10 | 06:10 | -
            2013-03-01 | A321    | W6 | 4711 | LTN | BUD | 06:55 | 10:25 | -
            2013-03-01 | A320    | W6 | 4712 | BUD | LTN | 11:30 | 14:00 | -)"},
        {"a later leg from *BUD is positioning; the (320) cell after it leaves it DH",
         {{"4711", "06:10", "LTN", "06:55", "BUD", "10:25", "(73G)", "4712", "*BUD", "11:30", "LTN", "14:00", "(320)"}},
         R"(2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:10 | 06:10 | -
            2013-03-01 | A320    | W6 | 4711 | LTN | BUD | 06:55 | 10:25 | -
            2013-03-01 | DH      | "" | 4712 | BUD | LTN | 11:30 | 14:00 | -)"},
        {"a first flight without a check-in time: its departure time is the check-in, its departure stays",
         {{"4711", "LTN", "06:55", "BUD", "10:25"}},
         R"(2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:55 | 06:55 | -
            2013-03-01 | A320    | W6 | 4711 | LTN | BUD | -     | 10:25 | -)"},
        {"BA123 opens a coded row and a flight; BA12 a coded row alone",
         {{"BA123", "05:00", "LTN", "06:00", "LHR", "07:10", "(73G)", "BA12", "LHR", "09:00", "LTN", "10:00"}},
         R"(2013-03-01 | -       | -  | BA123 | -   | -   | -     | -     | -
            2013-03-01 | CheckIn | -  | ""    | ""  | -   | 05:00 | 05:00 | -
            2013-03-01 | A320    | W6 | BA123 | LTN | LHR | 06:00 | 07:10 | -
            2013-03-01 | A320    | W6 | BA12  | LHR | LTN | 09:00 | 10:00 | -)"},
        {"LT1234+: the number without LT and +, the carrier LT at the close",
         {{"LT1234+", "06:10", "LTN", "06:55", "BUD", "10:25", "(73G)"}},
         R"(2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:10 | 06:10 | -
            2013-03-01 | A320    | LT | 1234 | LTN | BUD | 06:55 | 10:25 | -)"},
        {"CAR is its own departure and has no check-in",
         {{"CAR", "06:00"}},
         "2013-03-01 | - | W6 | CAR | CAR | - | 06:00 | - | -"},
        {"a carrier cell after the arrival closes the leg with that carrier",
         {{"4711", "06:10", "LTN", "06:55", "BUD", "10:25", "X3", "4712", "BUD", "11:30", "LTN", "14:00", "(73G)"}},
         R"(2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:10 | 06:10 | -
            2013-03-01 | A320    | X3 | 4711 | LTN | BUD | 06:55 | 10:25 | -
            2013-03-01 | A320    | W6 | 4712 | BUD | LTN | 11:30 | 14:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// Off codes OFF, HP and RF get 00:00 to 00:00. SP and SC become SIM rows that keep the code as
// carrier and use the simulator station "BUD" as both departure and arrival. SC takes its second
// and third times: 07:30, 08:00, 12:00 gives 08:00 to 12:00. After PRC, the next three-letter code
// stands as the departure of the transport row, and that code still opens its own timed row.
TEST_F(WzzCells, DutyAndDayCodes)
{
    const ColumnCase cases[] = {
        {"days off",
         {{"OFF", "HP", "RF"}},
         R"(2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
            2013-03-01 | HP  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-01 | RF  | - | - | - | - | 00:00 | 00:00 | -)"},
        {"timed codes; QFTT is no QFT as well",
         {{"QFTT", "08:00", "09:00", "SBSP", "10:00", "11:00", "QFT", "12:00", "13:00", "SP", "14:00", "18:00"}},
         R"(2013-03-01 | QFTT | -  | - | -   | -   | 08:00 | 09:00 | -
            2013-03-01 | SBSP | -  | - | -   | -   | 10:00 | 11:00 | -
            2013-03-01 | QFT  | -  | - | -   | -   | 12:00 | 13:00 | -
            2013-03-01 | SIM  | SP | - | BUD | BUD | 14:00 | 18:00 | -)"},
        {"SC starts at its second time, before a flight and after one",
         {{"SC", "07:30", "08:00", "12:00", "4711", "12:30", "LTN", "13:00", "BUD", "14:00", "SC", "15:00", "15:30",
           "19:00"}},
         R"(2013-03-01 | SIM     | SC | -    | BUD | BUD | 08:00 | 12:00 | -
            2013-03-01 | CheckIn | -  | ""   | ""  | -   | 12:30 | 12:30 | -
            2013-03-01 | A320    | W6 | 4711 | LTN | BUD | 13:00 | 14:00 | -
            2013-03-01 | SIM     | SC | -    | BUD | BUD | 15:30 | 19:00 | -)"},
        {"a transport row takes PRC, then a three-letter code, as its departure; the code after its arrival takes its own times",
         {{"PRC", "LTN", "06:00", "QFT", "09:00", "12:00"}},
         R"(2013-03-01 | A320 | W6 | - | QFT | LTN | -     | 06:00 | -
            2013-03-01 | QFT  | -  | - | -   | -   | 09:00 | 12:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// Only a first column at 47 px dates the second cell 2 March. At 46, 40, 39 or 2 px, the "HP" cell
// is dated 1 March, like "OFF".
TEST_F(WzzCells, TheColumnAdvancesRightOf46AndACellAt2Or39StartsARow)
{
    // A first column at 40 or 46 px leaves the walk in it, and one at 2 or
    // 39 px starts the grid row again: either way the next column's cell is
    // read as the first day's.
    const struct {
        int firstLeft;
        bool ownColumns;
    } cases[] = {{47, true}, {46, false}, {40, false}, {39, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLeft);
        PortalPage p = page({{"OFF"}, {"HP"}});
        p.firstLeft = c.firstLeft;
        const Rows rows = items(p.bytes());
        // Checks the count first, so that rows[1] is never read out of range.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][0], QString::fromLatin1(c.ownColumns ? "2013-03-02" : "2013-03-01"));
    }
}

TEST_F(WzzCells, TheDutyHoursRow)
{
    // Puts a labelled row of hours above the three day columns, one cell per day.
    const auto withDutyRow = [](const QStringList& hours, const QString& label) {
        PortalPage p = page({{"OFF"}, {"HP"}, {"RF"}});
        p.rows.insert(p.rows.begin(), PortalPage::Row{label, hours});
        return p.bytes();
    };
    // Hours are padded to two digits and kept in Dep: "8:30" gives "08:30 hrs.". "25:30" is dated
    // to 2 March as "01:30 hrs.". "1030" has no colon, so it becomes a flight number with carrier
    // W6.
    EXPECT_ROWS(items(withDutyRow({"8:30", "25:30", "1030"}, "Duty")),
                parseRows(R"(2013-03-01 | Duty | -  | -    | 08:30 hrs. | -  | 00:00 | 00:00 | -
                             2013-03-01 | OFF  | -  | -    | -          | -  | 00:00 | 00:00 | -
                             2013-03-02 | Duty | -  | -    | 01:30 hrs. | -  | 00:00 | 00:00 | -
                             2013-03-02 | HP   | -  | -    | -          | -  | 00:00 | 00:00 | -
                             2013-03-03 | -    | W6 | 1030 | -          | -  | -     | -     | -
                             2013-03-03 | RF   | -  | -    | -          | -  | 00:00 | 00:00 | -)"))
        << "1030 has no colon: no duty row, and the cell is a flight number like any other";
    // Only a row labelled with Duty makes duty rows. Under "Hours", the same cells add nothing.
    EXPECT_ROWS(items(withDutyRow({"8:30", "", ""}, "Hours")),
                parseRows(R"(2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
                             2013-03-02 | HP  | - | - | - | - | 00:00 | 00:00 | -
                             2013-03-03 | RF  | - | - | - | - | 00:00 | 00:00 | -)"))
        << "a page without a line holding Duty has no duty-hours row";
    // The reader's duty-hours row is empty after the import, so no hours carry over to the next
    // page read.
    EXPECT_TRUE(reader->dutyRow().top().isEmpty()) << "nothing of the last import's row is left";
}

TEST_F(WzzCells, APageWithoutAFourthPersonalKeepsItsLastRow)
{
    QByteArray text = page({{"4711", "LTN"}}).bytes();
    // Replacing "PERSONAL" checks that a leg still open at the end is written anyway, with only
    // its carrier, number and departure.
    text.replace("PERSONAL", "Personnel");
    EXPECT_ROWS(items(text), parseRows("2013-03-01 | - | W6 | 4711 | LTN | - | - | - | -"));
}

// The month comes from a three-letter English abbreviation with only its first letter capital, so
// "Mrz" and "JAN" give no date. The year is the period start's year, or the next year when the
// month lies before the start month: Jan01 with a start of 15 December 2007 gives 1 January 2008.
// Feb29 in 2007 becomes 1 March 2007.
TEST(WzzDayHeaders, TheMonthFromTheLettersTheYearFromThePeriod)
{
    const struct {
        const char* cell;
        QDate periodStart;
        QDate date; // invalid: no date
    } cases[] = {
        {"Dec31", {2007, 12, 15}, {2007, 12, 31}}, {"Jan01", {2007, 12, 15}, {2008, 1, 1}},
        {"Jan01", {2008, 1, 1}, {2008, 1, 1}},     {"Feb29", {2007, 1, 1}, {2007, 3, 1}},
        {"Mrz05", {2007, 1, 1}, {}},               {"JAN05", {2007, 1, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Wraps the cell in the S3 division that the parser reads.
        const QString line = QStringLiteral("<DIV class=S3>%1</DIV>").arg(QLatin1String(c.cell));
        const std::optional<basic::Date> d = airlines::wzz::ParseMonthDay(line, 14, c.periodStart.year(),
                                                                          basic::ToDate(c.periodStart));
        // A missing date is compared as an invalid QDate, so the cases with no date expect {}.
        EXPECT_EQ(d ? basic::ToQDate(*d) : QDate(), c.date);
    }
}
