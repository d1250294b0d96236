// ReadCibRoster as the roster dispatch reaches it, on input that is not a
// Condor Berlin roster: a PDF the converter cannot read, another airline's
// roster, and lines cut short, with tabs or very long.
#include "airlines/Airlines.h"
#include "airlines/cib/CibHarness.h"
#include "platform/dialogs/FormNames.h"
#include "support/FakeConverter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace quillfare;
using namespace quillfare::test;

TEST_F(CibReaderTest, APdfTheConverterCannotReadIsReportedAndChangesNothing)
{
    // The conversion runs the real pdftotext, so the test cannot run without it.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    setOwnCode(QStringLiteral("ABC"));
    // A roster read first gives stored rows that each failed read must leave as they are.
    const Rows before = read({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03 OFF"});
    ASSERT_EQ(before.size(), 1u);
    for (const QByteArray& pdf : {QByteArray(), QByteArray("%PDF-1.4 broken")}) {
        SCOPED_TRACE(pdf.isEmpty() ? "an empty file" : "a broken PDF");
        ScriptedUserInterface script;
        writeFile(env.programFile("Dienstplan.pdf"), pdf);
        // The pause form is answered before the reader reports the failure.
        script.answerForm(forms::frmPause, 0);
        script.expectMessage(QStringLiteral("Der Dienstplan konnte nicht gelesen werden"));
        // The reader is reached through the dispatch by airline code, as the program reaches it.
        airlines::ReaderFor("CIB")();
        EXPECT_EQ(dienstplanRows(), before);
        EXPECT_TRUE(workFilesGone());
        EXPECT_EQ(script.pendingAnswers(), 0u);
        // The only two interactions are the pause form and the failure message. No export question
        // follows.
        EXPECT_EQ(script.asked().size(), 2u) << "no export after a failed conversion";
        EXPECT_FALSE(QFileInfo::exists(env.calendarFile())) << "the calendar is not touched";
    }
}

TEST_F(CibReaderTest, AnotherAirlinesRosterLeavesNothingToExport)
{
    setOwnCode(QStringLiteral("ABC"));
    const QString source = QDir(env.root()).filePath("roster.txt");
    writeFile(source, "RYANAIR CREW ROSTER\n"
                      "Name: Anna Berger   Base: STN\n"
                      "01/03/2008 SAT FR 1234 STN 0600 DUB 0715\n"
                      "02/03/2008 SUN OFF\n"
                      "03/03/2008 MON SBY STN 0500 1300\n");
    writeFile(env.programFile("Dienstplan.pdf"), "%PDF");
    // The fake converter hands back the text of roster.txt as the conversion's output, so the
    // written PDF's content is never read.
    FakeConverter converter(source);
    ui.answerForm(forms::frmPause, 0);
    ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));

    airlines::ReaderFor("CIB")();
    EXPECT_TRUE(dienstplanRows().empty());
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // The setup form is the only form shown after the error message.
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
    EXPECT_FALSE(ui.progress().visible);
    EXPECT_FALSE(QFileInfo::exists(env.calendarFile())) << "the calendar is not touched";
    EXPECT_TRUE(workFilesGone());
}

TEST_F(CibReaderTest, LinesCutShortWithTabsOrVeryLongAreReadOrSkipped)
{
    // A readable flight at the front, followed by 5000 characters of padding.
    const QString longLine = QStringLiteral("DE 4402 TXL 0610 0745 PMI 320 ") + QString(5000, QLatin1Char('x'));
    const Rows rows = read({
        "Period: 01Mar08 - 31Mar08", "Roster CREW ABC",
        "Mon03",
        "Mon03 DE 44",                          // cut off in the flight number
        "Mon03\tDH LH 123 FRA 0600 0700 MUC",   // a tab is no blank: no item at column 6
        "DH LH 1234\tFRA 0800 0900 MUC",        // ... nor the end of a flight number
        "SIMU12CK FRA 08",                      // cut off in the times
        "Mon03 SBS TX",                         // no standby row to refine
        "Mon", "Period", "Period: 0", "date", // no day, no period
        "Tue04",
        longLine,
        QString(20000, QLatin1Char(' ')) + "U",
        "cockpit:", "", "crew on event:",
        "Block time",
        "Mon03\t\tFLD",
    });
    // "Mon03 DE 44" keeps only the airline. The tab lines keep "DH LH". The cut simulator line
    // gives an empty destination. Every other short, tab or period-like line adds no row. The long
    // line still gives the Tue04 flight, and the blank-padded "U" gives a U row.
    EXPECT_ROWS(rows, table(R"(
        2008-03-03 | -             | -  | -   | -   | -   | -     | -     | -
        2008-03-03 | -             | DE | -   | -   | -   | -     | -     | ABC
        2008-03-03 | DH            | LH | -   | -   | -   | -     | -     | ABC
        2008-03-03 | A 08 SIMU12CK | -  | -   | FRA | ""  | -     | -     | ABC
        2008-03-04 | -             | -  | -   | -   | -   | -     | -     | -
        2008-03-04 | 320           | DE | 4402 | TXL | PMI | 06:10 | 07:45 | ABC
        2008-03-04 | U             | -  | -   | -   | -   | -     | -     | ABC
    )"));
}
