// ReadBhpRoster on pages it cannot make a roster of: the user is told, the
// calendar keeps what it had, nothing crashes.
#include "airlines/bhp/modBEL.h"
#include "platform/dialogs/FormNames.h"
#include "support/ExportWorld.h"
#include "support/MinimalPdf.h"
#include "support/PortalPageBuilder.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;

namespace {

class BhpEntry : public test::ExportWorld {};

// A page cut off in its grid: the headers, then half a cell.
QByteArray cutInTheGrid()
{
    const QString text = test::PortalPage::fromColumns(QDate(2013, 3, 1), {{"OFF"}, {"SB"}}).text();
    return text.left(text.indexOf("Mar02")).toUtf8() + "Mar02</DIV>\n<DIV class=S8 style=\"left:47px;width:43px;\">OF";
}

} // namespace

TEST_F(BhpEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const struct {
        const char* what;
        QByteArray page;
        const char* message;
        bool settingsShown; // the export found nothing to export
    } cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"a PDF", test::minimalPdf({"SCHEDULE from 01.03.2013 to 31.03.2013", "Mar01 OFF"}), "keinen Dienstplanzeitraum",
         false},
        {"another airline's table roster",
         "<HTML><TABLE><TR><TD>Datum</TD><TD>Flug</TD></TR><TR><TD>01.03.2013</TD><TD>X3 2112</TD></TR></TABLE></HTML>",
         "keinen Dienstplanzeitraum", false},
        {"a page cut off in the grid", cutInTheGrid(), "Es ist ein Fehler aufgetreten", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        addItem("OLD", at(2013, 3, 1, 6), at(2013, 3, 1, 8), "BHP", false, QDate(2013, 3, 1));
        const std::vector<QString> before = calendarLines();
        test::writeFile(env.programFile("Dienstplan.htm"), c.page);
        test::ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::bhp::ReadBhpRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}
