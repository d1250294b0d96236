// The Tyrolean header, duty-list and legend lines, read by the real frame into
// a real database. Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew
// ("-" is Null, "" the empty text).
#include "airlines/tyr/TyrHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {
const QString march = QStringLiteral("Period: 01Mar08 - 31Mar08");
const QString crewLine = QStringLiteral("Roster CREW ABC");
} // namespace

TEST_F(TyrReaderTest, DutyListAndTimeLinesCompleteTheDayRow)
{
    const Rows rows = read({
        march, crewLine,
        "Mon03", "Sby", "0600", "1800",
        "Tue04", "X  night", "2200", "0600", // an "X" duty ends on the next day
        "Wed05", "FlD", "  0700", "1500",    // a start time may stand after blanks
        "Thu06", "Off",
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | ABC
        2008-03-05 | X   | - | - | - | - | 22:00 | 06:00 | ABC
        2008-03-05 | FLD | - | - | - | - | 07:00 | 15:00 | ABC
        2008-03-06 | OFF | - | - | - | - | -     | -     | -
    )"));
}

TEST_F(TyrReaderTest, TheOwnCodeComesOnlyFromAMatchingCrewLine)
{
    // Another crew member's code, then the setting in lower case: no match.
    EXPECT_ROWS(read({march, "Roster CREW XYZ", "Mon03", "Sby", "0600", "1800"}, "ABC"),
                table("2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | -"));
    EXPECT_ROWS(read({march, crewLine, "Mon03", "Sby", "0600", "1800"}, "abc"),
                table("2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | -"));
}

TEST_F(TyrReaderTest, SkippedLinesAndTheLegendSwitch)
{
    // "The following" before any day header: day headers still open rows,
    // but no duty-list or time line completes them.
    EXPECT_ROWS(read({march, "The following duties", "Mon03", "Sby", "0600", "1800"}),
                table("2008-03-03 | - | - | - | - | - | - | - | -"));

    // Page numbers and "LCK" lines are not read; a day header's row is saved
    // even when nothing completes it.
    EXPECT_ROWS(read({march, "Mon03", "7", "LCK Sby", "Sby", "  2 ", "0600", "1800", "Tue04"}),
                table(R"(
                    2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | -
                    2008-03-04 | -   | - | - | - | - | -     | -     | -
                )"));

    // "Flight time" in the duty part also ends it: later day headers open no rows.
    EXPECT_ROWS(read({march, "Mon03", "Sby", "0600", "1800", "Flight time 12:30", "Tue04", "Sby", "0600", "1800"}),
                table("2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | -"));
}

TEST_F(TyrReaderTest, DayHeadersFollowTheMonthRuleAcrossThePeriod)
{
    const Rows rows = read({"Period: 30Nov08 - 02Jan09", "Sun30", "Mon01", "Wed31", "Thu01", "Fri02", "Mon1x"});
    QStringList days;
    for (const auto& r : rows)
        days << r[0];
    // A day number that is no number dates no row.
    EXPECT_EQ(days, (QStringList{"2008-11-30", "2008-12-01", "2008-12-31", "2009-01-01", "2009-01-02"}));
}

// A day header whose day cannot be read opens no row, and the duty list and
// times under it complete none: neither a row of the date before nor the day
// before's own row, open or saved.
TEST_F(TyrReaderTest, AHeaderWithoutADayNumberFilesNothingUnderTheDayBefore)
{
    const Rows rows = read({
        march, crewLine,
        "Mon03", "FlD", "0545", "1530",
        "Tue--", "Sby", "0500", "1700",
        "Wed05",                      // still open when the next header cannot be read
        "Thu", "X  night", "2200", "0300",
        "Fri07", "Sby", "0900", "1000",
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | FLD | - | - | - | - | 05:45 | 15:30 | ABC
        2008-03-05 | -   | - | - | - | - | -     | -     | -
        2008-03-07 | SBY | - | - | - | - | 09:00 | 10:00 | ABC
    )"));
}

TEST_F(TyrReaderTest, ASecondPeriodLineStopsDayHeadersUntilTheSecondDateH)
{
    const Rows rows = read({
        march, "date H", "Mon03", "Sby", "0600", "1800",
        "Period: 01Apr08 - 30Apr08",
        "Tue01", "Sby", "0700", "1900", // ignored: second period
        "date H",                       // follows an earlier one: clears it
        "Thu03", "Sby", "0900", "2100",
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | -
        2008-04-03 | SBY | - | - | - | - | 09:00 | 21:00 | -
    )"));
}

TEST_F(TyrReaderTest, HotelLegendRowsTakeTheirContinuation)
{
    const Rows rows = read({
        march, "Mon03", "Sby", "0600", "1800",
        "Flight time 12:30",
        "H1 Hotel Alpha  Innsbruck", "Street 1",
        "H2 Hotel Beta", "H3 Hotel Gamma", "Road 3",
        "H4 Hotel Delta",                 // still open when the text ends
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | -
        2008-03-03 | H1  | - | - | - | - | -     | -     | H1HotelAlphaInnsbruck Street1
        2008-03-03 | H2  | - | - | - | - | -     | -     | H2HotelBeta
        2008-03-03 | H3  | - | - | - | - | -     | -     | H3HotelGamma Road3
        2008-03-03 | H4  | - | - | - | - | -     | -     | H4HotelDelta
    )"));
}

TEST_F(TyrReaderTest, CrewLinesFillTheDaysRows)
{
    const Rows rows = read({
        march, crewLine,
        "Mon03", "Sby", "0600", "1800",
        "Tue04", "FlD", "0700", "1500",
        "Tue04", "Sim", "1600", "2000",
        "Fri07",                                   // a day row without a code: no crew
        "Flight time 12:30",
        "Mon03 details",
        "cockpit: ABC  DEF  GHI",
        "cabin: Anna Berta",
        "Tue04 details",
        "cockpit crew: JKL  MNO",
        "cabin crew:        Carla",
        "cabin: Dora",                             // no cockpit line before it
        "Fri07 details",
        "cockpit: PQR  STU  VWX",
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | ABC, DEF, GHI, Anna Berta
        2008-03-04 | FLD | - | - | - | - | 07:00 | 15:00 | , Dora
        2008-03-04 | SIM | - | - | - | - | 16:00 | 20:00 | , Dora
        2008-03-07 | -   | - | - | - | - | -     | -     | -
    )"));
}

TEST_F(TyrReaderTest, ACrewLineChangesAtMostTwentyRows)
{
    QStringList lines{march};
    for (int i = 0; i < 25; ++i)
        lines << "Mon03" << "Sby" << "0600" << "1800";
    lines << "Flight time" << "Mon03 details" << "cockpit: ABC  DEF  GHI";
    const Rows rows = read(lines);
    ASSERT_EQ(rows.size(), 25u);
    int changed = 0;
    for (const auto& r : rows)
        changed += r[8] == "ABC, DEF, GHI";
    EXPECT_EQ(changed, 20);
}

TEST_F(TyrReaderTest, AnImportStartsFromNothingThePreviousLeft)
{
    read({"Period: 01Mar08 - 31Mar08", "Mon03", "Sby", "0600", "1800"});
    // Without a Period line of its own, a roster is not dated from the last one.
    const Rows rows = read({"Mon03", "Sby", "0600", "1800"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "1899-12-03");
}

TEST_F(TyrReaderTest, TwoDigitYearsAreOfThisCentury)
{
    // "45" is 2045, not 1945; the end of a period may lie in the next year.
    const Rows rows = read({"Period: 20Dec45 - 10Jan46", "Sat30", "Tue02"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "2045-12-30");
    EXPECT_EQ(rows[1][0], "2046-01-02");
}

TEST_F(TyrReaderTest, EveryWalkDatesItsDaysInTheMonthsOfThePeriod)
{
    // Each period's days as day headers with a duty list, as weekday lines
    // after "date H" with a day code, and as legend day lines whose crew line
    // finds that day's rows: a day dated wrong in any of the three walks shows.
    struct Case {
        const char* period;
        std::vector<QDate> days;
    };
    const Case cases[] = {
        // From the 1st into the next month: the 1st after the 31st is August's.
        {"Period: 01Jul31 - 03Aug31", {{2031, 7, 30}, {2031, 7, 31}, {2031, 8, 1}, {2031, 8, 2}, {2031, 8, 3}}},
        {"Period: 01Jan31 - 02Mar31",
         {{2031, 1, 30}, {2031, 1, 31}, {2031, 2, 1}, {2031, 2, 28}, {2031, 3, 1}, {2031, 3, 2}}},
        // Dated as they always were.
        {"Period: 01Mar08 - 31Mar08", {{2008, 3, 1}, {2008, 3, 2}, {2008, 3, 30}, {2008, 3, 31}}},
        {"Period: 15Dec08 - 14Jan09", {{2008, 12, 15}, {2008, 12, 31}, {2009, 1, 1}, {2009, 1, 14}}},
        {"Period: 28Jan08 - 02Mar08",
         {{2008, 1, 28}, {2008, 1, 31}, {2008, 2, 1}, {2008, 2, 28}, {2008, 2, 29}, {2008, 3, 1}, {2008, 3, 2}}},
        {"Period: 29Nov08 - 03Jan09",
         {{2008, 11, 29}, {2008, 11, 30}, {2008, 12, 1}, {2008, 12, 31}, {2009, 1, 1}, {2009, 1, 3}}},
    };
    for (const Case& c : cases) {
        QStringList duty{c.period, crewLine}, list{"date H"}, legend{"Flight time 10:00"};
        QString dutyRows, listRows;
        for (std::size_t i = 0; i < c.days.size(); ++i) {
            const QDate& day = c.days[i];
            const QString header = readers::grid::Weekdays()[day.dayOfWeek() - 1] + day.toString("dd");
            const QString date = day.toString(Qt::ISODate), crew = ", Crew" + QString::number(i);
            duty << header << "FlD" << "0600" << "1400";
            list << header + " GDO";
            legend << header + " list" << "cabin: Crew" + QString::number(i);
            dutyRows += date + " | FLD | - | - | -  | -  | 06:00 | 14:00 | " + crew + "\n";
            listRows += date + " | GDO | - | - | \"\" | \"\" | -     | -     | " + crew + "\n";
        }
        EXPECT_ROWS(read(duty + list + legend), table(dutyRows + listRows)) << c.period;
    }
}

TEST_F(TyrReaderTest, TheHotelLegendAndTheCrewOfADayAfterThe31st)
{
    // The Tyrolean printout of a period from the 1st: the duty list, the
    // "date H" section and the legend with its crew lines and hotel legend.
    const Rows rows = read({
        "Period: 01Jul31 - 03Aug31", crewLine,
        "Wed30", "FlD", "0600", "1400",
        "Thu31", "Sby", "0500", "1700",
        "Fri01", "FlD", "0700", "1500",
        "Sat02", "Off",
        "Sun03", "FlD", "0800", "1200",
        "date H",
        "Wed30 OS 12 INN 0600 0700 VIE E95",
        "Thu31 SBS INN 0500 1300",
        "Fri01 OS 14 INN 0700 0800 VIE E95",
        "Sat02 -",
        "Sun03 OS 16 INN 0800 0900 GRZ E95",
        "H1   GRZ",
        "Flight time 10:00",
        "Wed30 OS 12",
        "cockpit: DEF  GHI  JKL",
        "Fri01 OS 14",
        "cockpit: MNO  PQR  STU",
        "cabin: Anna Berta",
        "Sun03 OS 16",
        "cockpit crew: VWX  YZA",
        "H1 Hotel Alpha Graz",
        "Street 1",
    });
    EXPECT_ROWS(rows, table(R"(
        2031-07-30 | FLD  | -  | -   | -   | -   | 06:00 | 14:00 | DEF, GHI, JKL
        2031-07-31 | SBS  | -  | -   | -   | -   | 05:00 | 13:00 | ABC
        2031-08-01 | FLD  | -  | -   | -   | -   | 07:00 | 15:00 | MNO, PQR, STU, Anna Berta
        2031-08-02 | OFF  | -  | -   | -   | -   | -     | -     | -
        2031-08-03 | FLD  | -  | -   | -   | -   | 08:00 | 12:00 | VWX, YZA
        2031-07-30 | E95  | OS | 012 | INN | VIE | 06:00 | 07:00 | DEF, GHI, JKL
        2031-08-01 | E95  | OS | 014 | INN | VIE | 07:00 | 08:00 | MNO, PQR, STU, Anna Berta
        2031-08-02 | Off  | -  | -   | ""  | ""  | -     | -     | ABC
        2031-08-03 | E95  | OS | 016 | INN | GRZ | 08:00 | 09:00 | VWX, YZA
        2031-08-03 | Stay | -  | -   | H1  | GRZ | -     | -     | H1HotelAlphaGraz Street1
        2031-08-03 | H1   | -  | -   | -   | -   | -     | -     | H1HotelAlphaGraz Street1
    )"));
}
