/*
 * Exercises the files:: helpers on real files in a QTemporaryDir that each fixture instance
 * creates and removes when the test ends. The helpers covered are copying and deleting single
 * files, folders and wildcard sets; listing and pattern matching; modification times; numbered
 * names; entry identity; and replacing a file inside a folder without writing through links. The
 * fixture's write creates any missing parent folders and truncates an existing file. read gives a
 * marker instead of failing on a missing file, and makeReadOnly removes the write bits so
 * deletions meet read-only entries.
 */
#include "platform/files/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {
class FileSystemTest : public ::testing::Test {
protected:
    QString path(const QString& rel) const { return dir_.filePath(rel); }

    QString write(const QString& rel, const QByteArray& bytes)
    {
        const QString p = path(rel);
        // Parent folders are made first so that a nested path such as rosters/Mai.pdf works in a
        // fresh directory. The QFile closes when it leaves scope, which flushes the bytes before
        // anyone reads them.
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return p;
    }

    static QByteArray read(const QString& p)
    {
        QFile f(p);
        // A file that cannot be opened reads as the text <missing>, so a failed comparison shows
        // the absence rather than an empty content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static void makeReadOnly(const QString& p)
    {
        // No write bit is left, but the owner keeps execute. On a folder that keeps it
        // traversable, so its contents can still be listed.
        QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner);
    }

    QTemporaryDir dir_;
};
} // namespace

TEST_F(FileSystemTest, CopyReplacesAndReportsItsResult)
{
    const QString roster = write(QStringLiteral("rosters/Mai.pdf"), "new roster");
    const QString work = write(QStringLiteral("Dienstplan.pdf"), "old roster");
    EXPECT_TRUE(files::CopyFile(roster, work));
    EXPECT_EQ(read(work), "new roster");

    write(QStringLiteral("Dienstplan.pdf"), "old roster");
    // With false as the third argument the copy refuses to overwrite an existing target, returns
    // false and leaves the old content.
    EXPECT_FALSE(files::CopyFile(roster, work, false));
    EXPECT_EQ(read(work), "old roster");

    // A missing source, a missing target folder and a copy onto itself all return false and change
    // neither file.
    EXPECT_FALSE(files::CopyFile(path(QStringLiteral("rosters/gone.pdf")), work));
    EXPECT_EQ(read(work), "old roster");
    EXPECT_FALSE(files::CopyFile(roster, path(QStringLiteral("no/such/folder/x.pdf"))));
    EXPECT_FALSE(files::CopyFile(roster, roster)); // onto itself
    EXPECT_EQ(read(roster), "new roster");
}

TEST_F(FileSystemTest, DeleteRemovesReadOnlyFilesAndIgnoresMissingOnes)
{
    const QString work = write(QStringLiteral("Dienstplan.txt"), "x");
    makeReadOnly(work);
    // Read-only is no obstacle to deletion. Deleting a missing file returns true, while a folder
    // is refused and stays in place.
    EXPECT_TRUE(files::DeleteFile(work));
    EXPECT_FALSE(files::FileExists(work));
    EXPECT_TRUE(files::DeleteFile(work)); // missing: nothing to do
    QDir().mkpath(path(QStringLiteral("sub")));
    EXPECT_FALSE(files::DeleteFile(path(QStringLiteral("sub"))));
    EXPECT_TRUE(files::FolderExists(path(QStringLiteral("sub"))));
}

TEST(FilePattern, WildcardsMatchCaseBlind)
{
    // Each case holds a name, a semicolon-separated list of patterns, and whether any pattern in
    // the list matches the whole name.
    const struct {
        const char* name;
        const char* patterns;
        bool match;
    } cases[] = {
        {"Roster.PDF", "*.pdf;*htm", true},
        {"Mai.htm", "*.pdf;*htm", true},
        {"Maihtm", "*.pdf;*htm", true},
        {"Mai.html", "*.pdf;*htm", false},
        {"Mai.pdf.txt", "*.pdf;*htm", false},
        {"Dienstplan.TXT", "dienstplan.txt", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"Büro.pdf", "bÜRO.*", true},
        {"a.b.c", "*.*", true},
        {"x", "", false},
        {"x.pdf", " *.PDF ; *.htm", true},
        {"[1].pdf", "[1].pdf", true}, // brackets are plain characters
        {"1.pdf", "[1].pdf", false},
    };
    // The cases show the matching rules. Maihtm matches *htm because the star may cover the dot.
    // Mai.html fails because the pattern must reach the end of the name. Blanks around each
    // pattern are trimmed, and an empty list matches nothing.
    for (const auto& c : cases)
        EXPECT_EQ(files::MatchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.patterns)), c.match)
            << c.name << " ~ " << c.patterns;
}

TEST_F(FileSystemTest, ListingsAreSortedAndHoldOnlyFiles)
{
    // The listing includes the hidden file and leaves out the folder e.pdf, although that name
    // matches the patterns.
    for (const char* name : {"b.pdf", "A.PDF", "c.htm", "d.txt", ".hidden.pdf"})
        write(QString::fromUtf8(name), "x");
    QDir().mkpath(path(QStringLiteral("e.pdf")));
    QDir().mkpath(path(QStringLiteral("Archiv")));
    EXPECT_EQ(files::ListFiles(dir_.path(), QStringLiteral("*.pdf;*htm")),
              QStringList({".hidden.pdf", "A.PDF", "b.pdf", "c.htm"}));
    EXPECT_EQ(files::ListFolders(dir_.path()), QStringList({"Archiv", "e.pdf"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(files::ListFiles(path(QStringLiteral("missing")), QStringLiteral("*")).isEmpty());
}

TEST_F(FileSystemTest, DeleteByWildcard)
{
    write(QStringLiteral("Dienstplanablage/a.htm"), "x");
    // B.HTM is removed although it is read-only and uppercase. sub/d.htm survives because only the
    // folder's own files are matched.
    makeReadOnly(write(QStringLiteral("Dienstplanablage/B.HTM"), "x"));
    write(QStringLiteral("Dienstplanablage/c.pdf"), "x");
    write(QStringLiteral("Dienstplanablage/sub/d.htm"), "x");
    const QString archive = path(QStringLiteral("Dienstplanablage"));
    EXPECT_TRUE(files::DeleteFiles(archive, QStringLiteral("*.htm")));
    EXPECT_EQ(files::ListFiles(archive, QStringLiteral("*")), QStringList({"c.pdf"}));
    EXPECT_TRUE(files::FileExists(path(QStringLiteral("Dienstplanablage/sub/d.htm")))); // not recursive
    // The second call finds nothing to delete and still returns true.
    EXPECT_TRUE(files::DeleteFiles(archive, QStringLiteral("*.htm")));                  // no match: no error
}

TEST_F(FileSystemTest, ModificationTime)
{
    const QString exe = write(QStringLiteral("Tavimbra.exe"), "x");
    // A fixed local time is set on the file through QFile::setFileTime. The helper's result is
    // compared after conversion to local time, so the zone it comes back in does not matter.
    const QDateTime when(QDate(2008, 3, 1), QTime(8, 30, 15));
    {
        QFile f(exe);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const std::optional<QDateTime> t = files::FileDateTime(exe);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->toLocalTime(), when);
    // A missing file gives an empty optional, not a default time.
    EXPECT_FALSE(files::FileDateTime(path(QStringLiteral("none.exe"))).has_value());
}

TEST_F(FileSystemTest, CopyAndDeleteFolderTrees)
{
    write(QStringLiteral("src/a.pdf"), "a");
    write(QStringLiteral("src/sub/b.htm"), "b");
    write(QStringLiteral("dst/a.pdf"), "old");
    write(QStringLiteral("dst/keep.txt"), "keep");
    // CopyFolder merges into an existing target: it overwrites a.pdf, creates sub/b.htm, and keeps
    // keep.txt, which has no source counterpart.
    EXPECT_TRUE(files::CopyFolder(path(QStringLiteral("src")), path(QStringLiteral("dst"))));
    EXPECT_EQ(read(path(QStringLiteral("dst/a.pdf"))), "a");
    EXPECT_EQ(read(path(QStringLiteral("dst/sub/b.htm"))), "b");
    EXPECT_EQ(read(path(QStringLiteral("dst/keep.txt"))), "keep");
    EXPECT_FALSE(files::CopyFolder(path(QStringLiteral("none")), path(QStringLiteral("dst2"))));

    makeReadOnly(path(QStringLiteral("dst/sub/b.htm")));
    makeReadOnly(path(QStringLiteral("dst/sub")));
    // The tree goes although sub grants no write bit, which on its own would keep b.htm from being
    // removed from it.
    EXPECT_TRUE(files::DeleteFolder(path(QStringLiteral("dst"))));
    EXPECT_FALSE(files::FolderExists(path(QStringLiteral("dst"))));
    EXPECT_TRUE(files::DeleteFolder(path(QStringLiteral("dst")))); // missing: nothing to do
    // A path that names a file returns false and leaves the file.
    EXPECT_FALSE(files::DeleteFolder(path(QStringLiteral("src/a.pdf")))); // a file is no folder
    EXPECT_TRUE(files::FileExists(path(QStringLiteral("src/a.pdf"))));
}

// A write into a folder stays in that folder: whatever carries the name is
// replaced as an entry, a link included, and what a link points at is never
// written. Failures leave the folder as it was.
TEST_F(FileSystemTest, ReplaceFileInFolderNeverWritesThroughALink)
{
    const QString folder = path(QStringLiteral("rosters"));
    const QString outside = write(QStringLiteral("outside.htm"), "outside");
    write(QStringLiteral("rosters/old.htm"), "an older and longer roster");
    // linked.htm points outside the folder and dangling.htm at a file that does not exist. Both
    // must be replaced as entries and never written through.
    ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("rosters/linked.htm"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere.htm")), path(QStringLiteral("rosters/dangling.htm"))));

    for (const char* name : {"new.htm", "old.htm", "linked.htm", "dangling.htm"}) {
        SCOPED_TRACE(name);
        const QString saved = path(QStringLiteral("rosters/") + QString::fromLatin1(name));
        // Every name ends up as a regular file holding the new bytes. new.htm is created, old.htm
        // loses its longer content, and both links are swapped for files.
        EXPECT_TRUE(files::ReplaceFileInFolder(folder, QString::fromLatin1(name), "roster"));
        EXPECT_FALSE(QFileInfo(saved).isSymLink());
        EXPECT_EQ(read(saved), "roster");
    }
    // Neither link target was written or created.
    EXPECT_EQ(read(outside), "outside");
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nowhere.htm"))));

    QDir().mkpath(path(QStringLiteral("rosters/plan.htm")));
    write(QStringLiteral("afile"), "a file");
    // Each refused call must return false and leave the folder's listing exactly as it was.
    const struct {
        const char* what;
        QString folder;
        QString name;
    } refused[] = {
        {"a folder carries the name", folder, QStringLiteral("plan.htm")},
        {"a name too long", folder, QString(300, u'x')},
        {"a separator", folder, QStringLiteral("../escape.htm")},
        {"dot dot", folder, QStringLiteral("..")},
        {"no name", folder, QString()},
        {"a path through a file", path(QStringLiteral("afile/sub")), QStringLiteral("x.htm")},
        {"no folder", QString(), QStringLiteral("x.htm")},
    };
    // The snapshot includes hidden entries, so a temporary file left behind by a refused write
    // would also show up.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const auto& c : refused) {
        EXPECT_FALSE(files::ReplaceFileInFolder(c.folder, c.name, "roster")) << c.what;
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before) << c.what;
    }
    // The ../escape.htm name did not create a file in the parent folder.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("escape.htm"))));
    EXPECT_TRUE(files::FolderExists(path(QStringLiteral("rosters/plan.htm"))));
    EXPECT_EQ(read(path(QStringLiteral("afile"))), "a file");
}

TEST(FileNames, NumberedNamesGoBeforeTheFirstDot)
{
    // Number 1 leaves the name as it is. From 2 on, " (n)" goes before the first dot, so
    // Dienstplan.2008.03.htm with 12 becomes Dienstplan (12).2008.03.htm. A name without a dot
    // gets the suffix at its end.
    const struct {
        const char* name;
        int n;
        const char* numbered;
    } cases[] = {
        {"Dienstplan050320070904.pdf", 1, "Dienstplan050320070904.pdf"},
        {"Dienstplan050320070904.pdf", 2, "Dienstplan050320070904 (2).pdf"},
        {"Dienstplan.2008.03.htm", 12, "Dienstplan (12).2008.03.htm"}, // its page folder "Dienstplan (12)"
        {"Plan", 3, "Plan (3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::NumberedName(QString::fromUtf8(c.name), c.n), QString::fromUtf8(c.numbered)) << c.name;
}

TEST_F(FileSystemTest, SameEntryFollowsLinksAndNeedsBothToExist)
{
    QDir().mkpath(path(QStringLiteral("archive")));
    QDir().mkpath(path(QStringLiteral("other")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("archive")), path(QStringLiteral("link"))));
    // SameEntry resolves links and dot-dot parts before comparing, so a link to archive is
    // archive.
    EXPECT_TRUE(files::SameEntry(path(QStringLiteral("link")), path(QStringLiteral("archive"))));
    EXPECT_TRUE(files::SameEntry(path(QStringLiteral("archive/../archive")), path(QStringLiteral("archive"))));
    EXPECT_FALSE(files::SameEntry(path(QStringLiteral("other")), path(QStringLiteral("archive"))));
    // Two equal paths to a missing entry are not the same entry: both must exist.
    EXPECT_FALSE(files::SameEntry(path(QStringLiteral("gone")), path(QStringLiteral("gone"))));
}
