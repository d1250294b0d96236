/*
 * Tests the roster-period dialog frmDienstplanzeitraum through the form registry. Each test gets
 * the single loaded instance by name and shows it, then drives its buttons, calendars or keys. It
 * checks the shared globals DialogResultFlag and DeleteOnlyFlag and the
 * period::MonthView1Value/MonthView2Value readers. The fixture sets German texts and German short
 * dates and presets a March 2008 roster period in PeriodStart/PeriodEnd. Afterwards it unloads
 * every form and runs the deferred deletes, so each test starts with no dialog loaded. The
 * outcomes differ mainly in whether the dialog stays loaded but hidden, keeping its chosen days
 * readable, or is unloaded.
 */
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmDienstplanzeitraum.h"
#include "ui/ArchiveAndPeriodForms.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"

#include <QCalendarWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace quillfare;
using test::ScriptedUserInterface;

namespace {

// Registry key used to create, fetch and check the loaded state of the dialog.
const QString formName = forms::frmDienstplanzeitraum;
// The dialog answers with period::Confirmed or period::Cancelled, so a flag still at 7 afterwards
// shows the dialog never wrote it.
constexpr qint16 untouched = 7; // neither of the dialog's two answers

class PeriodDialog : public ::testing::Test {
protected:
    // Registering the forms lets forms::form(formName) create the dialog; German is on and English
    // off so the choice is unambiguous, and the flags start from a known state each test.
    void SetUp() override
    {
        RegisterArchiveAndPeriodForms();
        settings::Setup().Optdeu = true;
        settings::Setup().Opteng = false;
        basic::setShortDateLocale(QLocale(QLocale::German, QLocale::Germany));
        PeriodStart = QDate(2008, 3, 1);
        PeriodEnd = QDate(2008, 3, 31);
        DeleteOnlyFlag = false;
        DialogResultFlag = untouched;
    }
    // Unloading posts deferred deletes, and flushing runs them before locale and language are
    // reset, so no dialog outlives the test.
    void TearDown() override
    {
        forms::unloadAll();
        flushUnloads();
        basic::resetShortDateLocale();
        settings::Setup().Optdeu = true;
        settings::Setup().Opteng = false;
        modSprache::setLanguageOffset(0);
    }

    // forms::form creates the dialog on first use and returns the same loaded object afterwards
    // (the test at the end checks the address); the cast relies on the registered factory building
    // this class.
    static frmDienstplanzeitraum& dialog()
    {
        return *static_cast<frmDienstplanzeitraum*>(forms::form(formName));
    }
    // Each showing presets both calendars from PeriodStart and PeriodEnd, even for a dialog that
    // stayed loaded.
    static frmDienstplanzeitraum& shown()
    {
        frmDienstplanzeitraum& f = dialog();
        f.show();
        return f;
    }
    // Lets the dialog's own unloading run to its end.
    static void flushUnloads() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // script queues message-box answers and records every question asked, so no real box blocks
    // the test.
    test::TestEnvironment env;
    ScriptedUserInterface script;
};

// Command1 being the default button means Enter confirms the dialog.
TEST_F(PeriodDialog, PresetToTheRosterPeriod)
{
    frmDienstplanzeitraum& f = shown();
    EXPECT_EQ(f.MonthView1->selectedDate(), QDate(2008, 3, 1));
    EXPECT_EQ(f.MonthView2->selectedDate(), QDate(2008, 3, 31));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Wählen Sie den Zeitraum:"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("vom"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("bis"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("&Löschen"));
    EXPECT_TRUE(f.Command1->isDefault());
}

// Every way out of the dialog, from the same start: the roster period of
// March 2008, DialogResultFlag left by someone else, DeleteOnlyFlag False.
TEST_F(PeriodDialog, EachOutcomeSetsTheFlagsAndKeepsOrDropsTheDays)
{
    // act performs one way out; flag and deleteOnly are the expected globals afterwards;
    // staysLoaded says whether the form is still registered as loaded.
    const struct {
        const char* name;
        std::function<void(frmDienstplanzeitraum&, ScriptedUserInterface&)> act;
        qint16 flag;
        bool deleteOnly;
        bool staysLoaded; // hidden with the chosen days, for the export to read
    } cases[] = {
        {"OK", [](auto& f, auto&) { f.Command1->click(); }, period::Confirmed, false, true},
        {"Abbrechen", [](auto& f, auto&) { f.Command2->click(); }, period::Cancelled, false, false},
        {"Esc", [](auto& f, auto&) {
             // The Escape key press goes straight to the dialog and is expected to cancel exactly
             // like the Abbrechen button.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&f, &esc);
         }, period::Cancelled, false, false},
        {"Löschen, Ja", [](auto& f, auto& s) {
             // The answer must be queued before the click, because the click asks its question at
             // once.
             s.answerMsgBox(mb::vbYes);
             f.Command3->click();
         }, period::Confirmed, true, true},
        {"Löschen, Nein", [](auto& f, auto& s) {
             s.answerMsgBox(mb::vbNo);
             f.Command3->click();
         }, period::Cancelled, false, false},
        {"close box", [](auto& f, auto&) { f.close(); }, untouched, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset per case, since the previous case may have set either flag.
        DialogResultFlag = untouched;
        DeleteOnlyFlag = false;
        frmDienstplanzeitraum& f = shown();
        // Days other than the preset let the checks tell kept days (5 and 2 March) from the preset
        // fallback (1 and 31 March).
        f.MonthView1->setSelectedDate(QDate(2008, 3, 5));
        f.MonthView2->setSelectedDate(QDate(2008, 3, 2)); // not refused: a last day before the first
        c.act(f, script);
        // Runs the deferred delete so a case that unloads is really gone before isLoaded is
        // checked.
        flushUnloads();

        EXPECT_EQ(DialogResultFlag, c.flag);
        EXPECT_EQ(DeleteOnlyFlag, c.deleteOnly);
        EXPECT_EQ(forms::isLoaded(formName), c.staysLoaded);
        if (c.staysLoaded) {
            EXPECT_FALSE(dialog().isVisible());
            EXPECT_EQ(period::MonthView1Value(), QDate(2008, 3, 5));
            EXPECT_EQ(period::MonthView2Value(), QDate(2008, 3, 2));
        } else {
            // A dialog that is gone gives what a fresh one would preset.
            EXPECT_EQ(period::MonthView1Value(), PeriodStart);
            EXPECT_EQ(period::MonthView2Value(), PeriodEnd);
        }
        // Unloads the kept dialog so the next case starts from a freshly preset one.
        forms::unloadAll();
        flushUnloads();
    }
}

// German short dates are dd.MM.yyyy, so 1 and 31 March 2008 read 01.03.2008 and 31.03.2008.
TEST_F(PeriodDialog, GermanDeleteQuestionNamesThePeriodInTheShortDateForm)
{
    script.answerMsgBox(mb::vbNo);
    shown().Command3->click();
    // ASSERT rather than EXPECT, since the next line indexes the first question.
    ASSERT_EQ(script.asked().size(), 1u);
    const test::Asked& q = script.asked()[0];
    EXPECT_EQ(q.text, QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 31.03.2008 aus "
                                     "dem Outlook Kalender löschen?"));
    EXPECT_EQ(q.buttonSet(), mb::vbYesNo);
    EXPECT_EQ(q.icon(), mb::vbQuestion);
    EXPECT_TRUE(q.title.isEmpty()); // the program's title
}

// The US short date form drops leading zeros, so the same days read 3/1/2008 and 3/31/2008 in the
// question.
TEST_F(PeriodDialog, EnglishLabelsAndQuestion)
{
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    basic::setShortDateLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    frmDienstplanzeitraum& f = shown();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Choose the time period:"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("from"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("to"));
    EXPECT_EQ(f.Command1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("Delete"));

    // Yes is queued here only so the click completes; just the question text is checked.
    script.answerMsgBox(mb::vbYes);
    f.Command3->click();
    EXPECT_EQ(script.asked().at(0).text,
              QStringLiteral("Do you want to delete your roster from 3/1/2008 to 3/31/2008 from your "
                             "Outlook calendar?"));
}

// A delete-only run leaves the dialog loaded with its days; the next export's
// showing starts from the new roster period all the same.
TEST_F(PeriodDialog, EveryShowingStartsFromThePeriodJustSet)
{
    // Answering Yes makes Löschen a delete-only run that hides the dialog and keeps it loaded with
    // 10 to 12 March.
    script.answerMsgBox(mb::vbYes);
    frmDienstplanzeitraum& f = shown();
    f.MonthView1->setSelectedDate(QDate(2008, 3, 10));
    f.MonthView2->setSelectedDate(QDate(2008, 3, 12));
    f.Command3->click();
    ASSERT_TRUE(forms::isLoaded(formName));
    ASSERT_FALSE(f.isVisible());

    // A new period set while the dialog is still loaded must replace the kept days on the next
    // showing.
    PeriodStart = QDate(2008, 4, 1);
    PeriodEnd = QDate(2008, 4, 30);
    frmDienstplanzeitraum& again = shown();
    // Showing again reuses the loaded object rather than building a new one.
    EXPECT_EQ(&again, &f);
    EXPECT_EQ(again.MonthView1->selectedDate(), QDate(2008, 4, 1));
    EXPECT_EQ(again.MonthView2->selectedDate(), QDate(2008, 4, 30));
    // The reader follows the re-preset calendar, not the kept 10 March.
    EXPECT_EQ(period::MonthView1Value(), QDate(2008, 4, 1));
}

// Shown modally through the real interface, "&OK" ends the wait and the
// export finds the flag and the days.
TEST_F(PeriodDialog, ModalShowReturnsWhenOkHidesTheDialog)
{
    // The real interface runs a nested event loop for a modal showing; a zero-delay single shot
    // fires inside that loop, once the dialog is up.
    QtUserInterface real;
    QTimer::singleShot(0, [] {
        dialog().MonthView2->setSelectedDate(QDate(2008, 3, 20));
        dialog().Command1->click();
    });
    // showForm returns the result flag the dialog set, here the same value as the global.
    EXPECT_EQ(real.showForm(formName, true), period::Confirmed);
    EXPECT_EQ(DialogResultFlag, period::Confirmed);
    EXPECT_EQ(period::MonthView2Value(), QDate(2008, 3, 20));
    EXPECT_FALSE(dialog().isVisible());
}

// activateWindow and setActiveWindow are needed because hasFocus reports true only for widgets in
// the active window.
TEST_F(PeriodDialog, ClickOnADayLeavesEnterToOk)
{
    frmDienstplanzeitraum& f = shown();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.Command2->setFocus();
    // Emitting clicked directly stands for a mouse click on a day; focus must leave Command2 for
    // Command1 so Enter confirms.
    Q_EMIT f.MonthView1->clicked(QDate(2008, 3, 7));
    EXPECT_TRUE(f.Command1->hasFocus());
}

} // namespace
