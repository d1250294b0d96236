/*
 * Builds the fixed-size roster-folder editor: a caption showing the roster folder, a
 * single-selection list of the files in it that match Pattern, and buttons to delete the selected
 * roster, archive it, or close. Form_Load fills the caption and the list once. Both actions take
 * the folder from Label3's text and the name from FileName(), so they act on what was listed. Each
 * action asks first: No leaves the editor open, and Yes acts and then unloads it.
 */
#include "ui/sources/frmDienstplanAblageSetup.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "sources/RosterArchive.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace quillfare {

frmDienstplanAblageSetup::frmDienstplanAblageSetup(QWidget* parent) : FormDialog(Centred::OverOwner, parent)
{
    setObjectName(forms::frmDienstplanAblageSetup);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(6600, 4200));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(240, 120, 6120, 255));
    modSprache::setTag(Label1, 146);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // No tag is set here because Form_Load sets this caption to the roster folder, and that text
    // is the folder both actions use.
    Label3->setGeometry(twips::rect(240, 420, 6120, 255));

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twips::rect(240, 720, 3600, 3240));
    // Single selection means FileName() names at most one roster.
    File1->setSelectionMode(QAbstractItemView::SingleSelection);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(4080, 720, 2280, 495));
    // With auto-default off on the action buttons, Enter goes only to Command3, which closes the
    // editor.
    Command1->setAutoDefault(false);
    modSprache::setTag(Command1, 147);

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips::rect(4080, 1320, 2280, 735));
    Command2->setAutoDefault(false);
    modSprache::setTag(Command2, 145);

    Command3 = new QPushButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twips::rect(4080, 3465, 2280, 495));
    Command3->setDefault(true);
    modSprache::setTag(Command3, 21);

    connect(Command1, &QPushButton::clicked, this, &frmDienstplanAblageSetup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDienstplanAblageSetup::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmDienstplanAblageSetup::Command3_Click);
    setEscapeButton(Command3);
    Form_Load();
}

void frmDienstplanAblageSetup::Register()
{
    forms::registerForm(forms::frmDienstplanAblageSetup,
                        [] { return new frmDienstplanAblageSetup; });
}

void frmDienstplanAblageSetup::Form_Load()
{
    settings::ApplyConfiguredLanguage();
    modSprache::Relabel(this);
    setWindowTitle(modSprache::Text(148));
    const QString folder = registry::RosterFolder();
    Label3->setText(folder);
    // Clearing first keeps a repeated Form_Load from listing the files twice.
    File1->clear();
    // With no roster folder configured, the list stays empty and no directory is read.
    if (!folder.isEmpty())
        File1->addItems(files::ListFiles(folder, QString::fromLatin1(Pattern)));
}

QString frmDienstplanAblageSetup::FileName() const
{
    const QListWidgetItem* item = File1->currentItem();
    // A current item that is not selected counts as no choice, so FileName() returns empty.
    return item && item->isSelected() ? item->text() : QString();
}

void frmDienstplanAblageSetup::Command1_Click()
{
    const QString name = FileName();
    // The question is message 311 followed by a space and the name. Any answer other than Yes
    // returns and leaves the editor open.
    if (ui().MsgBox(modSprache::Text(311) + u' ' + name, mb::vbYesNo | mb::vbQuestion) != mb::vbYes)
        return;
    // A failed delete is only logged; the editor unloads anyway.
    if (!sources::DeleteRoster(Label3->text(), name))
        qCWarning(lcUi, "Roster %s not (completely) deleted", qPrintable(name));
    unload();
}

void frmDienstplanAblageSetup::Command2_Click()
{
    const QString name = FileName();
    if (ui().MsgBox(modSprache::Text(312) + u' ' + name, mb::vbYesNo | mb::vbQuestion) != mb::vbYes)
        return;
    // Nothing selected: nothing to move, and nothing to tell.
    if (!name.isEmpty()) {
        const sources::MoveOutcome outcome = sources::MoveRosterToArchive(Label3->text(), name, true);
        // A successful move stays silent, and only other outcomes are reported to the user.
        if (outcome.result != sources::MoveResult::Moved)
            sources::ReportMove(outcome);
    }
    // Reached after any Yes, whether or not a name was selected.
    unload();
}

void frmDienstplanAblageSetup::Command3_Click()
{
    unload();
}

} // namespace quillfare
