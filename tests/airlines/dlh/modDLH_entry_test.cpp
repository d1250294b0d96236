// ReadDlhRoster as the roster dispatch reaches it, on text that is no
// Lufthansa-group roster or only part of one.
#include "airlines/Airlines.h"
#include "airlines/dlh/DlhHarness.h"
#include "platform/dialogs/FormNames.h"
#include "support/FakeConverter.h"

#include <QDir>
#include <QFileInfo>

using namespace quillfare;
using namespace quillfare::test;

namespace {

class DlhEntryTest : public DlhReaderTest {
protected:
    // The reader of `code` on `text` as the converter's output (the
    // converter notice scripted before).
    void importText(const QString& code, const QByteArray& text)
    {
        settings::Setup().Combo1 = code;
        const QString source = QDir(env.root()).filePath("roster.txt");
        writeFile(source, text);
        writeFile(env.programFile("Dienstplan.pdf"), "%PDF");
        FakeConverter converter(source);
        airlines::ReaderFor(code)();
    }
};

} // namespace

TEST_F(DlhEntryTest, TextWithoutAnyRosterDayLeavesNothingToExport)
{
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"an empty text", ""},
        {"another airline's roster", "Germanwings Crew Roster\nPeriod: 01Mar08 - 31Mar08\nMon03\nFlD\n0500\n1430\n"},
        {"a roster cut off before its month", "UTC Kalender Anna Berger\nMonat\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.answerForm(forms::frmPause, 0);
        ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
        importText(QStringLiteral("DLH"), c.text);
        EXPECT_TRUE(dienstplanRows().empty());
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(ui.shownForms().back(), forms::frmSetup);
        EXPECT_TRUE(workFilesGone());
        EXPECT_FALSE(QFileInfo::exists(env.calendarFile())) << "the calendar is not touched";
    }
}

// The reader starts the export of the configured code only: a code it does
// not know (letter case counts) keeps the rows and exports nothing.
TEST_F(DlhEntryTest, AnUnknownCodeExportsNothing)
{
    settings::Setup().Combo1 = QStringLiteral("cfg");
    writeFile(env.programFile("Dienstplan.pdf"), "%PDF");
    const QString source = QDir(env.root()).filePath("roster.txt");
    writeFile(source, "UTC Kalender\nMonat\nMAR 2008\nMo 03 OFF\n");
    FakeConverter converter(source);
    ui.answerForm(forms::frmPause, 0);
    airlines::dlh::ReadDlhRoster();
    EXPECT_EQ(dienstplanRows().size(), 1u);
    EXPECT_EQ(ui.asked().size(), 1u) << "the converter notice only";
}

TEST_F(DlhReaderTest, LinesCutShortWithOddCharactersOrVeryLongAreReadOrSkipped)
{
    const Rows rows = read(head() + QStringList{
        "Mo 03",
        "Mo 03 \tOFF",                                     // a tab is no blank: no code at column 7
        "      Umlauf12 LH4",                              // cut off in the flight number
        placed({{16, "LH400-"}, {27, "A320"}, {33, "FR"}}), // cut off in the station: stored at once
        placed({{16, "LH401-"}, {27, "A320"}, {33, "FRA 10:00 14:0y JFK"}}), // an arrival that is no time
        "\x01\x02\x7f \xe2\x82\xac \t",
        "Di 04 OFF " + QString(5000, QLatin1Char('x')),
        QString(20000, QLatin1Char(' ')) + "U",
        "Mi",
        "\xc3\xa4\xc3\xb6 UTC Kalender",
        "Monat",
    });
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | A320     | LH | 400 | FR      | ""  | -     | -     | -
        2008-03-03 | A320     | LH | 401 | FRA     | JFK | 10:00 | -     | -
        2008-03-04 | OFF xxxx | "" | ""  | xxx     | xxx | -     | -     | -
        2008-03-03 | FDZ      | -  | -   | " Std." | -   | -     | -     | -
        2008-03-03 | Stay     | -  | -   | JFK     | -   | 00:00 | 00:00 | -
    )"));
}
