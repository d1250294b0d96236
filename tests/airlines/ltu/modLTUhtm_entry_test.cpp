// ReadLtuHtmlRoster on pages it cannot make a roster of: the user is told,
// the calendar keeps what it had, nothing crashes.
#include "airlines/ltu/modLTUhtm.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ExportWorld.h"
#include "support/HlfPageBuilder.h"
#include "support/PortalPageBuilder.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;

namespace {

class LtuEntry : public test::ExportWorld {};

struct PageCase {
    const char* what;
    QByteArray page;
    const char* message; // what the user is told
    bool settingsShown;  // the export found nothing to export
};

// A Hapag-Lloyd page: its day headers hold ">Dec", but it names no period.
QByteArray hlfPage()
{
    test::HlfPage page;
    page.days.push_back({QDate(2008, 3, 1), {{"OFF"}}, QString()});
    return page.bytes();
}

QByteArray cutAfterTheHeaders()
{
    test::PortalPage p;
    p.first = QDate(2008, 3, 1);
    p.days = 2;
    const QString text = p.text();
    return text.left(text.indexOf("Mar02")).toUtf8() + "Mar02</DIV>\n<DIV class=S8 style=\"left:47px;width:43px;\">RE";
}

} // namespace

TEST_F(LtuEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const PageCase cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"a Hapag-Lloyd page", hlfPage(), "keinen Dienstplanzeitraum", false},
        {"a page cut after its headers", cutAfterTheHeaders(), "Es ist ein Fehler aufgetreten", true},
        {"a page whose only cells are odd characters",
         test::PortalPage::fromColumns(QDate(2008, 3, 1), {{"\x01\xC3\xBC<<>>:*(", "::", "(", "*", "99:", "S"}}).bytes(),
         "Es ist ein Fehler aufgetreten", true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        addItem("OLD", at(2008, 3, 1, 6), at(2008, 3, 1, 8), "LTU", false, QDate(2008, 3, 1));
        const std::vector<QString> before = calendarLines();
        test::writeFile(env.programFile("Dienstplan.htm"), c.page);
        test::ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::ltu::ReadLtuHtmlRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}
