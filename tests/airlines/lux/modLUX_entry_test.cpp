// ReadLuxRoster as the roster dispatch reaches it: through the airline
// contract, on texts and PDFs that are no Luxair roster.
#include "airlines/Airlines.h"
#include "airlines/lux/LuxHarness.h"
#include "platform/dialogs/FormNames.h"
#include "support/FakeConverter.h"
#include "support/TestFiles.h"

#include <QDir>

using namespace quillfare;
using namespace quillfare::test;

namespace {

class LuxEntryTest : public LuxReaderTest {
protected:
    void SetUp() override
    {
        LuxReaderTest::SetUp();
        setOwnCode(QStringLiteral("ABC"));
    }

    // The reader procedure on converter text `text`: the export finds no
    // row, says so and opens the settings; the calendar is not touched.
    void expectNothingExported(const QByteArray& text)
    {
        const QString source = QDir(env.root()).filePath(QStringLiteral("roster.txt"));
        writeFile(source, text);
        writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
        FakeConverter converter(source);
        const std::vector<QString> shownBefore = ui.shownForms();
        ui.answerForm(forms::frmPause, 0);
        ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
        airlines::ReaderFor(QStringLiteral("LUX"))();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        std::vector<QString> shown = shownBefore;
        shown.push_back(forms::frmSetup);
        EXPECT_EQ(ui.shownForms(), shown);
        EXPECT_TRUE(workFilesGone());
    }
};

} // namespace

TEST_F(LuxEntryTest, AnUnreadablePdfChangesNothing)
{
    read({"Period: 20Jan08 - 19Feb08", "25.    OFF"});
    expectUnreadablePdfChangesNothing(QStringLiteral("LUX"), dienstplanRows());
}

TEST_F(LuxEntryTest, AnotherAirlinesRosterLeavesNothing)
{
    expectAnotherAirlinesRosterLeavesNothing(QStringLiteral("LUX"));
}

TEST_F(LuxEntryTest, TextsThatHoldNoRosterExportNothing)
{
    {
        SCOPED_TRACE("a text cut off after the period");
        expectNothingExported("Luxair Crew Roster\nPeriod: 20Jan08 - 1");
        EXPECT_TRUE(dienstplanRows().empty());
    }
    {
        SCOPED_TRACE("odd characters");
        expectNothingExported("\x01\x02\xff\xfe.\t\t\xc3\x28 LG  DH\n\xe2\x82\n..\n");
    }
}
