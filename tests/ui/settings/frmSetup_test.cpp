/*
 * Exercises the settings dialog against a test registry, a scripted user interface and a recording
 * main toolbar. Each test resets the settings store, the hooks and the language offset. It stores
 * a returning user's values and then loads the form through the form registry, which runs the
 * airline step during loading. Tests then type or pick in the airline box and check the derived
 * carrier code, the red row marks, toolbar pictures and removed buttons, and which options each
 * airline shows. Others cover live edits against saving on OK, relabelling by language, selection
 * on focus, the folder picker, the about box and unloading.
 */
#include "ui/settings/frmSetup.h"

#include "platform/dialogs/FormNames.h"
#include "platform/pim/MailStore.h"
#include "platform/registry/Registry.h"
#include "settings/AirlineChoice_RecordingToolbar.h"
#include "settings/SettingsStore.h"
#include "shared/MainToolbar.h"
#include "shared/modSprache.h"
#include "shared/Version.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"
#include "ui/kit/Relabel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quillfare;
using test::RecordingToolbar;

namespace {

// Every literal goes through UTF-8, so texts with umlauts compare correctly with what the form
// shows.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Reads what is persisted, unlike settings::Setup(), which holds the live values. Tests compare
// the two to tell a save apart from a live edit.
QString stored(const char* key)
{
    return registry::GetSetting(s("Dodazed"), s("Optionen"), s(key));
}

void store(const char* key, const char* value)
{
    // An ASSERT in a void helper returns only from the helper: a failed write marks the test
    // failed, but the test body goes on.
    ASSERT_TRUE(registry::SaveSetting(s("Dodazed"), s("Optionen"), s(key), s(value)));
}

// Keystrokes as the user types them.
void typeText(QWidget* w, const QString& text)
{
    // Each character becomes one KeyPress with key code 0 and the character as its text. The
    // widget's text input and change handling then run once per character, which the
    // letter-by-letter test relies on.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

void typeCode(frmSetup& f, const QString& text)
{
    // Selecting all first makes the first typed character replace the old code instead of being
    // added to it.
    f.Combo1->lineEdit()->selectAll();
    typeText(f.Combo1->lineEdit(), text);
}

// Picks `code` from the open list of the airline box, by keyboard.
void pick(frmSetup& f, const QString& code)
{
    // Fails with the code in the message when the box does not list it.
    const int index = f.Combo1->findText(code);
    ASSERT_GE(index, 0) << qPrintable(code);
    f.Combo1->showPopup();
    QAbstractItemView* list = f.Combo1->view();
    // Return on the popup view commits the highlighted row as a choice from the list. The form
    // handles that differently from typed text: for example, a picked BEE only clears the marks.
    list->setCurrentIndex(f.Combo1->model()->index(index, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
}

QStringList marks(const frmSetup& f)
{
    // Reads rows 1 to 6 as red or black, so a whole mark state compares in one assertion against
    // marked(n).
    QStringList m;
    for (int row = 1; row <= 6; ++row)
        m << (f.isRowMarked(row) ? s("red") : s("black"));
    return m;
}

QStringList marked(int rows)
{
    // The expected state with the first `rows` rows red: marked(5) is five red and one black,
    // marked(0) is all black.
    QStringList m;
    for (int row = 1; row <= 6; ++row)
        m << (row <= rows ? s("red") : s("black"));
    return m;
}

// Shared set-up without a gtest base, so both the plain fixture and the parameterised one can mix
// it in.
class SetupFormTest {
protected:
    void setUpForm()
    {
        // A fresh store and empty hooks keep values and callbacks from a previous test out.
        // tearDownForm repeats this after unloading the forms.
        settings::Setup() = settings::Store{};
        settings::hooks() = settings::Hooks{};
        modSprache::setLanguageOffset(0);
        // The form changes toolbar buttons while it loads, so the recording toolbar must be
        // installed before any form is created.
        setMainToolbar(&toolbar);
        frmSetup::Register();
    }
    void tearDownForm()
    {
        forms::unloadAll();
        setMainToolbar(nullptr);
        settings::hooks() = settings::Hooks{};
        settings::Setup() = settings::Store{};
        modSprache::setLanguageOffset(0);
    }

    // A returning user with `airline` stored, then the form's first touch.
    frmSetup& load(const char* airline = "TYR")
    {
        // The values must be stored before forms::form creates the form, because loading reads
        // them and runs the airline step in that same call.
        store("txttlc.Text", "ABC");
        store("txtname.Text", "Anna");
        store("txtsurname.Text", "Berger");
        store("Combo1.text", airline);
        return *static_cast<frmSetup*>(forms::form(forms::frmSetup));
    }

    // Shown and active, so that focus requests take effect.
    static void showActive(frmSetup& f)
    {
        f.show();
        QApplication::setActiveWindow(&f);
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface script; // any question not scripted fails the test
    RecordingToolbar toolbar;
};

class frmSetupTest : public ::testing::Test, protected SetupFormTest {
protected:
    void SetUp() override { setUpForm(); }
    void TearDown() override { tearDownForm(); }
};

} // namespace

TEST_F(frmSetupTest, LoadShowsTheLiveSettingsAndRunsTheTypedCodeStep)
{
    // An empty stored value is replaced: the form shows 30 and writes it back, while txtcia shows
    // 60 with nothing stored for it.
    store("txtcosim.Text", "");
    store("txtbase.Text", "INN");
    frmSetup& f = load("TYR");

    // Loading alone does not show the form.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.size(), QSize(633, 380));
    EXPECT_EQ(f.txtname->text(), s("Anna"));
    EXPECT_EQ(f.txtsurname->text(), s("Berger"));
    EXPECT_EQ(f.txttlc->text(), s("ABC"));
    EXPECT_EQ(f.txtbase->text(), s("INN"));
    EXPECT_EQ(f.txtcosim->text(), s("30"));
    EXPECT_EQ(f.txtcia->text(), s("60"));
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_EQ(f.Combo1->currentText(), s("TYR"));
    EXPECT_EQ(f.txtowner->text(), settings::Setup().txtowner);
    EXPECT_FALSE(f.Text17->toPlainText().isEmpty());
    EXPECT_EQ(f.tabsetup->currentIndex(), 0);
    // txttlcal stays hidden although it holds the derived carrier code, which is checked below.
    EXPECT_TRUE(f.txttlcal->isHidden());
    EXPECT_TRUE(f.Label53->isHidden());

    // The airline step ran while loading: carrier, marks, roster picture and
    // the removed buttons.
    EXPECT_EQ(f.txttlcal->text(), s("OS"));
    EXPECT_EQ(marks(f), marked(5));
    EXPECT_EQ(toolbar.pictureOf(s("mnuoutlook")), 46);
    // For TYR only these two buttons remain, against five kept for DLH.
    EXPECT_EQ(toolbar.buttonKeys(), (QStringList{s("mnuoutlook"), s("mnuexit")}));
    // And the load wrote everything back.
    EXPECT_EQ(stored("txtcosim.Text"), s("30"));
}

TEST_F(frmSetupTest, FirstRunAirlineFromTheChooserRunsTheTypedCodeStep)
{
    store("Combo1.text", "");
    // With no stored airline, loading opens the chooser. The scripted answer plays the user by
    // setting the chooser text, and the form takes only the code ETD from it.
    script.answerForm(forms::frmAirlineSetup, 0,
                      [] { settings::AirlineChooserText = s("Etihad Airways - ETD"); });
    store("txttlc.Text", "ABC");
    store("txtname.Text", "Anna");
    store("txtsurname.Text", "Berger");
    // Created only after the answer is queued, because loading is what opens the chooser.
    auto& f = *static_cast<frmSetup*>(forms::form(forms::frmSetup));

    EXPECT_EQ(f.Combo1->currentText(), s("ETD"));
    EXPECT_EQ(f.txttlcal->text(), s("EY"));
    EXPECT_EQ(toolbar.pictureOf(s("mnuoutlook")), 50);
    EXPECT_EQ(toolbar.pictureOf(s("AIMS")), 51);
    EXPECT_EQ(toolbar.pictureOf(s("Mail")), 51);
    // Unlike a typed code, the first-run choice is written to the registry during loading.
    EXPECT_EQ(stored("Combo1.text"), s("ETD"));
}

// --- visibility by airline ----------------------------------------------------

namespace {

// Expected outcomes: the codes that show the local-time check box, and the codes that show the
// mail folder and subject widgets.
const std::set<std::string> localTimeCodes = {"AUB", "CLH", "HLF", "DBA", "4U", "EWG", "GMI",
                                              "KIS", "BER", "CIB", "RUS", "EZY", "TYR", "LUX"};
const std::set<std::string> mailCodes = {"LTU", "CLH", "AUB", "DBA", "4U",  "EWG", "DLH", "LCA",
                                         "KIS", "CIB", "CFG", "RUS", "TYR", "LUX", "RYR"};

class VisibilityTest : public ::testing::TestWithParam<const char*>, protected SetupFormTest {
protected:
    void SetUp() override { setUpForm(); }
    void TearDown() override { tearDownForm(); }
};

} // namespace

TEST_P(VisibilityTest, ShowsTheAirlinesOptions)
{
    // The same text as GetParam(), held as std::string for the set lookups and comparisons.
    const std::string code = GetParam();
    frmSetup& f = load(GetParam());
    const bool local = localTimeCodes.count(code) > 0;
    const bool mail = mailCodes.count(code) > 0;
    EXPECT_EQ(!f.chklcl->isHidden(), local);
    for (QWidget* w : {static_cast<QWidget*>(f.cmdfolder), static_cast<QWidget*>(f.txtfolder),
                       static_cast<QWidget*>(f.txtbetreff), static_cast<QWidget*>(f.lblbetreff)})
        EXPECT_EQ(!w->isHidden(), mail) << qPrintable(w->objectName());
    // Only HLF gets its own picture on Command8; every other code shows the default.
    EXPECT_EQ(f.Command8->property("picture").toString(), code == "HLF" ? s("HLF") : s("default"));
    // Only LTU fills a default mail subject; the others leave it empty.
    EXPECT_EQ(f.txtbetreff->text(), code == "LTU" ? s("Informationen aus der Crew Planung") : QString());
}

// Lowercase tyr is in neither table, so it must show neither group: the code is matched case
// sensitively.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, VisibilityTest,
    ::testing::Values("CLH", "DLH", "LCA", "LTU", "HLF", "EWG", "AUB", "DBA", "4U", "GMI", "KIS", "BER", "CIB",
                      "RUS", "EZY", "CFG", "TYR", "LUX", "GFA", "HDA", "RYR", "ETD", "BEE", "WZZ", "BCS", "NLY",
                      "BHP", "KLM", "tyr"),
    [](const auto& info) {
        const std::string code = info.param;
        // Names each instance after its code, with 4U named FourU.
        return code == "4U" ? std::string("FourU") : code;
    });

TEST_F(frmSetupTest, ChangingTheCodeWhileOpenKeepsTheVisibleOptionsUntilTheNextStart)
{
    // HDA is loaded, so the options fixed at load are those of HDA. KIS would show both groups,
    // but typing it here changes only the carrier, to 3T, and the groups stay hidden.
    frmSetup& f = load("HDA");
    showActive(f);
    // Every test that types or picks a code first opens page 1.
    f.tabsetup->setCurrentIndex(1);
    typeCode(f, s("KIS"));
    EXPECT_EQ(f.txttlcal->text(), s("3T"));
    EXPECT_TRUE(f.chklcl->isHidden());
    EXPECT_TRUE(f.cmdfolder->isHidden());
}

// --- the airline box ------------------------------------------------------------

TEST_F(frmSetupTest, TypingACodeLetterByLetterRunsTheTypedCodeStepEachTime)
{
    frmSetup& f = load("DLH");
    EXPECT_EQ(toolbar.buttonKeys().size(), 5); // DLH keeps every button
    EXPECT_EQ(marks(f), marked(1));
    showActive(f);
    f.tabsetup->setCurrentIndex(1);

    // A lone T is no known code, yet the step runs: the marks clear, the buttons drop to two, and
    // the carrier keeps LH from before.
    typeCode(f, s("T"));
    EXPECT_EQ(settings::Setup().AirlineCode(), s("T"));
    EXPECT_EQ(marks(f), marked(0));
    EXPECT_EQ(toolbar.buttonKeys(), (QStringList{s("mnuoutlook"), s("mnuexit")}));
    EXPECT_EQ(f.txttlcal->text(), s("LH"));

    // TY still clears the marks; only the full TYR finds the airline again.
    typeText(f.Combo1->lineEdit(), s("Y"));
    EXPECT_EQ(marks(f), marked(0));
    typeText(f.Combo1->lineEdit(), s("R"));
    EXPECT_EQ(f.Combo1->currentText(), s("TYR"));
    EXPECT_EQ(settings::Setup().AirlineCode(), s("TYR"));
    EXPECT_EQ(settings::Setup().CarrierCode(), s("OS"));
    EXPECT_EQ(f.txttlcal->text(), s("OS"));
    EXPECT_EQ(toolbar.pictureOf(s("mnuoutlook")), 46);
    EXPECT_EQ(marks(f), marked(5));
    // Nothing is stored before a save.
    EXPECT_EQ(stored("Combo1.text"), s("DLH"));

    // Leaving the box, or Return in it, is no pick from the list: the
    // aircraft types keep their text.
    f.Text19->setFocus();
    // Confirms the focus really moved, so setting it back counts as leaving the box and entering
    // it again.
    EXPECT_EQ(f.focusWidget(), f.Text19);
    f.Combo1->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.Combo1->lineEdit(), &enter);
    EXPECT_EQ(f.Text18->text(), QString());
    EXPECT_EQ(settings::Setup().Text18, QString());
}

TEST_F(frmSetupTest, PickingFromTheListFillsDefaultTypesAndLeavesLaterTypes)
{
    store("txtac1.Text", "A320");
    store("txtac2.Text", "A321");
    store("txtac3.Text", "B73G");
    store("txtac9.Text", "B738");
    store("txtac10.Text", "B734");
    frmSetup& f = load("BER");
    showActive(f);
    f.tabsetup->setCurrentIndex(1);
    // Drops the calls made while loading, so only the pick's calls remain.
    toolbar.calls.clear();

    pick(f, s("TYR"));
    EXPECT_EQ(f.Combo1->currentText(), s("TYR"));
    EXPECT_EQ(settings::Setup().AirlineCode(), s("TYR"));
    QStringList types;
    for (int row = 1; row <= 6; ++row)
        types << f.typeBox(row)->text();
    // Picking TYR overwrites only the first two type boxes with its defaults. Rows 3 to 5 keep the
    // loaded types and row 6 stays empty.
    EXPECT_EQ(types, (QStringList{s("F70"), s("100"), s("B73G"), s("B738"), s("B734"), QString()}));
    EXPECT_EQ(settings::Setup().Text18, s("F70"));
    EXPECT_EQ(settings::Setup().Text19, s("100"));
    EXPECT_EQ(f.txttlcal->text(), s("OS"));
    EXPECT_EQ(toolbar.pictureOf(s("mnuoutlook")), 46);
    EXPECT_EQ(marks(f), marked(5));
    // Exactly one call: the picture changes, but unlike a typed code the pick removes no button.
    EXPECT_EQ(toolbar.calls, QStringList{s("setPicture 1 46")}); // no button removed
    // TYR does not move the focus.
    EXPECT_NE(f.focusWidget(), f.Text18);
}

TEST_F(frmSetupTest, PickingBeeOnlyUnmarksTypingItRunsTheTypedStep)
{
    frmSetup& f = load("TYR");
    showActive(f);
    f.tabsetup->setCurrentIndex(1);
    toolbar.calls.clear();

    // A picked BEE only clears the marks. Carrier and toolbar stay as TYR left them, though the
    // live code is BEE.
    pick(f, s("BEE"));
    EXPECT_EQ(marks(f), marked(0));
    EXPECT_EQ(f.txttlcal->text(), s("OS"));
    EXPECT_TRUE(toolbar.calls.isEmpty());
    EXPECT_EQ(settings::Setup().AirlineCode(), s("BEE"));

    // Typing the same code runs the full step, which gives carrier BE and a new picture.
    typeCode(f, s("BEE"));
    EXPECT_EQ(f.txttlcal->text(), s("BE"));
    EXPECT_EQ(toolbar.pictureOf(s("mnuoutlook")), 51);
}

TEST_F(frmSetupTest, PickingDlhWarnsThenPutsTheFocusInTypeOne)
{
    store("txtac1.Text", "A340");
    frmSetup& f = load("TYR");
    showActive(f);
    f.tabsetup->setCurrentIndex(1);
    f.Combo1->setFocus();
    // Queued before the pick because the warning appears during it; pendingAnswers of 0 below
    // confirms it was used.
    script.expectMessage(s("Geben Sie den Flugzeugtyp in der Schreibweise des Dienstplans ein!"));

    pick(f, s("DLH"));
    EXPECT_EQ(script.pendingAnswers(), 0u);
    ASSERT_FALSE(script.asked().empty());
    EXPECT_EQ(script.asked().back().icon(), mb::vbExclamation);
    EXPECT_EQ(f.focusWidget(), f.Text18);
    // Type one keeps its stored text: DLH fills in no defaults.
    EXPECT_EQ(f.Text18->text(), s("A340"));
    EXPECT_EQ(marks(f), marked(1));
    EXPECT_EQ(f.txttlcal->text(), s("LH"));
    EXPECT_EQ(toolbar.pictureOf(s("mnuoutlook")), 25);
}

// --- live edits, OK and "&Abbrechen" -----------------------------------------

TEST_F(frmSetupTest, EditsAreLiveCancelWritesNothingOkSaves)
{
    store("txtbase.Text", "VIE");
    frmSetup& f = load("TYR");
    showActive(f);

    f.txtbase->selectAll();
    typeText(f.txtbase, s("INN"));
    // Both edits reach the live store without any save.
    f.chklcl->click();
    EXPECT_EQ(settings::Setup().txtbase, s("INN")); // readers see it at once
    EXPECT_EQ(settings::Setup().chklcl, 1);

    // Command2 hides the dialog and writes nothing. The registry keeps the old values while the
    // live store keeps the edits.
    f.Command2->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("txtbase.Text"), s("VIE"));
    // The 0 comes from the write-back during loading, not from Command2.
    EXPECT_EQ(stored("chklcl.value"), s("0"));
    EXPECT_EQ(settings::Setup().txtbase, s("INN"));

    // Escape hides the same way.
    f.show();
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("txtbase.Text"), s("VIE"));

    // Showing again shows the live settings, also a value set elsewhere.
    settings::Setup().Text5 = s("SIM");
    f.show();
    EXPECT_EQ(f.txtbase->text(), s("INN"));
    EXPECT_EQ(f.Text5->text(), s("SIM"));

    // Command1 writes the live values, both the typed base and the check box.
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("txtbase.Text"), s("INN"));
    EXPECT_EQ(stored("chklcl.value"), s("1"));
}

TEST_F(frmSetupTest, OkWithTheSaveSwitchOffWritesNothing)
{
    frmSetup& f = load("TYR");
    showActive(f);
    // Clicking Check1 clears it in the live store, so the OK below hides the form without writing
    // anything.
    f.Check1->click();
    EXPECT_FALSE(settings::Setup().Check1);
    f.txtbase->selectAll();
    typeText(f.txtbase, s("INN"));
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    // Still empty although INN was typed.
    EXPECT_EQ(stored("txtbase.Text"), QString());
}

// --- language -------------------------------------------------------------------

TEST_F(frmSetupTest, EnglishRelabelsTheDialogAndOtherFormsFixedTextsStay)
{
    // A second form with a tagged label shows that switching the language relabels other loaded
    // forms through their tags, not only this dialog.
    forms::registerForm(s("frmOther"), [] {
        auto* w = new QWidget;
        auto* l = new QLabel(s("Dienstplan"), w);
        l->setObjectName(s("caption"));
        modSprache::setTag(l, 306);
        return w;
    });
    QWidget* other = forms::form(s("frmOther"));
    frmSetup& f = load("TYR");
    showActive(f);
    f.tabsetup->setCurrentIndex(4);

    // Switching applies at once: offset 1000 and the live flags change, but the registry keeps
    // False until the next save.
    f.Opteng->click();
    EXPECT_EQ(modSprache::LanguageOffset(), 1000);
    EXPECT_TRUE(settings::Setup().Opteng);
    EXPECT_FALSE(settings::Setup().Optdeu);
    EXPECT_EQ(stored("opteng"), s("False")); // stored by the next save
    EXPECT_EQ(other->findChild<QLabel*>(s("caption"))->text(), s("Roster"));

    EXPECT_EQ(f.Command2->text(), s("&Cancel"));
    EXPECT_EQ(f.Check1->text(), s("&Save"));
    EXPECT_EQ(f.lblname->text(), s("First Name:"));
    EXPECT_EQ(f.lblowner->text(), s("Windows Username:"));
    EXPECT_EQ(f.chklcl->text(), s("Export roster in LCL-time (Homebase) "));
    EXPECT_EQ(f.cmdfolder->text(), s("Outlookfolder for roster"));
    EXPECT_EQ(f.lblbetreff->text(), s("Subject E-Mail:"));
    QStringList tabs;
    for (int i = 0; i < f.tabsetup->count(); ++i)
        tabs << f.tabsetup->tabText(i);
    EXPECT_EQ(tabs, (QStringList{s("User"), s("Aircrafttypes"), s("Roster"), s("Check In / Out"), s("Program")}));
    // Fixed texts.
    EXPECT_EQ(f.Frame1->title(), s("Sprache / Language"));
    EXPECT_EQ(f.Command4->text(), s("About"));
    EXPECT_EQ(f.findChild<QLabel*>(s("lblairlinecheck"))->text(), s("Airline:"));
    EXPECT_EQ(f.lbltlc->text(), s("3LC / PK.Nr:"));
    EXPECT_EQ(f.Optdeu->text(), s("Deutsch"));

    // Switching back restores offset 0 and the German captions.
    f.Optdeu->click();
    EXPECT_EQ(modSprache::LanguageOffset(), 0);
    EXPECT_EQ(f.Command2->text(), s("&Abbrechen"));
    EXPECT_EQ(f.tabsetup->tabText(0), s("Besitzer"));
    EXPECT_TRUE(settings::Setup().Optdeu);

    // OK stores the language choice as the text True or False.
    f.Command1->click();
    EXPECT_EQ(stored("optdeu"), s("True"));
}

TEST_F(frmSetupTest, StoredEnglishLabelsTheDialogWhileLoading)
{
    // With English stored, loading labels the dialog before it is ever shown.
    store("optdeu", "False");
    store("opteng", "True");
    frmSetup& f = load("TYR");
    EXPECT_TRUE(f.Opteng->isChecked());
    EXPECT_FALSE(f.Optdeu->isChecked());
    EXPECT_EQ(f.Command2->text(), s("&Cancel"));
    EXPECT_EQ(f.tabsetup->tabText(1), s("Aircrafttypes"));
}

// --- focus and selection --------------------------------------------------------

TEST_F(frmSetupTest, FocusSelectsCharactersFromTheCaret)
{
    frmSetup& f = load("TYR");
    showActive(f);
    // Focus selects three characters from the caret: XABCD with the caret at 1 gives ABC.
    f.txttlc->setText(s("XABCD"));
    f.txttlc->setCursorPosition(1);
    f.txttlc->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txttlc->selectedText(), s("ABC"));

    f.tabsetup->setCurrentIndex(3);
    f.txtcop->setText(s("125"));
    f.txtcop->setCursorPosition(0);
    // txtcop selects two instead: 125 with the caret at 0 gives 12.
    f.txtcop->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtcop->selectedText(), s("12"));
    // A short text: what there is from the caret.
    f.txtcia->setText(s("5"));
    f.txtcia->setCursorPosition(0);
    // Here the focus arrives for another reason than Tab, and the selection still happens.
    f.txtcia->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(f.txtcia->selectedText(), s("5"));
    f.txtciof->setText(s("125"));
    f.txtciof->setCursorPosition(0);
    f.txtciof->setFocus(Qt::OtherFocusReason);
    // txtciof selects nothing on focus, even with text after the caret.
    EXPECT_EQ(f.txtciof->selectedText(), QString());
}

TEST_F(frmSetupTest, ClickOnTheBannerPictureFocusesTheCrewCodeWhereItCan)
{
    frmSetup& f = load("TYR");
    showActive(f);
    const auto clickPicture = [&] {
        // Only a release is sent, at (5,5) inside the picture with its global position mapped; the
        // handler acts on that alone.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), f.Picture2->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.Picture2, &release);
    };
    f.Text5->setFocus();
    clickPicture();
    // From the first page the click moves the focus to the crew code box.
    EXPECT_EQ(f.focusWidget(), f.txttlc);

    // On another page the crew code box cannot take the focus.
    f.tabsetup->setCurrentIndex(1);
    f.Text18->setFocus();
    clickPicture();
    EXPECT_EQ(f.focusWidget(), f.Text18);
}

// --- the mail folder button ---------------------------------------------------

TEST_F(frmSetupTest, FolderButtonPutsThePickedFoldersPathIntoTheBox)
{
    // Builds a maildir with cur, new and tmp under the test root and registers its path, so the
    // folder button finds a store.
    const QString maildir = QDir(env.root()).filePath(s("Maildir"));
    for (const char* sub : {"cur", "new", "tmp"})
        QDir().mkpath(maildir + QLatin1Char('/') + s(sub));
    ASSERT_TRUE(registry::SetPlatformSetting(s("Maildir"), maildir));
    const pim::MailNamespace mapi(maildir);
    const std::optional<pim::MailFolder> rosters = mapi.GetDefaultFolder(pim::olFolderInbox)->Folders().Add(s("Rosters"));
    ASSERT_TRUE(rosters);

    frmSetup& f = load("TYR");
    // Answer 1 plays OK: the scripted form sets the chosen folder on the running pick, and the
    // form writes that folder's backslash path into the box and the live store.
    script.answerForm(forms::frmPickFolder, 1, [&] {
        ASSERT_NE(pim::CurrentFolderPick(), nullptr);
        pim::CurrentFolderPick()->chosen = rosters;
    });
    f.cmdfolder->click();
    EXPECT_EQ(f.txtfolder->text(), s("\\Maildir\\Inbox\\Rosters"));
    EXPECT_EQ(settings::Setup().txtfolder, s("\\Maildir\\Inbox\\Rosters"));

    // Cancelling the pick keeps the path.
    script.answerForm(forms::frmPickFolder, 0);
    f.cmdfolder->click();
    EXPECT_EQ(f.txtfolder->text(), s("\\Maildir\\Inbox\\Rosters"));

    // Without a mail store no picker is shown and the path stays.
    ASSERT_TRUE(registry::SetPlatformSetting(s("Maildir"), QDir(env.root()).filePath(s("none"))));
    f.cmdfolder->click();
    // With no answer queued, a picker shown here would have failed the test as unscripted.
    EXPECT_EQ(script.pendingAnswers(), 0u);
    EXPECT_EQ(settings::Setup().txtfolder, s("\\Maildir\\Inbox\\Rosters"));
}

// --- the about box, the form registry -------------------------------------------

TEST_F(frmSetupTest, AboutShowsOurAboutBoxOwnedByTheMainWindow)
{
    // A main window with an icon, so the about box's owner and its non-empty icon can be checked.
    forms::registerForm(s("frmMain"), [] {
        auto* w = new QMainWindow;
        w->setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
        return w;
    });
    QWidget* main = forms::form(s("frmMain"));
    frmSetup& f = load("TYR");
    settings::Setup().txtowner = s("Anna Berger");
    showActive(f);
    // No about box exists until the first click creates it.
    EXPECT_EQ(f.aboutBox(), nullptr);

    f.Command4->click();
    QDialog* about = f.aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->parentWidget(), main);
    EXPECT_FALSE(about->windowIcon().isNull());
    EXPECT_EQ(about->findChild<QLabel*>(s("lblProduct"))->text(), s("Quillfare"));
    EXPECT_EQ(about->findChild<QLabel*>(s("lblVersion"))->text(), s("Version ") + s(version::text));
    EXPECT_EQ(about->findChild<QLabel*>(s("lblNotice"))->text(),
              s("Bindend sind die Angaben im originalen Dienstplan!"));
    EXPECT_TRUE(about->findChild<QLabel*>(s("lblOwner"))->text().endsWith(s("Anna Berger")));

    about->hide();
    f.Command4->click();
    EXPECT_EQ(f.aboutBox(), about); // kept by the dialog
    EXPECT_TRUE(about->isVisible());
    about->hide();
}

TEST_F(frmSetupTest, ShownByNameModelessAndUnloadedWithoutLeavingItsHooks)
{
    QtUserInterface qt;
    setUserInterface(&qt);
    store("txttlc.Text", "ABC");
    store("txtname.Text", "Anna");
    store("txtsurname.Text", "Berger");
    store("Combo1.text", "TYR");
    // Shown without modality, showForm returns 0 at once.
    EXPECT_EQ(ui().showForm(forms::frmSetup, false), 0);
    auto* f = qobject_cast<frmSetup*>(forms::form(forms::frmSetup));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    // Back to the script, so any question raised while unloading fails the test.
    setUserInterface(&script);

    // Unloading clears the form's hooks, so the later SetAirlineCode reaches no destroyed form.
    forms::unload(forms::frmSetup);
    EXPECT_FALSE(settings::hooks().airlineCodeChanged);
    EXPECT_FALSE(settings::hooks().hideDialog);
    settings::SetAirlineCode(s("CLH")); // no form any more: only the live value changes
    EXPECT_EQ(settings::Setup().AirlineCode(), s("CLH"));
}

// --- the roster-folder items of the "Dienstplan" page ----------------------------

#include "sources/RosterArchive.h"

#include <QMouseEvent>

TEST_F(frmSetupTest, RosterFolderItemsReachTheirActions)
{
    frmSetup& f = load("TYR");
    QStringList started;
    // Records the program instead of starting it. The lambda holds a reference to the local list,
    // so the starter is reset at the end of the test.
    sources::setProgramStarter([&](const QString& program, const QStringList&) {
        started << program;
        return true;
    });
    const auto clickLabel = [](QLabel* label) {
        // A release event alone triggers the label, as with the banner picture.
        QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
    };

    clickLabel(f.Label85);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.front().endsWith(s("QuillfareSetupD")));

    // Clicking Label13 raises a message box with the text modSprache::Text(164). Scripting it
    // first lets the click pass, and the No answer leaves nothing further to check.
    script.answerMsgBox(mb::vbNo, modSprache::Text(164));
    clickLabel(f.Label13);

    // Command7 opens the roster folder setup form through the user interface, which the script
    // records.
    f.Command7->click();
    ASSERT_FALSE(script.shownForms().empty());
    EXPECT_EQ(script.shownForms().back(), forms::frmDienstplanAblageSetup);
    // Cleared before the captured list goes out of scope.
    sources::setProgramStarter({});
}
