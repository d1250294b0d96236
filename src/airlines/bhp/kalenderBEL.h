#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The BelAir calendar export: the common export with BelAir's values.
namespace quillfare::airlines::bhp {

// Location "BHP", its rows queries, the duration codes "FDZ", "SIM", "TSP"
// with " Std.", its subject and body forms and the category tables of the
// whole and the period export.
const calendar::ExportProfile& KalenderBelProfile();

// The export the BelAir reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderBEL();

} // namespace quillfare::airlines::bhp
