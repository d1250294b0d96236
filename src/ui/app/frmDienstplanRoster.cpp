#include "ui/app/frmDienstplanRoster.h"

#include "app/modDispatch.h"
#include "platform/dialogs/FormNames.h"
#include "platform/files/FileSystem.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace quillfare {

frmDienstplanRoster::frmDienstplanRoster(QWidget* parent)
    : FormDialog(Centred::OnScreen, parent,
                 Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(twips::size(5745, 3375));

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twips::rect(120, 30, 4335, 570));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setWordWrap(true);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twips::rect(120, 585, 4335, 1845));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);

    Command1 = new QPushButton(QStringLiteral("Wählen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(4560, 105, 975, 375));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    modSprache::setTag(Command1, 160);

    Command2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips::rect(4560, 585, 975, 375));
    Command2->setAutoDefault(false);
    modSprache::setTag(Command2, 21);

    connect(Command1, &QPushButton::clicked, this, &frmDienstplanRoster::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDienstplanRoster::Command2_Click);
    connect(File1, &QListWidget::itemSelectionChanged, this, &frmDienstplanRoster::publish);
    // Escape, like its buttons, only hides the picker; the close box unloads it.
    setEscapeButton(Command2);

    // Loading: language, caption, the settings' confirm step, the folder.
    settings::ApplyConfiguredLanguage();
    modSprache::Relabel(this);
    setWindowTitle(modSprache::Text(146));
    settings::Save();
    Label3->setText(registry::RosterFolder());
    refreshFileList();
}

void frmDienstplanRoster::Register()
{
    forms::registerForm(forms::frmDienstplanRoster, [] { return new frmDienstplanRoster; });
}

void frmDienstplanRoster::refreshFileList()
{
    File1->clear();
    // Without a roster folder there is nothing to list (not the current
    // directory, whatever that happens to be).
    const QString folder = Label3->text();
    if (!folder.isEmpty())
        File1->addItems(files::ListFiles(folder, QString::fromLatin1(Pattern)));
    publish();
}

void frmDienstplanRoster::publish()
{
    picker::Selection& s = picker::PickerSelection();
    s.folder = Label3->text();
    const QList<QListWidgetItem*> selected = File1->selectedItems();
    s.file = selected.isEmpty() ? QString() : selected.front()->text();
}

void frmDienstplanRoster::Command1_Click()
{
    DialogResultFlag = picker::Chosen;
    hide();
}

void frmDienstplanRoster::Command2_Click()
{
    DialogResultFlag = picker::Cancelled;
    hide();
}

void frmDienstplanRoster::showEvent(QShowEvent* event)
{
    refreshFileList();
    FormDialog::showEvent(event);
}

void frmDienstplanRoster::closeEvent(QCloseEvent* event)
{
    // Unloaded, not answered: DialogResultFlag stays as it was, and the
    // dispatch finds nothing selected.
    picker::PickerSelection() = {};
    event->accept();
    // Not WA_DeleteOnClose: a modal showing (exec) would then delete the
    // picker also when its buttons only hide it.
    unload();
}

} // namespace quillfare
