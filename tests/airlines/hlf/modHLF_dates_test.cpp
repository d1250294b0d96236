// The day headers: their dates, the day rows they add, and how the day
// cells pair with them.
#include "HlfHarness.h"

#include "platform/basic/DateTime.h"
#include "readers/common/PortalPage.h"

using namespace quillfare;
using test::HlfPage;

TEST(HlfDayHeaders, ParseMonthDayReadsDayMonthAndYearAroundTheTag)
{
    struct Case {
        const char* line;
        const char* tag;
        QDate date; // invalid: no date
    };
    const Case cases[] = {
        {"<TD>Thu&nbsp;20<BR>>Dec&nbsp;2007</TD>", ">Dec&", QDate(2007, 12, 20)},
        {"<TD>Sat&nbsp;5<BR>>Jan&nbsp;2008</TD>", ">Jan&", QDate(2008, 1, 5)},
        {"<TD>Fri&nbsp;31<BR>>Nov&nbsp;2007</TD>", ">Nov&", QDate(2007, 12, 1)},
        {"20<BR>>Dec&nbsp;2007", ">Dec&", QDate(2007, 12, 20)},
        {"0<BR>>Dec&nbsp;2007", ">Dec&", QDate()},
        {"<TD>Thu&nbsp;20<BR>>DEC&nbsp;2007</TD>", ">Dec&", QDate()},
        {"<TD>Thu&nbsp;xx<BR>>Dec&nbsp;2007</TD>", ">Dec&", QDate()},
        {"<TD>Thu&nbsp;20<BR>>Dec&nbsp;</TD>", ">Dec&", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromLatin1(c.line);
        const std::optional<basic::Date> date =
            airlines::hlf::ParseMonthDay(line, readers::portal::Find(line, QString::fromLatin1(c.tag)));
        EXPECT_EQ(date ? basic::ToQDate(*date) : QDate(), c.date);
    }
}

namespace {

class HlfDays : public test::HlfReaderTest {};

} // namespace

// Tags are tried in calendar order, each once a line; a tag whose date
// cannot be read still adds its day, without a date, so that the cells after
// it keep their days, and its own items are filed under no day.
TEST_F(HlfDays, DayRowsFollowTheTagsAndTheCellsFollowTheDayRows)
{
    const QStringList lines{
        "<TABLE cellSpacing=0 cellPadding=0 width=\"100%\">",
        "<TR><TD>Sat&nbsp;1<BR>>Mar&nbsp;2008</TD><TD>Tue&nbsp;1<BR>>Jan&nbsp;2008</TD></TR>",
        "<TR><TD>Wed&nbsp;2<BR>>JAN&nbsp;2008</TD></TR>",
        "<TR><TD>Thu&nbsp;3<BR>>Jan&nbsp;2008</TD><TD>Fri&nbsp;4<BR>>Jan&nbsp;2008</TD></TR>",
        "<TR>",
    };
    QStringList page = lines;
    for (const char* code : {"SB", "RES", "OFF", "MED"})
        page << HlfPage::cellStart << HlfPage::tokenLine(code) << HlfPage::tokenLine("0600")
             << HlfPage::tokenLine("0700") << HlfPage::markerA << HlfPage::endOfDay;
    // A fifth cell finds no day row of its own: it stays on the last.
    page << HlfPage::cellStart << HlfPage::tokenLine("KR") << HlfPage::markerA << HlfPage::endOfDay;

    EXPECT_ROWS(readLines(page), test::parseRows(R"(
        2008-01-01 | -   | -  | -  | -  | -  | -     | -     | -
        2008-03-01 | -   | -  | -  | -  | -  | -     | -     | -
        -          | -   | -  | -  | -  | -  | -     | -     | -
        2008-01-03 | -   | -  | -  | -  | -  | -     | -     | -
        2008-01-01 | SB  | "" | "" | "" | "" | 06:00 | 07:00 | -
        2008-03-01 | RES | "" | "" | "" | "" | 06:00 | 07:00 | -
        -          | OFF | "" | "" | "" | "" | 06:00 | 07:00 | -
        2008-01-03 | MED | "" | "" | "" | "" | 06:00 | 07:00 | -
        2008-01-03 | KR  | "" | "" | "" | "" | 00:00 | 00:00 | -
    )"));
}
