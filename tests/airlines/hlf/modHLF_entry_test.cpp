// ReadHlfRoster on pages it cannot make a roster of: the user is told or the
// item is left out, the calendar keeps what it had, nothing crashes.
#include "airlines/hlf/modHLF.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "settings/SettingsStore.h"
#include "support/ExportWorld.h"
#include "support/HlfPageBuilder.h"
#include "support/PortalPageBuilder.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;
using test::HlfPage;

namespace {

class HlfEntry : public test::ExportWorld {
protected:
    HlfEntry() { settings::Setup().Text18 = QStringLiteral("B737"); }
    ~HlfEntry() override { settings::Setup() = saved; }
    settings::Store saved = settings::Setup();
};

// A page cut inside its first day cell, before any item was closed.
QByteArray cutInsideADayCell()
{
    HlfPage page;
    page.days = {{QDate(2008, 3, 3), {{"X31234", "737", "AAA", "BBB", "0640", "0915"}}, "CP MAYER Hans, FO SCHULZ Eva"}};
    const QByteArray whole = page.bytes();
    return whole.left(whole.indexOf("0640"));
}

} // namespace

TEST_F(HlfEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const struct {
        const char* what;
        QByteArray page;
        const char* message;
        bool settingsShown; // the export found nothing to export
    } cases[] = {
        {"an empty file", QByteArray(), "die Seite enthält keinen Tag des Dienstplans", false},
        {"an Air Berlin page", test::PortalPage::fromColumns(QDate(2013, 3, 1), {{"AB", "8130", "TXL"}}).bytes(),
         "die Seite enthält keinen Tag des Dienstplans", false},
        {"bytes that are no text", QByteArray("\x00\xff\xfe<TD>\x80\x81>Jan\x00", 15),
         "die Seite enthält keinen Tag des Dienstplans", false},
        {"a page cut inside a day cell", cutInsideADayCell(), "Es ist ein Fehler aufgetreten", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearTable();
        fill({{QDate(2008, 2, 1), "OLD", "AAA"}});
        addItem("OLD", at(2008, 3, 3, 6), at(2008, 3, 3, 8), "HLF", false, QDate(2008, 3, 3));
        const std::vector<QString> before = calendarLines();
        test::writeFile(env.programFile("Dienstplan.htm"), c.page);
        test::ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::hlf::ReadHlfRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
        // A refused page leaves the last roster in the table.
        if (!c.settingsShown) {
            EXPECT_EQ(test::dienstplanRows().size(), 1u);
        }
    }
}

// A token of odd characters is a code like any other: it is stored as it
// stands, and a time made of them leaves the time it would have set alone.
TEST_F(HlfEntry, ATokenOfOddCharactersIsStoredAsItStands)
{
    HlfPage page;
    page.days = {{QDate(2008, 3, 3), {{QString::fromUtf8("\u00FF\u20AC\u0001\u00B7"), QString::fromUtf8("0\u00B7:\u20AC"), "1400"}}, {}}};
    test::writeFile(env.programFile("Dienstplan.htm"), page.utf8());
    test::ScriptedUserInterface ui;
    EXPECT_EQ(airlines::hlf::ImportHlfPage(), readers::ImportOutcome::Imported);
    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(
                                            "2008-03-03 | - | - | - | - | - | - | - | -\n"
                                            "2008-03-03 | \u00FF\u20AC\u0001\u00B7 | \"\" | \"\" | \"\" | \"\" | 00:00 | 14:00 | -")));
}

// Without "Dienstplan.htm" the saved web archive is read as it stands, and it
// stays where the user put it.
TEST_F(HlfEntry, AWebArchiveIsReadWhenThereIsNoPageAndKept)
{
    HlfPage page;
    page.days = {{QDate(2008, 3, 3), {{"SB", "0600", "1400"}}, {}}};
    test::writeFile(env.programFile("Dienstplan.mht"), page.bytes());
    test::ScriptedUserInterface ui;
    EXPECT_EQ(airlines::hlf::ImportHlfPage(), readers::ImportOutcome::Imported);
    EXPECT_ROWS(test::dienstplanRows(), test::parseRows("2008-03-03 | -  | -  | -  | -  | -  | -     | -     | -\n"
                                                        "2008-03-03 | SB | \"\" | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"));
    EXPECT_TRUE(QFileInfo::exists(env.programFile("Dienstplan.mht")));
}
