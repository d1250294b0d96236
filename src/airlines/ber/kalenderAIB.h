#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Air Berlin calendar export: the common export with Air Berlin's values.
namespace quillfare::airlines::ber {

// Location "BER", its rows queries, the duration codes "FDZ", "SIM", "TSP"
// with " Std.", its subject forms and the category tables of the whole and
// the period export.
const calendar::ExportProfile& KalenderAibProfile();

// The export the Air Berlin reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderAIB();

} // namespace quillfare::airlines::ber
