// Contact Air roster dates and duty lines: the day headers across two and
// three months and the year end, the user's code, and an "X" duty that ends
// on the next day. Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On |
// Crew.
#include "airlines/kis/KisHarness.h"

using namespace quillfare;
using namespace quillfare::test;

TEST_F(KisReaderTest, DayHeadersFollowThePeriodsMonths)
{
    struct Case {
        const char* what;
        const char* period;
        QStringList headers;
        QStringList dates;
    } cases[] = {
        {"three months: the middle month while the day rises", "Period: 26Jan09 - 01Mar09",
         {"Mon26", "Sat31", "Sun01", "Mon02", "Sat28", "Sun01", "Mon02"},
         {"2009-01-26", "2009-01-31", "2009-02-01", "2009-02-02", "2009-02-28", "2009-03-01", "2009-03-02"}},
        {"two months across the year end", "Period: 15Dec08 - 14Jan09", {"Mon15", "Wed31", "Thu01", "Fri02"},
         {"2008-12-15", "2008-12-31", "2009-01-01", "2009-01-02"}},
        {"from the 1st: a header never goes back", "Period: 01Mar09 - 15Apr09", {"Sun01", "Tue31", "Wed01", "Thu02"},
         {"2009-03-01", "2009-03-31", "2009-04-01", "2009-04-02"}},
        {"three months across the year end", "Period: 26Nov08 - 25Jan09",
         {"Wed26", "Sun30", "Mon01", "Wed31", "Thu01", "Fri02"},
         {"2008-11-26", "2008-11-30", "2008-12-01", "2008-12-31", "2009-01-01", "2009-01-02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rows rows = read(QStringList{c.period} + c.headers);
        QStringList dates;
        for (const QStringList& row : rows)
            dates << row[0];
        EXPECT_EQ(dates, c.dates);
    }
}

TEST_F(KisReaderTest, OnlyACrewLineWithTheUsersCodeSetsItAndAnXDutyEndsTheNextDay)
{
    const Rows rows = read({
        "Period: 01Mar09 - 31Mar09",
        "Roster CREW XYZ", // another code: not the user's
        "Sun01", "FlD", "0600", "1430",
        "Roster CREW ABC",
        "Roster CREW XYZ", // changes nothing
        "Mon02", "X  night", "2200", "0600",
        "Mon", "Abs", "0700", "0800", // no day number: no day, and its duty list completes no other
        "Tue03", "Sby", "0500", "1700",
    });
    EXPECT_ROWS(rows, table(R"(
        2009-03-01 | FLD | - | - | - | - | 06:00 | 14:30 | -
        2009-03-03 | X   | - | - | - | - | 22:00 | 06:00 | ABC
        2009-03-03 | SBY | - | - | - | - | 05:00 | 17:00 | ABC
    )"));
}
