// ReadGmiRoster on pages it cannot make a roster of: the user is told, the
// calendar keeps what it had, nothing crashes.
#include "airlines/gmi/GmiHarness.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;

namespace {

class GmiEntry : public test::ExportWorld {};

QByteArray cutInTheGrid()
{
    // Two columns from 1 March 2013, a duty "4711"/"TXL" and an "OFF" day; the cut falls inside
    // the first grid cell.
    const QString text = test::PortalPage::fromColumns(QDate(2013, 3, 1), {{"4711", "TXL"}, {"OFF"}}).text();
    // left() keeps everything up to two characters past the cell's '>': with '>' at index i,
    // left(i + 3) ends on ">47", so the cell's text and closing tag are lost.
    return text.left(text.indexOf(">4711<") + 3).toUtf8();
}

// A Gulf Air page: its SCHEDULE line names years, not a first day.
QByteArray gulfAirPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(QDate(2013, 3, 1), {{"OFF"}});
    // Replaces the generated header, so the page keeps its grid but the SCHEDULE line carries
    // years where a first day would stand.
    page.header = QStringLiteral("<DIV class=S2 style=\"left:10px;\">SCHEDULE period start         2013 period end"
                                 "         2013</DIV>");
    return page.bytes();
}

} // namespace

TEST_F(GmiEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    // message is text the user must be shown; settingsShown says whether the settings form is the
    // last form opened.
    const struct {
        const char* what;
        QByteArray page;
        const char* message;
        bool settingsShown;
    } cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"a PDF", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n", "keinen Dienstplanzeitraum", false},
        {"a Gulf Air page", gulfAirPage(), "keinen Dienstplanzeitraum", false},
        {"bytes that are no text", QByteArray("\x00\xff\xfe<DIV>\x80\x81>Jan\x00", 15), "keinen Dienstplanzeitraum",
         false},
        {"a page cut off in the grid, inside its first cell", cutInTheGrid(), "Es ist ein Fehler aufgetreten", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The item is added before the snapshot, so each case compares against a calendar that
        // holds "OLD".
        addItem("OLD", at(2013, 3, 1, 6), at(2013, 3, 1, 8), "GMI", false, QDate(2013, 3, 1));
        const std::vector<QString> before = calendarLines();
        test::writeFile(env.programFile("Dienstplan.htm"), c.page);
        test::ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::gmi::ReadGmiRoster();
        // Zero pending answers means the expected message was actually shown.
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        // Only the page cut inside the grid ends on frmSetup; all the others end without it.
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        // In every case the roster page is deleted, whether or not a roster was read.
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}
