// The cells of one day's column, as LTU's rules turn them into rows, read by
// the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/ltu/LtuHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// Checks how the LTU HTML roster reader turns the cells of each day's column into rows. Each
// ColumnCase lists the cells of consecutive days from 1 March 2008 with the table expected, and
// LtuCells::check runs them through the harness's items() and compares the result with parseRows.
// The rows come out in table order and may include duty-period rows. A separate test drives
// ParseMonthDay on single day-header lines, and the crew test builds a whole page with crew lines
// to see which rows take which crew.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2008
    const char* rows;
};

class LtuCells : public LtuReaderTest {
protected:
    // The periods flag goes to items(); only the duty-period test sets it, and only its
    // expectations hold FDZ rows.
    void check(const ColumnCase& c, bool periods = false)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns, periods), parseRows(QString::fromUtf8(c.rows)));
    }
};

// A missing date is formatted as "none", so it compares as text with the expected value instead of
// as an empty string.
QString date(std::optional<basic::Date> d)
{
    return d ? basic::ToQDate(*d).toString("dd.MM.yyyy") : QStringLiteral("none");
}

} // namespace

// The offset 14 is the length of the "<DIV class=S3>" prefix, where the cell text begins. A
// January in a period begun in December falls in the next year. February 30 in 2007 rolls past the
// 28th to 2 March. Digits that are not a number, or upper-case "JAN", give none, while the
// mixed-case "Mrz" is read.
TEST(LtuDayHeaders, TheMonthFromTheLettersTheYearFromThePeriod)
{
    struct Case {
        const char* cell; // the cell text after the ">"
        QDate periodStart;
        const char* date;
    } cases[] = {
        {"Dec20", {2007, 12, 15}, "20.12.2007"},
        {"Jan05", {2007, 12, 15}, "05.01.2008"}, // a January of a period begun in December
        {"Jan01", {2008, 1, 1}, "01.01.2008"},   // the period's first day stays in its year
        {"Mrz03", {2008, 3, 1}, "03.03.2008"},
        {"Feb30", {2007, 2, 1}, "02.03.2007"},   // past the month's end
        {"FebXY", {2007, 2, 1}, "none"},
        {"JAN05", {2008, 1, 1}, "none"},
    };
    for (const Case& c : cases) {
        const QString line = QStringLiteral("<DIV class=S3>%1</DIV>").arg(QLatin1String(c.cell));
        EXPECT_EQ(date(airlines::ltu::ParseMonthDay(line, 14, c.periodStart.year(), basic::ToDate(c.periodStart))), c.date)
            << c.cell;
    }
}

TEST_F(LtuCells, FlightLegs)
{
    // A leg closes at the cell after its arrival, and that cell sets the carrier and type. (738)
    // or a plain time cell gives A320 with AB, (319) and (321) give A321, and an LT prefix makes
    // the carrier LT. Without a closing cell, LT4711 keeps neither carrier nor type. A starred
    // departure gives DH with an empty carrier, whatever hint follows. A KL cell whose leg never
    // closes passes its carrier to the next day's flight.
    const ColumnCase cases[] = {
        {"an LT number without an aircraft cell keeps no carrier and no type",
         {{"LT4711", "FRA", "06:05", "MUC", "08:40"}},
         "2008-03-01 | - | - | 4711 | FRA | MUC | 06:05 | 08:40 | -"},
        {"an LT number closed by its aircraft cell is an LT flight",
         {{"LT4711", "FRA", "06:05", "MUC", "08:40", "(738)"}},
         "2008-03-01 | A320 | LT | 4711 | FRA | MUC | 06:05 | 08:40 | -"},
        {"a KL carrier whose leg never closes names the next day's flight",
         {{"KL", "4711", "FRA", "06:05"}, {"4712", "MUC", "07:00", "FRA", "08:00", "(738)"}},
         R"(2008-03-01 | -    | KL | 4711 | FRA | -   | 06:05 | -     | -
            2008-03-02 | A320 | KL | 4712 | MUC | FRA | 07:00 | 08:00 | -)"},
        {"LH123 is a positioning row and a flight",
         {{"LH123", "FRA", "06:00", "LHR", "07:00", "(321)"}},
         R"(2008-03-01 | -    | -  | LH123 | -   | -   | -     | -     | -
            2008-03-01 | A321 | AB | LH123 | FRA | LHR | 06:00 | 07:00 | -)"},
        {"a starred departure makes a deadhead; a (320) cell under it leaves it DH",
         {{"4711", "*FRA", "06:05", "MUC", "08:40", "(320)"}},
         R"(2008-03-01 | DH | "" | 4711 | FRA | MUC | 06:05 | 08:40 | -)"},
        {"a deadhead without a hint stays DH",
         {{"4711", "*FRA", "06:05", "MUC", "08:40"}},
         R"(2008-03-01 | DH | "" | 4711 | FRA | MUC | 06:05 | 08:40 | -)"},
        {"(319) gives aircraft type 2, (738) type 1",
         {{"4711", "FRA", "06:00", "MUC", "07:00", "(319)"}, {"4712", "MUC", "08:00", "FRA", "09:00", "(738)"}},
         R"(2008-03-01 | A321 | AB | 4711 | FRA | MUC | 06:00 | 07:00 | -
            2008-03-02 | A320 | AB | 4712 | MUC | FRA | 08:00 | 09:00 | -)"},
        {"the cell after the arrival closes the leg, a time cell too",
         {{"4711", "FRA", "06:00", "MUC", "07:00", "08:00"}},
         "2008-03-01 | A320 | AB | 4711 | FRA | MUC | 06:00 | 07:00 | -"},
        {"CAR and TAXI are flight numbers, TOFF and 12 are not",
         {{"TOFF", "12", "TAXI", "FRA", "06:00"}},
         R"(2008-03-01 | TOFF | -  | -    | ""  | "" | 00:00 | 00:00 | -
            2008-03-01 | A320 | AB | TAXI | FRA | -  | 06:00 | -     | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(LtuCells, TheDutyPeriodStartsAtTheFirstOffBlockAndEndsByTheLastRowsKind)
{
    // Each FDZ row runs from the first off-block time to the last row's end plus a margin set by
    // that row's kind, and Dep holds the length. For example, 06:05 to 08:00 plus 30 minutes is
    // 08:30, which gives 02:25. A DH ending at 07:20 gets 10 minutes, to 07:30. A SIM ending at
    // 12:00 gets 30 minutes, to 12:30. Arriving at 23:50 plus 30 minutes gives 00:20+1d.
    const ColumnCase cases[] = {
        {"two off-block times: the leg's Off is the later, the duty starts at the first",
         {{"4711", "FRA", "06:05", "06:10", "MUC", "08:00", "(738)"}},
         R"(2008-03-01 | A320 | AB | 4711 | FRA        | MUC | 06:10 | 08:00 | -
            2008-03-01 | FDZ  | -  | -    | 02:25 Std. | -   | 06:05 | 08:30 | -)"},
        {"a deadhead at the end takes the taxi/train minutes",
         {{"LT1234", "*MUC", "06:10", "TXL", "07:20"}},
         R"(2008-03-01 | DH  | LT | 1234 | MUC        | TXL | 06:10 | 07:20 | -
            2008-03-01 | FDZ | -  | -    | 01:20 Std. | -   | 06:10 | 07:30 | -)"},
        {"a simulator at the end takes the simulator minutes",
         {{"4711", "FRA", "06:00", "MUC", "07:00", "(320)", "SIM", "08:00", "12:00"}},
         R"(2008-03-01 | A320 | AB | 4711 | FRA        | MUC | 06:00 | 07:00 | -
            2008-03-01 | SIM  | -  | -    | MUC        | MUC | 08:00 | 12:00 | -
            2008-03-01 | FDZ  | -  | -    | 06:30 Std. | -   | 06:00 | 12:30 | -)"},
        {"an end past midnight lies on the next day",
         {{"4711", "FRA", "22:00", "MUC", "23:50", "(320)"}},
         R"(2008-03-01 | A320 | AB | 4711 | FRA        | MUC | 22:00 | 23:50    | -
            2008-03-01 | FDZ  | -  | -    | 02:20 Std. | -   | 22:00 | 00:20+1d | -)"},
        {"a day of codes alone has no duty period", {{"OFF"}, {"S3", "06:00", "14:00"}},
         R"(2008-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
            2008-03-02 | S3  | - | - | - | - | 06:00 | 14:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c, true);
}

TEST_F(LtuCells, Codes)
{
    // RESV, OFF and URL are whole days from 00:00 to 00:00, and RESV also gets a timed row. SICK,
    // AVLB and ARMY get Null times. "S5X" is cut to S5, while SB must match exactly and NZ must be
    // the whole cell. OPC and SIM rows are placed at MUC, with OPC in Al. While a transport such
    // as PRC is open, a three-letter cell such as MED becomes its Dep and still makes its own
    // timed row; the four-letter BURO does not.
    const ColumnCase cases[] = {
        {"RESV is a whole day and a duty with its times",
         {{"RESV", "05:00", "13:00"}},
         R"(2008-03-01 | RESV | - | - | - | - | 00:00 | 00:00 | -
            2008-03-01 | RESV | - | - | - | - | 05:00 | 13:00 | -)"},
        {"SICK and AVLB are stored without times", {{"SICK", "AVLB"}},
         R"(2008-03-01 | SICK | - | - | - | - | - | - | -
            2008-03-01 | AVLB | - | - | - | - | - | - | -)"},
        {"standby S1 to S5 with their times", {{"S3", "06:00", "14:00"}, {"S5X", "07:00", "15:00"}},
         R"(2008-03-01 | S3 | - | - | - | - | 06:00 | 14:00 | -
            2008-03-02 | S5 | - | - | - | - | 07:00 | 15:00 | -)"},
        {"SB exactly, SB1 nothing, SB2 and SBL codes of their own",
         {{"SB", "06:00", "14:00", "SB1", "SB2", "07:00", "08:00", "SBL", "09:00", "10:00"}},
         R"(2008-03-01 | SB  | - | - | - | - | 06:00 | 14:00 | -
            2008-03-01 | SB2 | - | - | - | - | 07:00 | 08:00 | -
            2008-03-01 | SBL | - | - | - | - | 09:00 | 10:00 | -)"},
        {"NZ only as the whole cell", {{"NZX", "NZ", "06:00", "07:00"}},
         "2008-03-01 | NZ | - | - | - | - | 06:00 | 07:00 | -"},
        {"SXF without an open leg is a stay", {{"SXF"}}, "2008-03-01 | Stay | - | - | SXF | - | 00:00 | 00:00 | -"},
        {"SXF on an open leg is its station", {{"4711", "SXF", "06:00"}},
         "2008-03-01 | A320 | AB | 4711 | SXF | - | 06:00 | - | -"},
        {"OPC and SIM take two times", {{"OPC", "08:00", "12:00"}, {"SIM", "13:00", "17:00"}},
         R"(2008-03-01 | SIM | OPC | - | MUC | MUC | 08:00 | 12:00 | -
            2008-03-02 | SIM | -   | - | MUC | MUC | 13:00 | 17:00 | -)"},
        {"URL and ARMY have empty stations", {{"URL"}, {"ARMY"}},
         R"(2008-03-01 | URL  | - | - | "" | "" | 00:00 | 00:00 | -
            2008-03-02 | ARMY | - | - | "" | "" | -     | -     | -)"},
        {"a timed code after a transport's arrival keeps its own times",
         {{"PRC", "FRA", "06:40", "BURO", "09:00", "10:00"}},
         R"(2008-03-01 | -    | - | - | PRC | FRA | -     | 06:40 | -
            2008-03-01 | BURO | - | - | -   | -   | 09:00 | 10:00 | -)"},
        {"a three-letter code while a transport is open is its station too",
         {{"PRC", "FRA", "06:40", "MED", "09:00", "10:00"}},
         R"(2008-03-01 | -   | - | - | MED | FRA | -     | 06:40 | -
            2008-03-01 | MED | - | - | -   | -   | 09:00 | 10:00 | -)"},
        {"codes are compared exactly", {{"sick", "resv", "s3"}}, ""},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(LtuCells, CrewLines)
{
    // The page holds three days: two flights on the 1st, OFF on the 2nd and one flight on the 3rd.
    // The first three rows expected are the days' own rows.
    PortalPage p = page({{"4711", "FRA", "06:00", "MUC", "07:00", "(738)", "4712", "MUC", "08:00", "FRA", "09:00", "(738)"},
                         {"OFF"},
                         {"4713", "FRA", "06:00", "MUC", "07:00", "(738)"}});
    // Each crew line holds a date, either a flight list or All, closed by "&nbsp;", and then names
    // with ">" or "&gt;" between rank and name, which are stored with a colon. The line whose day
    // is "xx" is not applied to any day.
    p.crewLines << CrewLine(QDate(2008, 3, 1), "4712&nbsp;", "FO>KRAUSE Tim, CP>MAYER Hans")
                << CrewLine(QDate(2008, 3, 1), "All&nbsp;", "CP&gt;MAYER Hans, FO&gt;SCHULZ Eva")
                << CrewLine(QDate(2008, 3, 1), "All&nbsp;", "CP>LATE Comer")
                << CrewLine(QDate(2008, 3, 2), "All&nbsp;", "CP>O'NEILL Sean")
                << CrewLine(QDate(2008, 3, 3), "1,2,3,4,5,6,4713&nbsp;", "CP>SEVENTH Flight")
                << QStringLiteral("<DIV Class=S5 style=\"top:900px;\">xx/03/2008&nbsp;All&nbsp;CP>NO Date</DIV>");
    // The flight line comes first and keeps its crew; the first "All" line
    // fills the rest of the day, the second finds nothing without a crew; a
    // seventh flight of a list gets none.
    EXPECT_ROWS(read(p), parseRows(QStringLiteral(R"(
        2008-03-01 | -    | -  | -    | -          | -   | -     | -     | CP:MAYER Hans, FO:SCHULZ Eva
        2008-03-02 | -    | -  | -    | -          | -   | -     | -     | CP:O'NEILL Sean
        2008-03-03 | -    | -  | -    | -          | -   | -     | -     | -
        2008-03-01 | A320 | AB | 4711 | FRA        | MUC | 06:00 | 07:00 | CP:MAYER Hans, FO:SCHULZ Eva
        2008-03-01 | A320 | AB | 4712 | MUC        | FRA | 08:00 | 09:00 | FO:KRAUSE Tim, CP:MAYER Hans
        2008-03-02 | OFF  | -  | -    | -          | -   | 00:00 | 00:00 | CP:O'NEILL Sean
        2008-03-03 | A320 | AB | 4713 | FRA        | MUC | 06:00 | 07:00 | -
        2008-03-01 | FDZ  | -  | -    | 03:30 Std. | -   | 06:00 | 09:30 | CP:MAYER Hans, FO:SCHULZ Eva
        2008-03-03 | FDZ  | -  | -    | 01:30 Std. | -   | 06:00 | 07:30 | -
    )")));
}
