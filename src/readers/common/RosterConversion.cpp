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
    if (QFileInfo::exists(txt) && !QFile::remove(txt))
        return {converter::Failure::NoOutput, QStringLiteral("an old Dienstplan.txt could not be removed")};
    converter::Conversion conversion(option, pdf, txt);
    conversion.Start();
    QCoreApplication::processEvents();
    ui().showForm(forms::frmPause, true);
    return conversion.Finish();
}

void ReportConverterFailure(const converter::Result& result)
{
    // What the program knows in the chosen language; the converter's own
    // words (its error output) only as a second, marked line.
    using converter::Failure;
    QString prompt = modSprache::Text(401);
    const int known = result.failure == Failure::ProgramMissing ? 525
                      : result.failure == Failure::TimedOut     ? 526
                      : result.failure == Failure::NoOutput     ? 527
                                                                : 0;
    if (known)
        prompt += QLatin1Char('\n') + modSprache::Text(known);
    else if (!result.detail.isEmpty())
        prompt += QLatin1Char('\n') + modSprache::QuotedWords(QStringLiteral("pdftotext"), result.detail);
    ui().MsgBox(prompt, mb::vbCritical);
}

bool ConvertRosterPdfOrReport(const QString& option)
{
    const converter::Result result = ConvertRosterPdf(option);
    if (result.ok())
        return true;
    qCWarning(lcReaders, "Roster conversion failed (%d): %s", int(result.failure), qPrintable(result.detail));
    ReportConverterFailure(result);
    files::DeleteFile(files::ProgramFile(files::workfile::Text));
    files::DeleteFile(files::ProgramFile(files::workfile::Pdf));
    return false;
}

} // namespace quillfare
