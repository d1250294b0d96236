// The European Air Transport page as a whole: its period header, its day
// headers, how the walk finds a day's column, and pages it cannot make a
// roster of.
#include "airlines/bcs/BcsHarness.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ExportWorld.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;
using namespace quillfare::test;

namespace {

// Adds nothing to BcsReaderTest; the tests below build pages with its page() and read them with
// items() or readWith().
class BcsWalk : public BcsReaderTest {};

} // namespace

// Each case moves only the left edge of the first column's cell, so the expected rows differ only
// in the VT row's date: 2013-03-02 when the walk advances to the second column, 2013-03-01 when it
// stays in the first.
TEST_F(BcsWalk, TheColumnAdvancesOnlyRightOf47)
{
    const struct {
        int firstLeft;
        const char* rows;
    } cases[] = {
        {48, "2013-03-01 | OFF | - | - | \"\" | \"\" | 00:00 | 00:00 | -\n"
             "2013-03-02 | VT  | - | - | -    | -    | 00:00 | 00:00 | -"},
        // A cell at 47 or at a label's 39 px leaves the walk in the first
        // column: the next column's cell is read as the first day's.
        {47, "2013-03-01 | OFF | - | - | \"\" | \"\" | 00:00 | 00:00 | -\n"
             "2013-03-01 | VT  | - | - | -    | -    | 00:00 | 00:00 | -"},
        {39, "2013-03-01 | OFF | - | - | \"\" | \"\" | 00:00 | 00:00 | -\n"
             "2013-03-01 | VT  | - | - | -    | -    | 00:00 | 00:00 | -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLeft);
        PortalPage p = page({{"OFF"}, {"VT"}});
        // Set after page() and before bytes(), so the rendered markup carries the tested position.
        p.firstLeft = c.firstLeft;
        EXPECT_ROWS(items(p.bytes()), parseRows(c.rows));
    }
}

// One column holding OFF and SID: a label that starts a row splits them into two rows, one that
// does not leaves a single row. Upper case, a blank after the colon and 27 px still start a row;
// 10 px and 2 px do not.
TEST_F(BcsWalk, ARowStartsAtItsLabelOnly)
{
    const struct {
        const char* label; // in place of the row labels' "left:15px;"
        bool rowStart;
    } cases[] = {
        {"left:15px;", true}, {"LEFT: 15px;", true}, {"left: 15px;", true}, {"left:27px;", true},
        {"left:10px;", false}, {"left:2px;", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QString text = page({{"OFF", "SID"}}).text();
        // QString::replace changes every occurrence, so all row labels of the page take the tested
        // style.
        text.replace("left:15px;", QString::fromLatin1(c.label));
        const Rows rows = items(text.toUtf8());
        EXPECT_EQ(rows.size(), c.rowStart ? 2u : 1u) << formatRows(rows).toStdString();
    }
}

TEST_F(BcsWalk, DayHeadersAndThePeriod)
{
    {
        SCOPED_TRACE("a roster into January: its January days lie in the next year");
        // The period begins on 31 December, so the second column's header is a January day and is
        // dated 2013-01-01.
        PortalPage p = PortalPage::fromColumns(QDate(2012, 12, 31), {{"OFF"}, {"VT"}});
        p.firstLeft = 48;
        // Read this way, the rows begin with one all-Null row per day header, ahead of the item
        // rows.
        EXPECT_ROWS(readWith(p.bytes(), std::make_unique<airlines::bcs::BcsReader>()),
                    parseRows("2012-12-31 | -   | - | - | -  | -  | -     | -     | -\n"
                              "2013-01-01 | -   | - | - | -  | -  | -     | -     | -\n"
                              "2012-12-31 | OFF | - | - | \"\" | \"\" | 00:00 | 00:00 | -\n"
                              "2013-01-01 | VT  | - | - | -  | -  | 00:00 | 00:00 | -"));
    }
    {
        SCOPED_TRACE("an unreadable day header adds no day; its column's cells are past the last day");
        QString text = page({{"OFF"}, {"VT"}}).text();
        // Upper case MAR is not read as a day, so 1 March is the only day and the VT cell gives no
        // row.
        text.replace(">Mar02<", ">MAR02<");
        EXPECT_ROWS(readWith(text.toUtf8(), std::make_unique<airlines::bcs::BcsReader>()),
                    parseRows("2013-03-01 | -   | - | - | -  | -  | -     | -     | -\n"
                              "2013-03-01 | OFF | - | - | \"\" | \"\" | 00:00 | 00:00 | -"));
    }
    {
        SCOPED_TRACE("a gap between two day headers: the day loop runs over it, the columns keep their days");
        QString text = page({{"OFF"}, {"VT"}}).text();
        // With headers Mar01 and Mar04 the VT cell is dated 4 March, and no rows appear for the
        // 2nd and 3rd.
        text.replace(">Mar02<", ">Mar04<");
        EXPECT_ROWS(items(text.toUtf8()), parseRows("2013-03-01 | OFF | - | - | \"\" | \"\" | 00:00 | 00:00 | -\n"
                                                    "2013-03-04 | VT  | - | - | -  | -  | 00:00 | 00:00 | -"));
    }
}

// Only a line at top 15 px that names a from and a to date sets the period, whatever the case of
// TOP, PX or schedule and whether the blanks are &nbsp;.
TEST(BcsPeriodHeader, OnlyATop15HeaderNamesThePeriod)
{
    using airlines::bcs::BcsReader;
    const struct {
        const char* line;
        bool period;
    } cases[] = {
        {"<DIV style=\"top:15px;\">SCHEDULE&nbsp;from&nbsp;01.12.2007&nbsp;to&nbsp;31.12.2007</DIV>", true},
        {"<DIV style=\"TOP:15PX;\">schedule from 01.12.2007 to 31.12.2007</DIV>", true},
        {"<DIV style=\"top:30px;\">SCHEDULE from 01.12.2007 to 31.12.2007</DIV>", false},
        {"<DIV style=\"top:15px;\">Duty SCHEDULE</DIV>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new reader for each line, so a period set by one case cannot carry into the next.
        BcsReader reader;
        reader.HeaderLine(QString::fromLatin1(c.line));
        EXPECT_EQ(reader.HasPeriod(), c.period);
    }
}

namespace {

class BcsEntry : public ExportWorld {};

// A page cut in the middle of its second day's first cell.
QByteArray cutInACell()
{
    PortalPage p = PortalPage::fromColumns(QDate(2013, 3, 1), {{"OFF"}, {"SID"}});
    p.firstLeft = 48;
    const QString text = p.text();
    // indexOf finds the '>' before SID; adding 3 keeps '>', 'S' and 'I', so the bytes end inside
    // the SID cell.
    return text.left(text.indexOf(">SID<") + 3).toUtf8();
}

} // namespace

// For each page the import must report that it found no roster period, leave the calendar and the
// one-row table as they were, and still delete the roster file.
TEST_F(BcsEntry, PagesWithoutARosterLeaveTableAndCalendarAsTheyWere)
{
    const struct {
        const char* what;
        QByteArray page;
    } cases[] = {
        {"an empty file", QByteArray()},
        {"a page of another layout",
         "<HTML><TABLE><TR><TD>Datum</TD><TD>Flug</TD></TR><TR><TD>01.03.2013</TD><TD>X3 2112</TD></TR></TABLE></HTML>"},
        {"a schedule page whose header stands at 30 px", [] {
             PortalPage p = PortalPage::fromColumns(QDate(2013, 3, 1), {{"OFF"}});
             p.headerTop = 30;
             return p.bytes();
         }()},
        {"bytes that are no text", QByteArray("\x00\xff\xfe<DIV>\x80\x81>Jan\x00", 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is refilled and OLD added on each pass, and before is taken after both, so
        // only the import could change the calendar.
        fill({{QDate(2013, 2, 1), "OFF"}});
        addItem("OLD", at(2013, 3, 1, 6), at(2013, 3, 1, 8), "BCS", false, QDate(2013, 3, 1));
        const std::vector<QString> before = calendarLines();
        writeFile(env.programFile("Dienstplan.htm"), c.page);
        ScriptedUserInterface ui;
        ui.expectMessage(QStringLiteral("keinen Dienstplanzeitraum"));
        airlines::bcs::ReadBcsRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        EXPECT_EQ(dienstplanRows().size(), 1u) << "the table keeps the last roster";
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
        clearTable();
    }
}

TEST_F(BcsEntry, APageCutInACellImportsWhatItHolds)
{
    writeFile(env.programFile("Dienstplan.htm"), cutInACell());
    ScriptedUserInterface ui;
    // Both questions answered so that nothing is written: the table shows what was read.
    ui.answerMsgBox(mb::vbNo, QStringLiteral("01.03.2013 bis 01.03.2013 nach Outlook"))
        .answerMsgBox(mb::vbYes, QStringLiteral("01.03.2013 bis 01.03.2013 in Ihr Airline-Vuviredi"));
    // Both dialogs give 01.03.2013 as first and last day, although the page also holds the header
    // of 2 March.
    airlines::bcs::ReadBcsRoster();
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // Both day headers give a day row, but only the complete OFF cell gives an item; the cut SID
    // cell gives none.
    EXPECT_ROWS(dienstplanRows(), parseRows("2013-03-01 | -   | - | - | -  | -  | -     | -     | -\n"
                                            "2013-03-02 | -   | - | - | -  | -  | -     | -     | -\n"
                                            "2013-03-01 | OFF | - | - | \"\" | \"\" | 00:00 | 00:00 | -"));
    // The progress display is closed again once the import returns.
    EXPECT_FALSE(ui.progress().visible);
}
