#pragma once

#include "platform/pim/MailStore.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillfare {

// The folder picker that MailNamespace::PickFolder shows (form
// "frmPickFolder", modal): a tree of the store's folders, the inbox chosen at
// the start. "OK" or a double click hands the chosen folder back; "Cancel"
// and the close box hand back nothing.
class frmPickFolder : public QDialog {
    Q_OBJECT
public:
    explicit frmPickFolder(QWidget* parent = nullptr);

    // Makes the form known under "frmPickFolder".
    static void Register();

    QTreeWidget* tvwFolders;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    // Each showing lists the folders afresh, from the running pick.
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void addChildren(QTreeWidgetItem* item, const pim::MailFolder& folder);
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const pim::MailFolder& folder);
    void choose();

    QList<pim::MailFolder> folders_; // by the index each tree item carries
    QTreeWidgetItem* inboxItem_ = nullptr;
};

} // namespace quillfare
