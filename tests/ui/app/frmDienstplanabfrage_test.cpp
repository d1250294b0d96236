/*
 * Tests the window that asks at start whether to read rosters waiting in the roster folder. It
 * checks the question for one and for several rosters, how waiting rosters are counted, that the
 * window stays hidden when none wait, and what its Ja and Nein buttons do. The fixture stores the
 * environment's roster folder, registers the form, and resets the language offset around each
 * test.
 */
#include "app/modDispatch.h"
#include "platform/dialogs/FormNames.h"
#include "RosterFolderSetting.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmDienstplanabfrage.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

class WaitingRosters : public ::testing::Test {
protected:
    void SetUp() override
    {
        modSprache::setLanguageOffset(0);
        ASSERT_TRUE(test::setRosterFolder(env.rosterFolder()));
        frmDienstplanabfrage::Register();
    }
    void TearDown() override
    {
        forms::unload(forms::frmDienstplanabfrage);
        modSprache::setLanguageOffset(0);
    }

    void touch(const QString& relative)
    {
        QFile f(QDir(env.rosterFolder()).filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relative.toStdString();
    }

    static void unloadPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    test::TestEnvironment env;
};

} // namespace

TEST_F(WaitingRosters, TheQuestionForOneAndForSeveralRosters)
{
    const QString question = QStringLiteral("Möchten Sie einen Dienstplan mit Tavimbra auslesen?");
    // One roster gives the singular sentence and 3 give the plural; 0 gives an empty string, with
    // no question at all.
    EXPECT_EQ(modDispatch::WaitingRostersQuestion(1),
              QStringLiteral("Es befindet sich 1 Dienstplan in Ihrem Dienstplanordner!\n") + question);
    EXPECT_EQ(modDispatch::WaitingRostersQuestion(3),
              QStringLiteral("Es befinden sich 3 Dienstpläne in Ihrem Dienstplanordner!\n") + question);
    EXPECT_EQ(modDispatch::WaitingRostersQuestion(0), QString());

    touch(QStringLiteral("march.pdf"));
    touch(QStringLiteral("april.pdf"));
    // Offset 1000 switches the title and label to English. The button captions stay &Ja and &Nein
    // under that offset.
    modSprache::setLanguageOffset(1000);
    // The label counts the two .pdf files made just above.
    frmDienstplanabfrage f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Roster"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("You have 2 rosters in your roster folder!\n"
                                               "Do you want Tavimbra to read a roster?"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(f.Command1->text(), QStringLiteral("&Nein"));
}

TEST_F(WaitingRosters, CountsLowerCasePdfNamesDirectlyInTheFolder)
{
    // "old.pdf" is made as a folder, so the count must skip folders that end in .pdf.
    ASSERT_TRUE(QDir(env.rosterFolder()).mkpath(QStringLiteral("old.pdf")));
    for (const char* name : {"upper.PDF", "page.htm", "old.pdf/inside.pdf", "rosterpdf", "two.pdf"})
        touch(QString::fromLatin1(name));
    // "rosterpdf" ends in the three letters; "old.pdf" is a folder.
    EXPECT_EQ(modDispatch::WaitingRosterCount(env.rosterFolder()), 2);
    // A missing folder and an empty path both give 0 instead of failing.
    EXPECT_EQ(modDispatch::WaitingRosterCount(QDir(env.root()).filePath(QStringLiteral("missing"))), 0);
    EXPECT_EQ(modDispatch::WaitingRosterCount(QString()), 0);
}

TEST_F(WaitingRosters, NothingWaitingShowsNoWindow)
{
    touch(QStringLiteral("upper.PDF"));
    touch(QStringLiteral("page.htm"));
    QtUserInterface qt;
    setUserInterface(&qt);
    QPointer<QWidget> w = forms::form(forms::frmDienstplanabfrage);
    // Only upper.PDF and page.htm are there, so no roster is waiting. Showing the form through the
    // Qt interface leaves it hidden and unloads it; it is deleted at the next DeferredDelete
    // flush.
    qt.showForm(forms::frmDienstplanabfrage, false);
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    unloadPending();
    setUserInterface(nullptr);
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(forms::isLoaded(forms::frmDienstplanabfrage));
}

TEST_F(WaitingRosters, JaUnloadsTheWindowAndStartsTheDispatchNeinOnlyUnloads)
{
    touch(QStringLiteral("roster.pdf"));
    test::ScriptedUserInterface script;
    QPointer<QWidget> w = forms::form(forms::frmDienstplanabfrage);
    bool goneBeforeThePicker = false;
    // The picker answer records whether the question window was already hidden or gone when the
    // dispatch asked for the picker. It then cancels, so the dispatch ends there.
    script.answerForm(forms::frmDienstplanRoster, 0, [&] {
        goneBeforeThePicker = !w || !w->isVisible();
        DialogResultFlag = picker::Cancelled;
    });

    auto* f = qobject_cast<frmDienstplanabfrage*>(w.data());
    ASSERT_NE(f, nullptr);
    // roster.pdf is the one waiting roster.
    EXPECT_EQ(f->waiting(), 1);
    f->show();
    EXPECT_TRUE(f->isVisible());
    // Ja (Command2) unloads the window and starts the dispatch, whose only request is the picker.
    f->Command2->click();
    unloadPending();
    EXPECT_TRUE(w.isNull());
    ASSERT_EQ(script.asked().size(), 1u) << "the picker of the dispatch";
    EXPECT_TRUE(goneBeforeThePicker);

    // Loading again gives a new window. Nein (Command1) only unloads it, so nothing more is asked
    // and the count stays at 1.
    w = forms::form(forms::frmDienstplanabfrage);
    f = qobject_cast<frmDienstplanabfrage*>(w.data());
    ASSERT_NE(f, nullptr);
    f->show();
    f->Command1->click();
    unloadPending();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(script.asked().size(), 1u);
}
