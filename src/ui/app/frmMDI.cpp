/*
 * Builds the program's main window: a fixed-size window with a toolbar of keyed buttons, a
 * background picture and three menus, and routes their clicks to the roster import, crew portal,
 * webmail, inbox search, settings, help and about windows. Each toolbar button is a QAction that
 * carries its key and picture number as properties, which the click handler, button() and the
 * nested Toolbar wrapper read back. The wrapper is handed to setMainToolbar so the airline steps
 * can change buttons by 1-based position. The first show runs Form_Load once, and an accepted
 * close unloads the other forms before the window deletes itself.
 */
#include "ui/app/frmMDI.h"

#include "app/MainWindowLinks.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/shell/ShellExec.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/modSprache.h"
#include "ui/app/frmMDI_pictures.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"
#include "ui/menus/modMain.h"
#include "ui/menus/modPicMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

namespace quillfare {
namespace {

// Property names under which makeButton stores a button's key and picture number; Toolbar,
// button() and the click handler read the same names, so they must stay in step.
const char* const keyProperty = "key";
const char* const pictureProperty = "picture";

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Creates a button owned by `owner`, with the key as both object name and property, and the
// picture number kept beside the icon so Toolbar::picture can report it later. A number
// ToolbarPicture does not know gives a null pixmap, so the button has no icon.
QAction* makeButton(QObject* owner, const QString& key, const QString& caption, int picture)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(key);
    a->setProperty(keyProperty, key);
    a->setProperty(pictureProperty, picture);
    a->setIcon(QIcon(pictures::ToolbarPicture(picture)));
    return a;
}

// A button whose address is missing names the settings key to set, or the key
// whose value the program refuses, and the file that holds it; true when it
// did. Without this the button would do nothing the user can see.
bool toldWhyNoAddress(const airlines::HostSetting& setting, int notSetText, int unusableText)
{
    // An address present means there is nothing to tell; the caller goes on and uses it.
    if (!setting.address.isEmpty())
        return false;
    // A filled `key` means a value was found but refused, so that key is named with unusableText;
    // otherwise the first of `keys` is named with notSetText, and that name is empty when `keys`
    // is empty, since QList::value gives a default for a missing index.
    const bool hasValue = !setting.key.isEmpty();
    ui().MsgBox(modSprache::Text(hasValue ? unusableText : notSetText) + u' ' +
                    (hasValue ? setting.key : setting.keys.value(0)) + QStringLiteral(" (") +
                    QDir::toNativeSeparators(registry::RegistryFile()) + u')',
                mb::vbExclamation);
    return true;
}

// The outer size in the layout includes the frame and title bar that the
// window manager draws; the window itself is that much smaller.
constexpr int frameWidth = 6;
// Both are taken off in the constructor's setFixedSize, so the inside size plus this frame matches
// the layout's outer size.
constexpr int frameHeight = 29;

} // namespace

// tlbMDI as the airline steps change it.
class frmMDI::Toolbar final : public MainToolbar {
public:
    explicit Toolbar(QToolBar* bar) : bar_(bar) {}

    // Keys in the toolbar's current order, separator included; position n in this list is one less
    // than the 1-based index the other methods take.
    QStringList buttonKeys() const override
    {
        QStringList keys;
        for (QAction* a : bar_->actions())
            keys << a->property(keyProperty).toString();
        return keys;
    }

    // Gives 0 for an index outside 1..count.
    int picture(int index) const override
    {
        QAction* a = at(index);
        return a ? a->property(pictureProperty).toInt() : 0;
    }

    // Out-of-range indexes and the separator are left alone, so a table step that names the
    // separator's position changes nothing.
    void setPicture(int index, int picture) override
    {
        QAction* a = at(index);
        if (!a || a->isSeparator())
            return;
        a->setProperty(pictureProperty, picture);
        a->setIcon(QIcon(pictures::ToolbarPicture(picture)));
    }

    // Removes and deletes only the first button with `key`; an absent key does nothing. Where a
    // second button shares the key, as after the portal insertion, that one stays.
    void removeButton(const QString& key) override
    {
        for (QAction* a : bar_->actions())
            if (a->property(keyProperty).toString() == key) {
                bar_->removeAction(a);
                delete a;
                return;
            }
    }

    // The key doubles as the caption. The new button goes before the one now at `index`: in the
    // constructor's order (roster, separator, portal, webmail, exit), index 3 puts it before the
    // existing portal button, and an index past the end appends it.
    void insertButton(int index, const QString& key, int picture) override
    {
        QAction* a = makeButton(bar_, key, key, picture);
        bar_->insertAction(at(index), a); // nullptr: appended
    }

private:
    QAction* at(int index) const
    {
        const QList<QAction*> actions = bar_->actions();
        // Maps the 1-based index onto the list: index 1 is actions[0], while 0, negatives and
        // anything past size() give nullptr.
        return index >= 1 && index <= actions.size() ? actions[index - 1] : nullptr;
    }

    QToolBar* bar_;
};

// conplan binds to the shared connection from mainwindow::conplan(); it is opened only in
// Form_Load.
frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent), conplan(mainwindow::conplan())
{
    // The window is deleted once it closes, which runs the destructor and its hook clearing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(programTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Example: the layout's outer size of 11910 by 6030 twips is converted to pixels, then 6 and
    // 29 pixels of frame are taken off to get the inside size.
    setFixedSize(twips::px(11910) - frameWidth, twips::px(6030) - frameHeight);
    setAcceptDrops(false);

    QPalette back = palette();
    // Same blue as the first colour of pictures::Background, so the area around the picture
    // matches it.
    back.setColor(QPalette::Window, QColor(107, 177, 230));
    setPalette(back);
    setAutoFillBackground(true);

    tlbMDI = new QToolBar(this);
    tlbMDI->setObjectName(s("tlbMDI"));
    tlbMDI->setMovable(false);
    tlbMDI->setFloatable(false);
    // Hides the toolbar's show/hide entry and blocks its context menu, so the fixed toolbar cannot
    // be hidden by the user.
    tlbMDI->toggleViewAction()->setVisible(false);
    tlbMDI->setContextMenuPolicy(Qt::PreventContextMenu);
    tlbMDI->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlbMDI->setIconSize(QSize(32, 32));
    tlbMDI->setFixedHeight(twips::px(870));
    addToolBar(Qt::TopToolBarArea, tlbMDI);

    tlbMDI->addAction(makeButton(tlbMDI, s("mnuoutlook"), s("Roster"), pictures::RosterDesign));
    // The separator is made through makeButton too, so it carries the key mnusep1 by which
    // fitToolbarToAirline can remove it.
    QAction* sep = makeButton(tlbMDI, s("mnusep1"), QString(), 0);
    sep->setSeparator(true);
    tlbMDI->addAction(sep);
    tlbMDI->addAction(makeButton(tlbMDI, s("AIMS"), s("AIMS"), pictures::PortalDesign));
    tlbMDI->addAction(makeButton(tlbMDI, s("Mail"), s("Webmail"), pictures::WebmailDesign));
    tlbMDI->addAction(makeButton(tlbMDI, s("mnuexit"), s("Exit"), pictures::ExitDesign));
    // A triggered button reaches tlbMDI_ButtonClick by its key property; the separator never
    // triggers.
    connect(tlbMDI, &QToolBar::actionTriggered, this,
            [this](QAction* a) { tlbMDI_ButtonClick(a->property(keyProperty).toString()); });

    // Adds MenuPicture 1 to 4 in order; number 1 gives a null pixmap, and ResetMenu uses only 2, 3
    // and 4.
    imgmenu = std::make_shared<menus::ImageList>(QSize(16, 16));
    for (int n = 1; n <= 4; ++n)
        imgmenu->Add(pictures::MenuPicture(n));

    auto* client = new QWidget(this);
    client->setObjectName(s("client"));
    setCentralWidget(client);
    // Picture1's place counts from the top of the window's inside, where the
    // toolbar begins.
    Picture1 = new QLabel(client);
    Picture1->setObjectName(s("Picture1"));
    // Example: 1710 twips in the layout, less the toolbar's fixed 870, gives a top of 840 twips
    // inside the client widget.
    Picture1->setGeometry(twips::rect(30, 1710 - 870, 11940, 3015));
    Picture1->setPixmap(pictures::Background(Picture1->size()));
    Picture1->setAcceptDrops(false);

    mnudienstplan = menuBar()->addMenu(s("&Dienstplan"));
    mnudienstplan->setObjectName(s("mnudienstplan"));
    modSprache::setTag(mnudienstplan, 306);
    mnudienstplan_suchen = mnudienstplan->addAction(s("Posteingang durchsuchen"));
    mnudienstplan_suchen->setObjectName(s("mnudienstplan_suchen"));
    modSprache::setTag(mnudienstplan_suchen, 307);

    mnuEinstellungen = menuBar()->addMenu(s("&Einstellungen"));
    mnuEinstellungen->setObjectName(s("mnuEinstellungen"));
    modSprache::setTag(mnuEinstellungen, 14);
    mnuSetup = mnuEinstellungen->addAction(s("&Setup"));
    mnuSetup->setObjectName(s("mnuSetup"));
    mnuSetup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    mnuquestion = menuBar()->addMenu(s("?"));
    mnuquestion->setObjectName(s("mnuquestion"));
    mnuhelp = mnuquestion->addAction(s("Help"));
    mnuhelp->setObjectName(s("mnuhelp"));
    mnuhelp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuabout = mnuquestion->addAction(s("Info"));
    mnuabout->setObjectName(s("mnuabout"));
    mnuabout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    connect(mnudienstplan_suchen, &QAction::triggered, this, [this] { mnudienstplan_suchen_Click(); });
    connect(mnuSetup, &QAction::triggered, this, [this] { mnuSetup_Click(); });
    connect(mnuhelp, &QAction::triggered, this, [this] { mnuhelp_Click(); });
    connect(mnuabout, &QAction::triggered, this, [this] { mnuabout_Click(); });

    // Centred on the primary screen's available area; with no screen the window keeps its default
    // place.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    // The destructor unregisters this wrapper before toolbar_ is destroyed, so the registration
    // never outlives it.
    toolbar_ = std::make_unique<Toolbar>(tlbMDI);
    setMainToolbar(toolbar_.get());
    // Lets the settings code set this window's caption; the destructor clears it again so it never
    // calls a deleted window.
    settings::hooks().mainCaption = [this](const QString& caption) { setWindowTitle(caption); };
}

frmMDI::~frmMDI()
{
    // Clears the registration only when it still points at this wrapper, leaving one set by
    // another window untouched.
    if (mainToolbar() == toolbar_.get())
        setMainToolbar(nullptr);
    settings::hooks().mainCaption = nullptr;
    conplan.Close();
}

void frmMDI::Register()
{
    forms::registerForm(forms::frmMDI, [] { return new frmMDI; });
}

// Gives the first button with `key`; with a duplicated key the later one is never found.
QAction* frmMDI::button(const QString& key) const
{
    for (QAction* a : tlbMDI->actions())
        if (a->property(keyProperty).toString() == key)
            return a;
    return nullptr;
}

void frmMDI::showEvent(QShowEvent* event)
{
    // loaded_ makes the start-up run once, on the first show and before the base class handles the
    // show; hiding and showing again does not repeat it.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QMainWindow::showEvent(event);
}

void frmMDI::Form_Load()
{
    // A missing or damaged database leaves the connection closed; every later
    // database step then fails on its own.
    if (const db::Status st = conplan.Open(files::RosterDatabasePath()); !st)
        qCWarning(lcUi, "conplan not opened: %s", qPrintable(st.error()));

    // The settings load: first-run questions, the airline's typed-code step on
    // this toolbar, everything written back, this window's caption. It runs
    // when the settings dialog is first touched (loaded hidden); without the
    // dialog (tests of this window alone) the store loads by itself.
    if (forms::isRegistered(forms::frmSetup))
        forms::form(forms::frmSetup);
    else
        settings::Load();
    // Optdeu wins over Opteng; with neither set, the language stays as it was.
    if (settings::Setup().Optdeu)
        modSprache::SetLanguage(0);
    else if (settings::Setup().Opteng)
        modSprache::SetLanguage(1000);
    if (!forms::loadedForms().contains(this))
        modSprache::Relabel(this);

    // The menus draw their own pictures; after the language, so that the
    // pictures are given to the captions in the language chosen.
    MainWindowHandle = this;
    modPicMenu::InitPicMenu();
    modPicMenu::SetMenuStyle(1);
    modMain::InstallMenuHook();
    ResetMenu();

    // Runs after the language is set, and the roster caption then gets text 28; when the airline's
    // step removed the roster button, button() gives nullptr and the caption is skipped.
    fitToolbarToAirline();
    if (QAction* roster = button(s("mnuoutlook")))
        roster->setText(modSprache::Text(28));

    ui().showForm(forms::frmSplash, false);
}

void frmMDI::ResetMenu()
{
    // Each picture is given by the item's current caption text and a number in imgmenu, so this
    // has to run once the captions are in their final language. Old pictures and menu handles are
    // cleared first.
    modPicMenu::SetMenuImageList(imgmenu);
    modPicMenu::ClearMenuPictures();
    modMain::ClearMenuHandles();
    modPicMenu::SetMenuPicture(mnuSetup->text(), 3);
    modPicMenu::SetMenuPicture(mnuabout->text(), 2);
    modPicMenu::SetMenuPicture(mnudienstplan_suchen->text(), 2);
    modPicMenu::SetMenuPicture(mnuhelp->text(), 4);
}

void frmMDI::fitToolbarToAirline()
{
    const airlines::StartupToolbar step = airlines::AirlineFor(settings::Setup().AirlineCode()).startup;
    // A roster picture of 0 removes the roster button and its separator and skips the rest, so
    // positions 3 and 4 below never apply to a toolbar without them.
    if (step.rosterPicture == 0) {
        toolbar_->removeButton(s("mnuoutlook"));
        toolbar_->removeButton(s("mnusep1"));
        return;
    }
    // indexOf counts from 0 while setPicture counts from 1: with the roster button first, indexOf
    // gives 0 and picture 1 is set.
    if (const int roster = toolbar_->buttonKeys().indexOf(s("mnuoutlook")); roster >= 0)
        toolbar_->setPicture(roster + 1, step.rosterPicture);
    // Inserts a second portal-keyed button before the first, so both sit at positions 3 and 4 and
    // webmail moves to 5.
    if (step.addsPortalButton)
        toolbar_->insertButton(3, s("AIMS"), 54);
    // Sets positions 3 and 4: these are both portal buttons after the insertion, or the portal and
    // webmail buttons without it.
    if (step.portalPictures) {
        toolbar_->setPicture(3, 51);
        toolbar_->setPicture(4, 51);
    }
}

bool frmMDI::ShellExec(const QString& Path, int WindowStyle, const QString& Operation)
{
    return shell::ShellExec(Path, WindowStyle, Operation);
}

void frmMDI::Dienstplan_wählen()
{
    // An empty link only logs; the user sees nothing happen.
    if (mainwindow::links().rosterImport)
        mainwindow::links().rosterImport();
    else
        qCWarning(lcUi, "No roster import is installed");
}

void frmMDI::LTUdienstpläne_suchen()
{
    if (mainwindow::links().inboxSearch)
        mainwindow::links().inboxSearch();
    else
        qCWarning(lcUi, "No inbox search is installed");
}

void frmMDI::tlbMDI_ButtonClick(const QString& key)
{
    if (key == QLatin1String("mnuoutlook")) {
        Dienstplan_wählen();
    } else if (key == QLatin1String("AIMS")) {
        const QString code = settings::Setup().AirlineCode();
        const airlines::HostSetting portal = airlines::CrewPortalSetting(code);
        // An airline with no portal keys is only logged, with no message box.
        if (portal.keys.isEmpty()) {
            // DLH and LCA keep the button, but have no crew portal.
            qCWarning(lcUi, "No crew portal for %s", qPrintable(code));
            return;
        }
        if (toldWhyNoAddress(portal, 712, 533))
            return;
        // The address goes to whichever crew-portal link is installed; without one it is only
        // logged.
        if (mainwindow::links().crewPortal)
            mainwindow::links().crewPortal(portal.address);
        else
            qCWarning(lcUi, "No browser window is installed for %s", qPrintable(portal.address.toString()));
    } else if (key == QLatin1String("Mail")) {
        const airlines::HostSetting webmail = airlines::WebmailSetting(settings::Setup().AirlineCode());
        // No check for empty keys comes first here, so an airline with no webmail key gets the
        // not-set message with an empty name. An address that is present opens with the desktop's
        // open action.
        if (!toldWhyNoAddress(webmail, 713, 714))
            ShellExec(webmail.address.toString(), shell::SW_SHOWNORMAL, s("open"));
    } else if (key == QLatin1String("mnuexit")) {
        // close() goes through closeEvent, so exiting here unloads the other forms just as the
        // window's own close button does.
        close();
    }
}

void frmMDI::mnuSetup_Click()
{
    ui().showForm(forms::frmSetup, false);
}

void frmMDI::mnuhelp_Click()
{
    // Opens the help file from the program folder with the desktop's open action; the result is
    // not checked.
    ShellExec(files::ProgramFile(s("Quillfare_Help")), shell::SW_SHOWNORMAL, s("open"));
}

void frmMDI::mnuabout_Click()
{
    ui().showForm(forms::frmaboutquillfare, false);
}

void frmMDI::mnudienstplan_suchen_Click()
{
    LTUdienstpläne_suchen();
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    // The base handler decides acceptance first; Form_Unload runs only for an accepted close, so a
    // refused close leaves the other forms loaded.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Form_Unload();
}

void frmMDI::Form_Unload()
{
    // The main window itself goes when its closing ends (deleted on close).
    for (QLatin1StringView name : {forms::frmSetup, forms::frmMDI, forms::frmOutlookimport, forms::frmSplash,
                                   forms::frmDienstplanRoster, forms::frmAirlineSetup}) {
        // frmMDI stays in the list but is skipped, so the registry does not unload the window that
        // is closing.
        if (name != forms::frmMDI)
            forms::unload(name);
    }
}

} // namespace quillfare
