// The cells of one day's column, as easyJet's rules turn them into rows,
// read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/ezy/EzyHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One case: its label, the cells of each day's column and the expected item rows as table text,
// which is empty when the columns yield none.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

class EzyCells : public EzyReaderTest {
protected:
    // Compares the item rows, from which items() has dropped the day rows and FDT rows, against
    // the parsed table.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

// No carrier cell gives EZ, no type cell gives A319, and "(320)" gives A320. A carrier cell covers
// only the leg it stands before, and "LT4711" splits into carrier and number. A starred departure
// makes a DH row with the empty carrier. BA123 yields a row holding only the number, then an EZ
// leg, while BA12 yields one row with a Null carrier. "(734)" gives B734 while "(737)" keeps A319.
TEST_F(EzyCells, Legs)
{
    const ColumnCase cases[] = {
        {"a carrier cell, a leg and its type cell",
         {{"EZ", "1234", "LGW", "06:00", "AMS", "07:10", "(320)"}},
         "2013-03-01 | A320 | EZ | 1234 | LGW | AMS | 06:00 | 07:10 | -"},
        {"no carrier cell: EZ; no type cell: A319",
         {{"1234", "LGW", "06:00", "AMS", "07:10"}},
         "2013-03-01 | A319 | EZ | 1234 | LGW | AMS | 06:00 | 07:10 | -"},
        {"a carrier serves one leg",
         {{"KL", "1234", "LGW", "06:00", "AMS", "07:10", "(319)", "1235", "AMS", "08:00", "LGW", "09:10", "(319)"}},
         R"(2013-03-01 | A319 | KL | 1234 | LGW | AMS | 06:00 | 07:10 | -
            2013-03-01 | A319 | EZ | 1235 | AMS | LGW | 08:00 | 09:10 | -)"},
        {"an LT number gives its carrier at the close",
         {{"LT4711", "LGW", "06:00", "AMS", "07:10", "(321)"}},
         "2013-03-01 | A321 | LT | 4711 | LGW | AMS | 06:00 | 07:10 | -"},
        {"a starred departure is a positioning leg at once; a type cell after it leaves it DH",
         {{"1234", "*LGW", "06:00", "AMS", "07:10", "(73G)"}},
         R"(2013-03-01 | DH | "" | 1234 | LGW | AMS | 06:00 | 07:10 | -)"},
        {"after a positioning leg a transport's time starts nothing until a flight number",
         {{"1234", "*LGW", "06:00", "AMS", "07:10", "PRC", "08:00", "1235", "AMS", "09:00", "LGW", "10:00"}},
         R"(2013-03-01 | DH   | "" | 1234 | LGW | AMS | 06:00 | 07:10 | -
            2013-03-01 | -    | -  | -    | PRC | -   | -     | -     | -
            2013-03-01 | A319 | EZ | 1235 | AMS | LGW | 09:00 | 10:00 | -)"},
        {"BA123 opens a transport row and a leg; BA12 only the first, which takes the leg's cells",
         {{"BA123", "LHR", "06:00", "GVA", "07:10"}, {"BA12", "LHR", "06:00", "GVA", "07:10"}},
         R"(2013-03-01 | -    | -  | BA123 | -   | -   | -     | -     | -
            2013-03-01 | A319 | EZ | BA123 | LHR | GVA | 06:00 | 07:10 | -
            2013-03-02 | A319 | -  | BA12  | LHR | GVA | 06:00 | 07:10 | -)"},
        {"(737) keeps A319, (734) gives B734",
         {{"1234", "LGW", "06:00", "AMS", "07:10", "(737)"}, {"1234", "LGW", "06:00", "AMS", "07:10", "(734)"}},
         R"(2013-03-01 | A319 | EZ | 1234 | LGW | AMS | 06:00 | 07:10 | -
            2013-03-02 | B734 | EZ | 1234 | LGW | AMS | 06:00 | 07:10 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// Codes must match in case. OFFICE and SIMCBT count by their start and give an all-day OFF and a
// SIM at the simulator station LGW. SB1 yields no row, so the 2nd is missing. OPC becomes SIM with
// OPC as carrier. ARMY and ROFF get no times, while URL and the stay at SXF run 00:00 to 00:00. Of
// MED and MOCK only the later code takes the times. In the last column only OFF gives a row.
TEST_F(EzyCells, Codes)
{
    const ColumnCase cases[] = {
        {"codes compare exactly", {{"off", "Sim", "sb"}}, ""},
        {"a code begins the cell",
         {{"OFFICE", "SIMCBT", "07:00", "11:00"}},
         R"(2013-03-01 | OFF | - | - | -   | -   | 00:00 | 00:00 | -
            2013-03-01 | SIM | - | - | LGW | LGW | 07:00 | 11:00 | -)"},
        {"standby codes", {{"SB", "06:00", "14:00"}, {"SB1", "06:00", "14:00"}, {"SB2", "06:00", "14:00"},
                           {"SBY", "06:00", "14:00"}},
         R"(2013-03-01 | SB  | - | - | - | - | 06:00 | 14:00 | -
            2013-03-03 | SB2 | - | - | - | - | 06:00 | 14:00 | -
            2013-03-04 | SBY | - | - | - | - | 06:00 | 14:00 | -)"},
        {"NZ only as the whole cell", {{"NZX", "NZ", "06:00", "07:00"}},
         "2013-03-01 | NZ | - | - | - | - | 06:00 | 07:00 | -"},
        {"a simulator duty at the simulator station",
         {{"OPC", "06:00", "10:00"}},
         "2013-03-01 | SIM | OPC | - | LGW | LGW | 06:00 | 10:00 | -"},
        {"whole days, a stay and codes without times",
         {{"ARMY", "URL", "SXF", "ROFF"}},
         R"(2013-03-01 | ARMY | - | - | ""  | "" | -     | -     | -
            2013-03-01 | URL  | - | - | ""  | "" | 00:00 | 00:00 | -
            2013-03-01 | Stay | - | - | SXF | -  | 00:00 | 00:00 | -
            2013-03-01 | ROFF | - | - | -   | -  | -     | -     | -)"},
        {"two timed codes before the times: the first stays without",
         {{"MED", "MOCK", "08:00", "12:30"}},
         R"(2013-03-01 | MED  | - | - | - | - | -     | -     | -
            2013-03-01 | MOCK | - | - | - | - | 08:00 | 12:30 | -)"},
        {"a cell of odd bytes is skipped",
         {{"\x01\xC3\xBC<<>>:*(", "::", "(", "*", "99:", "OFF"}},
         "2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// The day columns: a day cell at left 57 or more with width 43 moves the walk
// to the next day, a cell at 56 or without the width does not.
TEST_F(EzyCells, ColumnsAdvanceAtLeft57WithWidth43)
{
    const struct {
        const char* what;
        const char* firstCell;
        const char* rows;
    } cases[] = {
        {"left 57, width 43", R"(left:57px;width:43px;)",
         R"(2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-02 | LATE | - | - | - | - | 00:00 | 00:00 | -)"},
        {"left 56", R"(left:56px;width:43px;)",
         R"(2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-01 | LATE | - | - | - | - | 00:00 | 00:00 | -)"},
        {"no width", R"(left:57px;width:44px;)",
         R"(2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
            2013-03-01 | LATE | - | - | - | - | 00:00 | 00:00 | -)"},
    };
    // Two empty columns start on 1 March. Three cells go before the first S4 cell: a blank S1
    // cell, OFF at the case's position, and LATE at left 101 with width 43. Only with OFF at left
    // 57 and width 43 does LATE land on the 2nd. At left 56, or with width 44, both stay on the
    // 1st.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PortalPage page = EzyPage(QDate(2013, 3, 1), {{}, {}});
        QString text = page.text();
        const QString cells = QStringLiteral("<DIV class=S1 style=\"position:absolute;top:60px;left:15px;\">&nbsp;</DIV>\n"
                                             "<DIV class=S8 style=\"position:absolute;top:60px;%1\">OFF</DIV>\n"
                                             "<DIV class=S8 style=\"position:absolute;top:60px;left:101px;width:43px;\">LATE</DIV>\n")
                                  .arg(c.firstCell);
        text.insert(text.indexOf("<DIV class=S4"), cells);
        Rows out;
        // Rows whose type is Null are the day rows and are left out.
        for (const QStringList& r : readWith(text.toUtf8(), std::make_unique<airlines::ezy::EzyReader>()))
            if (r[1] != "-")
                out.push_back(r);
        EXPECT_ROWS(out, parseRows(QString::fromUtf8(c.rows)));
    }
}
