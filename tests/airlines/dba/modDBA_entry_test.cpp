// ReadDbaRoster on pages it cannot make a whole roster of, and what one
// import leaves for the next: the user is told, the calendar keeps what it
// had, what can be read is imported, nothing crashes.
#include "airlines/dba/DbaHarness.h"
#include "airlines/dba/modDBA.h"
#include "platform/dialogs/FormNames.h"
#include "support/ExportWorld.h"
#include "support/MinimalPdf.h"
#include "support/PortalPageBuilder.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;
using namespace quillfare::test;

namespace {

class DbaEntry : public ExportWorld {};
class DbaPages : public DbaReaderTest {};

// A page cut off in its grid: the headers, then half a cell.
QByteArray cutInTheGrid()
{
    const QString text = PortalPage::fromColumns(QDate(2013, 3, 1), {{"OFF"}, {"SB"}}).text();
    return text.left(text.indexOf("Mar02")).toUtf8() + "Mar02</DIV>\n<DIV class=S8 style=\"left:47px;width:43px;\">OF";
}

} // namespace

TEST_F(DbaEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const struct {
        const char* what;
        QByteArray page;
        const char* message;
        bool settingsShown; // the export found nothing to export
    } cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"a PDF", minimalPdf({"SCHEDULE from 01.03.2013 to 31.03.2013", "Mar01 OFF"}), "keinen Dienstplanzeitraum",
         false},
        {"another airline's table roster",
         "<HTML><TABLE><TR><TD>Datum</TD><TD>Flug</TD></TR><TR><TD>01.03.2013</TD><TD>DI 2112</TD></TR></TABLE></HTML>",
         "keinen Dienstplanzeitraum", false},
        {"a page cut off in the grid", cutInTheGrid(), "Es ist ein Fehler aufgetreten", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        addItem("OLD", at(2013, 3, 1, 6), at(2013, 3, 1, 8), "DBA", false, QDate(2013, 3, 1));
        const std::vector<QString> before = calendarLines();
        writeFile(env.programFile("Dienstplan.htm"), c.page);
        ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::dba::ReadDbaRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}

TEST_F(DbaPages, ThePeriodAndTheDayHeaders)
{
    // Every "SCHEDULE" line names the period, at any height; the last one
    // wins. A header whose month is not written "Jan" to "Dec" adds no day.
    PortalPage p = page({{"OFF"}, {"SB"}, {"OT"}});
    p.preamble << "<DIV class=S2 style=\"position:absolute;top:2px;\">SCHEDULE&nbsp;from&nbsp;01.03.2012</DIV>";
    p.headerTop = 99;
    const QString text = p.text().replace(QStringLiteral(">Mar02<"), QStringLiteral(">MAR02<"));
    EXPECT_ROWS(readWith(text.toUtf8(), std::make_unique<airlines::dba::DbaReader>()), parseRows(R"(
2013-03-01 | -   | - | - | - | - | -     | -     | -
2013-03-03 | -   | - | - | - | - | -     | -     | -
2013-03-01 | OFF | - | - | - | - | 00:00 | 00:00 | -
2013-03-03 | SB  | - | - | - | - | -     | -     | -
)")) << "the second column is the 3rd; the third cell of a row lies past it";
}

TEST_F(DbaPages, NothingOfOneImportReachesTheNext)
{
    items({{"SIM"}, {"1234", "FRA", "06:00", "MUC"}, {"MEET"}});
    EXPECT_ROWS(items({{"09:00", "MUC", "10:00"}, {"OT"}}),
                parseRows("2013-03-02 | OT | - | - | - | - | - | - | -"));
}

TEST_F(DbaPages, WithoutAFourthPersonalLineTheWalkReadsToTheEndAndKeepsItsLastRow)
{
    QString text = page({{"OFF"}, {"MEET", "09:00"}}).text();
    text.replace(QStringLiteral("PERSONAL CREW"), QStringLiteral("CREW"));
    EXPECT_ROWS(items(text.toUtf8()), parseRows(R"(
2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
2013-03-02 | MEET | - | - | - | - | 09:00 | -     | -
)")) << "the duty still waiting for its end";
}

TEST_F(DbaPages, StrayCharactersCostOnlyTheirLines)
{
    QString text = page({{"OFF", "", "MEET", "09:00", "12:00"}}).text();
    const int at = text.indexOf(QStringLiteral(">MEET<"));
    text.insert(text.lastIndexOf(QLatin1Char('\n'), at) + 1,
                QString::fromUtf8("\x01\x7f<DIV class=S8 \xc3\xa4\xc3\xb6 >(3\n\t\t>\n"));
    EXPECT_ROWS(items(text.toUtf8()), parseRows(R"(
2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
2013-03-01 | MEET | - | - | - | - | 09:00 | 12:00 | -
)"));
}
