/*
 * Tests the roster-folder editor and the archive actions of the settings dialog, with a scripted
 * user interface that records each question and gives the answers queued before it. The fixture
 * registers the forms, selects German, and points the roster folder at a fresh test environment.
 * Each test writes files, queues answers, opens the editor with a file selected in File1, and
 * clicks Command1 (delete) or Command2 (move to archive). It then checks what is left in the
 * roster and archive folders and what the user was asked. The free tests at the end cover deleting
 * all archived rosters by the Combo1 code and starting the set-up program edition that matches the
 * language.
 */
#include "ArchiveTestSupport.h"

#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "sources/RosterArchive.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/ArchiveAndPeriodForms.h"
#include "ui/kit/FormRegistry.h"
#include "ui/sources/frmDienstplanAblageSetup.h"

#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace quillfare;
using namespace quillfare::test::archive;
using test::ScriptedUserInterface;

namespace {

// The key under which the editor is fetched from the form registry, and whose loaded state
// closed() checks.
const QString formName = forms::frmDienstplanAblageSetup;

class RosterFolderEditor : public ::testing::Test {
protected:
    // The forms must be registered before forms::form can build the editor, and German must be
    // selected because most tests compare German texts.
    void SetUp() override
    {
        RegisterArchiveAndPeriodForms();
        settings::Setup().Optdeu = true;
        settings::Setup().Opteng = false;
        // The roster folder is set before any editor is opened, since Label3 and the File1 listing
        // come from it.
        setRosterFolder(env.rosterFolder());
    }
    // Unloading and then flushing means the next test's forms::form builds a new editor instead of
    // reusing this one.
    void TearDown() override
    {
        forms::unloadAll();
        flushUnloads();
        // Puts the language offset back to 0 so that no test starts with an offset left by
        // another.
        modSprache::setLanguageOffset(0);
    }

    QString roster(const QString& name) const { return QDir(env.rosterFolder()).filePath(name); }
    QString archived(const QString& name) const { return QDir(sources::ArchiveFolder()).filePath(name); }

    // The editor as Command7 opens it, with `name` selected.
    static frmDienstplanAblageSetup& opened(const QString& name = QString())
    {
        // The cast relies on the form registered under formName being a frmDienstplanAblageSetup.
        auto* f = static_cast<frmDienstplanAblageSetup*>(forms::form(formName));
        f->show();
        // An empty name leaves File1 without a selection. A name that matches no item, or more
        // than one, fails the test, but the editor is still returned.
        if (!name.isEmpty()) {
            const auto found = f->File1->findItems(name, Qt::MatchExactly);
            if (found.size() == 1)
                f->File1->setCurrentItem(found.front());
            else
                ADD_FAILURE() << "not listed: " << name.toStdString();
        }
        return *f;
    }
    static bool closed()
    {
        // Pending unloads are flushed first, so that an editor which has asked to close counts as
        // not loaded.
        flushUnloads();
        return !forms::isLoaded(formName);
    }

    // Each test gets its own environment, which supplies the roster folder and a root for other
    // files; script answers and records every message box.
    test::TestEnvironment env;
    ScriptedUserInterface script;
};

TEST_F(RosterFolderEditor, ListsPdfsAndNamesEndingInHtm)
{
    // "g.pdf" is written as a folder holding inside.txt, so its name ends in .pdf but it is not a
    // file.
    for (const char* name : {"a.pdf", "b.htm", "c.html", "D.PDF", "e.xhtm", "f.txt", "g.pdf/inside.txt"})
        write(roster(QString::fromUtf8(name)), "x");
    frmDienstplanAblageSetup& f = opened();
    QStringList listed;
    for (int i = 0; i < f.File1->count(); ++i)
        listed << f.File1->item(i)->text();
    // Of the seven names, c.html and f.txt drop out, and so does the folder g.pdf. D.PDF shows
    // that the extension is compared without regard to case, and e.xhtm shows that any name ending
    // in htm is listed.
    EXPECT_EQ(listed, (QStringList{"a.pdf", "b.htm", "D.PDF", "e.xhtm"}));
    EXPECT_EQ(f.Label3->text(), env.rosterFolder());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Dienstplanordner"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Wählen Sie einen Dienstplan:"));
    // Command3 (Cancel) is the default button, so Enter cancels.
    EXPECT_TRUE(f.Command3->isDefault());
}

TEST_F(RosterFolderEditor, EnglishTexts)
{
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    frmDienstplanAblageSetup& f = opened();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Roster folder"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Select a roster:"));
    EXPECT_EQ(f.Command1->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Move roster to archive"));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("&Cancel"));
}

// A saved page moves with its page folder (named by the text before the
// first dot), read-only parts included; the editor closes without a word. An
// archived page of the same name keeps its place, and so does its folder: the
// page and its folder take the next number free for both.
TEST_F(RosterFolderEditor, MovesAPageWithItsFolder)
{
    write(roster(QStringLiteral("Dienstplan.2008.03.htm")), "<html>");
    write(roster(QStringLiteral("Dienstplan/bild.gif")), "gif");
    makeReadOnly(write(roster(QStringLiteral("Dienstplan/sub/style.css")), "css"));
    write(archived(QStringLiteral("Dienstplan.2008.03.htm")), "older copy");
    write(archived(QStringLiteral("Dienstplan/bild.gif")), "older gif");
    // The free number must suit both names. "Dienstplan (2)" is taken by the folder alone, so the
    // page becomes "Dienstplan (3).2008.03.htm" with the folder "Dienstplan (3)", and nothing is
    // written under (2).
    write(archived(QStringLiteral("Dienstplan (2)/x.gif")), "a folder alone takes the number");

    // The queued Yes is only given to a question with this text, which ends with the selected file
    // name.
    script.answerMsgBox(mb::vbYes, QStringLiteral("Möchten Sie den Dienstplan wirklich in das Archiv "
                                                  "verschieben? Dienstplan.2008.03.htm"));
    opened(QStringLiteral("Dienstplan.2008.03.htm")).Command2->click();

    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan.2008.03.htm"))), "older copy");
    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan/bild.gif"))), "older gif");
    EXPECT_FALSE(exists(archived(QStringLiteral("Dienstplan (2).2008.03.htm"))));
    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan (3).2008.03.htm"))), "<html>");
    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan (3)/bild.gif"))), "gif");
    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan (3)/sub/style.css"))), "css");
    EXPECT_FALSE(exists(roster(QStringLiteral("Dienstplan.2008.03.htm"))));
    EXPECT_FALSE(exists(roster(QStringLiteral("Dienstplan"))));
    // Only the confirmation is asked; a move that succeeds shows no further message.
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].icon(), mb::vbQuestion);
    EXPECT_TRUE(closed());
}

// The folder "Plan" belongs to the page "Plan.htm", not to "Plan.pdf".
TEST_F(RosterFolderEditor, APdfTakesNoFolderAlong)
{
    // A read-only PDF is still moved.
    makeReadOnly(write(roster(QStringLiteral("Plan.pdf")), "pdf"));
    write(roster(QStringLiteral("Plan.htm")), "<html>");
    write(roster(QStringLiteral("Plan/bild.gif")), "gif");

    script.answerMsgBox(mb::vbYes);
    opened(QStringLiteral("Plan.pdf")).Command2->click();
    EXPECT_EQ(read(archived(QStringLiteral("Plan.pdf"))), "pdf");
    EXPECT_FALSE(exists(roster(QStringLiteral("Plan.pdf"))));
    // The folder "Plan" stays in the roster folder and is not copied to the archive.
    EXPECT_TRUE(exists(roster(QStringLiteral("Plan/bild.gif"))));
    EXPECT_FALSE(exists(archived(QStringLiteral("Plan"))));

    // Deleting the PDF also leaves the folder "Plan" in place.
    script.answerMsgBox(mb::vbYes, QStringLiteral("wirklich löschen?"));
    write(roster(QStringLiteral("Plan.pdf")), "pdf");
    opened(QStringLiteral("Plan.pdf")).Command1->click();
    EXPECT_FALSE(exists(roster(QStringLiteral("Plan.pdf"))));
    EXPECT_TRUE(exists(roster(QStringLiteral("Plan/bild.gif"))));
}

TEST_F(RosterFolderEditor, DeletesAPageWithItsFolder)
{
    // The page and a file in its folder are read-only, yet both are deleted.
    makeReadOnly(write(roster(QStringLiteral("Dienstplan.2008.htm")), "<html>"));
    makeReadOnly(write(roster(QStringLiteral("Dienstplan/bild.gif")), "gif"));
    write(roster(QStringLiteral("Andere.pdf")), "pdf");

    script.answerMsgBox(mb::vbYes, QStringLiteral("Möchten Sie den Dienstplan wirklich löschen? "
                                                  "Dienstplan.2008.htm"));
    opened(QStringLiteral("Dienstplan.2008.htm")).Command1->click();
    EXPECT_FALSE(exists(roster(QStringLiteral("Dienstplan.2008.htm"))));
    EXPECT_FALSE(exists(roster(QStringLiteral("Dienstplan"))));
    EXPECT_TRUE(exists(roster(QStringLiteral("Andere.pdf"))));
    // A delete puts nothing into the archive.
    EXPECT_TRUE(QDir(sources::ArchiveFolder()).isEmpty());
    EXPECT_TRUE(closed());
}

// A name whose page folder would be empty never takes the roster folder with it.
TEST_F(RosterFolderEditor, ANameStartingWithADotLeavesTheRosterFolderAlone)
{
    // The text before the first dot of ".htm" is empty, so the page folder would be the roster
    // folder itself; keep.pdf shows that it survives.
    write(roster(QStringLiteral(".htm")), "<html>");
    write(roster(QStringLiteral("keep.pdf")), "pdf");
    script.answerMsgBox(mb::vbYes);
    opened(QStringLiteral(".htm")).Command1->click();
    EXPECT_FALSE(exists(roster(QStringLiteral(".htm"))));
    EXPECT_TRUE(exists(roster(QStringLiteral("keep.pdf"))));
}

TEST_F(RosterFolderEditor, NoKeepsTheEditorOpenWithItsSelection)
{
    write(roster(QStringLiteral("a.pdf")), "a");
    frmDienstplanAblageSetup& f = opened(QStringLiteral("a.pdf"));
    // One No per button, given in the order the buttons are clicked.
    script.answerMsgBox(mb::vbNo).answerMsgBox(mb::vbNo);
    f.Command1->click();
    f.Command2->click();
    EXPECT_FALSE(closed());
    EXPECT_TRUE(f.isVisible());
    // After two refusals the selection is unchanged.
    EXPECT_EQ(f.FileName(), QStringLiteral("a.pdf"));
    EXPECT_TRUE(exists(roster(QStringLiteral("a.pdf"))));
}

// With nothing selected the question shows no name, and "Yes" changes
// nothing: neither the roster folder nor anything in it is deleted.
TEST_F(RosterFolderEditor, YesWithoutASelectionChangesNothing)
{
    write(roster(QStringLiteral("a.pdf")), "a");
    write(roster(QStringLiteral("a/bild.gif")), "gif");
    // Runs once with Command1 and once with Command2. The editor closes each time, so each run
    // opens a new one.
    for (int button : {1, 2}) {
        script.answerMsgBox(mb::vbYes);
        frmDienstplanAblageSetup& f = opened();
        (button == 1 ? f.Command1 : f.Command2)->click();
        EXPECT_TRUE(closed());
        // The name is appended after a space, so with nothing selected the question ends in that
        // space.
        EXPECT_TRUE(script.asked().back().text.endsWith(QLatin1Char(' ')));
    }
    EXPECT_EQ(read(roster(QStringLiteral("a.pdf"))), "a");
    EXPECT_EQ(read(roster(QStringLiteral("a/bild.gif"))), "gif");
    EXPECT_TRUE(QDir(sources::ArchiveFolder()).isEmpty());
}

TEST_F(RosterFolderEditor, FailedCopyKeepsRosterAndPageFolderAndTellsTheUser)
{
    // Each case damages the set-up after the page and its folder are written, then expects the
    // move to fail with message 431.
    const struct {
        const char* what;
        std::function<void()> breakIt;
    } cases[] = {
        {"archive folder missing", [] { QDir(sources::ArchiveFolder()).removeRecursively(); }},
        // The page itself reaches the archive, its folder cannot (a link in
        // it points nowhere): the page stays complete in the roster folder
        // all the same.
        {"page folder cannot be copied", [] {
             // A link to a path that does not exist makes the copy of the page folder fail.
             QFile::link(QStringLiteral("/nowhere/at/all"),
                         QDir(registry::RosterFolder()).filePath(QStringLiteral("Dienstplan/gone.gif")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh environment for each case, so the damage done in one case is not seen by the
        // next.
        test::TestEnvironment local;
        setRosterFolder(local.rosterFolder());
        const QString page = QDir(local.rosterFolder()).filePath(QStringLiteral("Dienstplan.htm"));
        const QString picture = QDir(local.rosterFolder()).filePath(QStringLiteral("Dienstplan/bild.gif"));
        write(page, "<html>");
        write(picture, "gif");
        c.breakIt();

        // The questions of this case are read from `asked`, not from the fixture's script.
        ScriptedUserInterface asked;
        asked.answerMsgBox(mb::vbYes).expectMessage(modSprache::Text(431));
        opened(QStringLiteral("Dienstplan.htm")).Command2->click();
        EXPECT_TRUE(closed());
        EXPECT_EQ(read(page), "<html>");
        EXPECT_EQ(read(picture), "gif");
        EXPECT_EQ(asked.asked().back().icon(), mb::vbExclamation);
        // No half move is left in the archive.
        EXPECT_TRUE(QDir(sources::ArchiveFolder()).isEmpty());
    }
}

// A page folder that is a link: its contents are archived and the page goes,
// but the link cannot be removed as a folder. The message names the folder
// that is left, not the page that went.
TEST_F(RosterFolderEditor, APageFolderThatIsALinkIsNamedAsWhatStays)
{
    // The target of the link lies outside the roster folder, under the environment root.
    const QString elsewhere = QDir(env.root()).filePath(QStringLiteral("elsewhere"));
    write(QDir(elsewhere).filePath(QStringLiteral("bild.gif")), "gif");
    write(roster(QStringLiteral("page.htm")), "<html>");
    // The page folder "page" is a link to that target.
    ASSERT_TRUE(QFile::link(elsewhere, roster(QStringLiteral("page"))));

    script.answerMsgBox(mb::vbYes).expectMessage(modSprache::Text(432));
    opened(QStringLiteral("page.htm")).Command2->click();

    EXPECT_TRUE(closed());
    EXPECT_FALSE(exists(roster(QStringLiteral("page.htm"))));
    EXPECT_EQ(read(archived(QStringLiteral("page.htm"))), "<html>");
    EXPECT_EQ(read(archived(QStringLiteral("page/bild.gif"))), "gif");
    EXPECT_EQ(read(QDir(elsewhere).filePath(QStringLiteral("bild.gif"))), "gif"); // never deleted through the link
    // The message is text 432, a space, and the full path of the linked folder in the roster
    // folder.
    EXPECT_EQ(script.asked().back().text, modSprache::Text(432) + u' ' + roster(QStringLiteral("page")));
    EXPECT_EQ(script.asked().back().icon(), mb::vbExclamation);
}

// --- The settings dialog's items ---------------------------------------------

TEST_F(RosterFolderEditor, Command7OpensTheEditorWithoutWaiting)
{
    // The editor is shown without waiting: the script records one shown form and no question.
    sources::ShowRosterFolderEditor();
    ASSERT_EQ(script.shownForms().size(), 1u);
    EXPECT_EQ(script.shownForms()[0], formName);
    EXPECT_TRUE(script.asked().empty());
}

// Archived rosters are deleted by the Combo1 code. HLF removes the files ending in htm, any case
// and read-only included, together with the folder f and its g.pdf. Any other code, including
// lower-case "hlf", removes only the top-level PDFs a.pdf and c.PDF. It keeps f/g.pdf and every
// htm file. With No, all seven entries stay.
TEST(DeleteAllArchivedRosters, PagesAndFoldersForHlfPdfsOtherwise)
{
    const struct {
        const char* code;
        bool answerYes;
        QStringList left;
    } cases[] = {
        {"HLF", true, {"a.pdf", "b.html", "c.PDF"}},
        {"TYR", true, {"b.html", "d.htm", "e.HTM", "f", "f/g.pdf"}},
        {"hlf", true, {"b.html", "d.htm", "e.HTM", "f", "f/g.pdf"}}, // the code is compared exactly
        {"HLF", false, {"a.pdf", "b.html", "c.PDF", "d.htm", "e.HTM", "f", "f/g.pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.answerYes ? " Ja" : " Nein"));
        // A fresh environment per case, so each case starts from a full archive.
        test::TestEnvironment env;
        const QDir archive(sources::ArchiveFolder());
        for (const char* name : {"a.pdf", "b.html", "c.PDF", "d.htm", "f/g.pdf"})
            write(archive.filePath(QString::fromLatin1(name)), "x");
        makeReadOnly(write(archive.filePath(QStringLiteral("e.HTM")), "x"));
        settings::Setup().Combo1 = QString::fromLatin1(c.code);
        ScriptedUserInterface script;
        script.answerMsgBox(c.answerYes ? mb::vbYes : mb::vbNo, QStringLiteral("Möchten Sie wirklich löschen?"));

        sources::AskDeleteAllArchivedRosters();

        EXPECT_EQ(script.asked().at(0).buttonSet(), mb::vbYesNo);
        EXPECT_EQ(script.asked().at(0).icon(), mb::vbQuestion);
        QStringList left;
        // Lists the files and folders below the archive recursively, as paths relative to it. The
        // list is sorted ignoring case, so the comparison does not depend on the order of the
        // directory.
        QDirIterator it(archive.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            left << archive.relativeFilePath(it.next());
        left.sort(Qt::CaseInsensitive);
        EXPECT_EQ(left, c.left);
        // Only the contents go; the archive folder itself remains.
        EXPECT_TRUE(archive.exists());
    }
    // Combo1 is cleared because the settings outlive the test.
    settings::Setup().Combo1.clear();
}

// "Delete all" with the roster folder in the archive would delete the rosters
// still waiting there: it is refused with the message a move gets.
TEST(DeleteAllArchivedRosters, RefusedWhileTheRosterFolderIsInTheArchive)
{
    const struct {
        const char* code;
        const char* rosterFolder; // below the archive
    } cases[] = {
        {"TYR", ""},
        {"HLF", ""},
        {"HLF", "waiting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.rosterFolder);
        test::TestEnvironment env;
        const QDir archive(sources::ArchiveFolder());
        const QString folder = archive.filePath(QString::fromLatin1(c.rosterFolder));
        // The roster folder named by a link, as a user's set-up may do.
        const QString link = QDir(env.root()).filePath(QStringLiteral("Rosters"));
        // The roster folder lies inside the archive, and the setting names it only through the
        // link made next, so the refusal must see through the link.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::link(folder, link));
        setRosterFolder(link);
        for (const char* name : {"a.pdf", "b.htm", "waiting/c.pdf", "waiting/d.htm"})
            write(archive.filePath(QString::fromLatin1(name)), "x");
        settings::Setup().Combo1 = QString::fromLatin1(c.code);
        ScriptedUserInterface script;
        // Yes is given, but the message expected is text 431 followed by a space and the archive
        // path.
        script.answerMsgBox(mb::vbYes, QStringLiteral("Möchten Sie wirklich löschen?"))
            .expectMessage(modSprache::Text(431) + u' ' + archive.path());

        sources::AskDeleteAllArchivedRosters();

        // Nothing in the archive is deleted, whether at the top level or in the roster folder
        // "waiting".
        for (const char* name : {"a.pdf", "b.htm", "waiting/c.pdf", "waiting/d.htm"})
            EXPECT_TRUE(exists(archive.filePath(QString::fromLatin1(name)))) << name;
        EXPECT_EQ(script.asked().back().icon(), mb::vbExclamation);
    }
    // A roster folder elsewhere lets it run.
    test::TestEnvironment env;
    setRosterFolder(env.rosterFolder());
    write(QDir(sources::ArchiveFolder()).filePath(QStringLiteral("a.pdf")), "x");
    settings::Setup().Combo1 = QStringLiteral("TYR");
    ScriptedUserInterface script;
    script.answerMsgBox(mb::vbYes);
    sources::AskDeleteAllArchivedRosters();
    EXPECT_FALSE(exists(QDir(sources::ArchiveFolder()).filePath(QStringLiteral("a.pdf"))));
    settings::Setup().Combo1.clear();
}

// The program starter is replaced, so each start is recorded instead of run. Optdeu selects the D
// edition; Opteng, or neither flag, selects the E edition.
TEST(RosterFolderSetupProgram, StartsTheEditionOfTheInterfaceLanguage)
{
    test::TestEnvironment env;
    QStringList started;
    sources::setProgramStarter([&started](const QString& program, const QStringList& arguments) {
        EXPECT_TRUE(arguments.isEmpty());
        started << program;
        return true;
    });
    settings::Setup().Optdeu = true;
    settings::Setup().Opteng = false;
    sources::StartRosterFolderSetup();
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    sources::StartRosterFolderSetup();
    settings::Setup().Opteng = false; // neither: the English edition, as the settings have it
    sources::StartRosterFolderSetup();
    // The empty starter and Optdeu = true undo the changes for the tests that follow.
    sources::setProgramStarter({});
    settings::Setup().Optdeu = true;

    EXPECT_EQ(started, (QStringList{env.programFile(QStringLiteral("QuillfareSetupD")),
                                    env.programFile(QStringLiteral("QuillfareSetupE")),
                                    env.programFile(QStringLiteral("QuillfareSetupE"))}));
}

// Started for real, a set-up program that is not there is only logged.
TEST(RosterFolderSetupProgram, AMissingProgramIsSkipped)
{
    test::TestEnvironment env;
    ScriptedUserInterface script; // nothing may be asked
    // With the real starter and no set-up program file present, nothing is asked.
    sources::StartRosterFolderSetup();
    EXPECT_TRUE(script.asked().empty());
    EXPECT_FALSE(QFileInfo::exists(sources::RosterFolderSetupProgram()));
}

} // namespace
