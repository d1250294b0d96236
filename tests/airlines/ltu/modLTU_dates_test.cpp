// The Period line, the date lines and the duty list of LTU's printout, read
// by the real frame into a real database. Rows: Datum | Typeac | Al | No |
// Dep | Dest | Off | On | Crew ("-" is Null, "" the empty text).
#include "airlines/ltu/LtuPdfHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// Checks how the LTU printout reader dates its rows: the Period line gives the start month and
// year, each header or day line gives a day of the month, and a day number smaller than the one
// before moves the date into the next month. Each MonthCase pairs a Period line and the lines
// after it with the date of every row read, and the fixture's dates() keeps only the first column
// of what read() returns. Further tests show that a day line keeps the date of the header above
// it, and that a duty code with two time lines completes the day's row.
struct MonthCase {
    const char* what;
    const char* period;
    QStringList lines;
    QStringList dates;
};

} // namespace

class LtuPdfDatesTest : public LtuPdfReaderTest {
public:
    // The Period line goes first so the reader has a month and year before any header;
    // row.value(0) gives an empty string for a row without columns instead of failing.
    QStringList dates(const QString& periodLine, const QStringList& lines)
    {
        QStringList out;
        for (const QStringList& row : read(QStringList{periodLine} + lines))
            out << row.value(0);
        return out;
    }
};

TEST_F(LtuPdfDatesTest, PeriodLineAndMonthRuleDateTheDays)
{
    // In "two months", Thu25 and Wed31 fall in January; Thu01 is smaller than 31, so the month
    // moves on and gives 2007-02-01. In the case with two blanks after "Period:" no period is
    // read, and the expected date puts the day in December 1899.
    const MonthCase cases[] = {
        {"\"Mrz\" as the first month", "Period: 01Mrz07 - 31Mar07", {"Thu01", "Sat31"}, {"2007-03-01", "2007-03-31"}},
        {"\"Mrz\" as the last month", "Period: 25Feb07 - 24Mrz07", {"Sun25", "Thu01", "Sat24"},
         {"2007-02-25", "2007-03-01", "2007-03-24"}},
        {"one column late: no period read", "Period:  01Mar07 - 31Mar07", {"Thu01"}, {"1899-12-01"}},
        {"two months: the 1st turns the month", "Period: 25Jan07 - 24Feb07", {"Thu25", "Wed31", "Thu01", "Sat24"},
         {"2007-01-25", "2007-01-31", "2007-02-01", "2007-02-24"}},
        {"over the year end", "Period: 20Dec06 - 19Jan07", {"Wed20", "Sun31", "Mon01", "Fri19"},
         {"2006-12-20", "2006-12-31", "2007-01-01", "2007-01-19"}},
        {"three months", "Period: 30Jan08 - 02Mar08", {"Wed30", "Fri01", "Fri29", "Sat01", "Sun02"},
         {"2008-01-30", "2008-02-01", "2008-02-29", "2008-03-01", "2008-03-02"}},
        {"from the 1st: a header never goes back", "Period: 01Mar07 - 15Apr07", {"Thu01", "Sat31", "Sun01", "Sun15"},
         {"2007-03-01", "2007-03-31", "2007-04-01", "2007-04-15"}},
        {"November to January has December in the middle", "Period: 20Nov07 - 10Jan08",
         {"Tue20", "Sat01", "Mon31", "Tue01"}, {"2007-11-20", "2007-12-01", "2007-12-31", "2008-01-01"}},
        {"the hotel list rolls over into the end month", "Period: 28Jan07 - 03Mar07",
         {"date H", "Wed31 OFF", "Thu01 OFF", "Wed28 OFF", "Thu01 OFF", "Fri02 OFF"},
         {"2007-01-31", "2007-02-01", "2007-02-28", "2007-03-01", "2007-03-02"}},
    };
    for (const MonthCase& c : cases) {
        // SCOPED_TRACE adds the case's description to any failure, so a mismatch names the month
        // rule that broke.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dates(QString::fromUtf8(c.period), c.lines), c.dates);
    }
}

TEST_F(LtuPdfDatesTest, ADayLineKeepsTheDateOfTheHeaderAbove)
{
    // "Tue06 OFF" is a day line, no header (text after the day): its row is
    // the 5th's. A header whose day is no number dates nothing (no row).
    EXPECT_ROWS(read({"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "Mon05", "Tue06 OFF", "Monxx", "Wed07 OFF"}),
                table(R"(
        2007-03-05 | -   | - | - | -  | -  | - | - | -
        2007-03-05 | Off | - | - | "" | "" | - | - | ABC
        2007-03-05 | Off | - | - | "" | "" | - | - | ABC
    )"));
}

// Every read starts from the same header, so each duty row belongs to the 5th unless the code
// moves it; the two lines of four digits after the code become Off and On as hh:mm.
TEST_F(LtuPdfDatesTest, TheDutyListCompletesTheDayRow)
{
    const QStringList head{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "Mon05"};
    EXPECT_ROWS(read(head + QStringList{"FlD", "0600", "1430"}), table(R"(
        2007-03-05 | FLD | - | - | - | - | 06:00 | 14:30 | ABC
    )"));
    // Only X followed by more text moves the row to the next day; a lone X leaves a row that has
    // the times but no code.
    EXPECT_ROWS(read(head + QStringList{"X  night", "2200", "0300"}), table(R"(
        2007-03-06 | X | - | - | - | - | 22:00 | 03:00 | ABC
    )")) << "an X duty ends on the next day";
    EXPECT_ROWS(read(head + QStringList{"X", "2200", "0300"}), table(R"(
        2007-03-05 | - | - | - | - | - | 22:00 | 03:00 | ABC
    )")) << "a lone X is skipped";
    EXPECT_ROWS(read(head + QStringList{"FlD", "0600", "1430", "Tsp", "1500", "1600"}), table(R"(
        2007-03-05 | TSP | - | - | - | - | 15:00 | 16:00 | ABC
    )")) << "the second group writes into the row the first saved";
}
