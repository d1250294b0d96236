#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Deutsche BA calendar export: the common export with Deutsche BA's values.
namespace quillfare::airlines::dba {

// Location "DBA", the duration codes "FDZ", "SIM", "TSP" with " Std." from
// the times, and one category table for both paths.
const calendar::ExportProfile& KalenderDbaProfile();

// The export the Deutsche BA reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderDBA();

} // namespace quillfare::airlines::dba
