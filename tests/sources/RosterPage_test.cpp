/*
 * Checks the roster-page helpers on plain inputs. Ending and IsRosterPage decide from an address
 * whether a page is a roster. ProposedName derives a save name from the address. RosterPagePath
 * turns what the user typed into a file path inside the roster folder. strLeft cuts a text by a
 * delimiter or a count held in a basic::Variant.
 */
#include "sources/RosterPage.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quillfare;
using namespace quillfare::rosterpage;

// Ending is everything from the last dot of the whole address, lower-cased, as "PLAN.HTM" gives
// ".htm" shows. A query, a fragment or a later path step therefore becomes part of the ending, and
// such pages are not rosters.
TEST(RosterPageTest, EndingDecidesWhichPagesAreRosters)
{
    struct Case {
        const char* address;
        const char* ending;
        bool roster;
    };
    // An address without any dot, such as "about:blank", has an empty ending.
    const Case cases[] = {
        {"http://crew.example/wtouch/plan.htm", ".htm", true},
        {"http://crew.example/wtouch/PLAN.HTM", ".htm", true},
        {"http://crew.example/wtouch/plan.html", ".html", true},
        {"http://crew.example/wtouch/plan.htm?month=3", ".htm?month=3", false},
        {"http://crew.example/wtouch/plan.htm#top", ".htm#top", false},
        {"http://crew.example/wtouch/wtouch.exe/schedule", ".exe/schedule", false},
        {"http://127.0.0.1:8080/login", ".1:8080/login", false},
        {"about:blank", "", false},
    };
    for (const Case& c : cases) {
        const QString address = QString::fromLatin1(c.address);
        // The address is streamed into the failure message so that a failing row can be
        // identified.
        EXPECT_EQ(Ending(address), QString::fromLatin1(c.ending)) << c.address;
        EXPECT_EQ(IsRosterPage(address), c.roster) << c.address;
    }
}

TEST(RosterPageTest, ProposalIsTheFileNameLessFourCharacters)
{
    // Exactly four characters are dropped from the file name, whatever the extension is.
    EXPECT_EQ(ProposedName(QStringLiteral("http://crew.example/a/plan.htm")), QStringLiteral("plan"));
    // With ".html" the fifth-last character, the dot, stays: "plan.html" loses "html" and becomes
    // "plan.".
    EXPECT_EQ(ProposedName(QStringLiteral("http://crew.example/a/plan.html")), QStringLiteral("plan."));
    EXPECT_EQ(ProposedName(QStringLiteral("http://crew.example/a/March 2008.HTM")),
              QStringLiteral("March 2008"));
    // A file name that is only ".htm" leaves nothing, so no name is proposed.
    EXPECT_EQ(ProposedName(QStringLiteral("http://crew.example/.htm")), QString());
}

TEST(RosterPageTest, TypedNameIsConfinedToOneFileInTheRosterFolder)
{
    const QString folder = QStringLiteral("/home/ann/Rosters");
    struct Case {
        QString typed;
        QString file; // empty: nothing is saved
    };
    // The rows show that path separators of either kind and control characters are removed and
    // each ".." pair is taken out ("a....b" gives "ab", "a...b" gives "a.b"). Then ".htm" is
    // appended. A name that ends up empty yields no path.
    const Case cases[] = {
        {QStringLiteral("plan"), QStringLiteral("plan.htm")},
        {QStringLiteral("plan."), QStringLiteral("plan..htm")}, // the ".html" proposal, kept
        {QStringLiteral("March 2008"), QStringLiteral("March 2008.htm")},
        {QStringLiteral("../evil"), QStringLiteral("evil.htm")},
        {QStringLiteral("..\\..\\evil"), QStringLiteral("evil.htm")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("etcpasswd.htm")},
        {QStringLiteral("a....b"), QStringLiteral("ab.htm")},
        {QStringLiteral("a...b"), QStringLiteral("a.b.htm")},
        {QStringLiteral("pl\nan\t\x01"), QStringLiteral("plan.htm")},
        {QStringLiteral("/../"), QString()},
        {QStringLiteral(".."), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        const QString path = RosterPagePath(folder, c.typed);
        // For rows that expect no file, the typed text and the returned path both go into the
        // failure message.
        if (c.file.isEmpty()) {
            EXPECT_TRUE(path.isEmpty()) << c.typed.toStdString() << " -> " << path.toStdString();
            continue;
        }
        // A valid result is always the folder, one slash and the cleaned name, so it can never
        // point into a subfolder or outside the folder.
        EXPECT_EQ(path, folder + QLatin1Char('/') + c.file) << c.typed.toStdString();
    }
    // Without a roster folder nothing is saved (not into the current or root folder).
    EXPECT_TRUE(RosterPagePath(QString(), QStringLiteral("plan")).isEmpty());
}

TEST(RosterPageTest, StrLeftCountsOrCutsAtTheDelimiter)
{
    using basic::Variant;
    const QString s = QStringLiteral("LH400;FRA-JFK");
    // With a text delimiter, the result runs up to and including the first character of the match.
    // ";FRA" therefore also cuts after "LH400;".
    EXPECT_EQ(strLeft(s, Variant(";")), QStringLiteral("LH400;"));
    EXPECT_EQ(strLeft(s, Variant(";FRA")), QStringLiteral("LH400;"));
    EXPECT_EQ(strLeft(s, Variant("x")), s);          // not found: the whole text
    EXPECT_EQ(strLeft(s, Variant("lh")), s);         // case-sensitive
    EXPECT_EQ(strLeft(QString(), Variant(";")), QString());
    EXPECT_EQ(strLeft(s, Variant(2)), QStringLiteral("LH"));
    // A fractional count is rounded half to even before cutting: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(strLeft(s, Variant(2.5)), QStringLiteral("LH"));   // half to even
    EXPECT_EQ(strLeft(s, Variant(3.5)), QStringLiteral("LH40"));
    EXPECT_EQ(strLeft(s, Variant(99)), s);
    // False counts as zero characters and gives an empty result.
    EXPECT_EQ(strLeft(s, Variant(false)), QString());
    EXPECT_THROW(strLeft(s, Variant(-1)), std::invalid_argument);
    // True is rejected with the same exception as a negative count. An empty Variant is rejected
    // as well.
    EXPECT_THROW(strLeft(s, Variant(true)), std::invalid_argument);
    EXPECT_THROW(strLeft(s, Variant()), std::invalid_argument);
}
