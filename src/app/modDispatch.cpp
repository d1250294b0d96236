#include "app/modDispatch.h"

#include "airlines/Airlines.h"
#include "app/ImportGuard.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"

#include <QCoreApplication>
#include <QDir>

#include <exception>

namespace quillfare::picker {

Selection& PickerSelection()
{
    static Selection selection;
    return selection;
}

} // namespace quillfare::picker

namespace quillfare::modDispatch {

using modSprache::Text;

QStringList WorkFiles()
{
    // "Dienstplan.pdf" goes too: a reader must never meet the last import's
    // roster when this import's copy fails.
    namespace work = files::workfile;
    return {work::Text, work::Html, work::Rtf, work::Pdf};
}

void DeleteWorkFiles()
{
    for (const QString& name : WorkFiles())
        files::DeleteFile(files::ProgramFile(name));
}

QString SourcePath(const QString& folder, const QString& file)
{
    return (folder + QLatin1Char('/') + file).trimmed();
}

namespace {

void runReader(const airlines::Procedure& reader, const QString& code)
{
    // A reader that fails must not take the program down; the import simply
    // ends there.
    try {
        reader();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "Reader for %s failed: %s", qPrintable(code), e.what());
    } catch (...) {
        qCWarning(lcApp, "Reader for %s failed", qPrintable(code));
    }
}

} // namespace

void Dienstplan_wählen()
{
    ImportGuard guard(QStringLiteral("the roster import"));
    if (!guard.held()) {
        ImportGuard::TellBusy();
        return;
    }

    ui().showForm(forms::frmDienstplanRoster, true);
    DeleteWorkFiles();

    const picker::Selection picked = picker::PickerSelection();
    if (DialogResultFlag == picker::Cancelled || picked.file.isEmpty())
        return;

    // The picker is off the screen before the reader takes over.
    QCoreApplication::processEvents();

    const QString code = settings::Setup().AirlineCode();
    const airlines::Airline airline = airlines::AirlineFor(code);
    const airlines::Procedure reader = airlines::ReaderFor(code);
    if (!reader) {
        // Nothing would read the copy: say so, and make none.
        const QString named = airline.name.isEmpty() ? code : airline.name;
        ui().MsgBox(named.isEmpty() ? Text(322) : Text(524).arg(named), mb::vbExclamation);
        return;
    }
    const QString source = SourcePath(picked.folder, picked.file);
    const QString target = files::ProgramFile(airline.workFile).trimmed();
    if (!files::CopyFile(source, target, true)) {
        ui().MsgBox(Text(402) + QLatin1Char('\n') + QDir::toNativeSeparators(source), mb::vbCritical);
        return;
    }

    runReader(reader, code);
}

int WaitingRosterCount(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    int count = 0;
    // Exactly as the question counts: the last three characters, lower case.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.endsWith(QLatin1String("pdf"), Qt::CaseSensitive))
            ++count;
    return count;
}

QString WaitingRostersQuestion(int count)
{
    if (count <= 0)
        return {};
    const bool one = count == 1;
    return Text(one ? 192 : 326) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') +
           Text(one ? 193 : 194) + QLatin1Char('\n') + Text(191);
}

} // namespace quillfare::modDispatch
