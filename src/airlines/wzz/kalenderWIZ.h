#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Wizz Air calendar export: the common export with Wizz Air's values.
namespace quillfare::airlines::wzz {

// Location "WZZ", the duration codes "FDZ", "SIM", "TSP" with " hrs.",
// table A in the whole export and table B in the period export, and the
// logbook question after "No".
const calendar::ExportProfile& KalenderWizProfile();

// Wizz Air's export under another procedure name and location code, for
// the airlines whose export is Wizz Air's.
calendar::ExportProfile MakeWizProfile(const QString& procedure, const QString& location);

// The export the Wizz Air reader ends in.
calendar::ExportOutcome kalenderWIZ();

} // namespace quillfare::airlines::wzz
