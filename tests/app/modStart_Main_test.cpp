/*
 * Tests modStart::Main, the program start. Without the database, Main shows one message and then
 * the main window. With the database, the first start creates the Dienstplan table and later
 * starts keep its rows. When the instance check reports another running copy, Main does nothing.
 * The last test launches the built program twice as real processes to check that a second start
 * hands over to the first. A scoped message handler collects warnings, so a start that tried a
 * failing CREATE would show up. TearDown resets the instance check because it is process-wide.
 */
#include "app/modStart.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>

using namespace quillfare;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Returns the number of rows in Dienstplan, or -1 when the database or the table cannot be opened,
// so a test can tell a missing table from an empty one.
int dienstplanRows(const QString& database)
{
    db::Connection conn;
    if (!conn.Open(database))
        return -1;
    db::Recordset rs;
    if (!rs.Open(conn, s("SELECT * FROM Dienstplan")))
        return -1;
    return int(rs.RecordCount());
}

// The warnings written while it lives.
class LoggedWarnings {
public:
    // Installs its own handler for as long as the object lives and restores the previous one when
    // it is destroyed.
    LoggedWarnings() { previous_ = qInstallMessageHandler(&LoggedWarnings::handle); }
    ~LoggedWarnings() { qInstallMessageHandler(previous_); }
    // Returns the lines collected so far and empties the list, so each check sees only the
    // messages since the last take.
    QStringList take() { return std::exchange(lines(), {}); }

private:
    // The list is a function-local static because the handler is a plain function with no object
    // to write into.
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Debug and info messages are dropped; warnings, criticals and fatals are kept with their
        // category in front.
        if (type != QtDebugMsg && type != QtInfoMsg)
            lines() << QString::fromLatin1(context.category) + QStringLiteral(": ") + text;
    }
    QtMessageHandler previous_ = nullptr;
};

class MainTest : public ::testing::Test {
protected:
    // The instance check is process-wide, so resetting it keeps the override of one test out of
    // the next.
    void TearDown() override { modStart::setInstanceCheck({}); }

    QString database() const { return env.programFile(s("Roster.mdb")); }

    test::TestEnvironment env;
    test::ScriptedUserInterface ui;
};

TEST_F(MainTest, WithoutTheDatabaseSaysSoOnceThenShowsTheMainWindow)
{
    ui.expectMessage(s("Database not found!"));
    modStart::Main();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, s("Database not found!"));
    EXPECT_EQ(ui.asked()[0].title, s("Quillfare"));
    // A single OK button: the message asks no question before the main window appears.
    EXPECT_EQ(ui.asked()[0].buttons, mb::vbOKOnly);
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmMDI});
    EXPECT_FALSE(QFileInfo::exists(database()));
}

TEST_F(MainTest, CreatesTheRosterTableOnceAndKeepsItsRows)
{
    ASSERT_TRUE(env.installDatabase());
    LoggedWarnings log;
    modStart::Main();
    EXPECT_TRUE(ui.asked().empty());
    // 0 and not -1: the table now exists and is empty.
    EXPECT_EQ(dienstplanRows(database()), 0);
    EXPECT_EQ(log.take(), QStringList()) << "the first start creates the table without a fault";

    {
        db::Connection conn;
        ASSERT_TRUE(conn.Open(database()));
        // A row added between the two starts shows whether the second start drops or recreates the
        // table.
        ASSERT_TRUE(conn.Execute(s("INSERT INTO Dienstplan (Typeac) VALUES ('SBY')")));
    }
    modStart::Main();
    EXPECT_EQ(log.take(), QStringList()) << "a later start finds the table and tries no CREATE";
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(dienstplanRows(database()), 1);
    EXPECT_EQ(ui.shownForms(), (std::vector<QString>{forms::frmMDI, forms::frmMDI}));
}

TEST_F(MainTest, WhileAnotherInstanceRunsNothingHappensHere)
{
    ASSERT_TRUE(env.installDatabase());
    int asked = 0;
    // The check reports another running instance, so Main must stop before it asks, shows or
    // creates anything.
    modStart::setInstanceCheck([&] {
        ++asked;
        return true;
    });
    modStart::Main();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_TRUE(ui.shownForms().empty());
    EXPECT_EQ(dienstplanRows(database()), -1) << "no table was created";
}

// Two real starts of the program: the second finds the first, asks it to come
// forward and ends by itself; the first keeps running.
TEST_F(MainTest, ASecondProcessHandsOverToTheFirstAndEnds)
{
    // The program's folder comes from the QUILLFARE_PROGRAM_DIR compile definition; the test stops
    // early if no executable is there.
    const QString program = QDir(s(QUILLFARE_PROGRAM_DIR)).filePath(s("quillfare"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    ASSERT_TRUE(env.installDatabase());
    // The options are saved before either process starts, so both processes read the same stored
    // values.
    for (const auto& [key, value] : {std::pair{"txttlc.Text", "ABC"}, {"txtname.Text", "Anna"},
                                     {"txtsurname.Text", "Berger"}, {"Combo1.text", "TYR"}})
        ASSERT_TRUE(registry::SaveSetting(s("Dodazed"), s("Optionen"), s(key), s(value)));

    // The instance socket lives in the temporary folder: a private one keeps
    // these processes apart from any other running copy.
    const QString tmp = QDir(env.root()).filePath(s("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(s("TMPDIR"), tmp);
    environment.insert(s("QT_QPA_PLATFORM"), s("offscreen"));
    // The socket's name is built from the private temporary folder and the user id; its appearance
    // is the sign that the first process is listening.
    const QString socket = QDir(tmp).filePath(s("quillfare-%1").arg(getuid()));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    QDeadlineTimer deadline(20000);
    // waitForFinished(20) acts as a short wait that also notices the first process ending early;
    // the loop stops at the socket, a dead process or after 20 seconds.
    while (!QFileInfo::exists(socket) && first.state() == QProcess::Running && !deadline.hasExpired())
        first.waitForFinished(20);
    ASSERT_TRUE(QFileInfo::exists(socket)) << "the first start never listened";

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {});
    // The second process must end by itself, normally and with code 0, while the first keeps
    // running.
    EXPECT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first instance would otherwise keep running after the test, so it is killed and waited
    // for.
    first.kill();
    first.waitForFinished(10000);
}

} // namespace
