/*
 * Turns the roster PDF work file into text for the PDF readers and tells the user in one shared
 * way when that fails. ConvertRosterPdf clears an old text file, starts the converter, shows the
 * notice form and then waits for the converter's result. ConvertRosterPdfOrReport wraps it: on
 * failure it logs, shows the message that ReportConverterFailure builds from text 401 and
 * failureReason, and calls DeleteFile on both work files.
 */
#include "readers/common/RosterConversion.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
#include "shared/modSprache.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace quillfare {

converter::Result ConvertRosterPdf(const QString& option)
{
    const QString pdf = files::ProgramFile(files::workfile::Pdf);
    const QString txt = files::ProgramFile(files::workfile::Text);
    // An old text file that cannot be removed stops the conversion before it starts, and the
    // WriteFailed result carries the reason as its detail.
    if (QFileInfo::exists(txt) && !QFile::remove(txt))
        return {converter::Failure::WriteFailed, QStringLiteral("an old Dienstplan.txt could not be removed")};
    // The PDF is read on a worker thread while the notice shows; the notice
    // keeps its own two seconds, and only a conversion that takes longer is
    // waited for after it.
    converter::Conversion conversion(option, pdf, txt);
    conversion.Start();
    // Pending events are processed once, between starting the conversion and showing the modal
    // notice.
    QCoreApplication::processEvents();
    ui().showForm(forms::frmPause, true);
    return conversion.Finish();
}

namespace {

// Why a conversion failed, in the user's language.
QString failureReason(const converter::Result& result)
{
    // Failure::None has no reason, so ReportConverterFailure adds no second line for it.
    switch (result.failure) {
    case converter::Failure::None:
        break;
    case converter::Failure::Unreadable:
        return modSprache::Text(470);
    case converter::Failure::Locked:
        return modSprache::Text(471);
    case converter::Failure::NoText:
        return modSprache::Text(472);
    case converter::Failure::TimedOut:
        return modSprache::Text(473);
    case converter::Failure::WriteFailed:
        // Only WriteFailed appends the result's detail after a space, for example the removal
        // message set in ConvertRosterPdf.
        return modSprache::Text(474) + QLatin1Char(' ') + result.detail;
    }
    // Any value the switch does not return for gives an empty reason.
    return {};
}

} // namespace

void ReportConverterFailure(const converter::Result& result)
{
    QString prompt = modSprache::Text(401);
    // With an empty reason the prompt is text 401 alone.
    if (const QString reason = failureReason(result); !reason.isEmpty())
        prompt += QLatin1Char('\n') + reason;
    ui().MsgBox(prompt, mb::vbCritical);
}

bool ConvertRosterPdfOrReport(const QString& option)
{
    const converter::Result result = ConvertRosterPdf(option);
    if (result.ok())
        return true;
    qCWarning(lcReaders, "Roster conversion failed (%d): %s", int(result.failure), qPrintable(result.detail));
    ReportConverterFailure(result);
    // The work files are removed only after the user has closed the message.
    files::DeleteFile(files::ProgramFile(files::workfile::Text));
    files::DeleteFile(files::ProgramFile(files::workfile::Pdf));
    return false;
}

} // namespace quillfare
