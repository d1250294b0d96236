/*
 * Moves rosters from the roster folder into the archive folder, deletes rosters, empties the
 * archive, and wires the settings dialog's roster items to message boxes, a form and an external
 * set-up program. MoveRosterToArchive picks a free numbered name and copies the roster and its
 * page folder. It then reads both copies back through sameContents and sameTree, and only after
 * that deletes the originals, recording what could not be removed. ReportMove turns the resulting
 * MoveOutcome into a message. Program starts go through a replaceable ProgramStarter kept in a
 * function-local static, falling back to QProcess.
 */
#include "sources/RosterArchive.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace quillfare::sources {
namespace {

QString join(const QString& folder, const QString& name)
{
    // QDir::filePath returns an absolute `name` unchanged, which is why the callers that take a
    // roster name check it with IsPlainFileName first.
    return QDir(folder).filePath(name);
}

// Both files exist and hold the same bytes.
bool sameContents(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    // With equal sizes, the loop can stop at fa's end knowing fb has been read just as far.
    if (fa.size() != fb.size())
        return false;
    constexpr qint64 chunk = 64 * 1024;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(chunk);
        const QByteArray y = fb.read(chunk);
        // An empty read together with an error means fa could not be read. That counts as a
        // mismatch, not as its end.
        if (x.isEmpty() && fa.error() != QFileDevice::NoError)
            return false;
        if (x != y)
            return false;
    }
    // Confirms that fb holds no bytes beyond what fa had.
    return fb.atEnd();
}

// Every file below `from` has a complete copy at the same place below `to`.
bool sameTree(const QString& from, const QString& to)
{
    // Hidden and system files are included so that every file of a page folder is compared.
    // Folders themselves are not compared, so an empty subfolder missing below `to` still passes.
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(from);
    while (it.hasNext()) {
        const QString path = it.next();
        // A file missing below `to` fails here, because its open in sameContents fails.
        if (!sameContents(path, QDir(to).filePath(base.relativeFilePath(path))))
            return false;
    }
    return true;
}

// `inner` is `outer` or lies below it, links followed.
bool within(const QString& inner, const QString& outer)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing folder never counts
    // as inside another.
    const QString ci = QFileInfo(inner).canonicalFilePath();
    const QString co = QFileInfo(outer).canonicalFilePath();
    // The appended '/' keeps "/a/bc" from counting as inside "/a/b".
    return !ci.isEmpty() && !co.isEmpty() && (ci == co || ci.startsWith(co + u'/'));
}

// Anything, a dangling link included, carries the name.
bool occupied(const QString& path)
{
    const QFileInfo fi(path);
    // exists() follows links and reports false for a link to nothing; isSymLink catches that case.
    return fi.exists() || fi.isSymLink();
}

ProgramStarter& starter()
{
    static ProgramStarter s;
    return s;
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    // An empty std::function tests false, which sends the call on to QProcess.
    if (starter())
        return starter()(program, arguments);
    // The program folder becomes the started program's working directory.
    return QProcess::startDetached(program, arguments, files::ProgramFolder());
}

} // namespace

QString ArchiveFolder()
{
    return files::ProgramFile(QStringLiteral("Dienstplanablage"));
}

QString PageFolderName(const QString& rosterName)
{
    // Example: "plan.v2.htm" gives "plan". ".htm" gives an empty name, which HasPageFolder then
    // rejects.
    const qsizetype dot = rosterName.indexOf(u'.');
    return dot < 0 ? rosterName : rosterName.left(dot);
}

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

bool HasPageFolder(const QString& rosterName)
{
    return rosterName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) &&
           IsPlainFileName(PageFolderName(rosterName));
}

MoveOutcome MoveRosterToArchive(const QString& folder, const QString& name, bool withPageFolder)
{
    MoveOutcome outcome;
    const QString archive = ArchiveFolder();
    // Both failures leave result at its default, NotCopied, which ReportMove reports as not
    // archived.
    if (!IsPlainFileName(name) || !files::FolderExists(archive)) {
        qCWarning(lcSources, "Archive: no roster %s, or no archive folder %s", qPrintable(name), qPrintable(archive));
        return outcome;
    }
    const QString source = join(folder, name);
    // A roster folder that is the archive itself: the "copy" would be the
    // roster, and deleting it would lose it.
    if (!files::FileExists(source) || files::SameEntry(folder, archive))
        return outcome;
    QString pageSource;
    // The page folder goes along only when it exists in the roster folder. A missing one does not
    // stop the roster's own move.
    if (withPageFolder && HasPageFolder(name) && files::FolderExists(join(folder, PageFolderName(name))))
        pageSource = join(folder, PageFolderName(name));

    // The first number under which neither the roster nor its page folder is
    // taken in the archive.
    QString archived;
    // The loop ends only on a free name. Example: if the archive already holds the roster's name
    // at n = 1, n = 2 is tried next, and the page folder's name is checked alongside.
    for (int n = 1; archived.isEmpty(); ++n) {
        const QString candidate = files::NumberedName(name, n);
        if (!occupied(join(archive, candidate)) &&
            (pageSource.isEmpty() || !occupied(join(archive, PageFolderName(candidate)))))
            archived = candidate;
    }
    const QString target = join(archive, archived);
    // A copy that fails or differs when read back ends the move as NotCopied, with the roster left
    // untouched.
    if (!files::CopyFile(source, target, false) || !sameContents(source, target))
        return outcome;
    if (!pageSource.isEmpty()) {
        const QString pageTarget = join(archive, PageFolderName(archived));
        // A page folder that contains the archive would be copied into itself; within() refuses
        // that before any copying.
        if (within(archive, pageSource) || !files::CopyFolder(pageSource, pageTarget, false) ||
            !sameTree(pageSource, pageTarget)) {
            // Both names were free: what is there now is this move's own half copy.
            files::DeleteFile(target);
            // When the archive lies inside the page folder, this move never created pageTarget, so
            // it is left alone.
            if (!within(archive, pageSource))
                files::DeleteFolder(pageTarget);
            return outcome;
        }
    }

    // Deleting starts only after every copy has been verified. Each path that stays is recorded
    // for the NotRemoved message.
    if (!files::DeleteFile(source))
        outcome.left << source;
    if (!pageSource.isEmpty() && !files::DeleteFolder(pageSource))
        outcome.left << pageSource;
    // Example: the roster deleted but its page folder kept gives NotRemoved, with left holding
    // only the page folder.
    outcome.result = outcome.left.isEmpty() ? MoveResult::Moved : MoveResult::NotRemoved;
    return outcome;
}

bool DeleteRoster(const QString& folder, const QString& name)
{
    if (!IsPlainFileName(name))
        return false;
    // Placing the call before && ok makes the folder deletion run even when the file deletion
    // failed; ok stays true only if both succeed.
    bool ok = files::DeleteFile(join(folder, name));
    if (HasPageFolder(name))
        ok = files::DeleteFolder(join(folder, PageFolderName(name))) && ok;
    return ok;
}

bool DeleteArchivedRosters(const QString& airlineCode, const QString& rosterFolder)
{
    const QString archive = ArchiveFolder();
    // A missing archive leaves nothing to delete, which counts as success.
    if (!files::FolderExists(archive))
        return true;
    const bool hlf = airlineCode == QLatin1String("HLF");
    if (!rosterFolder.isEmpty() &&
        (files::SameEntry(rosterFolder, archive) || (hlf && within(rosterFolder, archive)))) {
        qCWarning(lcSources, "Archive: the roster folder %s is in the archive; nothing deleted",
                  qPrintable(rosterFolder));
        return false;
    }
    if (hlf) {
        // Return values are not checked: entries that cannot be deleted stay, and true is still
        // returned.
        files::DeleteFiles(archive, QStringLiteral("*.htm"));
        for (const QString& sub : files::ListFolders(archive))
            files::DeleteFolder(join(archive, sub));
    } else {
        files::DeleteFiles(archive, QStringLiteral("*.pdf"));
    }
    return true;
}

void ReportNotArchived()
{
    // Text 431 followed by the archive path in the platform's native separators.
    ui().MsgBox(modSprache::Text(431) + u' ' + QDir::toNativeSeparators(ArchiveFolder()), mb::vbExclamation);
}

void ReportMove(const MoveOutcome& outcome)
{
    switch (outcome.result) {
    case MoveResult::Moved:
        ui().MsgBox(modSprache::Text(210) + u' ' + QDir::toNativeSeparators(files::ProgramFolder()) +
                        QDir::separator(),
                    mb::vbInformation);
        break;
    case MoveResult::NotCopied:
        ReportNotArchived();
        break;
    case MoveResult::NotRemoved: {
        // What is still there, not what was asked for: a page folder that is
        // a link stays although its roster went.
        QStringList left;
        for (const QString& path : outcome.left)
            left << QDir::toNativeSeparators(path);
        ui().MsgBox(modSprache::Text(432) + u' ' + left.join(QStringLiteral(", ")), mb::vbExclamation);
        break;
    }
    }
}

void ShowRosterFolderEditor()
{
    ui().showForm(forms::frmDienstplanAblageSetup, false);
}

void AskDeleteAllArchivedRosters()
{
    // Any answer but Yes leaves the archive untouched.
    if (ui().MsgBox(modSprache::Text(164), mb::vbYesNo | mb::vbQuestion) != mb::vbYes)
        return;
    if (!DeleteArchivedRosters(settings::Setup().Combo1, registry::RosterFolder()))
        ReportNotArchived();
}

QString RosterFolderSetupProgram()
{
    return files::ProgramFile(settings::Setup().Optdeu ? QStringLiteral("QuillfareSetupD")
                                                       : QStringLiteral("QuillfareSetupE"));
}

void StartRosterFolderSetup()
{
    const QString program = RosterFolderSetupProgram();
    if (!startDetached(program, {}))
        qCWarning(lcSources, "Could not start %s", qPrintable(program));
}

void setProgramStarter(ProgramStarter s)
{
    starter() = std::move(s);
}

} // namespace quillfare::sources
