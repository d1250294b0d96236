// The cells of one day's column, as European Air Transport's rules turn them
// into rows, read by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/bcs/BcsHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One case: a label, the cells of consecutive day columns starting 1 March 2013, and the expected
// item rows as a table.
struct ColumnCase {
    const char* what;
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

class BcsCells : public BcsReaderTest {
protected:
    // items drops the day rows, whose fields after the date are all Null, so each table lists item
    // rows only.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

} // namespace

TEST_F(BcsCells, Legs)
{
    // "(320)" ends a leg as A320, "(319)" as type 2 (A300), and "(73G)" or "(DH4)" as type 1
    // (B757). A carrier cell before the number names the carrier, otherwise QY is used. "LT1234+"
    // gives 1234, and LT only when a hint closes it. "LH1234" adds a row with only the number.
    // "+123" and "T123" are numbers, "T12" and "12" are ignored. A "*BUD" departure makes a DH leg
    // with an empty carrier. A carrier cell after the arrival applies to that leg only.
    const ColumnCase cases[] = {
        {"a carrier cell, a leg, its (320) cell: type 2 at the close, then the hint",
         {{"X3", "4711", "LTN", "06:55", "BUD", "10:25", "(320)"}},
         "2013-03-01 | A320 | X3 | 4711 | LTN | BUD | 06:55 | 10:25 | -"},
        {"without a carrier cell the airline's code",
         {{"4711", "LTN", "06:55", "BUD", "10:25", "(319)"}},
         "2013-03-01 | A300 | QY | 4711 | LTN | BUD | 06:55 | 10:25 | -"},
        {"a (73G) or (DH4) cell closes with type 1",
         {{"4711", "LTN", "06:55", "BUD", "10:25", "(73G)", "4712", "BUD", "11:30", "LTN", "14:00", "(DH4)"}},
         R"(2013-03-01 | B757 | QY | 4711 | LTN | BUD | 06:55 | 10:25 | -
            2013-03-01 | B757 | QY | 4712 | BUD | LTN | 11:30 | 14:00 | -)"},
        {"a leg no cell closes keeps type 1 and the airline's code from its arrival",
         {{"LT1234+", "LTN", "06:55", "BUD", "10:25"}},
         "2013-03-01 | B757 | QY | 1234 | LTN | BUD | 06:55 | 10:25 | -"},
        {"LT1234+: the number without LT and +, the carrier LT at the close",
         {{"LT1234+", "LTN", "06:55", "BUD", "10:25", "(73G)"}},
         "2013-03-01 | B757 | LT | 1234 | LTN | BUD | 06:55 | 10:25 | -"},
        {"LH1234 opens a coded row and a flight; BA12 a coded row alone, filled like a transport",
         {{"LH1234", "LTN", "06:00", "FRA", "07:10", "(73G)", "BA12", "FRA", "09:00", "LHR", "10:00"}},
         R"(2013-03-01 | -    | -  | LH1234 | -   | -   | -     | -     | -
            2013-03-01 | B757 | QY | LH1234 | LTN | FRA | 06:00 | 07:10 | -
            2013-03-01 | B757 | QY | BA12   | FRA | LHR | 09:00 | 10:00 | -)"},
        {"+123 and T123 are flight numbers; T12 and 12 are not",
         {{"+123", "LTN", "06:00", "T12", "12", "BUD", "07:00", "(73G)", "T123", "BUD", "08:00"}},
         R"(2013-03-01 | B757 | QY | 123  | LTN | BUD | 06:00 | 07:00 | -
            2013-03-01 | -    | QY | T123 | BUD | -   | 08:00 | -     | -)"},
        {"CAR is a flight number and its own departure",
         {{"CAR", "06:00"}},
         "2013-03-01 | - | QY | CAR | CAR | - | 06:00 | - | -"},
        {"a later leg from *BUD is a positioning leg without a carrier",
         {{"4711", "LTN", "06:00", "BUD", "07:00", "(73G)", "4712", "*BUD", "08:00", "LTN", "09:00", "(73G)"}},
         R"(2013-03-01 | B757 | QY | 4711 | LTN | BUD | 06:00 | 07:00 | -
            2013-03-01 | DH   | "" | 4712 | BUD | LTN | 08:00 | 09:00 | -)"},
        {"a carrier cell between arrival and aircraft cell closes the leg with that carrier; the next leg has none pending",
         {{"4711", "LTN", "06:00", "BUD", "07:00", "X3", "4712", "BUD", "08:00", "LTN", "09:00", "(73G)"}},
         R"(2013-03-01 | B757 | X3 | 4711 | LTN | BUD | 06:00 | 07:00 | -
            2013-03-01 | B757 | QY | 4712 | BUD | LTN | 08:00 | 09:00 | -)"},
    };
    // Each case runs against the same reader fixture, one after another.
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(BcsCells, ASecondStartBeforeTheDestinationMakesTheFirstACheckIn)
{
    // When a second time precedes the destination, the first time is a check-in. It gives a row
    // with only carrier, number and Off, then a CheckIn row with Off and On both at that time, and
    // the leg itself starts at the second time. For "06:10" then "06:55", both extra rows use
    // 06:10 and the leg runs 06:55 to 10:25.
    const ColumnCase cases[] = {
        {"both times before the departure: the leg's first row stays without Typeac",
         {{"4711", "06:10", "06:55", "LTN", "BUD", "10:25", "(73G)"}},
         R"(2013-03-01 | -       | QY | 4711 | -   | -   | 06:10 | -     | -
            2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:10 | 06:10 | -
            2013-03-01 | B757    | QY | 4711 | LTN | BUD | 06:55 | 10:25 | -)"},
        {"the departure read between the two times goes on with the leg",
         {{"4711", "06:10", "LTN", "06:55", "BUD", "10:25", "(73G)"}},
         R"(2013-03-01 | -       | QY | 4711 | -   | -   | 06:10 | -     | -
            2013-03-01 | CheckIn | -  | ""   | ""  | -   | 06:10 | 06:10 | -
            2013-03-01 | B757    | QY | 4711 | LTN | BUD | 06:55 | 10:25 | -)"},
        {"every leg can have its check-in",
         {{"4711", "LTN", "06:00", "BUD", "07:00", "(73G)", "4712", "09:00", "BUD", "09:45", "LTN", "12:00", "(73G)"}},
         R"(2013-03-01 | B757    | QY | 4711 | LTN | BUD | 06:00 | 07:00 | -
            2013-03-01 | -       | QY | 4712 | -   | -   | 09:00 | -     | -
            2013-03-01 | CheckIn | -  | ""   | ""  | -   | 09:00 | 09:00 | -
            2013-03-01 | B757    | QY | 4712 | BUD | LTN | 09:45 | 12:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// Day codes, transports, timed duties and simulator checks of one column, and how each takes the
// times that follow it.
TEST_F(BcsCells, DutyAndDayCodes)
{
    // Only upper-case day codes count. OFF and SID get empty stations, VT Null ones, and all run
    // 00:00 to 00:00. A transport cell such as PRC is its own Dep, with the arrival time in On and
    // Off Null. A later S6H takes its two times, never a station. A check with three times (REC
    // 09:30 10:00 14:00) runs from the second to the third, with LEJ, the simulator station of the
    // settings, as Dep and Dest.
    const ColumnCase cases[] = {
        {"day codes: OFF and SID with empty stations, VT without; other letter cases are none",
         {{"OFF", "SID", "VT", "off", "Vt"}},
         R"(2013-03-01 | OFF | - | - | "" | "" | 00:00 | 00:00 | -
            2013-03-01 | SID | - | - | "" | "" | 00:00 | 00:00 | -
            2013-03-01 | VT  | - | - | -  | -  | 00:00 | 00:00 | -)"},
        {"a transport cell is its own departure and has no check-in; a standby after its arrival is never a station",
         {{"PRC", "LTN", "06:00", "S6H", "08:00", "14:00"}},
         R"(2013-03-01 | B757 | QY | - | PRC | LTN | -     | 06:00 | -
            2013-03-01 | S6H  | -  | - | -   | -   | 08:00 | 14:00 | -)"},
        {"timed codes take their two times",
         {{"SEP1", "09:00", "17:00", "SAA", "18:00", "20:00", "XL", "21:00", "22:00", "NX", "22:30", "23:00"}},
         R"(2013-03-01 | SEP1 | - | - | - | - | 09:00 | 17:00 | -
            2013-03-01 | SAA  | - | - | - | - | 18:00 | 20:00 | -
            2013-03-01 | XL   | - | - | - | - | 21:00 | 22:00 | -
            2013-03-01 | NX   | - | - | - | - | 22:30 | 23:00 | -)"},
        {"a simulator check starts at its second time, after a timed duty too",
         {{"SEP1", "08:00", "09:00", "REC", "09:30", "10:00", "14:00"}},
         R"(2013-03-01 | SEP1 | -   | - | -   | -   | 08:00 | 09:00 | -
            2013-03-01 | SIM  | REC | - | LEJ | LEJ | 10:00 | 14:00 | -)"},
        {"a second check of the day counts its own times",
         {{"REC", "07:30", "08:00", "12:00", "LPC", "12:30", "13:00", "16:00", "4711", "LTN", "17:00", "BUD", "18:00"}},
         R"(2013-03-01 | SIM  | REC | -    | LEJ | LEJ | 08:00 | 12:00 | -
            2013-03-01 | SIM  | LPC | -    | LEJ | LEJ | 13:00 | 16:00 | -
            2013-03-01 | B757 | QY  | 4711 | LTN | BUD | 17:00 | 18:00 | -)"},
        {"a duty after a transport's arrival takes its own times",
         {{"PRIV", "LTN", "05:00", "BUD", "06:00", "SEP1", "09:00", "12:00"}},
         R"(2013-03-01 | B757 | QY | - | LTN | BUD | 05:00 | 06:00 | -
            2013-03-01 | SEP1 | -  | - | -   | -   | 09:00 | 12:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

// With only two times a check runs from the first to the second, and the next cell, be it a
// flight, a check or a transfer, keeps its own times.
TEST_F(BcsCells, ACheckPrintedWithTwoTimesRunsFromTheFirstToTheSecond)
{
    const ColumnCase cases[] = {
        {"two times and the end of the day", {{"REC", "08:00", "12:00"}},
         "2013-03-01 | SIM | REC | - | LEJ | LEJ | 08:00 | 12:00 | -"},
        {"two times, then a flight with its own times",
         {{"LPC", "08:00", "12:00", "4711", "LTN", "13:00", "BUD", "14:00", "(73G)"}},
         R"(2013-03-01 | SIM  | LPC | -    | LEJ | LEJ | 08:00 | 12:00 | -
            2013-03-01 | B757 | QY  | 4711 | LTN | BUD | 13:00 | 14:00 | -)"},
        {"two times, then a second check with three",
         {{"REC", "08:00", "12:00", "REC", "13:00", "13:30", "17:00"}},
         R"(2013-03-01 | SIM | REC | - | LEJ | LEJ | 08:00 | 12:00 | -
            2013-03-01 | SIM | REC | - | LEJ | LEJ | 13:30 | 17:00 | -)"},
        {"two times, then a transfer with its own times",
         {{"REC", "08:00", "12:00", "PRC", "13:00", "BUD", "14:00"}},
         R"(2013-03-01 | SIM  | REC | - | LEJ | LEJ | 08:00 | 12:00 | -
            2013-03-01 | B757 | QY  | - | PRC | BUD | 13:00 | 14:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(BcsCells, WhatADayLeavesOpenDoesNotBlockTheNextDay)
{
    // A SEP1 with no times on the 1st is written with Null times and does not take the 2nd day's
    // times or leg.
    const ColumnCase cases[] = {
        {"a SEP1 without times, then the next day's flight",
         {{"SEP1"}, {"4711", "LTN", "06:00", "BUD", "07:00", "(73G)"}},
         R"(2013-03-01 | SEP1 | -  | -    | -   | -   | -     | -     | -
            2013-03-02 | B757 | QY | 4711 | LTN | BUD | 06:00 | 07:00 | -)"},
    };
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(BcsCells, AnOpenLegOfOneImportDoesNotReachTheNext)
{
    // The first import ends with a leg left open after its departure time.
    items({{"4711", "LTN", "06:00"}});
    // A fresh import that starts with an arrival, a time and a hint must not complete that leg, so
    // it gives no item row.
    EXPECT_ROWS(items({{"BUD", "07:00", "(73G)"}}), Rows{});
}

TEST_F(BcsCells, APageWithoutAFourthPersonalKeepsItsLastRow)
{
    QByteArray text = page({{"4711", "LTN"}}).bytes();
    // Replacing every "PERSONAL" leaves the page without the word the cases' pages carry.
    text.replace("PERSONAL", "Personnel");
    // The leg still open at the page's end is written with what was read: carrier QY, number 4711
    // and Dep LTN.
    EXPECT_ROWS(items(text), parseRows("2013-03-01 | - | QY | 4711 | LTN | - | - | - | -"));
}
