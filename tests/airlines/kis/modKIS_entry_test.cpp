// ReadKisRoster as the roster dispatch reaches it, on input that is not a
// Eurowings roster: a PDF the converter cannot read, another airline's
// roster, and lines cut short, with tabs or very long.
#include "airlines/Airlines.h"
#include "airlines/kis/KisHarness.h"
#include "platform/dialogs/FormNames.h"
#include "support/FakeConverter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace quillfare;
using namespace quillfare::test;

namespace {

class KisEntryTest : public KisReaderTest {
protected:
    void SetUp() override
    {
        KisReaderTest::SetUp();
        setOwnCode(QStringLiteral("ABC"));
    }
};

} // namespace

TEST_F(KisEntryTest, APdfTheConverterCannotReadIsReportedAndChangesNothing)
{
    const Rows before = read({"Period: 01Apr08 - 30Apr08", "Roster CREW ABC", "Tue01 GDO"});
    ASSERT_EQ(before.size(), 1u);
    for (const QByteArray& pdf : {QByteArray(), QByteArray("%PDF-1.4 broken")}) {
        SCOPED_TRACE(pdf.isEmpty() ? "an empty file" : "a broken PDF");
        test::ScriptedUserInterface script;
        test::writeFile(env.programFile("Dienstplan.pdf"), pdf);
        script.answerForm(forms::frmPause, 0);
        script.expectMessage(QStringLiteral("Der Dienstplan konnte nicht gelesen werden"));
        airlines::ReaderFor("KIS")();
        EXPECT_EQ(dienstplanRows(), before);
        EXPECT_TRUE(workFilesGone());
        EXPECT_EQ(script.pendingAnswers(), 0u);
        EXPECT_EQ(script.asked().size(), 2u) << "no export after a failed conversion";
        EXPECT_FALSE(QFileInfo::exists(env.calendarFile())) << "the calendar is not touched";
    }
}

TEST_F(KisEntryTest, AnotherAirlinesRosterLeavesNothingToExport)
{
    const QString source = QDir(env.root()).filePath("roster.txt");
    test::writeFile(source, "RYANAIR CREW ROSTER\n"
                            "Name: Anna Berger   Base: STN\n"
                            "01/03/2008 SAT FR 1234 STN 0600 DUB 0715\n"
                            "02/03/2008 SUN OFF\n"
                            "03/03/2008 MON SBY STN 0500 1300\n");
    test::writeFile(env.programFile("Dienstplan.pdf"), "%PDF");
    FakeConverter converter(source);
    ui.answerForm(forms::frmPause, 0);
    ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));

    airlines::ReaderFor("KIS")();
    EXPECT_TRUE(dienstplanRows().empty());
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
    EXPECT_TRUE(workFilesGone());
}

TEST_F(KisReaderTest, LinesCutShortWithTabsOrVeryLongAreReadOrSkipped)
{
    const QString longLine = QStringLiteral("Mon02 OFF ") + QString(5000, QLatin1Char('x'));
    const Rows rows = read({
        "Period: 01Mar09 - 31Mar09", "Roster CREW ABC",
        "Sun01 DH LH 12",                // cut off in the number
        "Sun01\tOFF",                   // a tab is no blank: no item at column 6
        "LH 1234567",                    // a flight number that runs on
        "MISS", "F.V.D.", "DH", "AK",    // codes alone
        "Sun01 MW", "Sun01 LHR-CF",
        "date H", "Sun", "Sun01",
        longLine,
        QString(20000, QLatin1Char(' ')) + "OFF",
        "cockpit:", "", "crew on event:",
        "Flight time",
        "Sun01\t\tFLD",
        "Period", "Period: 0",
    });
    EXPECT_ROWS(rows, table(R"(
        2009-03-01 | DH     | LH | - | -   | -   | - | - | ABC
        2009-03-01 | -      | LH | - | -   | -   | - | - | ABC
        2009-03-01 | " SIM" | -  | - | ""  | ""  | - | - | ABC
        2009-03-01 | F.V.D. | -  | - | PLI | ""  | - | - | ABC
        2009-03-01 | DH     | "" | - | -   | -   | - | - | ABC
        2009-03-01 | AK     | -  | - | ""  | ""  | - | - | ABC
        2009-03-01 | MW     | -  | - | ""  | 1MW | - | - | -
        2009-03-01 | LHR-CF | -  | - | ""  | ""  | - | - | -
        2009-03-01 | -      | -  | - | -   | -   | - | - | -
        2009-03-02 | Off    | -  | - | ""  | ""  | - | - | ABC
        2009-03-02 | Off    | -  | - | ""  | ""  | - | - | ABC
    )"));
}
