#pragma once

#include "platform/converter/Converter.h"

#include <QString>

// How every PDF reader turns its work file into text and what it does when
// that fails, so that all of them tell the user the same way.
namespace quillfare {

// Converts "Dienstplan.pdf" in the program folder into "Dienstplan.txt" with
// `option` ("-raw" or "-ascii7"), showing the converter notice (form
// "frmPause", modal) while the converter runs, and then waits for the
// converter itself. A stale "Dienstplan.txt" is removed first, so that only
// this conversion's output is ever read.
converter::Result ConvertRosterPdf(const QString& option);

// Tells the user that the roster could not be converted: text 401 and, on a
// second line, why.
void ReportConverterFailure(const converter::Result& result);

// A PDF reader's first step: ConvertRosterPdf(option). On failure the user is
// told (ReportConverterFailure), "Dienstplan.pdf" and "Dienstplan.txt" are
// removed from the program folder, and the result is false: the reader then
// returns at once, before it empties table "Dienstplan".
bool ConvertRosterPdfOrReport(const QString& option);

} // namespace quillfare
