// ReadNlyRoster on pages it cannot make a roster of: the user is told, the
// calendar keeps what it had, nothing crashes.
#include "airlines/nly/modNIK.h"
#include "platform/dialogs/FormNames.h"
#include "support/ExportWorld.h"
#include "support/PortalPageBuilder.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;

namespace {

class NlyEntry : public test::ExportWorld {};

struct PageCase {
    const char* what;
    QByteArray page;
    const char* message; // what the user is told
    bool settingsShown;  // the export found nothing to export
};

// Renders a two-day December page and cuts it three characters after the start of ">1234<". That
// keeps ">12", so the text ends inside the first cell of the grid.
QByteArray cutInTheGrid()
{
    const QString text = test::PortalPage::fromColumns(QDate(2006, 12, 1), {{"1234", "VIE"}, {"OFF"}}).text();
    return text.left(text.indexOf(">1234<") + 3).toUtf8();
}

} // namespace

// The first four pages hold no roster period and report that. Only the cut page gets far enough to
// find nothing to export and open the settings.
TEST_F(NlyEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const PageCase cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"a PDF", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n", "keinen Dienstplanzeitraum", false},
        {"a Hapag-Lloyd page without a SCHEDULE line",
         "<HTML><TABLE><TR><TD>Datum</TD><TD>Flug</TD></TR><TR><TD>01.12.2006</TD><TD>X3 2112</TD></TR></TABLE></HTML>",
         "keinen Dienstplanzeitraum", false},
        {"a line with stray bytes", QByteArray("\x00\xff\xfe<DIV>\x80\x81>Jan\x00", 15), "keinen Dienstplanzeitraum",
         false},
        {"a page cut off in the grid, inside its first cell", cutInTheGrid(), "Es ist ein Fehler aufgetreten", true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An item placed before each read lets the comparison show that no existing entry is
        // removed or changed.
        addItem("OLD", at(2006, 12, 1, 6), at(2006, 12, 1, 8), "NLY", false, QDate(2006, 12, 1));
        const std::vector<QString> before = calendarLines();
        test::writeFile(env.programFile("Dienstplan.htm"), c.page);
        test::ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::nly::ReadNlyRoster();
        // No scripted answer may remain, so the expected message must have been shown.
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        // The roster page must be gone after each of these cases, whatever the message.
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}
