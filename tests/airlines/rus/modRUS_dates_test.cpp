// The Period line as printed and the dates of the three forms of day header.
#include "airlines/rus/RusHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// The Datum of every row, in order.
QStringList dates(const Rows& rows)
{
    QStringList out;
    for (const QStringList& row : rows)
        out << row.at(0);
    return out;
}

} // namespace

TEST_F(RusReaderTest, DayHeadersAloneWalkThroughThePeriod)
{
    struct Case {
        const char* period;
        QStringList headers;
        QStringList expected;
    } cases[] = {
        {"Period: 28Feb07 - 01Apr07", {"Wed28", "Thu01", "Fri02", "Sat31", "Sun01", "Mon02"},
         {"2007-02-28", "2007-03-01", "2007-03-02", "2007-03-31", "2007-04-01", "2007-04-02"}},
        {"Period: 26Mar07 - 22Apr07", {"Mon26", "Sat31", "Sun01", "Mon02", "Sun22"},
         {"2007-03-26", "2007-03-31", "2007-04-01", "2007-04-02", "2007-04-22"}},
        {"Period: 01Apr07 - 30Apr07", {"Sun01", "Mon02", "Mon30"}, {"2007-04-01", "2007-04-02", "2007-04-30"}},
        // From the 1st into the next month: a header is never dated before
        // the one above it, so 1 after 31 is in April.
        {"Period: 01Mar07 - 15Apr07", {"Thu01", "Sat31", "Sun01", "Sun15"},
         {"2007-03-01", "2007-03-31", "2007-04-01", "2007-04-15"}},
        // Across the year end the middle month is December.
        {"Period: 29Nov07 - 03Jan08", {"Thu29", "Sat01", "Mon31", "Tue01", "Thu03"},
         {"2007-11-29", "2007-12-01", "2007-12-31", "2008-01-01", "2008-01-03"}},
        // Every two-digit year is 20yy.
        {"Period: 01Jan99 - 31Jan99", {"Fri01"}, {"2099-01-01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(dates(read(QStringList{QString::fromLatin1(c.period)} + c.headers)), c.expected);
    }
}

TEST_F(RusReaderTest, ThePeriodLineIsReadAsPrinted)
{
    const QStringList printed{"Period: 28Feb07 - 01Apr07"};
    read(printed);
    const auto& period = reader->state().Period;
    EXPECT_EQ(period.StartMonth, 2);
    EXPECT_EQ(period.EndMonth, 4);
    EXPECT_EQ(basic::ToQDate(period.RosterPeriodStart), QDate(2007, 2, 28));
    EXPECT_EQ(basic::ToQDate(period.RosterPeriodEnd), QDate(2007, 4, 1));
    // The roster date waits for a day header.
    EXPECT_FALSE(reader->state().CurrentRosterDate.has_value());

    // The months at columns 11 and 21 of the line as printed, not of the line
    // without its blanks; capitals are no month.
    std::int16_t start = 7, end = 8;
    airlines::rus::ParsePeriodMonths(QStringLiteral("Period: 28Feb07 - 01Apr07"), start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 4);
    start = 7, end = 8;
    airlines::rus::ParsePeriodMonths(QStringLiteral("Period:28Feb07-01Apr07"), start, end);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 8);
    airlines::rus::ParsePeriodMonths(QStringLiteral("Period: 28FEB07 - 01Apr07"), start, end);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 4);
}

TEST_F(RusReaderTest, ListAndLegendHeadersDateTheirItems)
{
    const Rows rows = read({
        "Period: 28Feb07 - 01Apr07",
        "Name   CREW ABC",
        "date H",
        "Wed28 OFF",
        "Thu01 OFF",
        "Sat31 OFF",
        "Sun01 OFF",
        "Mon02",           // nothing after the day number: a day row, and a date
        "Tue 3 OFF",       // a blank at column 4: no date, the item stays on 2 Apr
        "Flight time 10:15",
        "Wed28 FlD",       // the legend walks the period again
        "cockpit: ABC  DEF",
    });
    EXPECT_ROWS(rows, table(R"(
        2007-02-28 | Off | - | - | - | - | - | - | " ABC  DEF"
        2007-03-01 | Off | - | - | - | - | - | - | ABC
        2007-03-31 | Off | - | - | - | - | - | - | ABC
        2007-04-01 | Off | - | - | - | - | - | - | ABC
        2007-04-02 | -   | - | - | - | - | - | - | -
        2007-04-02 | Off | - | - | - | - | - | - | ABC
    )"));
}

TEST_F(RusReaderTest, AHeaderWithoutADayNumberFilesNothingUnderTheDayBefore)
{
    const Rows rows = read({
        "Period: 01Apr07 - 30Apr07",
        "Name   CREW ABC",
        "Mon02",
        "FlD",
        "0600",
        "1400",
        "Monx3",           // no day number: no day row
        "Sim",
        "0800",
        "1200",
        "Wed04",
        "Sby",
        "0500",
        "1300",
    });
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | FLD | - | - | - | - | 06:00 | 14:00 | ABC
        2007-04-04 | SBY | - | - | - | - | 05:00 | 13:00 | ABC
    )"));
}
