// The roster's frame: day headers and their duty lists, the month rule of
// the three kinds of date lines, a second Period line, the legend's crew
// lines, and input that is no CityLine roster.
#include "ClhHarness.h"

namespace quillfare::test {
namespace {

using ClhLines = ClhReaderTest;

TEST_F(ClhLines, DayNumbersThatFallBelowTheDayBeforeStayInTheEndMonth)
{
    // Headers and dated lines each wrap on their own; once wrapped, a higher
    // day number stays in January.
    EXPECT_ROWS(read({"Period: 15Dec07 - 14Jan08", "Roster CREW ABC", "Sat15", "Mon31", "Tue01", "Sun20", "date H",
                      "Sat15 OFF", "Tue01 OFF", "Wed16 OFF"}),
                table("2007-12-15 | - | - | - | - | - | - | - | -\n"
                      "2007-12-31 | - | - | - | - | - | - | - | -\n"
                      "2008-01-01 | - | - | - | - | - | - | - | -\n"
                      "2008-01-20 | - | - | - | - | - | - | - | -\n"
                      "2007-12-15 | OFF | - | - | - | - | - | - | ABC\n"
                      "2008-01-01 | OFF | - | - | - | - | - | - | ABC\n"
                      "2008-01-16 | OFF | - | - | - | - | - | - | ABC\n"));
}

TEST_F(ClhLines, LegendDaysOfAPeriodFromTheFirstNeverGoBack)
{
    // Every legend day number is at least the start day 1; the 1st after the
    // 31st is April's.
    EXPECT_ROWS(read({"Period: 01Mar08 - 15Apr08", "Roster CREW ABC", "date H", "Sat01 OFF", "Mon31 OFF", "Tue01 OFF",
                      "The following duties", "Block time 1:00", "Sat01 OFF", "cockpit: AAA", "BBB", "Mon31 OFF",
                      "cockpit: CCC", "DDD", "Tue01 OFF", "cockpit: EEE", "FFF"}),
                table("2008-03-01 | OFF | - | - | - | - | - | - | AAA BBB\n"
                      "2008-03-31 | OFF | - | - | - | - | - | - | CCC DDD\n"
                      "2008-04-01 | OFF | - | - | - | - | - | - | EEE FFF\n"));
}

TEST_F(ClhLines, DutyListTimeLinesCompleteTheDayRow)
{
    EXPECT_ROWS(read({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03", "FlD", "0630", "1415", "Tue04", "Tsp",
                      "2200", "2430"}),
                table("2008-03-03 | \"\" | - | - | - | - | 06:30 | 14:15 | ABC\n"
                      "2008-03-04 | \"\" | - | - | - | - | 22:00 | 00:30+1d | ABC\n"));
}

TEST_F(ClhLines, ASecondPeriodLineBeforeDateHDatesEverythingAfterItOnTheFirstDay)
{
    // The end time after it is not taken, and neither the header nor the
    // dated line below moves the day again.
    EXPECT_ROWS(read({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03", "FlD", "0630",
                      "Period: 01Mar08 - 31Mar08", "1415", "Tue04", "date H", "Wed05 OFF"}),
                table("2008-03-03 | \"\" | - | - | - | - | 06:30 | - | -\n"
                      "2008-03-01 | OFF | - | - | - | - | - | - | ABC\n"));
}

struct CrewCase {
    const char* what;
    QStringList legend;
    const char* rows;
};

TEST_F(ClhLines, LegendCrewLinesWriteTheDayOrTheEvent)
{
    settings.types[0] = QStringLiteral("AB");
    // The 3rd holds a standby, a check-in and a simulator "AB SIM".
    const QStringList duties{"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "date H", "Mon03 S1 FRA 0600 1800",
                             "C/I FRA 0545", "90A MUC 0900 1300", "The following duties", "Block time 1:00"};
    const CrewCase cases[] = {
        {"cockpit and the next line", {"Mon03 S1", "cockpit: ABC - DEF", "GHI"},
         "S1 ABC DEF GHI|C/I ABC DEF GHI|AB SIM ABC DEF GHI"},
        {"cockpit, then cabin and its next line", {"Mon03 S1", "cockpit: ABC", "cabin:   NOP - QRS", "TUV"},
         "S1 ABC, NOP QRS TUV|C/I ABC, NOP QRS TUV|AB SIM ABC, NOP QRS TUV"},
        {"a skipped line after the cockpit line", {"Mon03 S1", "cockpit: ABC", "  7", "GHI"}, "S1 -|C/I -|AB SIM -"},
        {"a window of three lines on the event's rows", {"Mon03 S1", "crew on event: XYZ", "Q1", "Q2", "Q3"},
         "S1 \" XYZ Q1 Q2 Q3\"|C/I -|AB SIM -"},
        {"FT43 is looked for as AB SIM", {"Mon03 FT43 SIM", "crew on event: XYZ", "Q1"}, "S1 -|C/I -|AB SIM \" XYZ Q1\""},
        {"an apostrophe is a name's character", {"Mon03 S1", "cockpit: O'Neil", "D'Arcy"},
         "S1 O'Neil D'Arcy|C/I O'Neil D'Arcy|AB SIM O'Neil D'Arcy"},
    };
    for (const CrewCase& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList crew;
        for (const QStringList& row : read(duties + c.legend))
            crew << row[1] + QLatin1Char(' ') + row[8];
        EXPECT_EQ(crew.join(QLatin1Char('|')), QString::fromUtf8(c.rows));
    }
}

TEST_F(ClhLines, AnUnreadablePdfIsReportedAndChangesNothing)
{
    setOwnCode(QStringLiteral("ABC"));
    const Rows before = read({"Period: 01Mar08 - 31Mar08", "Mon03 OFF"});
    ASSERT_EQ(before.size(), 1u);
    expectUnreadablePdfChangesNothing(QStringLiteral("CLH"), before);
}

TEST_F(ClhLines, AnotherAirlinesRosterLeavesNothingToExport)
{
    expectAnotherAirlinesRosterLeavesNothing(QStringLiteral("CLH"));
}

TEST_F(ClhLines, LinesCutShortOrOfOddCharactersAreReadOrSkipped)
{
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08", "Roster CREW ABC",
        "Mon03 LH 12",          // cut off before its type
        "DH/", "STBY_RES", "FT4", "C/O",
        "\x01\x02 \xc3\xa4\xe2\x82\xac ':;\"",
        QString(20000, QLatin1Char('x')),
        "Period: 0",
    });
    EXPECT_ROWS(rows, table("2008-03-01 | - | LH | - | - | - | - | - | ABC\n"
                            "2008-03-01 | DH | - | - | - | DH/ | - | - | ABC\n"
                            "2008-03-01 | STBY_RES | - | - | \"\" | \"\" | - | - | ABC\n"
                            "2008-03-01 | CR1 SIM | - | - | \"\" | \"\" | - | - | -\n"
                            "2008-03-01 | C/O | - | - | \"\" | - | - | - | -\n"));
}

} // namespace
} // namespace quillfare::test
