/*
 * Checks that GetOutlookFolderPath names a folder by joining the names from its store down, each
 * preceded by a backslash. The test builds nested folders in a scratch maildir and walks the
 * resulting path back through the folders by name.
 */
#include "settings/basOutlook.h"

#include "platform/pim/MailTestMaildir.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::pim;

TEST(GetOutlookFolderPath, NamesEveryFolderFromTheStoreDown)
{
    test::MailTestMaildir box;
    const MailNamespace ns(box.path());
    const MailFolder inbox = *ns.GetDefaultFolder(olFolderInbox);
    const MailFolder store = *inbox.Parent();
    // The folder name holds a non-ASCII letter, so the path must keep it as it is.
    const MailFolder rosters = *inbox.Folders().Add(QStringLiteral("TYR-Dienstpl\u00e4ne"));
    const MailFolder year = *rosters.Folders().Add(QStringLiteral("2007"));

    // The store itself gives a single part, preceded by a backslash.
    EXPECT_EQ(basOutlook::GetOutlookFolderPath(store), QStringLiteral("\\Maildir"));
    EXPECT_EQ(basOutlook::GetOutlookFolderPath(inbox), QStringLiteral("\\Maildir\\Inbox"));
    EXPECT_EQ(basOutlook::GetOutlookFolderPath(year),
        QStringLiteral("\\Maildir\\Inbox\\TYR-Dienstpl\u00e4ne\\2007"));

    // The path leads back to the folder through the names it holds.
    const QStringList parts = basOutlook::GetOutlookFolderPath(year).split(QLatin1Char('\\'));
    // That gives five parts: the empty lead, the store, the inbox, the roster folder and the year
    // folder.
    ASSERT_EQ(parts.size(), 5);
    EXPECT_TRUE(parts.at(0).isEmpty());
    std::optional<MailFolder> walk = ns.Folders().Item(parts.at(1));
    // The walk stops early if a name is not found, and the final comparison then fails against an
    // empty optional.
    for (int i = 2; walk && i < parts.size(); ++i)
        walk = walk->Folders().Item(parts.at(i));
    EXPECT_EQ(walk, year);
}
