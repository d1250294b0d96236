// The Condor Berlin period, day headers, date list and legend walks, and the
// duty list, read by the real frame into a real database. Rows: Datum |
// Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" is Null, "" the empty
// text).
#include "airlines/cib/CibHarness.h"

using namespace quillfare;
using namespace quillfare::test;

TEST_F(CibReaderTest, EachWalkDatesItsDaysAcrossThePeriod)
{
    struct Case {
        const char* what;
        const char* period;
        std::vector<std::pair<const char*, const char*>> dayAndDate;
    } cases[] = {
        {"longer than a month: once in the end month, the walk stays there", "Period: 25Oct08 - 30Nov08",
         {{"25", "2008-10-25"}, {"31", "2008-10-31"}, {"01", "2008-11-01"}, {"24", "2008-11-24"},
          {"25", "2008-11-25"}, {"30", "2008-11-30"}}},
        {"across the year end", "Period: 15Dec08 - 14Jan09",
         {{"15", "2008-12-15"}, {"31", "2008-12-31"}, {"01", "2009-01-01"}, {"14", "2009-01-14"}}},
        // Every day number is at least the start day: the 1st after the 31st
        // moves the walk on to April instead of going back to 1 March.
        {"from the 1st into the next month", "Period: 01Mar08 - 15Apr08",
         {{"01", "2008-03-01"}, {"31", "2008-03-31"}, {"01", "2008-04-01"}, {"15", "2008-04-15"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same day numbers in the three places that date a line: the
        // duty grid's headers (a day row each), the date list after "date H"
        // (a hotel line under each day line gives a stay of its date), and
        // the legend after "Block time" (a day header, then a "cockpit:" line
        // whose next line writes "CP E<day>" into every row of its date).
        QStringList grid, list{"date H"}, legend{"Block time 80:00"};
        Rows dayRows, stays;
        for (const auto& [day, date] : c.dayAndDate) {
            grid << QStringLiteral("Day") + day;
            list << QStringLiteral("Day%1 X").arg(day) << "Hotel CGN";
            legend << QStringLiteral("Day%1 FLD").arg(day) << "cockpit: CP" << QStringLiteral("E") + day;
            const QString crew = QStringLiteral("CP E") + day;
            dayRows.push_back({date, "-", "-", "-", "-", "-", "-", "-", crew});
            stays.push_back({date, "Stay", "-", "-", "-", "CGN", "-", "-", crew});
        }
        dayRows.insert(dayRows.end(), stays.begin(), stays.end());
        EXPECT_ROWS(read(QStringList{c.period} + grid + list + legend), dayRows);
    }
}

TEST_F(CibReaderTest, ASecondPeriodBeforeDateHLeavesTheDateListUnread)
{
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "a second Period line" : "one Period line");
        QStringList lines{"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03"};
        if (second)
            lines << "Period : 02 Mar 08 - 31 Mar 08"; // blanks inside read the same
        lines << "date H" << "Wed05 X" << "Hotel PMI" << "date H" << "Thu06 X" << "Hotel CGN";
        // Without a list, the stays keep the date the Period line set.
        const char* first = second ? "2008-03-02" : "2008-03-05";
        const char* next = second ? "2008-03-02" : "2008-03-06";
        EXPECT_ROWS(read(lines), table(QStringLiteral(R"(
            2008-03-03 | -    | - | - | - | -   | - | - | -
            %1 | Stay | - | - | - | PMI | - | - | ABC
            %2 | Stay | - | - | - | CGN | - | - | ABC
        )").arg(first, next)));
    }
}

TEST_F(CibReaderTest, DutyListAndTimeLinesCompleteTheDayRowAndStandbyIsRefined)
{
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08",
        "Mon03", "FlD", "0600", "1430",         // before the CREW line: no code
        "Roster CREW XYZ",                      // the setting, whatever the line's code
        "Tue04", "Sby", "0500", "1300",
        "Wed05", "Tsp", "0700", "2400",         // an end at 24:00 is a whole day
        "Thu06", "Sby", "0600", "1400",
        "date H",
        "Tue04 SBS TXL 0600 1400 TXL",          // rewrites the day's standby row
        "Wed05 SBL TXL 0600 1400 TXL",          // no standby row that day: no trace
        "Thu06 SBL   MUC xxxx 1500 MUC",        // an unreadable start keeps the row's own
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | FLD | - | - | -   | -   | 06:00 | 14:30     | -
        2008-03-04 | SBS | - | - | TXL | TXL | 06:00 | 14:00     | ABC
        2008-03-05 | TSP | - | - | -   | -   | 07:00 | 00:00+1d  | ABC
        2008-03-06 | SBL | - | - | MUC | MUC | 06:00 | 15:00     | ABC
    )"));
}
