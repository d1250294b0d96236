// The Augsburg Airways Period line, date lines, duty list and legend, read by
// the real frame into a real database. Rows: Datum | Typeac | Al | No | Dep |
// Dest | Off | On | Crew ("-" is Null, "" the empty text).
#include "airlines/aub/AubHarness.h"
#include "platform/basic/Date.h"

#include <QDate>

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One case: a label, the Period line, the lines read after it and the Datum expected for each row,
// in row order.
struct MonthCase {
    const char* what;
    const char* period;
    QStringList lines;
    QStringList dates;
};

} // namespace

class AubDatesTest : public AubReaderTest {
public:
    // Collects column 0 of every row the lines produce. Lines that open no day add nothing, so the
    // list is shorter than the input when such lines are present.
    QStringList dates(const QString& periodLine, const QStringList& lines)
    {
        QStringList out;
        for (const QStringList& row : read(QStringList{periodLine} + lines))
            out << row.value(0);
        return out;
    }
};

TEST_F(AubDatesTest, TheMonthRuleDatesGridHeadersAndDayLines)
{
    // For 28Jan07 - 03Mar07, the 28th and 31st are January; the first 01 after them is February;
    // the 28th stays February; the next 01 is March. From 01Mar07 a leading 01 stays March, and an
    // 01 only moves on to April after the 31st. "Mon05 " with a trailing blank and "Monxy" give no
    // row.
    const MonthCase cases[] = {
        {"three months: the first 1 is the middle month's, the next the end month's",
         "Period: 28Jan07 - 03Mar07",
         {"Sun28", "Wed31", "Thu01", "Wed28", "Thu01", "Sat03"},
         {"2007-01-28", "2007-01-31", "2007-02-01", "2007-02-28", "2007-03-01", "2007-03-03"}},
        {"two months: the first day below the start day turns the month",
         "Period: 15Mar07 - 14Apr07",
         {"Thu15", "Sat31", "Sun01", "Sat14"},
         {"2007-03-15", "2007-03-31", "2007-04-01", "2007-04-14"}},
        {"from the 1st: a header never goes back, the 1st after the 31st is April's",
         "Period: 01Mar07 - 15Apr07",
         {"Thu01", "Sat31", "Sun01", "Sun15"},
         {"2007-03-01", "2007-03-31", "2007-04-01", "2007-04-15"}},
        {"November to January has December in the middle",
         "Period: 20Nov07 - 10Jan08",
         {"Tue20", "Fri30", "Sat01", "Mon31", "Tue01", "Thu10"},
         {"2007-11-20", "2007-11-30", "2007-12-01", "2007-12-31", "2008-01-01", "2008-01-10"}},
        {"a day list after 30 March lists 7 April, not 7 March",
         "Period: 05Mar07 - 20Apr07",
         {"date H", "Fri30 OFF", "Sat07 OFF"},
         {"2007-03-30", "2007-04-07"}},
        {"the day list's roll-over into the end month of three",
         "Period: 28Jan07 - 03Mar07",
         {"date H", "Wed31 OFF", "Thu01 OFF", "Wed28 OFF", "Thu01 OFF", "Fri02 OFF"},
         {"2007-01-31", "2007-02-01", "2007-02-28", "2007-03-01", "2007-03-02"}},
        {"\"Mon01 \" is neither a grid header nor a day-list line",
         "Period: 01Mar07 - 31Mar07",
         {"Thu01", "Mon05 ", "date H", "Mon05 ", "Tue06 OFF"},
         {"2007-03-01", "2007-03-06"}},
        {"a day that cannot be read opens no day and dates nothing",
         "Period: 01Mar07 - 31Mar07",
         {"Thu01", "Monxy", "date H", "Mon 5 OFF", "Tue06 OFF"},
         {"2007-03-01", "2007-03-06"}},
    };
    // SCOPED_TRACE tags a failing comparison with the case's label.
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dates(QString::fromUtf8(c.period), c.lines), c.dates);
    }
}

TEST_F(AubDatesTest, ThePeriodLineIsReadWithOrWithoutBlanks)
{
    // The compact form with no blanks around the dates or the dash must yield the same start and
    // end as the spaced one.
    for (const char* line : {"Period: 01Mar07 - 30Apr07", "Period:01Mar07-30Apr07"}) {
        SCOPED_TRACE(line);
        read({line, "Sat31", "Sun01"});
        // The reader member keeps the parsed period in its state after read returns, so both ends
        // can be checked directly.
        EXPECT_EQ(basic::ToQDate(reader->state().Period.RosterPeriodStart), QDate(2007, 3, 1));
        EXPECT_EQ(basic::ToQDate(reader->state().Period.RosterPeriodEnd), QDate(2007, 4, 30));
    }
}

TEST_F(AubDatesTest, DutyListAndTimeLinesCompleteTheDayRow)
{
    // Duty words are stored upper-cased ("FlD" becomes FLD). The "X" group of Tue06 is dated the
    // 7th. Wed07's Tsp group replaces its Sby values. Thu08 stays a bare row with Null crew. "Off"
    // sets only the times.
    const Rows rows = read({
        "Period: 01Mar07 - 31Mar07", "Roster CREW ABC",
        "Mon05", "FlD", "0545", "1530",
        "Tue06", "X  night", "2200", "0600", // an "X" duty ends on the next day
        "Wed07", "Sby", "0600", "1400", "Tsp", "1500", "1700", // a second group rewrites the row
        "Thu08",                             // no duty list: a bare day row
        "Fri09", "Off", "0800", "1600",      // "Off" is no duty word here
    });
    EXPECT_ROWS(rows, table(R"(
        2007-03-05 | FLD | - | - | - | - | 05:45 | 15:30 | ABC
        2007-03-07 | X   | - | - | - | - | 22:00 | 06:00 | ABC
        2007-03-07 | TSP | - | - | - | - | 15:00 | 17:00 | ABC
        2007-03-08 | -   | - | - | - | - | -     | -     | -
        2007-03-09 | -   | - | - | - | - | 08:00 | 16:00 | ABC
    )"));
}

// A grid header whose day cannot be read opens no row, and the duty list
// under it completes none: the day before keeps its row as it was.
TEST_F(AubDatesTest, AHeaderWithoutADayFilesNothingUnderTheDayBefore)
{
    // "Tuexy" and "Thu" cannot be read. The groups under them must neither change Monday's FLD row
    // nor complete the still-open Wed07 row, which stays bare.
    const Rows rows = read({
        "Period: 01Mar07 - 31Mar07", "Roster CREW ABC",
        "Mon05", "FlD", "0545", "1530",
        "Tuexy", "Sby", "0600", "1400",
        "Wed07",                        // still open when the next header cannot be read
        "Thu", "Tsp", "1500", "1700",
        "Fri09", "Sby", "0800", "1600",
    });
    EXPECT_ROWS(rows, table(R"(
        2007-03-05 | FLD | - | - | - | - | 05:45 | 15:30 | ABC
        2007-03-07 | -   | - | - | - | - | -     | -     | -
        2007-03-09 | SBY | - | - | - | - | 08:00 | 16:00 | ABC
    )"));
}

TEST_F(AubDatesTest, CrewLinesNameTheFirstTwentyRowsOfTheirDay)
{
    // There is no grid here: every day-list line below opens its own row on Monday the 5th.
    QStringList lines{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "date H"};
    for (int i = 0; i < 25; ++i)
        lines << QStringLiteral("Mon05 TK xyz 0800 %1").arg(1000 + i);
    // After "Flight time", the "Mon05 list" line and the cockpit and cabin lines give Monday's
    // crew. The cockpit codes come first, then the cabin names, joined by ", ".
    lines << "Flight time" << "Mon05 list" << placed({{1, "cockpit:"}, {10, "XYZ"}, {15, "UVW"}})
          << "cabin:  Anna, Berta";
    const Rows rows = read(lines);
    // All 25 lines give a row, though only the first 20 get crew; rows 20 to 24 keep Null in the
    // Crew column.
    ASSERT_EQ(rows.size(), 25u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].value(8), i < 20 ? QStringLiteral("XYZ, UVW, Anna, Berta") : QStringLiteral("-")) << i;
}

TEST_F(AubDatesTest, CabinLinesNeedABlankAtColumnEight)
{
    // "cabin:" followed by two blanks puts a blank at column eight; the TK row keeps empty Dep and
    // Dest texts.
    const QStringList head{"Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "date H", "Mon05 TK xyz 0800 1600",
                           "Flight time", "Mon05 list", "cockpit: ABC, DEF"};
    EXPECT_ROWS(read(head + QStringList{"cabin:  GHI, JKL"}),
                table("2007-03-05 | TK | - | - | \"\" | \"\" | 08:00 | 16:00 | ABC, DEF, GHI, JKL"));
    // One blank after the colon: no cabin line, the cockpit line's codes stay.
    EXPECT_ROWS(read(head + QStringList{"cabin: GHI, JKL"}),
                table("2007-03-05 | TK | - | - | \"\" | \"\" | 08:00 | 16:00 | ABC, DEF"));
}

TEST_F(AubDatesTest, TheHotelLegendGivesItsStaysTheHotelText)
{
    // Each "H1   FRA" line gives a Stay row with H1 in Dep and FRA in Dest. The legend after
    // "Flight time" gives the hotel text, and its continuation line "Street 1" belongs to H1.
    const Rows rows = read({
        "Period: 01Mar07 - 31Mar07", "Roster CREW ABC", "date H",
        "Mon05 x", "H1   FRA",
        "Tue06 x", "H1   FRA",
        "Flight time",
        "H1 Hotel A, Town", "Street 1",
        "H2 Hotel B",
    });
    // The crew text drops the blanks inside each legend line and joins the lines with one blank.
    // The legend lines also add rows on the last open day, the 6th, with Typeac H1 and H2.
    EXPECT_ROWS(rows, table(R"(
        2007-03-05 | Stay | - | - | H1 | FRA | - | - | H1HotelA,Town Street1
        2007-03-06 | Stay | - | - | H1 | FRA | - | - | H1HotelA,Town Street1
        2007-03-06 | H1   | - | - | -  | -   | - | - | H1HotelA,Town Street1
        2007-03-06 | H2   | - | - | -  | -   | - | - | H2HotelB
    )"));
}
