// The cells of one day's column, as Germania's rules turn them into rows,
// read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/gmi/GmiHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One scenario: a trace label, the cells of consecutive day columns from 1 March 2013, and the
// expected rows, one per line.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

class GmiCells : public GmiReaderTest {
protected:
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

TEST_F(GmiCells, Legs)
{
    // The type cells map as follows: (320) to A320, (738) and (DH4) to B738, (73G) to B73G, (733)
    // to B733, (321) to A319. When 05:15 comes before 06:00, it gives a number row with Off 05:15,
    // a CheckIn row at 05:15, and then the leg from 06:00.
    const ColumnCase cases[] = {
        {"a carrier cell and a leg typed by its cell",
         {{"ST", "4711", "TXL", "06:00", "PMI", "08:30", "(320)"},
          {"ST", "4711", "TXL", "06:00", "PMI", "08:30", "(738)"},
          {"ST", "4711", "TXL", "06:00", "PMI", "08:30", "(73G)"},
          {"ST", "4711", "TXL", "06:00", "PMI", "08:30", "(733)"},
          {"ST", "4711", "TXL", "06:00", "PMI", "08:30", "(321)"},
          {"ST", "4711", "TXL", "06:00", "PMI", "08:30", "(DH4)"}},
         R"(2013-03-01 | A320 | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-02 | B738 | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-03 | B73G | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-04 | B733 | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-05 | A319 | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-06 | B738 | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -)"},
        {"a second start time: the first was the check-in",
         {{"ST", "4711", "05:15", "06:00", "TXL", "PMI", "08:30", "(738)"}},
         R"(2013-03-01 | -       | ST | 4711 | -   | -   | 05:15 | -     | -
            2013-03-01 | CheckIn | -  | ""   | ""  | -   | 05:15 | 05:15 | -
            2013-03-01 | B738    | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -)"},
        {"LT numbers carry their carrier, + is dropped, no carrier cell gives the carrier code",
         {{"LT4711", "TXL", "06:00", "PMI", "08:30", "(738)"}, {"+4711", "TXL", "06:00", "PMI", "08:30", "(738)"}},
         R"(2013-03-01 | B738 | LT | 4711 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-02 | B738 | ST | 4711 | TXL | PMI | 06:00 | 08:30 | -)"},
        {"LH1234 opens a foreign-flight row and a leg",
         {{"LH1234", "MUC", "06:00", "FRA", "07:00"}},
         R"(2013-03-01 | -    | -  | LH1234 | -   | -   | -     | -     | -
            2013-03-01 | B738 | ST | LH1234 | MUC | FRA | 06:00 | 07:00 | -)"},
        {"a transport with a starred departure is DH with an empty carrier",
         {{"PRC", "*MUC", "07:00", "FRA", "11:00"}},
         R"(2013-03-01 | DH | "" | - | MUC | FRA | 07:00 | 11:00 | -)"},
        {"the first time after PRIV or OWN starts the leg, no check-in",
         {{"PRIV", "06:00"}, {"OWN", "07:00"}},
         R"(2013-03-01 | - | - | - | -   | - | 06:00 | - | -
            2013-03-02 | - | - | - | OWN | - | 07:00 | - | -)"},
        {"PRC forgets the start times before it: its leg's first time is no check-in",
         {{"PRIV", "06:00", "PRC", "*MUC", "07:00", "FRA", "11:00"}},
         R"(2013-03-01 | -  | -  | - | -   | -   | 06:00 | -     | -
            2013-03-01 | DH | "" | - | MUC | FRA | 07:00 | 11:00 | -)"},
        {"a carrier cell closes a leg that has no type cell; the next number takes the carrier code",
         {{"4711", "TXL", "06:00", "PMI", "08:30", "KL", "4712", "PMI", "09:30", "TXL", "12:00"}},
         R"(2013-03-01 | B738 | KL | 4711 | TXL | PMI | 06:00 | 08:30 | -
            2013-03-01 | B738 | ST | 4712 | PMI | TXL | 09:30 | 12:00 | -)"},
    };
    // Each case is checked independently, through EXPECT.
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(GmiCells, Codes)
{
    // All-day codes get 00:00 to 00:00. "off" and "UX" give no row. SBY is stored as SB. REC with
    // 08:00 09:00 13:00 runs from 09:00 to 13:00 at MUC, the harness's simulator station, with REC
    // in the Al column. After SEP1, the REC and LPC rows each skip their own first time: 18:00 to
    // 20:00 and 21:00 to 23:00. LOS3 runs from 09:00 to 13:00.
    const ColumnCase cases[] = {
        {"all-day codes; lower case is none", {{"OFF", "off", "OT", "KS", "ROT"}},
         R"(2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
            2013-03-01 | OT  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-01 | KS  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-01 | ROT | - | - | - | - | 00:00 | 00:00 | -)"},
        {"U only alone", {{"UX", "U"}}, "2013-03-01 | U | - | - | - | - | 00:00 | 00:00 | -"},
        {"SB1 is its own code, SBY is SB", {{"SB1", "06:00", "14:00"}, {"SBY", "06:00", "14:00"}},
         R"(2013-03-01 | SB1 | - | - | - | - | 06:00 | 14:00 | -
            2013-03-02 | SB  | - | - | - | - | 06:00 | 14:00 | -)"},
        {"REC starts at its second time", {{"REC", "08:00", "09:00", "13:00"}},
         "2013-03-01 | SIM | REC | - | MUC | MUC | 09:00 | 13:00 | -"},
        {"REC after SEP1, and a second REC, count their own times",
         {{"SEP1", "08:00", "16:00", "REC", "17:00", "18:00", "20:00", "LPC", "20:30", "21:00", "23:00"}},
         R"(2013-03-01 | SEP1 | -   | - | -   | -   | 08:00 | 16:00 | -
            2013-03-01 | SIM  | REC | - | MUC | MUC | 18:00 | 20:00 | -
            2013-03-01 | SIM  | LPC | - | MUC | MUC | 21:00 | 23:00 | -)"},
        {"LOS3 starts at its first time", {{"LOS3", "09:00", "13:00"}},
         "2013-03-01 | SIM | LOS3 | - | MUC | MUC | 09:00 | 13:00 | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(GmiCells, TheColumnsAreCountedByLeftAndWidth)
{
    // The page has two empty day columns, and its header for 2 March is the cell at left 90.
    QStringList lines = PortalPage::fromColumns(QDate(2013, 3, 1), {{}, {}}).text().split('\n');
    const qsizetype headers = lines.indexOf(DayHeaderCell(QDate(2013, 3, 2), 90));
    ASSERT_GE(headers, 0);
    const QStringList grid{RowLabel("&nbsp;", 60),
                           GridCell("OFF", 47, 60),
                           GridCell("KS", 46, 60),
                           GridCell("OT", 90, 60, 44),
                           "<DIV class=S8 style=\"left:2px;width:43px;\">ROT</DIV>",
                           GridCell("U", 47, 80),
                           "<DIV class=S8 style=\"LEFT: 2px;width:43px;\">OFF</DIV>"};
    // The grid is inserted directly after that header, in the listed order.
    for (qsizetype k = 0; k < grid.size(); ++k)
        lines.insert(headers + 1 + k, grid[k]);
    Rows rows = readWith(lines.join('\n').toUtf8(), std::make_unique<airlines::gmi::GmiReader>());
    // The two leading rows are dropped, so only the rows of the inserted cells are compared.
    rows.erase(rows.begin(), rows.begin() + 2);
    // 46 and a width of 44 move on no column; left 2 moves on and starts the
    // row again; "LEFT: 2px;" only moves on.
    EXPECT_ROWS(rows, parseRows(R"(2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
                                   2013-03-01 | U   | - | - | - | - | 00:00 | 00:00 | -
                                   2013-03-02 | KS  | - | - | - | - | 00:00 | 00:00 | -
                                   2013-03-02 | OT  | - | - | - | - | 00:00 | 00:00 | -
                                   2013-03-02 | ROT | - | - | - | - | 00:00 | 00:00 | -
                                   2013-03-02 | OFF | - | - | - | - | 00:00 | 00:00 | -)"));
}
