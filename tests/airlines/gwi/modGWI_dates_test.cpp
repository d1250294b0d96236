// The Germanwings period, day headers, hotel list and legend walks, and the
// duty list, read by the real frame into a real database. Rows: Datum |
// Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" is Null, "" the empty
// text).
#include "airlines/gwi/GwiHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One walk of the same day numbers in each of the three places that date a
// line: the grid's day headers (a day row each), the hotel list after
// "date H" (a hotel line after each day line gives a stay of its date), and
// the legend after "Block time" (an event header, then a "cockpit:" line
// whose next line writes "CP E<day>" into every row of the header's date).
QStringList threeWalks(const char* period, const std::vector<const char*>& days)
{
    QStringList lines{QString::fromLatin1(period)};
    for (const char* d : days)
        lines << QStringLiteral("Day") + d;
    lines << "date H";
    for (const char* d : days)
        lines << QStringLiteral("Day%1 X").arg(d) << "HOTEL CGN Maritim";
    lines << "Block time 80:00";
    for (const char* d : days)
        lines << QStringLiteral("Day%1 FLD").arg(d) << "cockpit: CP" << QStringLiteral("E") + d;
    return lines;
}

// The rows threeWalks leaves: the day rows, then the stays, each of its date
// and with the crew of its day number.
Rows walkedRows(const std::vector<std::pair<const char*, const char*>>& dayAndDate)
{
    Rows rows;
    for (const char* typeac : {"-", "Stay"})
        for (const auto& [day, date] : dayAndDate)
            rows.push_back({date, typeac, "-", "-", "-", QString(typeac) == "Stay" ? "CGN" : "-", "-", "-",
                            QStringLiteral("CP E") + day});
    return rows;
}

} // namespace

TEST_F(GwiReaderTest, EachWalkDatesItsDaysAcrossThePeriod)
{
    struct Case {
        const char* what;
        const char* period;
        std::vector<std::pair<const char*, const char*>> dayAndDate;
    } cases[] = {
        {"a month from the 26th", "Period: 26Feb08 - 25Mar08",
         {{"26", "2008-02-26"}, {"28", "2008-02-28"}, {"01", "2008-03-01"}, {"25", "2008-03-25"}}},
        {"longer than a month: once in the end month, the walk stays there", "Period: 26Feb08 - 31Mar08",
         {{"26", "2008-02-26"}, {"29", "2008-02-29"}, {"01", "2008-03-01"}, {"25", "2008-03-25"},
          {"26", "2008-03-26"}, {"31", "2008-03-31"}}},
        // Every day number is at least the start day: the 1st after the 31st
        // moves the walk on to April instead of going back to 1 March.
        {"from the 1st into the next month", "Period: 01Mar08 - 15Apr08",
         {{"01", "2008-03-01"}, {"15", "2008-03-15"}, {"31", "2008-03-31"}, {"01", "2008-04-01"},
          {"15", "2008-04-15"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const char*> days;
        for (const auto& dd : c.dayAndDate)
            days.push_back(dd.first);
        EXPECT_ROWS(read(threeWalks(c.period, days)), walkedRows(c.dayAndDate));
    }
}

// In the hotel list the simulator line "FT43 01 ..." holds a digit and a
// blank in columns 4-5: an item line, not a day line. It and the lines after
// it stay on the day the list stands at, and the walk goes on from there.
TEST_F(GwiReaderTest, AnFt43LineOfTheHotelListStaysOnItsDay)
{
    const Rows rows = read({"Period: 26Feb08 - 25Mar08", "Roster CREW ABC", "date H", "Tue26 OFF",
                            "FT43 01 FRA 0800 1200 FRA", "HOTEL FRA Maritim", "Wed27 OFF"});
    EXPECT_ROWS(rows, table(R"(
        2008-02-26 | Off    | - | - | -   | -   | -     | -     | ABC
        2008-02-26 | AB SIM | - | - | FRA | ""  | 08:00 | 12:00 | ABC
        2008-02-26 | Stay   | - | - | -   | FRA | -     | -     | ABC
        2008-02-27 | Off    | - | - | -   | -   | -     | -     | ABC
    )"));
}

TEST_F(GwiReaderTest, DutyListAndTimeLinesCompleteTheDayRow)
{
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08", "Roster CREW XYZ", // the setting, whatever the line's code
        "Mon03", "FlD", "0600", "1430",
        "Tue04", "Sim", "Abs", "0800 CGN", "1200", // the second code replaces the first; text after a time
        "Wed05", "SIM", "Tsp", "0700",             // upper case is no code line; the end time is missing
        "Thu06", "0900",                           // ... so this start time ends Wed05's row
        "Fri07", "MED", // a code line, and a duty line of its own
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | FLD | - | - | - | - | 06:00 | 14:30 | ABC
        2008-03-04 | ABS | - | - | - | - | 08:00 | 12:00 | ABC
        2008-03-05 | TSP | - | - | - | - | 07:00 | -     | -
        2008-03-06 | -   | - | - | - | - | -     | 09:00 | ABC
        2008-03-07 | MED | - | - | -  | -  | -     | -     | -
        2008-03-07 | MED | - | - | "" | "" | -     | -     | ABC
    )"));
}

TEST_F(GwiReaderTest, TheLegendPartEndsTheGridRules)
{
    for (const char* opener : {"The following duties", "Block time 80:00", "Flight time 70:00"}) {
        SCOPED_TRACE(opener);
        // Day headers still open rows; nothing after the opener completes
        // them or reads an item, and no later line goes back to the grid.
        const Rows rows = read({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03", opener, "Tue04", "FlD",
                                "0600", "1430", "Wed05 OFF", "HOTEL CGN", "4U 1234 CGN 0610 0735 MUC 319"});
        EXPECT_ROWS(rows, table(R"(
            2008-03-03 | - | - | - | - | - | - | - | -
            2008-03-04 | - | - | - | - | - | - | - | -
        )"));
    }
}

TEST_F(GwiReaderTest, EventHeadersNeedTheBlockTimeLine)
{
    // "The following" opens the legend, but an event header is known only
    // after "Block time" or "Flight time": before it the cockpit names go to
    // the date the grid left.
    const Rows rows = read({"Period: 01Mar08 - 31Mar08", "Mon03", "Mon03 OFF", "Tue04", "Tue04 OFF",
                            "The following duties", "Mon03 FLD", "cockpit: CP AAA", "FO BBB", "Flight time 10:00",
                            "Mon03 FLD", "cockpit: CP CCC", "FO DDD"});
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | -   | - | - | - | - | - | - | CP CCC FO DDD
        2008-03-03 | Off | - | - | - | - | - | - | CP CCC FO DDD
        2008-03-04 | -   | - | - | - | - | - | - | CP AAA FO BBB
        2008-03-04 | Off | - | - | - | - | - | - | CP AAA FO BBB
    )"));
}

TEST_F(GwiReaderTest, ASecondPeriodLineIgnoresDateHUntilOneWasAccepted)
{
    // After a second "Period" line a "date H" line counts only when one was
    // accepted before it; the hotel line takes the date it leaves.
    const Rows rows = read({"Period: 01Mar08 - 31Mar08", "Mon10", "Period: 01Apr08 - 30Apr08", "date H",
                            "HOTEL CGN"});
    EXPECT_ROWS(rows, table(R"(
        2008-03-10 | -    | - | - | - | -   | - | - | -
        2008-03-10 | Stay | - | - | - | CGN | - | - | -
    )"));
    const Rows accepted = read({"Period: 01Mar08 - 31Mar08", "date H", "Mon10", "Period: 01Apr08 - 30Apr08",
                                "date H", "HOTEL CGN"});
    EXPECT_ROWS(accepted, table(R"(
        2008-03-10 | -    | - | - | - | -   | - | - | -
        2008-04-01 | Stay | - | - | - | CGN | - | - | -
    )"));
}
