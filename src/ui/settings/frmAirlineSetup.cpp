/*
 * Builds a fixed-size dialog that imitates a simple combo box: an edit line above a sorted list,
 * where moving through the list copies the row's text into the edit line. The constructor lays out
 * the widgets and calls Form_Load. Form_Load fills the list from airlines::ChooserEntries and
 * empties the edit line. OK writes the edit line's text, typed or picked, into
 * settings::AirlineChooserText and hides the dialog.
 */
#include "ui/settings/frmAirlineSetup.h"

#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "ui/kit/Twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace quillfare {

frmAirlineSetup::frmAirlineSetup(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Airlines"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(4650, 3300));

    Combo1 = new QLineEdit(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twips::rect(120, 120, 2900, 300));
    Combo1List = new QListWidget(this);
    Combo1List->setObjectName(QStringLiteral("Combo1List"));
    Combo1List->setGeometry(twips::rect(120, 420, 2900, 2580));
    // Sorting applies as rows are added, so the order on screen need not follow the order
    // ChooserEntries returns.
    Combo1List->setSortingEnabled(true);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(3240, 120, 1215, 375));
    Command1->setDefault(true);

    // Only the list drives the edit line; typing in the edit line never moves the list's current
    // row.
    connect(Combo1List, &QListWidget::currentTextChanged, Combo1, &QLineEdit::setText);
    connect(Command1, &QPushButton::clicked, this, &frmAirlineSetup::Command1_Click);
    Form_Load();
}

void frmAirlineSetup::Form_Load()
{
    // Clearing first means each call to Form_Load shows exactly one copy of the entries.
    Combo1List->clear();
    Combo1List->addItems(airlines::ChooserEntries());
    Combo1->clear();
}

void frmAirlineSetup::Command1_Click()
{
    settings::AirlineChooserText = Combo1->text();
    hide();
}

} // namespace quillfare
