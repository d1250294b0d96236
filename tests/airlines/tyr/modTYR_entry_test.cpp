// ReadTyrRoster as the roster dispatch reaches it: through the airline
// contract, with the converter, the setting txttlc and the work files, on to
// the calendar export.
#include "airlines/Airlines.h"
#include "airlines/tyr/TyrHarness.h"
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "support/MinimalPdf.h"
#include "support/TestFiles.h"

#include <QFileInfo>

using namespace quillfare;
using namespace quillfare::test;

namespace {

class TyrEntryTest : public TyrReaderTest {
protected:
    void SetUp() override
    {
        TyrReaderTest::SetUp();
        setOwnCode(QStringLiteral("ABC"));
    }

    // The export the reader ends in: its question answered "No", then the
    // period dialog cancelled, so that nothing reaches the calendar.
    void declineExport()
    {
        ui.answerMsgBox(mb::vbNo, QStringLiteral("Outlook"));
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Cancelled; });
    }
};

} // namespace

TEST_F(TyrEntryTest, TheDispatchReachesTheReaderThroughTheAirlineContract)
{
    test::writeFile(env.programFile("Dienstplan.pdf"),
                    monospacedPdf({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03", "Sby", "  0600", "1800"}));
    ui.answerForm(forms::frmPause, 0);
    declineExport();

    const airlines::Procedure reader = airlines::ReaderFor("TYR");
    ASSERT_TRUE(reader);
    reader();
    EXPECT_ROWS(dienstplanRows(), table("2008-03-03 | SBY | - | - | - | - | 06:00 | 18:00 | ABC"));
    EXPECT_TRUE(workFilesGone());
    // The export started on the imported roster: its question named the roster's days.
    ASSERT_EQ(ui.asked().size(), 3u);
    EXPECT_TRUE(ui.asked()[1].text.contains(basic::ShortDateFormat(QDate(2008, 3, 3))))
        << ui.asked()[1].text.toStdString();
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

// Whole rosters, read and exported, are fixtures: tests/fixtures/tyr/.

TEST_F(TyrEntryTest, ABrokenPdfIsReportedAndTheTableKept)
{
    read({"Period: 01Mar08 - 31Mar08", "Mon03", "Sby", "0600", "1800"});
    test::writeFile(env.programFile("Dienstplan.pdf"), "%PDF-1.4 broken");
    ui.answerForm(forms::frmPause, 0);
    ui.expectMessage();
    airlines::tyr::ReadTyrRoster();
    EXPECT_EQ(dienstplanRows().size(), 1u);
    EXPECT_TRUE(workFilesGone());
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(ui.asked().size(), 2u) << "no export after a failed conversion";
}
