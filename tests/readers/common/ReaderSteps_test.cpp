#include "platform/db/DbTestSupport.h"
#include "readers/common/ReaderSteps.h"
#include "readers/common/RosterRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quillfare;
using namespace quillfare::test;
namespace col = quillfare::roster::col;

namespace {

const QString kStays = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac <> 'Stay'");
const QString kAll = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ?");

class DayCrewTest : public RosterDbTest {
protected:
    void SetUp() override
    {
        RosterDbTest::SetUp();
        ASSERT_TRUE(io.ReaderConnection.Open(path));
        ASSERT_TRUE(io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan")));
    }

    // Rows of two days in mixed order: stays in several spellings, a Null
    // Typeac, a Datum that is no date, and more rows on one day than a walk
    // takes.
    void fill(bool withTextDay = true)
    {
        const Date d1 = day(2008, 3, 1), d2 = day(2008, 3, 2);
        const Variant none;
        const std::vector<std::pair<Date, Variant>> rows = {
            {d1, Variant(QStringLiteral("F70"))},   {d2, Variant(QStringLiteral("FlD"))},
            {d1, Variant(QStringLiteral("Stay"))},  {d1, Variant(QStringLiteral("STAY"))},
            {d1, Variant(QStringLiteral("Stay "))}, {d1, none},
            {d2, Variant(QStringLiteral("stay"))},  {d1, Variant(QString())},
        };
        for (const auto& [d, typeac] : rows)
            addRow(conn, {{col::Datum, Variant(d)}, {col::Typeac, typeac}});
        for (int i = 0; i < 25; ++i)
            addRow(conn, {{col::Datum, Variant(d2)}, {col::Typeac, Variant(QStringLiteral("OS"))}});
        if (!withTextDay)
            return;
        // A Datum that is text reads as no day at all.
        ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (Datum, Typeac) VALUES (?, 'F70')"),
                                 {Variant(QStringLiteral("01.03.2008"))}));
    }
    void addRow(db::Connection& c, const Fields& fields)
    {
        db::Recordset rs;
        ASSERT_TRUE(rs.Open(c, QStringLiteral("SELECT * FROM Dienstplan")));
        test::addRow(rs, fields);
    }
    QStringList crews() { return columnOf(conn, QStringLiteral("SELECT * FROM Dienstplan"), col::Crew); }
    void clearCrews() { ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE Dienstplan SET Crew = Null"))); }

    readers::ReaderRows io;
};

// The walk itself and the day crew writer, each from a table without crews,
// twice in a row (the second time from what the first left): the same rows
// get the same crew.
TEST_F(DayCrewTest, WritesTheRowsTheWalkWould)
{
    // With a Datum that is text, and with days only.
    for (const bool withTextDay : {true, false}) {
        ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
        fill(withTextDay);
        const struct {
            bool skipStays;
            Date day;
            int limit;
        } cases[] = {
            {true, day(2008, 3, 1), 20}, {false, day(2008, 3, 1), 20}, {true, day(2008, 3, 2), 20},
            {false, day(2008, 3, 2), 10}, {true, day(2008, 3, 3), 20}, {false, day(2008, 3, 1), 2},
        };
        for (const auto& c : cases) {
            const QString sql = c.skipStays ? kStays : kAll;
            auto walk = [&](const QString& crew) {
                return io.Walk(sql, {Variant(c.day)}, c.limit,
                               [&](db::Recordset& row) { row.SetField(col::Crew, Variant(crew)); });
            };
            clearCrews();
            const int walkedFirst = walk(QStringLiteral("first"));
            const int walkedSecond = walk(QStringLiteral("second"));
            const QStringList expected = crews();
            clearCrews();
            EXPECT_EQ(io.WriteDayCrew(c.day, c.skipStays, QStringLiteral("first"), c.limit), walkedFirst);
            EXPECT_EQ(io.WriteDayCrew(c.day, c.skipStays, QStringLiteral("second"), c.limit), walkedSecond);
            EXPECT_EQ(crews(), expected) << sql.toStdString() << " limit " << c.limit << " text day " << withTextDay;
        }
    }
}

// The crew of a day goes into the rows "UPDATE Dienstplan SET Crew = ? WHERE
// Datum = ?" writes, whatever form the days are stored in: whole and
// fractional serials, other days between the day's rows, Null, zero and
// negative serials, and with them a day written as text, text that is no
// day, or a number past 2^53. Each table is written day after day, so that
// what one day's write leaves is where the next begins.
TEST_F(DayCrewTest, SetsTheRowsTheStatementWould)
{
    const Date d1 = day(2008, 3, 1), d2 = day(2008, 3, 2);
    const Variant none;
    const std::vector<Variant> days = {Variant(d1),     Variant(d2),       Variant(d1),  none,
                                       Variant(Date(d1.serial + 0.5)),     Variant(d1.serial),
                                       Variant(d2),     Variant(Date(-d1.serial)),       Variant(Date(0.0)),
                                       Variant(d1)};
    const std::vector<std::pair<const char*, std::vector<Variant>>> tables = {
        {"days only", {}},
        {"a day as text", {Variant(QString::number(d1.serial))}},
        {"text that is no day", {Variant(QStringLiteral("01.03.2008"))}},
        {"a number past 2^53", {Variant(9007199254740993.0 + d1.serial)}},
        {"Null only", {none, none}},
    };
    const std::vector<Date> written = {d1, d2, Date(d1.serial + 0.5), Date(0.0), Date(-0.0), Date(-d1.serial),
                                       day(2008, 3, 3), Date(std::nan("")), d1};
    for (const auto& [name, more] : tables) {
        ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
        std::vector<Variant> stored = name == std::string("Null only") ? more : days;
        if (name != std::string("Null only"))
            stored.insert(stored.begin() + 3, more.begin(), more.end());
        for (const Variant& v : stored)
            ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (Datum, Typeac) VALUES (?, 'F70')"), {v}));

        clearCrews();
        for (std::size_t i = 0; i < written.size(); ++i)
            ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ?"),
                                     {Variant(QString::number(i)), Variant(written[i])}));
        const QStringList expected = crews();
        clearCrews();
        for (std::size_t i = 0; i < written.size(); ++i)
            io.SetDayCrew(written[i], QString::number(i));
        EXPECT_EQ(crews(), expected) << name;
    }
}

// Rows saved or changed between two writes, by the reader's own rows or by
// another connection, are found as they are now.
TEST_F(DayCrewTest, RowsChangedBetweenTwoWritesAreSeen)
{
    const Date d = day(2008, 3, 1);
    addRow(conn, {{col::Datum, Variant(d)}, {col::Typeac, Variant(QStringLiteral("F70"))}});
    EXPECT_EQ(io.WriteDayCrew(d, true, QStringLiteral("A"), 20), 1);

    io.NewRow(d);
    io.Set(col::Typeac, Variant(QStringLiteral("DH")));
    io.SaveRow();
    EXPECT_EQ(io.WriteDayCrew(d, true, QStringLiteral("B"), 20), 2);

    ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE Dienstplan SET Typeac = 'Stay' WHERE Typeac = 'F70'")));
    EXPECT_EQ(io.WriteDayCrew(d, true, QStringLiteral("C"), 20), 1);
    ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
    EXPECT_EQ(io.WriteDayCrew(d, false, QStringLiteral("D"), 20), 0);
    addRow(conn, {{col::Datum, Variant(d)}});
    EXPECT_EQ(io.WriteDayCrew(d, false, QStringLiteral("E"), 20), 1);
    EXPECT_EQ(crews(), QStringList{QStringLiteral("E")});
}

// A prepared chain lands every jump where the plain dispatch does: repeated
// labels, a label behind or at the jumping step, an empty label, one that
// does not exist, a jump from the last step, and the end of the text.
TEST(PreparedSteps, RunTheStepsThePlainDispatchRuns)
{
    using readers::Flow;
    using readers::LineStep;
    struct Case {
        std::vector<QString> labels;
        std::vector<Flow> flows; // what each step's handler gives
        std::vector<int> ran;    // the steps the dispatch runs, in order
        bool textEnded;
    };
    const Flow next = Flow::next();
    const Flow jumpA = Flow::jump(QStringLiteral("A"));
    const Flow jumpB = Flow::jump(QStringLiteral("B"));
    const Flow jumpNone = Flow::jump(QStringLiteral("none"));
    const Flow jumpEmpty = Flow::jump(QString());
    const Flow jumpCaseB = Flow::jump(QStringLiteral("b"));
    const std::vector<Case> cases{
        {{"A", "B", "A", "B", "C"}, {jumpB, jumpA, jumpB, next, next}, {0, 1, 2, 3, 4}, false},
        {{"A", "x", "x", "B", "B"}, {jumpB, next, next, jumpB, next}, {0, 3, 4}, false},
        {{"A", "A", "A"}, {jumpA, next, jumpA}, {0, 1, 2}, false},
        {{"A", "B", "C"}, {jumpNone, next, next}, {0}, false},
        {{"", "", "x", ""}, {jumpEmpty, next, jumpEmpty, next}, {0, 1, 2, 3}, false},
        {{"A", "B", "b"}, {jumpCaseB, next, next}, {0, 2}, false},
        {{"A", "B"}, {next, jumpA}, {0, 1}, false},
        {{"A", "B", "C"}, {jumpB, Flow::endText(), next}, {0, 1}, true},
        {{"A", "B", "C"}, {next, Flow::endLine(), next}, {0, 1}, false},
        {{}, {}, {}, false},
    };
    for (const Case& c : cases) {
        std::vector<int> ran;
        std::vector<LineStep> steps;
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            steps.push_back({c.labels[i], {}, [&ran, &c, i] {
                                 ran.push_back(int(i));
                                 return c.flows[i];
                             }});
        const bool plainEnded = readers::RunSteps(steps);
        const std::vector<int> plain = ran;
        ran.clear();
        const readers::PreparedSteps prepared(steps);
        EXPECT_EQ(prepared.Run(), plainEnded);
        EXPECT_EQ(ran, plain);
        EXPECT_EQ(plain, c.ran);
        EXPECT_EQ(plainEnded, c.textEnded);
        // Prepared once, it runs the same way every time.
        ran.clear();
        prepared.Run();
        EXPECT_EQ(ran, plain);
    }
}

} // namespace
