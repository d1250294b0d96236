// The crew lists: which lines begin, continue and end a list, and which day
// each list is filed under.
#include "HlfHarness.h"

using namespace quillfare;
using test::HlfPage;

namespace {

// The two header lines add day rows for 20 and 21 December 2007, so a list can be filed under
// either day. Only rows whose crew column is not "-" are kept.
class HlfCrew : public test::HlfReaderTest {
protected:
    // Two days' headers, then `crewLines`; the crew-list rows alone.
    test::Rows listsOf(const QStringList& crewLines)
    {
        QStringList page{HlfPage::headerLine(QDate(2007, 12, 20)), HlfPage::headerLine(QDate(2007, 12, 21))};
        page << crewLines;
        test::Rows lists;
        for (const QStringList& r : readLines(page))
            if (r[8] != QLatin1String("-"))
                lists.push_back(r);
        return lists;
    }
};

const QString kThursday = QStringLiteral("<TD><B>20.12.2007&nbsp;Thursday</B></TD></TR>");

// An empty rows text means the lines form no list.
struct ListCase {
    const char* what;
    QStringList lines;
    const char* rows;
};

} // namespace

TEST_F(HlfCrew, ListsBeginContinueAndEndAsThePageWritesThem)
{
    // A list ends at "--&nbsp;". Blanks before the marker, and the blank the marker's &nbsp;
    // leaves, are kept in the stored text, as the quoted rows show. In the three-list case, each
    // weekday line before a list moves to the next day. The third list finds no day after 21
    // December and stays on it. A colSpan of 12, 14 or 16 opens a list; 11 does not.
    const ListCase cases[] = {
        {"one line: the blank before the marker and the one for its &nbsp; stay",
         {kThursday, "<TD colSpan=14>CP MAYER Hans --&nbsp;</TD></TR>"},
         R"(2007-12-20 | - | - | - | - | - | - | - | "CP MAYER Hans  ")"},
        {"a tag before the spanning cell stays in front",
         {kThursday, "<TR><TD colSpan=12>CP MAYER Hans --&nbsp;</TD></TR>"},
         R"(2007-12-20 | - | - | - | - | - | - | - | "<TD colSpan=12>CP MAYER Hans  ")"},
        {"two lines: the names before the marker's &nbsp;",
         {kThursday, "<TD colSpan=14>CP MAYER Hans,", "FO SCHULZ Eva&nbsp;--&nbsp;</TD></TR>"},
         "2007-12-20 | - | - | - | - | - | - | - | CP MAYER Hans, FO SCHULZ Eva"},
        {"two lines: the names before the marker, whatever the spacing",
         {kThursday, "<TD colSpan=14>CP MAYER Hans,", "FO SCHULZ Eva --&nbsp;</TD></TR>"},
         "2007-12-20 | - | - | - | - | - | - | - | CP MAYER Hans, FO SCHULZ Eva"},
        {"two lines: a short name right at the marker is kept",
         {kThursday, "<TD colSpan=14>CP MAYER Hans,", "Eva--&nbsp;</TD></TR>"},
         "2007-12-20 | - | - | - | - | - | - | - | CP MAYER Hans, Eva"},
        {"two lines: a marker with nothing before it adds nothing",
         {kThursday, "<TD colSpan=14>CP MAYER Hans,", "--&nbsp;</TD></TR>"},
         "2007-12-20 | - | - | - | - | - | - | - | CP MAYER Hans,"},
        {"four lines: every line between the first and the end line is kept, the end line whole",
         {kThursday, "<TD colSpan=16>CP MAYER Hans,", "FO SCHULZ Eva,", "CC KOCH Udo,",
          "CC BECK Ina&nbsp;--&nbsp;</TD></TR>"},
         R"(2007-12-20 | - | - | - | - | - | - | - | "CP MAYER Hans, FO SCHULZ Eva, CC KOCH Udo, CC BECK Ina  ")"},
        {"three lists for two days: the last two share the last day",
         {kThursday, "<TD colSpan=14>ONE --&nbsp;", kThursday, "<TD colSpan=14>TWO --&nbsp;", kThursday,
          "<TD colSpan=14>THREE --&nbsp;"},
         R"(2007-12-20 | - | - | - | - | - | - | - | "ONE  "
            2007-12-21 | - | - | - | - | - | - | - | "TWO  "
            2007-12-21 | - | - | - | - | - | - | - | "THREE  ")"},
        {"a second weekday line without a list does not move on",
         {kThursday, "<TD><B>21.12.2007&nbsp;Friday</B></TD>", "<TD colSpan=14>ONE --&nbsp;"},
         R"(2007-12-20 | - | - | - | - | - | - | - | "ONE  ")"},
        {"a start line without a weekday line before it is no list", {"<TD colSpan=14>ONE --&nbsp;"}, ""},
        {"a colSpan of 11 starts no list", {kThursday, "<TD colSpan=11>ONE --&nbsp;"}, ""},
    };
    // Each case reads its own page, so lists from one case do not reach the next.
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(listsOf(c.lines), test::parseRows(QString::fromUtf8(c.rows)));
    }
}

// A weekday line is a date with dots and, after the last dot, a day's name
// ("Thur" for Thursday), in any letter case; never with a "%".
TEST_F(HlfCrew, WeekdayLinesAnnounceTheLists)
{
    // The cases cover what fails: a date after the name, a name cut to "Thu", blanks instead of
    // dots, and a "%" anywhere in the line.
    const struct {
        const char* line;
        bool announces;
    } cases[] = {
        {"<TD>21.12.2007 Friday</TD>", true},  {"<TD>21.12.2007 FRIDAY</TD>", true},
        {"<TD>Fri 21.12.2007</TD>", false},    {"<TD>20.12.2007 Thu</TD>", false},
        {"<TD>20.12.2007 Thursday</TD>", true}, {"<TD>21.12.2007 100% Friday</TD>", false},
        {"<TD>21 12 2007 Friday</TD>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each candidate line is followed by a one-line list, so one list row means the line
        // announced a day and none means it did not.
        EXPECT_EQ(listsOf({c.line, "<TD colSpan=14>ONE --&nbsp;"}).size(), c.announces ? 1u : 0u);
    }
}

// A table that begins inside a list brings the day cells back; the list still
// ends at its marker.
TEST_F(HlfCrew, ATableStartInsideAListLetsTheDayCellsRunAgain)
{
    // The list opens on its start line, continues on the next, and is then interrupted by a table
    // holding one day cell. The cell's SB row is written before the list row. The list still
    // collects the line after the marker, so it holds all three names.
    QStringList page{HlfPage::headerLine(QDate(2007, 12, 20)), kThursday, "<TD colSpan=14>CP MAYER Hans,",
                     "FO SCHULZ Eva,", "<TABLE cellSpacing=0 cellPadding=0 width=\"100%\">", HlfPage::cellStart,
                     HlfPage::tokenLine("SB"), HlfPage::tokenLine("0600"), HlfPage::tokenLine("1400"),
                     HlfPage::markerA, "CC BECK Ina&nbsp;--&nbsp;</TD></TR>"};
    EXPECT_ROWS(readLines(page), test::parseRows(R"(
        2007-12-20 | -  | -  | -  | -  | -  | -     | -     | -
        2007-12-20 | SB | "" | "" | "" | "" | 06:00 | 14:00 | -
        2007-12-20 | -  | -  | -  | -  | -  | -     | -     | "CP MAYER Hans, FO SCHULZ Eva, CC BECK Ina  "
    )"));
}
