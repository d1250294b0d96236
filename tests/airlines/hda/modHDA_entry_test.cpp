// ReadHdaRoster as the roster dispatch reaches it: one conversion, the layout
// test, either reader, the work files, and the export they end in; and what
// it does with text that is no Dragonair roster.
#include "airlines/Airlines.h"
#include "airlines/hda/HdaHarness.h"
#include "platform/dialogs/FormNames.h"
#include "shared/SharedState.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace quillfare;
using namespace quillfare::test;

namespace {

class HdaEntryTest : public HdaRosterTest {
protected:
    // Runs the dispatch's reader on `text` handed over by the converter.
    void import(const QString& text)
    {
        const QString source = QDir(env.root()).filePath(QStringLiteral("roster.txt"));
        writeFile(source, text.toUtf8());
        writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
        FakeConverter converter(source);
        ui.answerForm(forms::frmPause, 0);
        airlines::ReaderFor(QStringLiteral("HDA"))();
    }

    static QString roster()
    {
        return (hdaHead() + QStringList{hdaLine({"THU 01", "820", "HKG", "0830", "1045", "TPE", "330"})}).join('\n')
               + '\n';
    }

    static QString activities()
    {
        return QStringList{"PERFORMED ACTIVITIES PER CREWMEMBER   CREW ROSTER", "MAR07",
                           placed({{1, "DAY"}, {12, "ACTIVITY"}, {22, "REG"}, {30, "STN"}, {36, "STN"}, {42, "c/i"}}),
                           placed({{1, "TH 01"}, {12, "O"}})}
                   .join('\n')
               + '\n';
    }

    bool textKeptPdfGone() const
    {
        return QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt")))
               && !QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf")));
    }
};

const QString kNothing = QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!");

} // namespace

// An activities list (even one that names the crew roster too) is read and
// filed: no question, the calendar untouched. The next crew roster is
// exported as any other: nothing of the list's import stays behind.
TEST_F(HdaEntryTest, AnActivitiesListIsFiledAndTheNextRosterExported)
{
    import(activities());
    EXPECT_ROWS(dienstplanRows(), table(R"(2007-03-01 | O | "" | - | - | - | - | - | -)"));
    EXPECT_EQ(ui.asked().size(), 1u) << "the converter notice alone: no question";
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmDienstplanAblage});
    EXPECT_FALSE(QFileInfo::exists(env.calendarFile()));
    EXPECT_TRUE(textKeptPdfGone());
    EXPECT_EQ(ui.pendingAnswers(), 0u);

    ScriptedUserInterface next;
    next.answerForm(forms::frmPause, 0);
    next.answerMsgBox(mb::vbYes, QStringLiteral("Outlook")).expectMessage();
    const QString source = QDir(env.root()).filePath(QStringLiteral("roster.txt"));
    writeFile(source, roster().toUtf8());
    writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
    {
        FakeConverter converter(source);
        airlines::ReaderFor(QStringLiteral("HDA"))();
    }
    EXPECT_EQ(next.pendingAnswers(), 0u) << "the roster was exported";
    EXPECT_EQ(dienstplanRows().size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(env.calendarFile()));
    EXPECT_TRUE(textKeptPdfGone());
}

// Text that is no readable crew roster writes no row: the export reports
// that there is nothing to export and the calendar stays as it was.
TEST_F(HdaEntryTest, BadInputWritesNothingAndLeavesTheCalendar)
{
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"an empty text", QString()},
        {"another airline's roster", "RYANAIR CREW ROSTER\n01/03/2008 SAT FR 1234 STN 0600 DUB 0715\n"},
        {"a text cut off in its header", roster().left(160)},
        {"odd characters", QString::fromUtf8("\x01\x02 CREW ROSTER \xc3\xa4\xc3\xb6 01\tMAR\x7f" "07 - ??\n\xef\xbf\xbd DAY C/I\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUserInterface script;
        const QString source = QDir(env.root()).filePath(QStringLiteral("roster.txt"));
        writeFile(source, c.text.toUtf8());
        writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
        script.answerForm(forms::frmPause, 0);
        script.expectMessage(kNothing);
        {
            FakeConverter converter(source);
            airlines::ReaderFor(QStringLiteral("HDA"))();
        }
        EXPECT_TRUE(dienstplanRows().empty());
        EXPECT_EQ(script.pendingAnswers(), 0u);
        EXPECT_FALSE(QFileInfo::exists(env.calendarFile()));
    }
}

TEST_F(HdaEntryTest, AnUnreadablePdfIsReportedAndTheTableKept)
{
    const Rows before = read(hdaHead() + QStringList{hdaLine({"THU 01", "SBY"})});
    ASSERT_FALSE(before.empty());
    expectUnreadablePdfChangesNothing(QStringLiteral("HDA"), before);
}
