/*
 * Checks where the program keeps its files and how a user's folder is filled from a template.
 * TestEnvironment chooses the program folder that ProgramFolder and ProgramFile report. SeedFolder
 * copies only what the user folder lacks, empty folders included, keeps files the user already
 * has, and fails when the template does not exist.
 */
#include "platform/files/ProgramFolder.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillfare;
using test::readFile;
using test::writeFile;

namespace {
} // namespace

TEST(ProgramFolder, HomeVariableWins)
{
    test::TestEnvironment env;
    EXPECT_EQ(files::ProgramFolder(), env.programFolder());
    EXPECT_EQ(files::ProgramFile(QStringLiteral("Roster.mdb")),
              QDir(env.programFolder()).filePath(QStringLiteral("Roster.mdb")));
}

TEST(ProgramFolder, SeedingCopiesWhatIsMissingAndKeepsTheUsersFiles)
{
    QTemporaryDir tmp;
    const QString tpl = tmp.filePath(QStringLiteral("share"));
    const QString user = tmp.filePath(QStringLiteral("user"));
    writeFile(tpl + QStringLiteral("/Roster.mdb"), "template");
    writeFile(tpl + QStringLiteral("/pics/bearbeiten.gif"), "gif");
    QDir().mkpath(tpl + QStringLiteral("/Dienstplanablage"));
    // The template's gif is readable by its owner alone. Its seeded copy must still be writable,
    // so the template's read-only mode is not carried over.
    QFile::setPermissions(tpl + QStringLiteral("/pics/bearbeiten.gif"), QFile::ReadOwner);
    // The user's own Roster.mdb already exists and must survive seeding unchanged.
    writeFile(user + QStringLiteral("/Roster.mdb"), "the user's rosters");

    EXPECT_TRUE(files::SeedFolder(tpl, user));
    EXPECT_EQ(readFile(user + QStringLiteral("/Roster.mdb")), QByteArray("the user's rosters"));
    EXPECT_EQ(readFile(user + QStringLiteral("/pics/bearbeiten.gif")), QByteArray("gif"));
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/pics/bearbeiten.gif")).isWritable());
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/Dienstplanablage")).isDir());
}

TEST(ProgramFolder, SeedingFromAMissingTemplateFails)
{
    QTemporaryDir tmp;
    EXPECT_FALSE(files::SeedFolder(tmp.filePath(QStringLiteral("none")), tmp.filePath(QStringLiteral("u"))));
}
