/*
 * Tests the roster picker form on a real roster folder stored in the registry, and the dispatch
 * that uses it. The fixture makes a folder whose name has a blank and an umlaut, stores it as the
 * roster folder, and puts three empty files in it. It also resets the dialog result flag and the
 * shared picker selection, which the picker writes on row change and on its buttons. The last test
 * runs the dispatch with the Qt interface and a reader registered for TYR, and answers the modal
 * picker from a single-shot timer.
 */
#include "airlines/Airlines.h"
#include "app/modDispatch.h"
#include "platform/dialogs/FormNames.h"
#include "RosterFolderSetting.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmDienstplanRoster.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"
#include "ui/RosterImportForms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

class RosterPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A roster folder whose name has blanks and an umlaut.
        folder = QDir(env.rosterFolder()).filePath(QStringLiteral("Dienst pläne"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(test::setRosterFolder(folder));
        for (const char* name : {"b roster.pdf", "a schedule.htm", "notes.txt"})
            touch(QString::fromLatin1(name));
        // The flag and the selection are shared state the picker writes, so each test starts from
        // known values.
        DialogResultFlag = -1;
        picker::PickerSelection() = {};
    }

    void TearDown() override
    {
        forms::unload(forms::frmDienstplanRoster);
        // Restores German, because EnglishCaptionAndButtons switches the language in the settings
        // store.
        settings::Setup().Optdeu = true;
        settings::Setup().Opteng = false;
        modSprache::setLanguageOffset(0);
        picker::PickerSelection() = {};
    }

    void touch(const QString& name)
    {
        // Opening for writing creates the empty file; QFile closes it at the end of scope.
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    static QStringList listed(const frmDienstplanRoster& f)
    {
        QStringList names;
        for (int i = 0; i < f.File1->count(); ++i)
            names << f.File1->item(i)->text();
        return names;
    }

    test::TestEnvironment env;
    QString folder;
};

} // namespace

TEST_F(RosterPicker, ListsTheRosterFolderAfreshOnEveryShowing)
{
    frmDienstplanRoster f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Wählen Sie einen Dienstplan:"));
    EXPECT_EQ(f.Label3->text(), folder) << "the folder as stored";
    // Of the three files only the .htm and the .pdf are listed, "a" before "b"; notes.txt is left
    // out.
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("a schedule.htm"), QStringLiteral("b roster.pdf")}));

    f.show();
    // Cancel only hides the picker, so the file made next must appear when the same object is
    // shown again. The folder is therefore read on each showing, not only at construction.
    f.Command2->click();
    touch(QStringLiteral("c saved since.pdf"));
    f.show();
    EXPECT_TRUE(listed(f).contains(QStringLiteral("c saved since.pdf")));
    f.hide();
}

TEST_F(RosterPicker, ChooseAndCancelSetTheFlagAndOnlyHide)
{
    frmDienstplanRoster f;
    f.show();
    // Row 1 is "b roster.pdf" in the sorted list. Selecting a row fills PickerSelection before any
    // button is pressed.
    f.File1->setCurrentRow(1);
    EXPECT_EQ(picker::PickerSelection().file, QStringLiteral("b roster.pdf"));
    EXPECT_EQ(picker::PickerSelection().folder, folder);
    // Cancel must set Cancelled even though a file was already selected.
    f.Command2->click();
    EXPECT_EQ(DialogResultFlag, picker::Cancelled) << "Abbrechen after selecting a file";
    EXPECT_FALSE(f.isVisible());

    f.show();
    f.File1->setCurrentRow(0);
    f.Command1->click();
    EXPECT_EQ(DialogResultFlag, picker::Chosen);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(picker::PickerSelection().file, QStringLiteral("a schedule.htm"));
}

TEST_F(RosterPicker, TheCloseBoxUnloadsItAndLeavesNoSelection)
{
    frmDienstplanRoster::Register();
    QPointer<QWidget> w = forms::form(forms::frmDienstplanRoster);
    auto* f = qobject_cast<frmDienstplanRoster*>(w.data());
    ASSERT_NE(f, nullptr);
    f->show();
    f->File1->setCurrentRow(0);
    DialogResultFlag = picker::Chosen;
    // Unlike the buttons, the close box unloads the form and clears the selection, even after a
    // row was chosen and the flag preset to Chosen.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(forms::isLoaded(forms::frmDienstplanRoster));
    EXPECT_TRUE(picker::PickerSelection().file.isEmpty());
}

TEST_F(RosterPicker, EnglishCaptionAndButtons)
{
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    frmDienstplanRoster f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Select a roster:"));
    EXPECT_EQ(f.Command1->text(), QStringLiteral("&Select"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("&Cancel"));
}

TEST_F(RosterPicker, TheDispatchImportsWhatTheUserPicksInTheRealPicker)
{
    QtUserInterface qt;
    setUserInterface(&qt);
    RegisterRosterImportForms();
    settings::Setup().Combo1 = QStringLiteral("TYR");
    QByteArray seen;
    // The reader registered for TYR records the bytes of Dienstplan.pdf in the program folder when
    // it runs. This shows the dispatch put the picked roster there before reading it.
    airlines::ReaderStandIn reader(QStringLiteral("TYR"), [&] {
        QFile f(env.programFile(QStringLiteral("Dienstplan.pdf")));
        if (f.open(QIODevice::ReadOnly))
            seen = f.readAll();
    });
    {
        QFile roster(QDir(folder).filePath(QStringLiteral("b roster.pdf")));
        ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
        roster.write("%PDF picked");
    }
    // The user, once the picker is up: select the PDF, press Enter.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<frmDienstplanRoster*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        const auto found = f->File1->findItems(QStringLiteral("b roster.pdf"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        f->File1->setCurrentItem(found.front());
        f->Command1->animateClick();
    });

    modDispatch::Dienstplan_wählen();

    // Clears the airline and the interface so later tests do not use them.
    settings::Setup().Combo1.clear();
    setUserInterface(nullptr);
    EXPECT_EQ(seen, QByteArray("%PDF picked"));
    // Choosing only hides the picker, so the form is still loaded after the dispatch.
    EXPECT_TRUE(forms::isLoaded(forms::frmDienstplanRoster)) << "the picker stays loaded";
}
