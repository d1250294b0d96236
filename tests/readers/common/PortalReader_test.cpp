/*
 * Tests the portal reader frame through a made-up airline's rules. MadeUpRules reads a period year
 * from header lines and turns a ">D" or ">X" marker with two digits into a March date of that
 * year. It logs each cell its steps see as "dd:text" and appends every hook call to a list.
 * PortalFrame builds a three-day page, reads it through the harness with new rules each time and
 * returns the log. The tests cover how a walk ties cells to day columns by their left: values, the
 * WalkForm options, the order of day rows, hooks and passes with the progress texts, and the
 * refusal of pages that cannot be opened or name no period.
 */
#include "platform/basic/Basic.h"
#include "app/modStart.h"
#include "platform/db/Connection.h"
#include "readers/common/PortalReader.h"
#include "readers/common/RosterRow.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::readers;
using test::GridCell;
using test::RowLabel;

namespace {

// A made-up airline: a line holding "PERIOD <year>" names the period (of
// March); day headers are ">D" or ">X" and a two-digit day. Every cell of the
// day is logged; a cell "ROW <code>" starts a row and leaves it open; a cell
// "END" ends the line's steps.
class MadeUpRules final : public PortalRules {
public:
    QString AirlineCode() const override { return QStringLiteral("TYR"); }
    void HeaderLine(const QString& line) override
    {
        // "PERIOD " is seven characters, so at + 7 is the 1-based position of the year; four
        // characters that are not numeric leave the year as it was, and a later header overwrites
        // an earlier one.
        if (const int at = portal::Find(line, QStringLiteral("PERIOD ")))
            if (portal::Numeric(portal::Cut(line, at + 7, 4)))
                year = portal::Cut(line, at + 7, 4).toInt();
    }
    // The year stays 0 until a header supplies one, so a page without a PERIOD line has no period
    // and is refused.
    bool HasPeriod() const override { return year != 0; }
    QStringList DayMarkers() const override { return {QStringLiteral(">D"), QStringLiteral(">X")}; }
    std::optional<basic::Date> HeaderDate(const QString& line, int position) override
    {
        // position is where the two-character marker starts; for example, in "<DIV>D05</DIV>" the
        // marker ">D" stands at 5, so Cut(line, 7, 2) gives "05" and the date is 5 March.
        const QString day = portal::Cut(line, position + 2, 2);
        if (!portal::Numeric(day))
            return std::nullopt;
        return basic::DateSerial(year, 3, day.toInt());
    }
    WalkForm Walk() const override { return form; }
    // The steps run in order for each cell: "log" has no test and so sees every cell, "row" starts
    // a row on a "ROW " cell, and "end" stops the line's remaining steps, which is why "after end"
    // never logs.
    std::vector<LineStep> CellSteps(PortalImport& io) override
    {
        return {
            {"log", {}, [this, &io] {
                 log << basic::ToQDate(io.CurrentRosterDate).toString("dd") + ":" + io.cell().text().value_or("?");
                 return Flow::next();
             }},
            {"row", [&io] { return io.cell().first(4) == "ROW "; },
             [&io] {
                 io.NewRow(io.CurrentRosterDate);
                 // mid(4) drops "ROW ", so a "ROW OPEN" cell stores OPEN in Typeac.
                 io.Set("Typeac", basic::Variant(io.cell().text()->mid(4)));
                 return Flow::next();
             }},
            {"end", [&io] { return io.cell().text() == "END"; }, [] { return Flow::endLine(); }},
            {"after end", [&io] { return io.cell().text() == "END"; },
             [this] {
                 log << "never";
                 return Flow::next();
             }},
        };
    }
    // Counts the walks of the page: every walk passes its first line once.
    std::vector<LineStep> PreCellSteps(PortalImport& io) override
    {
        return {{"walks", [&io] { return io.Line == "<HTML>"; }, [this] {
                     ++walks;
                     return Flow::next();
                 }}};
    }
    // The hooks only record their calls, so a test can compare their order with the order the
    // frame uses.
    void BeforeDay(PortalImport& io) override { calls << "day " + basic::ToQDate(io.CurrentRosterDate).toString("dd"); }
    void AfterWalk(PortalImport&) override { calls << "walked"; }
    void PostPasses(PortalImport&) override { calls << "post passes"; }
    void OwnCrewPass(PortalImport&) override { calls << "crew"; }
    void AfterCrewPass(PortalImport&) override { calls << "after crew"; }

    int year = 0;
    WalkForm form;
    QStringList log;   // the cells each day's steps saw
    QStringList calls; // the hooks, in order
    int walks = 0;
};

QString dayHeader(int day, int left)
{
    // Headers are class S3 at top 40 with the text "D" and a two-digit day, so the ">D" marker
    // meets the tag's ">"; page() places days 1 to 3 at left 47, 90 and 133 (4 + 43 × day).
    return QStringLiteral("<DIV class=S3 style=\"position:absolute;top:40px;left:%1px;width:43px;\">D%2</DIV>")
        .arg(left)
        .arg(day, 2, 10, QLatin1Char('0'));
}

// A page of three days, 1 to 3 March 2013, with `grid` below the headers.
QByteArray page(const QStringList& grid)
{
    QStringList lines{"<HTML>", "<DIV class=S2 style=\"top:15px;\">PERIOD 2013</DIV>", RowLabel("Date", 40)};
    for (int d = 1; d <= 3; ++d)
        lines << dayHeader(d, 4 + 43 * d);
    lines << grid << "</HTML>";
    return lines.join('\n').toUtf8();
}

class PortalFrame : public test::PortalReaderHarness<MadeUpRules> {
protected:
    QStringList walk(const QStringList& grid, WalkForm form = {})
    {
        // Each call reads with new rules, so the year, the log and the walk count never carry over
        // from an earlier read.
        auto rules = std::make_unique<MadeUpRules>();
        rules->form = std::move(form);
        readWith(page(grid), std::move(rules));
        return reader->log;
    }
    void oldRow()
    {
        db::Connection c;
        ASSERT_TRUE(c.Open(env.programFile("Roster.mdb")));
        // The old row lets a test see whether the import replaces what the table held.
        ASSERT_TRUE(c.Execute("INSERT INTO Dienstplan (Typeac) VALUES ('OLD')"));
    }
};

struct WalkCase {
    const char* what;
    QStringList grid;
    QStringList cells; // "dd:text" for each cell the steps saw, day by day
};

} // namespace

TEST_F(PortalFrame, TheWalkTiesEachCellToTheDayOfItsColumn)
{
    // The log groups cells by day rather than in page order, because the page is walked once per
    // day and each walk logs only the cells of its own column, so "01:f" comes before "02:b";
    // cells d and e lie right of the last header at 133 and are logged for no day.
    const WalkCase cases[] = {
        {"a grid row's cells go to the days in order",
         {RowLabel("A", 60), GridCell("a", 47, 60), GridCell("b", 90, 60), GridCell("c", 133, 60)},
         {"01:a", "02:b", "03:c"}},
        {"a column value of 46 does not advance, 47 does",
         {RowLabel("A", 60), GridCell("a", 46, 60), GridCell("b", 47, 60), GridCell("c", 90, 60)},
         {"01:a", "01:b", "02:c"}},
        {"a wide cell is tested against the current day but does not advance",
         {RowLabel("A", 60), GridCell("a", 47, 60, 88), GridCell("b", 135, 60)},
         {"01:a", "01:b"}},
        {"a row start after an advance puts the cursor on the first day",
         {RowLabel("A", 60), GridCell("a", 47, 60), "<DIV class=S1 style=\"left:2px;width:43px;\">B</DIV>",
          GridCell("b", 47, 80)},
         {"01:a", "01:b"}},
        {"an indented line reads as the same line without its indent",
         {"   " + RowLabel("A", 60), "  " + GridCell("a", 47, 60), "    " + GridCell("b", 90, 60)},
         {"01:a", "02:b"}},
        {"a cell past the last column belongs to no day until the next row start",
         {RowLabel("A", 60), GridCell("a", 47, 60), GridCell("b", 90, 60), GridCell("c", 133, 60),
          GridCell("d", 176, 60), GridCell("e", 219, 60), RowLabel("B", 80), GridCell("f", 47, 80)},
         {"01:a", "01:f", "02:b", "03:c"}},
        {"a blank before the value 2 advances but starts no row",
         {RowLabel("A", 60), GridCell("x", 47, 60), RowLabel("B", 80),
          "<DIV class=S1 style=\"LEFT: 2px;width:43px;\">B</DIV>", GridCell("a", 47, 80)},
         {"01:x", "02:a"}},
        {"letters between left: and px move nothing",
         {RowLabel("A", 60), "<DIV class=S8 style=\"left:4x7px;width:43px;\">a</DIV>", GridCell("b", 47, 60)},
         {"01:a", "01:b"}},
        {"three PERSONAL lines: the walk reads on",
         {RowLabel("A", 60), "PERSONAL", "PERSONAL", "PERSONAL", GridCell("a", 47, 60)},
         {"01:a"}},
        {"the fourth PERSONAL line ends the walk, untested",
         {RowLabel("A", 60), "PERSONAL", "PERSONAL", "PERSONAL", GridCell("a PERSONAL", 47, 60), GridCell("b", 47, 60)},
         {}},
        {"an END cell ends its line's steps, not the walk",
         {RowLabel("A", 60), GridCell("END", 47, 60), GridCell("b", 90, 60)},
         {"01:END", "02:b"}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(walk(c.grid), c.cells);
    }
}

// Before the import's first cell line nothing moves the cursor; from there
// on every line of every day's walk does, also above the grid.
TEST_F(PortalFrame, TheColumnTrackingStartsAtTheImportsFirstCellLine)
{
    // A title line that advances the cursor stands before the first cell:
    // on the first day it does not count, so the cell is the 1st day's; on
    // the later days it does, so the cell is the 2nd day's.
    const QStringList grid{RowLabel("A", 50), "<DIV class=S3 style=\"left:90px;width:43px;\">title</DIV>",
                           GridCell("a", 47, 60)};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run); // a second import starts afresh
        EXPECT_EQ(walk(grid), (QStringList{"01:a", "02:a"}));
    }
}

TEST_F(PortalFrame, OtherWalkForms)
{
    {
        SCOPED_TRACE("every cell line advances");
        WalkForm form;
        form.advance = WalkForm::Advance::PerCell;
        // With advancing per cell, the left values 5 and 7 no longer matter: each cell line moves
        // on to the next day.
        EXPECT_EQ(walk({RowLabel("A", 60), GridCell("a", 5, 60), "<DIV class=S8 style=\"left:7px;\">b</DIV>"}, form),
                  (QStringList{"01:a", "02:b"}));
    }
    {
        SCOPED_TRACE("a cell line without a class is a day no step reads, or the previous cell's tag end is read");
        const QStringList grid{RowLabel("A", 60), GridCell("a", 5, 60), "<DIV STYLE=\"left:7px;\" S8>bb</DIV>",
                               GridCell("c", 9, 60)};
        WalkForm form;
        form.advance = WalkForm::Advance::PerCell;
        // The classless line still takes day 2 with its text unread; with classlessCellsEmpty that
        // day is skipped, yet c still lands on day 3.
        EXPECT_EQ(walk(grid, form), (QStringList{"01:a", "02:?", "03:c"}));
        form.classlessCellsEmpty = true;
        EXPECT_EQ(walk(grid, form), (QStringList{"01:a", "03:c"}));
    }
    {
        SCOPED_TRACE("the airline's own cell test, the page read to its end");
        WalkForm form;
        form.cellTest = [](const portal::SearchLine& line) { return line.contains("Duty"); };
        // Only lines holding Duty are cells here, so a is skipped; with endAtPersonal at 0, the
        // walk goes past four PERSONAL lines, a count that otherwise ends it.
        form.endAtPersonal = 0;
        EXPECT_EQ(walk({RowLabel("A", 60), GridCell("a", 47, 60), "PERSONAL", "PERSONAL", "PERSONAL", "PERSONAL",
                        RowLabel("B", 80), "<DIV class=S6 style=\"left:47px;width:43px;\">Duty</DIV>"},
                       form),
                  (QStringList{"01:Duty"}));
    }
    {
        SCOPED_TRACE("the airline's width marks and column bound");
        WalkForm form;
        // With advanceAt empty and advanceAbove at 56, the cells at 56 and 57 stay on day 1, and
        // only d at 100 reaches day 2.
        form.advanceAt = {};
        form.advanceAbove = 56;
        form.widthMarks = {"width:43px;"};
        EXPECT_EQ(walk({RowLabel("A", 60), GridCell("a", 56, 60), GridCell("b", 57, 60, 31), GridCell("c", 57, 60),
                        GridCell("d", 100, 60)},
                       form),
                  (QStringList{"01:a", "01:b", "01:c", "02:d"}));
    }
    {
        SCOPED_TRACE("a hint makes a cell line of a line without a cell class");
        WalkForm form;
        // S4 is not a cell class, but the hint makes the (320) line a cell of day 1.
        form.cellHints = {">(320"};
        EXPECT_EQ(walk({RowLabel("A", 60), "<DIV class=S4 style=\"left:47px;width:43px;\">(320)</DIV>"}, form),
                  (QStringList{"01:(320)"}));
    }
}

TEST_F(PortalFrame, DayRowsThenEveryCalendarDayOnceThenThePasses)
{
    oldRow();
    const QStringList lines{
        "<HTML>",
        "<DIV style=\"top:15px;\">PERIOD 2012</DIV>",
        "<DIV style=\"top:15px;\">PERIOD 2013</DIV>", // the last header wins
        "<DIV>D05</DIV> <DIV>X03</DIV> <DIV>D06</DIV>", // marker order; the first hit of each
        "<DIV>D05</DIV>",                               // a date twice: one walk
        "<DIV>DXY</DIV>",                               // no date: no row
        "<DIV>D08</DIV>",
        RowLabel("A", 60),
        GridCell("ROW OPEN", 47, 60), // left open: saved when the walk ends
    };
    writePage(lines.join('\n').toUtf8());
    // The German short-date locale gives the progress text its day.month.year date, as in
    // 08.03.2013.
    basic::setShortDateLocale(QLocale("de_DE"));
    MadeUpRules rules;
    ASSERT_EQ(RunPortalImport(rules), ImportOutcome::Imported);

    QStringList rows;
    for (const auto& r : test::dienstplanRows())
        rows << r[0] + " " + r[1];
    // Day rows follow page order, one per header hit, so 05 appears twice; the row the ROW OPEN
    // cell opened follows them, and OLD is gone, so the import replaced the table.
    EXPECT_EQ(rows, (QStringList{"2013-03-05 -", "2013-03-03 -", "2013-03-05 -", "2013-03-08 -", "2013-03-03 OPEN"}));
    // Every calendar day from the first to the last header date gets BeforeDay and AfterWalk,
    // including 04, 06 and 07, which have no day row; the three passes follow once, after all the
    // days.
    EXPECT_EQ(rules.calls, (QStringList{"day 03", "walked", "day 04", "walked", "day 05", "walked", "day 06", "walked",
                                        "day 07", "walked", "day 08", "walked", "post passes", "crew", "after crew"}));
    // Only a day with a day row has a column: the days between get their
    // hooks, but the page is walked for 03, 05 and 08 alone.
    EXPECT_EQ(rules.walks, 3);

    EXPECT_TRUE(ui.progress().visible) << "the export takes the progress window over";
    EXPECT_EQ(ui.progress().value, 0);
    const std::vector<QString>& texts = ui.progress().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Dienstplan wird gelesen ....."), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Daten werden gelesen für den 08.03.2013"), texts.end());
    // At the end the progress text is empty, the page file has been removed and the user was asked
    // nothing.
    EXPECT_EQ(ui.progress().text, "");
    EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    EXPECT_TRUE(ui.asked().empty());
    basic::resetShortDateLocale();
}

TEST(PortalFrameRefusal, APageThatCannotBeReadOrNamesNoPeriodIsReportedAndChangesNothing)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> page;
        const char* message;
    } cases[] = {
        {"no page", std::nullopt, "die Seite ließ sich nicht öffnen"},
        {"an empty page", QByteArray(), "keinen Dienstplanzeitraum"},
        {"a page of another layout", "<TABLE><TR><TD>D05</TD><TD>FRA</TD></TR></TABLE>", "keinen Dienstplanzeitraum"},
    };
    // A page of another layout holds no PERIOD line, so HasPeriod stays false and the page is
    // refused like an empty one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own environment with one OLD row and an old Dienstplan.txt, so the
        // checks below see only what the refused import did.
        test::TestEnvironment env;
        ASSERT_TRUE(env.installDatabase());
        ASSERT_TRUE(modStart::CreateDienstplanTable());
        {
            db::Connection conn;
            ASSERT_TRUE(conn.Open(env.programFile("Roster.mdb")));
            ASSERT_TRUE(conn.Execute("INSERT INTO Dienstplan (Typeac) VALUES ('OLD')"));
        }
        test::writeFile(env.programFile("Dienstplan.txt"), "old text");
        if (c.page)
            test::writeFile(env.programFile("Dienstplan.htm"), *c.page);
        test::ScriptedUserInterface script;
        script.expectMessage(QString::fromUtf8(c.message));
        MadeUpRules rules;
        EXPECT_NE(RunPortalImport(rules), ImportOutcome::Imported);
        // The script was told to expect this message, and no pending answers afterwards shows the
        // message was shown.
        EXPECT_EQ(script.pendingAnswers(), 0u);
        ASSERT_FALSE(script.asked().empty());
        EXPECT_EQ(script.asked().back().icon(), mb::vbCritical);
        const test::Rows rows = test::dienstplanRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][1], "OLD") << "the table is untouched";
        EXPECT_TRUE(rules.log.isEmpty());
        EXPECT_FALSE(script.progress().visible);
        // A refused page leaves the table as it was and logs no cell, yet both the page and
        // Dienstplan.txt are removed.
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.txt")));
    }
}
