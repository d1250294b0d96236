// Niki's pages as its rules read them, through the real frame into a real
// database: the header dates, the duty-hours row, the legs, the codes, the
// check-in pass and the crew lists.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/nly/NlyHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One table case: a label for failure traces, the cells of each day's column, and the expected
// rows as text for parseRows, one row per line.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... December 2006
    // An empty string expects no rows at all, as the DutyCodes case of foreign and lower-case
    // codes shows.
    const char* rows;
};

class NlyCells : public NlyReaderTest {
protected:
    // Builds the page from the columns, reads it, and compares the items with the parsed rows;
    // withCheckIn adds the check-in pass, so CheckIn rows appear only when it is true.
    void check(const ColumnCase& c, bool withCheckIn = false)
    {
        // The cases run in one loop inside one test, so the label is what tells a failing case
        // apart.
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns, withCheckIn), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

// Only January wraps: Jan03 under a period from 15 December 2006 becomes 2007, but Feb02 under a
// November start stays in 2006, and Jan01 from 1 January 2007 keeps that year.
TEST(NlyHeaderDates, JanuaryBeforeThePeriodStartLiesInTheNextYear)
{
    const struct {
        const char* line;
        QDate periodStart;
        QDate expected;
    } cases[] = {
        {"<DIV>Dec20</DIV>", QDate(2006, 12, 15), QDate(2006, 12, 20)},
        {"<DIV>Jan03</DIV>", QDate(2006, 12, 15), QDate(2007, 1, 3)},
        {"<DIV>Jan01</DIV>", QDate(2007, 1, 1), QDate(2007, 1, 1)},
        {"<DIV>Feb02</DIV>", QDate(2006, 11, 15), QDate(2006, 2, 2)},
        {"<DIV>Mrz02</DIV>", QDate(2006, 11, 15), QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<basic::Date> d = airlines::nly::ParseMonthDay(QString::fromLatin1(c.line), 5,
                                                                          c.periodStart.year(),
                                                                          basic::ToDate(c.periodStart));
        // An empty result maps to a null QDate, so the Mrz02 case, whose month is not read,
        // expects QDate().
        EXPECT_EQ(d ? basic::ToQDate(*d) : QDate(), c.expected);
    }
}

// Each leg is the cells flight number, departure, off time, destination, on time, with an optional
// carrier before them and an optional "(type)" cell after them.
TEST_F(NlyCells, Legs)
{
    const ColumnCase cases[] = {
        {"a carrier cell AB, the leg, its (320): type 2 at the close, then A320",
         {{"AB", "1234", "VIE", "06:00", "PMI", "08:10", "(320)"}},
         "2006-12-01 | A320 | AB | 1234 | VIE | PMI | 06:00 | 08:10 | -"},
        {"no carrier cell: the airline's code; + dropped from the number; EZ is no carrier here",
         {{"EZ", "+1234", "VIE", "06:00", "PMI", "08:10", "(DH4C)"}},
         "2006-12-01 | A319 | HG | 1234 | VIE | PMI | 06:00 | 08:10 | -"},
        {"(DH4H) names its type after type 1; (73G) B73G",
         {{"1234", "VIE", "06:00", "PMI", "08:10", "(DH4H)", "1235", "PMI", "09:00", "VIE", "11:10", "(73G)"}},
         R"(2006-12-01 | DH4H | HG | 1234 | VIE | PMI | 06:00 | 08:10 | -
            2006-12-01 | B73G | HG | 1235 | PMI | VIE | 09:00 | 11:10 | -)"},
        {"a new flight number right after the arrival leaves the first leg without a type",
         {{"1234", "VIE", "06:00", "PMI", "08:10", "1235", "PMI", "09:00", "VIE", "11:10", "(319)"}},
         R"(2006-12-01 | -    | HG | 1234 | VIE | PMI | 06:00 | 08:10 | -
            2006-12-01 | A319 | HG | 1235 | PMI | VIE | 09:00 | 11:10 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// Without "BWG" in Combo1, a leg followed directly by a new flight number gets no type (Null, as
// in the Legs test). With it, both legs take type 1, here A319.
TEST_F(NlyCells, BlueWingsLegsTakeTypeOneAtTheirOnBlockTime)
{
    settings::Setup().Combo1 = "BWG";
    check({"BWG: type 1 at the On time, kept when a flight number follows",
           {{"1234", "VIE", "06:00", "PMI", "08:10", "1235", "PMI", "09:00", "VIE", "11:10"}},
           R"(2006-12-01 | A319 | HG | 1234 | VIE | PMI | 06:00 | 08:10 | -
              2006-12-01 | A319 | HG | 1235 | PMI | VIE | 09:00 | 11:10 | -)"});
}

TEST_F(NlyCells, DutyHoursRow)
{
    // The labelled row is inserted before the day rows, so each hour cell lines up with one of the
    // four OFF days.
    const auto withDutyRow = [](const QStringList& hours, const QString& label) {
        PortalPage p = page({{"OFF"}, {"OFF"}, {"OFF"}, {"OFF"}});
        p.rows.insert(p.rows.begin(), PortalPage::Row{label, hours});
        return p.bytes();
    };
    // "7:45" is padded to "07:45 hrs." and each duty-hours row carries 00:00 as Off and On. Day 3
    // gets no duty row, and day 4 gets the stray leg row before its OFF.
    EXPECT_ROWS(items(withDutyRow({"7:45", "10:05", "-", "100:00"}, "Duty")),
                parseRows(R"(2006-12-01 | Duty | - | - | 07:45 hrs. | - | 00:00 | 00:00 | -
                             2006-12-01 | OFF  | - | - | -          | - | 00:00 | 00:00 | -
                             2006-12-02 | Duty | - | - | 10:05 hrs. | - | 00:00 | 00:00 | -
                             2006-12-02 | OFF  | - | - | -          | - | 00:00 | 00:00 | -
                             2006-12-03 | OFF  | - | - | -          | - | 00:00 | 00:00 | -
                             2006-12-04 | -    | HG | 100:00 | OFF  | - | -     | -     | -
                             2006-12-04 | OFF  | - | - | -          | - | 00:00 | 00:00 | -)"))
        << "a dash and 100:00 have no colon as their 2nd or 3rd character: no duty hours, and 100:00 goes on "
           "to the leg cells as a flight number; the label cell adds nothing";
    // The reader keeps the duty row's top value from the last page read, so it is checked right
    // after items.
    EXPECT_EQ(reader->dutyRow().top(), QStringLiteral("60px;"));
    // Empty hour cells give no duty row for days 2 to 4, like the dash above.
    EXPECT_ROWS(items(withDutyRow({"7:45", "", "", ""}, "duty")),
                parseRows(R"(2006-12-01 | Duty | - | - | 07:45 hrs. | - | 00:00 | 00:00 | -
                             2006-12-01 | OFF  | - | - | -          | - | 00:00 | 00:00 | -
                             2006-12-02 | OFF  | - | - | -          | - | 00:00 | 00:00 | -
                             2006-12-03 | OFF  | - | - | -          | - | 00:00 | 00:00 | -
                             2006-12-04 | OFF  | - | - | -          | - | 00:00 | 00:00 | -)"))
        << "the label in lower case counts";

    // A page without a duty row, read after one with: no time cell becomes a duty-hours row.
    EXPECT_ROWS(items({{"NSIM", "07:00", "11:00"}}),
                parseRows("2006-12-01 | SIM | NSIM | - | VIE | VIE | 07:00 | 11:00 | -"));
    // Reading a page without a duty row clears the stored top value, so nothing carries over from
    // the page before.
    EXPECT_TRUE(reader->dutyRow().top().isEmpty());
}

TEST_F(NlyCells, DutyCodes)
{
    // Each case fills only 1 December. A code followed by two times becomes a timed row, while
    // codes without times are stored as they are read. The SXF case shows a bare station becoming
    // a Stay row with SXF as Dep.
    const ColumnCase cases[] = {
        {"every simulator code is timed at the simulator station, the code in Al",
         {{"NSIM", "07:00", "11:00", "SCRE", "12:00", "13:00", "OPC", "14:00", "15:00"}},
         R"(2006-12-01 | SIM | NSIM | - | VIE | VIE | 07:00 | 11:00 | -
            2006-12-01 | SIM | SCRE | - | VIE | VIE | 12:00 | 13:00 | -
            2006-12-01 | SIM | OPC  | - | VIE | VIE | 14:00 | 15:00 | -)"},
        {"easyJet's codes that are none of Niki's, and codes in lower case, add nothing",
         {{"SIM", "LVE", "D/O", "POFF", "AWE3", "SB1", "SB2", "off", "nsim", "sb"}},
         ""},
        {"prefixes: OFFICE an all-day OFF, MEDICAL a MED, DGR a DG, SBNX an SBN",
         {{"OFFICE", "MEDICAL", "08:00", "09:00", "DGR", "10:00", "11:00", "SBNX", "12:00", "13:00"}},
         R"(2006-12-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
            2006-12-01 | MED | - | - | - | - | 08:00 | 09:00 | -
            2006-12-01 | DG  | - | - | - | - | 10:00 | 11:00 | -
            2006-12-01 | SBN | - | - | - | - | 12:00 | 13:00 | -)"},
        {"DT, PR, NZ and SB only as the whole cell",
         {{"DTY", "PRX", "NZ1", "SBX", "DT", "08:00", "09:00", "SB", "10:00", "11:00"}},
         R"(2006-12-01 | DT | - | - | - | - | 08:00 | 09:00 | -
            2006-12-01 | SB | - | - | - | - | 10:00 | 11:00 | -)"},
        {"stored at once: without times, or 00:00 to 00:00, or with empty stations",
         {{"3OFF", "AVLS", "ROT", "ARMY", "URL", "LATE", "SXF"}},
         R"(2006-12-01 | 3OFF | - | - | -   | -  | -     | -     | -
            2006-12-01 | AVLS | - | - | -   | -  | -     | -     | -
            2006-12-01 | ROT  | - | - | ""  | "" | -     | -     | -
            2006-12-01 | ARMY | - | - | ""  | "" | -     | -     | -
            2006-12-01 | URL  | - | - | ""  | "" | 00:00 | 00:00 | -
            2006-12-01 | LATE | - | - | -   | -  | 00:00 | 00:00 | -
            2006-12-01 | Stay | - | - | SXF | -  | 00:00 | 00:00 | -)"},
        {"DH4H and SBY as duty cells are timed rows",
         {{"DH4H", "06:00", "08:00", "SBY", "09:00", "17:00"}},
         R"(2006-12-01 | DH4H | - | - | - | - | 06:00 | 08:00 | -
            2006-12-01 | SBY  | - | - | - | - | 09:00 | 17:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// With withCheckIn set, each duty day with flights gets one CheckIn row. Its time is the first
// departure minus the check-in minutes, 06:00 − 60 = 05:00, and the later 14:00 flight adds none.
TEST_F(NlyCells, OneCheckInRowPerDutyDay)
{
    const ColumnCase cases[] = {
        {"two flights at 06:00 and 14:00 at 60 minutes: one check-in at 05:00",
         {{"1234", "VIE", "06:00", "PMI", "08:10", "(320)", "1235", "PMI", "14:00", "VIE", "16:10", "(320)"}},
         R"(2006-12-01 | A320    | HG | 1234 | VIE | PMI | 06:00 | 08:10 | -
            2006-12-01 | A320    | HG | 1235 | PMI | VIE | 14:00 | 16:10 | -
            2006-12-01 | CheckIn | -  | -    | -   | -   | 05:00 | 05:00 | -)"},
        {"a day of office duties and days off has none",
         {{"MED", "08:00", "09:00", "OFF"}},
         R"(2006-12-01 | MED | - | - | - | - | 08:00 | 09:00 | -
            2006-12-01 | OFF | - | - | - | - | 00:00 | 00:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c, true);
}

TEST_F(NlyCells, APositioningCheckInBeforeMidnightLiesOnTheDayBefore)
{
    // "*VIE" makes the leg a DH row: the taxi/train minutes, 60 before 00:30.
    settings::Setup().txtcip = "60";
    // The empty first column leaves 1 December without cells, so the leg lies on the 2nd. Its
    // check-in is 00:30 − 60 = 23:30, which falls before midnight and is written "-1d" on the 2
    // December row.
    check({"DH at 00:30",
           {{}, {"1234", "*VIE", "00:30", "PMI", "02:40"}},
           R"(2006-12-02 | DH      | "" | 1234 | VIE | PMI | 00:30     | 02:40     | -
              2006-12-02 | CheckIn | -  | -    | -   | -   | 23:30-1d  | 23:30-1d  | -)"},
          true);
}

TEST_F(NlyCells, CrewLists)
{
    // Day 1 holds two flights and days 2 and 3 hold a timed MED each, so each crew line has items
    // on its date to attach to.
    PortalPage p = page({{"1234", "VIE", "06:00", "PMI", "08:10", "(320)", "1235", "PMI", "09:00", "VIE", "11:10",
                          "(320)"},
                         {"MED", "08:00", "09:00"},
                         {"MED", "08:00", "09:00"}});
    // In the crew text, "&nbsp;" becomes a blank and ">" becomes ":". A flight-number cell limits
    // the names to the listed flights, while "All" gives them to the day's items.
    p.crewLines = {CrewLine(QDate(2006, 12, 1), "1234, 1235&nbsp;", "CP>MAIER&nbsp;Hans FO>HUBER&nbsp;Eva"),
                   CrewLine(QDate(2006, 12, 2), "All&nbsp;", "FO>KERN&nbsp;Ute CP>BAUER&nbsp;Max"),
                   CrewLine(QDate(2006, 12, 3), "All&nbsp;", "FO>KERN&nbsp;Ute")};
    // Only the first item of a day that matches the crew line carries the names, and every other
    // row keeps Null.
    EXPECT_ROWS(items(p.bytes()),
                parseRows(R"(2006-12-01 | A320 | HG | 1234 | VIE | PMI | 06:00 | 08:10 | CP:MAIER Hans FO:HUBER Eva
                             2006-12-01 | A320 | HG | 1235 | PMI | VIE | 09:00 | 11:10 | -
                             2006-12-02 | MED  | -  | -    | -   | -   | 08:00 | 09:00 | CP:BAUER Max
                             2006-12-03 | MED  | -  | -    | -   | -   | 08:00 | 09:00 | FO:KERN Ute)"))
        << "\" 1235\" with its blank names no flight; CP> after FO> still starts the names; without CP> they "
           "start at FO>";
}
