/*
 * Tests the dialog that moves one chosen roster file into the archive. The fixture gives the
 * dialog its roster through setRosterSource, a function returning the folder and file name
 * ("Dienstplan März.pdf" unless a test chooses another). TearDown clears that source, and without
 * one the dialog reads the choice of the loaded roster picker. Each test clicks Command2 (move),
 * flushes unloads, and checks where the file ended up and the single message shown. The failure
 * tests build their own environment per case and break the archive in different ways.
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
#include "ui/kit/QtUserInterface.h"
#include "ui/sources/frmDienstplanAblage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace quillfare;
using namespace quillfare::test::archive;
using test::ScriptedUserInterface;

namespace {

// The key under which the dialog is fetched from the form registry.
const QString formName = forms::frmDienstplanAblage;

class ArchiveDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterArchiveAndPeriodForms();
        settings::Setup().Optdeu = true;
        settings::Setup().Opteng = false;
        setRosterFolder(env.rosterFolder());
        choose(QStringLiteral("Dienstplan März.pdf"));
    }
    void TearDown() override
    {
        // The source is cleared first, so that no later test reaches this test's folder through
        // it.
        frmDienstplanAblage::setRosterSource({});
        forms::unloadAll();
        flushUnloads();
        modSprache::setLanguageOffset(0);
    }

    // The lambda captures the folder and name by value and returns the same choice each time it is
    // called.
    void choose(const QString& name)
    {
        const QString folder = env.rosterFolder();
        frmDienstplanAblage::setRosterSource([folder, name] {
            return frmDienstplanAblage::ChosenRoster{folder, name};
        });
    }
    QString roster(const QString& name) const { return QDir(env.rosterFolder()).filePath(name); }
    QString archived(const QString& name) const { return QDir(sources::ArchiveFolder()).filePath(name); }
    static frmDienstplanAblage& shown()
    {
        // The cast relies on the form registered under formName being a frmDienstplanAblage.
        auto* f = static_cast<frmDienstplanAblage*>(forms::form(formName));
        f->show();
        return *f;
    }

    test::TestEnvironment env;
    ScriptedUserInterface script;
};

// An archived roster of the same name stays: the new one takes the next free
// number.
TEST_F(ArchiveDialog, MovesTheChosenRosterAndSaysWhere)
{
    write(roster(QStringLiteral("Dienstplan März.pdf")), "new roster");
    write(archived(QStringLiteral("Dienstplan März.pdf")), "archived last month");
    // A link to a path that does not exist still takes the name "(2)". Together with the plain
    // name, this pushes the new roster to "(3)".
    QFile::link(QDir(env.root()).filePath(QStringLiteral("nowhere")), archived(QStringLiteral("Dienstplan März (2).pdf")));
    // A folder named like the PDF stays behind, because a PDF takes no folder along.
    write(roster(QStringLiteral("Dienstplan März/page.css")), "x"); // a PDF takes no folder along
    const QString expected = QStringLiteral("Der Dienstplan wurde in den Ordner verschoben: ") +
                             env.programFolder() + QLatin1Char('/');
    script.expectMessage(QStringLiteral("verschoben"));

    shown().Command2->click();
    // The dialog unloads itself after the move; flushing makes that visible to isLoaded.
    flushUnloads();

    EXPECT_FALSE(exists(roster(QStringLiteral("Dienstplan März.pdf"))));
    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan März.pdf"))), "archived last month");
    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan März (3).pdf"))), "new roster");
    EXPECT_FALSE(exists(QDir(env.root()).filePath(QStringLiteral("nowhere")))); // a link is never written through
    EXPECT_TRUE(exists(roster(QStringLiteral("Dienstplan März/page.css"))));
    EXPECT_FALSE(exists(archived(QStringLiteral("Dienstplan März"))));
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, expected); // the program folder, not the archive below it
    EXPECT_EQ(script.asked()[0].icon(), mb::vbInformation);
    EXPECT_FALSE(forms::isLoaded(formName));
}

TEST_F(ArchiveDialog, ReadOnlyRosterIsMovedToo)
{
    // A read-only roster is still moved and removed from the roster folder.
    makeReadOnly(write(roster(QStringLiteral("Dienstplan März.pdf")), "roster"));
    script.expectMessage(QStringLiteral("verschoben:"));
    shown().Command2->click();
    EXPECT_FALSE(exists(roster(QStringLiteral("Dienstplan März.pdf"))));
    EXPECT_EQ(read(archived(QStringLiteral("Dienstplan März.pdf"))), "roster");
}

// Whatever keeps the copy from reaching the archive, the roster stays where
// it is and the user hears that it was not moved.
TEST(ArchiveDialogFailure, FailedCopyKeepsTheRosterAndTellsTheUser)
{
    // This is a plain TEST: each case makes its own environment, and the forms are registered once
    // before the loop.
    const QString name = QStringLiteral("Dienstplan März.pdf");
    // A name the file system takes only just: with its number it is too long.
    const QString longest = QString(251, u'x') + QStringLiteral(".pdf");
    // Each case breaks the archive; it returns the folder the roster is in.
    const struct {
        const char* what;
        std::function<QString(const test::TestEnvironment&)> breakIt;
        QString name;
    } cases[] = {
        {"archive folder missing", [](const test::TestEnvironment& env) {
             QDir(sources::ArchiveFolder()).removeRecursively();
             return env.rosterFolder();
         }, name},
        {"archive is a file", [](const test::TestEnvironment& env) {
             QDir(sources::ArchiveFolder()).removeRecursively();
             write(sources::ArchiveFolder(), "not a folder");
             return env.rosterFolder();
         }, name},
        {"name taken, the numbered name too long", [longest](const test::TestEnvironment& env) {
             write(QDir(sources::ArchiveFolder()).filePath(longest), "archived");
             return env.rosterFolder();
         }, longest},
        {"roster folder is the archive", [](const test::TestEnvironment&) {
             return sources::ArchiveFolder();
         }, name},
    };
    RegisterArchiveAndPeriodForms();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestEnvironment env;
        // breakIt runs before the roster is written and returns the folder that will hold it.
        const QString folder = c.breakIt(env);
        setRosterFolder(folder);
        const QString original = write(QDir(folder).filePath(c.name), "roster");
        // The source captures this case's folder and name, so the long name is looked up in its
        // own case.
        frmDienstplanAblage::setRosterSource([folder, name = c.name] {
            return frmDienstplanAblage::ChosenRoster{folder, name};
        });
        ScriptedUserInterface script;
        script.expectMessage(modSprache::Text(431));

        auto* f = static_cast<frmDienstplanAblage*>(forms::form(formName));
        f->show();
        f->Command2->click();
        flushUnloads();

        // Exactly one message is shown, and it carries the exclamation icon.
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].icon(), mb::vbExclamation);
        EXPECT_EQ(read(original), "roster");
        // Clears the source so that the next case, or test, does not use it.
        frmDienstplanAblage::setRosterSource({});
    }
}

TEST_F(ArchiveDialog, NoChosenRosterMovesNothingAndSaysSo)
{
    // A chosen roster with an empty name: nothing is moved, other.pdf stays, and message 431 is
    // shown.
    choose(QString());
    write(roster(QStringLiteral("other.pdf")), "x");
    script.expectMessage(modSprache::Text(431));
    shown().Command2->click();
    EXPECT_TRUE(exists(roster(QStringLiteral("other.pdf"))));
    EXPECT_TRUE(QDir(sources::ArchiveFolder()).isEmpty());
}

TEST_F(ArchiveDialog, CancelEscAndCloseBoxMoveNothing)
{
    write(roster(QStringLiteral("Dienstplan März.pdf")), "roster");
    // Cancel button, Escape key and close box. Each way is run on a freshly shown dialog and must
    // unload it without asking anything.
    const std::function<void(frmDienstplanAblage&)> ways[] = {
        [](frmDienstplanAblage& f) { f.Command3->click(); },
        [](frmDienstplanAblage& f) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&f, &esc);
        },
        [](frmDienstplanAblage& f) { f.close(); },
    };
    for (const auto& way : ways) {
        way(shown());
        flushUnloads();
        EXPECT_FALSE(forms::isLoaded(formName));
        EXPECT_TRUE(exists(roster(QStringLiteral("Dienstplan März.pdf"))));
    }
    EXPECT_TRUE(script.asked().empty());
    // On a dialog shown again afterwards, Cancel is still the default button.
    EXPECT_TRUE(shown().Command3->isDefault());
}

TEST_F(ArchiveDialog, EnglishTexts)
{
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    frmDienstplanAblage& f = shown();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Roster"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Do you want to ...."));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Move roster to archive"));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("&Cancel"));
}

// Without a source of its own, the dialog takes the roster from the loaded
// picker: the folder in its Label3, the file chosen in its File1.
TEST_F(ArchiveDialog, ReadsTheChoiceOfTheRosterPicker)
{
    frmDienstplanAblage::setRosterSource({});
    const QString folder = env.rosterFolder();
    forms::registerForm(forms::frmDienstplanRoster, [folder] {
        auto* picker = new QWidget;
        auto* label = new QLabel(folder, picker);
        label->setObjectName(QStringLiteral("Label3"));
        auto* list = new QListWidget(picker);
        list->setObjectName(QStringLiteral("File1"));
        list->addItems({QStringLiteral("a.pdf"), QStringLiteral("b.pdf")});
        list->setCurrentRow(1);
        return picker;
    });
    // Before the picker is loaded, the choice has an empty file name.
    EXPECT_EQ(frmDienstplanAblage::chosenRosterFromPicker().fileName, QString()); // not loaded yet
    // forms::form loads the picker; it is hidden at once, which shows it only needs to be loaded,
    // not visible.
    forms::form(forms::frmDienstplanRoster)->hide();
    write(roster(QStringLiteral("a.pdf")), "a");
    write(roster(QStringLiteral("b.pdf")), "b");

    script.expectMessage(modSprache::Text(210));
    shown().Command2->click();
    EXPECT_TRUE(exists(roster(QStringLiteral("a.pdf"))));
    EXPECT_FALSE(exists(roster(QStringLiteral("b.pdf"))));
    EXPECT_EQ(read(archived(QStringLiteral("b.pdf"))), "b");
}

TEST_F(ArchiveDialog, TheExportsShowItByName)
{
    // Goes through the real Qt user interface; showForm returns 0 and leaves the dialog loaded and
    // visible.
    QtUserInterface real;
    EXPECT_EQ(real.showForm(formName, false), 0);
    ASSERT_TRUE(forms::isLoaded(formName));
    EXPECT_TRUE(forms::form(formName)->isVisible());
}

} // namespace

namespace {

// A roster folder the program may read but not change: the copy reaches the
// archive, the roster cannot leave, and the user is told so instead of
// "moved". File permissions do not bind the superuser, so there the case
// cannot be set up.
TEST(ArchiveDialogFailure, RosterThatCannotLeaveIsNotReportedAsMoved)
{
    test::TestEnvironment env;
    RegisterArchiveAndPeriodForms();
    const QString folder = env.rosterFolder();
    setRosterFolder(folder);
    const QString original = write(QDir(folder).filePath(QStringLiteral("Plan.pdf")), "roster");
    // Read and search rights only: files in the folder can be read and copied, but not removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Opening a probe file for writing tells whether the permissions are enforced for this user.
    const bool enforced = !QFile(QDir(folder).filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (!enforced) {
        // Write permission is restored before skipping, so that the environment can still clean
        // up.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "file permissions are not enforced for this user";
    }
    frmDienstplanAblage::setRosterSource(
        [folder] { return frmDienstplanAblage::ChosenRoster{folder, QStringLiteral("Plan.pdf")}; });
    ScriptedUserInterface script;
    script.expectMessage(modSprache::Text(432));

    auto* f = static_cast<frmDienstplanAblage*>(forms::form(formName));
    f->show();
    f->Command2->click();
    flushUnloads();
    frmDienstplanAblage::setRosterSource({});
    // Permissions are restored before the checks, so that a failed check cannot leave the folder
    // locked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_EQ(read(original), "roster");
    EXPECT_EQ(read(QDir(sources::ArchiveFolder()).filePath(QStringLiteral("Plan.pdf"))), "roster");
    // The message (text 432) ends with the full path of the roster that stayed.
    EXPECT_TRUE(script.asked().at(0).text.endsWith(original));
}

} // namespace
