/*
 * Tests the main window frmMDI: its toolbar for each airline code, menu captions in both
 * languages, its start-up steps, and where each button or menu item leads. The fixture resets the
 * settings store, hooks and window links, then installs typedCodeStep as the airline-code hook,
 * registers frmMDI and installs the database. Tests store a returning user under
 * "Dodazed/Optionen" with storeUser, and load() shows the window, which reads those settings.
 * Button links and the shell launcher are swapped for recording lambdas, and host values are
 * written under "Platform/" in the registry.ini of the environment's config folder. The
 * ScriptedUserInterface records message boxes and shown forms and supplies queued answers.
 */
#include "app/MainWindowLinks.h"
#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "platform/shell/ShellExec.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/MainToolbar.h"
#include "shared/modSprache.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmaboutquillfare.h"
#include "ui/app/frmMDI.h"
#include "ui/app/frmMDI_pictures.h"
#include "ui/app/frmSplash.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// Builds QString from UTF-8, which the expected captions with umlauts depend on.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// What the settings dialog's typed-code step does to this toolbar while the
// settings load, as the settings dialog will do it.
void typedCodeStep(const QString& code)
{
    // Settings can load with no main window; then there is no toolbar to change.
    MainToolbar* bar = mainToolbar();
    if (!bar)
        return;
    // The airline table's step for the typed code drives three independent changes below.
    const airlines::TypedCodeStep step = airlines::AirlineFor(code).typed;
    // A zero rosterPicture leaves toolbar slot 1, the roster button, as it is.
    if (step.rosterPicture)
        bar->setPicture(1, step.rosterPicture);
    // Without keepsToolbarButtons, the AIMS and Mail buttons and the separator before them are
    // removed by key.
    if (!step.keepsToolbarButtons)
        for (const char* key : {"AIMS", "Mail", "mnusep1"})
            bar->removeButton(s(key));
    // Slots are 1-based; in the ETD toolbar slots 3 and 4 hold AIMS and Mail, both shown with
    // picture 51.
    if (step.portalPictures) {
        bar->setPicture(3, 51);
        bar->setPicture(4, 51);
    }
}

// Closed windows are deleted later; sending the deferred deletes destroys them now, so a following
// load builds a new window.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A toolbar button as the user sees it: key, picture number, caption.
struct Button {
    QString key;
    int picture;
    QString caption;
    friend bool operator==(const Button&, const Button&) = default;
};

void PrintTo(const Button& b, std::ostream* os)
{
    *os << b.key.toStdString() << "/" << b.picture << "/" << b.caption.toStdString();
}

class MainWindowTest : public ::testing::Test {
protected:
    // Store and hooks are reset before the hook is installed so nothing left by another test runs;
    // a failed database install aborts the test here.
    void SetUp() override
    {
        settings::Setup() = settings::Store{};
        settings::hooks() = settings::Hooks{};
        settings::hooks().airlineCodeChanged = typedCodeStep;
        mainwindow::links() = mainwindow::Links{};
        modSprache::setLanguageOffset(0);
        frmMDI::Register();
        ASSERT_TRUE(env.installDatabase());
    }

    // Windows are unloaded and deleted first, then launcher, links, hooks, store and language
    // offset return to defaults, so no lambda holding a finished test's locals stays installed.
    void TearDown() override
    {
        forms::unloadAll();
        deleteClosedWindows();
        shell::setLauncher({});
        mainwindow::links() = mainwindow::Links{};
        settings::hooks() = settings::Hooks{};
        settings::Setup() = settings::Store{};
        modSprache::setLanguageOffset(0);
    }

    // A failed save stops only this helper, not the calling test.
    static void store(const char* key, const QString& value)
    {
        ASSERT_TRUE(registry::SaveSetting(s("Dodazed"), s("Optionen"), s(key), value));
    }

    // A returning user of `code`.
    static void storeUser(const QString& code, bool english = false)
    {
        store("txttlc.Text", s("ABC"));
        store("txtname.Text", s("Anna"));
        store("txtsurname.Text", s("Berger"));
        store("Combo1.text", code);
        store("optdeu", english ? s("False") : s("True"));
        store("opteng", english ? s("True") : s("False"));
    }

    // An empty host string is written as the value of the key; the table below uses it to stand
    // for a host that is not set.
    void setHost(const char* key, const char* host)
    {
        QSettings ini(env.configFolder() + s("/Quillfare/registry.ini"), QSettings::IniFormat);
        ini.setValue(s("Platform/") + s(key), s(host));
    }

    // Showing the window runs its loading steps, which read the stored user and build the toolbar.
    frmMDI& load()
    {
        auto* w = static_cast<frmMDI*>(forms::form(forms::frmMDI));
        w->show();
        return *w;
    }

    // Pairs each toolbar key with the picture at its 1-based position i+1 and its action's
    // caption; a separator yields picture 0 and an empty caption.
    static std::vector<Button> buttons(const frmMDI& w)
    {
        std::vector<Button> result;
        const QStringList keys = mainToolbar()->buttonKeys();
        for (int i = 0; i < keys.size(); ++i)
            result.push_back({keys[i], mainToolbar()->picture(i + 1), w.button(keys[i])->text()});
        return result;
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface ui;
};

struct ToolbarCase {
    const char* code;
    std::vector<Button> buttons;
};

void PrintTo(const ToolbarCase& c, std::ostream* os)
{
    *os << '"' << c.code << '"';
}

// Runs FitsTheAirline once per ToolbarCase below.
class ToolbarAfterStart : public MainWindowTest, public ::testing::WithParamInterface<ToolbarCase> {};

const int exitPicture = pictures::ExitDesign;

// Beyond the exact toolbar, every action that is not a separator must carry an icon; a failure
// names the action.
TEST_P(ToolbarAfterStart, FitsTheAirline)
{
    storeUser(s(GetParam().code));
    frmMDI& w = load();
    EXPECT_EQ(buttons(w), GetParam().buttons);
    for (QAction* a : w.tlbMDI->actions())
        EXPECT_TRUE(a->isSeparator() || !a->icon().isNull()) << a->objectName().toStdString();
}

// The lowercase "tyr" case expects the same bare Exit toolbar as "KLM", so codes match only in
// upper case.
INSTANTIATE_TEST_SUITE_P(
    Codes, ToolbarAfterStart,
    ::testing::Values(
        ToolbarCase{"TYR", {{s("mnuoutlook"), 46, s("Dienstplan")}, {s("mnuexit"), exitPicture, s("Exit")}}},
        ToolbarCase{"BER",
                    {{s("mnuoutlook"), 53, s("Dienstplan")}, {s("mnuexit"), exitPicture, s("Exit")},
                     {s("AIMS"), 54, s("AIMS")}}},
        ToolbarCase{"LTU",
                    {{s("mnuoutlook"), 14, s("Dienstplan")}, {s("mnuexit"), exitPicture, s("Exit")},
                     {s("AIMS"), 54, s("AIMS")}}},
        ToolbarCase{"ETD",
                    {{s("mnuoutlook"), 50, s("Dienstplan")}, {s("mnusep1"), 0, QString()}, {s("AIMS"), 51, s("AIMS")},
                     {s("Mail"), 51, s("Webmail")}, {s("mnuexit"), exitPicture, s("Exit")}}},
        ToolbarCase{"DLH",
                    {{s("mnuoutlook"), 25, s("Dienstplan")}, {s("mnusep1"), 0, QString()},
                     {s("AIMS"), pictures::PortalDesign, s("AIMS")}, {s("Mail"), pictures::WebmailDesign, s("Webmail")},
                     {s("mnuexit"), exitPicture, s("Exit")}}},
        ToolbarCase{"KLM", {{s("mnuexit"), exitPicture, s("Exit")}}},
        ToolbarCase{"tyr", {{s("mnuexit"), exitPicture, s("Exit")}}}),
    [](const auto& info) {
        // Names each instance after its code, with lowercase tyr shown as lower_tyr.
        const std::string code = info.param.code;
        return code == "tyr" ? std::string("lower_tyr") : code;
    });

// Collects every picture number the airline steps or the fixed designs use; removeAll(0) drops the
// zeros that mean no picture.
TEST(ToolbarPictures, EveryNumberTheAirlineStepsUseIsDrawn)
{
    QList<int> numbers{pictures::RosterDesign, pictures::PortalDesign, pictures::WebmailDesign,
                       pictures::ExitDesign, 51, 54};
    for (const airlines::Airline& a : airlines::Airlines())
        numbers << a.startup.rosterPicture << a.typed.rosterPicture << a.listed.rosterPicture;
    numbers.removeAll(0);
    for (int n : numbers)
        EXPECT_FALSE(pictures::ToolbarPicture(n).isNull()) << n;
    // Menu pictures 2, 3 and 4 are checked separately from the toolbar set.
    for (int n : {2, 3, 4})
        EXPECT_FALSE(pictures::MenuPicture(n).isNull()) << n;
}

TEST_F(MainWindowTest, MenusInGermanAndEnglish)
{
    // One pass per language, with the captions each menu and the roster button should carry;
    // shortcuts, Help, Info and "?" are the same in both.
    struct Expected {
        bool english;
        const char* roster;
        const char* settings;
        const char* inbox;
        const char* button;
    };
    for (const Expected& e :
         {Expected{false, "Dienstplan", "Einstellungen", "Outlook Posteingang überprüfen", "Dienstplan"},
          Expected{true, "Roster", "Settings", "Check Outlook Inbox", "Roster"}}) {
        SCOPED_TRACE(e.english ? "English" : "German");
        storeUser(s("TYR"), e.english);
        // Resetting the store after storing makes the language come from the registry at load, not
        // from the previous pass.
        settings::Setup() = settings::Store{};
        frmMDI& w = load();
        EXPECT_EQ(w.mnudienstplan->title(), s(e.roster));
        EXPECT_EQ(w.mnuEinstellungen->title(), s(e.settings));
        EXPECT_EQ(w.mnuquestion->title(), s("?"));
        EXPECT_EQ(w.mnudienstplan_suchen->text(), s(e.inbox));
        EXPECT_EQ(w.mnuSetup->text(), s("&Setup"));
        EXPECT_EQ(w.mnuhelp->text(), s("Help"));
        EXPECT_EQ(w.mnuabout->text(), s("Info"));
        EXPECT_EQ(w.button(s("mnuoutlook"))->text(), s(e.button));
        EXPECT_EQ(w.mnuSetup->shortcut(), QKeySequence(s("Ctrl+S")));
        EXPECT_EQ(w.mnuhelp->shortcut(), QKeySequence(s("Ctrl+H")));
        EXPECT_EQ(w.mnuabout->shortcut(), QKeySequence(s("Ctrl+A")));
        for (QAction* item : {w.mnudienstplan_suchen, w.mnuSetup, w.mnuhelp, w.mnuabout})
            EXPECT_FALSE(item->icon().isNull()) << item->objectName().toStdString();
        // Unloading and deleting between passes makes the second pass build a new window.
        forms::unload(forms::frmMDI);
        deleteClosedWindows();
    }
}

TEST_F(MainWindowTest, ALaterLanguageSwitchRelabelsTheMenusButNotTheToolbar)
{
    storeUser(s("TYR"));
    frmMDI& w = load();
    // After SetLanguage(1000) the menu titles read English while the roster button keeps the
    // caption set at load.
    modSprache::SetLanguage(1000);
    EXPECT_EQ(w.mnudienstplan->title(), s("Roster"));
    EXPECT_EQ(w.mnuEinstellungen->title(), s("Settings"));
    EXPECT_EQ(w.button(s("mnuoutlook"))->text(), s("Dienstplan"));
}

// A complete stored user means no questions; the splash is the only form shown and the window
// opens at 788 by 373.
TEST_F(MainWindowTest, LoadingOpensTheConnectionSetsTheCaptionAndShowsTheSplash)
{
    storeUser(s("TYR"));
    frmMDI& w = load();
    EXPECT_TRUE(w.conplan.IsOpen());
    EXPECT_EQ(w.windowTitle(), settings::MainCaption());
    EXPECT_EQ(w.windowTitle(), s("Quillfare Version 1.0.0"));
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSplash});
    EXPECT_EQ(w.size(), QSize(788, 373));

    // Showing it again runs nothing twice.
    w.hide();
    w.show();
    EXPECT_EQ(ui.shownForms().size(), 1u);
}

TEST_F(MainWindowTest, FirstStartAsksForTheOwnerAndTheAirline)
{
    // With nothing stored, the three input boxes take initials, first name and surname in that
    // order; the airline form is answered with 0 after setting the chooser text, from whose
    // trailing "- TYR" the code TYR is taken.
    ui.answerInputBox(s("ABC")).answerInputBox(s("Anna")).answerInputBox(s("Berger"));
    ui.answerForm(forms::frmAirlineSetup, 0, [] { settings::AirlineChooserText = s("Tyrolean Airlines - TYR"); });
    frmMDI& w = load();
    // No answer left over shows that every queued prompt was asked.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(settings::Setup().AirlineCode(), s("TYR"));
    EXPECT_EQ(buttons(w), (std::vector<Button>{{s("mnuoutlook"), 46, s("Dienstplan")},
                                               {s("mnuexit"), exitPicture, s("Exit")}}));
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSplash});
}

TEST_F(MainWindowTest, WithoutTheDatabaseTheWindowStillLoads)
{
    // With Roster.mdb removed the connection stays closed, yet caption and splash still appear.
    QFile::remove(env.programFile(s("Roster.mdb")));
    storeUser(s("BER"));
    frmMDI& w = load();
    EXPECT_FALSE(w.conplan.IsOpen());
    EXPECT_EQ(w.windowTitle(), s("Quillfare Version 1.0.0"));
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSplash});
}

TEST_F(MainWindowTest, RosterButtonAndInboxSearchCallTheirParts)
{
    int imports = 0, searches = 0;
    mainwindow::links().rosterImport = [&] { ++imports; };
    mainwindow::links().inboxSearch = [&] { ++searches; };
    storeUser(s("TYR"));
    frmMDI& w = load();
    // Each trigger must call its replaced link exactly once.
    w.button(s("mnuoutlook"))->trigger();
    EXPECT_EQ(imports, 1);
    w.mnudienstplan_suchen->trigger();
    EXPECT_EQ(searches, 1);
}

TEST_F(MainWindowTest, CrewPortalButtonOpensTheAirlinesAddressOnly)
{
    // The host is stored under the airline's own key, CrewPortalHost.BER.
    setHost("CrewPortalHost.BER", "crew.berlin.example");
    std::vector<QUrl> opened;
    mainwindow::links().crewPortal = [&](const QUrl& u) { opened.push_back(u); };

    storeUser(s("BER"));
    frmMDI& ber = load();
    ber.button(s("AIMS"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), s("https://crew.berlin.example/wtouch/wtouch.exe/index?MAC=0&VER=0"));
    forms::unload(forms::frmMDI);
    deleteClosedWindows();

    // DLH keeps its button, but has no crew portal.
    storeUser(s("DLH"));
    settings::Setup() = settings::Store{};
    frmMDI& dlh = load();
    dlh.button(s("AIMS"))->trigger();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(ui.asked().empty());
}

// A portal or webmail button without its host names the settings key to set
// (the airline's own) and the file, instead of doing nothing visible; a
// webmail value the program refuses is named like a portal one.
TEST_F(MainWindowTest, AButtonWithoutItsHostNamesTheKeyToSet)
{
    // message is the modSprache text number expected in the warning; key is the per-code settings
    // key it names.
    const struct {
        const char* code;
        const char* button;
        int message;
        const char* key;
        const char* value; // of that key; empty: not set
    } cases[] = {
        {"BHP", "AIMS", 712, "CrewPortalHost.BHP", ""},
        {"WZZ", "AIMS", 712, "CrewPortalHost.WZZ", ""},
        {"ETD", "AIMS", 712, "CrewPortalHost.ETD", ""},
        {"LCA", "Mail", 713, "WebmailHost.LCA", ""},
        {"ETD", "Mail", 713, "WebmailHost.ETD", ""},
        {"DLH", "Mail", 714, "WebmailHost.DLH", "mail.lufthansa.example/owa"},
    };
    int opened = 0;
    // Both the portal link and the shell launcher count, so any opened address shows up in one
    // total that must stay 0.
    mainwindow::links().crewPortal = [&](const QUrl&) { ++opened; };
    shell::setLauncher([&](const QString&, const QStringList&) {
        ++opened;
        return true;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.button);
        // Set for this case only and cleared again at the end of the pass, so the next case does
        // not see it.
        setHost(c.key, c.value);
        storeUser(s(c.code));
        settings::Setup() = settings::Store{};
        frmMDI& w = load();
        // The expected warning reads: message text, a space, the key, then the registry file in
        // parentheses; the pending-answer check afterwards confirms it was shown.
        ui.expectMessage(modSprache::Text(c.message) + u' ' + s(c.key) + s(" (") + registry::RegistryFile() +
                         u')');
        ASSERT_TRUE(w.button(s(c.button)));
        w.button(s(c.button))->trigger();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(ui.asked().back().icon(), mb::vbExclamation);
        setHost(c.key, "");
        forms::unload(forms::frmMDI);
        deleteClosedWindows();
    }
    EXPECT_EQ(opened, 0);
}

// A host value the program refuses is named, instead of a button that does
// nothing visible.
TEST_F(MainWindowTest, CrewPortalWithAnUnusableHostSaysSo)
{
    // The stored value has a scheme and a path; the user's code is BHP, yet the expected warning
    // names CrewPortalHost.BER.
    setHost("CrewPortalHost.BER", "http://crew.berlin.example/portal");
    int opened = 0;
    mainwindow::links().crewPortal = [&](const QUrl&) { ++opened; };
    storeUser(s("BHP"));
    frmMDI& w = load();
    // Only the start of the warning is matched here; its ending is checked after the trigger.
    ui.expectMessage(modSprache::Text(533) + s(" CrewPortalHost.BER ("));
    w.button(s("AIMS"))->trigger();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_TRUE(ui.asked().back().text.endsWith(registry::RegistryFile() + u')'));
    EXPECT_EQ(ui.asked().back().icon(), mb::vbExclamation);
}

TEST_F(MainWindowTest, WebmailAndHelpGoThroughTheShell)
{
    std::vector<std::pair<QString, QStringList>> started;
    // Records program and arguments of each shell start instead of running them.
    shell::setLauncher([&](const QString& p, const QStringList& a) {
        started.emplace_back(p, a);
        return true;
    });
    setHost("WebmailHost.ETD", "mail.etihad.example");
    // With the user's code DLH, the Mail button is expected to open the host stored under
    // WebmailHost.ETD.
    storeUser(s("DLH"));
    frmMDI& w = load();

    w.button(s("Mail"))->trigger();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, s("xdg-open"));
    EXPECT_EQ(started[0].second, QStringList{s("https://mail.etihad.example/exchange/")});

    // The help program missing from the program folder: nothing starts.
    w.mnuhelp->trigger();
    EXPECT_EQ(started.size(), 1u);

    // A small shell script with owner execute permission makes the help program present and
    // runnable; it is then started directly with no arguments.
    const QString help = env.programFile(s("Quillfare_Help"));
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    w.mnuhelp->trigger();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].first, help);
    EXPECT_TRUE(started[1].second.isEmpty());
    // Neither the missing help file nor the starts produced a message box.
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(MainWindowTest, SettingsAndAboutAreShownWithoutWaiting)
{
    storeUser(s("TYR"));
    frmMDI& w = load();
    // Settings and About are shown without a modal wait, each recorded after the splash.
    w.mnuSetup->trigger();
    w.mnuabout->trigger();
    EXPECT_EQ(ui.shownForms(), (std::vector<QString>{forms::frmSplash, forms::frmSetup, forms::frmaboutquillfare}));
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(MainWindowTest, ExitUnloadsTheProgramsWindowsInOrderAndLeavesTheAboutWindow)
{
    std::vector<QString> unloaded;
    // Registers a plain widget factory under a form's name that records the name when the widget
    // is destroyed, then loads it; name is captured by value for the later signal.
    auto recorded = [&unloaded](QLatin1StringView name) {
        forms::registerForm(name, [&unloaded, name] {
            auto* w = new QWidget;
            QObject::connect(w, &QObject::destroyed, [&unloaded, name] { unloaded.push_back(name); });
            return w;
        });
        forms::form(name);
    };
    storeUser(s("TYR"));
    frmMDI& w = load();
    QObject::connect(&w, &QObject::destroyed, [&unloaded] { unloaded.push_back(forms::frmMDI); });
    for (QLatin1StringView name :
         {forms::frmAirlineSetup, forms::frmDienstplanRoster, forms::frmOutlookimport, forms::frmSetup})
        recorded(name);
    frmSplash::timerScale = 100; // stays while the test runs
    frmSplash::Register();
    forms::form(forms::frmSplash);
    // Setting the scale back right after creating the splash relies on it being read when the
    // splash is built.
    frmSplash::timerScale = 1;
    QObject::connect(forms::form(forms::frmSplash), &QObject::destroyed,
                     [&unloaded] { unloaded.push_back(forms::frmSplash); });
    frmaboutquillfare::Register();
    // The QPointer goes null if the About window is deleted, which the check after Exit would
    // reveal.
    QPointer<QWidget> about = forms::form(forms::frmaboutquillfare);
    about->show();

    w.button(s("mnuexit"))->trigger();
    // Runs the deferred deletes so every destroyed signal has fired before the order is compared.
    deleteClosedWindows();
    // Expected order: Setup, Outlookimport, Splash, DienstplanRoster, AirlineSetup, and the main
    // window last; the toolbar pointer is cleared and About survives, still visible.
    EXPECT_EQ(unloaded, (std::vector<QString>{forms::frmSetup, forms::frmOutlookimport, forms::frmSplash,
                                              forms::frmDienstplanRoster, forms::frmAirlineSetup, forms::frmMDI}));
    EXPECT_FALSE(forms::isLoaded(forms::frmMDI));
    EXPECT_EQ(mainToolbar(), nullptr);
    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isVisible());
}

} // namespace
