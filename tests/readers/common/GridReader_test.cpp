#include "app/modStart.h"
#include "platform/basic/Basic.h"
#include "platform/db/Connection.h"
#include "platform/dialogs/FormNames.h"
#include "platform/files/ProgramFolder.h"
#include "readers/common/GridReader.h"
#include "readers/common/GridText.h"
#include "shared/AirlineTable.h"
#include "support/MinimalPdf.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace quillfare;
using namespace quillfare::readers;

namespace {

// A made-up airline: "ROW <code>" opens a row with that code and leaves it
// open; "ITEM" takes the line as an item; "JUMP" jumps over the logging step
// to "last"; "END" ends the line; "FAIL" runs a handler that raises a Basic
// error; "REPLACE" renames the file Roster.mdb.new over Roster.mdb at the
// event loop's next turn; "STOP" ends the text. Every line that reaches them
// is logged by "log" and "last", and by "taken" when a step took it as an
// item.
class TestRules final : public GridRules {
public:
    QString AirlineCode() const override { return QStringLiteral("TYR"); }
    std::vector<LineStep> Steps(GridImport& io) override
    {
        const QString& L = io.RosterLine;
        return {
            SkipRuleStep(io),
            {"row", [&] { return grid::StartsWith(L, "ROW "); },
             [&] {
                 io.NewRow();
                 io.Set("Typeac", basic::Variant(grid::From(L, 5)));
                 return Flow::next();
             }},
            {"item", [&] { return L == "ITEM"; },
             [&] {
                 io.LineTakenAsItem = true;
                 return Flow::next();
             }},
            {"fail", [&] { return L == "FAIL"; },
             [&] {
                 basic::Mid(L, 0); // raises: the rest of this handler is skipped
                 log << "never";
                 return Flow::next();
             }},
            {"slow", [&] { return L == "SLOW"; },
             [&] {
                 // Long enough for the event loop to get a turn before the
                 // next line; what runs then writes through a connection of
                 // its own.
                 QThread::msleep(60);
                 QTimer::singleShot(0, [this] { writeFromEventLoop(); });
                 return Flow::endLine();
             }},
            {"replace", [&] { return L == "REPLACE"; },
             [&] {
                 // Another program renames a file over Roster.mdb at the
                 // event loop's next turn.
                 QThread::msleep(60);
                 QTimer::singleShot(0, [] {
                     const QByteArray path = QFile::encodeName(files::ProgramFile(QStringLiteral("Roster.mdb")));
                     std::rename((path + ".new").constData(), path.constData());
                 });
                 return Flow::endLine();
             }},
            {"jump", [&] { return L == "JUMP"; }, [] { return Flow::jump("last"); }},
            {"end", [&] { return L == "END"; }, [] { return Flow::endLine(); }},
            {"stop", [&] { return L == "STOP"; }, [] { return Flow::endText(); }},
            {"log", {}, [&] {
                 log << "log:" + L;
                 return Flow::next();
             }},
            {"last", {}, [&] {
                 log << "last:" + L + "@" + QString::number(io.LineNumberAfterRead);
                 return Flow::next();
             }},
            {"taken", [&] { return io.LineTakenAsItem; }, [&] {
                 log << "taken:" + L;
                 return Flow::next();
             }},
        };
    }
    void AtEnd(GridImport&) override { log << "at end"; }
    // What the passes see: the rows the table holds when they begin.
    void PostPasses(GridImport& io) override
    {
        db::Recordset rows;
        (void)rows.Open(io.ReaderConnection, QStringLiteral("SELECT Typeac FROM Dienstplan"));
        QStringList codes;
        for (; !rows.Eof(); rows.MoveNext())
            codes << rows.Field(QStringLiteral("Typeac")).text();
        log << "passes:" + codes.join(',');
    }

    void writeFromEventLoop()
    {
        db::Connection other;
        const db::Status s = other.Open(files::ProgramFile(QStringLiteral("Roster.mdb")));
        const db::Status w = s ? other.Execute(QStringLiteral("INSERT INTO Dienstplan (Typeac) VALUES ('LOOP')")) : s;
        log << (w ? QStringLiteral("loop wrote") : QStringLiteral("loop failed: ") + w.error());
    }

    QStringList log;
};

class GridReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.installDatabase());
        ASSERT_TRUE(modStart::CreateDienstplanTable());
    }

    void writeText(const QByteArray& text)
    {
        QFile f(env.programFile("Dienstplan.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void oldRow()
    {
        db::Connection c;
        ASSERT_TRUE(c.Open(env.programFile("Roster.mdb")));
        ASSERT_TRUE(c.Execute("INSERT INTO Dienstplan (Typeac) VALUES ('OLD')"));
    }
    bool workFilesGone() const
    {
        return !QFileInfo::exists(env.programFile("Dienstplan.pdf")) &&
               !QFileInfo::exists(env.programFile("Dienstplan.txt"));
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface ui;
};

} // namespace

TEST_F(GridReaderTest, LinesRunThroughTheStepsWithSkipsJumpsAndEnds)
{
    oldRow();
    writeText("ROW A\n"
              "7   \n"       // one visible character in columns 1-4: skipped
              "LCK 12\n"     // skipped
              "JUMP\n"
              "END\n"
              "FAIL\n"
              "H   Hotel\n"  // skipped as well
              "ROW B\n");    // left open when the text ends
    TestRules rules;
    ASSERT_EQ(ReadConvertedRoster(rules), ImportOutcome::Imported);

    EXPECT_EQ(rules.log, (QStringList{"log:ROW A", "last:ROW A@2", "last:JUMP@5", "log:FAIL", "last:FAIL@7",
                                      "log:ROW B", "last:ROW B@9", "at end", "passes:A,B"}));
    // The old rows are gone; the row still open at the end was saved.
    const test::Rows rows = test::dienstplanRows();
    ASSERT_EQ(rows.size(), 2u) << test::formatRows(rows).toStdString();
    EXPECT_EQ(rows[0][1], "A");
    EXPECT_EQ(rows[1][1], "B");

    // Progress: the maximum is the line number after the last line; while
    // line n is read the bar shows n - 1; it ends at 0.
    EXPECT_EQ(ui.progress().maximum, 9);
    EXPECT_EQ(ui.progress().highestValue, 7);
    EXPECT_EQ(ui.progress().value, 0);
    EXPECT_EQ(ui.progress().airline, "TYR");
    ASSERT_FALSE(ui.progress().texts.empty());
    EXPECT_EQ(ui.progress().texts.front(), "Dienstplan wird gelesen .....");
    EXPECT_EQ(ui.progress().text, "");

    EXPECT_TRUE(workFilesGone());
    EXPECT_TRUE(ui.asked().empty());
}

// A marker that ends the text: its line runs up to the step that ends it,
// later lines are not read, and what stands open is still saved.
TEST_F(GridReaderTest, AStepThatEndsTheTextLeavesTheRestUnread)
{
    writeText("ROW A\n"
              "STOP\n"
              "ROW B\n"
              "END\n");
    TestRules rules;
    ASSERT_EQ(ReadConvertedRoster(rules), ImportOutcome::Imported);
    EXPECT_EQ(rules.log, (QStringList{"log:ROW A", "last:ROW A@2", "at end", "passes:A"}));
    EXPECT_TRUE(workFilesGone());
}

// A printout read once per block: each pass starts at the first line, a
// step ending the text ends only its own pass, the bar runs on over all of
// them, and the text may stay for the next import's dispatch.
TEST_F(GridReaderTest, SeveralPassesEachReadTheTextFromItsFirstLine)
{
    class PassRules final : public GridRules {
    public:
        QString AirlineCode() const override { return QStringLiteral("TYR"); }
        int Passes() const override { return 3; }
        bool KeepsText() const override { return true; }
        std::vector<LineStep> Steps(GridImport& io) override { return PassSteps(io, 0); }
        std::vector<LineStep> PassSteps(GridImport& io, int pass) override
        {
            return {
                {"stop", [&io, pass] { return pass == 1 && io.RosterLine == "B"; }, [] { return Flow::endText(); }},
                {"log", {}, [this, &io, pass] {
                     log << QString::number(pass) + ":" + io.RosterLine + "@" + QString::number(io.LineNumberAfterRead);
                     return Flow::next();
                 }},
            };
        }
        QStringList log;
    };
    writeText("A\nB\nC\n");
    QFile pdf(env.programFile("Dienstplan.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    PassRules rules;
    ASSERT_EQ(ReadConvertedRoster(rules), ImportOutcome::Imported);
    EXPECT_EQ(rules.log, (QStringList{"0:A@2", "0:B@3", "0:C@4", "1:A@2", "2:A@2", "2:B@3", "2:C@4"}));
    EXPECT_EQ(ui.progress().maximum, 12);
    EXPECT_EQ(ui.progress().highestValue, 7);
    EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.pdf")));
    EXPECT_TRUE(QFileInfo::exists(env.programFile("Dienstplan.txt")));
}

TEST_F(GridReaderTest, ALineTakenAsAnItemIsMarkedForThatLineOnly)
{
    writeText("ITEM\n"
              "ROW A\n"
              "ITEM\n"
              "ROW B\n");
    TestRules rules;
    ASSERT_EQ(ReadConvertedRoster(rules), ImportOutcome::Imported);
    EXPECT_EQ(rules.log.filter("taken:"), (QStringList{"taken:ITEM", "taken:ITEM"}));
}

// The reader groups its saves into transactions, but never keeps one open
// while the event loop runs: whatever runs then can still write.
TEST_F(GridReaderTest, TheEventLoopGetsItsTurnWithNoTransactionOpen)
{
    writeText("ROW A\n"
              "ROW B\n" // saves A: the transaction holds the write lock
              "SLOW\n"
              "ROW C\n");
    TestRules rules;
    ASSERT_EQ(ReadConvertedRoster(rules), ImportOutcome::Imported);

    EXPECT_TRUE(rules.log.contains("loop wrote")) << rules.log.join(" | ").toStdString();
    QStringList types;
    for (const auto& row : test::dienstplanRows())
        types << row[1];
    types.sort();
    EXPECT_EQ(types, (QStringList{"A", "B", "C", "LOOP"}));
}

// A file renamed over Roster.mdb while the reader runs: the import stops and
// tells the user, and the file now in place keeps what it held, for no
// export to read it as this roster.
TEST_F(GridReaderTest, ADatabaseReplacedWhileTheReaderRunsStopsTheImportWithAMessage)
{
    const QString path = env.programFile("Roster.mdb");
    ASSERT_TRUE(QFile::copy(path, path + ".new"));
    {
        db::Connection c;
        ASSERT_TRUE(c.Open(path + ".new"));
        ASSERT_TRUE(c.Execute("INSERT INTO Dienstplan (Typeac) VALUES ('NEW')"));
    }
    oldRow();
    writeText("ROW A\n"
              "REPLACE\n"
              "ROW B\n");
    ui.expectMessage("Roster.mdb");
    TestRules rules;
    EXPECT_EQ(ReadConvertedRoster(rules), ImportOutcome::DatabaseReplaced);

    const test::Rows rows = test::dienstplanRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "NEW");
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_FALSE(ui.progress().visible);
    EXPECT_TRUE(workFilesGone());
}

TEST_F(GridReaderTest, AnEmptyTextEmptiesTheTableAndIsStillAnImport)
{
    // Imported: the reader procedure goes on to its export, which reports
    // that there is nothing to export.
    oldRow();
    writeText("");
    TestRules rules;
    EXPECT_EQ(ReadConvertedRoster(rules), ImportOutcome::Imported);
    EXPECT_TRUE(test::dienstplanRows().empty());
}

TEST_F(GridReaderTest, TheProgressWindowStaysOpenForTheExport)
{
    writeText("ROW A\n");
    TestRules rules;
    EXPECT_EQ(ReadConvertedRoster(rules), ImportOutcome::Imported);
    EXPECT_EQ(test::dienstplanRows().size(), 1u);
    EXPECT_TRUE(ui.progress().visible);
}

TEST_F(GridReaderTest, TheWholeFrameReadsTheRosterPdfColumnExact)
{
    test::writeFile(env.programFile("Dienstplan.pdf"), test::monospacedPdf({"ROW    spaced   text"}));
    ui.answerForm(forms::frmPause, 0);
    TestRules rules;
    ASSERT_EQ(RunGridImport(rules), ImportOutcome::Imported);
    const test::Rows rows = test::dienstplanRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "\"   spaced   text\""); // the blank runs of the page kept
    EXPECT_TRUE(workFilesGone());
}

TEST_F(GridReaderTest, AnUnreadablePdfIsReportedAndKeepsTheTable)
{
    oldRow();
    for (const test::BrokenPdf& pdf : test::brokenPdfs()) {
        SCOPED_TRACE(pdf.what);
        test::writeFile(env.programFile("Dienstplan.pdf"), pdf.bytes);
        writeText("ROW STALE\n"); // an old text must not be read instead
        ui.answerForm(forms::frmPause, 0);
        ui.expectMessage("PDF");
        TestRules rules;
        EXPECT_EQ(RunGridImport(rules), ImportOutcome::ConversionFailed);

        const test::Rows rows = test::dienstplanRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][1], "OLD");
        EXPECT_TRUE(rules.log.isEmpty());
        EXPECT_TRUE(workFilesGone());
        EXPECT_FALSE(ui.progress().visible);
        EXPECT_EQ(ui.pendingAnswers(), 0u);
    }
}

TEST(GridReaderSkipRule, OneVisibleCharacterOrLck)
{
    const std::pair<const char*, bool> cases[] = {
        {"7", true},       {"  7 Hotel", true}, {"H   Hotel", true}, {"LCK", true},
        {"", false},       {"    ", false},      {"12", false},       {"Mon01", false},
        {"X   ", true},    {"lck", false},
    };
    for (const auto& [line, skipped] : cases)
        EXPECT_EQ(IsSkippedLine(QString::fromLatin1(line)), skipped) << line;
}

TEST(GridReaderLineCount, StopsAtTheSixteenBitLimit)
{
    EXPECT_EQ(NextLineCount(0), 1);
    EXPECT_EQ(NextLineCount(32766), 32767);
    EXPECT_EQ(NextLineCount(32767), 32767);
}
