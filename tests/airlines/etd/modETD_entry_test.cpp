// ReadEtdRoster on pages it cannot make a roster of: the user is told, the
// calendar keeps what it had, nothing crashes.
#include "airlines/etd/EtdHarness.h"
#include "airlines/etd/modETD.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ExportWorld.h"
#include "support/HlfPageBuilder.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;

namespace {

// ExportWorld supplies the calendar, the program files and the calendar helpers these tests read.
class EtdEntry : public test::ExportWorld {};

// `message` is text the scripted interface expects in a shown message. `settingsShown` is whether
// the last form shown is frmSetup.
struct PageCase {
    const char* what;
    QByteArray page;
    const char* message; // what the user is told
    bool settingsShown;  // the export found nothing to export
};

// indexOf finds the '>' before 451, and +3 keeps ">45". The text therefore ends inside the first
// cell's flight number.
QByteArray cutInTheGrid()
{
    const QString text = test::EtdPage(QDate(2013, 3, 1), {{"451", "AUH"}, {"OFF"}}).text();
    return text.left(text.indexOf(">451<") + 3).toUtf8();
}

// A one-day page in the HLF builder's format, carrying a flight that is not in Etihad's layout.
QByteArray tuiflyPage()
{
    test::HlfPage page;
    page.days.push_back({QDate(2013, 3, 1), std::vector<QStringList>{QStringList{"X3", "2112", "HAJ", "PMI"}}, QString()});
    return page.bytes();
}

} // namespace

// Each case adds an item, snapshots the calendar and then reads the page. Equality with the
// snapshot shows the read removed and added nothing.
TEST_F(EtdEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const PageCase cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"a Tuifly roster page", tuiflyPage(), "keinen Dienstplanzeitraum", false},
        {"bytes that are no text", QByteArray("\x00\xff\xfe<DIV>\x80\x81>Jan\x00", 15), "keinen Dienstplanzeitraum",
         false},
        {"a page cut off in the grid, inside its first cell", cutInTheGrid(), "Es ist ein Fehler aufgetreten", true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Added before the snapshot, so `before` includes it even though each iteration adds
        // another.
        addItem("OLD", at(2013, 3, 1, 6), at(2013, 3, 1, 8), "ETD", false, QDate(2013, 3, 1));
        const std::vector<QString> before = calendarLines();
        test::writeFile(env.programFile("Dienstplan.htm"), c.page);
        test::ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::etd::ReadEtdRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        // Only the cut page, which gets far enough to raise an error, ends on the settings form.
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        // The roster file is deleted after every read, whether it failed or not.
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}

TEST_F(EtdEntry, ACellOfOddCharactersIsSkipped)
{
    // U+00FF, a control character and '(' replace REST; toLatin1 writes U+00FF as a single byte.
    QString text = test::EtdPage(QDate(2013, 3, 1), {{"OFF"}, {"REST"}}).text();
    text.replace(QStringLiteral(">REST<"), QStringLiteral(">R\u00ff\u0001(<"));
    test::writeFile(env.programFile("Dienstplan.htm"), text.toLatin1());
    test::ScriptedUserInterface ui;
    // The question names 01.03.2013 to 01.03.2013. The skipped cell on the 2nd leaves that day out
    // of the period.
    ui.answerMsgBox(mb::vbYes, "vom 01.03.2013 bis 01.03.2013 nach Outlook");
    ui.expectMessage("nach Outlook übertragen!");
    airlines::etd::ReadEtdRoster();
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(calendarSubjects(), (std::vector<QString>{"OFF"}));
}
