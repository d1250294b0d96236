#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Luxair calendar export: the common export with its values.
namespace quillfare::airlines::lux {

// Location "LUX", the rows queries, the duration codes "FDZ", "SIM", "TSP"
// with " Std." (a duty-period row "FDZ" shows its Dep), and the two category
// tables.
const calendar::ExportProfile& KalenderLuxProfile();

// The export the Luxair reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderLUX();

} // namespace quillfare::airlines::lux
