/*
 * Runs the roster PDF conversion and returns whether it succeeded. On failure it logs the failure
 * code and detail, shows text 401 with any detail on a second line, and deletes Dienstplan.txt and
 * Dienstplan.pdf from the program folder.
 */
#include "app/RosterConversion.h"

#include "app/UserInterface.h"
#include "app/modSprache.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"

#include <QtDebug>

namespace quillfare {

void ReportConverterFailure(const converter::Result& result)
{
    QString prompt = modSprache::Text(401);
    if (!result.detail.isEmpty())
        prompt += QLatin1Char('\n') + result.detail;
    ui().MsgBox(prompt, mb::vbCritical);
}

bool ConvertRosterPdfOrReport(const QString& option)
{
    const converter::Result result = ConvertRosterPdf(option);
    if (result.ok())
        return true;
    qWarning("Roster conversion failed (%d): %s", int(result.failure), qPrintable(result.detail));
    ReportConverterFailure(result);
    files::DeleteFile(files::ProgramFile(QStringLiteral("Dienstplan.txt")));
    files::DeleteFile(files::ProgramFile(QStringLiteral("Dienstplan.pdf")));
    return false;
}

} // namespace quillfare
