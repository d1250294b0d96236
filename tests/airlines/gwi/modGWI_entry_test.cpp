// ReadGwiRoster as the roster dispatch reaches it, on input that is not a
// Germanwings roster: a PDF the converter cannot read, another airline's
// roster, and lines cut short, with tabs or very long.
#include "airlines/Airlines.h"
#include "airlines/gwi/GwiHarness.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "support/FakeConverter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace quillfare;
using namespace quillfare::test;

namespace {

// Same reader harness, with the user's own code set to ABC for the entry point.
class GwiEntryTest : public GwiReaderTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the own code is set on an environment that is already
        // prepared.
        GwiReaderTest::SetUp();
        setOwnCode(QStringLiteral("ABC"));
    }
};

} // namespace

TEST_F(GwiEntryTest, APdfTheConverterCannotReadIsReportedAndChangesNothing)
{
    // Converting Dienstplan.pdf needs pdftotext, so without it the test cannot reach the failure
    // it checks.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // One row read beforehand; a failed conversion must leave exactly this table.
    const Rows before = read({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03 OFF"});
    ASSERT_EQ(before.size(), 1u);
    // Two inputs the converter fails on: an empty file and a PDF with only a header.
    for (const QByteArray& pdf : {QByteArray(), QByteArray("%PDF-1.4 broken")}) {
        SCOPED_TRACE(pdf.isEmpty() ? "an empty file" : "a broken PDF");
        test::ScriptedUserInterface script;
        test::writeFile(env.programFile("Dienstplan.pdf"), pdf);
        script.answerForm(forms::frmPause, 0);
        script.expectMessage(QStringLiteral("Der Dienstplan konnte nicht gelesen werden"));
        // ReaderFor("4U") returns the Germanwings reader as the dispatch would call it.
        airlines::ReaderFor("4U")();
        EXPECT_EQ(dienstplanRows(), before);
        EXPECT_TRUE(workFilesGone());
        EXPECT_EQ(script.pendingAnswers(), 0u);
        EXPECT_EQ(script.asked().size(), 2u) << "no export after a failed conversion";
        EXPECT_FALSE(QFileInfo::exists(env.calendarFile())) << "the calendar is not touched";
        EXPECT_FALSE(QFileInfo::exists(env.programFile("ErrorDienstplan.txt")));
    }
}

TEST_F(GwiEntryTest, AnotherAirlinesRosterLeavesNothingToExport)
{
    // Another airline's roster: no "Period:" line, no "Roster CREW" line and no day header in the
    // Germanwings form.
    const QString source = QDir(env.root()).filePath("roster.txt");
    test::writeFile(source, "RYANAIR CREW ROSTER\n"
                            "Name: Anna Berger   Base: STN\n"
                            "01/03/2008 SAT FR 1234 STN 0600 DUB 0715\n"
                            "02/03/2008 SUN OFF\n"
                            "03/03/2008 MON SBY STN 0500 1300\n");
    test::writeFile(env.programFile("Dienstplan.pdf"), "%PDF");
    FakeConverter converter(source);
    // Here the fixture's own ui is scripted, not a local ScriptedUserInterface.
    ui.answerForm(forms::frmPause, 0);
    ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));

    airlines::ReaderFor("4U")();
    EXPECT_TRUE(dienstplanRows().empty());
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // Exactly one form is shown, the setup form, after the error message.
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
    // The progress display is hidden again even though reading failed.
    EXPECT_FALSE(ui.progress().visible);
    EXPECT_TRUE(workFilesGone());
}

TEST_F(GwiReaderTest, LinesCutShortWithTabsOrVeryLongAreReadOrSkipped)
{
    // A standby item followed by 5000 characters; it is still read as an ordinary standby.
    const QString longLine = QStringLiteral("Tue04 STBY_EARL CGN 0530 1300 ") + QString(5000, QLatin1Char('x'));
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08", "Roster CREW ABC",
        "Mon03",
        "Mon03 STBY_EARL CG",                   // cut off in the station
        "Mon03\tDH 4U 1234 CGN 0600 0700 HAM", // a tab is no blank: no item at column 6
        "DH LH 1234\tFRA 0800 0900 MUC",        // ... nor the end of a flight number
        "Mon03 4U 12",                          // cut off in the flight number
        "TAXI", "FT43", "4U 1",                 // codes alone; with a number in columns 4-5 a day header too
        "Mon", "Period", "Period: 0",           // no day, no period
        "Tue04",
        longLine,
        QString(20000, QLatin1Char(' ')) + "U",
        "cockpit:", "", "crew on event:",
        "Block time",
        "Mon03\t\tFLD",
    });
    // Each tab-broken or cut line keeps only what stands at its expected columns, e.g. "CG" as
    // station and 4U without a number. "TAXI" alone yields Dest "AXI". "4U 1" also counts as a day
    // header, hence the rows of 1 March. The long lines still give their items on the 4th. The
    // crew lines, "Block time" and the tabbed FLD add nothing.
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | -         | -  | - | -   | -   | -     | -     | -
        2008-03-03 | STBY_EARL | -  | - | CG  | -   | -     | -     | ABC
        2008-03-03 | DH        | LH | - | -   | -   | -     | -     | ABC
        2008-03-03 | -         | 4U | - | -   | -   | -     | -     | ABC
        2008-03-03 | TAXI      | -  | - | ""  | AXI | -     | -     | ABC
        2008-03-03 | -         | -  | - | -   | -   | -     | -     | -
        2008-03-03 | AB SIM    | -  | - | ""  | ""  | -     | -     | ABC
        2008-03-01 | -         | -  | - | -   | -   | -     | -     | -
        2008-03-01 | -         | 4U | - | -   | -   | -     | -     | ABC
        2008-03-04 | -         | -  | - | -   | -   | -     | -     | -
        2008-03-04 | STBY_EARL | -  | - | CGN | -   | 05:30 | 13:00 | ABC
        2008-03-04 | U         | -  | - | -   | -   | -     | -     | ABC
    )"));
}
