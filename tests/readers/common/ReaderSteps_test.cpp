#include "platform/db/DbTestSupport.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridReader.h"
#include "readers/common/ReaderSteps.h"
#include "readers/common/RosterRow.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::test;
namespace col = quillfare::roster::col;

namespace {

class DayCrewTest : public RosterDbTest {
protected:
    void SetUp() override
    {
        RosterDbTest::SetUp();
        ASSERT_TRUE(io.ReaderConnection.Open(path));
        ASSERT_TRUE(io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan")));
    }

    void addRow(db::Connection& c, const Fields& fields)
    {
        db::Recordset rs;
        ASSERT_TRUE(rs.Open(c, QStringLiteral("SELECT * FROM Dienstplan")));
        test::addRow(rs, fields);
    }
    QStringList crews() { return columnOf(conn, QStringLiteral("SELECT * FROM Dienstplan"), col::Crew); }

    readers::GridImport io;
};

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

// A transaction whose saves are dropped, rolled back or behind a COMMIT that
// failed, leaves the table as it was before it: a day's crew then goes into
// the rows that are there, by the walk and by the statement over the day.
TEST_F(DayCrewTest, ACrewGoesIntoTheRowsLeftWhenATransactionsSavesAreDropped)
{
    const Date kept = day(2008, 3, 1), added = day(2008, 3, 2);
    // The COMMIT fails here on a deferred constraint; for the program it
    // would be a full disk or a lock another program holds.
    ASSERT_TRUE(conn.Execute(QStringLiteral("CREATE TABLE Parent (Id LONG PRIMARY KEY)")));
    ASSERT_TRUE(conn.Execute(
        QStringLiteral("CREATE TABLE Child (P LONG REFERENCES Parent (Id) DEFERRABLE INITIALLY DEFERRED)")));
    ASSERT_TRUE(io.ReaderConnection.Execute(QStringLiteral("PRAGMA foreign_keys = ON")));
    db::Connection& reader = io.ReaderConnection;
    for (const bool commitFails : {false, true}) {
        SCOPED_TRACE(commitFails ? "a COMMIT that failed" : "rolled back");
        ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
        addRow(conn, {{col::Datum, Variant(kept)}, {col::Typeac, Variant(QStringLiteral("F70"))}});
        addRow(conn, {{col::Datum, Variant(kept)}, {col::Typeac, Variant(QStringLiteral("DH"))}});

        ASSERT_TRUE(reader.BeginTrans());
        if (commitFails) {
            ASSERT_TRUE(reader.Execute(QStringLiteral("INSERT INTO Child (P) VALUES (1)")));
        }
        ASSERT_TRUE(reader.Execute(QStringLiteral("DELETE * FROM Dienstplan WHERE Datum = ?"), {Variant(kept)}));
        ASSERT_TRUE(reader.Execute(QStringLiteral("INSERT INTO Dienstplan (Datum, Typeac) VALUES (?, 'F70')"),
                                   {Variant(added)}));
        EXPECT_EQ(io.WriteDayCrew(kept, true, QStringLiteral("inside"), 20), 0);
        EXPECT_EQ(io.WriteDayCrew(added, true, QStringLiteral("inside"), 20), 1);
        if (commitFails) {
            EXPECT_FALSE(reader.CommitTrans());
        } else {
            ASSERT_TRUE(reader.RollbackTrans());
        }
        ASSERT_FALSE(reader.InTransaction());

        EXPECT_EQ(io.WriteDayCrew(added, true, QStringLiteral("after"), 20), 0) << "the day's row is gone";
        EXPECT_EQ(io.WriteDayCrew(kept, true, QStringLiteral("after"), 20), 2) << "the day's rows are back";
        EXPECT_EQ(crews(), (QStringList{QStringLiteral("after"), QStringLiteral("after")}));
        readers::grid::WriteDayCrew(io, kept, QStringLiteral("day"));
        EXPECT_EQ(crews(), (QStringList{QStringLiteral("day"), QStringLiteral("day")}));
    }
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
