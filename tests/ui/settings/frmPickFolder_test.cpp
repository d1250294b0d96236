/*
 * Drives the modal folder picker that PickFolder shows, against a throwaway maildir whose Inbox
 * holds nested subfolders. PickFolder does not return until the picker closes, so each test first
 * queues an action with whenModal and then calls PickFolder. The timer fires while the picker is
 * running, finds it and clicks OK or Cancel, or rejects it. The tests check the tree the picker
 * drew, and the path basOutlook builds for the folder it hands back.
 */
#include "ui/settings/frmPickFolder.h"

#include "platform/pim/MailTestMaildir.h"
#include "settings/basOutlook.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace quillfare;
using namespace quillfare::pim;

namespace {

// Acts on the picker once it is up, the way a user would.
void whenModal(std::function<void(frmPickFolder&)> act)
{
    // Polls every 10 ms instead of firing once, because the picker may not yet be the active modal
    // widget. On the first hit the timer stops and deletes itself, so act runs only once.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<frmPickFolder*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*w);
        }
    });
    timer->start();
}

// Flattens the tree depth first into one line per item, indented two spaces per level, so depth 2
// gives four leading spaces and a whole tree compares in one assertion.
QStringList treeLines(QTreeWidgetItem* item, int depth = 0)
{
    QStringList lines { QString(depth * 2, QLatin1Char(' ')) + item->text(0) };
    for (int i = 0; i < item->childCount(); ++i)
        lines += treeLines(item->child(i), depth + 1);
    return lines;
}

class PickFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The picker is reached through the registered Qt interface, so both must be in place
        // before PickFolder runs. TearDown unloads the forms and clears the interface again.
        setUserInterface(&qtUi);
        frmPickFolder::Register();
        const MailFolder inbox = *ns.GetDefaultFolder(olFolderInbox);
        // Archiv is added after TYR-Dienstpläne, yet the expected tree lists it first, so the
        // picker does not keep the order of adding.
        inbox.Folders().Add(QStringLiteral("TYR-Dienstpl\u00e4ne"))->Folders().Add(QStringLiteral("2007"));
        inbox.Folders().Add(QStringLiteral("Archiv"));
    }
    void TearDown() override
    {
        forms::unloadAll();
        setUserInterface(nullptr);
    }

    test::MailTestMaildir box;
    MailNamespace ns { box.path() };
    QtUserInterface qtUi;
};

} // namespace

TEST_F(PickFolderTest, ShowsTheStoresTreeAndHandsBackTheChosenFolder)
{
    QStringList shown;
    whenModal([&](frmPickFolder& form) {
        ASSERT_EQ(form.tvwFolders->topLevelItemCount(), 1);
        shown = treeLines(form.tvwFolders->topLevelItem(0));
        EXPECT_EQ(form.tvwFolders->currentItem()->text(0), QStringLiteral("Inbox"));
        // Index path: store, Inbox, its second child (TYR-Dienstpläne, after Archiv), then 2007.
        QTreeWidgetItem* year = form.tvwFolders->topLevelItem(0)->child(0)->child(1)->child(0);
        form.tvwFolders->setCurrentItem(year);
        form.cmdOK->click();
    });
    // The queued action runs from inside this call.
    const std::optional<MailFolder> picked = ns.PickFolder();
    EXPECT_EQ(shown,
        (QStringList { QStringLiteral("Maildir"), QStringLiteral("  Inbox"), QStringLiteral("    Archiv"),
            QStringLiteral("    TYR-Dienstpl\u00e4ne"), QStringLiteral("      2007") }));
    ASSERT_TRUE(picked);
    EXPECT_EQ(basOutlook::GetOutlookFolderPath(*picked),
        QStringLiteral("\\Maildir\\Inbox\\TYR-Dienstpl\u00e4ne\\2007"));
}

TEST_F(PickFolderTest, PickingTheTopFolderGivesItsNameAlone)
{
    whenModal([](frmPickFolder& form) {
        form.tvwFolders->setCurrentItem(form.tvwFolders->topLevelItem(0));
        form.cmdOK->click();
    });
    const std::optional<MailFolder> picked = ns.PickFolder();
    ASSERT_TRUE(picked);
    // Picking the store root gives a path of one component.
    EXPECT_EQ(basOutlook::GetOutlookFolderPath(*picked), QStringLiteral("\\Maildir"));
}

TEST_F(PickFolderTest, CancelHandsBackNothing)
{
    whenModal([](frmPickFolder& form) {
        form.tvwFolders->setCurrentItem(form.tvwFolders->topLevelItem(0)->child(0)->child(0));
        form.cmdCancel->click();
    });
    // Cancel gives an empty optional, even with a folder selected.
    EXPECT_FALSE(ns.PickFolder());
    // A second showing lists the folders afresh, a new one included.
    ns.GetDefaultFolder(olFolderInbox)->Folders().Add(QStringLiteral("Neu"));
    int inboxChildren = 0;
    whenModal([&](frmPickFolder& form) {
        inboxChildren = form.tvwFolders->topLevelItem(0)->child(0)->childCount();
        form.reject();
    });
    EXPECT_FALSE(ns.PickFolder());
    // Archiv, TYR-Dienstpläne and the new Neu: the tree is built again for each showing, not kept
    // from the first.
    EXPECT_EQ(inboxChildren, 3);
}
