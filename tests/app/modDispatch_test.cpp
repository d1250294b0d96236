/*
 * Tests modDispatch::Dienstplan_wählen, the roster import: the airline code in
 * settings::Setup().Combo1 selects a reader, the scripted picker form supplies the file, and the
 * import copies it unchanged into that airline's work file before the reader runs. Each recording
 * reader appends its code to calls and samples the existing work files into present at the moment
 * it runs, so the tests can tell whether old work files were deleted before the reader started.
 * Refused codes, cancelled picks and a failed copy must leave no work file behind and no reader
 * called. A second import while one runs must be refused without touching files, and a throwing
 * reader must still release the ImportGuard.
 */
#include "airlines/Airlines.h"
#include "app/ImportGuard.h"
#include "app/modDispatch.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quillfare;
using test::readFile;
using test::writeFile;

namespace {

// The codes whose readers the tests stand in for.
const QStringList readerCodes = {QStringLiteral("TYR"), QStringLiteral("DBA"), QStringLiteral("LTU"),
                                 QStringLiteral("LCA")};


// The fixture resets the language offset, Combo1, the dialog flag and the picker selection, all of
// which are global state shared between tests.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Offset 0 gives the German texts that the refusal cases compare against.
        modSprache::setLanguageOffset(0);
        settings::Setup().Combo1 = QStringLiteral("TYR");
        // Starting from Cancelled means a flag left by an earlier test cannot start an import.
        DialogResultFlag = picker::Cancelled;
        picker::PickerSelection() = {};
        // Every reader records its call and which work files it found.
        for (const QString& code : readerCodes)
            standIns.push_back(std::make_unique<airlines::ReaderStandIn>(code, [this, code] {
                // present is sampled inside the reader, so it shows the work files as the reader
                // found them, not as they are after the import returns.
                calls << code;
                present = presentWorkFiles();
            }));
    }

    void TearDown() override
    {
        // standIns is declared before calls and present, so it would be destroyed after them;
        // clearing it here ends the readers before the lists their callbacks write into.
        standIns.clear();
        settings::Setup().Combo1.clear();
        picker::PickerSelection() = {};
    }

    QStringList presentWorkFiles() const
    {
        // Names are listed in WorkFiles() order; an empty list means that every work file is gone.
        QStringList found;
        for (const QString& name : modDispatch::WorkFiles())
            if (QFile::exists(env.programFile(name)))
                found << name;
        return found;
    }

    // The work files a previous import left behind.
    void leaveOldWorkFiles()
    {
        // Each old file holds "old " and its own name, which never equals the copied roster, so a
        // file that survives fails the byte comparison.
        for (const QString& name : modDispatch::WorkFiles())
            writeFile(env.programFile(name), "old " + name.toLatin1());
    }

    // The picker as the user answers it: `file` selected, then "Wählen" or
    // "Abbrechen".
    void pick(const QString& file, bool chosen = true)
    {
        // The answer runs when the picker form is shown; an empty file models pressing Wählen with
        // nothing selected.
        script.answerForm(forms::frmDienstplanRoster, 0, [this, file, chosen] {
            // The selection pairs the test's roster folder with the picked file name.
            picker::PickerSelection() = {env.rosterFolder(), file};
            DialogResultFlag = chosen ? picker::Chosen : picker::Cancelled;
        });
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface script;
    std::vector<std::unique_ptr<airlines::ReaderStandIn>> standIns;
    // Codes of the readers that ran, in call order.
    QStringList calls;
    // Work files present when the most recent reader ran.
    QStringList present;
};

} // namespace

TEST_F(Dispatch, CopiesThePickToTheAirlinesWorkFileAndCallsItsReader)
{
    // Bytes that any text conversion would change.
    const QByteArray roster("%PDF-1.4\r\n\x00\x01\xff binary\n", 22);
    struct Case {
        const char* code;
        const char* file;
        const char* workFile;
        const char* reader; // the code whose reader runs
    };
    // workFile is the name the import writes in the program folder; reader is the one code
    // expected in calls.
    const Case cases[] = {
        {"TYR", "March roster.pdf", "Dienstplan.pdf", "TYR"},
        {"DBA", "schedule.htm", "Dienstplan.htm", "DBA"},
        // LTU takes the crew-portal route whatever the picked file is.
        {"LTU", "roster.pdf", "Dienstplan.htm", "LTU"},
        {"LCA", "roster.pdf", "Dienstplan.pdf", "LCA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        calls.clear();
        present.clear();
        settings::Setup().Combo1 = QString::fromLatin1(c.code);
        // All work files exist again before each case, so the check below shows that the files of
        // other airlines were removed and not only the chosen one overwritten.
        leaveOldWorkFiles();
        writeFile(QDir(env.rosterFolder()).filePath(QString::fromUtf8(c.file)), roster);
        pick(QString::fromUtf8(c.file));

        modDispatch::Dienstplan_wählen();

        const QString workFile = QString::fromLatin1(c.workFile);
        EXPECT_EQ(readFile(env.programFile(workFile)), roster) << "byte-for-byte copy";
        EXPECT_EQ(presentWorkFiles(), QStringList{workFile}) << "every old work file is gone";
        EXPECT_EQ(calls, QStringList{QString::fromLatin1(c.reader)});
        // Only the new work file existed while the reader ran, so the old files were deleted
        // before the reader started, not after.
        EXPECT_EQ(present, QStringList{workFile}) << "what the reader found";
        EXPECT_FALSE(ImportGuard::Busy());
    }
    // One picker per case and no further message: a successful import asks nothing else.
    EXPECT_EQ(script.asked().size(), std::size(cases)) << "only the picker was shown";
}

TEST_F(Dispatch, APickForAnAirlineWithoutAReaderIsToldAndLeavesNoWorkFile)
{
    // The pick exists, so any refusal below is caused by the airline code and not by a missing
    // file.
    writeFile(QDir(env.rosterFolder()).filePath(QStringLiteral("roster.pdf")), "%PDF");
    struct Case {
        const char* code;
        const char* told;
    } cases[] = {
        // A code of the chooser whose rosters the program does not read.
        {"UAE", "Dienstpläne der Airline Emirates werden nicht gelesen. Der Dienstplan wurde nicht übertragen."},
        // Codes compare exactly: "tyr" is no code with a reader.
        {"tyr", "Dienstpläne der Airline tyr werden nicht gelesen. Der Dienstplan wurde nicht übertragen."},
        {"", "Wählen Sie eine Airline aus der Dropdownliste unter Menüleiste|Setup|Airline|Dienstplan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        settings::Setup().Combo1 = QString::fromLatin1(c.code);
        leaveOldWorkFiles();
        pick(QStringLiteral("roster.pdf"));
        // Each refusal text names the airline as the chooser lists it, or, for a code not in the
        // chooser, the code exactly as typed.
        script.expectMessage(QString::fromUtf8(c.told));

        modDispatch::Dienstplan_wählen();

        EXPECT_EQ(script.asked().back().text, QString::fromUtf8(c.told));
        // A refusal uses the exclamation icon, unlike the critical icon of a failed copy.
        EXPECT_EQ(script.asked().back().icon(), mb::vbExclamation);
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_TRUE(presentWorkFiles().isEmpty());
        EXPECT_FALSE(ImportGuard::Busy());
    }
    // The message is built with the language offset at the time of the call, so offset 1000 turns
    // the same refusal into its English text.
    modSprache::setLanguageOffset(1000);
    settings::Setup().Combo1 = QStringLiteral("UAE");
    pick(QStringLiteral("roster.pdf"));
    script.expectMessage();
    modDispatch::Dienstplan_wählen();
    EXPECT_EQ(script.asked().back().text,
              QStringLiteral("Rosters of airline Emirates are not read. The roster has not been exported."));
    // SetUp also sets 0; resetting here keeps the English setting from reaching the rest of this
    // test body.
    modSprache::setLanguageOffset(0);
}

TEST_F(Dispatch, CancelOrNoSelectionImportsNothingButClearsTheWorkFiles)
{
    writeFile(QDir(env.rosterFolder()).filePath(QStringLiteral("roster.pdf")), "%PDF");
    struct Case {
        const char* what;
        QString file;
        bool chosen;
    };
    const Case cases[] = {
        {"a file selected, then Abbrechen", QStringLiteral("roster.pdf"), false},
        {"Wählen with nothing selected", QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leaveOldWorkFiles();
        // An empty file with chosen true models Wählen pressed with nothing selected.
        pick(c.file, c.chosen);
        modDispatch::Dienstplan_wählen();
        EXPECT_TRUE(calls.isEmpty());
        // The old work files are deleted even though no import follows.
        EXPECT_TRUE(presentWorkFiles().isEmpty());
    }

    // The picker closed with its close box leaves no selection; a flag left
    // at 1 by an earlier dialog does not start an import.
    leaveOldWorkFiles();
    // The flag alone says Chosen, but the selection is empty, so the import must follow the
    // selection and not the leftover flag.
    DialogResultFlag = picker::Chosen;
    script.answerForm(forms::frmDienstplanRoster, 0, [] { picker::PickerSelection() = {}; });
    modDispatch::Dienstplan_wählen();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(presentWorkFiles().isEmpty());
}

TEST_F(Dispatch, AFailedCopyIsReportedAndNoReaderRunsOnAnOldWorkFile)
{
    leaveOldWorkFiles();
    // Listed by the picker, gone before the copy.
    pick(QStringLiteral("vanished.pdf"));
    // Text 402 is the copy failure message expected after the picker.
    script.expectMessage(modSprache::Text(402));

    modDispatch::Dienstplan_wählen();

    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(presentWorkFiles().isEmpty()) << "the old Dienstplan.pdf must not survive";
    // Two dialogs: the picker first, then the copy error, which names the file and uses the
    // critical icon.
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_TRUE(script.asked()[1].text.contains(QStringLiteral("vanished.pdf")));
    EXPECT_EQ(script.asked()[1].icon(), mb::vbCritical);
}

TEST_F(Dispatch, ASecondImportIsRefusedWhileOneRuns)
{
    writeFile(QDir(env.rosterFolder()).filePath(QStringLiteral("roster.pdf")), "%PDF");
    bool refusedInside = false;
    // This reader is registered for TYR during the test; its callback calls Dienstplan_wählen
    // again while the outer import is still running.
    airlines::ReaderStandIn reader(QStringLiteral("TYR"), [&] {
        // The toolbar stays live while the reader yields: the roster button
        // pressed again must neither show the picker nor touch the work files.
        EXPECT_TRUE(ImportGuard::Busy());
        modDispatch::Dienstplan_wählen();
        // The work file still exists after the nested call, which shows that the refusal deleted
        // nothing.
        refusedInside = QFile::exists(env.programFile(QStringLiteral("Dienstplan.pdf")));
    });
    pick(QStringLiteral("roster.pdf"));
    // Text 403 is the refusal expected from the nested call.
    script.expectMessage(modSprache::Text(403));

    modDispatch::Dienstplan_wählen();

    EXPECT_TRUE(refusedInside) << "the running import's work file was kept";
    ASSERT_EQ(script.asked().size(), 2u) << "one picker, one refusal";
    EXPECT_FALSE(ImportGuard::Busy());

    // Once the import has ended, the next one starts again.
    pick(QString(), false);
    modDispatch::Dienstplan_wählen();
    EXPECT_EQ(script.asked().size(), 3u);
}

TEST_F(Dispatch, AReaderThatFailsEndsTheImportAndFreesTheGuard)
{
    writeFile(QDir(env.rosterFolder()).filePath(QStringLiteral("roster.pdf")), "%PDF");
    airlines::ReaderStandIn reader(QStringLiteral("TYR"), [] { throw std::runtime_error("broken roster"); });
    pick(QStringLiteral("roster.pdf"));
    // The call returns normally here, so the reader's exception is handled inside
    // Dienstplan_wählen, and the guard must still be freed.
    modDispatch::Dienstplan_wählen();
    EXPECT_FALSE(ImportGuard::Busy());
}

TEST(ImportGuard, OneHolderAtATime)
{
    EXPECT_FALSE(ImportGuard::Busy());
    {
        // The named first guard takes the hold; the default-constructed second one is refused
        // while the first is alive.
        ImportGuard first(QStringLiteral("export"));
        EXPECT_TRUE(first.held());
        ImportGuard second;
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(ImportGuard::Busy());
    }
    EXPECT_FALSE(ImportGuard::Busy()) << "released by its holder, not by the refused one";

    // Work with a running flag of its own keeps the guard busy while it runs.
    bool scanning = true;
    // While this predicate returns true, Busy reports true and a newly requested guard is refused.
    ImportGuard::AlsoBusyWhile(QStringLiteral("scan"), [&] { return scanning; });
    EXPECT_TRUE(ImportGuard::Busy());
    EXPECT_FALSE(ImportGuard().held());
    scanning = false;
    // Once the predicate returns false, a new guard is held again, and it is released at the end
    // of the full expression.
    EXPECT_TRUE(ImportGuard().held());
    // An empty function for the same name removes the predicate, so it cannot keep later tests
    // busy.
    ImportGuard::AlsoBusyWhile(QStringLiteral("scan"), {});
}
