#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Niki calendar export: the common export with Niki's values.
namespace quillfare::airlines::nly {

// Location "NLY", the joined subject in both paths, the crew as the body, a
// simulator item's carrier before its crew in the whole export, and the
// logbook question after "No".
const calendar::ExportProfile& KalenderNlyProfile();

// The profile under another procedure and location, and the period table
// with its standby entry: Blue Wings' export is Niki's with its own
// differences.
calendar::ExportProfile MakeNlyProfile(const QString& procedure, const QString& location);
calendar::CategoryTable PeriodCategories(const char* standbyCode, const char* standbyCategory);

// The export the Niki reader ends in.
calendar::ExportOutcome kalenderNLY();

} // namespace quillfare::airlines::nly
