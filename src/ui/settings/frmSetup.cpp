/*
 * Runs the settings dialog. The constructor builds a banner, a five-page tab widget and a
 * right-hand button column at fixed twip positions. It binds every edit to a field of the shared
 * settings::Store and installs two store hooks that call back into this form. User edits are
 * written straight into Setup() as they happen. loadControls copies the store back into the
 * controls on load, on every showing and after a list choice of airline. The airline code decides
 * which aircraft-type rows are marked red and which roster options appear. OK saves through the
 * store and Cancel cancels through it. The destructor clears the hooks so the store stops calling
 * into the form.
 */
#include "ui/settings/frmSetup.h"

#include "platform/log/Log.h"
#include "sources/RosterArchive.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/pim/MailStore.h"
#include "settings/AirlineChoice.h"
#include "settings/basOutlook.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/MainToolbar.h"
#include "shared/modSprache.h"
#include "shared/Version.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"
#include "ui/settings/frmAirlineSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillfare {
namespace {

using settings::Setup;

// Red also serves as state: isRowMarked compares a type box's text colour with this exact value.
// Marking must therefore always go through setTextColour with this constant.
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor linkBlue(0, 0, 255);

// A text box that selects a few characters from the caret when it gets the
// focus, so that typing replaces them (the crew code, some minute boxes).
class SelectingLineEdit : public QLineEdit {
public:
    // count is how many characters, counted forward from the caret, are selected whenever the box
    // gains focus.
    SelectingLineEdit(int count, QWidget* parent) : QLineEdit(parent), count_(count) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // Qt selects everything on a Tab; the selection starts at the caret
        // the box had before.
        const int caret = cursorPosition();
        QLineEdit::focusInEvent(event);
        // For example, with the caret at 0 and a count of 3, the text "ABCD" gets "ABC" selected,
        // so the next keystroke replaces those three characters.
        setSelection(caret, count_);
    }

private:
    int count_;
};

// The airline box's edit line. Qt's combo box treats leaving the edit line
// (and Return in it) as choosing the list entry of the typed text; the
// settings dialog's list choice is only a pick from the list, so choices that
// arrive while the edit line finishes are flagged as not picked.
class CodeLineEdit : public QLineEdit {
public:
    // finishing refers to the owning form's flag. The form also owns this edit line, so the
    // reference lives as long as the widget.
    CodeLineEdit(bool& finishing, QWidget* parent) : QLineEdit(parent), finishing_(finishing) {}

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        // The rollback sets the flag only while the base handler runs and restores the earlier
        // value afterwards, even when calls nest. Any activated signal the combo box emits from
        // inside sees the flag set.
        const QScopedValueRollback<bool> finishing(finishing_, true);
        QLineEdit::focusOutEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const QScopedValueRollback<bool> finishing(finishing_, true);
        QLineEdit::keyPressEvent(event);
    }

private:
    bool& finishing_;
};

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    return l;
}

// T must be a widget type with a constructor taking a parent. The widget is owned by the parent
// passed in.
template <class T = QLineEdit>
T* box(QWidget* parent, const QString& name, const QRect& place)
{
    auto* b = new T(parent);
    b->setObjectName(name);
    b->setGeometry(place);
    return b;
}

// Same as box, but makes a SelectingLineEdit that selects count characters on focus.
QLineEdit* selectingBox(int count, QWidget* parent, const QString& name, const QRect& place)
{
    auto* b = new SelectingLineEdit(count, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    return b;
}

// Setting all three roles lets one call colour labels (WindowText), edit boxes (Text), and buttons
// and check boxes (ButtonText).
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

// A pointSize of zero or less keeps the widget's present size and only adds bold.
void setBold(QWidget* w, qreal pointSize = 0)
{
    QFont f = w->font();
    f.setBold(true);
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    w->setFont(f);
}

// Sets a box's text without moving a caret the user is working with.
void showText(QLineEdit* box, const QString& text)
{
    // setText never emits textEdited, so loading text here never writes back into the store
    // through the connections made in bindEdits.
    if (box->text() != text)
        box->setText(text);
}

// The main window, when one is loaded: the about box's owner.
QWidget* mainWindow()
{
    // Returns the first QMainWindow among the registry's loaded forms, or nullptr when none is
    // loaded.
    for (QWidget* w : forms::loadedForms())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

// The about box of our own: product name, version, owner and a notice line.
class AboutBox : public QDialog {
public:
    AboutBox()
    {
        setObjectName(QStringLiteral("AboutBox"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        icon = new QLabel(this);
        product = new QLabel(this);
        product->setObjectName(QStringLiteral("lblProduct"));
        setBold(product, 14);
        versionLine = new QLabel(this);
        versionLine->setObjectName(QStringLiteral("lblVersion"));
        owner = new QLabel(this);
        owner->setObjectName(QStringLiteral("lblOwner"));
        notice = new QLabel(this);
        notice->setObjectName(QStringLiteral("lblNotice"));
        notice->setWordWrap(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(icon);
        layout->addWidget(product);
        layout->addWidget(versionLine);
        layout->addWidget(owner);
        layout->addWidget(notice);
        layout->addWidget(ok, 0, Qt::AlignRight);
    }

    // What the box is given at every showing: owner window, icon, notice line
    // and product name.
    void present(QWidget* ownerWindow, const QIcon& windowIcon, const QString& noticeLine,
                 const QString& productName)
    {
        // Reparenting keeps the dialog window flags. It also hides the widget, which is why show
        // follows below.
        setParent(ownerWindow, windowFlags());
        setWindowIcon(windowIcon);
        icon->setPixmap(windowIcon.pixmap(32, 32));
        // When the icon is null, the picture row is hidden instead of showing an empty space.
        icon->setVisible(!windowIcon.isNull());
        notice->setText(noticeLine);
        product->setText(productName);
        setWindowTitle(QStringLiteral("About ") + productName);
        versionLine->setText(QStringLiteral("Version ") + QString::fromLatin1(version::text));
        const QString registered = Setup().txtowner;
        owner->setText(modSprache::Text(34) + QLatin1Char(' ') + registered);
        // When no owner is registered in the store, the whole owner line is left out.
        owner->setVisible(!registered.isEmpty());
        // The labels change at every showing, so the size is fitted again before the box is shown.
        adjustSize();
        show();
        // Raising and activating bring an already open box to the front when About is pressed
        // again.
        raise();
        activateWindow();
    }

private:
    QLabel* icon;
    QLabel* product;
    QLabel* versionLine;
    QLabel* owner;
    QLabel* notice;
};

} // namespace

// The order matters: all widgets must exist before bindEdits connects them and before Form_Load
// fills them from the store.
frmSetup::frmSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(forms::frmSetup);
    setWindowTitle(QStringLiteral("Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    buildBanner();
    tabsetup = new QTabWidget(this);
    tabsetup->setObjectName(QStringLiteral("tabsetup"));
    tabsetup->setGeometry(twips::rect(120, 1020, 7500, 4560));
    // There must be one text per page in frasetup, in tab order.
    const QString tabTexts[] = {QStringLiteral("Besitzer"), QStringLiteral("Flugzeugmuster"),
                                QStringLiteral("Dienstplan"), QStringLiteral("Check In / Out"),
                                QStringLiteral("Programm")};
    for (std::size_t i = 0; i < frasetup.size(); ++i) {
        // The page is created without a parent; addTab reparents it into the tab widget, which
        // then owns it.
        frasetup[i] = new QWidget;
        frasetup[i]->setObjectName(QStringLiteral("frasetup_%1").arg(i));
        tabsetup->addTab(frasetup[i], tabTexts[i]);
    }
    // One tag is given per tab, in the same order as the pages.
    modSprache::setTabTags(tabsetup, {31, 32, 28, 0, 29});
    buildOwnerPage(frasetup[0]);
    buildTypesPage(frasetup[1]);
    buildRosterPage(frasetup[2]);
    buildCheckPage(frasetup[3]);
    buildProgramPage(frasetup[4]);
    buildRightColumn();
    bindEdits();
    installHooks();

    Form_Load();
}

frmSetup::~frmSetup()
{
    // The hooks point at this form; the settings outlive it.
    settings::hooks().airlineCodeChanged = nullptr;
    settings::hooks().hideDialog = nullptr;
}

void frmSetup::Register()
{
    forms::registerForm(forms::frmSetup, [] { return new frmSetup; });
    // The guard keeps the airline chooser from being registered a second time when another part
    // has already registered it.
    if (!forms::isRegistered(forms::frmAirlineSetup))
        forms::registerForm(forms::frmAirlineSetup, [] { return new frmAirlineSetup; });
}

void frmSetup::buildBanner()
{
    auto* banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setGeometry(twips::rect(0, 0, 9500, 900));
    banner->setAutoFillBackground(true);
    QPalette p = banner->palette();
    p.setColor(QPalette::Window, QColor(107, 177, 230));
    banner->setPalette(p);

    Picture2 = label(banner, QStringLiteral("Picture2"), QString(), twips::rect(120, 90, 720, 720));
    Picture2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(40, 40));
    Picture2->setAlignment(Qt::AlignCenter);
    // A click on this picture reaches eventFilter, which moves the focus to the crew code box.
    Picture2->installEventFilter(this);
    lblSetup = label(banner, QStringLiteral("lblSetup"), QStringLiteral("Setup"),
                     twips::rect(1020, 90, 4000, 720));
    setBold(lblSetup, 24);
    setTextColour(lblSetup, QColor(255, 255, 255));
    Picture3 = label(banner, QStringLiteral("Picture3"), QString(), twips::rect(8640, 90, 720, 720));
    Picture3->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(40, 40));
    Picture3->setAlignment(Qt::AlignCenter);
}

void frmSetup::buildOwnerPage(QWidget* page)
{
    using twips::rect;
    lblname = label(page, QStringLiteral("lblname"), QStringLiteral("Vorname:"), rect(240, 120, 3300, 255));
    modSprache::setTag(lblname, 47);
    txtname = box(page, QStringLiteral("txtname"), rect(240, 390, 3300, 420));
    lblsurname = label(page, QStringLiteral("lblsurname"), QStringLiteral("Nachname:"),
                       rect(3720, 120, 3300, 255));
    modSprache::setTag(lblsurname, 48);
    txtsurname = box(page, QStringLiteral("txtsurname"), rect(3720, 390, 3300, 420));

    lbltlc = label(page, QStringLiteral("lbltlc"), QStringLiteral("3LC / PK.Nr:"), rect(240, 1080, 1320, 255));
    // On focus this box selects three characters from the caret, so a new code can be typed over
    // the old one.
    txttlc = selectingBox(3, page, QStringLiteral("txttlc"), rect(240, 1350, 1320, 420));
    lblbase = label(page, QStringLiteral("lblbase"), QStringLiteral("Homebase:"), rect(1680, 1080, 1320, 255));
    txtbase = box(page, QStringLiteral("txtbase"), rect(1680, 1350, 1320, 420));
    lblsim = label(page, QStringLiteral("lblsim"), QStringLiteral("Simulator:"), rect(3120, 1080, 1320, 255));
    Text5 = box(page, QStringLiteral("Text5"), rect(3120, 1350, 1320, 420));
    lblowner = label(page, QStringLiteral("lblowner"), QStringLiteral("Windows Benutzername:"),
                     rect(4560, 1080, 2760, 255));
    modSprache::setTag(lblowner, 34);
    // The owner is shown in a label, not an edit box, so it cannot be edited here. loadControls
    // fills it from the store.
    txtowner = label(page, QStringLiteral("txtowner"), QString(), rect(4560, 1350, 2760, 420));

    for (QWidget* w : {static_cast<QWidget*>(txtname), static_cast<QWidget*>(txtsurname),
                       static_cast<QWidget*>(txttlc), static_cast<QWidget*>(txtbase),
                       static_cast<QWidget*>(Text5), static_cast<QWidget*>(txtowner)}) {
        setTextColour(w, red);
        setBold(w, 12);
    }

    // These two widgets stay hidden but are still filled: loadControls sets both, and the airline
    // hook refreshes txttlcal.
    txttlcal = box(page, QStringLiteral("txttlcal"), rect(240, 2100, 1500, 315));
    txttlcal->hide();
    Label53 = label(page, QStringLiteral("Label53"), QString(), rect(240, 2520, 3000, 255));
    Label53->hide();
}

void frmSetup::buildTypesPage(QWidget* page)
{
    using twips::rect;
    lblairline = label(page, QStringLiteral("lblairline"), QStringLiteral("Dienstplan"), rect(240, 120, 2000, 255));
    modSprache::setTag(lblairline, 28);
    setTextColour(lblairline, red);
    Combo1 = box<QComboBox>(page, QStringLiteral("Combo1"), rect(240, 390, 1800, 345));
    Combo1->setEditable(true);
    // The custom edit line sets codeEditFinishing_ while it handles focus loss and key presses.
    // The activated handler in bindEdits relies on that flag.
    Combo1->setLineEdit(new CodeLineEdit(codeEditFinishing_, Combo1));
    // With NoInsert, a typed code never becomes a new list entry.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr); // a partial code stays partial while typing
    Combo1->setMaxVisibleItems(12);
    Combo1->addItems(airlines::SettingsListCodes());
    // The combo starts with no row and empty text, so loadControls alone decides which code
    // appears.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    setTextColour(Combo1, red);
    // The edit line keeps a palette of its own, so it has to be coloured apart from the combo.
    setTextColour(Combo1->lineEdit(), red);

    lbltypes = label(page, QStringLiteral("lbltypes"), QStringLiteral("Flugzeugmuster"), rect(2760, 120, 3000, 255));
    modSprache::setTag(lbltypes, 32);
    setTextColour(lbltypes, red);

    const char* labels[] = {"Label6", "Label7", "Label8", "Label88", "Label91", "Label3"};
    const char* boxes[] = {"Text18", "Text19", "Text20", "Text25", "Text28", "Text2"};
    QLabel** labelMembers[] = {&Label6, &Label7, &Label8, &Label88, &Label91, &Label3};
    QLineEdit** boxMembers[] = {&Text18, &Text19, &Text20, &Text25, &Text28, &Text2};
    // Each of the four arrays above needs AircraftTypeRows entries. Rows are 450 twips apart: row
    // 2 (i = 2) has its box at 1290 and its label 45 twips lower, at 1335.
    for (int i = 0; i < settings::AircraftTypeRows; ++i) {
        const int top = 390 + i * 450;
        *labelMembers[i] = label(page, QString::fromLatin1(labels[i]), QStringLiteral("%1.").arg(i + 1),
                                 rect(2760, top + 45, 360, 255));
        *boxMembers[i] = box(page, QString::fromLatin1(boxes[i]), rect(3180, top, 2000, 345));
    }
    // All rows start black. Form_Load marks the real count once the settings are loaded.
    markRows(0);
}

void frmSetup::buildRosterPage(QWidget* page)
{
    using twips::rect;
    Command7 = box<QPushButton>(page, QStringLiteral("Command7"), rect(240, 120, 480, 480));
    Command7->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    lbleditfolder = label(page, QStringLiteral("lbleditfolder"), QStringLiteral("Dienstplanordner bearbeiten"),
                          rect(840, 240, 5000, 255));
    modSprache::setTag(lbleditfolder, 44);
    Label13 = label(page, QStringLiteral("Label13"), QStringLiteral("Alle Dienstpläne aus Ablage löschen"),
                    rect(840, 660, 5000, 255));
    modSprache::setTag(Label13, 45);
    Command8 = box<QPushButton>(page, QStringLiteral("Command8"), rect(240, 1020, 480, 480));
    Label85 = label(page, QStringLiteral("Label85"), QStringLiteral("Ordner für Dienstpläne festlegen"),
                    rect(840, 1140, 5000, 255));
    modSprache::setTag(Label85, 43);
    // The three labels look like links, but only Label13 and Label85 react to clicks, through the
    // event filter. Command7 is what opens the folder editor.
    for (QLabel* l : {lbleditfolder, Label13, Label85}) {
        QFont f = l->font();
        f.setBold(true);
        f.setUnderline(true);
        l->setFont(f);
        setTextColour(l, linkBlue);
    }
    for (QLabel* l : {Label13, Label85}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    connect(Command7, &QPushButton::clicked, this, [] { sources::ShowRosterFolderEditor(); });
    // Until the load's visibility rule chooses between its two pictures.
    Command8->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    // The property names the picture that is shown. applyVisibility keeps it in step with the
    // icon.
    Command8->setProperty("picture", QStringLiteral("default"));

    chklcl = box<QCheckBox>(page, QStringLiteral("chklcl"), rect(240, 1740, 6900, 300));
    chklcl->setText(QStringLiteral(" Alle Zeiten in LCL-Zeiten (Homebase) eintragen"));
    modSprache::setTag(chklcl, 46);
    setBold(chklcl);
    setTextColour(chklcl, linkBlue);
    cmdfolder = box<QPushButton>(page, QStringLiteral("cmdfolder"), rect(240, 2160, 2600, 375));
    cmdfolder->setText(QStringLiteral("Dienstplanordner festlegen"));
    modSprache::setTag(cmdfolder, 40);
    txtfolder = box(page, QStringLiteral("txtfolder"), rect(2960, 2190, 4300, 315));
    txtfolder->setReadOnly(true);
    QPalette grey = txtfolder->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    txtfolder->setPalette(grey);
    lblbetreff = label(page, QStringLiteral("lblbetreff"), QStringLiteral("Betreffzeile E-Mail:"),
                       rect(240, 2700, 2600, 255));
    modSprache::setTag(lblbetreff, 111);
    txtbetreff = box(page, QStringLiteral("txtbetreff"), rect(2960, 2670, 4300, 315));
    // These options stay hidden unless applyVisibility finds that the loaded airline wants them.
    for (QWidget* w : {static_cast<QWidget*>(chklcl), static_cast<QWidget*>(cmdfolder),
                       static_cast<QWidget*>(txtfolder), static_cast<QWidget*>(lblbetreff),
                       static_cast<QWidget*>(txtbetreff)})
        w->hide();
}

void frmSetup::buildCheckPage(QWidget* page)
{
    using twips::rect;
    label(page, QStringLiteral("lblci"), QStringLiteral("C/I"), rect(3000, 120, 600, 255))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(page, QStringLiteral("lblco"), QStringLiteral("C/O"), rect(4500, 120, 600, 255))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    struct Row {
        const char* label;
        const char* text;
        int number;
        const char *ci, *co;
        int select; // characters selected on focus, 0 for none
        QLineEdit **ciBox, **coBox;
    };
    // Each row gets a C/I box at x 3000 and a C/O box at x 4500. The first two rows select 2
    // characters on focus. A number of 0 leaves the label untagged.
    const Row rows[] = {
        {"lblairlinecheck", "Airline:", 0, "txtcia", "txtcoa", 2, &txtcia, &txtcoa},
        {"lbltransport", "Beförderung Taxi/Zug:", 41, "txtcip", "txtcop", 2, &txtcip, &txtcop},
        {"lblflight", "Beförderung Flug:", 42, "txtciof", "txtcoof", 0, &txtciof, &txtcoof},
        {"lblsimulator", "Simulator:", 0, "txtcisim", "txtcosim", 0, &txtcisim, &txtcosim},
    };
    int top = 480;
    for (const Row& r : rows) {
        QLabel* l = label(page, QString::fromLatin1(r.label), QString::fromUtf8(r.text), rect(240, top + 30, 2640, 255));
        if (r.number)
            modSprache::setTag(l, r.number);
        // The lambda captures r and top by reference and is called at once, within the same pass
        // of the loop.
        const auto make = [&](const char* name, int left) {
            QLineEdit* b = r.select ? selectingBox(r.select, page, QString::fromLatin1(name), rect(left, top, 600, 315))
                                    : box(page, QString::fromLatin1(name), rect(left, top, 600, 315));
            b->setAlignment(Qt::AlignRight);
            // Each box gets a "min." label named after the box with "min" added, placed 660 twips
            // to its right.
            label(page, QString::fromLatin1(name) + QStringLiteral("min"), QStringLiteral("min."),
                  rect(left + 660, top + 30, 500, 255));
            return b;
        };
        *r.ciBox = make(r.ci, 3000);
        *r.coBox = make(r.co, 4500);
        // Rows are 480 twips apart, so the four rows start at 480, 960, 1440 and 1920.
        top += 480;
    }
}

void frmSetup::buildProgramPage(QWidget* page)
{
    Frame1 = box<QGroupBox>(page, QStringLiteral("Frame1"), twips::rect(240, 240, 3000, 1260));
    Frame1->setTitle(QStringLiteral("Sprache / Language"));
    Optdeu = box<QRadioButton>(Frame1, QStringLiteral("Optdeu"), twips::rect(240, 360, 2500, 300));
    Optdeu->setText(QStringLiteral("Deutsch"));
    Opteng = box<QRadioButton>(Frame1, QStringLiteral("Opteng"), twips::rect(240, 780, 2500, 300));
    Opteng->setText(QStringLiteral("English"));
    // This default holds only until loadControls applies the stored language choice. The two
    // buttons share a group box, so they exclude each other.
    Optdeu->setChecked(true);
}

void frmSetup::buildRightColumn()
{
    using twips::rect;
    Command4 = box<QPushButton>(this, QStringLiteral("Command4"), rect(7800, 1140, 1560, 375));
    Command4->setText(QStringLiteral("About"));
    Command1 = box<QPushButton>(this, QStringLiteral("Command1"), rect(7800, 1620, 1560, 375));
    Command1->setText(QStringLiteral("OK"));
    Command1->setDefault(true);
    Command2 = box<QPushButton>(this, QStringLiteral("Command2"), rect(7800, 2100, 1560, 375));
    Command2->setText(QStringLiteral("&Abbrechen"));
    modSprache::setTag(Command2, 21);
    Check1 = box<QCheckBox>(this, QStringLiteral("Check1"), rect(7800, 2580, 1560, 300));
    Check1->setText(QStringLiteral("&Speichern"));
    modSprache::setTag(Check1, 22);
    Text17 = box<QPlainTextEdit>(this, QStringLiteral("Text17"), rect(7800, 3000, 1560, 2580));
    // Text17 only shows the stored description; it is disabled, so the user cannot edit it.
    Text17->setEnabled(false);
    Text17->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text17->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void frmSetup::bindEdits()
{
    using settings::Store;
    // Each pair ties an edit box to the Store field that a user edit overwrites. Store::txttlcal
    // is absent, so the hidden box is never written from here.
    const std::pair<QLineEdit*, QString Store::*> bound[] = {
        {txtname, &Store::txtname},   {txtsurname, &Store::txtsurname}, {txttlc, &Store::txttlc},
        {txtbase, &Store::txtbase},   {Text5, &Store::Text5},           {Text18, &Store::Text18},
        {Text19, &Store::Text19},     {Text20, &Store::Text20},         {Text25, &Store::Text25},
        {Text28, &Store::Text28},     {Text2, &Store::Text2},           {txtcia, &Store::txtcia},
        {txtcoa, &Store::txtcoa},     {txtcip, &Store::txtcip},         {txtcop, &Store::txtcop},
        {txtciof, &Store::txtciof},   {txtcoof, &Store::txtcoof},       {txtcisim, &Store::txtcisim},
        {txtcosim, &Store::txtcosim}, {txtbetreff, &Store::txtbetreff},
    };
    for (const auto& [edit, field] : bound) {
        // A structured binding is no variable clang 14 lets a lambda capture.
        QString Store::*const member = field;
        // textEdited fires only on user typing, so text that loadControls sets never echoes back
        // into the store.
        connect(edit, &QLineEdit::textEdited, this, [member](const QString& text) { Setup().*member = text; });
    }

    // The store keeps this option as 1 or 0; loadControls checks it with == 1.
    connect(chklcl, &QCheckBox::clicked, this, [](bool on) { Setup().chklcl = on ? 1 : 0; });
    connect(Check1, &QCheckBox::clicked, this, [](bool on) { Setup().Check1 = on; });
    connect(Optdeu, &QRadioButton::clicked, this, &frmSetup::Optdeu_Click);
    connect(Opteng, &QRadioButton::clicked, this, &frmSetup::Opteng_Click);
    // Typed text goes to Combo1_Change, which hands the code to the store.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &frmSetup::Combo1_Change);
    // A choice counts as a list pick only when an entry exists and the edit line is not finishing.
    // Qt's activated signal, emitted while focus leaves the edit line after typing a listed code,
    // is therefore ignored.
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && !codeEditFinishing_)
            Combo1_Click();
    });
    connect(Command1, &QPushButton::clicked, this, &frmSetup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSetup::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSetup::Command4_Click);
    connect(cmdfolder, &QPushButton::clicked, this, &frmSetup::cmdfolder_Click);
}

void frmSetup::installHooks()
{
    // The hook runs when the store sees the airline code change. It applies the typed-code step,
    // remarks the rows and refreshes the hidden txttlcal box.
    settings::hooks().airlineCodeChanged = [this](const QString& code) {
        const settings::TypedCodeOutcome outcome = settings::TypedCodeStep(code, mainToolbar());
        markRows(outcome.markedRows);
        showText(txttlcal, Setup().txttlcal);
    };
    // The store can hide the dialog through this hook. QDialog::hide is named so that no override
    // is involved.
    settings::hooks().hideDialog = [this] { QDialog::hide(); };
}

void frmSetup::Form_Load()
{
    setFixedSize(twips::size(9500, 5700));
    // The dialog is centred on the primary screen's available area. Without a screen it keeps its
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Loading comes before reading the code below, so the marks, visibility and controls all
    // reflect the freshly loaded store.
    settings::Load();
    const QString code = Setup().Combo1;
    // The load's airline step marked the rows; when the settings were loaded
    // before this form, the code did not change and the step did not run.
    markRows(settings::TypedCodeStep(code, nullptr).markedRows);
    // applyVisibility only ever shows widgets. It relies on the build having hidden them first.
    applyVisibility(code);
    loadControls();
    // Relabelling runs after loadControls, so the tagged labels and buttons take the current
    // language's texts.
    modSprache::Relabel(this);
    tabsetup->setCurrentIndex(0);
}

void frmSetup::applyVisibility(const QString& code)
{
    // The airline record for the loaded code decides whether the local-time option and the mail
    // options appear.
    const airlines::Airline airline = airlines::AirlineFor(code);
    if (airline.showsLocalTimeOption)
        chklcl->show();
    if (airline.showsMailOptions)
        for (QWidget* w : {static_cast<QWidget*>(cmdfolder), static_cast<QWidget*>(txtfolder),
                           static_cast<QWidget*>(txtbetreff), static_cast<QWidget*>(lblbetreff)})
            w->show();
    // The comparison is exact and case-sensitive, so only the code exactly as written gets the
    // other picture.
    const bool hlf = code == QLatin1String("HLF");
    Command8->setIcon(style()->standardIcon(hlf ? QStyle::SP_DriveNetIcon : QStyle::SP_DirHomeIcon));
    Command8->setProperty("picture", hlf ? QStringLiteral("HLF") : QStringLiteral("default"));
}

void frmSetup::loadControls()
{
    const settings::Store& s = Setup();
    showText(txtname, s.txtname);
    showText(txtsurname, s.txtsurname);
    showText(txttlc, s.txttlc);
    showText(txtbase, s.txtbase);
    showText(Text5, s.Text5);
    txtowner->setText(s.txtowner);
    Label53->setText(s.Label53);
    showText(txttlcal, s.txttlcal);
    // The edit text is replaced only when it differs, so a caret in the combo's edit line stays
    // where it is.
    if (Combo1->currentText() != s.Combo1)
        Combo1->setEditText(s.Combo1);
    showText(Text18, s.Text18);
    showText(Text19, s.Text19);
    showText(Text20, s.Text20);
    showText(Text25, s.Text25);
    showText(Text28, s.Text28);
    showText(Text2, s.Text2);
    chklcl->setChecked(s.chklcl == 1);
    showText(txtfolder, s.txtfolder);
    showText(txtbetreff, s.txtbetreff);
    showText(txtcia, s.txtcia);
    showText(txtcoa, s.txtcoa);
    showText(txtcip, s.txtcip);
    showText(txtcop, s.txtcop);
    showText(txtciof, s.txtciof);
    showText(txtcoof, s.txtcoof);
    showText(txtcisim, s.txtcisim);
    showText(txtcosim, s.txtcosim);
    Optdeu->setChecked(s.Optdeu);
    Opteng->setChecked(s.Opteng);
    Check1->setChecked(s.Check1);
    QString description = s.Text17;
    // QPlainTextEdit hands text back with "\n" line breaks. Converting first lets the comparison
    // below match, for example "a\r\nb" against "a\nb", and avoids resetting equal text.
    description.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (Text17->toPlainText() != description)
        Text17->setPlainText(description);
}

// Rows count from 1. A row of 0, or one above AircraftTypeRows, gives nullptr.
QLabel* frmSetup::typeLabel(int row) const
{
    const std::array<QLabel*, settings::AircraftTypeRows> labels = {Label6, Label7, Label8, Label88, Label91, Label3};
    return row >= 1 && row <= settings::AircraftTypeRows ? labels[std::size_t(row - 1)] : nullptr;
}

QLineEdit* frmSetup::typeBox(int row) const
{
    const std::array<QLineEdit*, settings::AircraftTypeRows> boxes = {Text18, Text19, Text20, Text25, Text28, Text2};
    return row >= 1 && row <= settings::AircraftTypeRows ? boxes[std::size_t(row - 1)] : nullptr;
}

bool frmSetup::isRowMarked(int row) const
{
    const QLineEdit* b = typeBox(row);
    // A row counts as marked when its box's text colour equals red exactly. A row outside the
    // range is never marked.
    return b && b->palette().color(QPalette::Text) == red;
}

// Rows 1 to markedRows turn red and the rest black. For example, 2 marks rows 1 and 2 and clears
// rows 3 to 6; 0 clears them all.
void frmSetup::markRows(int markedRows)
{
    for (int row = 1; row <= settings::AircraftTypeRows; ++row) {
        const QColor& colour = row <= markedRows ? red : black;
        setTextColour(typeLabel(row), colour);
        setTextColour(typeBox(row), colour);
    }
}

void frmSetup::showEvent(QShowEvent* event)
{
    // The controls are refreshed from the store before the base handler runs, so the dialog never
    // appears with stale values.
    loadControls();
    QDialog::showEvent(event);
}

// Only mouse releases on the three watched widgets are handled. They are consumed, so the widgets
// get nothing further; every other event goes to the base filter.
bool frmSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Picture2) {
            Picture2_Click();
            return true;
        }
        if (watched == Label13) {
            sources::AskDeleteAllArchivedRosters();
            return true;
        }
        if (watched == Label85) {
            sources::StartRosterFolderSetup();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSetup::focusIfPossible(QWidget* control)
{
    // A control on a hidden page, or on the hidden dialog, cannot take it.
    if (control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

// Only the store acts here; the handler itself neither hides nor closes the dialog.
void frmSetup::Command1_Click()
{
    settings::Save();
}

void frmSetup::Command2_Click()
{
    settings::Cancel();
}

// QDialog::reject is not called, so Escape or the close box cancel through the store without
// closing the dialog themselves.
void frmSetup::reject()
{
    Command2_Click();
}

void frmSetup::Command4_Click()
{
    // The box is built once and parented to this form. Later clicks reuse it while about_ still
    // holds it.
    if (!about_) {
        auto* box = new AboutBox;
        box->setParent(this, box->windowFlags());
        about_ = box;
    }
    QWidget* owner = mainWindow();
    if (!owner)
        owner = this;
    // The cast holds because about_ is only ever set to an AboutBox. present moves the box under
    // the main window when one is loaded, otherwise under this form.
    static_cast<AboutBox*>(about_.data())->present(owner, owner->windowIcon(), modSprache::Text(138),
                                            QString::fromLatin1(programTitle));
}

void frmSetup::cmdfolder_Click()
{
    const pim::MailNamespace mapi = pim::MailNamespace::Default();
    // Without a mail store, the choice is only logged and the stored folder is left unchanged.
    if (!mapi.IsAvailable()) {
        qCWarning(lcUi, "No mail store at %s: the folder stays as it is", qPrintable(mapi.Maildir()));
        return;
    }
    const std::optional<pim::MailFolder> folder = mapi.PickFolder();
    // An empty result, such as Cancel in the picker, also leaves the stored folder unchanged.
    if (!folder)
        return;
    const QString path = basOutlook::GetOutlookFolderPath(*folder);
    // The path goes into the store directly and into the read-only box, since that box has no edit
    // binding.
    Setup().txtfolder = path;
    showText(txtfolder, path);
}

void frmSetup::Combo1_Change()
{
    // The store runs the typed-code step (its hook) when the code changes.
    settings::SetAirlineCode(Combo1->currentText());
}

void frmSetup::Combo1_Click()
{
    // The code is written into the field directly, not through SetAirlineCode, so the typed-code
    // hook does not run for a list pick.
    Setup().Combo1 = Combo1->currentText();
    const settings::ListChoiceOutcome outcome = settings::ListChoiceStep(Setup().Combo1, mainToolbar());
    markRows(outcome.markedRows);
    // The list-choice step can change other store fields, so every control is reloaded after the
    // rows are marked.
    loadControls();
    if (outcome.focusType1)
        focusIfPossible(Text18);
}

void frmSetup::languageClicked()
{
    Setup().Optdeu = Optdeu->isChecked();
    Setup().Opteng = Opteng->isChecked();
    // This passes 0 when Deutsch is checked and 1000 otherwise. Both radio flags are stored first.
    modSprache::SetLanguage(Optdeu->isChecked() ? 0 : 1000);
    // A form built outside the registry (not among the loaded forms) is
    // relabelled as well.
    if (!forms::loadedForms().contains(this))
        modSprache::Relabel(this);
}

// Both language buttons share languageClicked, which reads the two buttons' states itself.
void frmSetup::Optdeu_Click()
{
    languageClicked();
}

void frmSetup::Opteng_Click()
{
    languageClicked();
}

void frmSetup::Picture2_Click()
{
    // A click on the banner picture moves focus to the crew code box, whose first three characters
    // are then selected.
    focusIfPossible(txttlc);
}

} // namespace quillfare
