/*
 * Builds the fixed-size archive dialog and, when its first button is clicked, moves the chosen
 * roster into the archive. The roster comes from a function installed with setRosterSource or,
 * while none is installed, from the loaded roster picker form: its Label3 caption is the folder
 * and its File1 choice is the file name. Both buttons end in unload(), and the move's outcome is
 * always reported.
 */
#include "ui/sources/frmDienstplanAblage.h"

#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "sources/RosterArchive.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace quillfare {
namespace {

// A function-local static exists on first use, whatever the order of static initialisation. It
// stays empty until setRosterSource installs a function.
std::function<frmDienstplanAblage::ChosenRoster()>& rosterSource()
{
    static std::function<frmDienstplanAblage::ChosenRoster()> source;
    return source;
}

// The file name a picker's file list holds: its "FileName" property when it
// has one, else the text of its current entry.
QString selectedFileName(QObject* list)
{
    // A missing list, for example when the picker has no File1 child, yields an empty name.
    if (!list)
        return QString();
    // property() returns an invalid QVariant when no such property exists. So a list exposing
    // "FileName" always wins over its current entry.
    const QVariant named = list->property("FileName");
    if (named.isValid())
        return named.toString();
    // A QListWidget with no current item yields an empty name rather than a null dereference.
    if (auto* lw = qobject_cast<QListWidget*>(list))
        return lw->currentItem() ? lw->currentItem()->text() : QString();
    if (auto* view = qobject_cast<QAbstractItemView*>(list))
        return view->currentIndex().data().toString();
    return QString();
}

} // namespace

frmDienstplanAblage::frmDienstplanAblage(QWidget* parent) : FormDialog(Centred::OverOwner, parent)
{
    setObjectName(forms::frmDienstplanAblage);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(5400, 1740));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(240, 240, 4920, 495));
    Label1->setWordWrap(true);
    // Every tag is set before Form_Load runs at the end of the constructor, because Form_Load
    // relabels the whole dialog.
    modSprache::setTag(Label1, 144);

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips::rect(240, 960, 3300, 495));
    modSprache::setTag(Command2, 145);

    Command3 = new QPushButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twips::rect(3720, 960, 1440, 495));
    // Command3 is both the default and the escape button, so Enter and Esc both close without
    // moving anything.
    Command3->setDefault(true);
    Command3->setAutoDefault(true);
    modSprache::setTag(Command3, 21);

    connect(Command2, &QPushButton::clicked, this, &frmDienstplanAblage::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmDienstplanAblage::Command3_Click);
    setEscapeButton(Command3);
    Form_Load();
}

void frmDienstplanAblage::Register()
{
    forms::registerForm(forms::frmDienstplanAblage, [] { return new frmDienstplanAblage; });
}

void frmDienstplanAblage::setRosterSource(std::function<ChosenRoster()> source)
{
    rosterSource() = std::move(source);
}

frmDienstplanAblage::ChosenRoster frmDienstplanAblage::chosenRosterFromPicker()
{
    const QString picker = forms::frmDienstplanRoster;
    // A picker that was never loaded holds no choice; loading it here would
    // only show the roster folder with nothing chosen.
    if (!forms::isLoaded(picker))
        return {registry::RosterFolder(), QString()};
    QWidget* form = forms::form(picker);
    const auto* label = form->findChild<QLabel*>(QStringLiteral("Label3"));
    // If the picker lacks Label3, the configured roster folder is used as the folder.
    return {label ? label->text() : registry::RosterFolder(),
            selectedFileName(form->findChild<QObject*>(QStringLiteral("File1")))};
}

void frmDienstplanAblage::Form_Load()
{
    settings::ApplyConfiguredLanguage();
    modSprache::Relabel(this);
    setWindowTitle(modSprache::Text(28));
}

void frmDienstplanAblage::Command2_Click()
{
    // An installed source takes precedence; an empty std::function tests false, so clearing it
    // falls back to the picker.
    const ChosenRoster roster = rosterSource() ? rosterSource()() : chosenRosterFromPicker();
    // Unlike the setup editor, this dialog reports the outcome even when the move succeeded.
    sources::ReportMove(sources::MoveRosterToArchive(roster.folder, roster.fileName, false));
    unload();
}

void frmDienstplanAblage::Command3_Click()
{
    unload();
}

} // namespace quillfare
