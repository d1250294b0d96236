/*
 * Exercises the db::Connection and db::Recordset layer against an SQLite file named Roster.mdb
 * that is driven with Jet-style SQL: date literals in #…#, DELETE *, bracketed names, & for
 * joining text and * as a LIKE wildcard. Each test opens a connection (the RosterDbTest tests use
 * the fixture's conn and path), writes rows through a Recordset, mostly via addRow, and reads them
 * back as text through ids or columnOf. RawHandle acts as a second program on the same file, so
 * the tests can check what reaches the disk, which locks are held and which journal mode is in
 * force. The tests cover opening, value round trips, case-blind comparison, bound parameters, the
 * edit cycle of the current row, visibility across connections, transactions and the installed
 * tables.
 */
#include "DbTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sqlite3.h>

#include <string>

using namespace quillfare;
using namespace quillfare::test;

namespace {

// Gives the ID column of every row `sql` yields, joined by single spaces, so a result reads like
// "1 2" and an empty result is an empty string; `values` fills the statement's ? placeholders.
QString ids(db::Connection& c, const QString& sql, const std::vector<Variant>& values = {})
{
    return columnOf(c, sql, QStringLiteral("ID"), values).join(u' ');
}

// Selects every Dienstplan row without ORDER BY, so the tests that use it also rely on the row
// order the layer reports.
const QString kAll = QStringLiteral("SELECT * FROM Dienstplan");

// A second handle on the file, outside the layer, as another program would have.
struct RawHandle {
    // Opens read-write but without the create flag, so a missing file is not created; the result
    // code is ignored and a failed open shows up only as failing exec and value calls.
    explicit RawHandle(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    }
    // sqlite3_close accepts a null handle, so destruction is fine even when the open failed.
    ~RawHandle() { sqlite3_close(db); }
    // Returns SQLite's result code directly, so callers compare it with SQLITE_OK; `sql` may hold
    // several statements separated by semicolons.
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // The first field of the first row `sql` gives, as text.
    QByteArray value(const char* sql)
    {
        // Stays null if prepare fails, and sqlite3_finalize on null is a no-op, so one cleanup
        // path serves every outcome.
        sqlite3_stmt* s = nullptr;
        // Stays empty when prepare fails or the statement gives no row, so a caller cannot tell
        // those cases from an empty first field.
        QByteArray out;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    }
    sqlite3* db = nullptr;
};

} // namespace

// ---- opening -----------------------------------------------------------------

TEST(Connection, MissingDatabaseIsReportedAndNotCreated)
{
    // Only the path is taken from the environment; nothing is installed, so Roster.mdb does not
    // exist.
    TestEnvironment env;
    const QString path = env.programFile(QStringLiteral("Roster.mdb"));
    db::Connection conn;
    // A missing file must fail with an error message and must not leave an empty database behind,
    // which QFileInfo::exists checks below.
    const db::Status s = conn.Open(path);
    EXPECT_FALSE(s);
    EXPECT_FALSE(s.error().isEmpty());
    EXPECT_FALSE(conn.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(path));
    // Execute on a connection that never opened fails instead of running against nothing.
    EXPECT_FALSE(conn.Execute(kAll));
}

TEST(Connection, FileThatIsNoDatabaseFailsAndStaysAsItWas)
{
    TestEnvironment env;
    const QString path = env.programFile(QStringLiteral("Roster.mdb"));
    // 2048 bytes of 'x' give a file with no valid SQLite header.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'x'));
    f.close();
    db::Connection conn;
    EXPECT_FALSE(conn.Open(path));
    // The unchanged size shows a failed Open neither rewrites nor truncates a foreign file.
    EXPECT_EQ(QFileInfo(path).size(), 2048);
}

// Every Open reads the file the path names as it is then: nothing an
// earlier connection on it left (a transaction it kept open, a table of its
// own) carries over, and whatever another program did to the file is seen.
TEST(Connection, AnOpenSeesTheFileAsItIsAndNothingAnEarlierConnectionLeft)
{
    TestEnvironment env;
    ASSERT_TRUE(env.installDatabase());
    const QString path = env.programFile(QStringLiteral("Roster.mdb"));
    // Each call opens its own connection, so it reports the file as it stands at that moment, not
    // as any earlier connection saw it.
    const auto rows = [&] {
        db::Connection c;
        EXPECT_TRUE(c.Open(path));
        return ids(c, kAll);
    };
    {
        db::Connection c;
        ASSERT_TRUE(c.Open(path));
        // This scope creates Dienstplan with row 1 on a private connection whose destructor closes
        // it.
        ASSERT_TRUE(c.Execute(roster::CreateTableSql()));
        ASSERT_TRUE(c.Execute(QStringLiteral("INSERT INTO Dienstplan (ID) VALUES (1)")));
    }
    {
        SCOPED_TRACE("another program's commit between two connections");
        RawHandle raw(path);
        // The raw handle commits row 2 outside the layer; the next Open must see it, giving "1 2".
        ASSERT_EQ(raw.exec("INSERT INTO Dienstplan (ID) VALUES (2)"), SQLITE_OK);
        EXPECT_EQ(rows(), QStringLiteral("1 2"));
    }
    {
        SCOPED_TRACE("a transaction left open is dropped as closing drops it");
        db::Connection c;
        ASSERT_TRUE(c.Open(path));
        ASSERT_TRUE(c.BeginTrans());
        ASSERT_TRUE(c.Execute(QStringLiteral("INSERT INTO Dienstplan (ID) VALUES (3)")));
        // Close with the transaction still open must roll it back, so row 3 never reaches the file
        // and the result stays "1 2".
        c.Close();
        EXPECT_EQ(rows(), QStringLiteral("1 2"));
    }
    // Both spellings put Scratch in the connection's temporary schema; the query on a later
    // connection must fail, which proves the table died with its connection.
    for (const char* create : {"CREATE TEMP TABLE Scratch (A LONG)", "CREATE TABLE temp.Scratch (A LONG)"}) {
        SCOPED_TRACE(std::string("a table of the connection's own does not outlive it: ") + create);
        db::Connection c;
        ASSERT_TRUE(c.Open(path));
        ASSERT_TRUE(c.Execute(QString::fromLatin1(create)));
        ASSERT_TRUE(c.Execute(QStringLiteral("SELECT * FROM Scratch")));
        c.Close();
        db::Connection next;
        ASSERT_TRUE(next.Open(path));
        EXPECT_FALSE(next.Execute(QStringLiteral("SELECT * FROM Scratch")));
    }
    {
        SCOPED_TRACE("a file copied over the old one");
        // Copying the installed database over the file drops the Dienstplan created above, and a
        // fresh Open must report it missing instead of using anything cached for that path.
        ASSERT_TRUE(env.installDatabase());
        db::Connection c;
        ASSERT_TRUE(c.Open(path));
        EXPECT_EQ(c.TableExists(QStringLiteral("Dienstplan")).value(), false);
    }
    {
        SCOPED_TRACE("a file written over in place");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Truncating and writing junk keeps the same file but ruins its contents, so Open must now
        // fail on a path that held a valid database a moment earlier.
        ASSERT_TRUE(f.resize(0));
        f.write(QByteArray(2048, 'x'));
        f.close();
        db::Connection c;
        EXPECT_FALSE(c.Open(path));
    }
}

// A Roster.mdb an earlier version left in write-ahead mode goes back to a
// rollback journal when it is opened. While another program holds it open in
// that mode it cannot: the connection works on in that mode, and a later open
// switches it.
TEST(Connection, AFileLeftInWriteAheadModeGoesBackToARollbackJournal)
{
    TestEnvironment env;
    ASSERT_TRUE(env.installDatabase());
    const QString path = env.programFile(QStringLiteral("Roster.mdb"));
    {
        RawHandle other(path);
        ASSERT_EQ(other.value("PRAGMA journal_mode=WAL"), "wal");
        ASSERT_EQ(other.exec("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1)"), SQLITE_OK);
        // Opened while `other` is still open in WAL mode, so the connection cannot switch the
        // journal and has to work on in WAL.
        db::Connection c;
        ASSERT_TRUE(c.Open(path));
        EXPECT_TRUE(c.Execute(QStringLiteral("INSERT INTO T (A) VALUES (2)")));
        // The mode is unchanged while `other` is open, and the row inserted through the layer is
        // visible to it as "1,2".
        EXPECT_EQ(other.value("PRAGMA journal_mode"), "wal");
        EXPECT_EQ(other.value("SELECT group_concat(A) FROM T"), "1,2");
    }
    // `other` is closed by now, so this Open is free to switch the file back from WAL.
    db::Connection c;
    ASSERT_TRUE(c.Open(path));
    // No -wal file remaining shows the write-ahead log was checkpointed and removed during the
    // switch, and both rows survived it.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    EXPECT_EQ(columnOf(c, QStringLiteral("SELECT A FROM T"), QStringLiteral("A")), (QStringList{"1", "2"}));
    c.Close();
    RawHandle after(path);
    // A new raw handle reads the mode stored in the file; "delete" is SQLite's default
    // rollback-journal mode.
    EXPECT_EQ(after.value("PRAGMA journal_mode"), "delete");
}

// ---- values --------------------------------------------------------------------

TEST_F(RosterDbTest, ValuesReadBackAsTheyWereStored)
{
    // 250 characters against a declared width of 200 must come back whole, so declared text widths
    // do not truncate.
    const QString longCrew = QString(250, u'K'); // wider than the column's declared 200
    const Fields fields{{"ID", 7},
                        {"Datum", day(2008, 3, 31)},
                        {"Typeac", ""},
                        {"Al", Variant()},
                        {"No", 1234}, // a number into a text column is its text
                        {"Off", at(23, 0, -1)},
                        {"On", at(24, 0)},
                        {"Crew", longCrew},
                        {"offbl", at(5, 15)}};
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    // One row that covers each kind of column: number, date, empty text, null, number into text,
    // times on both sides of a day, long text.
    addRow(rs, fields);

    db::Recordset back;
    ASSERT_TRUE(back.Open(conn, kAll));
    ASSERT_EQ(back.RecordCount(), 1);
    // The lookups use "id", "DATUM" and "Offbl", so field names are matched case-blind.
    EXPECT_EQ(back.Field("id"), Variant(7));
    EXPECT_EQ(back.Field("DATUM"), Variant(day(2008, 3, 31)));
    EXPECT_EQ(back.Field("Typeac"), Variant(""));
    // Null stays null and the empty string above stays "", so the two are never merged.
    EXPECT_TRUE(back.Field("Al").isNull());
    EXPECT_EQ(back.Field("No"), Variant("1234"));
    EXPECT_EQ(back.Field("Off"), Variant(at(23, 0, -1)));
    // 24:00 is stored as a whole day and reads back as Date(1.0), not as a time of day.
    EXPECT_EQ(back.Field("On"), Variant(Date(1.0)));
    EXPECT_EQ(back.Field("Crew"), Variant(longCrew));
    EXPECT_EQ(back.Field("Offbl"), Variant(at(5, 15)));
    // An unknown column reads as null, not as an error.
    EXPECT_TRUE(back.Field("NoSuchColumn").isNull());

    // Jet refuses these conversions too; the field keeps its value.
    ASSERT_TRUE(back.MoveFirst());
    // Text into a time column, a bool into a date column and an unknown column are all refused
    // with false, and the read afterwards shows the earlier value was not touched.
    EXPECT_FALSE(back.SetField("Off", "07:30"));
    EXPECT_FALSE(back.SetField("Datum", true));
    EXPECT_FALSE(back.SetField("NoSuchColumn", 1));
    EXPECT_EQ(back.Field("Off"), Variant(at(23, 0, -1)));
}

TEST_F(RosterDbTest, TablesAreFoundByNameWhateverTheLetterCase)
{
    // Case-blind names are found; a prefix does not match; SQLite's own sqlite_master is not
    // reported as a table; a name containing quotes is compared as a plain name and matches
    // nothing.
    for (const auto& [name, exists] : {std::pair{"Dienstplan", true}, {"DIENSTPLAN", true}, {"Airportdata", true},
                                       {"Dienst", false}, {"sqlite_master", false}, {"x' OR '1'='1", false}}) {
        const db::Result<bool> found = conn.TableExists(QString::fromLatin1(name));
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found.value(), exists) << name;
    }
    conn.Close();
    // After Close, TableExists must fail as a Result instead of returning false, so callers can
    // tell "no table" from "could not ask".
    EXPECT_FALSE(conn.TableExists(QStringLiteral("Dienstplan")));
}

TEST_F(RosterDbTest, DayCarryKeepsItsPlaceInTheOrder)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    // 24:00 is one whole day, so it sorts after every time on the day itself.
    addRow(rs, {{"ID", 1}, {"Off", at(24, 0)}});     // 24:00 is one day
    addRow(rs, {{"ID", 2}, {"Off", at(6, 0)}});
    addRow(rs, {{"ID", 3}, {"Off", at(23, 0, -1)}}); // check-in before midnight
    addRow(rs, {{"ID", 4}, {"Off", at(23, 59)}});
    addRow(rs, {{"ID", 5}, {"Off", at(0, 0)}});
    // Times are day fractions: 23:00 of the day before is negative and comes first, then 00:00,
    // 06:00, 23:59, and 24:00 (1.0) last, which gives 3 5 2 4 1.
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan ORDER BY [Off]")), QStringLiteral("3 5 2 4 1"));
    // Only 23:59 and 24:00 reach #23:59#; the negative time of id 3 falls below it. Rows come back
    // in insertion order, so the result is "1 4".
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE [Off] >= #23:59#")), QStringLiteral("1 4"));
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE [Off] BETWEEN #00:00# AND #12:00#")),
              QStringLiteral("2 5"));
}

TEST_F(RosterDbTest, TextComparesCaseBlindAndNullStaysApartFromEmpty)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    addRow(rs, {{"ID", 1}, {"Typeac", "SBY"}});
    addRow(rs, {{"ID", 2}, {"Typeac", "sby"}});
    addRow(rs, {{"ID", 3}, {"Typeac", ""}});
    addRow(rs, {{"ID", 4}, {"Typeac", Variant()}});
    addRow(rs, {{"ID", 5}, {"Typeac", "Büro"}});
    addRow(rs, {{"ID", 6}, {"Typeac", "BÜRO"}});
    // `=` and `>` compare case-blind, and for ü/Ü too; `<>` leaves out the null row as well as the
    // empty one; LIKE accepts % and * as wildcards; NOT LIKE leaves out the null row. For example,
    // both 'SBY' and 'sby' sort after 'SB', while 'Büro' and '' sort before it.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Typeac = 'Sby'", "1 2"},
        {"Typeac = ''", "3"},
        {"Typeac IS NULL", "4"},
        {"Typeac <> ''", "1 2 5 6"},
        {"Typeac = 'büro'", "5 6"},
        {"Typeac LIKE 'bü%'", "5 6"},
        {"Typeac NOT LIKE 'S*'", "3 5 6"},
        {"Typeac > 'SB'", "1 2"},
    };
    for (const auto& [where, expected] : cases)
        EXPECT_EQ(ids(conn, kAll + QStringLiteral(" WHERE ") + QString::fromUtf8(where)),
                  QString::fromLatin1(expected))
            << where;
}

TEST_F(RosterDbTest, InsertionOrderWithoutOrderBy)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    for (int id : {5, 3, 9, 1})
        addRow(rs, {{"ID", id}, {"Datum", day(2008, 3, 40 - id)}});
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("5 3 9 1"));
    // A new import empties the table and starts again.
    ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
    ASSERT_TRUE(rs.Open(conn, kAll));
    for (int id : {2, 8, 4})
        addRow(rs, {{"ID", id}});
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("2 8 4"));
    // A WHERE clause keeps insertion order as well, so 8 comes before 4.
    EXPECT_EQ(ids(conn, kAll + QStringLiteral(" WHERE ID > 2")), QStringLiteral("8 4"));
}

// ---- bound parameters ----------------------------------------------------------

TEST_F(RosterDbTest, OutsideTextTravelsAsBoundParameters)
{
    // Contains a quote, a semicolon and a comment marker; bound as a value it must be stored
    // literally and leave the table intact.
    const QString hostile = QStringLiteral("x'); DELETE FROM Dienstplan; --");
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (ID, Datum, Crew, [No]) VALUES (?, ?, ?, ?)"),
                             {1, day(2008, 3, 31), "O'Brien", "1234"}));
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (ID, Crew) VALUES (?, ?)"), {2, hostile}));

    // The bound "o'brien" matches the stored "O'Brien" case-blind, and the date literal in the
    // same statement works alongside the placeholder.
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = #03-31-2008# AND Crew = ?"),
                  {"o'brien"}),
              QStringLiteral("1"));
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Crew = ?"), {hostile}), QStringLiteral("2"));
    // a question mark inside a literal is no placeholder; numbers meet text as text
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Crew <> 'a?b' AND [No] = ?"), {1234}),
              QStringLiteral("1"));
    // Receives the number of rows the UPDATE changed; only the O'Brien row matches both
    // conditions, so it becomes 1.
    long affected = 0;
    ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ? and Crew = ?"),
                             {"O'Neill", day(2008, 3, 31), "O'Brien"}, &affected));
    EXPECT_EQ(affected, 1);
    EXPECT_EQ(columnOf(conn, kAll, QStringLiteral("Crew")), (QStringList{"O'Neill", hostile}));

    // Too few or too many values for the placeholders both fail, and the count of 2 afterwards
    // shows neither statement deleted anything.
    EXPECT_FALSE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan WHERE Crew = ?"))); // value missing
    EXPECT_FALSE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan WHERE Crew = ?"), {"a", "b"}));
    EXPECT_EQ(columnOf(conn, kAll, QStringLiteral("Crew")).size(), 2);
}

TEST_F(RosterDbTest, DateLiteralMatchesAStoredDatum)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    addRow(rs, {{"ID", 1}, {"Datum", day(2008, 3, 30)}});
    addRow(rs, {{"ID", 2}, {"Datum", day(2008, 3, 31)}});
    addRow(rs, {{"ID", 3}, {"Datum", day(2008, 4, 1)}});
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = #03-31-2008#")), QStringLiteral("2"));
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ?"), {day(2008, 3, 31)}),
              QStringLiteral("2"));
}

// ---- the open row ----------------------------------------------------------------

TEST_F(RosterDbTest, AddNewSavesThePendingRowFirst)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    // AddNew starts a row that exists only in the recordset until something saves it.
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("ID", 1)); // a day row, left open
    ASSERT_TRUE(rs.AddNew());          // saves it
    ASSERT_TRUE(rs.SetField("ID", 2));
    // Row 2 is still pending here, so only 1 is in the table; MoveFirst saves it before moving.
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("1"));
    ASSERT_TRUE(rs.MoveFirst()); // moving saves too
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("1 2"));
    EXPECT_EQ(rs.RecordCount(), 2);
}

TEST_F(RosterDbTest, TheRowStaysCurrentAfterUpdateAndIsSavedAgain)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("ID", 1));
    ASSERT_TRUE(rs.SetField("Typeac", "A320"));
    // After Update the saved row stays current, so the next SetField edits that same row instead
    // of starting a new one.
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(rs.SetField("Crew", "ABC"));
    EXPECT_EQ(rs.Field("Typeac"), Variant("A320"));
    ASSERT_TRUE(rs.Update());
    // With nothing changed since the last save, Update succeeds without writing, and the table
    // still holds one row.
    ASSERT_TRUE(rs.Update()); // nothing pending: nothing happens
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("1"));
    EXPECT_EQ(columnOf(conn, kAll, QStringLiteral("Crew")), QStringList{"ABC"});
}

TEST_F(RosterDbTest, UpdateWritesOnlyTheFieldsChangedSinceTheLastSave)
{
    db::Recordset rows;
    ASSERT_TRUE(rows.Open(conn, kAll));
    addRow(rows, {{"ID", 1}, {"Typeac", "A320"}, {"Datum", day(2008, 3, 31)}});

    // A look-up on another connection gives the row its crew meanwhile.
    db::Connection other;
    // A separate connection on the same file stands in for another part of the program working at
    // the same time.
    ASSERT_TRUE(other.Open(path));
    db::Recordset lookup;
    ASSERT_TRUE(lookup.Open(other, QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = #03-31-2008#")));
    ASSERT_TRUE(lookup.SetField("Crew", "XYZ"));
    ASSERT_TRUE(lookup.Update());

    // `rows` still holds the row as it saw it before the other connection set Crew.
    ASSERT_TRUE(rows.SetField("Off", at(6, 30))); // still the current row of the first recordset
    // Only Off changed since the last save, so only Off is written and the XYZ crew from the other
    // connection survives.
    ASSERT_TRUE(rows.Update());
    EXPECT_EQ(columnOf(conn, kAll, QStringLiteral("Crew")), QStringList{"XYZ"});
    // Times are stored as day fractions: 06:30 is 6.5 / 24, about 0.2708333, written with 17
    // significant digits so the text round-trips exactly.
    EXPECT_EQ(columnOf(conn, kAll, QStringLiteral("Off")), QStringList{QString::number(6.5 / 24, 'g', 17)});
}

TEST_F(RosterDbTest, CancelUpdateDropsWhatIsUnsaved)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    addRow(rs, {{"ID", 1}, {"Typeac", "SBY"}});
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("ID", 2));
    // Cancelling a new row drops it entirely and makes the last saved row current again.
    ASSERT_TRUE(rs.CancelUpdate()); // the new row is dropped, the saved one is current again
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field("ID"), Variant(1));
    ASSERT_TRUE(rs.SetField("Typeac", "OFF"));
    // Cancelling an edit of a saved row restores the field to its saved value.
    ASSERT_TRUE(rs.CancelUpdate());
    EXPECT_EQ(rs.Field("Typeac"), Variant("SBY"));
    ASSERT_TRUE(rs.CancelUpdate()); // nothing unsaved: nothing changes
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("ID", 3));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("1 3"));
    // Only rows 1 and 3 reach the table, and the dropped "OFF" never does; the expectation reads
    // row 3's null Typeac as the text "Null".
    EXPECT_EQ(columnOf(conn, kAll, QStringLiteral("Typeac")), (QStringList{"SBY", "Null"}));
}

TEST_F(RosterDbTest, EditingARowThatIsGoneFailsAndLetsTheNextRowThrough)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    addRow(rs, {{"ID", 1}, {"Typeac", ""}});
    // The row is deleted behind the recordset's back while it is still current.
    ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM Dienstplan WHERE Typeac = ''")));
    ASSERT_TRUE(rs.SetField("Crew", "ABC"));
    // Saving an edit to a row that no longer exists fails instead of silently doing nothing or
    // inserting it again.
    EXPECT_FALSE(rs.Update());
    // The failed edit must not block or resurrect anything: the next AddNew saves row 2 and the
    // table holds only 2.
    addRow(rs, {{"ID", 2}});
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("2"));
}

// ---- membership and visibility ---------------------------------------------------

TEST_F(RosterDbTest, MembershipIsFixedAtOpenAndRenewedByRequery)
{
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (ID, Typeac) VALUES (1, 'SBY')")));
    db::Recordset standby;
    ASSERT_TRUE(standby.Open(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Typeac = 'SBY'")));

    db::Connection other;
    ASSERT_TRUE(other.Open(path));
    // The other connection adds a matching row and moves row 1 out of the filter.
    ASSERT_TRUE(other.Execute(QStringLiteral("INSERT INTO Dienstplan (ID, Typeac) VALUES (2, 'SBY')")));
    ASSERT_TRUE(other.Execute(QStringLiteral("UPDATE Dienstplan SET Typeac = 'OFF' WHERE ID = 1")));

    // Until Requery the recordset keeps the rows it selected at Open, even though row 1 no longer
    // matches.
    EXPECT_EQ(standby.RecordCount(), 1);
    EXPECT_EQ(standby.Field("ID"), Variant(1));
    // Requery runs the statement again, so row 1 drops out and row 2 comes in.
    ASSERT_TRUE(standby.Requery());
    EXPECT_EQ(standby.RecordCount(), 1);
    EXPECT_EQ(standby.Field("ID"), Variant(2));
}

TEST_F(RosterDbTest, SavedRowsAreSeenByOtherRecordsetsAndConnections)
{
    db::Connection other;
    ASSERT_TRUE(other.Open(path));
    db::Recordset writer;
    ASSERT_TRUE(writer.Open(conn, kAll));
    db::Recordset reader;
    ASSERT_TRUE(reader.Open(other, kAll));
    addRow(writer, {{"ID", 1}});
    // A saved row is visible at once to a fresh query on any connection; no commit step is needed.
    EXPECT_EQ(ids(other, kAll), QStringLiteral("1"));
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("1"));
    // An open recordset sees new rows only after Requery, like the membership rule above.
    ASSERT_TRUE(reader.Requery());
    EXPECT_EQ(reader.RecordCount(), 1);
    ASSERT_TRUE(other.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
    // A delete through the other connection is seen by `conn` just as directly.
    EXPECT_EQ(ids(conn, kAll), QString());
}

// The layer reads what a statement selects once per connection and keeps it;
// a table another connection made anew is read as it is now.
TEST_F(RosterDbTest, ARecordsetSeesTheColumnsItsTableHasNow)
{
    ASSERT_TRUE(conn.Execute(QStringLiteral("CREATE TABLE Extra (A LONG)")));
    const QString all = QStringLiteral("SELECT * FROM Extra");
    {
        db::Recordset rs;
        // This first Open makes the layer read and keep the column layout of SELECT * FROM Extra
        // for `conn`.
        ASSERT_TRUE(rs.Open(conn, all));
        EXPECT_EQ(rs.FieldCount(), 1);
        addRow(rs, {{"A", 1}});
    }
    db::Connection other;
    ASSERT_TRUE(other.Open(path));
    // The other connection replaces the table with one that has a new first column B, which
    // `conn`'s kept layout does not know.
    ASSERT_TRUE(other.Execute(QStringLiteral("DROP TABLE Extra")));
    ASSERT_TRUE(other.Execute(QStringLiteral("CREATE TABLE Extra (B TEXT (10), A LONG)")));

    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, all));
    // A new Open on `conn` must report both columns, B first, instead of the one-column layout
    // read earlier.
    ASSERT_EQ(rs.FieldCount(), 2);
    EXPECT_EQ(rs.FieldName(0), QStringLiteral("B"));
    addRow(rs, {{"A", 2}, {"B", QStringLiteral("two")}});
    // Both values are read back through the other connection, which shows each reached its named
    // column and not just a position.
    EXPECT_EQ(columnOf(other, all, QStringLiteral("B")), QStringList{QStringLiteral("two")});
    EXPECT_EQ(columnOf(other, all, QStringLiteral("A")), QStringList{QStringLiteral("2")});
}

TEST_F(RosterDbTest, NoTransactionStaysOpenBetweenSteps)
{
    // Three recordsets in states that could each hold a lock: a pending new row, a walk halfway
    // through an ordered result, a DISTINCT result, plus an edit in progress.
    db::Recordset pending, walking, distinct;
    ASSERT_TRUE(pending.Open(conn, kAll));
    addRow(pending, {{"ID", 1}, {"Datum", day(2008, 3, 31)}});
    addRow(pending, {{"ID", 2}, {"Datum", day(2008, 3, 31)}});
    ASSERT_TRUE(pending.AddNew());
    ASSERT_TRUE(pending.SetField("ID", 3)); // unsaved
    ASSERT_TRUE(walking.Open(conn, QStringLiteral("SELECT * FROM Dienstplan ORDER BY Datum")));
    ASSERT_TRUE(walking.MoveNext()); // halfway through
    ASSERT_TRUE(distinct.Open(conn, QStringLiteral("SELECT DISTINCT Datum FROM Dienstplan")));
    ASSERT_TRUE(walking.SetField("Crew", "ABC")); // an edit in progress

    RawHandle raw(path);
    // A zero busy timeout makes the exclusive lock fail at once if any reader or writer lock is
    // held, instead of waiting it out.
    sqlite3_busy_timeout(raw.db, 0);
    EXPECT_EQ(raw.exec("BEGIN EXCLUSIVE"), SQLITE_OK) << sqlite3_errmsg(raw.db);
    EXPECT_EQ(raw.exec("COMMIT"), SQLITE_OK);
}

TEST_F(RosterDbTest, SavesInATransactionReachOthersTogetherAtCommit)
{
    db::Connection other;
    ASSERT_TRUE(other.Open(path));
    // CommitTrans with no transaction open counts as success.
    EXPECT_TRUE(conn.CommitTrans()); // nothing open: nothing to do
    db::Recordset writer;
    ASSERT_TRUE(writer.Open(conn, kAll));
    ASSERT_TRUE(conn.BeginTrans());
    // A second BeginTrans while one is open fails, so transactions do not nest.
    EXPECT_FALSE(conn.BeginTrans()); // no nesting
    addRow(writer, {{"ID", 1}});
    addRow(writer, {{"ID", 2}});
    // Inside the transaction `conn` sees its own rows while the other connection sees none until
    // the commit.
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("1 2"));
    EXPECT_EQ(ids(other, kAll), QString());
    ASSERT_TRUE(conn.CommitTrans());
    EXPECT_EQ(ids(other, kAll), QStringLiteral("1 2"));

    // After the commit nothing holds the file.
    RawHandle raw(path);
    sqlite3_busy_timeout(raw.db, 0);
    EXPECT_EQ(raw.exec("BEGIN EXCLUSIVE"), SQLITE_OK) << sqlite3_errmsg(raw.db);
    EXPECT_EQ(raw.exec("COMMIT"), SQLITE_OK);
}

TEST_F(RosterDbTest, ALockedDatabaseIsReportedAndTheRowIsKept)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    RawHandle raw(path);
    // The raw handle holds an exclusive lock, so any write through the layer must hit a locked
    // database.
    ASSERT_EQ(raw.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("ID", 1));
    // The save fails on the lock, but the pending row is kept instead of dropped.
    EXPECT_FALSE(rs.Update());
    ASSERT_EQ(raw.exec("COMMIT"), SQLITE_OK);
    // The same pending row saves once the lock is gone, and exactly one row results.
    EXPECT_TRUE(rs.Update()); // still pending, saved now
    EXPECT_EQ(ids(conn, kAll), QStringLiteral("1"));
}

// ---- recordset kinds ---------------------------------------------------------------

TEST_F(RosterDbTest, ADistinctRowStandsForEveryEqualRow)
{
    // Rows 1 and 2 are equal in every selected column, row 3 differs in Dep, row 4 in [No] and row
    // 5 in Datum.
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (ID, Datum, [No], Dep) VALUES "
                                            "(1, #03-31-2008#, '123', 'TXL'), (2, #03-31-2008#, '123', 'TXL'), "
                                            "(3, #03-31-2008#, '123', 'PMI'), (4, #03-31-2008#, '456', 'TXL'), "
                                            "(5, #04-01-2008#, '123', 'TXL')")));
    db::Recordset crew;
    ASSERT_TRUE(crew.Open(conn, QStringLiteral("SELECT DISTINCT Datum, [No], DEP, CREW FROM Dienstplan WHERE "
                                               "Datum = #03-31-2008# and [No] = ?"),
                          {"123"}));
    // The filter keeps rows 1 to 3, which fold into two distinct rows, 123/TXL and 123/PMI; Crew
    // is null in all of them.
    EXPECT_EQ(crew.RecordCount(), 2);
    for (; !crew.Eof(); crew.MoveNext()) {
        ASSERT_TRUE(crew.SetField("Crew", "ABC"));
        ASSERT_TRUE(crew.Update());
    }
    // Updating a distinct row writes to every underlying row equal to it in the selected columns,
    // so 1, 2 and 3 get the crew and 4 and 5 stay null.
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Crew = 'ABC'")), QStringLiteral("1 2 3"));
    EXPECT_EQ(ids(conn, QStringLiteral("SELECT * FROM Dienstplan WHERE Crew IS NULL")), QStringLiteral("4 5"));
}

TEST_F(RosterDbTest, ComputedFieldsAreReadOnly)
{
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (ID, Dep, Dest) VALUES (1, 'TXL', 'PMI')")));
    db::Recordset rs;
    // Route is built with Jet's & from Dep and Dest, so it has no column to write back to.
    ASSERT_TRUE(rs.Open(conn, QStringLiteral("SELECT Dep & '-' & Dest AS Route, Crew FROM Dienstplan")));
    EXPECT_EQ(rs.Field("Route"), Variant("TXL-PMI"));
    // Setting the computed field fails, while the plain Crew column of the same recordset can
    // still be edited and saved.
    EXPECT_FALSE(rs.SetField("Route", "x"));
    ASSERT_TRUE(rs.SetField("Crew", "ABC"));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(columnOf(conn, kAll, QStringLiteral("Crew")), QStringList{"ABC"});
}

TEST_F(RosterDbTest, EofBofAndMovesAtTheEdges)
{
    db::Recordset closed;
    // A recordset that was never opened is at both Eof and Bof, counts 0 rows and refuses moves
    // and AddNew.
    EXPECT_TRUE(closed.Eof());
    EXPECT_TRUE(closed.Bof());
    EXPECT_EQ(closed.RecordCount(), 0);
    EXPECT_FALSE(closed.MoveFirst());
    EXPECT_FALSE(closed.AddNew());

    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, kAll));
    // An open but empty recordset is also at both edges, and its moves and SetField fail because
    // there is no current row.
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_FALSE(rs.MoveFirst());
    EXPECT_FALSE(rs.MoveLast());
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_FALSE(rs.SetField("ID", 1));

    addRow(rs, {{"ID", 1}});
    addRow(rs, {{"ID", 2}});
    // FieldIndex matches case-blind, FieldName gives the declared spelling back, and an unknown
    // name gives -1.
    const int id = rs.FieldIndex("id");
    ASSERT_EQ(rs.FieldName(id), QStringLiteral("ID"));
    EXPECT_EQ(rs.FieldIndex("NoSuchField"), -1);
    ASSERT_TRUE(rs.MoveFirst());
    EXPECT_EQ(rs.Field("ID"), Variant(1));
    EXPECT_EQ(rs.FieldAt(id), Variant(1));
    // Indexes outside 0 to FieldCount() - 1 read as null instead of failing.
    EXPECT_TRUE(rs.FieldAt(-1).isNull());
    EXPECT_TRUE(rs.FieldAt(rs.FieldCount()).isNull());
    ASSERT_TRUE(rs.MoveLast());
    EXPECT_EQ(rs.Field("ID"), Variant(2));
    EXPECT_EQ(rs.FieldAt(id), Variant(2));
    // Moving past the last row succeeds once and lands on Eof, where fields read as null and a
    // further MoveNext fails.
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.Bof());
    EXPECT_TRUE(rs.Field("ID").isNull());
    EXPECT_TRUE(rs.FieldAt(id).isNull());
    EXPECT_FALSE(rs.MoveNext());
    rs.Close();
    // Close returns the recordset to the closed state, at both Eof and Bof.
    EXPECT_TRUE(rs.Eof() && rs.Bof());
}

TEST_F(RosterDbTest, AStatementWithoutRowsRunsThroughOpen)
{
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO Dienstplan (ID) VALUES (1)")));
    db::Recordset rs;
    // Open runs a statement that yields no rows and succeeds, but leaves the recordset closed; the
    // empty table afterwards shows the delete ran.
    ASSERT_TRUE(rs.Open(conn, QStringLiteral("DELETE * FROM Dienstplan")));
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(ids(conn, kAll), QString());
}

// ---- the installed database ----------------------------------------------------------

TEST_F(RosterDbTest, DutyTimeTakesTimedRowsAndDaysOff)
{
    // The DUTYTIME table comes from the installed database, so this test first clears March 2008
    // of any rows it may hold.
    ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM DUTYTIME WHERE DATUM BETWEEN #03-01-2008# AND #03-31-2008# ")));
    db::Recordset target;
    ASSERT_TRUE(target.Open(conn, QStringLiteral("SELECT * FROM DUTYTIME ")));
    addRow(target, {{"Datum", day(2008, 3, 30)}, {"Duty", "SBY"}, {"DTBEG", at(22, 0)}, {"DTEND", at(6, 0)},
                    {"DT", Date(at(6, 0).serial + 1 - at(22, 0).serial)}, {"DTTRUE", true}, {"REMARKS", ""}});
    addRow(target, {{"Datum", day(2008, 3, 31)}, {"Duty", "OFF"}, {"REMARKS", ""}});
    // The current row is now the OFF row, which was given no DTTRUE, so it shows the table's
    // default false, and DTBEG, left unset, is null.
    EXPECT_EQ(target.Field("DTTRUE"), Variant(false)); // what the table gives a new row
    EXPECT_TRUE(target.Field("DTBEG").isNull());

    // Jet's True literal matches only the row stored with true, and the column name is matched
    // case-blind as "duty".
    EXPECT_EQ(columnOf(conn, QStringLiteral("SELECT * FROM DUTYTIME WHERE DTTRUE = True"), QStringLiteral("duty")),
              QStringList{"SBY"});
    db::Recordset back;
    ASSERT_TRUE(back.Open(conn, QStringLiteral("SELECT * FROM DUTYTIME WHERE DATUM = #03-30-2008#")));
    EXPECT_EQ(back.Field("DTTRUE"), Variant(true));
    EXPECT_DOUBLE_EQ(back.Field("DT").date().serial, 8.0 / 24);
    ASSERT_TRUE(conn.Execute(QStringLiteral("DELETE * FROM DUTYTIME WHERE DATUM BETWEEN #03-01-2008# AND #03-31-2008# ")));
    EXPECT_EQ(columnOf(conn, QStringLiteral("SELECT * FROM DUTYTIME"), QStringLiteral("Duty")), QStringList());
}

TEST_F(RosterDbTest, AirportDataIsLookedUpByCode)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.Open(conn, QStringLiteral("SELECT * FROM Airportdata")));
    // The installed Airportdata table takes a row keyed by its IATA code; the -1 in WT must read
    // back as -1.
    addRow(rs, {{"IATA", "PMI"}, {"ST", 0}, {"WT", -1}, {"Fahrzeit", 45}});
    db::Recordset airport;
    // The bound code "pmi" finds the "PMI" row, so the lookup by code is case-blind.
    ASSERT_TRUE(airport.Open(conn, QStringLiteral("SELECT * FROM Airportdata WHERE IATA = ?"), {"pmi"}));
    ASSERT_EQ(airport.RecordCount(), 1);
    EXPECT_EQ(airport.Field("Fahrzeit"), Variant(45));
    EXPECT_EQ(airport.Field("WT"), Variant(-1));
    ASSERT_TRUE(airport.SetField("Hotel", "Hotel Sol"));
    ASSERT_TRUE(airport.Update());
    EXPECT_EQ(columnOf(conn, QStringLiteral("SELECT * FROM Airportdata"), QStringLiteral("hotel")),
              QStringList{"Hotel Sol"});
}

TEST(BuiltDatabase, SqliteOpensItWithBothTables)
{
    // Checks the built database with the sqlite3 command-line tool, independent of the layer, and
    // skips when the tool is not on the path.
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty())
        GTEST_SKIP() << "sqlite3 is not installed";
    QProcess p;
    // -readonly keeps the query from changing the built file; QUILLFARE_PROGRAM_DIR points at the
    // directory the database was built into.
    p.start(sqlite, {QStringLiteral("-readonly"), QStringLiteral(QUILLFARE_PROGRAM_DIR "/Roster.mdb"),
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Names are sorted byte-wise, so Airportdata comes before DUTYTIME; mid(0, 2) takes only the
    // first two lines, ignoring any later tables and the empty piece after the final newline.
    EXPECT_EQ(p.readAllStandardOutput().split('\n').mid(0, 2), (QList<QByteArray>{"Airportdata", "DUTYTIME"}));
}
