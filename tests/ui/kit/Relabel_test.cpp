/*
 * Checks that switching the language relabels every loaded form: widgets, menus, menu items, tabs
 * and actions that carry a text number as their tag get that text at the current language offset.
 * Everything else keeps its caption, including a word used as a tag, a number missing from the
 * text table, an empty tag, an untagged tab, menu or toolbar button, and a text box's content.
 * frmLanguageProbe carries both kinds. frmPickerProbe is relabelled while it is hidden, and a
 * registered form that was never loaded must stay unloaded. TearDown unloads every form and sets
 * the offset back to 0.
 */
#include "shared/modSprache.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::modSprache;

namespace {

// A main window dressed the way the program's forms are: tagged menus, menu
// items, tabs, buttons and labels, and the captions that stay fixed.
class frmLanguageProbe : public QMainWindow {
public:
    frmLanguageProbe()
    {
        mnudienstplan = menuBar()->addMenu(QStringLiteral("&Dienstplan"));
        setTag(mnudienstplan, 306);
        mnudienstplan_suchen = mnudienstplan->addAction(QStringLiteral("Posteingang durchsuchen"));
        setTag(mnudienstplan_suchen, 307);
        mnuEinstellungen = menuBar()->addMenu(QStringLiteral("&Einstellungen"));
        setTag(mnuEinstellungen, 14);
        mnuSetup = mnuEinstellungen->addAction(QStringLiteral("&Setup"));
        mnuquestion = menuBar()->addMenu(QStringLiteral("?"));

        tlbMDI = addToolBar(QStringLiteral("tlbMDI"));
        rosterButton = tlbMDI->addAction(QStringLiteral("Roster"));
        exitButton = tlbMDI->addAction(QStringLiteral("Exit"));

        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        tabsetup = new QTabWidget(central);
        for (const char* caption : {"Besitzer", "Flugzeugmuster", "Dienstplan", "Check In / Out", "Programm"})
            tabsetup->addTab(new QWidget, QString::fromUtf8(caption));
        // One tag per tab by index; the 0 for the fourth tab means it carries no tag, so "Check In
        // / Out" stays.
        setTabTags(tabsetup, {31, 32, 28, 0, 29});
        Command2 = new QPushButton(QStringLiteral("&Abbrechen"), central);
        setTag(Command2, 21);
        Check1 = new QCheckBox(QStringLiteral("&Speichern"), central);
        setTag(Check1, 22);
        Frame1 = new QGroupBox(QStringLiteral("Haftungsausschluß"), central);
        setTag(Frame1, 60);
        Label3 = new QLabel(QStringLiteral("Willkommen zu"), Frame1);
        setTag(Label3, 101);
        wordTag = new QLabel(QStringLiteral("Airline:"), central);
        // A tag that is a word and not a number is left alone.
        wordTag->setProperty("tag", QStringLiteral("Airline"));
        missingNumber = new QLabel(QStringLiteral("design"), central);
        // 231 is a number but has no entry in the text table, so the caption stays.
        missingNumber->setProperty("tag", QStringLiteral("231"));
        emptyTag = new QLabel(QStringLiteral("About"), central);
        emptyTag->setProperty("tag", QString());
        txtname = new QLineEdit(QStringLiteral("Anna"), central);
        // Tagged, but a text box's text is its content, so switching the language must not touch
        // it.
        setTag(txtname, 47);
        for (QWidget* w : std::initializer_list<QWidget*>{tabsetup, Command2, Check1, Frame1, wordTag,
                                                          missingNumber, emptyTag, txtname})
            layout->addWidget(w);
        setCentralWidget(central);
    }

    QMenu *mnudienstplan, *mnuEinstellungen, *mnuquestion;
    QAction *mnudienstplan_suchen, *mnuSetup, *rosterButton, *exitButton;
    QToolBar* tlbMDI;
    QTabWidget* tabsetup;
    QPushButton* Command2;
    QCheckBox* Check1;
    QGroupBox* Frame1;
    QLabel *Label3, *wordTag, *missingNumber, *emptyTag;
    QLineEdit* txtname;
};

// The roster picker's two buttons, for the hidden-form case.
class frmPickerProbe : public QWidget {
public:
    frmPickerProbe()
    {
        Command1 = new QPushButton(QStringLiteral("Wählen"), this);
        setTag(Command1, 160);
        Command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
        setTag(Command2, 21);
        ++created;
    }
    QPushButton *Command1, *Command2;
    static inline int created = 0;
};

class SetLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::registerForm(QStringLiteral("frmLanguageProbe"), [] { return new frmLanguageProbe; });
        forms::registerForm(QStringLiteral("frmPickerProbe"), [] { return new frmPickerProbe; });
        frmPickerProbe::created = 0;
    }
    void TearDown() override
    {
        forms::unloadAll();
        setLanguageOffset(0);
    }
    frmLanguageProbe& probe()
    {
        return *static_cast<frmLanguageProbe*>(forms::form(QStringLiteral("frmLanguageProbe")));
    }
};

struct Captions {
    QString menu1, inbox, menu2, tab1, tab2, tab3, tab5, cancel, save, frame, welcome;
    // The defaulted comparison compares every caption, so EXPECT_EQ reports any one that differs,
    // and PrintTo shows them joined with "|".
    bool operator==(const Captions&) const = default;
};

Captions captionsOf(frmLanguageProbe& f)
{
    return {f.mnudienstplan->title(), f.mnudienstplan_suchen->text(), f.mnuEinstellungen->title(),
            f.tabsetup->tabText(0), f.tabsetup->tabText(1), f.tabsetup->tabText(2),
            f.tabsetup->tabText(4), f.Command2->text(), f.Check1->text(), f.Frame1->title(),
            f.Label3->text()};
}

void PrintTo(const Captions& c, std::ostream* os)
{
    *os << QStringList{c.menu1, c.inbox, c.menu2, c.tab1, c.tab2, c.tab3, c.tab5, c.cancel, c.save,
                       c.frame, c.welcome}.join(u'|').toStdString();
}

// Some captions differ from the ones the probe was built with: the inbox item gets a longer text
// and the menu titles lose their "&". This shows that offset 0 also rewrites captions from the
// table.
const Captions german{QStringLiteral("Dienstplan"), QStringLiteral("Outlook Posteingang überprüfen"),
                      QStringLiteral("Einstellungen"), QStringLiteral("Besitzer"),
                      QStringLiteral("Flugzeugmuster"), QStringLiteral("Dienstplan"),
                      QStringLiteral("Programm"), QStringLiteral("&Abbrechen"),
                      QStringLiteral("&Speichern"), QStringLiteral("Haftungsausschluß"),
                      QStringLiteral("Willkommen zu")};
const Captions english{QStringLiteral("Roster"), QStringLiteral("Check Outlook Inbox"),
                       QStringLiteral("Settings"), QStringLiteral("User"),
                       QStringLiteral("Aircrafttypes"), QStringLiteral("Roster"),
                       QStringLiteral("Program"), QStringLiteral("&Cancel"), QStringLiteral("&Save"),
                       QStringLiteral("Disclaimer"), QStringLiteral("Welcome to")};

} // namespace

TEST_F(SetLanguageTest, RelabelsMenusTabsAndButtonsToEnglishAndBack)
{
    frmLanguageProbe& f = probe();
    f.show();
    // Switching to German first replaces the built-in captions with the table texts, so the
    // comparison starts from a known state.
    SetLanguage(0);
    EXPECT_EQ(captionsOf(f), german);
    SetLanguage(1000);
    EXPECT_EQ(LanguageOffset(), 1000);
    EXPECT_EQ(captionsOf(f), english);
    SetLanguage(0);
    EXPECT_EQ(LanguageOffset(), 0);
    EXPECT_EQ(captionsOf(f), german);
}

TEST_F(SetLanguageTest, FixedCaptionsStayInBothLanguages)
{
    frmLanguageProbe& f = probe();
    // Runs English first and then German, so both directions are checked.
    for (int offset : {1000, 0}) {
        SetLanguage(offset);
        EXPECT_EQ(f.wordTag->text(), QStringLiteral("Airline:")) << "a word is no text number";
        EXPECT_EQ(f.missingNumber->text(), QStringLiteral("design")) << "231 is not in the table";
        EXPECT_EQ(f.emptyTag->text(), QStringLiteral("About"));
        EXPECT_EQ(f.tabsetup->tabText(3), QStringLiteral("Check In / Out")) << "tab without tag";
        EXPECT_EQ(f.mnuSetup->text(), QStringLiteral("&Setup"));
        EXPECT_EQ(f.mnuquestion->title(), QStringLiteral("?"));
        EXPECT_EQ(f.rosterButton->text(), QStringLiteral("Roster")) << "toolbar buttons carry no tag";
        EXPECT_EQ(f.exitButton->text(), QStringLiteral("Exit"));
        EXPECT_EQ(f.txtname->text(), QStringLiteral("Anna")) << "a text box has no caption";
    }
}

TEST_F(SetLanguageTest, HiddenLoadedFormIsRelabelledAndUnloadedOneIsNotLoaded)
{
    auto* picker = static_cast<frmPickerProbe*>(forms::form(QStringLiteral("frmPickerProbe")));
    picker->show();
    picker->hide();
    forms::registerForm(QStringLiteral("frmNeverLoaded"), [] {
        // Building this form at all fails the test, because the switch must only relabel forms
        // that are already loaded.
        ADD_FAILURE() << "the language switch loaded a form";
        return new QWidget;
    });
    SetLanguage(1000);
    picker->show();
    EXPECT_EQ(picker->Command1->text(), QStringLiteral("&Select"));
    EXPECT_EQ(picker->Command2->text(), QStringLiteral("&Cancel"));
    // Still one instance, so the hidden picker was relabelled in place, not built again.
    EXPECT_EQ(frmPickerProbe::created, 1);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmNeverLoaded")));
}

TEST_F(SetLanguageTest, ActionOwnedElsewhereIsRelabelledOnTheToolbarThatShowsIt)
{
    frmLanguageProbe& f = probe();
    QAction shared(QStringLiteral("Dienstplan"));
    // The action is not owned by the form and is only added to its toolbar, so the switch must
    // reach it through the toolbar. It is removed before the local action is destroyed.
    setTag(&shared, 28);
    f.tlbMDI->addAction(&shared);
    SetLanguage(1000);
    EXPECT_EQ(shared.text(), QStringLiteral("Roster"));
    f.tlbMDI->removeAction(&shared);
}
