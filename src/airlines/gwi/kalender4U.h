#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Germanwings calendar export: the common export with the Germanwings values.
namespace quillfare::airlines::gwi {

// Location "4U", the distinct rows of the whole export, the duration codes
// "FLD", "SIM", "TSP" of the whole export, the category tables of both paths
// and the trace file "ErrorDienstplan.txt".
const calendar::ExportProfile& Kalender4UProfile();

// The export the Germanwings reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalender4U();

} // namespace quillfare::airlines::gwi
