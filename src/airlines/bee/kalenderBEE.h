#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The flybe calendar export: the common export with flybe's values.
namespace quillfare::airlines::bee {

// Location and category "BEE", the duration codes "FDT", "SIM", "TSP" with
// " Std." from the times, and the subject of a row flown on the user's own
// aircraft types.
const calendar::ExportProfile& KalenderBeeProfile();

// The export the flybe reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderBEE();

} // namespace quillfare::airlines::bee
