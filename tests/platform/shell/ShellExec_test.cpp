/*
 * These tests check how shell::ShellExec starts things. Addresses and plain documents go to
 * xdg-open as one argument. An executable file starts directly with no arguments. Missing files,
 * verbs other than open and empty paths start nothing. RecordingLauncher replaces the launcher
 * through shell::setLauncher for its lifetime, so most tests only record what would run. The last
 * test starts a real script.
 */
#include "platform/shell/ShellExec.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

using namespace quillfare;

namespace {

struct Started {
    QString program;
    QStringList arguments;
};

// Records what would be started instead of starting it.
class RecordingLauncher {
public:
    explicit RecordingLauncher(bool succeeds = true)
    {
        // The lambda captures this, so the recorder must outlive every ShellExec call made while
        // it is installed.
        shell::setLauncher([this, succeeds](const QString& p, const QStringList& a) {
            started.push_back({p, a});
            return succeeds;
        });
    }
    // The launcher is cleared so that no later call reaches this destroyed object.
    ~RecordingLauncher() { shell::setLauncher({}); }
    std::vector<Started> started;
};

// The owner-execute bit decides whether ShellExec treats the file as a program. EXPECT rather than
// ASSERT lets the helper still return the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text, bool executable)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(ShellExec, AddressesGoToTheDesktopOpenerAsOneArgument)
{
    RecordingLauncher rec;
    // The address holds &, ' and ; characters. Passing it as a single argument keeps any shell
    // from acting on them. QUrl comparison allows for differences in encoding.
    const QString address = QStringLiteral("https://mail.example.org/exchange/?a=1&b='x';ls");
    EXPECT_TRUE(shell::ShellExec(address, shell::SW_SHOWNORMAL, QStringLiteral("open")));
    ASSERT_EQ(rec.started.size(), 1u);
    EXPECT_EQ(rec.started[0].program, QStringLiteral("xdg-open"));
    ASSERT_EQ(rec.started[0].arguments.size(), 1);
    EXPECT_EQ(QUrl(rec.started[0].arguments[0]), QUrl(address));

    // The verb matches in any case, and a plain 1 is accepted as the show mode.
    EXPECT_TRUE(shell::ShellExec(QStringLiteral("mailto:crew@example.org"), 1, QStringLiteral("OPEN")));
    EXPECT_EQ(rec.started.back().arguments, QStringList{QStringLiteral("mailto:crew@example.org")});
}

TEST(ShellExec, ProgramsStartDirectlyAndDocumentsThroughTheOpener)
{
    QTemporaryDir dir;
    const QString program = writeFile(dir, QStringLiteral("Quillfare_Help"), "#!/bin/sh\n", true);
    // The space and "-x" in the name must stay inside one argument, not be split or read as an
    // option.
    const QString document = writeFile(dir, QStringLiteral("notes -x.txt"), "text", false);

    RecordingLauncher rec;
    EXPECT_TRUE(shell::ShellExec(program, 1, QStringLiteral("open")));
    // An empty verb acts as open.
    EXPECT_TRUE(shell::ShellExec(document, 1, QString()));
    ASSERT_EQ(rec.started.size(), 2u);
    EXPECT_EQ(rec.started[0].program, program);
    EXPECT_TRUE(rec.started[0].arguments.isEmpty());
    EXPECT_EQ(rec.started[1].program, QStringLiteral("xdg-open"));
    EXPECT_EQ(rec.started[1].arguments, QStringList{document});
}

TEST(ShellExec, StartsNothingForMissingFilesOtherVerbsOrEmptyPaths)
{
    QTemporaryDir dir;
    const QString program = writeFile(dir, QStringLiteral("tool"), "#!/bin/sh\n", true);
    RecordingLauncher rec;
    EXPECT_FALSE(shell::ShellExec(dir.filePath(QStringLiteral("Quillfare_Help")), 1, QStringLiteral("open")));
    // An existing program with the verb print is refused without a launch.
    EXPECT_FALSE(shell::ShellExec(program, 1, QStringLiteral("print")));
    EXPECT_FALSE(shell::ShellExec(QString(), 1, QStringLiteral("open")));
    EXPECT_TRUE(rec.started.empty());
}

TEST(ShellExec, ReportsALaunchThatFailed)
{
    RecordingLauncher failing(false);
    EXPECT_FALSE(shell::ShellExec(QStringLiteral("https://example.org/"), 1, QStringLiteral("open")));
}

TEST(ShellExec, RunsARealProgram)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    const QString program = writeFile(
        dir, QStringLiteral("tool"), QByteArray("#!/bin/sh\necho ran > '") + marker.toUtf8() + "'\n", true);
    ASSERT_TRUE(shell::ShellExec(program, 1, QStringLiteral("open")));
    // The script runs apart from the test, so the test polls for its marker file for up to ten
    // seconds while processing events.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(marker) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(QFileInfo::exists(marker));
}
