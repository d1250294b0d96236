// ReadBeeRoster on pages it cannot make a whole roster of, and what one
// import leaves for the next: the user is told, the calendar keeps what it
// had, what can be read is imported, nothing crashes.
#include "airlines/bee/BeeHarness.h"
#include "platform/dialogs/FormNames.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;
using namespace quillfare::test;

namespace {

class BeeEntry : public ExportWorld {};
class BeePages : public BeeReaderTest {};

} // namespace

TEST_F(BeeEntry, PagesWithoutARosterLeaveTheCalendarAsItWas)
{
    const QString cut = PortalPage::fromColumns(QDate(2013, 3, 1), {{"DO"}, {"SB"}}).text();
    const struct {
        const char* what;
        QByteArray page;
        const char* message;
        bool settingsShown; // the export found nothing to export
    } cases[] = {
        {"an empty file", QByteArray(), "keinen Dienstplanzeitraum", false},
        {"another airline's table roster",
         "<HTML><TABLE><TR><TD>Datum</TD><TD>Flug</TD></TR><TR><TD>01.03.2013</TD><TD>BE 2112</TD></TR></TABLE></HTML>",
         "keinen Dienstplanzeitraum", false},
        {"a page cut off in the grid", cut.left(cut.indexOf("Mar02")).toUtf8() + "Mar02</DIV>\n<DIV class=S8 style=\"left:47px;\">D",
         "Es ist ein Fehler aufgetreten", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        addItem("OLD", at(2013, 3, 1, 6), at(2013, 3, 1, 8), "BEE", false, QDate(2013, 3, 1));
        const std::vector<QString> before = calendarLines();
        writeFile(env.programFile("Dienstplan.htm"), c.page);
        ScriptedUserInterface ui;
        ui.expectMessage(QString::fromUtf8(c.message));
        airlines::bee::ReadBeeRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(calendarLines(), before);
        EXPECT_EQ(!ui.shownForms().empty() && ui.shownForms().back() == forms::frmSetup, c.settingsShown);
        EXPECT_FALSE(QFileInfo::exists(env.programFile("Dienstplan.htm")));
    }
}

TEST_F(BeePages, NothingOfOneImportReachesTheNextAndTheLastRowIsKept)
{
    items({{"SIM"}, {"1234", "LGW", "06:00", "AMS"}, {"MEET"}});
    // Without a fourth "PERSONAL" line the walk reads to the page's end and
    // keeps the duty still waiting for its end.
    QString text = page({{"09:00", "AMS", "10:00"}, {"MEET", "09:00"}}).text();
    text.replace(QStringLiteral("PERSONAL CREW"), QStringLiteral("CREW"));
    EXPECT_ROWS(items(text.toUtf8()), parseRows("2013-03-02 | MEET | - | - | - | - | 09:00 | - | -"));
}
