/*
 * Tests the Jet SQL layer. ParseJetDateLiteral is checked against the #…# date and time forms.
 * Whole statements, in the shapes the readers and exports send, run against Dienstplan after
 * fillRoster adds eight rows labelled by ID. Each parameterised case states the IDs a query
 * returns, in order, so row order, null handling, case folding and Like wildcards are all checked
 * through that one column. JetChanges also checks the affected-row count. JetRefused checks that
 * statements outside what the layer translates fail through both Execute and Recordset::Open, and
 * that all eight rows remain afterwards.
 */
#include "DbTestSupport.h"

#include "platform/db/JetSql.h"

#include <cmath>
#include <tuple>

using namespace quillfare;
using namespace quillfare::test;

// ---- date literals ---------------------------------------------------------

struct LiteralCase {
    const char* text;
    double serial; // NAN: refused
};
// gtest uses this overload when printing a parameter, so a failing case shows as its literal
// between hashes.
void PrintTo(const LiteralCase& c, std::ostream* os)
{
    *os << '#' << c.text << '#';
}

class JetDateLiteral : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(JetDateLiteral, ReadsAsJetSerial)
{
    const auto& c = GetParam();
    const auto r = db::ParseJetDateLiteral(QString::fromLatin1(c.text));
    // NaN marks a form that must be refused; NaN never compares equal, so isnan is used to detect
    // it.
    if (std::isnan(c.serial)) {
        EXPECT_FALSE(r) << "accepted: " << c.text;
    } else {
        ASSERT_TRUE(r) << r.error().toStdString();
        // The time is a fraction of a day. "03/31/2008 7:30:30 PM" is 39538 + 70230/86400, about
        // 39538.8128, and DOUBLE_EQ allows for rounding in that fraction.
        EXPECT_DOUBLE_EQ(r.value(), c.serial);
    }
}

// 31 Mar 2008 is day 39538.
INSTANTIATE_TEST_SUITE_P(
    Forms, JetDateLiteral,
    ::testing::Values(LiteralCase{"03-31-2008", 39538}, LiteralCase{"3/31/2008", 39538},
                      LiteralCase{"2008-03-31", 39538}, LiteralCase{"03-31-08", 39538},
                      LiteralCase{"03-31-2008 07:30", 39538 + 7.5 / 24},
                      LiteralCase{"03/31/2008 7:30:30 PM", 39538 + (19 * 3600 + 1830) / 86400.0},
                      LiteralCase{"12:00 AM", 0}, LiteralCase{"23:59", (23 * 60 + 59) / 1440.0},
                      LiteralCase{"31-03-2008", NAN}, LiteralCase{"02-30-2008", NAN},
                      LiteralCase{"24:00", NAN}, LiteralCase{"13:00 PM", NAN}, LiteralCase{"", NAN},
                      LiteralCase{"next monday", NAN}));

// ---- the statement forms the readers and exports send ------------------------

namespace {

// ID labels the rows (the program never fills it).
void fillRoster(db::Connection& conn)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, QStringLiteral("SELECT * FROM Dienstplan")));
    // These are consecutive days, serials 39537 to 39540, which are the values the Distinct test
    // expects.
    const Date d30 = day(2008, 3, 30), d31 = day(2008, 3, 31), d01 = day(2008, 4, 1), d02 = day(2008, 4, 2);
    // Row 1 is the only fully filled flight, and several queries select only it.
    addRow(rs, {{"ID", 1}, {"Datum", d31}, {"Typeac", "A320"}, {"Al", "LT"}, {"No", "123"}, {"Dep", "TXL"},
                {"Dest", "PMI"}, {"Off", at(6, 30)}, {"On", at(9, 15)}, {"Crew", "ABC"}});
    addRow(rs, {{"ID", 2}, {"Datum", d31}, {"Typeac", "SBY"}, {"Off", at(10, 0)}, {"On", at(14, 0)}});
    // Row 3 holds only a date, so it fails every IS NOT NULL test on Typeac or Dest.
    addRow(rs, {{"ID", 3}, {"Datum", d31}});
    // Row 4 is a hotel line with a Typeac starting with H and an empty Dep. Row 5 holds empty
    // strings, not nulls, to separate '' from Null.
    addRow(rs, {{"ID", 4}, {"Datum", d01}, {"Typeac", "H1"}, {"Dep", ""}, {"Crew", "Hotel Ibis"}});
    addRow(rs, {{"ID", 5}, {"Datum", d01}, {"Typeac", ""}, {"Dest", ""}});
    addRow(rs, {{"ID", 6}, {"Datum", d30}, {"Typeac", "dh"}, {"Dest", "FRA"}, {"Off", at(5, 0)}});
    // Row 7 has a null Typeac, but its Dest is set, so it passes the "Typeac or Dest not null"
    // filters.
    addRow(rs, {{"ID", 7}, {"Datum", d02}, {"Dest", "MUC"}, {"Al", "AB"}});
    // Off is 23:00 of the day before: -1 + 23/24 ≈ -0.0417. So it is the only time below #00:00#
    // and sorts before every other Off.
    addRow(rs, {{"ID", 8}, {"Datum", d01}, {"Typeac", "FDZ"}, {"Dep", "03:15 Std."}, {"Off", at(23, 0, -1)},
                {"On", at(8, 0)}});
}

struct QueryCase {
    const char* name;
    const char* sql;
    const char* ids; // the rows returned, in order
};
void PrintTo(const QueryCase& c, std::ostream* os)
{
    *os << c.sql;
}

} // namespace

// Adds a QueryCase parameter to the database fixture; each case runs its own SetUp and fills a new
// table.
class JetStatements : public RosterDbTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(JetStatements, SelectTheRowsJetWould)
{
    fillRoster(conn);
    // IDs are joined with blanks, so order and count are compared in a single string.
    EXPECT_EQ(columnOf(conn, QString::fromLatin1(GetParam().sql), QStringLiteral("ID")).join(u' '),
              QString::fromLatin1(GetParam().ids));
}

// Ascending order puts null Off before any time. In PeriodNoBlankBeforeOrder, rows 4 and 5 (Off
// null) come before row 8 (Off ≈ -0.0417). ByDatum keeps insertion order among equal dates: row 6
// (30 Mar), then 1 2 3, then 4 5 8, then 7. The last argument names each case after its name
// field.
INSTANTIATE_TEST_SUITE_P(
    Forms, JetStatements,
    ::testing::Values(
        QueryCase{"AllInInsertionOrder", "SELECT * FROM Dienstplan", "1 2 3 4 5 6 7 8"},
        QueryCase{"ByDatumTiesInInsertionOrder", "SELECT * FROM Dienstplan ORDER BY Datum", "6 1 2 3 4 5 8 7"},
        QueryCase{"DayCrewLineTrailingBlank",
                  "SELECT * FROM Dienstplan WHERE Datum = #03-31-2008# AND Typeac <> 'Stay' ", "1 2"},
        QueryCase{"StandbyCaseBlind", "SELECT * FROM Dienstplan WHERE Datum = #03-31-2008# AND Typeac = 'Sby'",
                  "2"},
        QueryCase{"CrewIsNotNull", "SELECT * FROM Dienstplan WHERE Datum = #03-31-2008# AND Crew IS NOT NULL",
                  "1"},
        QueryCase{"PeriodNoBlankBeforeOrder",
                  "SELECT * FROM Dienstplan WHERE Datum BETWEEN #03-31-2008# AND #04-01-2008#  AND (Typeac IS "
                  "NOT NULL or Dest IS NOT NULL)ORDER BY Datum, Off",
                  "1 2 4 5 8"},
        QueryCase{"ExportRows", "SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off",
                  "6 1 2 4 5 8 7"},
        QueryCase{"ExportRowsBracketedAsc",
                  "SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, [Off] ASC",
                  "6 1 2 4 5 8 7"},
        QueryCase{"ComparisonWithNullNeverHolds",
                  "SELECT * FROM Dienstplan WHERE ((Typeac <> NULL or Dest <> NULL)  or (Typeac <> '' or Dest <> "
                  "'')) and Typeac NOT LIKE 'H%' ORDER BY Datum, Off",
                  "6 1 2 8"},
        QueryCase{"NotLikeH", "SELECT * FROM Dienstplan WHERE Typeac <> '' AND Typeac NOT LIKE 'H%' ORDER BY Datum, [Off]",
                  "6 1 2 8"},
        QueryCase{"UpperCaseNames", "SELECT * FROM DIENSTPLAN WHERE TYPEAC IS NOT NULL", "1 2 4 5 6 8"},
        QueryCase{"LegendLookup", "SELECT * FROM Dienstplan WHERE Dep = 'txl'", "1"},
        QueryCase{"PeriodDuties",
                  "SELECT * FROM Dienstplan WHERE Dest <> '' AND ((Typeac = 'DH' OR Typeac like '%SIM') OR (Typeac "
                  "like 'G%' OR Typeac = 'IC') OR (Typeac = 'BUS' OR Typeac = 'A320') OR (Typeac = 'B737' OR Typeac "
                  "= 'GT') OR (Typeac = 'EBL' OR Typeac = 'NOA') OR (Typeac like 'S%' AND Typeac <> 'Stay') or "
                  "Typeac = 'A321') ORDER BY Datum, Off",
                  "6 1"},
        QueryCase{"DayDuties",
                  "SELECT * FROM Dienstplan WHERE Datum = #03-31-2008# AND Typeac IS NOT NULL AND ((Typeac = "
                  "'a320' OR Typeac = 'B737') OR (Typeac = 'A321' OR Typeac = 'A319') OR (Typeac = 'DH' OR Typeac = "
                  "'DB') OR (Typeac = 'TX' OR Typeac LIKE '%SIM') OR (Typeac = 'B737' OR Typeac LIKE 'IT') OR Al = "
                  "'X3') ORDER BY Off",
                  "1"},
        QueryCase{"DescendingNullsLast", "SELECT * FROM Dienstplan WHERE Datum = #04-01-2008# ORDER BY [OFF] desc",
                  "8 4 5"},
        QueryCase{"LikeWithJetWildcards", "SELECT * FROM Dienstplan WHERE Typeac LIKE '?3*'", "1"},
        QueryCase{"LikeClass", "SELECT * FROM Dienstplan WHERE Dep LIKE '[a-t]X[!x]'", "1"},
        QueryCase{"TimeLiteralWithDayCarry", "SELECT * FROM Dienstplan WHERE [Off] < #00:00#", "8"},
        QueryCase{"DoubleQuotedText", "SELECT * FROM Dienstplan WHERE Crew = \"hotel ibis\"", "4"},
        QueryCase{"JoinedText", "SELECT * FROM Dienstplan WHERE Dep & '-' & Dest = 'TXL-PMI'", "1"},
        QueryCase{"JoinedNullCountsAsEmpty", "SELECT * FROM Dienstplan WHERE Dep & Dest = 'MUC'", "7"},
        QueryCase{"QualifiedNames", "SELECT Dienstplan.* FROM Dienstplan WHERE Dienstplan.[No] = '123'", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Like keeps a statement's pattern between rows and compares ASCII text
// without folding a copy: over rows of every kind of text, and with a
// pattern that changes from row to row, it selects what Jet's Like does.
TEST_F(RosterDbTest, LikeSelectsTheSameWhetherThePatternIsKeptOrNot)
{
    // Uses its own table, so the values and patterns can cover nulls, empty text and non-ASCII
    // letters without touching Dienstplan.
    ASSERT_TRUE(conn.Execute(QStringLiteral("CREATE TABLE LikeCases (ID LONG, V TEXT (50), P TEXT (50))")));
    // Row 11 has a null V, so even '*' skips it. Rows 5 to 8 check folding beyond ASCII: Ä against
    // ä, and ß against SS.
    const std::vector<std::tuple<int, Variant, Variant>> rows = {
        {1, "H1", "h_"},     {2, "h2", Variant()},  {3, "xH", "[!x]H"},     {4, "", Variant()},
        {5, QStringLiteral("Ärger"), QStringLiteral("ä%")},      {6, QStringLiteral("ärger"), Variant()},
        {7, QStringLiteral("Straße"), "STRASSE"},          {8, "STRASSE", Variant()}, {9, "B-737", Variant()},
        {10, "b_7x7", Variant()}, {11, Variant(), "*"}, {12, "123", Variant()}};
    for (const auto& [id, v, p] : rows)
        ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO LikeCases (ID, V, P) VALUES (?, ?, ?)"), {id, v, p}));
    const auto selected = [&](const QString& where) {
        return columnOf(conn, QStringLiteral("SELECT ID FROM LikeCases WHERE ") + where, QStringLiteral("ID")).join(u' ');
    };
    // Both wildcard sets work. 'H%' selects 1 and 2 regardless of case. 'stra?e' selects only 7,
    // since ß is one character and STRASSE has seven. '[!a-z]*' selects 5, 6 and 12 but not 4,
    // which has no first character. V LIKE P holds only for 1 (H1, h_) and 5 (Ärger, ä%).
    const std::pair<QString, const char*> cases[] = {
        {QStringLiteral("V LIKE 'H%'"), "1 2"},
        {QStringLiteral("V LIKE '%h'"), "3"},
        {QStringLiteral("V LIKE 'ä*'"), "5 6"},
        {QStringLiteral("V LIKE '[a-h]*'"), "1 2 9 10"},
        {QStringLiteral("V LIKE '[!a-z]*'"), "5 6 12"},
        {QStringLiteral("V LIKE 'b?7[x3]7'"), "9 10"},
        {QStringLiteral("V LIKE '*'"), "1 2 3 4 5 6 7 8 9 10 12"},
        {QStringLiteral("V LIKE 'stra?e'"), "7"},
        {QStringLiteral("V LIKE ''"), "4"},
        {QStringLiteral("V NOT LIKE 'H%'"), "3 4 5 6 7 8 9 10 12"},
        {QStringLiteral("V LIKE P"), "1 5"},
    };
    for (const auto& [where, expected] : cases) {
        SCOPED_TRACE(where.toStdString());
        EXPECT_EQ(selected(where), QString::fromUtf8(expected));
    }
    // A bound pattern is kept between rows as a literal one is.
    EXPECT_EQ(columnOf(conn, QStringLiteral("SELECT ID FROM LikeCases WHERE V LIKE ?"), QStringLiteral("ID"),
                       {Variant(QStringLiteral("%E"))})
                  .join(u' '),
              QStringLiteral("7 8"));
}

TEST_F(RosterDbTest, DistinctRowsComeOncePerValue)
{
    fillRoster(conn);
    // columnOf prints dates as serials, so the four days read as 39537 to 39540.
    EXPECT_EQ(columnOf(conn, QStringLiteral("SELECT DISTINCT Datum FROM Dienstplan ORDER BY Datum"),
                       QStringLiteral("Datum")),
              (QStringList{"39537", "39538", "39539", "39540"}));

    // rows equal in all nine columns give one appointment
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (ID, Datum, Typeac, Al, [No], Dep, Dest, [Off], "
                                            "[On], Crew) SELECT 9, Datum, Typeac, Al, [No], Dep, Dest, [Off], [On], "
                                            "Crew FROM Dienstplan WHERE ID = 1")));
    // Rows 1, 2, 4, 5, 6, 7, 8 and the copy 9 pass the filter. DISTINCT merges 9 with 1, which
    // leaves seven.
    const QStringList types = columnOf(
        conn,
        QStringLiteral("SELECT DISTINCT Datum, Typeac, Al, [No], Dep, Dest, [Off], [On], Crew FROM Dienstplan WHERE "
                       "(Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, [Off]"),
        QStringLiteral("Typeac"));
    EXPECT_EQ(types.size(), 7);
    // Row 6 (30 Mar) comes first, then 1 and 2 on 31 Mar. Positions 3 and 4 hold rows 4 and 5,
    // whose order comes from their null Off.
    EXPECT_EQ(types.mid(0, 3), (QStringList{"dh", "A320", "SBY"}));
    // These are row 8 on 1 Apr, then row 7 on 2 Apr, whose null Typeac prints as Null.
    EXPECT_EQ(types.mid(5), (QStringList{"FDZ", "Null"}));
}

namespace {
struct ChangeCase {
    const char* name;
    const char* sql;
    long affected;
    const char* check; // a query, and the rows it then returns
    const char* ids;
};
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.sql;
}
} // namespace

class JetChanges : public RosterDbTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(JetChanges, ChangeTheRowsJetWould)
{
    fillRoster(conn);
    // Starting at -1 shows whether Execute wrote a count at all.
    long affected = -1;
    const db::Status s = conn.Execute(QString::fromLatin1(GetParam().sql), {}, &affected);
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_EQ(affected, GetParam().affected);
    EXPECT_EQ(columnOf(conn, QString::fromLatin1(GetParam().check), QStringLiteral("ID")).join(u' '),
              QString::fromLatin1(GetParam().ids));
}

// Of the 31 Mar rows, only 2 and 3 have a null Crew: 2 affected, found again by 'xyz' without
// regard to case. DeleteQualified removes IDs 3 to 8, six rows. DefaultAircraftType changes only
// row 7, since row 1 already has a Typeac.
INSTANTIATE_TEST_SUITE_P(
    Forms, JetChanges,
    ::testing::Values(
        ChangeCase{"CrewForTheDayTrailingBlank",
                   "UPDATE Dienstplan SET Crew = 'XYZ' WHERE Datum = #03-31-2008# and Crew is null ", 2,
                   "SELECT * FROM Dienstplan WHERE Crew = 'xyz'", "2 3"},
        ChangeCase{"DefaultAircraftType",
                   "Update Dienstplan SET Typeac = 'B737' WHERE Typeac is null and (Al = 'LT' or Al = 'AB')", 1,
                   "SELECT * FROM Dienstplan WHERE Typeac = 'B737'", "7"},
        ChangeCase{"DeleteEmptyCodes", "DELETE * FROM Dienstplan WHERE Typeac = ''", 1,
                   "SELECT * FROM Dienstplan", "1 2 3 4 6 7 8"},
        ChangeCase{"DeleteAll", "DELETE * FROM Dienstplan", 8, "SELECT * FROM Dienstplan", ""},
        ChangeCase{"DeleteQualified", "DELETE Dienstplan.* FROM Dienstplan WHERE [ID] > 2", 6,
                   "SELECT * FROM Dienstplan", "1 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the layer cannot translate, or must not run, fails; nothing is changed.
class JetRefused : public RosterDbTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(JetRefused, FailsLoudlyAndChangesNothing)
{
    fillRoster(conn);
    const QString sql = QString::fromUtf8(GetParam());
    // Both the execute path and the recordset path must refuse the same statement.
    EXPECT_FALSE(conn.Execute(sql));
    db::Recordset rs;
    EXPECT_FALSE(rs.Open(conn, sql));
    // A failed Open must leave the recordset closed, not half-open.
    EXPECT_FALSE(rs.IsOpen());
    // All eight rows are still there, so no part of a refused statement ran, including the DELETE
    // in front of a second statement.
    EXPECT_EQ(columnOf(conn, QStringLiteral("SELECT * FROM Dienstplan"), QStringLiteral("ID")).size(), 8);
}

// The cases cover functions, day-first and unclosed date literals, an unbalanced quote, two
// statements, named parameters, an unknown column, & mixed with +, TOP, non-ASCII digits, GLOB,
// ESCAPE and a COUNTER column.
INSTANTIATE_TEST_SUITE_P(
    Statements, JetRefused,
    ::testing::Values("SELECT Format(Datum, 'dd.mm.yyyy') FROM Dienstplan",
                      "SELECT * FROM Dienstplan WHERE Datum = Date()",
                      "SELECT * FROM Dienstplan WHERE Left(Typeac, 1) = 'H'",
                      "DELETE * FROM Dienstplan WHERE Datum = DateValue('31.03.2008')",
                      "DELETE * FROM Dienstplan WHERE Datum < Now()",
                      "DELETE * FROM Dienstplan WHERE Datum = #31-03-2008#",
                      "DELETE * FROM Dienstplan WHERE Datum = #03-31-2008",
                      "DELETE * FROM Dienstplan WHERE Crew = 'O'Brien'",
                      "DELETE * FROM Dienstplan; DROP TABLE Airportdata",
                      "DELETE * FROM Dienstplan WHERE Crew = :name",
                      "DELETE * FROM Dienstplan WHERE [Typac] = 'x'",
                      "DELETE * FROM Dienstplan WHERE ID & Dep + 1 = 2",
                      "SELECT TOP 1 * FROM Dienstplan",
                      "DELETE * FROM Dienstplan WHERE [No] = \xe0\xa5\xaa\xe0\xa5\xa8", // digits, not ASCII ones
                      "SELECT * FROM Dienstplan WHERE [Date](Datum) = 1", // SQLite's date(), named in brackets
                      "SELECT * FROM Dienstplan WHERE Typeac GLOB 'A*'",
                      "SELECT * FROM Dienstplan WHERE Typeac LIKE 'A!*' ESCAPE '!'",
                      "CREATE TABLE Extra (n COUNTER)"));
