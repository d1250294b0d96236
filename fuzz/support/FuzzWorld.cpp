/*
 * Builds the one world a fuzz process runs in, plus the file helpers the targets use to check
 * their properties between inputs. MakeWorld keeps the world in a function-local static, so the
 * set-up runs once, from LLVMFuzzerInitialize, and each later call for an input returns the same
 * folders. The set-up makes a Qt application and a temporary root with four subfolders, points the
 * program's environment at them, pins the zone, "now" and the date locale, and can copy in the
 * pristine database. Any failed set-up step or broken property ends in abort, which libFuzzer
 * records as a crash.
 */
#include "support/FuzzWorld.h"

#include "app/modStart.h"
#include "platform/db/Connection.h"
#include "platform/pim/CalendarDateText.h"
#include "platform/sysinfo/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quillfare::fuzz {
namespace {

// Drops every message except a fatal one, which is printed and turned into an abort so it is
// reported as a crash.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

// Uses /dev/shm only when it is a writable folder; otherwise it falls back to Qt's temp path,
// which is on disk.
QString memoryBackedTemp()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "fuzz world: %s %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace

QString World::programFile(const QString& name) const
{
    return QDir(programFolder).filePath(name);
}

const World& MakeWorld(bool withDatabase)
{
    static std::unique_ptr<World> world;
    if (world)
        return *world;

    // The handler and the filter rule go in before the application is made, so messages from the
    // set-up below are already dropped.
    qInstallMessageHandler(quiet);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    // These are static because QCoreApplication keeps using argc and argv for its whole life;
    // locals would dangle once MakeWorld returns.
    static int argc = 1;
    static char name[] = "quillfare-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    // Removed when the run ends; a crash leaves it for whoever looks.
    static QTemporaryDir dir(memoryBackedTemp() + QStringLiteral("/quillfare-fuzz-XXXXXX"));
    if (!dir.isValid())
        fail("no temporary folder:", dir.errorString());
    world = std::make_unique<World>();
    world->root = dir.path();
    world->programFolder = dir.filePath(QStringLiteral("program"));
    world->configFolder = dir.filePath(QStringLiteral("config"));
    world->dataFolder = dir.filePath(QStringLiteral("data"));
    world->rosterFolder = dir.filePath(QStringLiteral("rosters"));
    for (const QString& folder : {world->programFolder, world->configFolder, world->dataFolder,
                                  world->rosterFolder})
        if (!QDir().mkpath(folder))
            fail("cannot make", folder);
    // HOME is the world's root, so anything the program resolves under the home folder also lands
    // inside the world.
    qputenv("QUILLFARE_HOME", QFile::encodeName(world->programFolder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(world->configFolder));
    qputenv("XDG_DATA_HOME", QFile::encodeName(world->dataFolder));
    qputenv("HOME", QFile::encodeName(world->root));

    // Zone, "now" and short-date locale are fixed, so an input gives the same dates in every run.
    clock::setZoneOverride(QTimeZone("Europe/Vienna"));
    clock::setNowOverride(QDateTime(QDate(2008, 4, 15), QTime(12, 0)));
    pim::setShortDateLocaleOverride(QLocale(QStringLiteral("de_DE")));

    if (withDatabase) {
        const QString database = world->programFile(QStringLiteral("Roster.mdb"));
        if (!QFile::copy(QStringLiteral(QUILLFARE_PRISTINE_DATABASE), database))
            fail("cannot copy the empty database to", database);
        // QFile::copy keeps the source's permissions, so owner write is added in case the pristine
        // file is read-only.
        QFile::setPermissions(database, QFile::permissions(database) | QFile::WriteOwner);
        if (const db::Status s = modStart::CreateDienstplanTable(); !s)
            fail("cannot create table Dienstplan:", s.error());
    }
    return *world;
}

// Prints and flushes `what` before aborting, so the message reaches stderr ahead of libFuzzer's
// crash report.
void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "\n*** property broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// Only files are listed, not folders, so an empty folder that appears or goes changes nothing.
// Keys are relative: root/Maildir/new/x becomes "Maildir/new/x", and that is the string `skip` is
// given.
FileTree Snapshot(const QString& folder, const std::function<bool(const QString&)>& skip)
{
    FileTree tree;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        if (!skip || !skip(relative))
            tree[relative] = ReadFile(path);
    }
    return tree;
}

// A short write counts as a failure, just like a failed open.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    Require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
            "the fuzz world cannot write its input file");
}

// A missing file and an empty file both give an empty array.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The result of removeRecursively is not checked; only the remade folder is required.
void EmptyFolder(const QString& folder)
{
    QDir dir(folder);
    dir.removeRecursively();
    Require(QDir().mkpath(folder), "the fuzz world cannot make its folder again");
}

} // namespace quillfare::fuzz
