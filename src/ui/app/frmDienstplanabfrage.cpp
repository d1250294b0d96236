#include "ui/app/frmDienstplanabfrage.h"

#include "app/modDispatch.h"
#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "shared/modSprache.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace quillfare {

frmDienstplanabfrage::frmDienstplanabfrage(QWidget* parent)
    : FormDialog(Centred::OnScreen, parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    // Not modal: the main window stays in use while the question waits.
    setModal(false);
    setFixedSize(twips::size(6645, 1455));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(225, 225, 6300, 585));
    Label1->setTextFormat(Qt::PlainText);

    // The same words in both languages.
    Command2 = new QPushButton(QStringLiteral("&Ja"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips::rect(2175, 885, 1005, 390));
    Command2->setDefault(true);
    Command2->setAutoDefault(true);

    Command1 = new QPushButton(QStringLiteral("&Nein"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(3240, 885, 1005, 390));
    Command1->setAutoDefault(false);

    connect(Command2, &QPushButton::clicked, this, &frmDienstplanabfrage::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDienstplanabfrage::Command1_Click);
    setEscapeButton(Command1); // Escape answers "&Nein"

    // Loading, in the language of the moment (no language switch of its own).
    setWindowTitle(modSprache::Text(306));
    waiting_ = modDispatch::WaitingRosterCount(registry::RosterFolder());
    Label1->setText(modDispatch::WaitingRostersQuestion(waiting_));
    if (waiting_ == 0)
        deleteLater(); // nothing waits: unloaded before it is ever shown
}

void frmDienstplanabfrage::Register()
{
    forms::registerForm(forms::frmDienstplanabfrage, [] { return new frmDienstplanabfrage; });
}

void frmDienstplanabfrage::setVisible(bool visible)
{
    if (visible && waiting_ == 0)
        return;
    FormDialog::setVisible(visible);
}

void frmDienstplanabfrage::Command2_Click()
{
    close();
    modDispatch::Dienstplan_wählen();
}

void frmDienstplanabfrage::Command1_Click()
{
    close();
}

} // namespace quillfare
