/*
 * Tests modStart::CreateDienstplanTable on its own: the table's column order and the exact CREATE
 * statement, that a second call fails without touching existing rows, and that a missing database
 * makes it fail without creating the file.
 */
#include "app/modStart.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "readers/common/RosterRow.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quillfare;

TEST(CreateDienstplanTable, CreatesTheTableOnceAndKeepsItsRows)
{
    test::TestEnvironment env;
    ASSERT_TRUE(env.installDatabase());
    // On failure the status carries a readable error, which is printed with the assertion.
    const db::Status created = modStart::CreateDienstplanTable();
    ASSERT_TRUE(created) << created.error().toStdString();

    db::Connection conn;
    ASSERT_TRUE(conn.Open(env.programFile(QStringLiteral("Roster.mdb"))));
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, QStringLiteral("SELECT * FROM Dienstplan")));
    QStringList columns;
    for (int i = 0; i < rs.FieldCount(); ++i)
        columns << rs.FieldName(i);
    // Column order as the recordset reports it; ID comes first.
    EXPECT_EQ(columns, (QStringList{"ID", "Datum", "Typeac", "Al", "No", "Dep", "Dest", "Off", "On", "Crew", "offbl"}));
    // The statement as the installation has always run it.
    EXPECT_EQ(roster::CreateTableSql(),
              QStringLiteral("CREATE TABLE Dienstplan (ID LONG, [Datum] DATETIME, Typeac TEXT (30), Al TEXT (20), "
                             "[No] TEXT (20), Dep TEXT (20), Dest TEXT (20), [Off] DATETIME, [On] DATETIME, "
                             "Crew TEXT (200), offbl DATETIME);"));
    EXPECT_EQ(rs.RecordCount(), 0);
    // A row added through the recordset must still be there after the second call below.
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField(QStringLiteral("Typeac"), basic::Variant("SBY")));
    ASSERT_TRUE(rs.Update());

    EXPECT_FALSE(modStart::CreateDienstplanTable()); // the table exists
    // Requery reads the table again, so the count reflects the database rather than the
    // recordset's earlier state.
    ASSERT_TRUE(rs.Requery());
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST(CreateDienstplanTable, FailsWithoutTheDatabaseAndCreatesNoFile)
{
    test::TestEnvironment env;
    // A missing database is not created as a side effect of the call.
    EXPECT_FALSE(modStart::CreateDienstplanTable());
    EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Roster.mdb"))));
}
