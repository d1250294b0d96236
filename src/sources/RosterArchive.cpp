#include "sources/RosterArchive.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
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
    return QDir(folder).filePath(name);
}

// Both files exist and hold the same bytes.
bool sameContents(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    if (fa.size() != fb.size())
        return false;
    constexpr qint64 chunk = 64 * 1024;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(chunk);
        const QByteArray y = fb.read(chunk);
        if (x.isEmpty() && fa.error() != QFileDevice::NoError)
            return false;
        if (x != y)
            return false;
    }
    return fb.atEnd();
}

// Every file below `from` has a complete copy at the same place below `to`.
bool sameTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(from);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!sameContents(path, QDir(to).filePath(base.relativeFilePath(path))))
            return false;
    }
    return true;
}

bool samePlace(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

ProgramStarter& starter()
{
    static ProgramStarter s;
    return s;
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    if (starter())
        return starter()(program, arguments);
    return QProcess::startDetached(program, arguments, files::ProgramFolder());
}

} // namespace

QString ArchiveFolder()
{
    return files::ProgramFile(QStringLiteral("Dienstplanablage"));
}

QString PageFolderName(const QString& rosterName)
{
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

MoveResult MoveRosterToArchive(const QString& folder, const QString& name, bool withPageFolder)
{
    const QString archive = ArchiveFolder();
    if (!IsPlainFileName(name) || !files::FolderExists(archive)) {
        qCWarning(lcSources, "Archive: no roster %s, or no archive folder %s", qPrintable(name), qPrintable(archive));
        return MoveResult::NotCopied;
    }
    const QString source = join(folder, name);
    const QString target = join(archive, name);
    // A roster folder that is the archive itself: the "copy" would be the
    // roster, and deleting it would lose it.
    if (!files::FileExists(source) || samePlace(source, target))
        return MoveResult::NotCopied;
    if (!files::CopyFile(source, target, true) || !sameContents(source, target))
        return MoveResult::NotCopied;

    QString pageSource;
    if (withPageFolder && HasPageFolder(name)) {
        const QString page = PageFolderName(name);
        if (files::FolderExists(join(folder, page))) {
            pageSource = join(folder, page);
            const QString pageTarget = join(archive, page);
            if (samePlace(pageSource, pageTarget) || !files::CopyFolder(pageSource, pageTarget, true) ||
                !sameTree(pageSource, pageTarget))
                return MoveResult::NotCopied;
        }
    }

    bool removed = files::DeleteFile(source);
    if (!pageSource.isEmpty())
        removed = files::DeleteFolder(pageSource) && removed;
    return removed ? MoveResult::Moved : MoveResult::NotRemoved;
}

bool DeleteRoster(const QString& folder, const QString& name)
{
    if (!IsPlainFileName(name))
        return false;
    bool ok = files::DeleteFile(join(folder, name));
    if (HasPageFolder(name))
        ok = files::DeleteFolder(join(folder, PageFolderName(name))) && ok;
    return ok;
}

void DeleteArchivedRosters(const QString& airlineCode)
{
    const QString archive = ArchiveFolder();
    if (!files::FolderExists(archive))
        return;
    if (airlineCode == QLatin1String("HLF")) {
        files::DeleteFiles(archive, QStringLiteral("*.htm"));
        for (const QString& sub : files::ListFolders(archive))
            files::DeleteFolder(join(archive, sub));
    } else {
        files::DeleteFiles(archive, QStringLiteral("*.pdf"));
    }
}

void ReportMove(MoveResult result, const QString& folder, const QString& name)
{
    switch (result) {
    case MoveResult::Moved:
        ui().MsgBox(modSprache::Text(210) + u' ' + QDir::toNativeSeparators(files::ProgramFolder()) +
                        QDir::separator(),
                    mb::vbInformation);
        break;
    case MoveResult::NotCopied:
        ui().MsgBox(modSprache::Text(431) + u' ' + QDir::toNativeSeparators(ArchiveFolder()),
                    mb::vbExclamation);
        break;
    case MoveResult::NotRemoved:
        ui().MsgBox(modSprache::Text(432) + u' ' + QDir::toNativeSeparators(join(folder, name)),
                    mb::vbExclamation);
        break;
    }
}

void ShowRosterFolderEditor()
{
    ui().showForm(forms::frmDienstplanAblageSetup, false);
}

void AskDeleteAllArchivedRosters()
{
    if (ui().MsgBox(modSprache::Text(164), mb::vbYesNo | mb::vbQuestion) != mb::vbYes)
        return;
    DeleteArchivedRosters(settings::Setup().Combo1);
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
