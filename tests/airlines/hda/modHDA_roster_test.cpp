// The Dragonair crew roster on column-exact text: the two day blocks, the
// period and the header, the crew lines and the duty periods. Rows: Datum |
// Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/hda/HdaHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// A flight with no day text. The rows expect type "B330" and carrier "KA" from AC "330", which the
// user's Text18 setting selects.
const Block flight820{nullptr, "820", "HKG", "0830", "1045", "TPE", "330"};

// rows is table text in the file's column order; an empty string expects no rows at all.
struct Case {
    const char* what;
    QStringList lines;
    const char* rows;
};

} // namespace

TEST_F(HdaRosterTest, DaysAreCountedFromThePeriodInEachBlock)
{
    // Dates come from the period, not from the printed numbers. The first left day line is the
    // period's first day, and each later day line adds one, so "SAT 03" straight after "THU 01"
    // still becomes 2007-03-02.
    const Case cases[] = {
        {"the first left day line is the period's first day, whatever it prints",
         hdaHead("01JAN08 - 02JAN08") + QStringList{hdaLine({"SUN 27", "OFF"}, {"WED 31", "OFF"})},
         R"(2008-01-01 | OFF | - | - | "" | "" | - | - | -
            2008-01-02 | OFF | - | - | "" | "" | - | - | -)"},
        {"a missing day line shifts every later row",
         hdaHead() + QStringList{hdaLine({"THU 01", "OFF"}, {"SAT 03", "OFF"}), hdaLine({"SAT 03", "SBY"})},
         R"(2007-03-01 | OFF | - | - | "" | "" | - | - | -
            2007-03-02 | SBY | - | - | "" | "" | - | - | -
            2007-03-03 | OFF | - | - | "" | "" | - | - | -)"},
        {"a line before the first day line belongs to the day before the period",
         hdaHead() + QStringList{hdaLine({nullptr, "OFF"}), hdaLine({"THU 01", "SBY"})},
         R"(2007-02-28 | OFF | - | - | "" | "" | - | - | -
            2007-03-01 | SBY | - | - | "" | "" | - | - | -)"},
        {"the line right after the header is never data",
         QStringList{hdaTitle(), hdaHeader(), hdaLine({"THU 01", "OFF"}), hdaLine({"FRI 02", "SBY"})},
         R"(2007-03-01 | SBY | - | - | "" | "" | - | - | -)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Duty periods are stripped so only the block rows are compared.
        EXPECT_ROWS(withoutDutyPeriods(read(c.lines)), table(c.rows));
    }
}

// The right block's first day line continues the left block's last day only
// after the left pass stopped at a further page, and only when it prints
// that day's number.
TEST_F(HdaRosterTest, AFurtherPageLetsTheRightBlockContinueTheLeftsLastDay)
{
    // The last line carries FRI 02 in both blocks, so the right block's first day line repeats the
    // left block's last day number.
    const QStringList page = hdaHead() + QStringList{hdaLine({"THU 01", "OFF"}), hdaLine({"FRI 02", "OFF"}, {"FRI 02", "SBY"})};
    const Case cases[] = {
        {"after a further page, the same number continues the day", page + QStringList{hdaTitle()},
         R"(2007-03-01 | OFF | - | - | "" | "" | - | - | -
            2007-03-02 | OFF | - | - | "" | "" | - | - | -
            2007-03-02 | SBY | - | - | "" | "" | - | - | -)"},
        {"without one, the next day begins", page,
         R"(2007-03-01 | OFF | - | - | "" | "" | - | - | -
            2007-03-02 | OFF | - | - | "" | "" | - | - | -
            2007-03-03 | SBY | - | - | "" | "" | - | - | -)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(withoutDutyPeriods(read(c.lines)), table(c.rows));
    }
    // Here the left block ends on THU 01 and the right prints FRI 02. Even after a further page,
    // the differing number makes the right block start on the following day, 2007-03-02.
    SCOPED_TRACE("after a further page, another number begins the next day");
    EXPECT_ROWS(withoutDutyPeriods(read(hdaHead() + QStringList{hdaLine({"THU 01", "OFF"}, {"FRI 02", "SBY"}), hdaTitle()})),
                table(R"(2007-03-01 | OFF | - | - | "" | "" | - | - | -
                         2007-03-02 | SBY | - | - | "" | "" | - | - | -)"));
}

TEST_F(HdaRosterTest, WhatEachBlockReadsFromALine)
{
    // Mark "P" at column 9 before the left check-in time turns the flight into a positioning leg:
    // type DH with a Null carrier. The right block is given the plain flight.
    Block positioning = flight820;
    positioning.mark = "P";
    positioning.checkIn = "0730";
    // With AC blank the type is just "B" while the carrier stays KA.
    Block noType = flight820;
    noType.ac = nullptr;
    const Case cases[] = {
        {"a flight in either block", {hdaLine(flight820, flight820)},
         R"(2007-03-01 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -
            2007-03-01 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -)"},
        {"P before the check-in time: a positioning leg on the left, a flight on the right",
         {hdaLine(positioning, flight820)},
         R"(2007-03-01 | DH   | -  | 820 | HKG | TPE | 08:30 | 10:45 | -
            2007-03-01 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -)"},
        {"a blank AC column", {hdaLine(noType)}, "2007-03-01 | B | KA | 820 | HKG | TPE | 08:30 | 10:45 | -"},
        {"a simulator: its station from TO, no arrival",
         {hdaLine({nullptr, "SIM1", "HKG", "1400", "1800", "HKGSIM"}, {nullptr, "SIM", "KAHKG", "1400", "1800", "HKGSIM"})},
         R"(2007-03-01 | B737 SIM | - | - | HKG    | - | 14:00 | 18:00 | -
            2007-03-01 | B737 SIM | - | - | HKGSIM | - | 14:00 | 18:00 | -)"},
        {"a code: the left cuts its station to three characters, the right does not",
         {hdaLine({nullptr, "TRG", "HKGTC", "0900", "1700", "HKG"}, {nullptr, "TRG", "HKGTC", "0900", "1700", "HKG"})},
         R"(2007-03-01 | TRG | - | - | HKG   | HKG | 09:00 | 17:00 | -
            2007-03-01 | TRG | - | - | HKGTC | HKG | 09:00 | 17:00 | -)"},
        {"times that are no numbers stay unset", {hdaLine({nullptr, "SBY", "HKG", "XX30", "--", "HKG"})},
         "2007-03-01 | SBY | - | - | HKG | HKG | - | - | -"},
        {"a blank block writes nothing, the other block's text is no item of it",
         {hdaLine({}, {nullptr, "OFF"}), hdaLine({nullptr, "OFF"})},
         R"(2007-03-01 | OFF | - | - | "" | "" | - | - | -
            2007-03-01 | OFF | - | - | "" | "" | - | - | -)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A leading "THU 01" line dates every case line to 2007-03-01.
        EXPECT_ROWS(withoutDutyPeriods(read(hdaHead() + QStringList{hdaLine({"THU 01"})} + c.lines)), table(c.rows));
    }
}

// Without a period or a header that places every field, no day can be dated
// or no field found: the reader writes nothing (and the export then reports
// that there is nothing to export).
TEST_F(HdaRosterTest, NoRowsWithoutAReadablePeriodOrAWholeHeader)
{
    // One line with a day in each block, so a readable roster would yield rows from both blocks.
    const QStringList data{hdaLine({"THU 01", "SBY"}, {"SAT 03", "OFF"})};
    // "a header without TURN" keeps only the first 60 characters, dropping TURN at 63 and every
    // right-block column. replace("AC ", ...) hits both AC headers but not ACT. The cases without
    // a full head put an empty line where the dashed line would be.
    const Case cases[] = {
        {"a month in lower case", hdaHead("01mar07 - 06MAR07") + data, ""},
        {"a day that is no number", hdaHead("xxMAR07 - 06MAR07") + data, ""},
        {"a year that is no number", hdaHead("01MARx7 - 06MAR07") + data, ""},
        {"no title", QStringList{hdaHeader(), "", hdaLine({"THU 01", "SBY"})}, ""},
        {"a header without TURN", QStringList{hdaTitle(), hdaHeader().left(60), "", data[0]}, ""},
        {"a header without AC", QStringList{hdaTitle(), QString(hdaHeader()).replace("AC ", "XX "), "", data[0]}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(read(c.lines), table(c.rows));
    }
    SCOPED_TRACE("the period is not carried into the next import");
    // A good import runs first so that a period left over from it would be visible in the next,
    // unreadable one.
    read(hdaHead() + data);
    EXPECT_ROWS(read(hdaHead("01mar07 - 06MAR07") + data), table(""));
}

// The roster ends with a further page title, after which the crew lines follow.
TEST_F(HdaRosterTest, CrewLinesGoIntoTheFirstRowOfTheirDayAndFlight)
{
    // A crew line is "DI" at column 1, the flight number at 3, the date at 14 and the crew text
    // from 44.
    auto crew = [](const char* number, const char* date, const char* text) {
        return placed({{1, "DI"}, {3, number}, {14, date}, {44, text}});
    };
    // Two 820 rows on 5 March and one on 6 March, so a crew line can only land in the first row of
    // its day and number.
    const QStringList roster = hdaHead("05MAR07 - 06MAR07")
                               + QStringList{hdaLine({"MON 05", "820", "HKG", "0830", "1045", "TPE", "330"}),
                                             hdaLine(flight820), hdaLine({"TUE 06", "820", "HKG", "0830", "1045", "TPE", "330"}),
                                             hdaTitle("05MAR07 - 06MAR07")};
    // Case three: a lower-case month read before any good month skips its line, and so do "di", an
    // "xx" day and an "xx" year. The final "06mar07" line is dated with the last month read,
    // putting LAST MONTH on 6 March.
    const Case cases[] = {
        {"the first of two rows of the day and number", {crew("820", "05MAR07", "CAPT WONG / FO LEE")},
         R"(2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | CAPT WONG / FO LEE
            2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -
            2007-03-06 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -)"},
        {"the last line for a row wins; a short line gives an empty crew",
         {crew("820", "06MAR07", "CAPT WONG"), crew("820", "06MAR07", "CAPT HO"), crew("820", "05MAR07", "")},
         R"(2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | ""
            2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -
            2007-03-06 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | CAPT HO)"},
        {"di is no crew line; an unreadable month, day or year skips the line; a later unread month takes the last",
         {crew("820", "06mar07", "NO MONTH YET"), "di820        05MAR07" + QString(23, ' ') + "LOWER",
          crew("820", "xxMAR07", "NO DAY"), crew("820", "05MARxx", "NO YEAR"), crew("820", "06mar07", "LAST MONTH")},
         R"(2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -
            2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -
            2007-03-06 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | LAST MONTH)"},
        {"a quote in the number or the crew is a character like any other",
         {crew("820", "05MAR07", "O'BRIEN"), crew("82'", "06MAR07", "NONE")},
         R"(2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | O'BRIEN
            2007-03-05 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -
            2007-03-06 | B330 | KA | 820 | HKG | TPE | 08:30 | 10:45 | -)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(withoutDutyPeriods(read(roster + c.lines)), table(c.rows));
    }
}

// One duty period a day from the earliest duty row's Off less the check-in
// minutes to the latest one's On plus the check-out minutes: transport legs
// take the taxi/train pair (60/10), every other the airline pair (60/30).
TEST_F(HdaRosterTest, DutyPeriodsByTheKindOfTheFirstAndTheLastLeg)
{
    // Builds one left-block leg from HKG to TPE on an A330; mark "P" makes it a positioning leg.
    auto leg = [](const char* act, const char* off, const char* on, const char* mark = nullptr) {
        Block b{nullptr, act, "HKG", off, on, "TPE", "330"};
        b.mark = mark;
        return hdaLine(b);
    };
    // Worked numbers: 10:00 − 60 = 09:00 and 14:00 + 30 = 14:30, giving 05:30. A positioning leg
    // last ends at 12:00 + 10 = 12:10, giving 07:10. "0020" − 60 gives 23:20 on the day before and
    // ends at 01:30 + 10 = 01:40. SBY and a flight of type "B" match neither user type, so they
    // get no duty period.
    const Case cases[] = {
        {"one flight", {leg("820", "1000", "1400")}, "2007-03-01 | FDZ | - | - | 05:30 Std. | - | 09:00 | 14:30 | -"},
        {"a positioning leg first", {leg("432", "0600", "0800", "P"), leg("820", "1000", "1200")},
         "2007-03-01 | FDZ | - | - | 07:30 Std. | - | 05:00 | 12:30 | -"},
        {"a positioning leg last", {leg("820", "0600", "0800"), leg("432", "1000", "1200", "P")},
         "2007-03-01 | FDZ | - | - | 07:10 Std. | - | 05:00 | 12:10 | -"},
        {"a simulator alone", {hdaLine({nullptr, "SIM", "HKG", "1000", "1400", "HKG"})},
         "2007-03-01 | FDZ | - | - | 05:30 Std. | - | 09:00 | 14:30 | -"},
        {"across midnight", {leg("820", "2200", "0200")}, "2007-03-01 | FDZ | - | - | 05:30 Std. | - | 21:00 | 02:30+1d | -"},
        {"a check-in before midnight keeps its day before", {leg("432", "0020", "0130", "P")},
         "2007-03-01 | FDZ | - | - | 02:20 Std. | - | 23:20-1d | 01:40 | -"},
        {"codes and flights of no type of the user have none",
         {hdaLine({nullptr, "SBY", "HKG", "0600", "1400", "HKG"}), hdaLine({nullptr, "820", "HKG", "1000", "1200", "TPE"})}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rows rows = read(hdaHead() + QStringList{hdaLine({"THU 01"})} + c.lines);
        Rows periods;
        // The opposite of withoutDutyPeriods: only the FDZ rows are compared.
        for (const QStringList& row : rows)
            if (row[1] == QLatin1String("FDZ"))
                periods.push_back(row);
        EXPECT_ROWS(periods, table(c.rows));
    }

    SCOPED_TRACE("a quote in an aircraft type selects nothing more and fails nothing");
    // SetUp restores Text19 before every test. The expected two rows are the B330 flight and its
    // duty period, so the quoted type adds nothing.
    settings::Setup().Text19 = QStringLiteral("B7'7");
    EXPECT_EQ(read(hdaHead() + QStringList{hdaLine({"THU 01"}), leg("820", "1000", "1400")}).size(), 2u);
}
