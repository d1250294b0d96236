/*
 * A modal dialog shows the folders of the running folder pick request as a tree and writes the
 * chosen folder back into that request. Every showing rebuilds the tree: fill walks the request's
 * top-level folders and their children depth first. For each folder it adds one tree item and
 * appends the folder to folders_, storing the folder's index there on the item. The inbox item,
 * when one is found, becomes current and enables OK. choose is reached by OK or a double click; it
 * maps the current item back to its folder, sets request->chosen and accepts. Cancel rejects and
 * leaves the request alone.
 */
#include "ui/settings/frmPickFolder.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "ui/kit/FormRegistry.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillfare {

frmPickFolder::frmPickFolder(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(programTitle));
    resize(320, 360);

    tvwFolders = new QTreeWidget(this);
    tvwFolders->setObjectName(QStringLiteral("tvwFolders"));
    tvwFolders->setHeaderHidden(true);
    tvwFolders->setColumnCount(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdOK = buttons->button(QDialogButtonBox::Ok);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->button(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tvwFolders);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &frmPickFolder::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tvwFolders, &QTreeWidget::itemDoubleClicked, this, [this] { choose(); });
    // OK is only usable while some item is current, so choose normally has an item to resolve.
    connect(tvwFolders, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* current) { cmdOK->setEnabled(current != nullptr); });
}

void frmPickFolder::Register()
{
    forms::registerForm(forms::frmPickFolder, [] { return new frmPickFolder; });
}

void frmPickFolder::showEvent(QShowEvent* event)
{
    fill();
    QDialog::showEvent(event);
}

QTreeWidgetItem* frmPickFolder::addItem(QTreeWidgetItem* parent, const pim::MailFolder& folder)
{
    // Items without a parent become top-level rows of the tree.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvwFolders);
    item->setText(0, folder.Name());
    // The stored number is the position the folder takes in folders_; choose reads it back. For
    // example, the third folder added carries 2.
    item->setData(0, Qt::UserRole, int(folders_.size()));
    folders_.append(folder);
    // With several inbox folders, the last one added is the one that is chosen at the start.
    if (folder.kind() == pim::MailFolder::Kind::Inbox)
        inboxItem_ = item;
    return item;
}

void frmPickFolder::addChildren(QTreeWidgetItem* item, const pim::MailFolder& folder)
{
    const pim::MailFolders children = folder.Folders();
    // The folder collections count from 1, so the loop runs from 1 to Count inclusive.
    for (int i = 1; i <= children.Count(); ++i) {
        // An empty Item result is skipped together with everything below it. Otherwise the child's
        // new item becomes the parent for its own children.
        if (const std::optional<pim::MailFolder> child = children.Item(i))
            addChildren(addItem(item, *child), *child);
    }
}

void frmPickFolder::fill()
{
    // Clearing the tree deletes its items. The list and the inbox pointer are reset with it, so no
    // index or pointer survives from an earlier showing.
    tvwFolders->clear();
    folders_.clear();
    inboxItem_ = nullptr;
    const pim::FolderPickRequest* request = pim::CurrentFolderPick();
    // Without a running pick, the tree stays empty and OK stays disabled.
    if (request) {
        const pim::MailFolders top = request->store.Folders();
        for (int i = 1; i <= top.Count(); ++i) {
            if (const std::optional<pim::MailFolder> folder = top.Item(i))
                addChildren(addItem(nullptr, *folder), *folder);
        }
    }
    tvwFolders->expandAll();
    // When no inbox was found, this passes nullptr and leaves no item current.
    tvwFolders->setCurrentItem(inboxItem_);
    cmdOK->setEnabled(inboxItem_ != nullptr);
}

void frmPickFolder::choose()
{
    pim::FolderPickRequest* request = pim::CurrentFolderPick();
    QTreeWidgetItem* current = tvwFolders->currentItem();
    if (!request || !current)
        return;
    const int index = current->data(0, Qt::UserRole).toInt();
    // This rejects items whose stored number falls outside folders_, such as items without data,
    // which read as 0 against an empty list.
    if (index < 0 || index >= folders_.size())
        return;
    request->chosen = folders_.at(index);
    accept();
}

} // namespace quillfare
