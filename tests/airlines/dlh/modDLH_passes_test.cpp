// What the Lufthansa-group reader adds once the text is read: a duty period
// per duty day (airline minutes for every kind, a check-in before midnight on
// the evening before), a hotel night where the day ends away from home, and
// no row with an empty code.
#include "airlines/dlh/DlhHarness.h"
#include "platform/basic/Basic.h"
#include "platform/db/Connection.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// A leg with carrier LH and number 1, no code at column 7, its type at 27 and its route from 33.
QString leg(const char* type, const char* route)
{
    return placed({{16, "LH1-"}, {27, type}, {33, route}});
}

} // namespace

TEST_F(DlhReaderTest, DutyPeriodsAndHotelNights)
{
    // From the expected rows: a duty period starts 60 minutes before the day's earliest off time
    // and ends 30 minutes after its latest on time, whatever the line order. The legs 06:00-08:00
    // and 10:00-12:00 give 05:00 to 12:30, 07:30 Std.; GT 22:00-02:00 gives 21:00 to 02:30+1d; an
    // off time of 00:30 starts the period at 23:30 the day before.
    const struct {
        const char* what;
        QStringList lines;
        const char* rows;
    } cases[] = {
        {"one leg away from home", {leg("A320", "FRA 10:00 14:00 JFK")},
         R"(2008-03-03 | A320 | LH | 1 | FRA        | JFK | 10:00 | 14:00 | -
            2008-03-03 | FDZ  | -  | - | 05:30 Std. | -   | 09:00 | 14:30 | -
            2008-03-03 | Stay | -  | - | JFK        | -   | 00:00 | 00:00 | -)"},
        {"two legs, home at the end; positioning and a simulator take the airline minutes too",
         {leg("A320", "FRA 10:00 12:00 FRA"), leg("A321", "MUC 06:00 08:00 FRA"), "Di 04",
          placed({{13, "GT"}, {33, "FRA 22:00 02:00 FRA"}}), "Mi 05 SIM",
          placed({{1, "A320"}, {27, "FRA"}, {31, "08:00"}, {37, "12:00"}})},
         R"(2008-03-03 | A320     | LH     | 1 | FRA        | FRA | 10:00 | 12:00 | -
            2008-03-03 | A321     | LH     | 1 | MUC        | FRA | 06:00 | 08:00 | -
            2008-03-04 | GT       | "  "   | - | FRA        | FRA | 22:00 | 02:00 | -
            2008-03-05 | A320 SIM | -      | - | FRA        | -   | 08:00 | 12:00 | ""
            2008-03-03 | FDZ      | -      | - | 07:30 Std. | -   | 05:00 | 12:30 | -
            2008-03-04 | FDZ      | -      | - | 05:30 Std. | -   | 21:00 | 02:30+1d | -
            2008-03-05 | FDZ      | -      | - | 05:30 Std. | -   | 07:00 | 12:30 | -)"},
        {"a check-in before midnight lies on the evening before", {leg("A320", "FRA 00:30 02:00 FRA")},
         R"(2008-03-03 | A320 | LH | 1 | FRA        | FRA | 00:30    | 02:00 | -
            2008-03-03 | FDZ  | -  | - | 03:00 Std. | -   | 23:30-1d | 02:30 | -)"},
        {"a last leg without a station gives no night; days off no duty period",
         {leg("A320", "FRA 10:00"), "Di 04 OFF"},
         R"(2008-03-03 | A320 | LH | 1  | FRA        | "" | 10:00 | -     | -
            2008-03-04 | OFF  | "" | "" | ""         | "" | -     | -     | -
            2008-03-03 | FDZ  | -  | -  | " Std."    | -  | 09:00 | -     | -)"},
    };
    // The whole output is compared: the rows of the lines first, then each duty day's FDZ row,
    // followed by its Stay when the day ends away from FRA.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(read(head() + QStringList{"Mo 03"} + c.lines), table(QString::fromUtf8(c.rows)));
    }
}

TEST_F(DlhReaderTest, SettingsTheDutyPeriodsDependOn)
{
    // With no home base even a day ending at FRA gets its Stay, which is then the last row.
    SCOPED_TRACE("an empty home base: every day ending at a station gets its night");
    settings::Setup().txtbase.clear();
    EXPECT_EQ(read(head() + QStringList{"Mo 03", leg("A320", "FRA 10:00 12:00 FRA")}).back()[1], "Stay");

    // The trace stacks on the first; A3'X set as Text20 is matched and stored as printed, and its
    // 10:00-12:00 leg gives 09:00 to 12:30, 03:30 Std.
    SCOPED_TRACE("a quote in an aircraft type is a character like any other");
    settings::Setup().txtbase = "FRA";
    settings::Setup().Text20 = "A3'X";
    EXPECT_ROWS(read(head() + QStringList{"Mo 03", leg("A3'X", "FRA 10:00 12:00 FRA")}), table(R"(
        2008-03-03 | A3'X | LH | 1 | FRA        | FRA | 10:00 | 12:00 | -
        2008-03-03 | FDZ  | -  | - | 03:30 Std. | -   | 09:00 | 12:30 | -
    )"));
}

// Only the empty code goes: a row that has no code at all stays.
TEST_F(DlhReaderTest, RowsWithAnEmptyCodeGoAndRowsWithoutOneStay)
{
    // Writes two rows of 3 March 2008 straight into Dienstplan, one whose code is the empty text
    // and one whose code is Null, then runs PostPasses alone over the open RosterRowSet; only row
    // b survives, and having no times it gets no FDZ row.
    readers::GridImport io;
    ASSERT_TRUE(io.ReaderConnection.Open(env.programFile("Roster.mdb")));
    const basic::Variant day(basic::ToDate(QDate(2008, 3, 3)));
    for (const auto& [code, dep] : {std::pair{basic::Variant(QString()), "a"}, std::pair{basic::Variant(), "b"}})
        ASSERT_TRUE(io.ReaderConnection.Execute("INSERT INTO Dienstplan (Datum, Typeac, Dep) VALUES (?, ?, ?)",
                                                {day, code, basic::Variant(QString::fromLatin1(dep))}));
    ASSERT_TRUE(io.RosterRowSet.Open(io.ReaderConnection, "SELECT * FROM Dienstplan"));
    airlines::dlh::DlhReader(QStringLiteral("DLH")).PostPasses(io);
    io.RosterRowSet.Close();
    io.ReaderConnection.Close();
    EXPECT_ROWS(dienstplanRows(), table("2008-03-03 | - | - | - | b | - | - | - | -"));
}
