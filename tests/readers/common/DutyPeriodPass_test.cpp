/*
 * Tests for the duty-period pass. Each case empties the Dienstplan table and writes its rows, then
 * runs AddDutyPeriodRows, CheckOutOfDay, CopyDayCrewToDuties or FillDefaultAircraftType, and
 * compares what the table holds afterwards. The fixture installs the database, creates the table
 * and opens the reader connection, in that order. It also writes aircraft-type texts and the
 * default check minutes into the global settings store, and TearDown restores the store from a
 * copy taken when the fixture was built. A case must call fill before each pass, because fill
 * reopens the recordset the pass reads.
 */
#include "app/modStart.h"
#include "platform/basic/Basic.h"
#include "platform/db/Connection.h"
#include "readers/common/DutyPeriodPass.h"
#include "settings/SettingsStore.h"
#include "support/RosterTable.h"
#include "support/SettingsWorld.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::readers;

namespace {

// One row as a test writes it: nullptr is Null; times "HH:mm".
struct Row {
    // Only the day varies; fill always builds the date in March 2013, so days past 31 would give
    // an invalid QDate.
    int day; // of March 2013
    const char* typeac;
    const char* al = nullptr;
    const char* off = nullptr;
    const char* on = nullptr;
    const char* offbl = nullptr;
    const char* crew = nullptr;
    const char* dest = nullptr;
};

// A null pointer becomes an empty Variant, so the column is stored as Null rather than as empty
// text.
basic::Variant text(const char* s)
{
    return s ? basic::Variant(QString::fromUtf8(s)) : basic::Variant();
}

// Parses the text as a time of day with no date part, so "23:50" is a fraction of a day; a null
// pointer gives Null.
basic::Variant time(const char* s)
{
    return s ? basic::Variant(basic::ToDate(QTime::fromString(QString::fromLatin1(s), "HH:mm"))) : basic::Variant();
}

class DutyPeriodPass : public ::testing::Test {
protected:
    // The database must be installed before the table is created, and the table must exist before
    // the connection opens the file.
    void SetUp() override
    {
        ASSERT_TRUE(env.installDatabase());
        ASSERT_TRUE(modStart::CreateDienstplanTable());
        ASSERT_TRUE(io.ReaderConnection.Open(env.programFile("Roster.mdb")));
        settings::Store& s = settings::Setup();
        // The rows below use A320, A321 and B737; the default form selects the first two and not
        // B737, as the case "aircraft type 5 is no duty" checks.
        s.Text18 = "A320";
        s.Text19 = "A321";
        s.Text28 = "B737";
        // Every duration worked out below rests on these defaults: an airline check-in of 60
        // minutes and a check-out of 30, and 10 minutes for taxi/train check-out, as the cases'
        // numbers show.
        test::UseDefaultCheckMinutes(s);
    }
    // Tests write into the global settings store, so restoring it here keeps one test's values out
    // of the next.
    void TearDown() override { settings::Setup() = saved; }

    void fill(const std::vector<Row>& rows)
    {
        // Clearing the table first means the pass sees only this case's rows and added() can count
        // from the input size.
        ASSERT_TRUE(io.ReaderConnection.Execute("DELETE * FROM Dienstplan"));
        for (const Row& r : rows)
            ASSERT_TRUE(io.ReaderConnection.Execute(
                "INSERT INTO Dienstplan (Datum, Typeac, Al, [Off], [On], offbl, Crew, Dest) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {basic::Variant(basic::ToDate(QDate(2013, 3, r.day))), text(r.typeac), text(r.al), time(r.off),
                 time(r.on), time(r.offbl), text(r.crew), text(r.dest)}));
        // The pass reads io.RosterRowSet, so it is reopened after the inserts; without this it
        // would still hold the previous case's rows.
        ASSERT_TRUE(io.RosterRowSet.Open(io.ReaderConnection, "SELECT * FROM Dienstplan"));
    }

    // The rows the pass added: "dd code Off On Dep".
    QStringList added(std::size_t before)
    {
        // Rows from index 'before' on are taken as the pass's own, which holds only if the table
        // returns inserted rows first and in order.
        QStringList out;
        const test::Rows rows = test::dienstplanRows();
        for (std::size_t i = before; i < rows.size(); ++i)
            out << rows[i][0].right(2) + " " + rows[i][1] + " " + rows[i][6] + " " + rows[i][7] + " " + rows[i][4];
        return out;
    }

    // Declared before 'saved' and 'io', so it is built first.
    test::TestEnvironment env;
    // Copied when the fixture is constructed, before SetUp changes anything, and written back in
    // TearDown.
    settings::Store saved = settings::Setup();
    ReaderRows io;
};

// One scenario: a label for SCOPED_TRACE, the rows to insert, and the rows expected from added().
struct PeriodCase {
    const char* what;
    std::vector<Row> rows;
    QStringList added;
};

} // namespace

TEST_F(DutyPeriodPass, OneDutyPeriodRowPerDayFromTheFirstOffBlockToTheLastOnBlockAndCheckOut)
{
    // Worked example for "two flights": the start is the first row's offbl 05:15, the end is the
    // last On 11:10 plus 30 minutes = 11:40, and column 4 shows 06:25. The DH case ends at 19:00 +
    // 10 = 19:10; the midnight case ends at 23:50 + 30 = 00:20 on the next day.
    const PeriodCase cases[] = {
        {"one flight", {{1, "A320", "AB", "05:30", "08:00", "05:15"}}, {"01 FDZ 05:15 08:30 03:15 Std."}},
        {"two flights: start of the first, end of the second",
         {{1, "A320", "AB", "06:00", "08:00", "05:15"}, {1, "A321", "AB", "09:00", "11:10", "09:00"}},
         {"01 FDZ 05:15 11:40 06:25 Std."}},
        {"a day ending with DH takes the taxi/train check-out",
         {{1, "A320", "AB", "10:00", "17:00", "10:00"}, {1, "DH", "", "17:30", "19:00"}},
         {"01 FDZ 10:00 19:10 09:10 Std."}},
        {"check-out minutes past midnight: the end lies on the next day",
         {{1, "A320", "AB", "22:00", "23:50", "22:00"}}, {"01 FDZ 22:00 00:20+1d 02:20 Std."}},
        {"a last leg landing after midnight ends on the next day",
         {{1, "A320", "AB", "18:00", "20:00", "18:00"}, {1, "A321", "AB", "23:00", "00:20", "23:00"}},
         {"01 FDZ 18:00 00:50+1d 06:50 Std."}},
        {"a simulator row ends with the simulator check-out and starts at its Off",
         {{1, "SIM", nullptr, "08:00", "12:00"}}, {"01 FDZ 08:00 12:30 04:30 Std."}},
        {"a code ending in SIM is selected but takes the airline minutes",
         {{1, "B737 SIM", nullptr, "08:00", "12:15"}}, {"01 FDZ 08:00 12:45 04:45 Std."}},
        {"a carrier X3 row of any type", {{1, "73H", "X3", "07:00", "09:00", "07:00"}}, {"01 FDZ 07:00 09:30 02:30 Std."}},
        {"days off and standby are no duties", {{1, "OFF", nullptr, "00:00", "00:00"}, {1, "SB", nullptr, "06:00", "14:00"}}, {}},
        {"aircraft type 5 is no duty", {{1, "B737", "AB", "06:00", "08:00", "06:00"}}, {}},
        {"the days between are visited, the empty ones write nothing",
         {{1, "A320", "AB", "06:00", "07:00", "06:00"}, {5, "A320", "AB", "08:00", "09:00", "08:00"}},
         {"01 FDZ 06:00 07:30 01:30 Std.", "05 FDZ 08:00 09:30 01:30 Std."}},
        {"a last row without On leaves the end empty", {{1, "A320", "AB", "06:00", nullptr, "06:00"}},
         {"01 FDZ 06:00 - \" Std.\""}},
    };
    // Each case refills the table, so cases do not depend on one another.
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.rows);
        // A default form writes code FDZ with the unit " Std." and starts at offbl, or at Off
        // where offbl is Null, as the SIM case shows.
        AddDutyPeriodRows(io, DutyPeriodForm{});
        EXPECT_EQ(added(c.rows.size()), c.added);
    }
}

TEST_F(DutyPeriodPass, SettingsGoInAsValues)
{
    // Text20 keeps its quote for the rest of this test, so the second part runs with it still set.
    SCOPED_TRACE("a quote in an aircraft type selects its rows like any other character");
    // The quote takes no special handling: selecting the row only works if the setting reaches the
    // query as a value.
    settings::Setup().Text20 = "A3'X";
    fill({{1, "A3'X", "AB", "06:00", "07:00", "06:00"}});
    AddDutyPeriodRows(io, DutyPeriodForm{});
    EXPECT_EQ(added(1), (QStringList{"01 FDZ 06:00 07:30 01:30 Std."}));

    SCOPED_TRACE("a check-out that is no number: no end, the unit alone");
    // A check-out setting that is not a number leaves the end empty, and column 4 then holds only
    // the unit.
    settings::Setup().txtcoa = "30 min";
    fill({{1, "A320", "AB", "06:00", "07:00", "06:00"}});
    AddDutyPeriodRows(io, DutyPeriodForm{});
    EXPECT_EQ(added(1), (QStringList{"01 FDZ 06:00 - \" Std.\""}));
}

// A check-in before midnight lies on the evening before, whatever the first
// duty's kind; check rows lie at their instants.
TEST_F(DutyPeriodPass, CheckInFormsAndRows)
{
    // With OffLessCheckIn the start is the first Off minus the check-in: day 4 gives 06:00 - 60 =
    // 05:00 and ends at 10:05 + 30 = 10:35, a duty of 05:35.
    DutyPeriodForm checkIn;
    checkIn.code = "FDT";
    checkIn.start = DutyPeriodForm::Start::OffLessCheckIn;
    checkIn.unit = " hrs.";
    fill({{2, "DH", nullptr, "00:30", "01:30"}, {3, "A320", "AB", "00:30", "02:00", "00:30"},
          {4, "A320", "AB", "06:00", "07:40"}, {4, "A320", "AB", "08:30", "10:05"}});
    AddDutyPeriodRows(io, checkIn);
    // Days 2 and 3 both start at 00:30 - 60 = 23:30 on the day before. The DH day ends at 01:30 +
    // 10 = 01:40, and the A320 day ends at 02:00 + 30 = 02:30.
    EXPECT_EQ(added(4), (QStringList{"02 FDT 23:30-1d 01:40 02:10 hrs.", "03 FDT 23:30-1d 02:30 03:00 hrs.",
                                     "04 FDT 05:00 10:35 05:35 hrs."}));

    DutyPeriodForm checkRows;
    // With no period code, no FDZ row is written; the form writes a check-in row and a check-out
    // row instead, each with both times at the same instant.
    checkRows.code.clear();
    checkRows.checkInCode = "CheckIn";
    checkRows.checkOutCode = "CheckOut";
    // With this value the B737 row counts as a duty, so the check-in is 06:00 - 60 = 05:00 and the
    // check-out is 09:20 + 30 = 09:50.
    checkRows.aircraftTypes = 6;
    checkRows.start = DutyPeriodForm::Start::OffLessCheckIn;
    fill({{1, "B737", "AB", "06:00", "07:10"}, {1, "A320", "AB", "08:00", "09:20"}});
    AddDutyPeriodRows(io, checkRows);
    EXPECT_EQ(added(2), (QStringList{"01 CheckIn 05:00 05:00 -", "01 CheckOut 09:50 09:50 -"}));

    SCOPED_TRACE("a check-out after midnight lies on the next day");
    // Day 2's On of 00:20 comes after its Off of 23:10, so the landing is on the next day and the
    // check-out is 00:50+1d. Day 3's DH lands at 00:00, so its check-out is 00:10+1d.
    fill({{1, "A320", "AB", "22:00", "23:50"}, {2, "A320", "AB", "23:10", "00:20"}, {3, "DH", nullptr, "22:00", "00:00"}});
    AddDutyPeriodRows(io, checkRows);
    EXPECT_EQ(added(3), (QStringList{"01 CheckIn 21:00 21:00 -", "01 CheckOut 00:20+1d 00:20+1d -",
                                     "02 CheckIn 22:10 22:10 -", "02 CheckOut 00:50+1d 00:50+1d -",
                                     "03 CheckIn 21:00 21:00 -", "03 CheckOut 00:10+1d 00:10+1d -"}));
}

// A check-out the roster prints as a time of its day lies after midnight
// when it reads earlier than the day's first duty (rows whose two times
// differ; rows of other days and points in time do not count).
TEST_F(DutyPeriodPass, ACheckOutPrintedAsATimeOfDayLiesAfterTheDaysDuties)
{
    // Each case gives a roster, a printed check-out time for 2 March, and the whole days
    // CheckOutOfDay must add to that time.
    const struct {
        const char* what;
        std::vector<Row> rows;
        const char* time;
        int days; // the whole days of the placed check-out
    } cases[] = {
        {"after a leg landing after midnight", {{2, "A320", "LH", "23:30", "00:40"}}, "01:10", 1},
        {"after a late leg", {{2, "A320", "LH", "22:00", "23:40"}, {2, "A320", "LH", "18:00", "20:00"}}, "00:10", 1},
        {"after a day's duty", {{2, "A320", "LH", "06:00", "07:05"}}, "07:35", 0},
        {"no duty on its day", {{1, "A320", "LH", "23:30", "00:40"}, {2, "OFF", nullptr, "00:00", "00:00"}}, "01:10", 0},
        {"a check-in is no duty", {{2, "C/I", nullptr, "22:30", "22:30"}, {2, "OFF", nullptr, "22:00", nullptr}}, "01:10", 0},
    };
    const basic::Date day = basic::ToDate(QDate(2013, 3, 2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.rows);
        const basic::Date time = basic::ToDate(QTime::fromString(QString::fromLatin1(c.time), "HH:mm"));
        // Example: the leg 23:30–00:40 is the day's first duty, and 01:10 reads earlier than
        // 23:30, so one day is added. In "after a day's duty", 07:35 is later than 06:00, so
        // nothing is added.
        const basic::Date placed = CheckOutOfDay(io.ReaderConnection, day, time);
        // Compared in seconds, so adding one day means exactly 86400 seconds more than the bare
        // time.
        EXPECT_EQ(basic::ToSeconds(placed), basic::ToSeconds(time) + c.days * 86400);
    }
    SCOPED_TRACE("a time printed past 24 hours keeps its day");
    fill({{2, "A320", "LH", "23:30", "00:40"}});
    // A serial of 1.0 is a full 24 hours rather than a time of day; it is returned as it is, with
    // no further day added.
    EXPECT_EQ(CheckOutOfDay(io.ReaderConnection, day, basic::Date(1.0)).serial, 1.0);
}

// A form names its own duty kinds, may give every kind the airline's minutes,
// and may add a hotel night where the day ends away from the home base.
TEST_F(DutyPeriodPass, KindsAirlineMinutesAndHotelNights)
{
    DutyPeriodForm form;
    form.aircraftTypes = 3;
    // Only the codes DH and GT are extra duty kinds here; the empty carrier list is why the X3 row
    // below is not a duty.
    form.kinds = {{"DH", "GT"}, {}};
    form.airlineMinutesForEveryKind = true;
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    // Turned off so these cases check only the times and the stay rows.
    form.copyDayCrew = false;
    form.stayCode = "Stay";
    settings::Setup().txtbase = "FRA";
    // First case: the start is 10:00 - 60 = 09:00 and the end 14:00 + 30 = 14:30. JFK is not the
    // base FRA, so a Stay row follows, showing the station in column 4.
    const PeriodCase cases[] = {
        {"a day ending away from home", {{1, "A320", "LH", "10:00", "14:00", nullptr, nullptr, "JFK"}},
         {"01 FDZ 09:00 14:30 05:30 Std.", "01 Stay 00:00 00:00 JFK"}},
        {"the last leg by Off decides",
         {{1, "A321", "LH", "10:00", "12:00", nullptr, nullptr, "FRA"}, {1, "A320", "LH", "06:00", "08:00", nullptr, nullptr, "MUC"}},
         {"01 FDZ 05:00 12:30 07:30 Std."}},
        {"DH and GT take the airline's minutes; TX and carrier X3 are no duties here",
         {{1, "DH", nullptr, "06:00", "07:00", nullptr, nullptr, "MUC"}, {1, "GT", nullptr, "08:00", "09:00", nullptr, nullptr, "FRA"},
          {1, "TX", nullptr, "10:00", "11:00"}, {1, "737", "X3", "12:00", "13:00"}},
         {"01 FDZ 05:00 09:30 04:30 Std."}},
        {"the base compared exactly", {{1, "A320", "LH", "10:00", "14:00", nullptr, nullptr, "fra"}},
         {"01 FDZ 09:00 14:30 05:30 Std.", "01 Stay 00:00 00:00 fra"}},
        {"a last leg without a station gives no night",
         {{1, "A320", "LH", "10:00", "14:00"}, {2, "A320", "LH", "10:00", "14:00", nullptr, nullptr, "   "}},
         {"01 FDZ 09:00 14:30 05:30 Std.", "02 FDZ 09:00 14:30 05:30 Std."}},
        {"a check-in before midnight lies on the evening before",
         {{2, "A320", "LH", "00:30", "02:00", nullptr, nullptr, "FRA"}}, {"02 FDZ 23:30-1d 02:30 03:00 Std."}},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.rows);
        AddDutyPeriodRows(io, form);
        EXPECT_EQ(added(c.rows.size()), c.added);
    }

    SCOPED_TRACE("an empty home base: every day that ends at a station");
    // With no base set, every day whose last leg has a station gets a Stay row, even when that
    // station is FRA.
    settings::Setup().txtbase.clear();
    fill({{1, "A320", "LH", "10:00", "14:00", nullptr, nullptr, "FRA"}});
    AddDutyPeriodRows(io, form);
    EXPECT_EQ(added(1), (QStringList{"01 FDZ 09:00 14:30 05:30 Std.", "01 Stay 00:00 00:00 FRA"}));
}

// A form that names its taxi/train kinds: they take txtcip/txtcop, every
// other kind the airline pair, whatever pair it would have of its own.
TEST_F(DutyPeriodPass, TaxiTrainKindsAndTheAirlinePairForTheRest)
{
    // The taxi/train minutes are set to 50 and 10. The flight-transport and simulator minutes are
    // set to 90 and 45, but the SIM case still takes 60 and 30, so those settings are not used
    // here.
    DutyPeriodForm form = TaxiTrainDutyPeriodForm("FDZ");
    settings::Store& s = settings::Setup();
    s.txtcip = "50";
    s.txtcop = "10";
    s.txtciof = s.txtcisim = "90";
    s.txtcoof = s.txtcosim = "45";
    // IT first: 06:00 - 50 = 05:10. TX last: 12:00 + 10 = 12:10. SIX alone uses both taxi/train
    // values: 09:10 to 11:10.
    const PeriodCase cases[] = {
        {"IT first: taxi/train check-in", {{1, "IT", nullptr, "06:00", "07:00"}, {1, "A320", "KA", "08:00", "09:00"}},
         {"01 FDZ 05:10 09:30 04:20 Std."}},
        {"TX last: taxi/train check-out", {{1, "A320", "KA", "06:00", "08:00"}, {1, "TX", nullptr, "10:00", "12:00"}},
         {"01 FDZ 05:00 12:10 07:10 Std."}},
        {"a simulator row takes the airline pair", {{1, "B737 SIM", nullptr, "10:00", "14:00"}},
         {"01 FDZ 09:00 14:30 05:30 Std."}},
        {"SIX alone", {{1, "SIX", nullptr, "10:00", "11:00"}}, {"01 FDZ 09:10 11:10 02:00 Std."}},
        {"standby and other codes are no duty", {{1, "SBY", nullptr, "10:00", "11:00"}}, {}},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.rows);
        AddDutyPeriodRows(io, form);
        EXPECT_EQ(added(c.rows.size()), c.added);
    }

    // Rows without times neither start nor end the duty; a day of such rows
    // has none.
    form.timedRowsOnly = true;
    const PeriodCase timed[] = {
        {"an untimed row sorts first but does not start the duty",
         {{1, "A320", "KA", nullptr, nullptr}, {1, "A320", "KA", "10:00", "12:00"}}, {"01 FDZ 09:00 12:30 03:30 Std."}},
        {"the latest row with an On ends it", {{1, "A320", "KA", "10:00", "12:00"}, {1, "DH", nullptr, "13:00", nullptr}},
         {"01 FDZ 09:00 12:30 03:30 Std."}},
        {"a day without times has none", {{1, "A320", "KA", nullptr, nullptr}, {2, "A320", "KA", "10:00", "12:00"}},
         {"02 FDZ 09:00 12:30 03:30 Std."}},
    };
    for (const PeriodCase& c : timed) {
        SCOPED_TRACE(c.what);
        fill(c.rows);
        AddDutyPeriodRows(io, form);
        EXPECT_EQ(added(c.rows.size()), c.added);
    }
}

// A form may select duty rows by the first letter of their code, leave some
// codes out, want a station of arrival, ignore an empty aircraft type, give
// its own kinds the taxi/train minutes, and mark only the check-in.
TEST_F(DutyPeriodPass, PrefixKindsTaxiTrainKindsAndACheckInMark)
{
    DutyPeriodForm form;
    form.aircraftTypes = 3;
    form.kinds.codes = {"DH", "EBL"};
    form.kinds.carriers.clear();
    form.kinds.prefixes = {"G", "S"};
    form.kinds.notCodes = {"Stay"};
    form.kinds.needsDest = true;
    form.kinds.skipEmptyTypes = true;
    form.taxiTrainKinds = {"DH", "EBL"};
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    // The duty row's On is written 5 minutes after its Off, as a check-in mark, and column 4 still
    // holds the whole duration. For example, 05:00 to 05:05, with 09:30 from 05:00 to 14:30.
    form.rowMinutes = 5;
    form.copyDayCrew = false;
    // An empty type text, with skipEmptyTypes set, must not match the row whose code is the empty
    // text.
    settings::Setup().Text19.clear();
    const PeriodCase cases[] = {
        {"a code by its first letter, the airline's minutes",
         {{1, "SBS", nullptr, "06:00", "14:00", nullptr, nullptr, "LUX"}}, {"01 FDZ 05:00 05:05 09:30 Std."}},
        {"a taxi/train kind at both ends",
         {{1, "EBL", nullptr, "08:00", "16:00", nullptr, nullptr, "LUX"}}, {"01 FDZ 07:00 07:05 09:10 Std."}},
        {"a positioning leg first, a flight last",
         {{1, "DH", "LG", "06:00", "07:00", nullptr, nullptr, "FRA"}, {1, "A320", "LG", "08:00", "12:00", nullptr, nullptr, "LUX"}},
         {"01 FDZ 05:00 05:05 07:30 Std."}},
        {"a stay, a row without a station, an empty code: none",
         {{1, "Stay", nullptr, "00:00", "00:00", nullptr, nullptr, "FRA"}, {1, "S1", nullptr, "06:00", "07:00"},
          {1, "", "LG", "06:00", "07:00", nullptr, nullptr, "FRA"}},
         {}},
        {"the mark keeps the check-in's day carry",
         {{2, "A320", "LG", "00:30", "01:30", nullptr, nullptr, "FRA"}}, {"02 FDZ 23:30-1d 23:35-1d 02:30 Std."}},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.rows);
        AddDutyPeriodRows(io, form);
        EXPECT_EQ(added(c.rows.size()), c.added);
    }
}

TEST_F(DutyPeriodPass, TheDaysCrewGoesIntoItsDutyRows)
{
    // The first row, which has only a crew, holds the day's crew. The A321 row already holds
    // "OLD", which is overwritten.
    fill({{1, nullptr, nullptr, nullptr, nullptr, nullptr, "CP:A B"},
          {1, "A320", "AB", "06:00", "07:00", "06:00"},
          {1, "A321", "AB", "08:00", "09:00", "08:00", "OLD"},
          {1, "OFF", nullptr, "00:00", "00:00"},
          {2, "A320", "AB", "06:00", "07:00", "06:00"}});
    const DutyRows day1 = DutyRowsOf(basic::ToDate(QDate(2013, 3, 1)));
    // Two rows are changed: the two flights on day 1. The OFF row and day 2 keep Null.
    EXPECT_EQ(CopyDayCrewToDuties(io, basic::ToDate(QDate(2013, 3, 1)), day1), 2);
    QStringList crews;
    for (const auto& r : test::dienstplanRows())
        crews << r[8];
    EXPECT_EQ(crews, (QStringList{"CP:A B", "CP:A B", "CP:A B", "-", "-"}));

    SCOPED_TRACE("a limit counts from the latest duty on");
    fill({{1, nullptr, nullptr, nullptr, nullptr, nullptr, "CP:C D"},
          {1, "A320", "AB", "06:00", "07:00"},
          {1, "A321", "AB", "08:00", "09:00"}});
    // With a limit of 1, counting from the latest duty, only the 08:00 A321 row gets the crew, and
    // the call returns 1.
    EXPECT_EQ(CopyDayCrewToDuties(io, basic::ToDate(QDate(2013, 3, 1)),
                                  DutyRowsOf(basic::ToDate(QDate(2013, 3, 1)), 4, true), 1),
              1);
    crews.clear();
    for (const auto& r : test::dienstplanRows())
        crews << r[8];
    EXPECT_EQ(crews, (QStringList{"CP:C D", "-", "CP:C D"}));

    SCOPED_TRACE("a day without a crew changes nothing");
    // Day 2 has no crew row, so nothing is written and the call returns 0.
    EXPECT_EQ(CopyDayCrewToDuties(io, basic::ToDate(QDate(2013, 3, 2)), DutyRowsOf(basic::ToDate(QDate(2013, 3, 2)))), 0);
}

TEST_F(DutyPeriodPass, FlightsWithoutATypeTakeAircraftTypeOne)
{
    fill({{1, nullptr, "AB"}, {1, nullptr, "LT"}, {1, nullptr, "DI"}, {1, "A321", "AB"}});
    settings::Setup().Text18 = "A3'20";
    // Only the rows of the listed carriers LT and AB get the text, so the call returns 2. DI stays
    // Null, and the row that already has a type keeps it.
    EXPECT_EQ(FillDefaultAircraftType(io.ReaderConnection, settings::Setup().Text18, {"LT", "AB"}), 2);
    QStringList types;
    for (const auto& r : test::dienstplanRows())
        types << r[1];
    EXPECT_EQ(types, (QStringList{"A3'20", "A3'20", "-", "A321"}));

    SCOPED_TRACE("an empty type 1 gives the empty text");
    fill({{1, nullptr, "AB"}});
    // An empty type 1 is stored as an empty text, not as Null.
    FillDefaultAircraftType(io.ReaderConnection, QString(""), {"AB"});
    EXPECT_EQ(test::dienstplanRows()[0][1], "\"\"");
}

// A form may name its own flight-transport codes: such a first duty takes
// the flight-transport check-in; a code left out takes the airline's.
TEST_F(DutyPeriodPass, AFormNamesTheCodesOfTheFlightTransportPair)
{
    // The flight-transport check-in is set to 45 minutes, against the airline's 60.
    settings::Setup().txtciof = "45";
    DutyPeriodForm form;
    form.kinds = {{"DH", "HC", "TX", "IT"}, {"X3"}};
    // HC is added as a flight-transport code, so the day starts at 05:00 - 45 = 04:15 and ends at
    // 11:00 + 30 = 11:30.
    form.transportPairCodes = FlightTransportCodes() + QStringList{"HC"};
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    form.copyDayCrew = false;
    fill({{1, "HC", nullptr, "05:00", "06:00"}, {1, "A320", "LH", "09:00", "11:00"}});
    AddDutyPeriodRows(io, form);
    EXPECT_EQ(added(2), (QStringList{"01 FDZ 04:15 11:30 07:15 Std."}));

    // Without HC in the list, the first duty takes the airline's 60 minutes: 05:00 - 60 = 04:00, a
    // duty of 07:30.
    form.transportPairCodes = FlightTransportCodes();
    fill({{1, "HC", nullptr, "05:00", "06:00"}, {1, "A320", "LH", "09:00", "11:00"}});
    AddDutyPeriodRows(io, form);
    EXPECT_EQ(added(2), (QStringList{"01 FDZ 04:00 11:30 07:30 Std."}));
}
