// ReadRyrRoster as the roster dispatch reaches it: the conversion, the work
// files, and the export's ends: the whole export at its closing message, the
// period export with the archive, a cancel and a delete only; and text that
// is no Ryanair roster.
#include "airlines/Airlines.h"
#include "airlines/ryr/RyrHarness.h"
#include "platform/dialogs/FormNames.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace quillfare;
using namespace quillfare::test;

namespace {

const char* const kRoster = "Ryanair Crew Roster Anna Berger\n"
                            "03Jan08 Thu. 1234 STN 06:30Z 08:45Z DUB\n"
                            "03Jan08 Thu. 1235 DUB 09:30Z 11:00Z STN\n"
                            "4Jan08 Fri. OFF\n";

class RyrEntryTest : public RyrReaderTest {
protected:
    // The dispatch's reader on `text` handed over by the converter;
    // `answers` scripts the export after the converter notice.
    void import(const QByteArray& text, const std::function<void()>& answers)
    {
        const QString source = QDir(env.root()).filePath(QStringLiteral("roster.txt"));
        writeFile(source, text);
        writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
        FakeConverter converter(source);
        ui.answerForm(forms::frmPause, 0);
        answers();
        airlines::ReaderFor(QStringLiteral("RYR"))();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
    }

    void answerNoThenDialog(qint16 result, bool deleteOnly = false)
    {
        ui.answerMsgBox(mb::vbNo, QStringLiteral("Outlook"));
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [result, deleteOnly] {
            DialogResultFlag = result;
            DeleteOnlyFlag = deleteOnly;
        });
    }

    int calendarItems() const
    {
        return int(QString::fromUtf8(readFile(env.calendarFile())).count(QStringLiteral("BEGIN:VEVENT")));
    }
};

} // namespace

TEST_F(RyrEntryTest, TheWholeExportEndsAtItsClosingMessageAndKeepsTheText)
{
    import(kRoster, [this] { ui.answerMsgBox(mb::vbYes, QStringLiteral("Outlook")).expectMessage(); });
    EXPECT_EQ(dienstplanRows().size(), 4u) << "three date lines and one duty period";
    EXPECT_TRUE(ui.shownForms().empty()) << "no archive dialog after the whole export";
    EXPECT_EQ(calendarItems(), 4);
    EXPECT_TRUE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt"))));
    EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))));
}

TEST_F(RyrEntryTest, ThePeriodExportOffersTheArchiveACancelOrADeleteOnlyDoesNot)
{
    import(kRoster, [this] {
        answerNoThenDialog(period::Confirmed);
        ui.expectMessage();
    });
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmDienstplanAblage});
    EXPECT_EQ(calendarItems(), 4);

    import(kRoster, [this] { answerNoThenDialog(period::Cancelled); });
    EXPECT_EQ(ui.shownForms().size(), 1u);
    EXPECT_EQ(calendarItems(), 4) << "a cancel changes nothing";

    import(kRoster, [this] {
        answerNoThenDialog(period::Confirmed, true);
        ui.expectMessage(QStringLiteral("aus Outlook gelöscht!"));
    });
    EXPECT_EQ(ui.shownForms().size(), 1u);
    EXPECT_EQ(calendarItems(), 0) << "the delete only removed the period's items";
}

// Text that is no readable Ryanair roster writes no row: the export reports
// that there is nothing to export and the calendar stays as it was.
TEST_F(RyrEntryTest, BadInputWritesNothingAndLeavesTheCalendar)
{
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"an empty text", QByteArray()},
        {"another airline's roster", "DRAGONAIR CREW ROSTER  01MAR07 - 06MAR07\nDAY C/I ACT FROM\nTHU 01 820 HKG 0830\n"},
        {"a text cut off before its first date", QByteArray(kRoster).left(20)},
        {"odd characters", "\x01\x02\xff\xfe \t\x7f \xc3\xa4\xc3\xb6\n\xef\xbf\xbd Z z : \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        import(c.text, [this] {
            ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
        });
        EXPECT_TRUE(dienstplanRows().empty());
        EXPECT_FALSE(QFileInfo::exists(env.calendarFile()));
    }
}

TEST_F(RyrEntryTest, AnUnreadablePdfIsReportedAndTheTableKept)
{
    const Rows before = read({"03Jan08 Thu. 1234 STN 06:30Z 08:45Z DUB"});
    ASSERT_FALSE(before.empty());
    expectUnreadablePdfChangesNothing(QStringLiteral("RYR"), before);
}
