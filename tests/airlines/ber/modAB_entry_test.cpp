// ReadBerRoster on pages it cannot make a roster of: the user is told, the
// calendar keeps what it had, nothing crashes.
#include "airlines/ber/modAB.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ExportWorld.h"
#include "support/PortalPageBuilder.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;

namespace {

// ExportWorld supplies the calendar helpers (addItem, calendarLines) and env, whose program folder
// holds the file that is read.
class BerEntry : public test::ExportWorld {};

// The message is a fragment that the scripted interface expects to be shown; settingsShown is
// whether the setup form is the last form shown.
struct PageCase {
    const char* what;
    QByteArray page;
    const char* message; // what the user is told
    bool settingsShown;  // the export found nothing to export
};

// Builds a two-day March page and keeps its text up to the Mar02 header, closing that header. It
// then opens one day cell and stops at "OF", so the headers read but the cell text is cut off.
QByteArray cutAfterTheHeaders()
{
    test::PortalPage p;
    p.first = QDate(2013, 3, 1);
    p.days = 2;
    const QString text = p.text();
    return text.left(text.indexOf("Mar02")).toUtf8() + "Mar02</DIV>\n<DIV class=S8 style=\"left:47px;width:43px;\">OF";
}

} // namespace

TEST_F(BerEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const PageCase cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"a Tuifly table roster",
         "<HTML><TABLE><TR><TD>Datum</TD><TD>Flug</TD></TR><TR><TD>01.03.2013</TD><TD>X3 2112</TD></TR></TABLE></HTML>",
         "keinen Dienstplanzeitraum", false},
        {"bytes that are no text", QByteArray("\x00\xff\xfe<DIV>\x80\x81>Jan\x00", 15), "keinen Dienstplanzeitraum",
         false},
        {"a page cut after its headers", cutAfterTheHeaders(), "Es ist ein Fehler aufgetreten", true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first adds an OLD appointment on 1 March 06:00 to 08:00, so any change to the
        // calendar shows in the comparison.
        addItem("OLD", at(2013, 3, 1, 6), at(2013, 3, 1, 8), "BER", false, QDate(2013, 3, 1));
        const std::vector<QString> before = calendarLines();
        // The page is written where ReadBerRoster reads it; the last check shows the file is gone
        // after every case.
        test::writeFile(env.programFile("Dienstplan.htm"), c.page);
        test::ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::ber::ReadBerRoster();
        // No scripted answer is left over, so every expected message was actually shown.
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        // Only the cut page reaches the export, which finds nothing and opens the setup form.
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}
