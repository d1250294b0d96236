// Roster.mdb replaced by another program between two imports while the
// program runs (a user restoring a backup): renamed over, or copied over in
// place, with and without the main window's connection open. The imports
// run in a child process (ImportChild.cpp); once it has ended, with every
// last close of the file, the sqlite3 shell reads what the file holds.
#include "platform/db/JetSql.h"
#include "readers/common/RosterRow.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace quillfare;

namespace {

struct Replacement {
    const char* import; // "rows": reads the table and adds rows; "roster": a real import of a roster
    const char* how;    // "rename": renamed over; "copy": copied over in place
    const char* main;   // "with-main": the main window's connection is open all along
};

void PrintTo(const Replacement& r, std::ostream* os)
{
    *os << r.import << ' ' << r.how << ' ' << r.main;
}

std::string caseName(const ::testing::TestParamInfo<Replacement>& info)
{
    std::string name = std::string(info.param.import) + "_" + info.param.how + "_" + info.param.main;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

class ReplacedDatabase : public ::testing::TestWithParam<Replacement> {
protected:
    void SetUp() override
    {
        sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (sqlite.isEmpty())
            GTEST_SKIP() << "sqlite3 is not installed";
    }

    // What the sqlite3 shell prints for `sql` on `file` (its errors too).
    QString shell(const QString& file, const QString& sql)
    {
        QProcess p;
        p.start(sqlite, {file, sql});
        EXPECT_TRUE(p.waitForFinished(10000));
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    }

    QString sqlite;
};

} // namespace

// The next import reads and extends the replacement, and once the program
// has ended the file holds the replacement and that import, nothing of the
// old file.
TEST_P(ReplacedDatabase, TheNextImportWorksOnTheReplacementAndTheFileKeepsIt)
{
    const Replacement& c = GetParam();
    test::TestEnvironment env;
    ASSERT_TRUE(env.installDatabase());
    const QString roster = env.programFile(QStringLiteral("Roster.mdb"));
    const QString backup = env.programFile(QStringLiteral("Backup.mdb"));
    ASSERT_TRUE(QFile::copy(roster, backup));
    const QString create = db::TranslateJetSql(roster::CreateTableSql()).value().sql;
    // Each file tells itself apart by its hotel; the backup holds a row.
    ASSERT_EQ(shell(roster, create + QStringLiteral("; INSERT INTO Airportdata (IATA, Hotel) VALUES ('INN', 'old');")),
              QString());
    ASSERT_EQ(shell(backup, create + QStringLiteral("; INSERT INTO Dienstplan (Typeac) VALUES ('new');"
                                                    " INSERT INTO Airportdata (IATA, Hotel) VALUES ('INN', 'new');")),
              QString());

    QProcess child;
    QStringList args{QString::fromLatin1(c.import), QString::fromLatin1(c.how), QString::fromLatin1(c.main)};
    if (std::string(c.import) == "roster")
        args << test::fixture(QStringLiteral("tyr/roster.txt"));
    child.start(QStringLiteral(QUILLFARE_IMPORT_CHILD), args);
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString said = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    EXPECT_EQ(shell(roster, QStringLiteral("SELECT Hotel FROM Airportdata")), QStringLiteral("new\n"));
    if (std::string(c.import) == "rows") {
        EXPECT_EQ(shell(roster, QStringLiteral("SELECT Typeac FROM Dienstplan")),
                  QStringLiteral("new\nsecond import\n"));
    } else {
        // Only the roster's rows: the import emptied the table first.
        EXPECT_EQ(shell(roster, QStringLiteral("SELECT count(*) FROM Dienstplan")), said);
        EXPECT_EQ(shell(roster, QStringLiteral("SELECT count(*) FROM Dienstplan WHERE Typeac IN ('old', 'new')")),
                  QStringLiteral("0\n"));
    }
    EXPECT_EQ(shell(roster, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok\n"));
}

INSTANTIATE_TEST_SUITE_P(, ReplacedDatabase,
                         ::testing::Values(Replacement{"rows", "rename", "with-main"},
                                           Replacement{"rows", "rename", "without-main"},
                                           Replacement{"rows", "copy", "with-main"},
                                           Replacement{"rows", "copy", "without-main"},
                                           Replacement{"roster", "rename", "with-main"},
                                           Replacement{"roster", "copy", "with-main"}),
                         caseName);
