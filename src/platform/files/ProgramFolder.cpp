/*
 * Works out the folder the program keeps its files in, and fills a per-user folder from an
 * installed template on first use. ProgramFolder chooses anew on every call: the QUILLFARE_HOME
 * variable, then the executable's folder if it holds the roster database, then the per-user data
 * folder. ProgramFile and RosterDatabasePath build their paths on whatever it returns. Seeding
 * runs at most once per process, guarded by a function-local flag.
 */
#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef QUILLFARE_SHARE_DIR
// Used when the build does not define the template folder itself.
#define QUILLFARE_SHARE_DIR "/usr/local/share/quillfare"
#endif

namespace quillfare::files {

// Walks the template recursively, hidden entries included. A file that already exists at the
// target is left as it is. A failed folder or copy makes the result false, but the walk goes on
// with the rest. A missing template returns false before the target is created.
bool SeedFolder(const QString& templateDir, const QString& target)
{
    QDir source(templateDir);
    if (!source.exists())
        return false;
    bool ok = QDir().mkpath(target);
    QDirIterator it(templateDir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = source.relativeFilePath(from);
        const QString to = QDir(target).filePath(rel);
        if (it.fileInfo().isDir()) {
            // mkpath comes first so that it still runs after an earlier failure.
            ok = QDir().mkpath(to) && ok;
        } else if (!QFileInfo::exists(to)) {
            // The result is not checked; a missing parent shows up as a failed copy just below.
            QDir().mkpath(QFileInfo(to).absolutePath());
            if (!QFile::copy(from, to)) {
                ok = false;
                // Skips the permission change, since there is no file to change.
                continue;
            }
            // Installed files are read-only; the user's copy must be writable.
            QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
        }
    }
    return ok;
}

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("QUILLFARE_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();

    // applicationDirPath needs an application object; without one, the executable-folder choice is
    // skipped.
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(QDir(exeDir).filePath(RosterDatabase)))
            return exeDir;
    }

    const QString perUser =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("Quillfare"));
    // The flag is set before seeding, so a failed seed is not retried in this process; the result
    // of SeedFolder is ignored.
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        SeedFolder(QStringLiteral(QUILLFARE_SHARE_DIR), perUser);
        // SeedFolder returns before creating the target when the template is missing, so the
        // folder is made here in any case.
        QDir().mkpath(perUser);
    }
    return perUser;
}

QString ProgramFile(const QString& name)
{
    return QDir(ProgramFolder()).filePath(name);
}

QString RosterDatabasePath()
{
    return ProgramFile(RosterDatabase);
}

} // namespace quillfare::files
