#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Tyrolean calendar export: the common export with the Tyrolean values.
namespace quillfare::airlines::tyr {

// Location "TYR", its rows queries, the duration codes "FDZ", "SIM", "TSP"
// with " Std.", and the category tables of the whole and the period export.
const calendar::ExportProfile& KalenderTyrProfile();

// The export the Tyrolean reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderTYR();

} // namespace quillfare::airlines::tyr
